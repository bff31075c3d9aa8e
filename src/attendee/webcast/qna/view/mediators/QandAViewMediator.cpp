/*
 * Connects the questions panel, as a tablet view or a phone view, with the questions service and
 * the webcast's notifications. User events arrive through the listeners set in commonSetup, pushes
 * and show or hide requests through the notification table, and pages of the stream through the
 * service's handler. Two questions steer nearly every path: whether the webcast is enhanced, and
 * whether the device is a phone. In the enhanced mode the start is finished by the first page, and
 * the last index received decides where the next page begins.
 */
#include "attendee/webcast/qna/view/mediators/QandAViewMediator.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/qna/view/components/QandAStreamComponent.h"
#include "attendee/webcast/qna/view/components/QandATextComponent.h"
#include "attendee/webcast/qna/view/components/QandAView.h"
#include "attendee/webcast/qna/view/components/QandAViewPhone.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/utils/StringUtils.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsServiceInterface.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "standaloneWebcast/model/interfaces/KestrovaWebcastApplicationProxyInterface.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace vx::attendee::webcast {

using flashproxy::questions::QuestionsServiceInterface;
using flashproxy::questions::QuestionsServiceInterfaceConstants;
using flashproxy::questions::QuestionUpdateFDTO;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using platform::ui::Button;
using platform::ui::Event;

namespace {

bool isPhone()
{
    return platform::runtime::RunningDevice::isPhone();
}

// The answer to one question: it knows the text it carried, so that only that
// text leaves the box.
class QuestionSubmission : public flashproxy::questions::AddQuestionHandlerInterface {
public:
    // The mediator is held weakly: a call still under way does not keep a closed panel alive, and
    // a late acceptance then finds nobody and is dropped.
    QuestionSubmission(std::weak_ptr<QandAViewMediator> mediator, QString typed)
        : _mediator(std::move(mediator)), _typed(std::move(typed))
    {
    }
    void addQuestionHandleReturn() override
    {
        if (const auto mediator = _mediator.lock())
            mediator->questionAccepted(_typed);
    }

private:
    std::weak_ptr<QandAViewMediator> _mediator;
    QString _typed;
};

// Unpacks a pushed record as the expected type. A null message or a record of another type gives
// null, which the callers have to test.
template <class T>
std::shared_ptr<T> pushed(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    return message ? std::dynamic_pointer_cast<T>(message->flashDTO.record()) : nullptr;
}

} // namespace

// The base works with the plain widget and this class with the interface; both come from the same
// view, which may be null.
QandAViewMediator::QandAViewMediator(infra::EntityPK pk, QandAViewInterface* view, QWidget* container, bool isPopup)
    : BaseMediator(std::move(pk), NAME, view ? view->widget() : nullptr, container, isPopup), _qandAView(view)
{
}

QandAViewMediator::~QandAViewMediator() = default;

std::shared_ptr<QandAViewMediator> QandAViewMediator::create(const infra::EntityPK& pk, QWidget* container, bool isPopup,
                                                             bool enhanced)
{
    // The view gets its mode before the mediator is built, because isEnhanced falls back to the
    // view's flag while no lecture is loaded.
    QandAViewInterface* view = nullptr;
    if (isPhone()) {
        auto* phone = new QandAViewPhone;
        phone->setIsEnhanced(enhanced);
        view = phone;
    } else {
        auto* tablet = new QandAView;
        tablet->setIsEnhanced(enhanced);
        view = tablet;
    }
    // A panel inside a page is put into its container and shown here; for a popup that is left to
    // the popup's own opening.
    if (!isPopup && container) {
        view->widget()->setParent(container);
        view->widget()->show();
    }
    return createUsingComponent(pk, view, container, isPopup);
}

std::shared_ptr<QandAViewMediator> QandAViewMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                           QandAViewInterface* view, QWidget* container,
                                                                           bool isPopup)
{
    return registered(construct<QandAViewMediator>(pk, view, container, isPopup));
}

const platform::mvc::NotificationTable<QandAViewMediator>& QandAViewMediator::notifications()
{
    using Self = QandAViewMediator;
    // Built on first use and shared by all instances, so the entries take the mediator as an
    // argument and capture nothing. Names without an entry reach the last handler, which ignores
    // them.
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(QuestionsServiceInterfaceConstants::AnswerQuestionNotification, &Self::answerPushed)
                                  .on(QuestionsServiceInterfaceConstants::PostNotification, &Self::postPushed)
                                  .on(QuestionsServiceInterfaceConstants::ClearAttendeeViewNotification,
                                      [](Self& self) { self.viewCleared(); })
                                  .on(QuestionsServiceInterfaceConstants::QnaStateChangedNotification,
                                      &Self::qnaStateChanged)
                                  .on(WebcastQnaNotificationNames::SHOW_QNA, [](Self& self) { self.showQna(); })
                                  .on(WebcastQnaNotificationNames::HIDE_QNA, [](Self& self) { self.hideQna(); })
                                  .otherwise([](Self&, const Notification&) {});
    return table;
}

QStringList QandAViewMediator::listNotificationInterests() const
{
    // The names come from the same table that execute dispatches through, so a new entry in the
    // table is both subscribed to and handled.
    return BaseMediator::listNotificationInterests() + notifications().names(*this);
}

void QandAViewMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

// The lecture's flag wins over the view's. It is read afresh on each call, so the answer can
// change during the mediator's life when another lecture is set.
bool QandAViewMediator::isEnhanced() const
{
    const auto model = facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    if (model && model->lectureInit())
        return model->lectureInit()->enhancedQna;
    return _qandAView && _qandAView->isEnhanced();
}

// A privileged user may ask at any time, others just while the webcast has a live state. Its
// presence alone counts, not its content; without a webcast model the answer is no.
bool QandAViewMediator::mayAsk() const
{
    if (isPrivileged())
        return true;
    const auto model = facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    return model && model->liveState();
}

// Empty when no application proxy is registered.
QString QandAViewMediator::locationPK() const
{
    const auto application = facade()->retrieveProxyAs<standaloneWebcast::KestrovaWebcastApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    return application ? application->locationPK() : QString();
}

// Null when there is no view or it has no enhanced part, so callers test it before use.
QandAStreamComponent* QandAViewMediator::stream() const
{
    return _qandAView && _qandAView->enhancedTextComponent() ? _qandAView->enhancedTextComponent()->streamScroller()
                                                              : nullptr;
}

// Asks for one page beginning at a zero-based index: 50 asks for up to 50 entries from the
// fifty-first on. The reply comes back to getAttendeeViewListHandleReturn; without a questions
// service nothing is asked.
void QandAViewMediator::requestPage(int startIndex)
{
    if (const auto questions = facade()->retrieveProxyAs<QuestionsServiceInterface>(InfraModelProxiesNames::QNA_PROXY))
        questions->getAttendeeViewList(
            infra::handlerOf<flashproxy::questions::GetAttendeeViewListHandlerInterface>(this), locationPK(),
            startIndex, ATTENDEE_PAGE_SIZE);
}

void QandAViewMediator::init(Event*)
{
    // The enhanced stream is ready with its first page.
    if (isEnhanced())
        requestPage(0);
    else
        initDone();
}

// Both kinds of user get the same listeners. The right to ask is checked when Ask is used, because
// a webcast can go live after the panel was set up.
void QandAViewMediator::setupPrivileged()
{
    commonSetup();
}

void QandAViewMediator::setupUnprivileged()
{
    commonSetup();
}

void QandAViewMediator::commonSetup()
{
    if (!_qandAView)
        return;
    // The listeners capture a bare this, so they are registered under a weak owner and wrapped by
    // guarded.
    const std::weak_ptr<void> owner = weak_from_this();
    auto* panel = qobject_cast<platform::ui::Component*>(_qandAView->widget());
    // A null source is skipped, so a view that lacks a button or the stream needs no check at the
    // calls below.
    const auto on = [&](platform::ui::EventDispatcher* source, const QString& type, void (QandAViewMediator::*handler)()) {
        if (source)
            source->addEventListener(type, owner, guarded([this, handler](Event&) { (this->*handler)(); }));
    };
    on(panel, QandAView::ENHANCED_ASKING, &QandAViewMediator::enhancedAsking);
    on(panel, QandAView::THANK_COMPLETE, &QandAViewMediator::thanksComplete);
    if (QandATextComponent* box = _qandAView->textComponent()) {
        // On phones the popup's buttons raise the box's ASK.
        if (isPhone())
            on(box, QandATextComponent::ASK, &QandAViewMediator::phoneAsk);
        else
            on(box->sendBtn(), QString::fromLatin1(Button::CLICK), &QandAViewMediator::send);
        on(box->cancelBtn(), QString::fromLatin1(Button::CLICK), &QandAViewMediator::cancel);
        on(box->closeBtn(), QString::fromLatin1(Button::CLICK), &QandAViewMediator::close);
    }
    if (EnhancedQandATextComponent* enhanced = _qandAView->enhancedTextComponent())
        on(enhanced->closeBtn(), QString::fromLatin1(Button::CLICK), &QandAViewMediator::close);
    on(stream(), QandAStreamComponent::LOAD_PREVIOUS_MESSAGES, &QandAViewMediator::loadPrevious);
    if (isPhone())
        on(panel, QandAViewPhone::CANCEL_CLICKED, &QandAViewMediator::phoneCancel);
}

void QandAViewMediator::getAttendeeViewListHandleReturn(
    const std::shared_ptr<flashproxy::questions::AttendeeViewChunkFDTO>& chunk)
{
    if (!chunk)
        return;
    // Metadata is optional; without it the last index and the load-previous control stay as they
    // are.
    const auto& meta = chunk->chunkMetaData;
    if (meta) {
        _lastRecievedAttendeeIndex = meta->endIndex;
        // More remains while the next index is below the total: with 120 entries, an end index of
        // 49 gives 50 < 120 and shows the control, and 119 gives 120 < 120 and hides it.
        if (QandAStreamComponent* s = stream())
            s->setLoadPreviousMessagesVisibility(meta->endIndex + 1 < meta->total);
    }
    QandAStreamComponent* s = stream();
    // The first page and later ones share this handler and are told apart by the finished start.
    // Later pages hold older entries and go through the separate insert for previous posts.
    if (_isInitDone) {
        if (s)
            s->insertPreviousPostsToFlow(chunk->questions);
        return;
    }
    if (s)
        s->insertPostsToFlow(chunk->questions);
    // Comes after the insert, so whoever sees the mediator ready has already had the first page
    // handed to the stream.
    initDone();
}

void QandAViewMediator::loadPrevious()
{
    // The end index is inclusive: after a page ending at 49 the next one starts at 50.
    requestPage(_lastRecievedAttendeeIndex + 1);
}

void QandAViewMediator::send()
{
    QandATextComponent* box = _qandAView ? _qandAView->textComponent() : nullptr;
    if (!box)
        return;
    const QString typed = box->text();
    // A blank question is not sent, on any device.
    if (typed.trimmed().isEmpty())
        return;
    const auto questions = facade()->retrieveProxyAs<QuestionsServiceInterface>(InfraModelProxiesNames::QNA_PROXY);
    if (!questions)
        return;
    // The typed text as plain text of one flow: its markup is escaped.
    QTextDocument flow;
    // Setting the text as plain makes characters such as < and & content; the extraction then
    // writes them as entities.
    flow.setPlainText(typed);
    // The submission needs a pointer of this class, while shared_from_this gives one of a base
    // type.
    const auto self = std::static_pointer_cast<QandAViewMediator>(shared_from_this());
    // The box keeps the text until the server has it: a failed call leaves it
    // there to send again.
    questions->addQuestion(std::make_shared<QuestionSubmission>(self, typed), locationPK(),
                           infra::StringUtils::extractTextFlow(flow));
}

// Runs when the server has accepted the question. The box is compared with the text that was sent:
// if "A" was sent and the box now reads "A, and B", the box is left alone, but the thanks still
// show.
void QandAViewMediator::questionAccepted(const QString& typed)
{
    if (!_qandAView)
        return;
    if (QandATextComponent* box = _qandAView->textComponent(); box && box->text() == typed)
        box->setText({});
    _qandAView->showThanks();
}

void QandAViewMediator::enhancedAsking()
{
    if (mayAsk())
        _qandAView->changeTextComponentVisibility(true);
    else
        notAuthorizedHandler();
}

// Cancel leaves writing: the enhanced panel goes back to its stream, the classic one has nothing
// else to show and closes.
void QandAViewMediator::cancel()
{
    if (isEnhanced())
        _qandAView->changeTextComponentVisibility(false);
    else
        close();
}

// Closing is only announced here. This mediator listens to the same name, so its own view is
// hidden by hideQna.
void QandAViewMediator::close()
{
    sendNotification(WebcastQnaNotificationNames::HIDE_QNA);
}

void QandAViewMediator::thanksComplete()
{
    // Read once, so the notification sent below cannot lead to the two decisions using different
    // modes.
    const bool enhanced = isEnhanced();
    if (enhanced)
        _qandAView->changeTextComponentVisibility(false);
    else
        sendNotification(WebcastQnaNotificationNames::HIDE_QNA);
    if (!isPhone())
        return;
    // The phone needs a further step after the thanks: its title window still carries the writing
    // buttons, or in the classic mode the whole popup has to go.
    if (enhanced)
        backToReading();
    else
        closePopupHandler();
}

// Shows the stream instead of the box and exchanges the popup's buttons to match. The open flag
// must be set as well, since phoneAsk reads it to decide what the next ASK means.
void QandAViewMediator::backToReading()
{
    if (QandATextComponent* box = _qandAView->textComponent())
        box->hide();
    if (EnhancedQandATextComponent* enhanced = _qandAView->enhancedTextComponent())
        enhanced->show();
    _qandAView->setIsEnhancedOpen(true);
    if (_isPopup)
        if (infra::BaseTitleWindowI* window = titleWindow())
            window->setButtons(_qandAView->enhancedButtons());
}

// One event with two meanings: while the stream is open it turns the popup to writing, otherwise
// it sends what was typed.
void QandAViewMediator::phoneAsk()
{
    if (!_qandAView->isEnhancedOpen()) {
        send();
        return;
    }
    // Reading turns to writing; the phone asks no right to ask here.
    _qandAView->setIsEnhancedOpen(false);
    if (QandATextComponent* box = _qandAView->textComponent()) {
        box->show();
        if (box->textInput())
            box->textInput()->setFocus();
    }
    if (EnhancedQandATextComponent* enhanced = _qandAView->enhancedTextComponent())
        enhanced->hide();
    // Just a popup has a title window whose buttons follow the mode.
    if (_isPopup)
        if (infra::BaseTitleWindowI* window = titleWindow())
            window->setButtons(_qandAView->qandATextButtons());
    _qandAView->showHideNoQuestionLable(false);
}

// In the enhanced mode Cancel drops the draft and returns to the stream. The classic popup first
// announces that the focus is to be taken back, then closes.
void QandAViewMediator::phoneCancel()
{
    if (isEnhanced()) {
        if (QandATextComponent* box = _qandAView->textComponent())
            box->setText({});
        backToReading();
        return;
    }
    sendNotification(KestrovaWebcastNotificationNames::TAKE_FOCUS);
    closePopupHandler();
}

// The enhanced panel can be read by users who may not ask, so they are not refused here but when
// they use Ask. In the classic mode the panel is for asking, and the right is needed to show it.
void QandAViewMediator::showQna()
{
    const bool enhanced = isEnhanced();
    if (!mayAsk() && !enhanced)
        notAuthorizedHandler();
    else if (!enhanced)
        _qandAView->onFocusIn();
}

// An enhanced panel is also turned back to reading, so it does not reopen on the question box.
void QandAViewMediator::hideQna()
{
    _qandAView->onFocusOut();
    if (isEnhanced())
        _qandAView->changeTextComponentVisibility(false);
}

// The update carries the question with its whole list of answers; just the last one is inserted,
// as the earlier ones would otherwise be added again. Updates without a question or without
// answers are ignored.
void QandAViewMediator::addLastAnswer(const std::shared_ptr<QuestionUpdateFDTO>& update)
{
    if (!update || !update->updatedQuestion || update->updatedQuestion->answers.isEmpty())
        return;
    if (QandAStreamComponent* s = stream())
        s->insertPostsToFlow({update->updatedQuestion->answers.last()});
}

// The classic panel has no stream to extend, so the update is handed on as SHOW_ANSWER. A null
// update is dropped in both modes.
void QandAViewMediator::answerPushed(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    const auto update = pushed<QuestionUpdateFDTO>(message);
    if (isEnhanced())
        addLastAnswer(update);
    else if (update)
        sendNotification(WebcastQnaNotificationNames::SHOW_ANSWER, update);
}

void QandAViewMediator::postPushed(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    addLastAnswer(pushed<QuestionUpdateFDTO>(message));
}

void QandAViewMediator::viewCleared()
{
    if (QandAStreamComponent* s = stream())
        s->clearText();
}

void QandAViewMediator::qnaStateChanged(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    const auto state = pushed<flashproxy::questions::QnaStateWrapperFDTO>(message);
    const auto model = facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    // The model is set before the controls are told to update, so a listener that reads the model
    // finds the new state. The controls are told even when no state could be unpacked.
    if (state && model)
        model->setQnaState(state->qnaState);
    sendNotification(ControlBarNotificationNames::UPDATE_CONTROLS);
}

} // namespace vx::attendee::webcast
