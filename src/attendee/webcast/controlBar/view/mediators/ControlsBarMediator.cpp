/*
 * Connects the webcast control bar to the rest of the application: clicks and seeks raised by the
 * bar become notifications, model flags or server calls, and incoming notifications change what
 * the bar shows. The player reaches setupProgressBar by notification, or from init when the model
 * already holds it, and that call settles whether the bar runs live or on demand. Open and closed
 * flags for Q&A and the social feed live in a shared model, which methods look up when they need
 * it and check for null. Activity progress goes out through reportProgress, and its answers return
 * through a helper that holds the mediator weakly.
 */
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "attendee/webcast/controlBar/view/mediators/ControlsBarMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/controlBar/model/ControlsBarInterface.h"
#include "attendee/webcast/controlBar/model/RotationManager.h"
#include "attendee/webcast/controlBar/view/components/ControlBarParts.h"
#include "attendee/webcast/controlBar/view/components/MobileProgressBar.h"
#include "attendee/webcast/controlBar/view/skins/ControlBarSkins.h"
#include "attendee/webcast/controlBar/view/skins/ControlBarStyle.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/InternalWebcastStateConstants.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseRemoteProxy.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/media/MediaPlayer.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/event/pub/EventServiceInterface.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "common/forum/ForumNotificationNames.h"
#include "proxy/flashproxy/features/forum/pub/ForumRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterface.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <QKeyEvent>

#include <cmath>
#include <functional>

namespace vx::attendee::webcast {

using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using platform::ui::Event;
using platform::ui::SkinClass;

namespace {

const QString DISABLED_QNA = QStringLiteral("DISABLED");
const QString PASS = QStringLiteral("PASS");
const QString STARTED = QStringLiteral("STARTED");
const QString RECORDING = QStringLiteral("RECORDING");
const QString& REHEARSAL_VISITOR = flashproxy::SessionRoleConstants::REHEARSAL_VISITOR;
const QString NONE_SUBTITLES = QStringLiteral("NONE");

QString tr(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

// Answers go back to the mediator only while it lives; a call does not keep
// it alive.
class Answers : public flashproxy::event::DownloadPodcastHandlerInterface,
                public flashproxy::student::UpdateActivityProgressHandlerInterface {
public:
    explicit Answers(std::weak_ptr<ControlsBarMediator> mediator) : _mediator(std::move(mediator)) {}
    void downloadPodcastHandleReturn(const QString& result) override
    {
        // The lock gives a strong pointer for the length of the call, so the mediator cannot be
        // destroyed halfway through handling its own answer.
        if (auto m = _mediator.lock()) m->downloadPodcastHandleReturn(result);
    }
    void updateActivityProgressHandleReturn(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& r) override
    {
        if (auto m = _mediator.lock()) m->updateActivityProgressHandleReturn(r);
    }
    void updateActivityProgressHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& e) override
    {
        if (auto m = _mediator.lock()) m->updateActivityProgressHandleOperationNotAllowedException(e);
    }
    void updateActivityProgressHandleLateEntryException(const std::shared_ptr<flashproxy::LateEntryException>& e) override
    {
        if (auto m = _mediator.lock()) m->updateActivityProgressHandleLateEntryException(e);
    }

private:
    std::weak_ptr<ControlsBarMediator> _mediator;
};

} // namespace

// A null bar is accepted: the base class then gets a null component, and execute ignores
// notifications.
ControlsBarMediator::ControlsBarMediator(infra::EntityPK pk, ControlsBarInterface* bar)
    : BaseMediator(std::move(pk), QString::fromLatin1(QUALIFIED_NAME), bar ? bar->component() : nullptr), _bar(bar)
{
}

ControlsBarMediator::~ControlsBarMediator()
{
    // The slots behind both connections capture a raw this, while their context object is the bar
    // component, which may live longer than the mediator. Cutting them here keeps a late player
    // signal from reaching a destroyed object; a connection that was never made is simply ignored.
    QObject::disconnect(_switchConnection);
    QObject::disconnect(_timeConnection);
}

std::shared_ptr<ControlsBarMediator> ControlsBarMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                               ControlsBarInterface* bar)
{
    return registered(construct<ControlsBarMediator>(pk, bar));
}

const platform::mvc::NotificationTable<ControlsBarMediator>& ControlsBarMediator::notifications()
{
    using Self = ControlsBarMediator;
    using Names = KestrovaWebcastNotificationNames;
    // Built once on first use and shared by all instances, so the handlers must take the mediator
    // as their argument and capture nothing from it.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::MEDIA_PLAYER_CREATED, &Self::setupProgressBar)
            .on(WebcastQnaNotificationNames::HIDE_QNA, [](Self& self) { self.hideQna(); })
            .on(WebcastQnaNotificationNames::SHOW_QNA,
                [](Self& self) {
                    // Only the flag is recorded here. qnaClicked has already set it when it sends
                    // this notification itself, so this entry matters when the panel is opened
                    // from elsewhere.
                    if (auto m = self.model()) m->setQnaOpen(true);
                })
            .on(ControlBarNotificationNames::UPDATE_CONTROLS, [](Self& self) { self.updateControls(); })
            .on(ControlBarNotificationNames::UPDATE_TOGGLE_BUTTONS, [](Self& self) { self.updateToggleButtons(); })
            .on(ControlBarNotificationNames::UPDATE_WEBCAST_RESTARTING_INDICATION,
                [](Self& self, bool restarting) {
                    self._bar->progressBar()->setDisplayState(restarting
                                                                  ? WebcastProgresBarInterface::WEBCAST_RESTARTING_STATE
                                                                  : WebcastProgresBarInterface::NORMAL_STATE);
                })
            .on(Names::FULLSCREEN,
                [](Self& self, bool fullScreen) {
                    // Left by Escape or the window, not only by the button: the
                    // button's next press goes the other way.
                    if (!self.isPhone())
                        self._stageFullScreen = fullScreen;
                    // fullscreenClicked only sends the notification and leaves the look to this
                    // handler, so the button and an outside change of full screen share one path.
                    self.fullscreenLook(fullScreen);
                })
            .on(Names::DISABLE_SUBS, [](Self& self) { self.cancelSubtitles(false); })
            .on(Names::UPDATE_ACTIVITY_DISPLAY, [](Self& self) { self._bar->progressBar()->setIsLimited(false); })
            .on(AttendeeNotificationNames::MUTE_BACKGROUND_VIDEO, [](Self& self) { self.muteBackgroundVideo(); })
            .otherwise([](Self&, const Notification&) {});
    return table;
}

QStringList ControlsBarMediator::listNotificationInterests() const
{
    // The names come from the dispatch table itself, so a handler added there is also subscribed
    // to, with no second list to keep in step.
    return BaseMediator::listNotificationInterests() + notifications().names(*this);
}

void ControlsBarMediator::execute(const Notification& notification)
{
    // Handlers in the table use _bar without checking it, so this one test protects them when the
    // mediator was made without a bar.
    if (_bar) notifications().dispatch(*this, notification);
}

platform::media::MediaPlayer* ControlsBarMediator::mediaPlayer() const
{
    return _mediaPlayer;
}

std::shared_ptr<KestrovaWebcastProxyInterface> ControlsBarMediator::model() const
{
    return facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
}

bool ControlsBarMediator::isPhone() const
{
    return platform::runtime::RunningDevice::isPhone();
}

bool ControlsBarMediator::isOnDemand() const
{
    const auto m = model();
    return m && m->archiveState();
}

// An activity counts as pending until its state reads PASS, and one that has no state object yet
// is pending too. Without a model or an activity nothing is pending, so no seek limit follows from
// it.
bool ControlsBarMediator::isActivityPending() const
{
    const auto m = model();
    const auto activity = m ? m->activity() : nullptr;
    if (!activity) return false;
    const auto state = activity->studentCourseActivityStateObj;
    return !state || state->studentActivityState != PASS;
}

void ControlsBarMediator::setBusy(bool busy)
{
    if (auto m = model()) m->setIsControlBarBusy(busy);
}

void ControlsBarMediator::init(Event*)
{
    const auto m = model();
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto trov = main ? main->trovInitData() : nullptr;
    // setupProgressBar reads this flag when it picks a start time for a rehearsal, so it has to be
    // set before the call further down.
    _isRehearsal = trov && trov->sessionRole == REHEARSAL_VISITOR;
    if (const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY)) {
        if (auto* bar = dynamic_cast<MobileProgressBar*>(_bar->progressBar())) bar->setClockOffsetMs(vars->clientServerTimeDelta());
    }

    const auto lecture = m ? m->lectureInit() : nullptr;
    const auto details = lecture ? lecture->locationDetails : nullptr;
    if (m && details && details->socialFeedEnabled) {
        // Switched on first and taken back below if neither feed is enabled. Twitter is tested
        // first, so when both rolls are enabled the bar shows Twitter.
        m->setIsSocialEnabled(true);
        if (details->twitterRollInfo && details->twitterRollInfo->enabled)
            m->setIsYammer(false);
        else if (details->yammerRollInfo && details->yammerRollInfo->enabled)
            m->setIsYammer(true);
        else
            m->setIsSocialEnabled(false);
    }
    // The model is asked rather than the lecture details, because the flag may already be set
    // there when the details are absent.
    if (m && m->isSocialEnabled()) {
        _bar->setIsYammer(m->isYammer());
        if (auto* social = _bar->socialBtn()) {
            social->show();
            social->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), social,
                                     guarded([this](Event&) { socialClicked(); }));
        }
    }
    if (lecture && lecture->qnaState != DISABLED_QNA) {
        if (auto* qna = _bar->qnaBtn()) qna->show();
    }
    // The click handler is attached even when the button stays hidden at this point, since
    // updateControls may show it later when the model's Q&A state allows it.
    if (auto* qna = _bar->qnaBtn()) {
        qna->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), qna, guarded([this](Event&) {
                                  // Hidden toggles answer no clicks.
                                  if (!_bar->qnaBtn()->isHidden()) qnaClicked();
                              }));
    }
    // A player created before this mediator began listening would otherwise be missed, so its
    // payload is taken from the model. The registered flag keeps the setup from running again if
    // the notification did arrive.
    if (m && m->mediaPlayerPayload() && !_mediaPlayerRegistered) setupProgressBar(m->mediaPlayerPayload());
    // The menu must be filled before updateControls runs, because that method chooses between the
    // group and the single button by the number of entries handed to the bar.
    fillUserMenu();
    updateControls();
    initDone();
}

void ControlsBarMediator::setupUnprivileged()
{
    // Both kinds of visitor get the same wiring. The difference is made at click time, where
    // actOnMenuItem and qnaClicked ask isPrivileged.
    setupPrivileged();
}

void ControlsBarMediator::setupPrivileged()
{
    auto* bar = _bar->component();
    const auto on = [&](const QString& type, std::function<void(Event&)> handler) {
        bar->addEventListener(type, bar, guarded(std::move(handler)));
    };
    _bar->fullscreenBtn()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), bar,
                                            guarded([this](Event&) { fullscreenClicked(); }));
    // The cast is unchecked, so whatever raises SEEK on the bar must pass a WebcastSeekEvent.
    on(WebcastSeekEvent::SEEK, [this](Event& e) { seekTo(static_cast<WebcastSeekEvent&>(e).seekTo); });
    on(ControlBarConstants::USER_MENU_ACTION, [this](Event&) {
        if (const auto item = _bar->selectedContentMenuItem()) actOnMenuItem(*item);
    });
    on(ControlBarConstants::PLAY_PAUSE_CLICKED,
       [this](Event&) { sendNotification(ControlBarNotificationNames::PLAY_PAUSE_CLICK); });
    on(ControlBarConstants::CHAPTER_SELECTED, [this](Event&) { chapterSelected(); });
    on(ControlBarConstants::CHAPTERS_OPENED, [this](Event&) { chaptersOpened(); });
    on(ControlBarConstants::CHAPTERS_CLOSED, [this](Event&) { chaptersClosed(); });
    on(ControlBarConstants::SUBS_OPENED, [this](Event&) { setBusy(true); });
    on(ControlBarConstants::SEEK_BUSY, [this](Event&) { setBusy(true); });
    on(ControlBarConstants::SUBS_CLOSED, [this](Event&) { setBusy(false); });
    on(ControlBarConstants::SEEK_FREE, [this](Event&) { setBusy(false); });
    on(ControlBarConstants::UPDATE_PROGRESS, [this](Event& e) {
        e.stopPropagation();
        // Reports the progress bar's limit, the same quantity setupProgressBar restores from the
        // stored activity progress for an on-demand webcast.
        reportProgress(_bar->progressBar()->maxLimited());
    });
    if (auto* one = _bar->contentOneOptionBtn()) {
        one->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), bar, guarded([this](Event&) {
                                  // The single button carries no selection of its own, so its
                                  // entry is taken from the list kept by fillUserMenu. The size
                                  // test matters because first() must not be called on an empty
                                  // list.
                                  if (_userMenuAC.size() == 1) actOnMenuItem(_userMenuAC.first());
                              }));
    }
    mobile::MobileAccessLayer::manager().setPreLoaderVisibile(false);
    if (isPhone()) {
        RotationManager::instance().addEventListener(RotationManager::CONTROLLED_ORIENTATION_EVENT, bar,
                                                     guarded([this](Event&) {
                                                         // On a phone the look follows the controlled
                                                         // orientation, so turning the device changes the bar
                                                         // just as the button does.
                                                         fullscreenLook(RotationManager::instance().isLandscape());
                                                     }));
        return;
    }
    updateMenuRow();
}

void ControlsBarMediator::updateMenuRow()
{
    QWidget* row = _bar->menuButtons();
    if (!row) return;
    // isHidden tells whether the widget itself was hidden, whereas isVisible is also false when a
    // parent is hidden. With isVisible, a row that had once been hidden would find all its buttons
    // invisible and could not come back.
    const auto shown = [&](QWidget* w) { return w && !w->isHidden(); };
    const bool any = shown(_bar->qnaBtn()) || shown(_bar->contentBtnGroup()) || shown(_bar->socialBtn())
                     || shown(_bar->contentOneOptionBtn());
    row->setVisible(any);
}

void ControlsBarMediator::fillUserMenu()
{
    // Phones get no user menu: the stored list stays empty and the menu buttons are left as they
    // are.
    if (isPhone()) return;
    const auto m = model();
    QList<UserMenuItem> menu;
    if (m && !m->forumPKString().isEmpty())
        menu << UserMenuItem{tr(QStringLiteral("webcast.button.forum"), QStringLiteral("Forum")),
                             UserMenuActionConstants::SHOW_FORUM, {}};
    if (m && !m->files().isEmpty())
        menu << UserMenuItem{tr(QStringLiteral("webcast.file.button.label"), QStringLiteral("Files")),
                             UserMenuActionConstants::SHOW_FILES, {}};
    if (m && !m->podcastURL().isEmpty())
        menu << UserMenuItem{tr(QStringLiteral("webcast.button.podcast"), QStringLiteral("Podcast")),
                             UserMenuActionConstants::SHOW_PODCAST, m->podcastURL()};
    const auto summary = m ? m->webcastSummary() : nullptr;
    if (summary && summary->webcastSummary && !summary->webcastSummary->displayName.isEmpty())
        menu << UserMenuItem{tr(QStringLiteral("webcast.lecture.summary"), QStringLiteral("Summary")),
                             UserMenuActionConstants::SHOW_SUMMARY, {}};
    // Kept besides the copy handed to the bar because the single-option button looks its entry up
    // here when clicked.
    _userMenuAC = menu;
    auto* group = _bar->contentBtnGroup();
    auto* one = _bar->contentOneOptionBtn();
    if (menu.isEmpty()) {
        if (group) group->hide();
        if (one) one->hide();
        return;
    }
    _bar->setUserMenuDataProvider(menu);
    // One entry needs no drop-down. With only Files available, the group is hidden and the single
    // button takes the label Files; with Files and Podcast the group is shown and the single
    // button hidden.
    if (menu.size() == 1) {
        if (group) group->hide();
        if (one) {
            one->show();
            one->setLabel(menu.first().label);
        }
    } else {
        if (group) group->show();
        if (one) one->hide();
    }
}

// The order of the branches carries the access rule. Files and summary are tested before the
// privilege check and open for everybody, while forum and podcast come after it. An action added
// below the check is therefore refused to unprivileged visitors.
void ControlsBarMediator::actOnMenuItem(const UserMenuItem& item)
{
    const auto m = model();
    if (item.action == UserMenuActionConstants::SHOW_FILES) {
        // No list of its own: the files popup shows the current webcast's.
        sendNotification(ControlBarPeerNames::SHOW_FILES,
                         std::optional<QList<std::shared_ptr<flashproxy::files::FileFDTO>>>());
    } else if (item.action == UserMenuActionConstants::SHOW_SUMMARY) {
        sendNotification(KestrovaWebcastNotificationNames::SHOW_SUMMARY, m ? m->webcastSummary() : nullptr);
    } else if (!isPrivileged()) {
        notAuthorizedHandler();
    } else if (item.action == UserMenuActionConstants::SHOW_FORUM) {
        const auto lecture = m ? m->lectureInit() : nullptr;
        const auto forum = lecture ? lecture->forum : nullptr;
        sendNotification(common::forum::ForumNotificationNames::SHOW_FORUM,
                         std::make_shared<common::forum::ForumPreloadingPayload>(
                             m ? m->forumPKString() : QString(),
                             forum && forum->forumName ? forum->forumName->displayName : QString()));
    } else if (item.action == UserMenuActionConstants::SHOW_PODCAST) {
        // The link is opened before the service is told, and does not depend on its answer. If the
        // service or the summary is missing the podcast still opens, and only the download call is
        // left out.
        sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, addStaticUrl(item.data));
        const auto summary = m ? m->webcastSummary() : nullptr;
        auto service = facade()->retrieveProxyAs<flashproxy::event::EventServiceInterface>(InfraModelProxiesNames::EVENT_STATE_PROXY);
        const auto self = std::dynamic_pointer_cast<ControlsBarMediator>(this->self());
        if (service && summary) service->downloadPodcast(std::make_shared<Answers>(self), summary->webcastPK);
    }
}

// The handler interface requires this method, but the link has been opened by the time an answer
// arrives, so nothing is left to do.
void ControlsBarMediator::downloadPodcastHandleReturn(const QString&) {}

void ControlsBarMediator::updateControls()
{
    const auto m = model();
    if (!m) return;
    if (auto* qna = _bar->qnaBtn()) qna->setVisible(m->qnaState() != DISABLED_QNA);
    const auto lecture = m->lectureInit();
    const bool external = lecture && lecture->externalWebcastInfo;
    const QString state = m->currentInternalState();
    // Before and after the webcast, and for an external one, there is nothing here to play. The
    // other branch brings back only the basic controls; the chapter and bitrate containers are
    // shown again by setupProgressBar and streamSwitched when they have content.
    if (state == InternalWebcastStateConstants::PRE || state == InternalWebcastStateConstants::POST || external) {
        _bar->setBasicControlsVisible(false);
        _bar->chaptersContainer()->hide();
        _bar->multiBitrateContainer()->hide();
    } else {
        _bar->setBasicControlsVisible(true);
    }
    auto* group = _bar->contentBtnGroup();
    auto* one = _bar->contentOneOptionBtn();
    if (m->isFullscreen()) {
        if (group) group->hide();
        if (one) one->hide();
    } else {
        // The same rule as in fillUserMenu, applied again because full screen hides both buttons:
        // no entries show neither, one shows the single button, two or more show the group.
        const auto count = _bar->userMenuDataProvider().size();
        if (group) group->setVisible(count > 1);
        if (one) one->setVisible(count == 1);
    }
    if (m->slidesOnlyWebcast() || external) {
        _bar->setWebcastMode(ControlBarConstants::LIVE);
        _bar->setCurrentState(ControlBarConstants::NO_CONTROLS);
        // These webcasts have no media stream to take the time from, so the progress bar is given
        // the elapsed time from the live state instead.
        if (const auto live = m->liveState()) _bar->progressBar()->setStreamlessMediaPlayer(live->elapsedTime);
        if (isActivityPending()) {
            _bar->progressBar()->setIsLimited(true);
            reportProgress(0);
        }
    }
    refreshSubtitles();
}

void ControlsBarMediator::updateToggleButtons()
{
    const auto m = model();
    if (isPhone() || !m || !m->isSocialEnabled()) return;
    _bar->setIsYammer(m->isYammer());
    if (auto* social = _bar->socialBtn()) social->setSelected(m->socialOpen());
    if (auto* qna = _bar->qnaBtn()) qna->setSelected(m->qnaOpen());
}

// Also runs for the HIDE_QNA that qnaClicked and fullscreenLook send. It changes the button and
// the flag but sends nothing, so it cannot set off another round.
void ControlsBarMediator::hideQna()
{
    if (auto* qna = _bar->qnaBtn(); qna && qna->isSelected()) qna->setSelected(false);
    if (auto m = model()) m->setQnaOpen(false);
}

void ControlsBarMediator::qnaClicked()
{
    const auto m = model();
    if (!m) return;
    if (!m->qnaOpen()) {
        const auto lecture = m->lectureInit();
        // Opening needs one of three things: a privileged visitor, a live webcast, or a lecture
        // with enhanced Q&A. An unprivileged visitor to a recording without enhanced Q&A is
        // refused.
        if (isPrivileged() || m->liveState() || (lecture && lecture->enhancedQna)) {
            // Full screen is left before the panel is asked for, because entering full screen
            // sends HIDE_QNA and hides the menu row; the two states do not go together.
            sendNotification(KestrovaWebcastNotificationNames::FULLSCREEN, false);
            _stageFullScreen = false;
            m->setQnaOpen(true);
            sendNotification(WebcastQnaNotificationNames::SHOW_QNA);
        } else {
            // The request is refused, so the toggle must not stay selected for a panel that never
            // opened.
            if (auto* qna = _bar->qnaBtn()) qna->setSelected(false);
            notAuthorizedHandler();
        }
    } else {
        m->setQnaOpen(false);
        sendNotification(WebcastQnaNotificationNames::HIDE_QNA);
    }
}

void ControlsBarMediator::socialClicked()
{
    const auto m = model();
    if (!m) return;
    const bool yammer = m->isYammer();
    if (!m->socialOpen()) {
        // The flag is set before the notification goes out, so a receiver that reads the model
        // finds the new state. The closing branch keeps the same order.
        m->setSocialOpen(true);
        sendNotification(yammer ? KestrovaWebcastNotificationNames::SHOW_YAMMER : KestrovaWebcastNotificationNames::SHOW_TWITTER);
    } else {
        m->setSocialOpen(false);
        sendNotification(yammer ? KestrovaWebcastNotificationNames::HIDE_YAMMER : KestrovaWebcastNotificationNames::HIDE_TWITTER);
    }
}

namespace {

// On a desktop Escape leaves full screen: an Escape that nothing under the
// window took reaches the window, and turns the phone's landscape back.
class EscapeWatch : public QObject {
public:
    // The window becomes the parent and so owns the watch, which goes when the window does. It may
    // therefore outlive the mediator whose callback it holds.
    EscapeWatch(QWidget* window, std::function<bool()> leave) : QObject(window), _leave(std::move(leave))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The tests run from left to right, so the callback is asked only for an Escape press
        // delivered to the window itself. If it returns true the key is consumed; otherwise the
        // event goes on as usual.
        if (watched == parent() && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && _leave())
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    // Returns true when it has dealt with the Escape and the key should go no further.
    std::function<bool()> _leave;
};

} // namespace

void ControlsBarMediator::fullscreenClicked()
{
    auto& rotation = RotationManager::instance();
    // The present state has two sources: a phone asks the rotation manager, and other devices use
    // the mediator's own flag, which the FULLSCREEN handler corrects when full screen is left by
    // another route.
    const bool full = isPhone() ? rotation.isLandscape() : _stageFullScreen;
    if (isPhone()) {
        rotation.setOrientation(full ? RotationManager::PORTRAIT : RotationManager::LANDSCAPE, false);
        QWidget* window = _bar->component()->window();
        // Made once, on the first change to landscape, and then reused. window() returns the bar
        // itself when it has no parent window, and in that case no watch is installed.
        if (!full && !_escapeWatch && window != _bar->component()) {
            const std::weak_ptr<platform::mvc::Notifier> weak = weak_from_this();
            _escapeWatch = new EscapeWatch(window, [this, weak] {
                // The raw this may be used only after this lock succeeds, and holding the result
                // keeps the mediator alive while fullscreenClicked runs. In portrait the callback
                // declines, so Escape keeps its ordinary meaning there.
                const auto keep = weak.lock();
                if (!keep || !RotationManager::instance().isLandscape())
                    return false;
                fullscreenClicked();
                return true;
            });
        }
    } else {
        _stageFullScreen = !full;
    }
    // The value sent is the state being entered. From a normal window full is false, so true goes
    // out, and fullscreenLook(true) then hides the menu row and offers the minimize skin.
    sendNotification(KestrovaWebcastNotificationNames::FULLSCREEN, !full);
}

void ControlsBarMediator::fullscreenLook(bool full)
{
    QWidget* row = _bar->menuButtons();
    auto* button = _bar->fullscreenBtn();
    if (full) {
        if (row) row->hide();
        if (auto m = model()) m->setSocialOpen(false);
        sendNotification(KestrovaWebcastNotificationNames::HIDE_TWITTER);
        button->setSkinClass(isPhone() ? SkinClass::of<MinimizeScreenButtonSkin>()
                                       : SkinClass::of<MobileMinimizeScreenButtonSkin>());
        sendNotification(WebcastQnaNotificationNames::HIDE_QNA);
    } else {
        if (row) row->show();
        button->setSkinClass(isPhone() ? SkinClass::of<FullScreenButtonSkin>()
                                       : SkinClass::of<MobileMaximizeScreenButtonSkin>());
    }
}

void ControlsBarMediator::muteBackgroundVideo()
{
    // This is the same notification the play button causes, so it is sent only while the bar is in
    // the PLAYING state; sent to a paused player it could start playback. A live bar, set to
    // NO_CONTROLS, is left alone.
    if (_bar->currentState() == ControlBarConstants::PLAYING)
        sendNotification(ControlBarNotificationNames::PLAY_PAUSE_CLICK);
}

// --- playback

void ControlsBarMediator::setupProgressBar(const std::shared_ptr<MediaPlayerNotificationPayload>& payload)
{
    const auto m = model();
    if (!m) return;
    auto* progress = _bar->progressBar();
    const auto activity = m->activity();
    // Stored progress is applied only for the first player. A later payload, such as one for a
    // replaced player, must not put the limit back to the value loaded at the start.
    if (!_mediaPlayerRegistered && activity) {
        const auto state = activity->studentCourseActivityStateObj;
        const double raw = state ? state->activityProgressRawData : 0;
        if (isActivityPending()) {
            // Zero is reported only when nothing has been recorded yet. A stored value of 45000 is
            // left as it is, and for an on-demand webcast it becomes the limit below.
            if (raw <= 0) reportProgress(0);
            progress->setIsLimited(true);
        }
        if (isOnDemand()) progress->setMaxLimited(raw);
    }
    _mediaPlayerRegistered = true;
    // The same player arriving again keeps its connection, and an empty payload leaves the current
    // player in place. Only a different player replaces the old one, whose signal is cut first so
    // that its size changes no longer reach the label.
    if (payload && payload->mediaPlayer && payload->mediaPlayer != _mediaPlayer) {
        QObject::disconnect(_switchConnection);
        _mediaPlayer = payload->mediaPlayer;
        // Disconnected when this mediator goes, and with the bar.
        _switchConnection = QObject::connect(_mediaPlayer, &platform::media::MediaPlayer::mediaSizeChanged,
                                             _bar->component(), [this](QSize size) { streamSwitched(size); });
    }
    if (isOnDemand()) {
        _bar->setWebcastMode(ControlBarConstants::ON_DEMAND);
        progress->setMediaPlayer(payload);
        _bar->setCurrentState(ControlBarConstants::PLAYING);
        const auto chapters = m->timline();
        _bar->chaptersContainer()->setVisible(!chapters.isEmpty());
        if (!chapters.isEmpty()) _bar->setChapters(chapters);
    } else {
        _bar->chaptersContainer()->hide();
        // A live bar needs a start time. The schedule gives it when there is also a live state; a
        // rehearsal that is being recorded counts from the current time instead, with zero elapsed
        // time if no live state exists. In other cases the progress bar is given no player here.
        const auto schedule = m->schedule();
        const auto live = m->liveState();
        const auto runtime = m->webcastRuntimeState();
        if (schedule && schedule->startTime && live)
            progress->setMediaPlayer(payload, schedule->startTime->date, live->elapsedTime);
        else if (_isRehearsal && runtime && runtime->recordingState == RECORDING)
            progress->setMediaPlayer(payload, QDateTime::fromMSecsSinceEpoch(platform::runtime::scheduler().currentTimeMs()),
                                     live ? live->elapsedTime : 0);
        _bar->setWebcastMode(ControlBarConstants::LIVE);
        _bar->setCurrentState(ControlBarConstants::NO_CONTROLS);
    }
    refreshSubtitles();
}

void ControlsBarMediator::seekTo(double seconds)
{
    sendNotification(KestrovaWebcastNotificationNames::WEBCAST_SEEK_NOTIFICATION, seconds);
}

// Returns seconds from values held in milliseconds. A chapter at 90000 with an archive start of
// 30000 gives 120; for Kontiki or full playback the start is not added and the result is 90. A
// start time of NaN counts as zero. The chapter must not be null.
double ControlsBarMediator::chapterStart(const TimeLineMarkDataObjectPtr& chapter) const
{
    const auto m = model();
    const auto archive = m ? m->archiveState() : nullptr;
    const double start = archive && !std::isnan(archive->actualStartTime) ? archive->actualStartTime : 0;
    if (!m || m->isKontiki() || m->fullPlayback()) return chapter->timestamp / 1000;
    return (chapter->timestamp + start) / 1000;
}

void ControlsBarMediator::chaptersOpened()
{
    const auto chapters = _bar->chapters();
    if (!chapters.isEmpty()) {
        const double position = _bar->progressBar()->sliderValue();
        int current = 0;
        // Searches from the end for the last chapter that begins at or before the slider, which
        // relies on the chapters being in ascending order. With chapters at 0, 60000 and 120000
        // and the slider at 75000, index 1 is chosen and index 2 becomes the next. A position
        // before the first chapter falls back to index 0.
        for (int i = int(chapters.size()) - 1; i >= 0; --i) {
            if (chapters.at(i)->timestamp <= position) {
                current = i;
                break;
            }
        }
        _selectedChapter = chapters.at(current);
        _selectedChapter->isSelected = true;
        _bar->setSelectedChapterIndex(current);
        // On the last chapter the index is -1 and the next chapter null, and followPlayback stops
        // at that null. The two fields have to change together.
        _nextChapterIndex = current + 1 < chapters.size() ? current + 1 : -1;
        _nextChapter = _nextChapterIndex >= 0 ? chapters.at(_nextChapterIndex) : nullptr;
        if (_mediaPlayer) {
            // Opening the list again without a close in between would otherwise leave two
            // connections, and each time signal would be handled twice.
            QObject::disconnect(_timeConnection);
            _timeConnection = QObject::connect(_mediaPlayer, &platform::media::MediaPlayer::currentTimeChanged,
                                               _bar->component(), [this](double seconds) { followPlayback(seconds); });
        }
    }
    // Set even when there are no chapters, because chaptersClosed clears it regardless.
    setBusy(true);
}

void ControlsBarMediator::followPlayback(double seconds)
{
    // Moves on by at most one chapter per time signal, so after a long jump forward the mark
    // catches up over the following signals. It does not move back; chaptersOpened works out the
    // position afresh.
    if (!_nextChapter || seconds < chapterStart(_nextChapter)) return;
    if (_selectedChapter) _selectedChapter->isSelected = false;
    _nextChapter->isSelected = true;
    _bar->setSelectedChapterIndex(_nextChapterIndex);
    _selectedChapter = _nextChapter;
    const auto chapters = _bar->chapters();
    // With three chapters, reaching index 2 makes the test 3 < 3 false, so the index becomes -1
    // and following ends.
    _nextChapterIndex = _nextChapterIndex + 1 < chapters.size() ? _nextChapterIndex + 1 : -1;
    _nextChapter = _nextChapterIndex >= 0 ? chapters.at(_nextChapterIndex) : nullptr;
}

void ControlsBarMediator::chaptersClosed()
{
    // The connection is cut before the marks are cleared, so playback no longer moves the mark
    // while the list is closed.
    QObject::disconnect(_timeConnection);
    for (const auto& chapter : _bar->chapters()) chapter->isSelected = false;
    setBusy(false);
}

void ControlsBarMediator::chapterSelected()
{
    const auto chapter = _bar->selectedChapterItem();
    if (!chapter) return;
    // While the activity is pending, a chapter beyond the limit is refused: with a limit of 60000,
    // one at 90000 does nothing. UPDATE_ACTIVITY_DISPLAY lifts the limit on the bar, and the inner
    // test then lets the seek through even if the stored state still reads pending. A progress bar
    // of another type counts as limited.
    if (isActivityPending() && chapter->timestamp > _bar->progressBar()->maxLimited()) {
        // Limited only until the activity passes.
        if (auto* bar = dynamic_cast<MobileProgressBar*>(_bar->progressBar()); !bar || bar->isLimited()) return;
    }
    seekTo(chapterStart(chapter));
}

void ControlsBarMediator::refreshSubtitles()
{
    const auto m = model();
    if (!m) return;
    QList<SubtitlesItemPtr> source;
    // A non-empty live list wins; otherwise the archive's list is used. With neither, the
    // selection is cancelled and the caption control hidden.
    if (const auto live = m->liveState(); live && !live->subtitlesList.isEmpty())
        source = live->subtitlesList;
    else if (const auto archive = m->archiveState())
        source = archive->subtitlesList;
    if (source.isEmpty()) {
        // Forgetting the list makes the next call build it again once subtitles become available.
        _currentSubList.reset();
        cancelSubtitles(true);
        _bar->captionContainer()->hide();
        _bar->validateNowI();
        return;
    }
    const auto shown = _bar->subtitles();
    // The shown list is one longer than the source because of the None entry, so two tracks make
    // three rows. An equal count is taken as unchanged, which spares the viewer's selection when
    // updateControls calls this method again.
    if (_currentSubList && shown.size() == source.size() + 1) return;
    QList<SubtitlesItemPtr> list;
    auto none = std::make_shared<flashproxy::media::SubtitlesItemFDTO>();
    none->displayName = tr(QStringLiteral("webcast.subtitles.none"), QStringLiteral("None"));
    none->subtitlesId = NO_SUBTITLES_ID;
    list << none;
    // The bar gets copies, so changes to its entries do not reach the model's items. A null item
    // keeps its place, so row numbers stay one above the source index.
    for (const auto& item : source) list << (item ? std::make_shared<flashproxy::media::SubtitlesItemFDTO>(*item) : item);
    _bar->setSubtitles(list);
    // This method runs many times but must attach the listener once; otherwise a single selection
    // would call chooseSubtitle several times.
    if (!_subtitlesListened) {
        _subtitlesListened = true;
        _bar->component()->addEventListener(ControlBarConstants::SUBTITLES_SELECTED, _bar->component(),
                                            guarded([this](Event&) { chooseSubtitle(); }));
    }
    _bar->captionContainer()->show();
    // Must follow setSubtitles, because the automatic choice searches the list held by the bar.
    autoChooseSubtitle();
    _currentSubList = list;
}

void ControlsBarMediator::chooseSubtitle()
{
    // Row 0 is the None entry and -1 means no selection, so both of them cancel.
    if (_bar->selectedSubtitleIndex() > 0) {
        _bar->setCaptionButtonON(true);
        const auto item = _bar->selectedSubtitleItem();
        // The key is language and type joined by an underscore: language en_US with type T gives
        // en_US_T. It is stored before ENABLE_SUBS goes out, so that a receiver can read it from
        // the model.
        if (auto m = model(); m && item) m->setSubtitles(item->language + QLatin1Char('_') + item->type);
        sendNotification(KestrovaWebcastNotificationNames::ENABLE_SUBS);
    } else {
        cancelSubtitles(true);
    }
}

void ControlsBarMediator::cancelSubtitles(bool notify)
{
    _bar->setCaptionButtonON(false);
    _bar->setSelectedSubtitleIndex(-1);
    if (auto m = model()) m->setSubtitles(NONE_SUBTITLES);
    // The handler for DISABLE_SUBS calls this method with notify false. Sending the same
    // notification from there would bring it straight back here without end.
    if (notify) sendNotification(KestrovaWebcastNotificationNames::DISABLE_SUBS);
    _bar->selectedSubtitleItem();
}

void ControlsBarMediator::autoChooseSubtitle()
{
    const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    const auto m = model();
    // Runs only while nothing is selected, so a viewer's choice is not replaced. Choosing None
    // gives row 0, which counts as a choice.
    if (!vars || !m || _bar->selectedSubtitleIndex() != -1) return;
    const QString code = vars->language() + QLatin1Char('_') + vars->country();
    const auto lecture = m->lectureInit();
    const auto summary = lecture ? lecture->webcastSummary : nullptr;
    // A viewer whose language is the lecture's own gets no automatic subtitles. Language en and
    // country US form the code en_US, which is compared with the native language and then with
    // each track.
    if (summary && summary->nativeLanguage == code) return;
    const auto items = _bar->subtitles();
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i) && items.at(i)->subtitlesId != NO_SUBTITLES_ID && items.at(i)->language == code) {
            _bar->setSelectedSubtitleIndex(i);
            chooseSubtitle();
            return;
        }
    }
}

void ControlsBarMediator::streamSwitched(QSize mediaSize)
{
    const int h = mediaSize.height();
    QString value = MultiBitRateDisplay::AUDIO_ONLY;
    // Each threshold lies ten below the nominal height, so a slightly cropped picture keeps its
    // label: 712 lines still count as 720P. Heights under 230, including zero for a stream without
    // a picture, are shown as audio only.
    if (h >= 1070)
        value = MultiBitRateDisplay::BITRATE_1080P;
    else if (h >= 710)
        value = MultiBitRateDisplay::BITRATE_720P;
    else if (h >= 470)
        value = MultiBitRateDisplay::BITRATE_480P;
    else if (h >= 350)
        value = MultiBitRateDisplay::BITRATE_360P;
    else if (h >= 230)
        value = MultiBitRateDisplay::BITRATE_240P;
    _bar->multiBitrateDisplay()->setBitrate(value);
    const auto m = model();
    const auto meta = m ? m->metaData() : nullptr;
    // The label is set above in any case, but the container is shown only if the webcast allows
    // several bitrates.
    if (meta && meta->webcastMultiBitrateEnabled) _bar->multiBitrateContainer()->show();
}

void ControlsBarMediator::reportProgress(double valueMs)
{
    const auto m = model();
    // After a refusal from the server the flag stays set, and this mediator sends no more reports.
    if (_isUpdateProgressFailed || !m) return;
    const auto lecture = m->lectureInit();
    // An external webcast may have neither archive nor live state, so its runtime status STARTED
    // serves as the sign that there is something to report.
    const bool externalStarted = lecture && lecture->externalWebcastInfo && lecture->runtimeState
                                 && lecture->runtimeState->webcastStatus == STARTED;
    if (!m->archiveState() && !m->liveState() && !externalStarted) return;
    const auto activity = m->activity();
    auto service =
        facade()->retrieveProxyAs<flashproxy::student::StudentServiceInterface>(InfraModelProxiesNames::STUDENT_SERVICE_PROXY);
    if (!activity || !service) return;
    logger().debug(QStringLiteral("Update Activity Progress - ") + QString::number(valueMs));
    // The local activity is updated before the server answers, so a later read of the stored
    // progress sees this value. The conversion drops fractions, so 1234.9 becomes 1234, and a
    // 32-bit count of milliseconds reaches a little under 25 days.
    if (activity->studentCourseActivityStateObj) activity->studentCourseActivityStateObj->activityProgressRawData = qint32(valueMs);
    const auto self = std::dynamic_pointer_cast<ControlsBarMediator>(this->self());
    // The report goes without the busy indicator, and the switch is set back
    // as soon as it has gone: an answer that never comes cannot leave it off.
    const bool busyBefore = infra::BaseRemoteProxy::displayBusyCursorOnRemoteCalls;
    infra::BaseRemoteProxy::displayBusyCursorOnRemoteCalls = false;
    service->updateActivityProgress(std::make_shared<Answers>(self), activity->activityId, qint32(valueMs));
    infra::BaseRemoteProxy::displayBusyCursorOnRemoteCalls = busyBefore;
}

void ControlsBarMediator::updateActivityProgressHandleReturn(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result)
{
    sendNotification(ControlBarPeerNames::COURSE_STATE_CHANGED, result);
}

void ControlsBarMediator::updateActivityProgressHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    // Set before the message goes out, so that anything it triggers can no longer send another
    // report. A missing exception gives an empty message.
    _isUpdateProgressFailed = true;
    sendNotification(KestrovaWebcastNotificationNames::INTEGRATION_CLIENT_INSTALLATION_ERROR,
                     exception ? exception->displayMessage : QString());
}

void ControlsBarMediator::updateActivityProgressHandleLateEntryException(
    const std::shared_ptr<flashproxy::LateEntryException>& exception)
{
    // A late entry ends reporting just like the refusal above, but the viewer is told in a dialog
    // with a single button.
    _isUpdateProgressFailed = true;
    auto dialog = std::make_shared<infra::DialogWindowNotificationPayload>();
    dialog->content = exception ? exception->displayMessage : QString();
    dialog->popupButtons << infra::DialogWindowButtonObject{
        QIcon(), tr(QStringLiteral("lecture.activity.late.message.button"), QStringLiteral("OK")), QString(), {}};
    dialog->width = ControlBarStyle::standard().lateEntryDialogWidth;
    dialog->showMinimizeIcon = false;
    sendNotification(infra::InfraControlNotificationNames::OPEN_DIALOG_WINDOW, dialog);
}

void ControlsBarMediator::onRemove()
{
    // The last position of an unfinished on-demand activity is sent while the mediator is still
    // registered. This has to come before the base class's removal, because the report looks up
    // its service through the facade and passes on a weak reference to this mediator.
    if (_bar && isActivityPending() && isOnDemand()) reportProgress(_bar->progressBar()->maxLimited());
    QObject::disconnect(_switchConnection);
    QObject::disconnect(_timeConnection);
    BaseMediator::onRemove();
}

} // namespace vx::attendee::webcast
