/*
 * Declares the mediator of the popup that shows a single item. It is created with a payload, the
 * same type that a tapped product, partner or presentation row sends, and it shares that payload
 * and the item with whoever else holds them. The three handler interfaces let it be the receiver
 * for view calls to the product, partner and web link services, whose answers need no reaction.
 */
#pragma once

#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/partner/pub/handlers/PartnerServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/product/pub/handlers/ProductServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/weblinks/pub/handlers/WebLinksServiceInterfaceHandlers.h"

#include <any>

namespace vx::attendee::information {

// Declared but not defined here, because the header uses only pointers to it. Code that calls into
// the view needs the view's own header.
class InformationPanelItemDisplay;

// The item popup: a product, partner or presentation with its picture and
// description, its link and, for products that take them, the information
// request. Opening it tells the server the attendee viewed the item.
class InformationPanelItemDisplayMediator : public MainApplicationProxyUsingMediator,
                                            public flashproxy::product::ViewProductHandlerInterface,
                                            public flashproxy::partner::ViewPartnerHandlerInterface,
                                            public flashproxy::weblinks::ViewWeblinkHandlerInterface {
    // Supplies the qualified name from which NAME below is built, so the two cannot drift apart.
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::INFORMATION_PANEL_ITEM_DISPLAY_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using Payload = std::shared_ptr<ShowInformationPanelItemNotificationPayload>;

    // Takes a payload that may be null, as create passes null by default.
    InformationPanelItemDisplayMediator(infra::EntityPK pk, InformationPanelItemDisplay* view, QWidget* container,
                                        bool isPopup, Payload payload);

    // The variant for callers that have no view at hand; container, popup flag and payload may be
    // left out.
    static std::shared_ptr<InformationPanelItemDisplayMediator> create(const infra::EntityPK& pk,
                                                                       QWidget* container = nullptr,
                                                                       bool isPopup = false,
                                                                       const Payload& payload = nullptr);
    // The variant for callers that bring their own view. It has no defaults, so the container and
    // the popup flag must be stated.
    static std::shared_ptr<InformationPanelItemDisplayMediator>
    createUsingComponent(const infra::EntityPK& pk, InformationPanelItemDisplay* view, QWidget* container,
                         bool isPopup, const Payload& payload);

    InformationPanelItemDisplay* itemView() const;
    // Returns a reference to the member, not a copy, so it is valid only as long as the mediator.
    // The pointer may be null and should be tested before use.
    const std::shared_ptr<InformationPanelDisplayDataObject>& item() const { return _item; }
    // The text the description shows.
    static QString textOf(const InformationPanelDisplayDataObject& item);

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    // The three view answers are ignored on purpose: the call reports that the item was viewed,
    // and the popup already shows the item it was opened with. The overrides must stay, because
    // the mediator is passed to the services as their handler.
    void viewProductHandleReturn(const std::shared_ptr<flashproxy::product::ProductFDTO>&) override {}
    void viewPartnerHandleReturn(const std::shared_ptr<flashproxy::partner::PartnerFDTO>&) override {}
    void viewWeblinkHandleReturn(const std::shared_ptr<flashproxy::weblinks::RuntimeWebLinkFDTO>&) override {}

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    // Each name the popup answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<InformationPanelItemDisplayMediator>& notifications();
    void openLink();

    // Shared with the sender, so the mediator must not assume that it alone can change it.
    Payload _payload;
    // A row's tap puts the list's own record into the payload, not a copy. A change made to such
    // an item through this pointer would therefore also reach the list it came from.
    std::shared_ptr<InformationPanelDisplayDataObject> _item;
};

} // namespace vx::attendee::information
