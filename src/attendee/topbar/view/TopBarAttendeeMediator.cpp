#include "attendee/topbar/view/TopBarAttendeeMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/features/AboutWindowCommand.h"
#include "attendee/infra/model/interfaces/SearchUserSuggestionsProxyI.h"
#include "attendee/infra/view/AttendeeMediator.h"
#include "attendee/nowLive/NowLiveNotificationNames.h"
#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "attendee/topbar/TopBarNotificationNames.h"
#include "attendee/topbar/view/TopBarAttendeeView.h"
#include "attendee/topbar/view/TopBarContent.h"
#include "attendee/topbar/view/TopBarStyle.h"
#include "attendee/topbar/view/components/SearchTopBarButton.h"
#include "attendee/topbar/view/components/TopBarButtons.h"
#include "common/announcements/AnnouncementNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/utils/NumberUtils.h"
#include "common/infra/view/popup/PopupPlacementStyle.h"
#include "common/support/SupportNotificationNames.h"
#include "common/systemlang/SystemLanguageNotificationNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/StorageManager.h"
#include "mobile/infra/interfaces/WholesaleProxyI.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterface.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <cmath>

namespace vx::attendee::topbar {

using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using Events = TopBarAttendeeViewEvents;
using Names = AttendeeNotificationNames;
using Requests = TopBarFeatureRequests;
using Office = flashproxy::office::OfficeServiceInterfaceConstants;
using Exhibition = flashproxy::exhibition::ExhibitionServiceInterfaceConstants;

namespace {

using vx::infra::caption;

// What the bar reads of the now-live model.
class NowLiveStatus : public NowLiveStatusI {
public:
    explicit NowLiveStatus(std::shared_ptr<nowLive::NowLiveAttendeeProxyI> model) : _model(std::move(model)) {}
    bool isInitialized() const override { return _model->isInitialized(); }
    bool hasFailed() const override { return false; }
    int totalNumOfLiveLocations() const override { return _model->totalNumOfLiveLocations(); }

private:
    std::shared_ptr<nowLive::NowLiveAttendeeProxyI> _model;
};

std::shared_ptr<infra::FlashVarsProxyI> sessionVars(platform::mvc::Facade& facade)
{
    return facade.retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
}

} // namespace

TopBarAttendeeMediator::TopBarAttendeeMediator(infra::EntityPK pk, TopBarAttendeeInterface* view, QWidget* container,
                                               bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view ? view->component() : nullptr, container, isPopup),
      _readiness(
          [this]() -> std::shared_ptr<NowLiveStatusI> {
              auto model = facade()->retrieveProxyAs<nowLive::NowLiveAttendeeProxyI>(
                  InfraModelProxiesNames::NOW_LIVE_PROXY);
              return model ? std::make_shared<NowLiveStatus>(model) : nullptr;
          },
          [this](bool withNowLive) { start(withNowLive); })
{
}

TopBarAttendeeMediator::~TopBarAttendeeMediator() = default;

std::shared_ptr<TopBarAttendeeMediator> TopBarAttendeeMediator::createUsingComponent(infra::EntityPK pk,
                                                                                     TopBarAttendeeInterface* view)
{
    return registered(construct<TopBarAttendeeMediator>(std::move(pk), view));
}

std::shared_ptr<TopBarAttendeeMediator> TopBarAttendeeMediator::create(infra::EntityPK pk, QWidget* container,
                                                                       bool isPopup)
{
    auto* view = new TopBarAttendeeView(TopBarStyle::standard(), isPopup ? nullptr : container);
    return registered(construct<TopBarAttendeeMediator>(std::move(pk), view, container, isPopup));
}

TopBarAttendeeInterface* TopBarAttendeeMediator::topBarView() const
{
    return dynamic_cast<TopBarAttendeeInterface*>(view());
}

const platform::mvc::NotificationTable<TopBarAttendeeMediator>& TopBarAttendeeMediator::notifications()
{
    using Self = TopBarAttendeeMediator;
    using Message = std::shared_ptr<flashproxy::ServerMessage>;
    using Conversation = flashproxy::office::ConversationFDTO;
    using LiveLocation = flashproxy::exhibition::LiveLocationFDTO;
    // A pushed message's record as its handler takes it: a conversation's
    // handler hears only a conversation, a live location's hears its message
    // whatever the record.
    const auto conversation = [](void (Self::*handle)(const Message&, const std::shared_ptr<Conversation>&)) {
        return [handle](Self& self, const Message& message) {
            const auto data = message ? std::dynamic_pointer_cast<Conversation>(message->flashDTO.record()) : nullptr;
            if (data)
                (self.*handle)(message, data);
        };
    };
    const auto live = [](void (Self::*handle)(const Message&, const std::shared_ptr<LiveLocation>&)) {
        return [handle](Self& self, const Message& message) {
            if (message)
                (self.*handle)(message, std::dynamic_pointer_cast<LiveLocation>(message->flashDTO.record()));
        };
    };
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(nowLive::NowLiveNotificationNames::NOW_LIVE_PROXY_INITIALIZED, [](Self& self) { self._readiness.check(); })
            .on(Office::MessageAddedNotification, conversation(&Self::handleMessageAddedMessage))
            .on(Office::MessageRemovedNotification, conversation(&Self::handleMessageRemovedMessage))
            .on(Office::MessageViewedNotification, conversation(&Self::handleMessageViewedMessage))
            .on(Exhibition::AddLiveLocationNotification, live(&Self::handleAddLiveLocationMessage))
            .on(Exhibition::RemoveLiveLocationNotification, live(&Self::handleRemoveLiveLocationMessage))
            .on(TopbarAttendeeNotificationNames::UPDATE_AVATAR,
                [](Self& self, const QString& address) {
                    if (TopBarAttendeeInterface* bar = self.topBarView(); bar && bar->settingsButton())
                        bar->settingsButton()->setIcon(address);
                })
            .on(Names::SHOW_HELP, &Self::showHelp)
            .on(Names::STAGE_CLICK,
                [](Self& self, const StageClickEvent& click) {
                    TopBarAttendeeInterface* bar = self.topBarView();
                    if (bar && bar->searchButton() && !bar->searchButton()->ownsPress(click.target))
                        bar->searchButton()->stageClickHandler(click.globalPosition);
                });
    return table;
}

QStringList TopBarAttendeeMediator::listNotificationInterests() const
{
    return MainApplicationProxyUsingMediator::listNotificationInterests() << notifications().names(*this);
}

void TopBarAttendeeMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

// ---- start ------------------------------------------------------------------

void TopBarAttendeeMediator::setupData(platform::ui::Event*)
{
    if (isComponentInitialized())
        _readiness.setViewReady();
    const auto main = mainApplicationProxy();
    if (main && main->isInitialized())
        _readiness.setVenueReady();
}

void TopBarAttendeeMediator::init(platform::ui::Event*) {}

void TopBarAttendeeMediator::start(bool withNowLive)
{
    _withNowLive = withNowLive;
    _tasks = {GET_AVATAR_TASK};
    if (const auto users =
            facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(InfraModelProxiesNames::USER_PROXY))
        users->getMyUserInfo(infra::handlerOf<flashproxy::user::GetMyUserInfoHandlerInterface>(this));
}

void TopBarAttendeeMediator::getMyUserInfoHandleReturn(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& result)
{
    _userInfo = result;
    _avatarUrl = result ? result->avatarUrl : QString();
    const auto main = mainApplicationProxy();
    if (const auto init = main ? main->trovInitData() : nullptr)
        setTrovData(*init);
    checkTask(GET_AVATAR_TASK);
    if (mobile::MobileAccessLayer::manager().autoOpenWhatsNew && _whatsNewOffered)
        openWhatsNew();
}

void TopBarAttendeeMediator::getUnreadMessagesNumberHandleReturn(qint32 result)
{
    _briefcase.setUnread(result);
    if (TopBarAttendeeInterface* bar = topBarView(); bar && bar->briefcaseButton())
        bar->briefcaseButton()->setCount(_briefcase.count());
    checkTask(GET_UNREAD_MESSAGES_TASK);
}

void TopBarAttendeeMediator::checkTask(const QString& task)
{
    if (!_checkList) {
        _checkList.emplace();
        for (const QString& name : _tasks)
            _checkList->addTask(name);
    }
    _checkList->checkTask(task);
    if (!_checkList->areAllTasksChecked())
        return;
    if (TopBarAttendeeInterface* bar = topBarView(); bar && bar->preLoader())
        bar->preLoader()->hide();
    initDone();
}

// ---- building the bar -------------------------------------------------------

void TopBarAttendeeMediator::setTrovData(const flashproxy::exhibition::TrovInitDataFDTO& init)
{
    TopBarAttendeeInterface* bar = topBarView();
    if (!bar)
        return;
    const auto vars = sessionVars(*facade());
    const auto& venue = init.venueConfiguration;
    const auto design = venue ? venue->topBarDesign : nullptr;
    if (design && design->backgroundImage && !design->backgroundImage->url.isEmpty()) {
        if (bar->backgroundImage())
            bar->backgroundImage()->setSource(addStaticUrl(design->backgroundImage->url));
    } else if (venue && venue->branding) {
        bar->setColorFill(QColor(QRgb(infra::NumberUtils::getColorFromString(venue->branding->primaryColor))));
    }
    const QString logo = design && design->logoImage ? addStaticUrl(design->logoImage->url) : QString();
    if (bar->logoImage())
        bar->logoImage()->setSource(logo);
    if (bar->logoWrapper())
        bar->logoWrapper()->setVisible(!logo.isEmpty());
    if (design && design->logoImageLink && bar->logoImage()) {
        _logoLink = design->logoImageLink->fullUrl;
        bar->logoImage()->setCursor(Qt::PointingHandCursor);
        bar->component()->addEventListener(QString::fromLatin1(TopBarAttendeeView::LOGO_CLICK), weak_from_this(),
                                           guarded([this](platform::ui::Event&) { logoClicked(); }));
    }

    const auto wholesale = facade()->retrieveProxyAs<mobile::WholesaleProxyI>(InfraModelProxiesNames::WHOLESALE_PROXY);
    TopBarContext context{.nowLiveAvailable = _withNowLive,
                          .liveLocations = liveLocations(),
                          .stakeholder = vars && (vars->isOrganizer() || vars->isServiceProvider() || vars->isVenueOwner()),
                          .avatarUrl = _avatarUrl,
                          .staticBase = vars ? vars->kestrovaStaticURL() : QString(),
                          .dynamicBase = vars ? vars->kestrovaDynamicURL() : QString(),
                          .branding = wholesale ? wholesale->wholesaleData() : nullptr};
    const TopBarContent content = topBarContent(init, context);
    _whatsNewOffered = content.whatsNewOffered;
    _hasBriefcase = content.hasBriefcase;
    if (_hasBriefcase) {
        _tasks << GET_UNREAD_MESSAGES_TASK;
        if (const auto office =
                facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(InfraModelProxiesNames::OFFICE_PROXY))
            office->getUnreadMessagesNumber(
                infra::handlerOf<flashproxy::office::GetUnreadMessagesNumberHandlerInterface>(this));
    }
    bar->setButtons(content.buttons);
}

int TopBarAttendeeMediator::liveLocations() const
{
    const auto model = facade()->retrieveProxyAs<nowLive::NowLiveAttendeeProxyI>(InfraModelProxiesNames::NOW_LIVE_PROXY);
    return model && model->isInitialized() ? model->totalNumOfLiveLocations() : 0;
}

void TopBarAttendeeMediator::logoClicked()
{
    if (!_logoLink.isEmpty())
        infra::NavigateToURL::call(_logoLink, QStringLiteral("_blank"));
}

// ---- the view's events ------------------------------------------------------

void TopBarAttendeeMediator::listen(const QString& event, std::function<void()> reaction)
{
    if (TopBarAttendeeInterface* bar = topBarView())
        bar->component()->addEventListener(event, weak_from_this(),
                                           guarded([reaction = std::move(reaction)](platform::ui::Event&) { reaction(); }));
}

void TopBarAttendeeMediator::setupPrivileged()
{
    wire(true);
}

void TopBarAttendeeMediator::setupUnprivileged()
{
    wire(false);
}

void TopBarAttendeeMediator::wire(bool registered)
{
    // A plain name or a typed message without a body, sent as it is.
    const auto send = [this](const auto& name) { return [this, name] { sendNotification(name); }; };
    const auto reserved = [this, registered](std::function<void()> reaction) -> std::function<void()> {
        if (registered)
            return reaction;
        return [this] { sendNotification(infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, std::shared_ptr<flashproxy::OperationNotAuthorizedException>()); };
    };
    listen(Events::NOW_LIVE_EVENT, [this] { openNowLive(); });
    listen(Events::WHATS_NEW_EVENT, reserved([this] { openWhatsNew(); }));
    listen(Events::ANNOUNCEMENTS_EVENT, send(common::announcements::AnnouncementNotificationNames::SHOW_ANNOUNCEMENTS_WINDOW));
    listen(Events::AGENDA_EVENT, reserved(send(Requests::SHOW_AGENDA_WINDOW)));
    listen(Events::BRIEFCASE_EVENT, reserved(send(Requests::SHOW_BRIEFCASE_WINDOW)));
    listen(Events::BLOG_EVENT, reserved([this] { openBlog(); }));
    listen(Events::SUPPORT_EVENT, reserved(send(common::support::SupportNotificationNames::SHOW_SUPPORT_DIALOG_WINDOW)));
    listen(Events::PROFILE_EVENT, reserved(send(Requests::SHOW_SETTINGS_PROFILE_WINDOW)));
    listen(Events::CHANGE_LANGUAGE_EVENT,
           reserved(send(common::systemlang::SystemLanguageNotificationNames::OPEN_SYSTEM_LANGUAGE_SELECTION_POPUP)));
    // A guest's Monitoring entry does nothing.
    listen(Events::MONITORING_EVENT, registered ? send(Requests::SHOW_MONITORING_POPUP) : std::function<void()>([] {}));
    listen(Events::ATTENDEE_GUIDE_EVENT, [this] { sendNotification(Requests::SHOW_HELP_SCREEN, helpPages()); });
    listen(Events::ABOUT_EVENT, send(AboutWindowNotificationNames::SHOW_ABOUT_WINDOW));
    listen(Events::REFRESH_EVENT, [] { mobile::MobileAccessLayer::manager().reboot(); });
    listen(Events::LOGOUT_EVENT, [this] { logout(); });
    listen(TopBarAttendeeView::CLOSE_SUGGESTIONS_POPUP, send(Requests::CLOSE_USER_SEARCH_SUGGESTIONS));
    listen(SearchTopBarButton::SEARCH_CONTENT_EVENT, [this] {
        if (TopBarAttendeeInterface* bar = topBarView(); bar && bar->searchButton())
            sendNotification(Requests::SHOW_SEARCH_CONTENT_WINDOW, bar->searchButton()->searchString());
    });
    listen(SearchTopBarButton::SEARCH_USER_SUGGESTIONS_EVENT, [this] { suggestPeople(); });
    listen(SearchTopBarButton::SEARCH_VISITORS_EVENT, [this] {
        TopBarAttendeeInterface* bar = topBarView();
        if (!bar || !bar->searchButton())
            return;
        if (const auto typeAhead = facade()->retrieveProxyAs<SearchUserSuggestionsProxyI>(
                infra::InfraModelProxiesNames::SEARCH_USER_SUGGESTIONS_PROXY))
            typeAhead->searchStarted(bar->searchButton()->searchString());
        sendNotification(Requests::CLOSE_USER_SEARCH_SUGGESTIONS);
        sendNotification(Requests::SEARCH_VISITORS, bar->searchButton()->searchString());
    });
}

// The type-ahead's popup hangs under the search box, as wide as the box.
void TopBarAttendeeMediator::suggestPeople()
{
    TopBarAttendeeInterface* bar = topBarView();
    SearchTopBarButton* box = bar ? bar->searchButton() : nullptr;
    const auto typeAhead = facade()->retrieveProxyAs<SearchUserSuggestionsProxyI>(
        infra::InfraModelProxiesNames::SEARCH_USER_SUGGESTIONS_PROXY);
    if (!box || !typeAhead)
        return;
    const qreal scale = mobile::MobileAccessLayer::manager().scaleFactor();
    const QPoint below = box->mapTo(box->window(), QPoint(0, box->height()));
    typeAhead->search(box->searchString(), QPointF(below) * scale, TopBarStyle::standard().suggestionsMaxHeight, box->width() * scale);
}

void TopBarAttendeeMediator::openNowLive()
{
    TopBarAttendeeInterface* bar = topBarView();
    TopBarAttendeeButton* button = bar ? bar->nowLiveButton() : nullptr;
    QPointF point;
    if (button) {
        const QPoint below = button->pos() + QPoint(0, button->height() + infra::PopupPlacementStyle::standard().belowBarButton);
        const QPoint stage = button->parentWidget()->mapTo(button->window(), below);
        point = QPointF(stage) * mobile::MobileAccessLayer::manager().scaleFactor();
    }
    sendNotification(nowLive::NowLiveNotificationNames::SHOW_NOW_LIVE_WINDOW,
                     std::make_shared<nowLive::NowLivePayload>(point, _whatsNewOffered));
}

void TopBarAttendeeMediator::openWhatsNew()
{
    const QString name = _userInfo && _userInfo->displayName ? _userInfo->displayName->name : QString();
    sendNotification(Requests::SHOW_WHATS_NEW_WINDOW, name);
}

void TopBarAttendeeMediator::openBlog()
{
    const auto vars = sessionVars(*facade());
    if (!vars)
        return;
    // Ids in decimal; one the session lacks stays empty.
    const auto decimal = [](double id) { return std::isfinite(id) ? QString::number(id, 'f', 0) : QString(); };
    infra::NavigateToURL::call(vars->kestrovaDynamicURL() + QStringLiteral("/blog/GetRecentPosts.action?eid=")
                               + decimal(vars->exhibitionId()) + QStringLiteral("&seid=") + decimal(vars->eventId()));
}

// At once, without a question: leaving the event drops its ticket from
// every recent event.
void TopBarAttendeeMediator::logout()
{
    mobile::MobileAccessLayer::manager().removeTicketFromRecent();
    sendNotification(infra::InfraControlNotificationNames::DISCONNECT);
}

// ---- pushed messages --------------------------------------------------------

void TopBarAttendeeMediator::handleMessageAddedMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                       const std::shared_ptr<flashproxy::office::ConversationFDTO>& data)
{
    if (!data || data->read)
        return;
    if (data->conversationType == BriefcaseCount::NOTE) {
        if (!_hasBriefcase)
            return;
        if (_briefcase.added(qint64(data->conversationId), data->read, data->conversationType))
            if (TopBarAttendeeInterface* bar = topBarView(); bar && bar->briefcaseButton())
                bar->briefcaseButton()->setCount(_briefcase.count());
        sendNotification(Requests::VIEW_MESSAGE, std::make_shared<ViewMessageNotificationPayload>(
                                                     ViewMessageNotificationPayload{data, nullptr}));
        return;
    }
    if (const auto office =
            facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(InfraModelProxiesNames::OFFICE_PROXY))
        office->viewMessage(infra::handlerOf<flashproxy::office::ViewMessageHandlerInterface>(this), data->conversationId);
}

void TopBarAttendeeMediator::handleMessageRemovedMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                         const std::shared_ptr<flashproxy::office::ConversationFDTO>& data)
{
    if (!data || !_hasBriefcase)
        return;
    _briefcase.removed(qint64(data->conversationId), data->read, data->conversationType);
    if (TopBarAttendeeInterface* bar = topBarView(); bar && bar->briefcaseButton())
        bar->briefcaseButton()->setCount(_briefcase.count());
}

void TopBarAttendeeMediator::handleMessageViewedMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                        const std::shared_ptr<flashproxy::office::ConversationFDTO>& data)
{
    if (!data || !_hasBriefcase)
        return;
    _briefcase.viewed(qint64(data->conversationId), data->conversationType);
    if (TopBarAttendeeInterface* bar = topBarView(); bar && bar->briefcaseButton())
        bar->briefcaseButton()->setCount(_briefcase.count());
}

void TopBarAttendeeMediator::handleAddLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                          const std::shared_ptr<flashproxy::exhibition::LiveLocationFDTO>&)
{
    liveChanged();
}

void TopBarAttendeeMediator::handleRemoveLiveLocationMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&, const std::shared_ptr<flashproxy::exhibition::LiveLocationFDTO>&)
{
    liveChanged();
}

// The now-live command has counted the message before the bar hears it.
void TopBarAttendeeMediator::liveChanged()
{
    TopBarAttendeeInterface* bar = topBarView();
    TopBarAttendeeButton* nowLive = bar ? bar->nowLiveButton() : nullptr;
    if (!nowLive)
        return;
    const bool live = liveLocations() > 0;
    nowLive->setVisible(live);
    bar->component()->updateGeometry();
    if (bar->whatsNewButton())
        bar->setWhatsNewVisible(!live);
}

// ---- help pages -------------------------------------------------------------

void TopBarAttendeeMediator::showHelp()
{
    auto& storage = mobile::StorageManager::getInstance(facade()->context());
    if (!storage.applicationData().isFirstLaunch)
        return;
    sendNotification(Requests::SHOW_HELP_SCREEN, helpPages());
    storage.applicationData().isFirstLaunch = false;
    storage.saveApplicationData();
}

common::helpScreen::HelpScreenPages TopBarAttendeeMediator::helpPages()
{
    using common::helpScreen::HelpScreenItemData;
    using L = common::helpScreen::HelpScreenLabelData;
    const double no = L::NOT_SET;
    const auto label = [](const char* key, const char* text, const char* style, double left, double right, double top,
                          double bottom, double width, bool percent) {
        return L(caption(key, text), QString::fromLatin1(style), left, right, top, bottom, width, percent);
    };
    QList<L> first;
    first << label("attendee.help.Change.Language", "Change language", "web24 white boldText helpAdditionRightStyle", no, 220, 300, no, 560, true)
          << label("attendee.help.Navigation", "Navigation", "web24 white", 300, no, 250, no, 560, true)
          << label("attendee.help.Networking", "Networking", "web30 white boldText", 580, no, 1110, no, 560, true);
    QList<L> second;
    second << label("attendee.help.Swipe.to.toggle.slides.video", "Swipe to toggle\nslides / video", "web24 white boldText helpAdditionStyle", 230, no, no, 1180, 680, false)
           << label("attendee.help.Tap.twice.to.go.fullscreen", "Tap twice to go fullscreen", "web24 white boldText helpAdditionStyle", no, 390, no, 680, 740, true)
           << label("attendee.help.Tap.for.speaker.bio", "Tap for speaker bio", "web24 white boldText", 530, no, no, 540, 560, true)
           << label("attendee.help.Change.Language", "Change language", "web24 white boldText helpAdditionRightStyle", no, 200, 240, no, 560, false)
           << label("attendee.help.Tap.twice.to.go.fullscreen.two.lines", "Tap twice\nto go fullscreen", "web24 white boldText", 240, no, 620, no, 560, true);
    return {HelpScreenItemData::fromFile(HelpScreen1, first), HelpScreenItemData::fromFile(HelpScreen2, second)};
}

} // namespace vx::attendee::topbar
