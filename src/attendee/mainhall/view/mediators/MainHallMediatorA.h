#pragma once

#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "attendee/infra/view/mediators/MainHallLinksMediator.h"
#include "platform/mvc/NotificationTable.h"

#include <QList>
#include <memory>

namespace vx::flashproxy::location {
struct HallLinkFDTO;
struct MainHallInitDataFDTO;
} // namespace vx::flashproxy::location

namespace vx::attendee {
class BaseAdapter;
class PlayerComponentI;
class VirtualHostJumbotronSetup;
} // namespace vx::attendee

namespace vx::attendee::mainhall {

struct LocationButtonData;

// What both tablet main halls share: asking for the hall once, the hall's
// answer, its link buttons and what a pressed link does.
class MainHallMediatorA : public LocationTakingMediator<MainHallLinksMediator> {
public:
    using Buttons = QList<std::shared_ptr<const LocationButtonData>>;

    MainHallMediatorA(infra::EntityPK pk, const QString& name, QWidget* view, QWidget* container = nullptr,
                      bool isPopup = false);
    ~MainHallMediatorA() override;

    const std::shared_ptr<flashproxy::location::MainHallInitDataFDTO>& initData() const { return _initData; }

    // The location media, once the switch effect has ended.
    VirtualHostJumbotronSetup* locationMedia() const { return _media.get(); }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

protected:
    // Asks for the main hall the module was made for, once, when it has
    // both started and been given it.
    void init(platform::ui::Event* event = nullptr) override;
    void locationTaken() override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

    // One button per hall link, in the answer's order.
    Buttons buildButtons(const QList<std::shared_ptr<flashproxy::location::HallLinkFDTO>>& links) const;
    void linkPressed(const LocationButtonData& button);
    void sendShowSponsors();
    // The greeting flag of LOCATION_CHANGED: a greeting that is no virtual host.
    bool hasGreeting() const;

    // The switch effect has ended: the hall's greeting, jumbotron and virtual host start.
    virtual void effectEnded() = 0;
    // The header's Play Intro or Stop Intro.
    virtual void playIntro() = 0;
    // Makes the location media over the module, once, and follows the
    // greeting panel's slides on the module.
    void startLocationMedia(QWidget* module, PlayerComponentI* jumbotron, BaseAdapter* adapter, QObject* otherControls);

    std::shared_ptr<flashproxy::location::MainHallInitDataFDTO> _initData;

private:
    // Each name the hall answers, with its answer; the names are its interests with its media's.
    static const platform::mvc::NotificationTable<MainHallMediatorA>& notifications();
    void enterWhenReady();

    std::unique_ptr<VirtualHostJumbotronSetup> _media;
    bool _initialized = false;
    bool _asked = false;
};

} // namespace vx::attendee::mainhall
