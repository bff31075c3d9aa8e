#pragma once

#include "common/infra/view/popup/NotificationTableMediator.h"

namespace vx::common::warnings {

class WarningsView;

// Moves the icon between its levels on the warning notifications and answers
// taps: the yellow icon asks for its details, the red one for the restart
// dialog, which one tap at a time keeps to a single window.
class WarningsViewMediator : public infra::NotificationTableMediator<WarningsViewMediator> {
    VX_QUALIFIED_CLASS("com.kestrova.common.warnings.view.mediators.WarningsViewMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    WarningsViewMediator(infra::EntityPK pk, WarningsView* view);

    static std::shared_ptr<WarningsViewMediator> createUsingComponent(const infra::EntityPK& pk, WarningsView* view);

    WarningsView* warningsView() const;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    friend NotificationTableMediator;
    static const platform::mvc::NotificationTable<WarningsViewMediator>& notifications();

    QString level() const;
    void setLevel(const QString& level);
    void showMedium();
    void showHigh();
    void revertToMedium();
    void tapped();
    // Sends QUEUE_DOES_NOT_PING and notes the dialog window that it opened.
    void askForRestartDialog();
    bool isTapDialogOpen() const;

    QString _tapDialog; // registry name of the restart dialog the last tap opened
};

} // namespace vx::common::warnings
