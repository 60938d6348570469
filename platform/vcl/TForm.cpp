#include "platform/vcl/TForm.h"

#include "platform/rtl/Exception.h"
#include "platform/vcl/ControlRegistry.h"
#include "platform/vcl/DfmParser.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/Win1250.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The window of a form: reports its closing to the form, whatever closed it.
class FormWindow : public QWidget {
public:
    // Runs while the form's base class is still being constructed, so the pointer may be stored
    // here but not used.
    explicit FormWindow(TForm* form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // Accepted before the form hears of it: WindowClosed is a notice and cannot keep the
        // window open.
        event->accept();
        form_->WindowClosed();
    }

private:
    TForm* form_;
};

// Both tests are needed: OnClick = Button1Click is an event, while a property named On, or one
// starting with On whose value is a string or a number, goes to SetProperty.
bool IsEventProperty(const DfmProperty& property) {
    return property.name.size() > 2 && property.name.compare(0, 2, "On") == 0 &&
           std::holds_alternative<DfmIdentifier>(property.value);
}

}  // namespace

TForm::TForm(TComponent* owner, const AnsiString& resourceName) : TWinControl(owner, new FormWindow(this)) {
    Widget()->setAutoFillBackground(true);
    // Pushes the default colour and font to the new window before any stored property is read.
    // Called from a constructor, these reach TForm's versions at most, not the override of a
    // derived form.
    ColorChanged();
    FontChanged();
    try {
        ReadResource(resourceName);
    } catch (...) {
        // The destructor will not run: the controls read so far go while their parent still stands.
        DestroyComponents();
        throw;
    }
}

void TForm::ReadResource(const AnsiString& resourceName) {
    const DfmObject root = ParseDfm(LoadFormResource(resourceName));
    ReadObject(*this, root);
    // The form's own properties are read before its children exist, so the name can be looked up
    // only now. The cast also turns down a component that exists but is no TWinControl, such as a
    // TLabel.
    if (!pendingActiveControl_.empty()) {
        auto* control = dynamic_cast<TWinControl*>(FindComponent(pendingActiveControl_));
        if (control == nullptr) {
            throw Exception("ActiveControl " + pendingActiveControl_ + " is no window control of the form");
        }
        activeControl_ = control;
    }
}

TForm::~TForm() { DestroyComponents(); }

void TForm::DestroyComponents() {
    // The components go first, while the window that holds their widgets still exists.
    while (!Components().empty()) {
        // The loop ends because a deleted component takes itself off the list. Reading back()
        // afresh each round keeps no pointer to a component that went together with another.
        delete Components().back();
    }
}

void TForm::ReadObject(TControl& control, const DfmObject& object) {
    // The name goes in before the properties because a failing property may quote it in its
    // message, as TImage does.
    control.SetName(object.name);
    // Tests and screenshots find a widget by its control's name.
    control.Widget()->setObjectName(ToUnicode(object.name));
    for (const DfmProperty& property : object.properties) {
        if (IsEventProperty(property)) {
            pendingEvents_.push_back({&control, property.name, std::get<DfmIdentifier>(property.value).name});
        } else {
            control.SetProperty(property);
        }
    }
    if (!object.children.empty()) {
        auto* parent = dynamic_cast<TWinControl*>(&control);
        if (parent == nullptr) {
            throw Exception("Control " + object.name + " cannot hold other controls");
        }
        ReadChildren(*parent, object);
    }
}

void TForm::ReadChildren(TWinControl& parent, const DfmObject& object) {
    for (const DfmObject& child : object.children) {
        if (FindComponent(child.name) != nullptr) {
            throw Exception("A component named " + child.name + " already exists");
        }
        // The form is the owner at every depth, whatever the parent, so FindComponent sees names
        // across the whole form and DestroyComponents reaches a control whose reading failed
        // halfway.
        TControl* control = CreateControl(child.className, this);
        control->SetParent(&parent);
        ReadObject(*control, child);
    }
}

// Call it after construction and before any control of the form is deleted, since the queue holds
// plain pointers. A missing handler or one of the wrong type raises at once: events bound before
// it stay bound and the queue is not cleared. After a success the queue is empty, so a second call
// binds no event again.
void TForm::BindPublished() {
    TPublishedFields fields(*this);
    TPublishedHandlers handlers;
    DeclarePublished(fields, handlers);
    for (const PendingEvent& pending : pendingEvents_) {
        const TPublishedHandler* handler = handlers.Find(pending.handler);
        if (handler == nullptr) {
            throw Exception("Error reading " + pending.control->Name() + "." + pending.event + ": handler " +
                            pending.handler + " not found");
        }
        pending.control->AssignEvent(pending.event, *handler);
    }
    pendingEvents_.clear();
}

void TForm::DoCreate() {
    if (OnCreate) {
        OnCreate(this);
    }
}

void TForm::Show() {
    if (!shownOnce_) {
        shownOnce_ = true;
        if (centerOnDesktop_) {
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                // As the platform centres: half the room left over, from the desktop's top-left corner.
                const QRect desktop = screen->availableGeometry();
                const QSize window = Widget()->size();
                Widget()->move(desktop.topLeft() + QPoint((desktop.width() - window.width()) / 2,
                                                          (desktop.height() - window.height()) / 2));
            }
        }
    }
    Widget()->show();
    Widget()->activateWindow();
    if (activeControl_ != nullptr && activeControl_->CanFocus()) {
        activeControl_->SetFocus();
    }
}

void TForm::Close() { Widget()->close(); }

void TForm::WindowClosed() {
    // Only the main form's closing ends the application; without an Application object, nothing
    // more happens.
    if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    }
}

void TForm::SetActiveControl(TWinControl* control) {
    // Before the window is visible the choice is only remembered, and Show applies it. Null
    // forgets the control without moving the focus.
    activeControl_ = control;
    if (control != nullptr && Widget()->isVisible() && control->CanFocus()) {
        control->SetFocus();
    }
}

void TForm::CaptionChanged() { Widget()->setWindowTitle(ToUnicode(Caption())); }

void TForm::ColorChanged() {
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Window, ToQColor(Color()));
    Widget()->setPalette(palette);
}

// Runs after each of the two size properties, so the window is briefly 400 by 0 when ClientWidth =
// 400 is read before ClientHeight.
void TForm::ApplyClientSize() { Widget()->setFixedSize(clientWidth_, clientHeight_); }

void TForm::SetProperty(const DfmProperty& property) {
    const AnsiString& name = property.name;
    if (name == "ClientWidth") {
        clientWidth_ = static_cast<int>(IntValue(property));
        ApplyClientSize();
    } else if (name == "ClientHeight") {
        clientHeight_ = static_cast<int>(IntValue(property));
        ApplyClientSize();
    } else if (name == "Left" || name == "Top" || name == "PixelsPerInch" || name == "TextHeight") {
        // Left and Top give way to the position rule; the layer works at 96 pixels per inch.
        IntValue(property);
    } else if (name == "OldCreateOrder") {
        BoolValue(property);
    } else if (name == "BorderStyle") {
        if (IdentValue(property) != "bsSingle") {
            UnknownProperty(property);
        }
        // A fixed frame: the client size set above is also the only size.
    } else if (name == "BorderIcons") {
        const auto* set = std::get_if<DfmSet>(&property.value);
        if (set == nullptr) {
            UnknownProperty(property);
        }
        Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        for (const AnsiString& icon : set->members) {
            if (icon == "biSystemMenu")
                flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            else if (icon == "biMinimize")
                flags |= Qt::WindowMinimizeButtonHint;
            else if (icon == "biMaximize")
                flags |= Qt::WindowMaximizeButtonHint;
            else
                UnknownProperty(property);
        }
        Widget()->setWindowFlags(flags);
    } else if (name == "Position") {
        const AnsiString& position = IdentValue(property);
        if (position == "poDesktopCenter") {
            centerOnDesktop_ = true;
        } else if (position != "poDesigned") {
            UnknownProperty(property);
        }
    } else if (name == "ActiveControl") {
        pendingActiveControl_ = IdentValue(property);
    } else {
        TWinControl::SetProperty(property);
    }
}

void TForm::AssignEvent(const AnsiString& event, const TPublishedHandler& handler) {
    if (event == "OnCreate") {
        AssignTyped(OnCreate, event, handler);
    } else {
        TWinControl::AssignEvent(event, handler);
    }
}
