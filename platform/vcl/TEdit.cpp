#include "platform/vcl/TEdit.h"

#include "platform/vcl/EventGuard.h"
#include "platform/vcl/KeyDown.h"
#include "platform/vcl/VirtualKey.h"
#include "platform/vcl/Win1250.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

#include <limits>

namespace {

// Characters as the code page counts them: a surrogate pair is one character, one "?".
int CharCount(QStringView text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) {
            ++count;
        }
    }
    return count;
}

QString FirstChars(const QString& text, int count) {
    qsizetype end = 0;
    for (int taken = 0; end < text.size() && taken < count; ++taken) {
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
    }
    return text.left(end);
}

QString FittedInsert(const QString& text, int room) { return room < 0 ? text : FirstChars(text, room); }

// What a key press types into the box, as QLineEdit decides it; empty for an editing or a command key.
QString TypedText(const QKeyEvent& event) {
    const QString text = event.text();
    const bool command = (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    if (text.isEmpty() || !text.at(0).isPrint() || command) {
        return {};
    }
    return text;
}

// A one-line box pastes the clipboard's first line only.
QString FirstLine(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            return text.left(i);
        }
    }
    return text;
}

// The focus came back with the window or after a popup: no selection then.
bool IsReturnOfFocus(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

}  // namespace

// The Qt line edit with the class library's rules for user input. Qt's own length limit cuts what
// the program writes, so it stays off and the control's Room decides.
class EditWidget : public QLineEdit {
public:
    explicit EditWidget(TEdit* control) : control_(control) {
        setMaxLength(std::numeric_limits<int>::max());
        setAcceptDrops(false);
        connect(this, &QLineEdit::textChanged, this, [this] { control_->ChangedByUser(); });
    }

    void PasteFitted(QClipboard::Mode mode) {
        if (isReadOnly()) {
            return;
        }
        const QString text = FittedInsert(FirstLine(QGuiApplication::clipboard()->text(mode)), control_->Room());
        if (!text.isEmpty()) {
            insert(text);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!RunKeyDown(*control_, *event)) {
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            PasteFitted(QClipboard::Clipboard);
            event->accept();
            return;
        }
        const QString typed = isReadOnly() ? QString() : TypedText(*event);
        const int room = control_->Room();
        if (!typed.isEmpty() && room >= 0 && CharCount(typed) > room) {
            // A full box refuses the key; a text of several characters (a dead key's) is cut.
            if (room > 0) {
                insert(FirstChars(typed, room));
            }
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        // The box wants the arrow keys: they never move the focus as they do on a button.
        if (IsArrowKey(event->key())) {
            event->accept();
        }
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        const int room = control_->Room();
        if (room < 0 || CharCount(event->commitString()) <= room || isReadOnly()) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        QInputMethodEvent fitted(event->preeditString(), event->attributes());
        fitted.setCommitString(FirstChars(event->commitString(), room), event->replacementStart(),
                               event->replacementLength());
        QLineEdit::inputMethodEvent(&fitted);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            deselect();
            PasteFitted(QClipboard::Selection);
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        if (QAction* paste = PasteAction(*menu)) {
            paste->disconnect();
            connect(paste, &QAction::triggered, this, [this] { PasteFitted(QClipboard::Clipboard); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        const bool returned = IsReturnOfFocus(event->reason()) && lostToWindow_;
        if (event->reason() != Qt::MouseFocusReason && !returned) {
            selectAll();
        }
    }

    void focusOutEvent(QFocusEvent* event) override {
        lostToWindow_ = IsReturnOfFocus(event->reason());
        QLineEdit::focusOutEvent(event);
    }

private:
    // The standard menu's Paste, found by the same translated caption that QLineEdit gives it.
    static QAction* PasteAction(const QMenu& menu) {
        const QString caption = QLineEdit::tr("&Paste");
        for (QAction* action : menu.actions()) {
            if (action->objectName() == QLatin1String("edit-paste") || action->text().startsWith(caption)) {
                return action;
            }
        }
        return nullptr;
    }

    TEdit* control_;
    bool lostToWindow_ = false;
};

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new EditWidget(this)), edit_(static_cast<EditWidget*>(Widget())) {
    SetTabStop(true);
    SetColor(clWindow);
}

AnsiString TEdit::Text() const { return ToAnsi(edit_->text()); }

void TEdit::SetText(const AnsiString& text) {
    if (text == Text()) {
        return;
    }
    {
        // The program's own write: its one OnChange comes below, not from Qt.
        const QSignalBlocker blocker(edit_);
        edit_->setText(ToUnicode(text));
    }
    if (OnChange) {
        OnChange(this);
    }
}

void TEdit::SetMaxLength(int maxLength) { maxLength_ = maxLength < 0 ? 0 : maxLength; }

bool TEdit::ReadOnly() const { return edit_->isReadOnly(); }

void TEdit::SetReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }

void TEdit::PasteFromClipboard(QClipboard::Mode mode) { edit_->PasteFitted(mode); }

int TEdit::Room() const {
    if (maxLength_ == 0) {
        return -1;
    }
    const int kept = CharCount(edit_->text()) - CharCount(edit_->selectedText());
    return kept < maxLength_ ? maxLength_ - kept : 0;
}

void TEdit::ChangedByUser() {
    CallGuarded([this] {
        if (OnChange) {
            OnChange(this);
        }
    });
}

void TEdit::ColorChanged() {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, ToQColor(Color()));
    edit_->setPalette(palette);
}

void TEdit::SetProperty(const DfmProperty& property) {
    if (property.name == "Text") {
        SetText(StringValue(property));
    } else if (property.name == "MaxLength") {
        SetMaxLength(static_cast<int>(IntValue(property)));
    } else if (property.name == "ReadOnly") {
        SetReadOnly(BoolValue(property));
    } else if (property.name == "BorderStyle") {
        const AnsiString& style = IdentValue(property);
        if (style != "bsNone" && style != "bsSingle") {
            UnknownProperty(property);
        }
        edit_->setFrame(style == "bsSingle");
    } else {
        TWinControl::SetProperty(property);
    }
}

void TEdit::AssignEvent(const AnsiString& event, const TPublishedHandler& handler) {
    if (event == "OnChange") {
        AssignTyped(OnChange, event, handler);
    } else {
        TWinControl::AssignEvent(event, handler);
    }
}
