#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/forum/pub/ForumRecords.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

#include <memory>

namespace vx::attendee {
class VirtualHostJumbotronSetup;
}

namespace vx::attendee::lounge {

class LoungeAdapter;
class LoungeModule;

// The tablet lounge: asks for the lounge, loads its template, fills the list
// and the tabs, announces the arrival and, once the switch has ended, starts
// the lounge chat. Row presses and feed tabs become the chat, forum and feed
// notifications.
class LoungeModuleMediator : public LocationModuleMediator<LoungeModuleMediator, LoungeModule>,
                             public flashproxy::location::GoToLoungeHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::LOUNGE_MODULE_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using LocationModuleMediator::LocationModuleMediator;
    ~LoungeModuleMediator() override;

    LoungeModule* loungeModule() const;
    QWidget* chatView() const;
    LoungeAdapter* adapter() const { return _adapter.get(); }
    const std::shared_ptr<flashproxy::location::LoungeInitDataFDTO>& loungeInitData() const { return _loungeInitData; }
    // The lounge's location key, once answered.
    QString locationPK() const;
    bool isReady() const { return _isInitDone; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void goToLoungeHandleReturn(const std::shared_ptr<flashproxy::location::LoungeInitDataFDTO>& result) override;
    // Not silent: the alert, and the location switch ends.
    void goToLoungeHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

    // Makes the lounge's media over the module, once, and starts its jumbotron,
    // greeting or virtual host.
    void setGreetingJumbotronAndVirtualHost();
    VirtualHostJumbotronSetup* locationMedia() const { return _media.get(); }

protected:
    void enterLocation(flashproxy::location::LocationServiceInterface& service,
                       const infra::ChangeLocationPayload& pending) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    // The names the lounge answers itself, each with its answer.
    static const platform::mvc::NotificationTable<LoungeModuleMediator>& notifications();
    void templateComplete();
    void templateError();
    void pruneSocialTabs();
    void effectEnded();
    void listenToTabs();
    void forumClicked(const std::shared_ptr<flashproxy::forum::ForumFDTO>& forum);
    void chatClicked(const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat);

    std::shared_ptr<flashproxy::location::LoungeInitDataFDTO> _loungeInitData;
    std::unique_ptr<LoungeAdapter> _adapter;
    bool _complete = false;
    bool _effectEnded = false;
    std::unique_ptr<VirtualHostJumbotronSetup> _media;
};

} // namespace vx::attendee::lounge

namespace vx::attendee {
extern template class LocationModuleMediator<lounge::LoungeModuleMediator, lounge::LoungeModule>;
}
