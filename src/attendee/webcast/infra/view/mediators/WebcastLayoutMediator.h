#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/features/event/pub/handlers/EventServiceInterfaceListeners.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/webcastsummary/pub/handlers/WebcastSummaryServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/webcastsummary/pub/handlers/WebcastSummaryServiceInterfaceListeners.h"

#include <QPointer>

#include <memory>

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::platform::ui {
class Event;
}

namespace vx::attendee::webcast {

class KestrovaWebcastMainI;
class KestrovaWebcastProxyInterface;
class WebcastLayoutI;

// Binds the main webcast view to the webcast core: picks the layout template
// (by template id, device and the webcast's state, full screen included),
// applies the slides/video switch, opens an external webcast's page, shows a
// course activity's header and footer, and answers everything else that
// changes the screen: subtitles, desktop sharing, pause, delivery indication,
// rating, sponsors and speakers, promotion, panels and pushed text changes.
class WebcastLayoutMediator : public infra::BaseMediator,
                              public flashproxy::webcastsummary::RateWebcastHandlerInterface,
                              public flashproxy::location::ViewPromoImageHandlerInterface,
                              public flashproxy::webcastsummary::PrePostTextUpdatedListenerInterface,
                              public flashproxy::event::WebcastScheduleChangedListenerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::WEBCAST_LAYOUT_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int SLIDE_NOTIFICATION_MS = 1000;

    WebcastLayoutMediator(infra::EntityPK pk, WebcastLayoutI* view);
    // On a view that is not itself a WebcastLayoutI (the phone's): the
    // mediator keeps the view's stand-in for as long as it lives.
    WebcastLayoutMediator(infra::EntityPK pk, std::unique_ptr<WebcastLayoutI> view);
    ~WebcastLayoutMediator() override;

    static std::shared_ptr<WebcastLayoutMediator> createUsingComponent(const infra::EntityPK& pk, WebcastLayoutI* view);
    // The mediator of the main view's layout, a tablet's or a phone's; null
    // when the main view lays out neither way.
    static std::shared_ptr<WebcastLayoutMediator> createForMain(const infra::EntityPK& pk, KestrovaWebcastMainI& main);

    WebcastLayoutI* webcastLayout() const { return _view ? _layout : nullptr; }
    const QString& currentTemplate() const { return _currentTemplate; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void onRemove() override;

    void rateWebcastHandleReturn(const std::shared_ptr<flashproxy::RatingInfoFDTO>& result) override;
    void viewPromoImageHandleReturn() override {}
    void handlePrePostTextUpdatedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::webcastsummary::WebcastPrePostTextUpdateFDTO>& update) override;
    void handleWebcastScheduleChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::event::WebcastScheduleUpdateFDTO>& update) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<WebcastLayoutMediator>& notifications();
    std::shared_ptr<KestrovaWebcastProxyInterface> model() const;
    bool isPhone() const;
    void sendDesign();
    void attachRating();

    // Templates.
    void setInitialTemplate();
    void setPrePostTemplate(bool post);
    void fullScreen(bool on);
    void setWindowFullScreen(bool on);
    void stageFullScreenChanged(bool fullScreen);
    void setSwitchState();
    void userSwitch();
    void openExternalLink();
    void updateActivityDisplay();

    // Reactions.
    void subtitleCue(const platform::amf::Value& parameters);
    void seek(double seconds);
    void enableSubs();
    void disableSubs();
    void desktopShareAlert(bool show);
    void liveDesktopShare(bool show);
    void pause(bool paused);
    void deliveryIndication(bool visible, const QString& type);
    void deliveryDetails();
    void fillSponsorsAndSpeakers();
    void promoClicked();
    void speakerClicked(platform::ui::Event& event);
    void vote(platform::ui::Event& event);
    void showTwitter();
    void prePostChanged();
    void refreshPhoneInformation();
    void slideLoaded();

    std::unique_ptr<WebcastLayoutI> _ownedLayout;
    WebcastLayoutI* _layout = nullptr;
    // The view's lifetime: the interface pointer is valid while it lives.
    QPointer<QObject> _view;
    QString _currentTemplate;
    std::unique_ptr<platform::runtime::Timer> slideNotificationTimer;
    bool _externalLinkListened = false;
    // The window's full screen is being changed from here: its change is no
    // stage change of the attendee's.
    bool _changingWindow = false;
};

} // namespace vx::attendee::webcast
