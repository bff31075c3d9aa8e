/*
 * Loads a forum, keeps it current as messages are pushed, and turns the view's posting, replying,
 * deleting and searching into server calls. Loading runs in a fixed chain: the forum key is
 * stored, ownership is asked, and the answer to that triggers the request for the messages. Shown
 * messages are kept in _forumMessages, and a reply whose parent has not come is kept in _waiting
 * until it does. Posts and deletions change nothing on screen until their answer objects hear from
 * the server. Search builds separate copies and containers, so the main list is untouched by it.
 */
#include "common/forum/view/mediators/ForumMediator.h"

#include "common/forum/view/components/MessageContainer.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/search/SearchTextInput.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/mvc/Notification.h"
#include "proxy/flashproxy/features/forum/pub/ForumServiceInterface.h"
#include "proxy/flashproxy/features/forum/pub/ForumServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace vx::common::forum {

using flashproxy::forum::ForumMessageFDTO;
using flashproxy::forum::ForumServiceInterface;
using flashproxy::forum::ForumServiceInterfaceConstants;
using platform::mvc::Notification;
using platform::ui::Event;

namespace {

using infra::caption;

// Whether T, taken as a pattern and ignoring case, is found in the text; a
// text that is no valid pattern is looked for as it stands.
bool contains(const QString& text, const QString& pattern)
{
    // A search for "a.c" therefore finds "ABC", while "(ab", whose bracket never closes, is no
    // valid pattern and is matched literally.
    const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
    if (!re.isValid())
        return text.contains(pattern, Qt::CaseInsensitive);
    return re.match(text).hasMatch();
}

// Walks the list from the front and returns the first record with this id, passing over null
// entries. The result is null when there is none, so callers must test it before use.
ForumMessagePtr findById(const QList<ForumMessagePtr>& records, double id)
{
    for (const auto& r : records)
        if (r && r->messageId == id)
            return r;
    return nullptr;
}

} // namespace

// The answer of one post: it alone knows which form's texts to empty when
// the server takes them; a refusal keeps them and shows its alert.
class PostAnswer : public flashproxy::forum::PostMessageHandlerInterface {
public:
    // The mediator is held weakly because the answer may come after the forum has closed; it is
    // then dropped without running the callback.
    PostAnswer(std::weak_ptr<ForumMediator> mediator, std::function<void()> accepted)
        : _mediator(std::move(mediator)), _accepted(std::move(accepted))
    {
    }
    void postMessageHandleReturn(const std::shared_ptr<ForumMessageFDTO>&) override
    {
        // The returned message is not placed from here. It gets its container when the new-message
        // notification reaches handleNewForumMessageAddedMessage, or when the forum is loaded.
        if (_mediator.lock() && _accepted)
            _accepted();
    }
    void postMessageHandleForumParentMessageNotExist(
        const std::shared_ptr<flashproxy::ForumParentMessageNotExist>& e) override
    {
        refused(*e);
    }
    void postMessageHandleInputEmptyException(const std::shared_ptr<flashproxy::InputEmptyException>& e) override
    {
        refused(*e);
    }
    void postMessageHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& e) override
    {
        refused(*e);
    }

private:
    // The refusals end here without calling _accepted, which is what keeps the typed text in its
    // form.
    void refused(const flashproxy::ApplicationException& e)
    {
        if (const auto m = _mediator.lock())
            m->alertFor(e.displayMessage, e.message, e.name);
    }
    std::weak_ptr<ForumMediator> _mediator;
    std::function<void()> _accepted;
};

// The answer of one deletion, tied to the id it asked for.
class PurgeAnswer : public flashproxy::forum::PurgeForumMessageHandlerInterface {
public:
    PurgeAnswer(std::weak_ptr<ForumMediator> mediator, double id) : _mediator(std::move(mediator)), _id(id) {}
    void purgeForumMessageHandleReturn(bool deleted) override
    {
        // A false answer leaves the message on screen. Since each answer carries its own id, two
        // deletions under way at once each remove their own message, whatever markedForDeletion
        // holds by then.
        if (const auto m = _mediator.lock(); m && deleted)
            m->removeMessage(_id);
    }
    void purgeForumMessageHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& e) override
    {
        if (const auto m = _mediator.lock())
            m->alertFor(e->displayMessage, e->message, e->name);
    }

private:
    std::weak_ptr<ForumMediator> _mediator;
    double _id;
};

ForumMediator::ForumMediator(infra::EntityPK pk, Forum* view, QWidget* container, bool isPopup, PayloadPtr data)
    : PopupMediator(std::move(pk), view, container, isPopup, std::move(data))
{
}

ForumMediator::~ForumMediator() = default;

// Both the list of interests and the dispatch read this one table, so a new notification needs
// only another entry here. It is built on first use and shared by all instances, which is why the
// handlers capture nothing and receive the mediator as self.
const platform::mvc::NotificationTable<ForumMediator>& ForumMediator::notifications()
{
    using Self = ForumMediator;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(ForumServiceInterfaceConstants::NewForumMessageAddedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // A record of another type makes the cast yield null, which the handler
                    // ignores just as it does a missing record.
                    if (message)
                        self.handleNewForumMessageAddedMessage(
                            *message, std::dynamic_pointer_cast<ForumMessageFDTO>(message->flashDTO.record()));
                })
            .on(ForumNotificationNames::LOAD_FORUM, [](Self& self, const QString& forumPk) { self.loadForum(forumPk); })
            .on(ForumNotificationNames::DELETE_POST, [](Self& self, double messageId) { self.deleteConfirmed(messageId); })
            .on(ForumNotificationNames::CLOSE_POPPED_UP_FORUM, [](Self& self) {
                if (self.isPopup())
                    self.closePopupHandler();
            });
    return table;
}

QStringList ForumMediator::listNotificationInterests() const
{
    return PopupMediator::listNotificationInterests() << notifications().names(*this);
}

void ForumMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void ForumMediator::closePopupHandler(Event* event)
{
    // Closing twice must not announce UNREGISTER_FORUM twice, so a closed popup stops here. The
    // announcement goes out before the base class closes and names the forum loaded last.
    if (isClosed())
        return;
    sendNotification(ForumNotificationNames::UNREGISTER_FORUM, _currentForumPkStr);
    PopupMediator::closePopupHandler(event);
}

void ForumMediator::init(Event*)
{
    Forum* view = forum();
    if (!view)
        return;
    const auto& p = payload();
    // With an empty key nothing is loaded here; the forum then stays as it is until a LOAD_FORUM
    // notification names one.
    if (p && !p->forumPkString.isEmpty()) {
        loadForum(p->forumPkString);
        if (p->isPopup) {
            // Zero or negative sizes leave the view's own measure alone, and the conversion drops
            // fractions: 640.5 becomes 640.
            if (p->forumWidth > 0)
                view->setFixedWidth(int(p->forumWidth));
            if (p->forumHeight > 0)
                view->setFixedHeight(int(p->forumHeight));
        }
    }
    // An object that does not implement ForumHeaderInterface is passed over. The header matters
    // beyond its looks, because searchForum reads the search text through it.
    if (p && p->headerClass)
        if (auto* header = dynamic_cast<ForumHeaderInterface*>(p->headerClass.data()))
            view->setHeader(header);
    // The popup window draws the frame; outward edges would cut the lists off.
    if (p && p->hideBorder)
        view->border()->hide();
    initDone();
}

// The mediator must already be owned by a shared_ptr when this runs, as weak_from_this gives an
// empty pointer before that. Reply and delete clicks are not wired here but on each container in
// newContainer.
void ForumMediator::setupUnprivileged()
{
    Forum* view = forum();
    const std::weak_ptr<void> owner = weak_from_this();
    view->addEventListener(Forum::NEW_THREAD_POPUP, owner, [this](Event&) { createNewThreadPopup(); });
    view->addEventListener(Forum::POST_MESSAGE, owner, [this](Event& e) { postMessage(&e); });
    view->addEventListener(Forum::SEARCH_FORUM, owner, [this](Event&) { searchForum(); });
    view->addEventListener(MessageContainer::SHOW_USER, owner, [this](Event& e) { showUserProfile(e); });
}

// Waiting replies go together with the shown ones; otherwise they would be carried over into the
// next forum that is loaded.
void ForumMediator::resetAll()
{
    _forumMessages.clear();
    _waiting.clear();
    if (forum())
        forum()->clearMain();
}

void ForumMediator::loadForum(const QString& forumPk)
{
    resetAll();
    // The key must be stored before the requests go out: both of them send it, and pushed messages
    // are compared with it.
    _currentForumPkStr = forumPk;
    if (const auto service = facade()->retrieveProxyAs<ForumServiceInterface>(infra::InfraModelProxiesNames::FORUM_PROXY))
        service->isOwner(infra::handlerOf<flashproxy::forum::IsOwnerHandlerInterface>(this), _currentForumPkStr);
}

void ForumMediator::isOwnerHandleReturn(bool result)
{
    _enableDelete = result;
    // The list is asked for only now, so every container gets the right owner flag.
    if (const auto service = facade()->retrieveProxyAs<ForumServiceInterface>(infra::InfraModelProxiesNames::FORUM_PROXY))
        service->getForumMessages(infra::handlerOf<flashproxy::forum::GetForumMessagesHandlerInterface>(this),
                                  _currentForumPkStr);
}

void ForumMediator::getForumMessagesHandleReturn(const QList<std::shared_ptr<ForumMessageFDTO>>& result)
{
    // An empty result takes the same path, so the view hears donePopulating for a forum without
    // messages too.
    populateForum(result);
    if (forum())
        forum()->donePopulating();
}

// Makes the container and wires its reply and delete events, but leaves placing it to the caller.
// The record must point to its container before addChildMessage is called, because that call is
// given the record alone.
MessageContainer* ForumMediator::newContainer(const ForumMessagePtr& record, bool ownerFlag)
{
    auto* container = new MessageContainer;
    record->displayObjectReference = container;
    const std::weak_ptr<void> owner = weak_from_this();
    container->addEventListener(ReplyComponent::REPLY_CLICKED, owner,
                                [this](Event& e) { replyForumMessage(static_cast<ReplyEvent&>(e)); });
    container->addEventListener(MessageContainer::DELETE_CLICKED, owner, [this](Event& e) { deleteForumMessage(e); });
    container->setIsOwner(ownerFlag);
    return container;
}

// Places records parents first, whatever order they come in, and returns those it could not place.
// Given 3 (under 2), 2 (under 1) and the opener 1, the first pass places 1, the second 2 and the
// third 3. A reply 9 under an absent 8 is returned. The list is taken by value, so the caller's
// own stays whole.
QList<ForumMessagePtr> ForumMediator::placeAll(QList<ForumMessagePtr> records, const QList<ForumMessagePtr>& placed,
                                               const std::function<void(const ForumMessagePtr&)>& place)
{
    // Messages already on screen count as parents, so a later batch can hang its replies under
    // them.
    QList<double> placedIds;
    for (const auto& r : placed)
        placedIds << r->messageId;
    // A pass that places nothing ends the walk: a reply whose parent never
    // comes stays out, it does not loop for ever.
    bool placedAny = true;
    while (!records.isEmpty() && placedAny) {
        placedAny = false;
        for (qsizetype i = 0; i < records.size();) {
            const auto& r = records[i];
            if (r->isFirstMessage() || placedIds.contains(r->parnetMessageId)) {
                place(r);
                // The id has to be read before removeAt, since r refers to the very element being
                // removed. The index then stays put, because the next record slides into its
                // place.
                placedIds << r->messageId;
                records.removeAt(i);
                placedAny = true;
            } else {
                ++i;
            }
        }
    }
    return records;
}

void ForumMediator::populateForum(const QList<std::shared_ptr<ForumMessageFDTO>>& list)
{
    QList<ForumMessagePtr> records;
    // Null entries are skipped, and the rest are copied into ForumMessage records that can carry a
    // container.
    for (const auto& data : list)
        if (data)
            records << std::make_shared<ForumMessage>(*data);
    _waiting += placeAll(records, _forumMessages, [this](const ForumMessagePtr& r) { addMessage(r); });
}

// Expects a reply's parent to be in _forumMessages already, which placeAll and placeWaitingUnder
// ensure by their order.
void ForumMediator::addMessage(const ForumMessagePtr& record)
{
    MessageContainer* container = newContainer(record, _enableDelete);
    _forumMessages << record;
    if (record->isFirstMessage()) {
        const std::weak_ptr<void> owner = weak_from_this();
        // The bump listener is put on thread openers alone, as they are what the main list holds
        // and can move.
        container->addEventListener(MessageContainer::BUMP_ME_UP, owner,
                                    [this](Event& e) { onBumpMeUp(static_cast<BumpEvent&>(e)); });
        container->setData(record);
        forum()->addToMain(container);
    } else if (const auto parent = findById(_forumMessages, record->parnetMessageId);
               parent && parent->displayObjectReference) {
        parent->displayObjectReference->addChildMessage(record);
    }
}

// Takes from _waiting the replies that can now be shown, down through all levels. With 12 (under
// 11) and 11 (under 10) waiting and 10 just placed, the first pass takes 11 and adds it to the
// ids, and the second takes 12. A pass that takes nothing ends the search.
void ForumMediator::placeWaitingUnder(double parentId)
{
    QList<ForumMessagePtr> ready;
    QList<double> ids{parentId};
    // The replies waiting for this parent, and theirs in turn.
    for (bool more = true; more;) {
        more = false;
        for (qsizetype i = 0; i < _waiting.size();) {
            if (ids.contains(_waiting[i]->parnetMessageId)) {
                ids << _waiting[i]->messageId;
                ready << _waiting.takeAt(i);
                more = true;
            } else {
                ++i;
            }
        }
    }
    // The list runs parents first, as a reply is taken only once its parent's id is known, so
    // addMessage finds each parent in place.
    for (const auto& r : ready)
        addMessage(r);
}

void ForumMediator::handleNewForumMessageAddedMessage(const flashproxy::ServerMessage&,
                                                      const std::shared_ptr<ForumMessageFDTO>& data)
{
    if (!data || data->forumPk != _currentForumPkStr || !forum())
        return;
    // A message the forum lists already (fetched as it opened after one's
    // own post, before the post's push came) shows once.
    if (findById(_forumMessages, data->messageId) || findById(_waiting, data->messageId))
        return;
    // Sent after the duplicate check, so a message counts once, and before the parent check, so a
    // reply that must wait still counts.
    sendNotification(ForumNotificationNames::UPDATE_COUNTER);
    auto record = std::make_shared<ForumMessage>(*data);
    if (record->isFirstMessage()) {
        MessageContainer* container = newContainer(record, _enableDelete);
        _forumMessages << record;
        const std::weak_ptr<void> owner = weak_from_this();
        container->addEventListener(MessageContainer::BUMP_ME_UP, owner,
                                    [this](Event& e) { onBumpMeUp(static_cast<BumpEvent&>(e)); });
        container->setData(record);
        // A pushed thread goes to the top of the list, and only then can replies that came ahead
        // of it be hung beneath it.
        forum()->addToMain(container, 0);
        placeWaitingUnder(record->messageId);
        return;
    }
    const auto parent = findById(_forumMessages, record->parnetMessageId);
    if (!parent || !parent->displayObjectReference) {
        // Its parent is not here (yet): it shows once the parent does.
        _waiting << record;
        // No container is made yet; addMessage does that when placeWaitingUnder releases the
        // record.
        return;
    }
    // The container must exist before the parent is handed the record, and before bumpUp is called
    // through the record below.
    newContainer(record, _enableDelete);
    _forumMessages << record;
    parent->displayObjectReference->addChildMessage(record);
    placeWaitingUnder(record->messageId);
    record->displayObjectReference->bumpUp();
}

void ForumMediator::onBumpMeUp(BumpEvent& event)
{
    // The cast gives null for a target of another kind, and a container that the main list does
    // not hold is left where it is.
    auto* target = qobject_cast<MessageContainer*>(event.target());
    if (!target || !forum() || !forum()->mainHolds(target))
        return;
    // Moved, not made again: the thread keeps its open states.
    forum()->addToMain(target, 0);
}

void ForumMediator::createNewThreadPopup()
{
    // The form keeps what was typed until the server has taken it.
    forum()->setCurrentState(Forum::NEW_THREAD_STATE);
}

void ForumMediator::postMessage(Event*)
{
    Forum* view = forum();
    const auto service = facade()->retrieveProxyAs<ForumServiceInterface>(infra::InfraModelProxiesNames::FORUM_PROXY);
    if (!view || !service || !view->subjectText())
        return;
    const QString subject = view->subjectText()->text();
    const QString text = view->messageText()->toPlainText();
    // The view may be destroyed before the server answers; the QPointer then turns null and the
    // callback returns at once.
    const QPointer<Forum> form(view);
    // The form stays open until the server answers: a refusal leaves it open
    // with what was typed, beside its alert; a taken post closes it.
    auto answer = std::make_shared<PostAnswer>(std::static_pointer_cast<ForumMediator>(shared_from_this()),
                                               [form, subject, text] {
                                                   // Only when it still holds what was posted.
                                                   if (!form || form->subjectText()->text() != subject
                                                       || form->messageText()->toPlainText() != text)
                                                       return;
                                                   form->subjectText()->clear();
                                                   form->messageText()->clear();
                                                   // Someone who has gone on to a search meanwhile
                                                   // stays there; only a form still in the new-thread
                                                   // state is closed.
                                                   if (form->currentState() == Forum::NEW_THREAD_STATE)
                                                       form->setCurrentState(Forum::BASE_STATE);
                                               });
    // The 0 stands where replyForumMessage passes the parent's id: a new thread has none.
    service->postMessage(answer, _currentForumPkStr, 0, subject, text);
}

void ForumMediator::replyForumMessage(ReplyEvent& event)
{
    const ReplyPayload reply = event._reply;
    const auto service = facade()->retrieveProxyAs<ForumServiceInterface>(infra::InfraModelProxiesNames::FORUM_PROXY);
    if (!service)
        return;
    // The container can be deleted while the post is under way, so it is held by a QPointer, and
    // the text is copied because the event will be gone by then.
    const QPointer<MessageContainer> parent = reply.parentRef;
    const QString text = reply.messageText;
    // The form stays open until the server answers, as a new thread's does.
    auto answer = std::make_shared<PostAnswer>(std::static_pointer_cast<ForumMediator>(shared_from_this()),
                                               [parent, text] {
                                                   // If the text was edited after posting, the form
                                                   // stays open and keeps the newer words.
                                                   if (parent && parent->replyComponent()
                                                       && parent->replyComponent()->messageText()->toPlainText() == text)
                                                       parent->replyTaken();
                                               });
    service->postMessage(answer, _currentForumPkStr, reply.parentId, reply.subject, reply.messageText);
}

void ForumMediator::deleteForumMessage(Event& event)
{
    auto* container = qobject_cast<MessageContainer*>(event.target());
    if (container && container->msgData())
        deleteMessage(container->msgData()->messageId);
}

// Only asks for confirmation. Nothing is sent to the server until the DELETE_POST notification
// comes back with the same id and leads to deleteConfirmed.
void ForumMediator::deleteMessage(double messageId)
{
    infra::BaseConfirmationWindowData texts;
    texts.title = caption("common.forum.confirmation", "Confirmation");
    texts.description = caption("common.forum.are.you.sure.to.delete.thread", "Are you sure you want to delete this thread?");
    texts.confirmBtnText = caption("common.general.yes", "Yes");
    texts.denyBtnText = caption("common.general.no", "No");
    sendConfirmNotification(ForumNotificationNames::DELETE_POST, messageId, {}, texts);
}

void ForumMediator::deleteConfirmed(double messageId)
{
    markedForDeletion = messageId;
    const auto service = facade()->retrieveProxyAs<ForumServiceInterface>(infra::InfraModelProxiesNames::FORUM_PROXY);
    // The message stays on screen until PurgeAnswer reports success and calls removeMessage.
    if (service)
        service->purgeForumMessage(
            std::make_shared<PurgeAnswer>(std::static_pointer_cast<ForumMediator>(shared_from_this()), messageId),
            _currentForumPkStr, QList<double>{messageId});
}

void ForumMediator::removeMessage(double messageId)
{
    const auto record = findById(_forumMessages, messageId);
    if (!record)
        return;
    // The container is taken down while the records are still listed, because finding the parent's
    // container needs the parent's record.
    if (MessageContainer* container = record->displayObjectReference) {
        if (record->isFirstMessage()) {
            forum()->removeFromMain(container);
        } else if (const auto parent = findById(_forumMessages, record->parnetMessageId);
                   parent && parent->displayObjectReference) {
            parent->displayObjectReference->removeChildContainer(container);
        }
    }
    // The records of the whole subtree go with it, so that no search or push
    // finds a reply of a message that is gone.
    QList<double> gone{messageId};
    // Gathers the ids of all descendants. Deleting 1, with 2 under 1 and 3 under 2, ends with 1, 2
    // and 3. Passes repeat until one adds nothing, so the result does not depend on list order.
    // Ids already gathered must be skipped, or every pass would add them again and the loop would
    // not end.
    for (bool more = true; more;) {
        more = false;
        for (const auto& r : _forumMessages)
            if (!gone.contains(r->messageId) && gone.contains(r->parnetMessageId)) {
                gone << r->messageId;
                more = true;
            }
    }
    // Removal waits until the walk is over, since taking records out during the range loop would
    // invalidate its iterators.
    _forumMessages.removeIf([&](const ForumMessagePtr& r) { return gone.contains(r->messageId); });
    _waiting.removeIf([&](const ForumMessagePtr& r) { return gone.contains(r->parnetMessageId); });
}

void ForumMediator::showUserProfile(Event& event)
{
    // The cast is unchecked, so whatever raises SHOW_USER must send a ShowUserEvent.
    auto& show = static_cast<ShowUserEvent&>(event);
    sendNotification(ForumNotificationNames::SHOW_FORUM_USER,
                     std::make_shared<VisitorSelectedPayload>(show._userSession, show._eventInfo));
}

void ForumMediator::searchForum()
{
    Forum* view = forum();
    const auto* header = view ? view->header() : nullptr;
    const QString t = header && header->searchBox() ? header->searchBox()->text() : QString();
    // A search needs at least three characters, and a term other than the one showing. "ab", or
    // the same term sent again, falls through to the end, which drops the results and returns to
    // the base state.
    if (t.size() > 2 && t != _searchString) {
        QList<ForumMessagePtr> matching;
        for (const auto& r : _forumMessages)
            if (contains(r->messageSubject + QStringLiteral(" ") + r->messageText, t))
                matching << r;
        // Without a match the method leaves before changing anything, so earlier results and their
        // search string stay.
        if (matching.isEmpty())
            return;
        _searchString = t;
        _selectedRootMessages.clear();
        _searchResults.clear();
        // Whole threads are shown, not single hits: each match brings in its root id once, and
        // every message of that thread is then copied.
        for (const auto& r : matching)
            if (!_selectedRootMessages.contains(r->rootMessageId))
                _selectedRootMessages << r->rootMessageId;
        QList<ForumMessagePtr> copies;
        for (const auto& r : _forumMessages) {
            if (!_selectedRootMessages.contains(r->rootMessageId))
                continue;
            // A record points to one container, and the original's is in the main list, so the
            // search needs a record of its own. Only the server's part is copied.
            auto copy = std::make_shared<ForumMessage>(static_cast<const ForumMessageFDTO&>(*r));
            // The list compares shared pointers, not contents, so the original must be looked up
            // here; the copy would never be found.
            copy->isSearchResult = matching.contains(r);
            copies << copy;
        }
        populateSearchForum(copies);
        return;
    }
    if (!view->searchContainers().isEmpty()) {
        _searchResults.clear();
        view->clearSearch();
    }
    // With the string emptied, the same term can be searched again later.
    _searchString.clear();
    view->setCurrentState(Forum::BASE_STATE);
}

void ForumMediator::populateSearchForum(const QList<ForumMessagePtr>& list)
{
    Forum* view = forum();
    view->setCurrentState(Forum::SEARCH_STATE);
    view->clearSearch();
    _searchResults.clear();
    // Replies whose thread opener was deleted have no place here and stay out.
    placeAll(list, {}, [this](const ForumMessagePtr& r) { addSearchedMessage(r); });
}

void ForumMediator::addSearchedMessage(const ForumMessagePtr& record)
{
    // Search results get no owner flag, even when the user owns the forum.
    MessageContainer* container = newContainer(record, false);
    _searchResults << record;
    if (record->isFirstMessage()) {
        container->setData(record);
        forum()->addToSearch(container);
    } else if (const auto parent = findById(_searchResults, record->parnetMessageId);
               parent && parent->displayObjectReference) {
        parent->displayObjectReference->addChildMessage(record);
    }
    // Called for messages without a match too, with false, so that hits stand apart from the rest
    // of their thread.
    container->showSeachHighlight(record->isSearchResult);
}

void ForumMediator::alertFor(const QString& displayMessage, const QString& message, const QString& name)
{
    sendNotification(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW,
                     std::make_shared<infra::AlertWindowNotificationPayload>(infra::AlertWindowNotificationPayload{
                         .message = displayMessage, .label = message, .icon = false, .title = name}));
}

} // namespace vx::common::forum
