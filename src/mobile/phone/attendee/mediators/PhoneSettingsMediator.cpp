/*
 * Connects the rows of the phone's settings screen to the rest of the client, mainly by turning
 * view events into notifications. init() fills in the legal texts and keeps their URLs, and
 * setup() attaches a reaction to each row. Refresh and logout take a longer path: the row opens a
 * confirmation, and the message it forwards comes back through the notification table, where the
 * work is done.
 */
#include "mobile/phone/attendee/mediators/PhoneSettingsMediator.h"

#include "attendee/infra/features/AboutWindowCommand.h"
#include "attendee/topbar/TopBarNotificationNames.h"
#include "common/announcements/AnnouncementNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/TrovInitDataProxyInterface.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/support/SupportNotificationNames.h"
#include "common/systemlang/SystemLanguageNotificationNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/interfaces/WholesaleProxyI.h"
#include "mobile/phone/attendee/PhoneSettingsView.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

namespace vx::mobile {

using infra::InfraModelProxiesNames;
using Requests = attendee::topbar::TopBarFeatureRequests;
using View = PhoneSettingsView;

namespace {

using vx::infra::caption;

} // namespace

PhoneSettingsMediator::PhoneSettingsMediator(infra::EntityPK pk, PhoneSettingsView* view, QWidget* container,
                                             bool isPopup)
    : NotificationTableMediator(std::move(pk), NAME, view, container, isPopup)
{
}

std::shared_ptr<PhoneSettingsMediator> PhoneSettingsMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                     bool isPopup, const std::any&)
{
    auto* view = new PhoneSettingsView;
    // Parenting gives the view an owner, but setParent() also hides a widget, so it has to be
    // shown again. As a popup, or without a container, the view stays unparented and hidden at
    // this point.
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup);
}

std::shared_ptr<PhoneSettingsMediator> PhoneSettingsMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                   PhoneSettingsView* view,
                                                                                   QWidget* container, bool isPopup)
{
    return registered(construct<PhoneSettingsMediator>(pk, view, container, isPopup));
}

// Gives null when there is no view or it is of another type, so callers check the result before
// they use it.
PhoneSettingsView* PhoneSettingsMediator::settingsView() const
{
    return qobject_cast<PhoneSettingsView*>(view());
}

// The table is built on first use and shared by all instances, so its entries take the mediator as
// an argument and capture none. It answers the names whoever sends them: a USER_LOGOUT from
// elsewhere logs out with no further question.
const platform::mvc::NotificationTable<PhoneSettingsMediator>& PhoneSettingsMediator::notifications()
{
    using Self = PhoneSettingsMediator;
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Requests::USER_REFRESH, [](Self&) { MobileAccessLayer::manager().reboot(); })
                                  .on(Requests::USER_LOGOUT, &Self::logout);
    return table;
}

void PhoneSettingsMediator::init(platform::ui::Event*)
{
    PhoneSettingsView* view = settingsView();
    if (!view)
        return;
    view->initialize();
    const auto wholesale = facade()->retrieveProxyAs<WholesaleProxyI>(InfraModelProxiesNames::WHOLESALE_PROXY);
    // Without the proxy or its data the labels and URLs stay as they were, and init still runs on
    // to initDone().
    if (const auto terms = wholesale ? wholesale->wholesaleData() : nullptr) {
        view->touLabel()->setText(terms->touTitle);
        view->ppLable()->setText(terms->ppTitle);
        _touURL = terms->touURL;
        _ppURL = terms->ppURL;
    }
    initDone();
}

// The view gets only a weak pointer to the mediator and so does not keep it alive. The reactions
// capture a bare this and depend on that tie.
void PhoneSettingsMediator::on(const QString& event, std::function<void()> reaction)
{
    if (PhoneSettingsView* view = settingsView())
        view->addEventListener(event, weak_from_this(),
                               guarded([reaction = std::move(reaction)](platform::ui::Event&) { reaction(); }));
}

void PhoneSettingsMediator::setup()
{
    // Builds a reaction that just sends the given name. The name is captured by value because the
    // reaction runs long after setup() has returned.
    const auto send = [this](const auto& name) { return [this, name] { sendNotification(name); }; };
    on(View::PHONE_OPEN_ANNOUNCEMENTS__EVENT,
       send(common::announcements::AnnouncementNotificationNames::SHOW_ANNOUNCEMENTS_WINDOW));
    on(View::PHONE_OPEN_CHANGE_LANGUAGES_EVENT,
       send(common::systemlang::SystemLanguageNotificationNames::OPEN_SYSTEM_LANGUAGE_SELECTION_POPUP));
    // The tap itself logs nobody out. USER_LOGOUT is only handed to the confirmation, and when
    // forwarded it reaches logout() through the table; the refresh row below goes the same way
    // through USER_REFRESH to reboot().
    on(View::PHONE_OPEN_LOGOUT_EVENT, [this] {
        confirm(Requests::USER_LOGOUT, "webcast.phone.confirm.logout.title", "Logout",
                "webcast.phone.logout.are.you.sure", "Are you sure you want to logout?", "webcast.phone.logout.button",
                "Logout", "webcast.phone.logout.cancel.button");
    });
    on(View::PHONE_OPEN_REFRESH_EVENT, [this] {
        confirm(Requests::USER_REFRESH, "webcast.phone.confirm.refresh.title", "Refresh",
                "webcast.phone.refresh.are.you.sure", "Are you sure you want to refresh the application?",
                "webcast.phone.refresh.button", "Refresh", "webcast.phone.refresh.cancel.button");
    });
    // Unlike the other rows, this one closes the settings screen itself, right after sending its
    // request.
    on(View::PHONE_OPEN_HELP_EVENT, [this] {
        sendNotification(Requests::SHOW_HELP_SCREEN, helpPages());
        closePopupHandler();
    });
    on(View::PHONE_OPEN_ABOUT_EVENT, send(attendee::AboutWindowNotificationNames::SHOW_ABOUT_WINDOW));
    // The URL is read from the member at the tap and not copied here, so the value held at that
    // moment counts.
    on(View::PHONE_OPEN_TOU, [this] { infra::NavigateToURL::call(addDynamicUrl(_touURL)); });
    on(View::PHONE_OPEN_PRIVACY_POLICY, [this] { infra::NavigateToURL::call(addDynamicUrl(_ppURL)); });

    const auto venue = facade()->retrieveProxyAs<infra::TrovInitDataProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto init = venue ? venue->trovInitData() : nullptr;
    // Support is offered only if the venue has a link of type SUPPORT. A missing proxy, missing
    // init data and null links all count as none. For a link of another type, a null and then
    // SUPPORT, the flag goes false, false, true, and later links cannot clear it.
    bool support = false;
    for (const auto& link : init ? init->topBarLinks : QList<std::shared_ptr<flashproxy::exhibition::TopBarLinkFDTO>>())
        support = support || (link && link->linkType == QLatin1String("SUPPORT"));
    if (support)
        on(View::PHONE_OPEN_SUPPORT_EVENT, send(common::support::SupportNotificationNames::SHOW_SUPPORT_DIALOG_WINDOW));
    // Called for false as well, so that the row is hidden exactly when no listener was attached
    // for it.
    if (PhoneSettingsView* view = settingsView())
        view->setSupportShown(support);
}

// Each text is a caption key paired with its English wording; the cancel button reads the same for
// both callers, so they pass only its key. The message must carry a bool, since true is what gets
// forwarded with it.
void PhoneSettingsMediator::confirm(const platform::mvc::Message<bool>& forward, const char* titleKey,
                                    const char* title, const char* questionKey, const char* question,
                                    const char* buttonKey, const char* button, const char* cancelKey)
{
    infra::BaseConfirmationWindowData data;
    data.title = caption(titleKey, title);
    data.description = caption(questionKey, question);
    data.confirmBtnText = caption(buttonKey, button);
    data.denyBtnText = caption(cancelKey, "Cancel");
    sendConfirmNotification(forward, true, {}, data);
}

// The ticket is removed before DISCONNECT is sent, so the recent events no longer hold it whatever
// the disconnect sets off. Closing the screen comes last, when nothing more has to be sent from
// it.
void PhoneSettingsMediator::logout()
{
    MobileAccessLayer::manager().removeTicketFromRecent();
    sendNotification(infra::InfraControlNotificationNames::DISCONNECT);
    closePopupHandler();
}

// The pages appear in the reverse of the pictures' numbering: HelpScreen2 with the first labels,
// then HelpScreen1 with the second. The label positions are fixed numbers made for one picture, so
// a list and its picture must be moved or changed together.
common::helpScreen::HelpScreenPages PhoneSettingsMediator::helpPages()
{
    using common::helpScreen::HelpScreenItemData;
    using L = common::helpScreen::HelpScreenLabelData;
    const double centred = L::NOT_SET;
    const auto label = [](QString text, const char* style, double left, double bottom, double width) {
        return L(std::move(text), QString::fromLatin1(style), left, L::NOT_SET, L::NOT_SET, bottom, width, true);
    };
    QList<L> first;
    first << label(caption("phone.help.directory.and.settings", "Directory & Settings"), "helpText", 120, 770, 440)
          << label(caption("phone.help.locations.menu", "Locations Menu"), "helpText", 120, 410, 440);
    QList<L> second;
    // Joined from two captions so that each is translated by itself. In English it makes three
    // lines: "Swipe to toggle", "slides / video" and "(When Available)".
    const QString swipe = caption("phone.help.Swipe.to.toggle.slides.video", "Swipe to toggle\nslides / video")
        + QStringLiteral("\n(") + caption("phone.help.when.available", "When Available") + QStringLiteral(")");
    second << label(swipe, "helpText helpAdditionStyle", centred, 700, 480)
           << label(caption("phone.help.Rotate.device.for.full.screen", "Rotate device for\nfull screen"),
                    "helpText helpAdditionStyle", centred, 350, 480)
           << label(caption("phone.help.Tap.to.close", "Tap to close"), "helpText helpAdditionStyle", centred, 100, 480);
    return {HelpScreenItemData::fromFile(HelpScreen2, first), HelpScreenItemData::fromFile(HelpScreen1, second)};
}

} // namespace vx::mobile
