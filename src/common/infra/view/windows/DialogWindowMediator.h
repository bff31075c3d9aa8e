#pragma once

#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "common/infra/view/windows/DialogWindow.h"

namespace vx::infra {

// The mediator of a dialog: each button sends its notification and closes
// the dialog; the close icon sends the payload's close notification.
class DialogWindowMediator
    : public PopupMediator<DialogWindowMediator, DialogWindow, DialogWindowNotificationPayload> {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::DIALOG_WINDOW)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;
    // Sizes from the payload, each when it is 0 or more.
    static void prepare(DialogWindow& view, const DialogWindowNotificationPayload& payload);

    DialogWindow* dialogWindow() const { return typedView(); }

    void closePopupHandler(platform::ui::Event* event = nullptr) override;

protected:
    void attached() override;
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    void buttonAction(platform::ui::Event& event);
};

} // namespace vx::infra
