/*
 * Declares the aspects for the three kinds of content that share one row type. The base class
 * stores the label type and installs the tap handler in both set-ups, while a derived class
 * supplies its label type and the conversion from server records to rows. Products alone add
 * voting, and receive the service's answer as its handler.
 */
#pragma once

#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/infra/view/contentLists/ListItemBaseFacet.h"
#include "proxy/flashproxy/features/product/pub/handlers/ProductServiceInterfaceHandlers.h"

namespace vx::attendee {

// Products, partners and presentations share one row; each acts only on
// rows of its own label type.
class InformationPanelItemsAspect : public ListItemBaseAspect {
public:
    void setupPrivileged() override;
    void setupUnprivileged() override;

protected:
    // Protected, so the label type is chosen by a derived class and not by the code that creates
    // the aspect.
    explicit InformationPanelItemsAspect(QString labelType) : _labelType(std::move(labelType)) {}
    void listenToTaps();
    // Stamped on the rows the aspect makes and compared again on a tap; the two uses must agree or
    // the aspect would ignore its own rows.
    QString _labelType;
};

class PresentationsAspect : public InformationPanelItemsAspect {
public:
    // Used only when a link's logo is null, not when it is merely empty.
    static inline const QString DEFAULT_ICON = QStringLiteral("assets/attendee/information/presentation_icon.png");
    PresentationsAspect() : InformationPanelItemsAspect(InformationPanelDisplayDataObject::PRESENTATIONS) {}

protected:
    void wrap(const QList<std::any>& items) override;
};

class ProductsAspect : public InformationPanelItemsAspect, public flashproxy::product::RateProductHandlerInterface {
public:
    ProductsAspect() : InformationPanelItemsAspect(InformationPanelDisplayDataObject::PRODUCTS) {}
    void setupPrivileged() override;
    void rateProductHandleReturn(const std::shared_ptr<flashproxy::product::ProductFDTO>& result) override;

protected:
    void wrap(const QList<std::any>& items) override;
};

class PartnersAspect : public InformationPanelItemsAspect {
public:
    PartnersAspect() : InformationPanelItemsAspect(InformationPanelDisplayDataObject::PARTNERS) {}

protected:
    void wrap(const QList<std::any>& items) override;
};

} // namespace vx::attendee
