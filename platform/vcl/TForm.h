#pragma once

#include "platform/vcl/DfmValue.h"
#include "platform/vcl/PublishedTable.h"
#include "platform/vcl/TWinControl.h"

#include <vector>

// A window built from its form resource. The constructor creates every control of the resource
// with its properties in stored order; BindPublished then binds the stored events to the
// published handlers by name and points the published fields at their controls, so no handler
// can run while the controls receive their stored values. TApplication::CreateForm runs both,
// then OnCreate.
class TForm : public TWinControl {
public:
    TForm(TComponent* owner, const AnsiString& resourceName);
    ~TForm() override;

    void BindPublished();
    void DoCreate();

    void Show();
    void Close();

    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control);

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }

    TNotifyEvent OnCreate;

    void SetProperty(const DfmProperty& property) override;
    void AssignEvent(const AnsiString& event, const TPublishedHandler& handler) override;

    // The window's own close: the close box, Alt+F4, Close() all come here.
    void WindowClosed();

protected:
    // The form class names its published fields and handlers, in declared order.
    virtual void DeclarePublished(TPublishedFields& fields, TPublishedHandlers& handlers) = 0;

    void CaptionChanged() override;
    void ColorChanged() override;

private:
    struct PendingEvent {
        TControl* control;
        AnsiString event;
        AnsiString handler;
    };

    void ReadResource(const AnsiString& resourceName);
    void ReadObject(TControl& control, const DfmObject& object);
    void DestroyComponents();
    void ReadChildren(TWinControl& parent, const DfmObject& object);
    void ApplyClientSize();

    std::vector<PendingEvent> pendingEvents_;
    AnsiString pendingActiveControl_;
    TWinControl* activeControl_ = nullptr;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool shownOnce_ = false;
    bool centerOnDesktop_ = false;
};
