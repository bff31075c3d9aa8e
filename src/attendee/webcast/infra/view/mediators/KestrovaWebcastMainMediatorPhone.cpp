// The main webcast mediator's side of the phone view: the slides/video
// switch, the menu button and the taps of the information area.
#include "attendee/webcast/infra/view/mediators/KestrovaWebcastMainMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/SponsorClickedEvent.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Component.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QUrl>

namespace vx::attendee::webcast {

using Names = KestrovaWebcastNotificationNames;
using platform::ui::Event;

namespace {

const QString USER_SWITCH = QStringLiteral("USER_SWITCH");
const QString QA_CLICKED_EVENT = QStringLiteral("QA_CLICKED_EVENT");
const QString CONTINUE_READING_EVENT = QStringLiteral("CONTINUE_READING_EVENT");

// A link's address: absolute as it is, else under the dynamic content base.
QString completed(const QString& base, const QString& address)
{
    const QUrl url(address);
    if (!url.isRelative()) return address;
    return base + (address.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + address;
}

} // namespace

void KestrovaWebcastMainMediator::listenToPhoneView(KestrovaWebcastMainI& view)
{
    const std::weak_ptr<void> owner = weak_from_this();
    platform::ui::Component* component = view.component();
    component->addEventListener(USER_SWITCH, owner, guarded([this](Event&) { sendNotification(Names::SET_SWITCH_STATE); }));
    component->addEventListener(QA_CLICKED_EVENT, owner,
                                guarded([this](Event&) { sendNotification(Names::SHOW_QNA_POPUP); }));
    component->addEventListener(CONTINUE_READING_EVENT, owner, guarded([this](Event& event) {
                                    event.stopPropagation();
                                    const auto webcast = model();
                                    sendNotification(Names::SHOW_SUMMARY, webcast ? webcast->webcastSummary() : nullptr);
                                }));
    component->addEventListener(SponsorClickedEvent::SPONSOR_CLICKED, owner, guarded([this](Event& event) {
                                    event.stopPropagation();
                                    const auto* click = dynamic_cast<SponsorClickedEvent*>(&event);
                                    const auto link = click && click->sponsor ? click->sponsor->link : nullptr;
                                    if (!link || link->fullUrl.isEmpty()) return;
                                    const auto webcast = model();
                                    sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK,
                                                     completed(webcast ? webcast->dynamicURL() : QString(), link->fullUrl));
                                }));
    if (platform::ui::Component* menu = view.menuButton()) {
        menu->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), owner, guarded([this](Event&) {
                                   if (mainView()) mainView()->hidePhoneControls();
                                   // The frame toggles its side menu, as for the main top bar's button.
                                   sendNotification(AttendeeNotificationNames::PHONE_MENU_BUTTON_CLICK);
                               }));
    }
}

} // namespace vx::attendee::webcast
