/*
 * Draws a bevel as dark and light lines from the palette. TBevel holds the shape, and its
 * BevelWidget reads it back through a pointer at each paint, so a change of shape needs just a
 * repaint.
 */
#include "platform/vcl/TBevel.h"

#include <QPainter>
#include <QWidget>

namespace {

class BevelWidget : public QWidget {
public:
    // Stores the pointer without using it, because the TBevel is still under construction at this
    // point.
    explicit BevelWidget(const TBevel* control) : control_(control) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        const int right = width() - 1;
        if (control_->Shape() == bsTopLine) {
            painter.setPen(dark);
            painter.drawLine(0, 0, right, 0);
            painter.setPen(light);
            painter.drawLine(0, 1, right, 1);
            return;
        }
        const int bottom = height() - 1;
        painter.setPen(dark);
        // A rectangle drawn with this pen covers one pixel more than its width. At width 10, right
        // is 9: the dark frame covers columns 0 to 8 and the light one 1 to 9, overlapping it.
        painter.drawRect(0, 0, right - 1, bottom - 1);
        painter.setPen(light);
        painter.drawRect(1, 1, right - 1, bottom - 1);
    }

private:
    const TBevel* control_;
};

struct ShapeName {
    const char* name;
    TBevelShape shape;
};

constexpr ShapeName ShapeNames[] = {{"bsBox", bsBox}, {"bsTopLine", bsTopLine}};

}  // namespace

TBevel::TBevel(TComponent* owner) : TControl(owner, new BevelWidget(this)) {
    // A bevel only draws: the mouse goes through to what lies behind it.
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetProperty(const DfmProperty& property) {
    if (property.name != "Shape") {
        TControl::SetProperty(property);
        return;
    }
    const AnsiString& name = IdentValue(property);
    for (const ShapeName& known : ShapeNames) {
        if (name == known.name) {
            shape_ = known.shape;
            Widget()->update();
            return;
        }
    }
    // Reached when no name in the table matches; it raises.
    UnknownProperty(property);
}
