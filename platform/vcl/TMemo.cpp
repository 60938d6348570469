#include "platform/vcl/TMemo.h"

#include "platform/vcl/EventGuard.h"
#include "platform/vcl/KeyDown.h"
#include "platform/vcl/VirtualKey.h"
#include "platform/vcl/Win1250.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include <cstddef>

namespace {

// The document keeps its lines as blocks; the class library's box separates them by CR LF.
AnsiString FromDocument(const QTextDocument& document) {
    QString raw = document.toRawText();
    raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return ToAnsi(raw);
}

// Whether the widget would break a line where the box does not: at a CR or LF outside a CR LF.
bool HasLoneLineBreak(const AnsiString& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n') {
            return true;
        }
    }
    return false;
}

QString ToDocument(const AnsiString& text) {
    QString unicode = ToUnicode(text);
    unicode.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return unicode;
}

}  // namespace

// The Qt plain-text box. One user action can change Qt's document more than once (Enter on an
// empty line first restyles it), so the changes of one event make one OnChange when it is done.
class MemoWidget : public QPlainTextEdit {
public:
    explicit MemoWidget(TMemo* control) : control_(control) {
        setTabChangesFocus(true);
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            if (eventDepth_ > 0) {
                changedInEvent_ = true;
            } else {
                control_->ChangedByUser();
            }
        });
    }

protected:
    bool event(QEvent* event) override {
        return Handle([&] { return QPlainTextEdit::event(event); });
    }
    bool viewportEvent(QEvent* event) override {
        return Handle([&] { return QPlainTextEdit::viewportEvent(event); });
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (!RunKeyDown(*control_, *event)) {
            event->accept();
            return;
        }
        // Shift+Enter starts a new line too; Qt's line separator inside a line has no code-page byte.
        if (event->matches(QKeySequence::InsertLineSeparator)) {
            if (!isReadOnly()) {
                textCursor().insertBlock();
                ensureCursorVisible();
            }
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
        if (IsArrowKey(event->key())) {
            event->accept();
        }
    }

private:
    template <class Dispatch>
    bool Handle(Dispatch dispatch) {
        ++eventDepth_;
        const bool handled = dispatch();
        if (--eventDepth_ == 0 && changedInEvent_) {
            changedInEvent_ = false;
            control_->ChangedByUser();
        }
        return handled;
    }

    TMemo* control_;
    int eventDepth_ = 0;
    bool changedInEvent_ = false;
};

TMemo::TMemo(TComponent* owner) : TWinControl(owner, new MemoWidget(this)), lines_(*this) {
    memo_ = static_cast<MemoWidget*>(Widget());
    SetTabStop(true);
}

const TextLines& TMemo::Model() const {
    if (modelStale_) {
        model_.SetText(FromDocument(*memo_->document()));
        modelStale_ = false;
    }
    return model_;
}

void TMemo::ModelChanged() {
    if (updateCount_ > 0) {
        widgetStale_ = true;
    } else {
        ShowModel();
    }
    if (OnChange) {
        OnChange(this);
    }
}

void TMemo::ShowModel() {
    {
        const QSignalBlocker blocker(memo_);
        memo_->setPlainText(ToDocument(model_.Text()));
        if (caretAfterAdded_) {
            CaretToEnd();
        }
    }
    widgetStale_ = false;
    // The widget breaks lines at a lone CR or LF too; then its lines are the truth.
    modelStale_ = HasLoneLineBreak(model_.Text());
}

void TMemo::AddLine(const AnsiString& line) {
    Model();
    TextLines& model = model_;
    const std::size_t oldSize = model.Text().size();
    model.Add(line);
    // Lines are added at the end, and the caret follows the line added last.
    caretAfterAdded_ = true;
    if (updateCount_ > 0) {
        widgetStale_ = true;
    } else {
        // Only the new end goes to the widget, so adding line by line costs no more than the lines.
        const AnsiString added = model.Text().substr(oldSize);
        const QSignalBlocker blocker(memo_);
        QTextCursor end(memo_->document());
        end.movePosition(QTextCursor::End);
        end.insertText(ToDocument(added));
        CaretToEnd();
        modelStale_ = HasLoneLineBreak(added);
    }
    if (OnChange) {
        OnChange(this);
    }
}

void TMemo::CaretToEnd() {
    QTextCursor caret = memo_->textCursor();
    caret.movePosition(QTextCursor::End);
    memo_->setTextCursor(caret);
    memo_->ensureCursorVisible();
}

void TMemo::BeginUpdate() { ++updateCount_; }

void TMemo::EndUpdate() {
    if (updateCount_ == 0) {
        return;
    }
    if (--updateCount_ == 0 && widgetStale_) {
        ShowModel();
    }
}

void TMemo::Clear() { SetText(AnsiString()); }

AnsiString TMemo::Text() const { return Model().Text(); }

void TMemo::SetText(const AnsiString& text) {
    // The old text is not needed, so it is not read from the widget.
    model_.SetText(text);
    modelStale_ = false;
    // A written text puts the caret at its start.
    caretAfterAdded_ = false;
    ModelChanged();
}

bool TMemo::ReadOnly() const { return memo_->isReadOnly(); }

void TMemo::SetReadOnly(bool readOnly) {
    memo_->setReadOnly(readOnly);
    // Read-only still lets the user select and copy, with the mouse or the keyboard.
    if (readOnly) {
        memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

void TMemo::ChangedByUser() {
    modelStale_ = true;
    CallGuarded([this] {
        if (OnChange) {
            OnChange(this);
        }
    });
}

void TMemo::SetProperty(const DfmProperty& property) {
    if (property.name == "ScrollBars") {
        const AnsiString& bars = IdentValue(property);
        const bool horizontal = bars == "ssHorizontal" || bars == "ssBoth";
        const bool vertical = bars == "ssVertical" || bars == "ssBoth";
        if (!horizontal && !vertical && bars != "ssNone") {
            UnknownProperty(property);
        }
        // A box that scrolls sideways does not wrap its lines.
        memo_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        memo_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        memo_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    } else if (property.name == "ReadOnly") {
        SetReadOnly(BoolValue(property));
    } else {
        TWinControl::SetProperty(property);
    }
}

void TMemo::AssignEvent(const AnsiString& event, const TPublishedHandler& handler) {
    if (event == "OnChange") {
        AssignTyped(OnChange, event, handler);
    } else {
        TWinControl::AssignEvent(event, handler);
    }
}
