#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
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
class LoungeModuleMediator : public MainApplicationProxyUsingMediator,
                             public flashproxy::location::GoToLoungeHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.lounge.view.mediators.LoungeModuleMediator")
public:
    LoungeModuleMediator(infra::EntityPK pk, LoungeModule* module, QWidget* container = nullptr, bool isPopup = false);
    ~LoungeModuleMediator() override;

    static std::shared_ptr<LoungeModuleMediator> create(const infra::EntityPK& pk, QWidget* container, bool isPopup,
                                                        const std::any& data = {});
    static std::shared_ptr<LoungeModuleMediator> createUsingComponent(const infra::EntityPK& pk, LoungeModule* module,
                                                                      QWidget* container = nullptr,
                                                                      bool isPopup = false, const std::any& data = {});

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
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    void templateComplete();
    void templateError();
    void pruneSocialTabs();
    void effectEnded();
    void listenToTabs();
    void forumClicked(const std::shared_ptr<flashproxy::forum::ForumFDTO>& forum);
    void chatClicked(const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat);

    std::shared_ptr<flashproxy::location::LoungeInitDataFDTO> _loungeInitData;
    std::unique_ptr<LoungeAdapter> _adapter;
    bool _asked = false;
    bool _complete = false;
    bool _effectEnded = false;
    std::unique_ptr<VirtualHostJumbotronSetup> _media;
};

} // namespace vx::attendee::lounge
