/*
 * Connects a speaker record to the view that displays it. create picks the view for the device,
 * init fills the phone's header row, and setupUnprivileged reveals the biography and the link
 * where the record has them. The view itself knows nothing of navigation: its LINK_CLICKED event
 * is answered here by opening the address. CLOSE_SPEAKER closes the popup through the notification
 * table.
 */
#include "attendee/speakerView/view/mediators/SpeakerViewMediator.h"

#include "attendee/speakerView/SpeakerNotificationNames.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/utils/URLTokenCleaner.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QLayout>

namespace vx::attendee::speakerView {

std::shared_ptr<SpeakerViewMediator> SpeakerViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                 bool isPopup, const PayloadPtr& data)
{
    BaseSpeakerView* view = platform::runtime::RunningDevice::isPhone() ? static_cast<BaseSpeakerView*>(new SpeakerViewPhone)
                                                                        : new SpeakerView;
    // Only a view embedded in a container is parented and shown here; for a popup that is left to
    // createUsingComponent and the popup framework.
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, data);
}

const platform::mvc::NotificationTable<SpeakerViewMediator>& SpeakerViewMediator::notifications()
{
    using Self = SpeakerViewMediator;
    static const auto table = platform::mvc::NotificationTable<Self>().on(
        SpeakerNotificationNames::CLOSE_SPEAKER, [](Self& self) { self.closePopupHandler(); });
    return table;
}

void SpeakerViewMediator::init(platform::ui::Event*)
{
    BaseSpeakerView* view = speakerView();
    // Tablets skip this because their title bar already carries these details. A speaker without a
    // picture passes an empty address.
    if (view && platform::runtime::RunningDevice::isPhone()) {
        const auto& s = speaker();
        view->setSpeaker(s, s && s->imageLogo ? addStaticUrl(s->imageLogo->url) : QString());
    }
    initDone();
}

void SpeakerViewMediator::setupUnprivileged()
{
    BaseSpeakerView* view = speakerView();
    const auto& s = speaker();
    // Without a speaker both blocks keep their initial hidden state and no listener is added.
    if (!view || !s)
        return;
    if (s->bio) {
        view->speakerBioContainer()->show();
        view->speakerBio()->setText(s->bio->displayName);
    }
    if (s->link) {
        // Null on phones, where the link sits directly in the body and showing the label is
        // enough.
        if (QWidget* group = view->speakerLinkGroup())
            group->show();
        view->speakerLink()->setText(infra::URLTokenCleaner::removeTokemFromURL(s->link->fullUrl));
        view->speakerLink()->show();
        // Copied so that the listener holds its own string and needs neither the mediator nor the
        // speaker record when the tap comes.
        const QString address = s->link->fullUrl;
        view->addEventListener(BaseSpeakerView::LINK_CLICKED, weak_from_this(),
                               [address](platform::ui::Event&) { infra::NavigateToURL::call(address, QStringLiteral("_new")); });
    }
    // Applies the layout at once, so the blocks just shown get their geometry now instead of at
    // the next layout pass.
    if (view->layout())
        view->layout()->activate();
}

} // namespace vx::attendee::speakerView
