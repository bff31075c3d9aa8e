#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "attendee/infra/view/components/BoothMenuButtonData.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/booth/pub/handlers/BoothServiceInterfaceHandlers.h"

#include <QList>
#include <memory>
#include <optional>

namespace vx::flashproxy {
struct ServerMessage;
}
namespace vx::flashproxy::booth {
struct BoothInitDataFDTO;
struct BoothLabelFDTO;
} // namespace vx::flashproxy::booth
namespace vx::flashproxy::exhibition {
struct LiveLocationFDTO;
}

namespace vx::attendee {
class VirtualHostJumbotronSetup;
}

namespace vx::attendee::booth {

class BoothEvent;
class BoothMenuButtonEvent;
class BoothModuleI;

// What both booth forms share: the representatives' state from the booth and
// from pushed live locations, the communication stand's entries and what each
// does, the information kiosk on entry, by request and in the media wall, the
// welcome window's and the kiosk's chat requests, the greeting's effects and
// the clean-up when the booth is left. The subclass asks for the booth,
// stores its answer in _boothInitDataFDTO and fills its own view.
class BoothMediatorA : public MainApplicationProxyUsingMediator,
                       public flashproxy::booth::GetBoothChatHandlerInterface {
public:
    using Entries = BoothMenuButtonData::Children;
    using Labels = QList<std::shared_ptr<flashproxy::booth::BoothLabelFDTO>>;

    // The application height under which the kiosk's panel is shortened.
    static constexpr int SHORT_APPLICATION_HEIGHT = 740;
    static constexpr int SHORT_PANEL_REDUCTION = 50;

    BoothMediatorA(infra::EntityPK pk, const QString& name, QWidget* view, QWidget* container = nullptr,
                   bool isPopup = false);
    ~BoothMediatorA() override;

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void handleAddLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                      const flashproxy::exhibition::LiveLocationFDTO& live);
    void handleRemoveLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                         const flashproxy::exhibition::LiveLocationFDTO& live);

    void getBoothChatHandleReturn(const std::shared_ptr<flashproxy::chat::ChatFDTO>& result) override;
    void getBoothChatHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;

    void openInformationKioskOrMediaWall();
    void onRemove() override;

    const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& boothInitData() const { return _boothInitDataFDTO; }
    bool gotInformation() const { return _gotInformation; }
    bool isRepOnline() const { return _isRepOnline; }
    bool isRepEnabled() const { return _isRepEnabled; }
    double networkingXPos() const { return _networkingXPos; }
    const QString& repImageUrl() const { return _repImageUrl; }
    // The booth's location key; empty before the answer.
    QString boothPK() const;
    BoothModuleI* boothModuleI() const;

    // The stand's entries for the booth's state now.
    Entries generateComStand() const;
    // The design's labels whose content the booth has; sets gotInformation.
    Labels filterInformationPanelLabels();

    void comStandButtonClicked(const BoothEvent& event);
    void comStandFullyCustomizedClicked(const BoothMenuButtonEvent& event);
    void informationPanelClicked(const platform::ui::Event& event);
    void openInformationKiosk(const QString& selectedLabelType = {});
    void onInformationKioskWindowCloseButtonClick();

protected:
    virtual void setGreetingJumbotronAndVirtualHost() {}
    virtual void setRepStatus() {}
    // The header's play-intro button: each booth form plays its own greeting.
    virtual void playIntro() = 0;

    void setRepAvailabilityAndStatus(const QString& status);
    void calculateNetworkingXPos();
    // Follows the greeting's slides on the module; the event goes no further.
    void greetingEventHandler(platform::ui::Event& event);
    // The booth's design as a location design; none before the answer.
    QString locationDisplayType() const;
    // Listens on the kiosk holder for the stand of a wide media wall.
    void listenToInformationPanelStand();

    void repChatButtonClicked();
    void sendMessageButtonClicked();
    void boothChatButtonClicked();
    void forumButtonClicked(const BoothEvent& event);
    void twitterButtonClicked();
    void facebookButtonClicked();
    void linkedinButtonClicked();
    void tweetsClicked();
    void yammerPostsClicked();

    std::shared_ptr<flashproxy::booth::BoothInitDataFDTO> _boothInitDataFDTO;
    bool _gotInformation = false;
    QString _repImageUrl;
    double _networkingXPos = qQNaN();
    std::unique_ptr<VirtualHostJumbotronSetup> _virtualHostJumbotronAspect;
    bool _isRepOnline = false;
    bool _isRepEnabled = true;
    bool _isInformationOnLeft = false;
    bool _isWideMediaWall = false;

private:
    static const platform::mvc::NotificationTable<BoothMediatorA>& notifications();

    void liveLocationChanged(const flashproxy::exhibition::LiveLocationFDTO& live, bool online);
    bool isThisBooth(const QString& key) const;
    void welcomeChoice(const QString& boothKey, bool repChat);
    // Opens an exhibitor's address through the gate; tracks the visit only when it opened.
    void openSocialPage(const QString& address, const QString& trackType);

    bool _kioskWindowCreated = false;
    bool _mediaWallAttached = false;
    bool _standListened = false;
    std::optional<int> _unreducedPanelHeight;
    QMetaObject::Connection _closeConnection;
};

} // namespace vx::attendee::booth
