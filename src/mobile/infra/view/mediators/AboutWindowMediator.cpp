/*
 * Creates the About window's view for the kind of device and fills it when init runs. The two
 * factories end in one registration step, and popupPayload describes the same mediator for opening
 * it as a popup. init reads the edition from the facade's context and the branding from the
 * wholesale proxy, then reports that it is done. Branding is optional at each step, so the window
 * also works without it.
 */
#include "mobile/infra/view/mediators/AboutWindowMediator.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "mobile/infra/DeviceFacts.h"
#include "mobile/infra/interfaces/WholesaleProxyI.h"
#include "mobile/infra/view/EditionInfo.h"
#include "mobile/infra/view/components/AboutWindow.h"
#include "mobile/infra/view/components/PhoneAboutWindow.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

namespace vx::mobile {

AboutWindowMediator::AboutWindowMediator(infra::EntityPK pk, AboutWindowBase* view, QWidget* container, bool isPopup)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup)
{
}

std::shared_ptr<AboutWindowMediator> AboutWindowMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                 bool isPopup, const std::any&)
{
    // The two windows are different types; the cast gives the conditional the common base type, to
    // which the other branch then converts.
    AboutWindowBase* view = DeviceFacts::isPhone() ? static_cast<AboutWindowBase*>(new PhoneAboutWindow)
                                                                   : new AboutWindow;
    return createUsingComponent(pk, view, container, isPopup);
}

// Takes a view made by the caller, where create picks one itself; both meet here, so they register
// in the same way.
std::shared_ptr<AboutWindowMediator> AboutWindowMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                               AboutWindowBase* view,
                                                                               QWidget* container, bool isPopup)
{
    return registered(construct<AboutWindowMediator>(pk, view, container, isPopup));
}

std::shared_ptr<infra::PopupNotificationPayload> AboutWindowMediator::popupPayload(const QString& globalPK)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<AboutWindowMediator>();
    payload->mediatorClassName = infra::CommonInfraMediatorNames::ABOUT_WINDOW_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK);
    payload->title = infra::CaptionDictionary::instance().translate(QStringLiteral("mobile.about.about"),
                                                                     QStringLiteral("About"));
    payload->hasTitleSeparatorLine = false;
    payload->isDominant = false;
    return payload;
}

AboutWindowBase* AboutWindowMediator::aboutWindow() const
{
    // Null when the view is missing or is not an About window; callers must check, as init does.
    return qobject_cast<AboutWindowBase*>(view());
}

void AboutWindowMediator::init(platform::ui::Event*)
{
    AboutWindowBase* about = aboutWindow();
    const auto branding = infra::ApplicationFacade::getInstance()->retrieveProxyAs<WholesaleProxyI>(
        infra::InfraModelProxiesNames::WHOLESALE_PROXY);
    // Without a proxy the record is null, which the later check treats like a proxy that has no
    // data.
    const auto record = branding ? branding->wholesaleData() : nullptr;
    // Stands apart from the branding, so the edition shows even when there is no record.
    if (about)
        about->showEdition(facade()->context().get<EditionInfo>());
    if (about && record) {
        // Text and picture are checked separately: a record may bring either one alone, and an
        // empty field leaves its part as the view made it.
        if (!record->brandDisplayText.isEmpty()) {
            about->wholesaleLable()->setText(record->brandDisplayText);
            about->wholesaleLable()->show();
        }
        if (!record->brandImageURL.isEmpty()) {
            // The record's address goes through addStaticUrl first and is not handed to the
            // picture as it stands.
            about->wholesaleImage()->setSource(addStaticUrl(record->brandImageURL));
            about->wholesaleImage()->show();
        }
    }
    // Reached on every path above, including those without a view or a record.
    initDone();
}

} // namespace vx::mobile
