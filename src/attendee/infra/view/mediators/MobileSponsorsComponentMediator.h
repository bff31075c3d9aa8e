#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "platform/mvc/NotificationTable.h"

#include <QList>
#include <memory>

namespace vx::flashproxy::location {
struct SponsorFDTO;
}

namespace vx::attendee {

class SponsorsComponent;

// Fills the frame's sponsors strip from SHOW_SPONSORS, empties it on every
// CHANGE_LOCATION, and turns a pressed sponsor into a move to its location
// or its page in the outside browser.
class MobileSponsorsComponentMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::MOBILE_SPONSORS_COMPONENT_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    MobileSponsorsComponentMediator(infra::EntityPK pk, SponsorsComponent* strip, QWidget* container, bool isPopup);

    static std::shared_ptr<MobileSponsorsComponentMediator> createUsingComponent(infra::EntityPK pk,
                                                                                 SponsorsComponent* strip,
                                                                                 QWidget* parent = nullptr,
                                                                                 bool isPopup = false);
    static std::shared_ptr<MobileSponsorsComponentMediator> create(infra::EntityPK pk, QWidget* parent = nullptr,
                                                                   bool isPopup = false, const std::any& data = {});
    SponsorsComponent* sponsorsComponent() const;

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override {}

private:
    // Each name the strip answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<MobileSponsorsComponentMediator>& notifications();
    void clearStrip();
    void showSponsors(const QList<std::shared_ptr<flashproxy::location::SponsorFDTO>>& sponsors);
    void sponsorClicked(platform::ui::Event& event);
};

} // namespace vx::attendee
