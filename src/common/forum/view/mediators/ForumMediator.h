#pragma once

#include "common/forum/ForumNotificationNames.h"
#include "common/forum/model/ForumMessage.h"
#include "common/forum/view/components/Forum.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/forum/pub/handlers/ForumServiceInterfaceHandlers.h"

#include <QList>

namespace vx::flashproxy {
struct ServerMessage;
}

namespace vx::common::forum {

class ReplyEvent;
class BumpEvent;

// Drives one forum window: loads the forum's messages into threads, posts
// new threads and replies, lets the owner delete messages, adds the messages
// the server pushes and searches the loaded ones, whole threads at a time.
// Posting never changes the lists itself: a post shows when the server
// pushes it back.
class ForumMediator : public infra::PopupMediator<ForumMediator, Forum, ForumPreloadingPayload>,
                      public flashproxy::forum::GetForumMessagesHandlerInterface,
                      public flashproxy::forum::IsOwnerHandlerInterface {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::FORUM_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    ForumMediator(infra::EntityPK pk, Forum* view, QWidget* container, bool isPopup, PayloadPtr data);
    ~ForumMediator() override;

    Forum* forum() const { return typedView(); }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void closePopupHandler(platform::ui::Event* event = nullptr) override;

    void loadForum(const QString& forumPk);
    void addMessage(const ForumMessagePtr& record);
    void addSearchedMessage(const ForumMessagePtr& record);
    void populateForum(const QList<std::shared_ptr<flashproxy::forum::ForumMessageFDTO>>& list);
    void populateSearchForum(const QList<ForumMessagePtr>& list);
    void deleteMessage(double messageId);
    void postMessage(platform::ui::Event* event = nullptr);
    void handleNewForumMessageAddedMessage(const flashproxy::ServerMessage& message,
                                           const std::shared_ptr<flashproxy::forum::ForumMessageFDTO>& data);

    void isOwnerHandleReturn(bool result) override;
    void getForumMessagesHandleReturn(
        const QList<std::shared_ptr<flashproxy::forum::ForumMessageFDTO>>& result) override;

    const QString& currentForumPkStr() const { return _currentForumPkStr; }
    bool enableDelete() const { return _enableDelete; }
    const QList<ForumMessagePtr>& forumMessages() const { return _forumMessages; }
    const QList<ForumMessagePtr>& searchResults() const { return _searchResults; }
    const QList<double>& selectedRootMessages() const { return _selectedRootMessages; }
    // Replies whose parent is not shown (yet): placed when it arrives.
    const QList<ForumMessagePtr>& waitingReplies() const { return _waiting; }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    // Each name the forum answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<ForumMediator>& notifications();
    friend class PostAnswer;
    friend class PurgeAnswer;

    void resetAll();
    void deleteConfirmed(double messageId);
    void removeMessage(double messageId);
    void createNewThreadPopup();
    void replyForumMessage(ReplyEvent& event);
    void deleteForumMessage(platform::ui::Event& event);
    void onBumpMeUp(BumpEvent& event);
    void searchForum();
    void showUserProfile(platform::ui::Event& event);
    void alertFor(const QString& displayMessage, const QString& message, const QString& name);
    MessageContainer* newContainer(const ForumMessagePtr& record, bool ownerFlag);
    // Places the records in order, each once its parent is placed, until a
    // pass places nothing; returns those left over.
    QList<ForumMessagePtr> placeAll(QList<ForumMessagePtr> records, const QList<ForumMessagePtr>& placed,
                                    const std::function<void(const ForumMessagePtr&)>& place);
    void placeWaitingUnder(double parentId);

    QString _currentForumPkStr;
    bool _enableDelete = false;
    QList<ForumMessagePtr> _forumMessages;
    QList<ForumMessagePtr> _searchResults;
    QList<double> _selectedRootMessages;
    QString _searchString;
    double markedForDeletion = 0;
    QList<ForumMessagePtr> _waiting;
};

} // namespace vx::common::forum
