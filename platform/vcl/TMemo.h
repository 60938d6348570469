#pragma once

#include "platform/vcl/TStrings.h"
#include "platform/vcl/TWinControl.h"
#include "platform/vcl/TextLines.h"

class MemoWidget;

// A multi-line edit box: its lines (Lines) are separated by CR LF and pass through Windows-1250
// at the widget. A box with a horizontal scroll bar does not wrap its lines. OnChange runs after
// every change of the text, by the user or by the program. The widget breaks a line at a lone CR
// or LF that the program writes as well, and Lines then follow the widget. Lines.Add leaves the caret
// after the added line and scrolls it into view; a written text puts it at the start.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);

    TStrings* Lines() { return &lines_; }
    // The whole text becomes empty.
    void Clear();
    AnsiString Text() const;
    void SetText(const AnsiString& text);

    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    TNotifyEvent OnChange;

    void SetProperty(const DfmProperty& property) override;
    void AssignEvent(const AnsiString& event, const TPublishedHandler& handler) override;

private:
    friend class TStrings;
    friend class MemoWidget;

    // The text as the program sees it: read from the widget after the user changed it, or the
    // program's own text while an update holds the widget back.
    const TextLines& Model() const;
    // The program changed the model: show it (or leave that to EndUpdate), then OnChange.
    void ModelChanged();
    void AddLine(const AnsiString& line);
    void ShowModel();
    // The caret goes after the last line and into view, as after a line that the program added.
    void CaretToEnd();
    void BeginUpdate();
    void EndUpdate();
    void ChangedByUser();

    MemoWidget* memo_;
    TStrings lines_;
    mutable TextLines model_;
    mutable bool modelStale_ = false;
    int updateCount_ = 0;
    bool widgetStale_ = false;
    // The program added a line since it last wrote the whole text.
    bool caretAfterAdded_ = false;
};
