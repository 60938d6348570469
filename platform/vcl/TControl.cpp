#include "platform/vcl/TControl.h"

#include "platform/rtl/Exception.h"
#include "platform/vcl/TWinControl.h"
#include "platform/vcl/Win1250.h"

namespace {

// The widget's dynamic property that leads back to its control.
constexpr char ControlProperty[] = "kalvixControl";

}  // namespace

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), widget_(widget) {
    // Stored as a TControl pointer because FromWidget casts the void pointer back to exactly that
    // type. The widget must not be null.
    widget_->setProperty(ControlProperty, QVariant::fromValue(static_cast<void*>(this)));
}

TControl* TControl::FromWidget(QWidget* widget) {
    // Climbs through the parents, so an inner widget without the property resolves to the nearest
    // control around it.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant control = widget->property(ControlProperty);
        if (control.isValid()) {
            return static_cast<TControl*>(control.value<void*>());
        }
    }
    return nullptr;
}

TControl::~TControl() {
    if (widget_ != nullptr) {
        // Cleared first, so that FromWidget no longer finds a control that is being destroyed.
        widget_->setProperty(ControlProperty, QVariant());
    }
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
    // A parent widget deletes its children; delete only what Qt has not already.
    delete widget_.data();
}

void TControl::SetParent(TWinControl* parent) {
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->InsertControl(this);
        // Qt hides a widget when its parent changes, so geometry and visibility are applied again
        // afterwards.
        widget_->setParent(parent_->ClientWidget());
        ApplyGeometry();
        widget_->setVisible(visible_);
        if (parentFont_) {
            ParentFontChanged(parent_->Font());
        }
        // Hint display is only ever switched on from here: a parent without it leaves the
        // control's own setting alone.
        if (parent_->ShowHint() && !showHint_) {
            SetShowHint(true);
        }
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
}

void TControl::ApplyGeometry() { widget_->setGeometry(left_, top_, width_, height_); }

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    // A widget without a parent would open as a window of its own, so the wish is stored and
    // SetParent applies it.
    if (parent_ != nullptr) {
        widget_->setVisible(visible);
    }
}

void TControl::SetCaption(const AnsiString& caption) {
    // An equal caption does not reach the hook.
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    CaptionChanged();
}

void TControl::SetHint(const AnsiString& hint) {
    hint_ = hint;
    // The text is kept while hints are off, so Hint and ShowHint may be set in either order.
    widget_->setToolTip(showHint_ ? ToUnicode(hint_) : QString());
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    widget_->setToolTip(showHint_ ? ToUnicode(hint_) : QString());
}

void TControl::SetFont(const TFont& font) {
    // Done before the comparison: setting a font equal to the current one still detaches the
    // control from its parent's font.
    parentFont_ = false;
    if (font == font_) {
        return;
    }
    font_ = font;
    FontChanged();
}

// Changes a copy and passes it through SetFont, so the control stops following its parent's font.
void TControl::SetFontColor(TColor color) {
    TFont font = font_;
    font.Color = color;
    SetFont(font);
}

// Stores the font without SetFont, which would clear parentFont_ and end the inheritance after the
// first change.
void TControl::ParentFontChanged(const TFont& font) {
    if (!parentFont_ || font == font_) {
        return;
    }
    font_ = font;
    FontChanged();
}

void TControl::SetColor(TColor color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    ColorChanged();
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    // Anything but crHandPoint shows the arrow, though cursor_ keeps the value given.
    widget_->setCursor(cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TControl::CaptionChanged() {}

void TControl::FontChanged() {
    widget_->setFont(font_.ToQFont());
    // The font colour is the colour of an enabled control; a disabled one keeps the style's grey.
    QPalette palette = widget_->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, ToQColor(font_.Color));
        }
    }
    widget_->setPalette(palette);
}

void TControl::ColorChanged() {}

void TControl::SetFontProperty(const DfmProperty& property) {
    TFont font = font_;
    const AnsiString& name = property.name;
    if (name == "Font.Name") {
        font.Name = StringValue(property);
    } else if (name == "Font.Height") {
        font.Height = static_cast<int>(IntValue(property));
    } else if (name == "Font.Charset") {
        const AnsiString& charset = IdentValue(property);
        if (charset == "DEFAULT_CHARSET") {
            font.Charset = DEFAULT_CHARSET;
        } else if (charset == "EASTEUROPE_CHARSET") {
            font.Charset = EASTEUROPE_CHARSET;
        } else if (charset == "ANSI_CHARSET") {
            font.Charset = ANSI_CHARSET;
        } else {
            UnknownProperty(property);
        }
    } else if (name == "Font.Color") {
        if (!ColorFromName(IdentValue(property), font.Color)) {
            UnknownProperty(property);
        }
    } else if (name == "Font.Style") {
        if (!std::holds_alternative<DfmSet>(property.value)) {
            UnknownProperty(property);
        }
        font.Style = 0;
        for (const AnsiString& member : std::get<DfmSet>(property.value).members) {
            if (member == "fsBold")
                font.Style |= fsBold;
            else if (member == "fsItalic")
                font.Style |= fsItalic;
            else if (member == "fsUnderline")
                font.Style |= fsUnderline;
            else if (member == "fsStrikeOut")
                font.Style |= fsStrikeOut;
            else
                UnknownProperty(property);
        }
    } else {
        UnknownProperty(property);
    }
    SetFont(font);
}

// The last stop for a property: a derived class handles its own names and passes the rest here, as
// TBevel does, and a name unknown here raises.
void TControl::SetProperty(const DfmProperty& property) {
    const AnsiString& name = property.name;
    if (name == "Left") {
        // Each coordinate arrives alone and is joined with the three stored ones: Left = 8 on (0,
        // 0, 75, 25) gives (8, 0, 75, 25).
        SetBounds(static_cast<int>(IntValue(property)), top_, width_, height_);
    } else if (name == "Top") {
        SetBounds(left_, static_cast<int>(IntValue(property)), width_, height_);
    } else if (name == "Width") {
        SetBounds(left_, top_, static_cast<int>(IntValue(property)), height_);
    } else if (name == "Height") {
        SetBounds(left_, top_, width_, static_cast<int>(IntValue(property)));
    } else if (name == "Caption") {
        SetCaption(StringValue(property));
    } else if (name == "Enabled") {
        SetEnabled(BoolValue(property));
    } else if (name == "Visible") {
        SetVisible(BoolValue(property));
    } else if (name == "Hint") {
        SetHint(StringValue(property));
    } else if (name == "ShowHint") {
        SetShowHint(BoolValue(property));
    } else if (name == "ParentShowHint") {
        // Stored only together with ShowHint, which decides alone here.
        BoolValue(property);
    } else if (name == "ParentFont") {
        // Just sets the flag; the parent's font is fetched in SetParent or ParentFontChanged. A
        // Font line read later clears it again.
        parentFont_ = BoolValue(property);
    } else if (name.rfind("Font.", 0) == 0) {
        SetFontProperty(property);
    } else if (name == "Color") {
        TColor color;
        // The colour is written on success only; the failing branch raises, so SetColor does not
        // see an unset value.
        if (!ColorFromName(IdentValue(property), color)) {
            UnknownProperty(property);
        }
        SetColor(color);
    } else if (name == "Cursor") {
        const AnsiString& cursor = IdentValue(property);
        if (cursor == "crHandPoint") {
            SetCursor(crHandPoint);
        } else if (cursor == "crDefault") {
            SetCursor(crDefault);
        } else {
            UnknownProperty(property);
        }
    } else {
        UnknownProperty(property);
    }
}

void TControl::AssignEvent(const AnsiString& event, const TPublishedHandler& handler) {
    if (event == "OnClick") {
        AssignTyped(OnClick, event, handler);
    } else if (event == "OnMouseDown") {
        AssignTyped(OnMouseDown, event, handler);
    } else if (event == "OnMouseUp") {
        AssignTyped(OnMouseUp, event, handler);
    } else {
        UnknownEvent(event);
    }
}

void TControl::UnknownProperty(const DfmProperty& property) const {
    throw Exception("Error reading " + Name() + "." + property.name + ": property or value not known (line " +
                    std::to_string(property.line) + ")");
}

void TControl::UnknownEvent(const AnsiString& event) const {
    throw Exception("Error reading " + Name() + "." + event + ": event not known");
}

void TControl::WrongHandlerType(const AnsiString& event) const {
    throw Exception("Error reading " + Name() + "." + event + ": handler of another event type");
}

long long TControl::IntValue(const DfmProperty& property) {
    if (const auto* value = std::get_if<long long>(&property.value)) {
        return *value;
    }
    throw Exception("Error reading " + property.name + ": a number was expected (line " +
                    std::to_string(property.line) + ")");
}

bool TControl::BoolValue(const DfmProperty& property) {
    if (const auto* value = std::get_if<DfmIdentifier>(&property.value)) {
        if (value->name == "True")
            return true;
        if (value->name == "False")
            return false;
    }
    throw Exception("Error reading " + property.name + ": True or False was expected (line " +
                    std::to_string(property.line) + ")");
}

const AnsiString& TControl::StringValue(const DfmProperty& property) {
    if (const auto* value = std::get_if<AnsiString>(&property.value)) {
        return *value;
    }
    throw Exception("Error reading " + property.name + ": a string was expected (line " +
                    std::to_string(property.line) + ")");
}

const AnsiString& TControl::IdentValue(const DfmProperty& property) {
    if (const auto* value = std::get_if<DfmIdentifier>(&property.value)) {
        return value->name;
    }
    throw Exception("Error reading " + property.name + ": a name was expected (line " + std::to_string(property.line) +
                    ")");
}
