/*
 * Turns product, partner and presentation records from the server into rows of one common type,
 * and answers the taps and votes on those rows. The aspects may listen on the same list, so a
 * handler compares the row's label type, or the vote's target type, with its own and lets a
 * foreign event travel on untouched. A tap becomes a notification that carries the row's record. A
 * product vote goes to the product service, whose answer returns to the same aspect and updates
 * the record in place.
 */
#include "attendee/information/view/contentLists/InformationPanelItemsFacets.h"

#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/view/renderers/VideoItemRenderer.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/partner/pub/PartnerRecords.h"
#include "proxy/flashproxy/features/product/pub/ProductRecords.h"
#include "proxy/flashproxy/features/product/pub/ProductServiceInterface.h"
#include "proxy/flashproxy/features/weblinks/pub/WebLinkRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee {

using platform::ui::Event;

// Products, partners, presentations

void InformationPanelItemsAspect::listenToTaps()
{
    // Shared by both set-ups, so guests and registered attendees can open an item alike. When a
    // product row is tapped, the partners' handler sees a label type other than its own and
    // returns without stopping the event, which leaves it for the products' handler.
    listen(InformationPanelDisplayDataItemRenderer::SHOW_INFORMATION_PANEL_ITEM, [this](Event& e) {
        const auto record = recordOf<InformationPanelDisplayDataObject>(e);
        if (!record || record->labelType != _labelType)
            return;
        // The payload shares the row's own record and makes no copy, so a later change to the
        // record is seen by the receiver too.
        auto payload = std::make_shared<ShowInformationPanelItemNotificationPayload>();
        payload->item = record;
        payload->isMediaWall = false;
        payload->parentContainer = _container;
        sendNotification(information::InformationPanelNotificationNames::SHOW_INFORMATION_PANEL_ITEM, payload);
        // Reached only for a row of this aspect's type; stopping the event earlier would keep it
        // from the aspect it belongs to.
        e.stopPropagation();
    });
}

void InformationPanelItemsAspect::setupPrivileged()
{
    ListItemBaseAspect::setupPrivileged();
    listenToTaps();
}

void InformationPanelItemsAspect::setupUnprivileged()
{
    ListItemBaseAspect::setupUnprivileged();
    listenToTaps();
}

void PresentationsAspect::wrap(const QList<std::any>& items)
{
    for (const auto& link : objectsOf<flashproxy::weblinks::RuntimeWebLinkFDTO>(items)) {
        // Without a logo at all the default picture; an empty one stays empty.
        const QString image = link->logo.isNull() ? DEFAULT_ICON : addStaticUrl(link->logo);
        // The fixed false says that a presentation takes no information request, and the closing 0
        // gives its rows the same rating sort value whatever the link's rating.
        append(std::make_shared<InformationPanelDisplayDataObject>(
            _labelType, link->id, displayNameOf(link->title), displayNameOf(link->description), link->ratingInfo,
            link->url, image, false, _isRatingVisible, _isRatingEnabled, link->holderPK, _isSearchContentAllResults,
            link->searchRelevancy, displayNameOf(link->title), 0));
    }
}

// Unlike a presentation, a product carries its own request flag and a rating sort value. An empty
// image stays empty, since completing it would give an address that names no picture.
void ProductsAspect::wrap(const QList<std::any>& items)
{
    for (const auto& product : objectsOf<flashproxy::product::ProductFDTO>(items))
        append(std::make_shared<InformationPanelDisplayDataObject>(
            _labelType, product->id, displayNameOf(product->title), displayNameOf(product->description),
            product->ratingInfo, product->productUrl,
            product->productImage.isEmpty() ? product->productImage : addStaticUrl(product->productImage),
            product->rfpEnabled, _isRatingVisible, _isRatingEnabled, product->holderPK, _isSearchContentAllResults,
            product->searchRelevancy, displayNameOf(product->title),
            ratingSortOf(product->ratingInfo, _isRatingVisible)));
}

// Adds voting to the common set-up. The class has no override for unprivileged attendees, so for
// them no vote handler is installed here.
void ProductsAspect::setupPrivileged()
{
    InformationPanelItemsAspect::setupPrivileged();
    listen(RatingEvent::RATING_EVENT, [this](Event& e) {
        const auto* vote = dynamic_cast<const RatingEvent*>(&e);
        // The event arrives as the base type. The cast gives null for another class, and the
        // target type then sorts out votes meant for videos or other content.
        if (!vote || vote->targetType != InformationPanelDisplayDataObject::PRODUCTS)
            return;
        const auto f = facade();
        if (const auto service = f ? f->retrieveProxyAs<flashproxy::product::ProductServiceInterface>(
                                         infra::InfraModelProxiesNames::PRODUCTS_PROXY)
                                   : nullptr)
            service->rateProduct(infra::handlerOf<flashproxy::product::RateProductHandlerInterface>(this),
                                 vote->targetId, vote->rating, vote->targetHolderPk);
        // A product vote ends here even when no service was found, so handlers further along do
        // not see it.
        e.stopPropagation();
    });
}

// Runs when the server has stored the vote. The list may hold other rows by then, so the record is
// looked up again by product id, and an answer without a matching row is dropped.
void ProductsAspect::rateProductHandleReturn(const std::shared_ptr<flashproxy::product::ProductFDTO>& result)
{
    if (!result)
        return;
    const auto record = firstRecord<InformationPanelDisplayDataObject>(
        [&](const InformationPanelDisplayDataObject& r) { return r.id == result->id; });
    if (!record)
        return;
    record->ratingInfo = result->ratingInfo;
    // The sort value has to follow the new rating, or sorting by rating would still use the old
    // one. An answer without rating information counts as 0.
    record->searchRatingSort = result->ratingInfo ? result->ratingInfo->rating : 0;
    notifyViewOfUpdatedObject(record);
}

// Partners take neither information requests nor a rating sort value: the flag is fixed at false
// and the sort value at 0.
void PartnersAspect::wrap(const QList<std::any>& items)
{
    for (const auto& partner : objectsOf<flashproxy::partner::PartnerFDTO>(items))
        append(std::make_shared<InformationPanelDisplayDataObject>(
            _labelType, partner->id, displayNameOf(partner->title), displayNameOf(partner->description),
            partner->ratingInfo, partner->partnerUrl,
            partner->partnerImage.isEmpty() ? partner->partnerImage : addStaticUrl(partner->partnerImage), false,
            _isRatingVisible, _isRatingEnabled, partner->holderPK, _isSearchContentAllResults,
            partner->searchRelevancy, displayNameOf(partner->title), 0));
}

} // namespace vx::attendee
