#pragma once

#include "platform/vcl/DfmValue.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/PublishedHandler.h"
#include "platform/vcl/TComponent.h"

#include <QPointer>
#include <QWidget>

class TWinControl;

enum TCursor : int { crDefault = 0, crHandPoint = -21 };

// A visual control: it wraps one Qt widget, created with the control and destroyed with it.
// The class library's semantics live here and in the subclasses, not in the handlers.
class TControl : public TComponent {
public:
    TControl(TComponent* owner, QWidget* widget);
    ~TControl() override;

    QWidget* Widget() const { return widget_; }
    // The control whose widget is widget or holds it; null for a widget of no control.
    static TControl* FromWidget(QWidget* widget);

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    virtual void SetBounds(int left, int top, int width, int height);

    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);

    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    // The control's font; ParentFont follows the parent's until a font property is set.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    // Font.Color = color: repaints in the new colour; the same colour does nothing.
    void SetFontColor(TColor color);
    bool ParentFont() const { return parentFont_; }

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    // The form reader's protocol. Each class takes the properties and events it knows and passes
    // the rest to its base; what nobody knows raises Exception.
    virtual void SetProperty(const DfmProperty& property);
    virtual void AssignEvent(const AnsiString& event, const TPublishedHandler& handler);

    // The parent's font changed: take it over while ParentFont holds.
    void ParentFontChanged(const TFont& font);

protected:
    [[noreturn]] void UnknownProperty(const DfmProperty& property) const;
    [[noreturn]] void UnknownEvent(const AnsiString& event) const;

    // Hooks for subclasses whose widget shows the value in its own way.
    virtual void CaptionChanged();
    virtual void FontChanged();
    virtual void ColorChanged();

    // Reads a typed value or raises Exception naming the property.
    static long long IntValue(const DfmProperty& property);
    static bool BoolValue(const DfmProperty& property);
    static const AnsiString& StringValue(const DfmProperty& property);
    static const AnsiString& IdentValue(const DfmProperty& property);

    // Stores a handler of the event's own type, or raises Exception on a type mismatch.
    template <class Event>
    void AssignTyped(Event& slot, const AnsiString& event, const TPublishedHandler& handler) {
        if (!std::holds_alternative<Event>(handler)) {
            WrongHandlerType(event);
        }
        slot = std::get<Event>(handler);
    }

private:
    [[noreturn]] void WrongHandlerType(const AnsiString& event) const;
    void ApplyGeometry();
    void SetFontProperty(const DfmProperty& property);

    QPointer<QWidget> widget_;
    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    AnsiString caption_;
    AnsiString hint_;
    bool showHint_ = false;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    TCursor cursor_ = crDefault;
};
