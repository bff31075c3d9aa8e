/*
 * Joins the top bar's view to the attendee application: one object handles the replies to the user
 * and office calls, listens for pushed briefcase and live-location messages and receives the
 * application's notifications. Control passes the readiness gate, then the user reply, then the
 * unread count, and only after that do the buttons react. The replies and pushes share the user
 * record and the briefcase count kept here, so their order matters.
 */
#pragma once

#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "attendee/topbar/model/BriefcaseCount.h"
#include "attendee/topbar/model/TopBarReadiness.h"
#include "common/helpScreen/model/HelpScreenItemData.h"
#include "common/infra/model/CheckList.h"
#include "proxy/flashproxy/features/exhibition/pub/handlers/ExhibitionServiceInterfaceListeners.h"
#include "proxy/flashproxy/features/office/pub/handlers/OfficeServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/office/pub/handlers/OfficeServiceInterfaceListeners.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

#include <QPointer>

namespace vx::flashproxy::user {
struct UserInfoFDTO;
}
namespace vx::flashproxy::exhibition {
struct TrovInitDataFDTO;
}

namespace vx::attendee::topbar {

class TopBarAttendeeInterface;
class TopBarAttendeeView;

// The body of VIEW_MESSAGE, the briefcase's own.
using briefcase::ViewMessageNotificationPayload;

// Drives the tablet top bar. Once its view, the venue data and the now-live
// model are ready it fetches the attendee's record and builds the bar: the
// venue's branding, the buttons the venue switches on and the settings menu.
// It turns buttons and menu entries into the features' notifications, keeps
// the briefcase badge and the Now Live / What's New swap up to date from the
// pushed messages, shows the help pages on the first launch and the new
// picture of the attendee.
class TopBarAttendeeMediator : public MainApplicationProxyUsingMediator,
                               public flashproxy::user::GetMyUserInfoHandlerInterface,
                               public flashproxy::office::GetUnreadMessagesNumberHandlerInterface,
                               public flashproxy::office::ViewMessageHandlerInterface,
                               public flashproxy::office::MessageAddedListenerInterface,
                               public flashproxy::office::MessageRemovedListenerInterface,
                               public flashproxy::office::MessageViewedListenerInterface,
                               public flashproxy::exhibition::AddLiveLocationListenerInterface,
                               public flashproxy::exhibition::RemoveLiveLocationListenerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.topbar.view.TopBarAttendeeMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // Built from NAME and therefore defined after it: these static members are initialised in the
    // order they stand, so moving this line up would read NAME before it is built.
    static inline const QString GET_AVATAR_TASK = QStringLiteral("get_avatar_task_") + NAME;
    static inline const QString GET_UNREAD_MESSAGES_TASK = QStringLiteral("get_unread_messages_task_") + NAME;
    // The tablet's help pictures, built in from assets/help.
    static inline const QString HelpScreen1 = QStringLiteral(":/help/tablet/HelpScreen1.png");
    static inline const QString HelpScreen2 = QStringLiteral(":/help/tablet/HelpScreen2.png");

    TopBarAttendeeMediator(infra::EntityPK pk, TopBarAttendeeInterface* view, QWidget* container = nullptr,
                           bool isPopup = false);
    ~TopBarAttendeeMediator() override;

    // Works on a view that exists already. The test fixture initialises that view before the call,
    // releases the mediator first at the end and then deletes the view itself.
    static std::shared_ptr<TopBarAttendeeMediator> createUsingComponent(infra::EntityPK pk,
                                                                        TopBarAttendeeInterface* view);
    static std::shared_ptr<TopBarAttendeeMediator> create(infra::EntityPK pk, QWidget* container = nullptr,
                                                          bool isPopup = false);

    TopBarAttendeeInterface* topBarView() const;
    // Tells only that the readiness gate has opened; isReady() turns true later, once the unread
    // count is in when the bar has a briefcase.
    bool hasStarted() const { return _readiness.hasStarted(); }
    bool isReady() const { return _isInitDone; }
    // Null until the user reply has arrived, and returned by reference: copy the pointer to keep
    // the record beyond the mediator.
    const std::shared_ptr<flashproxy::user::UserInfoFDTO>& userInfo() const { return _userInfo; }
    // The pages in the type the help overlay reads.
    static common::helpScreen::HelpScreenPages helpPages();

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void setTrovData(const flashproxy::exhibition::TrovInitDataFDTO& init);

    void getMyUserInfoHandleReturn(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& result) override;
    void getUnreadMessagesNumberHandleReturn(qint32 result) override;
    // Marking a message as viewed needs nothing from its reply, since the badge follows the pushed
    // messages instead.
    void viewMessageHandleReturn(double) override {}
    // An unread note raises the badge by one and is asked to be shown; a conversation of another
    // kind is marked viewed instead, and one already read leaves the badge alone.
    void handleMessageAddedMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                   const std::shared_ptr<flashproxy::office::ConversationFDTO>& data) override;
    void handleMessageRemovedMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                     const std::shared_ptr<flashproxy::office::ConversationFDTO>& data) override;
    // Lowers the badge for an unread note, as a removal does, but not below 0: from 1, two views
    // in a row give 0 and then 0 again.
    void handleMessageViewedMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                    const std::shared_ptr<flashproxy::office::ConversationFDTO>& data) override;
    void handleAddLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                      const std::shared_ptr<flashproxy::exhibition::LiveLocationFDTO>& data) override;
    // Now Live gives way to What's New only when the last location goes: with W1 and W2 live,
    // removing W1 changes nothing on the bar.
    void handleRemoveLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                         const std::shared_ptr<flashproxy::exhibition::LiveLocationFDTO>& data) override;

protected:
    void setupData(platform::ui::Event* event = nullptr) override;
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<TopBarAttendeeMediator>& notifications();

    void start(bool withNowLive);
    void checkTask(const QString& task);
    void listen(const QString& event, std::function<void()> reaction);
    void wire(bool registered);
    void liveChanged();
    int liveLocations() const;
    void showHelp();
    void openNowLive();
    void suggestPeople();
    void openWhatsNew();
    void openBlog();
    void logout();
    void logoClicked();

    TopBarReadiness _readiness;
    // False until start-up decides otherwise. When the now-live model stays silent past the wait,
    // the bar is built with no Now Live button at all.
    bool _withNowLive = false;
    std::shared_ptr<flashproxy::user::UserInfoFDTO> _userInfo;
    QString _avatarUrl;
    bool _whatsNewOffered = false;
    bool _hasBriefcase = false;
    QString _logoLink;
    QStringList _tasks;
    // Starts without a value, and reading an empty optional is undefined behaviour, so test it
    // before use.
    std::optional<infra::CheckList> _checkList;
    BriefcaseCount _briefcase;
};

} // namespace vx::attendee::topbar
