#pragma once

#include "common/helpScreen/model/HelpScreenItemData.h"
#include "common/infra/view/popup/NotificationTableMediator.h"

namespace vx::common::helpScreen {

class HelpScreenView;

// Gives the overlay its pages once and shows it on SHOW_HELP_SCREEN; a tap
// hides it, and each return to "hidden" clears the main application's help
// flag and announces HELP_SCREEN_HIDDEN.
class HelpScreenViewMediator : public infra::NotificationTableMediator<HelpScreenViewMediator> {
    VX_QUALIFIED_CLASS("com.kestrova.common.helpScreen.view.mediators.HelpScreenViewMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    HelpScreenViewMediator(infra::EntityPK pk, HelpScreenView* view);

    static std::shared_ptr<HelpScreenViewMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                        HelpScreenView* view);

    HelpScreenView* helpScreenView() const;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    friend NotificationTableMediator;
    static const platform::mvc::NotificationTable<HelpScreenViewMediator>& notifications();

    void populate(const HelpScreenPages& pages);
    void show(const HelpScreenPages& pages);
    void stateChangeComplete();
    void setHelpVisible(bool visible);
};

} // namespace vx::common::helpScreen
