/*
 * Declares the mediator that stands between the request popup's view and the product service. It
 * keeps the item from construction on, fills the view in init(), sends the message on the view's
 * submit event, and finishes in sendRFPHandleReturn() when the service answers.
 */
#pragma once

#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/product/pub/handlers/ProductServiceInterfaceHandlers.h"

#include <any>

namespace vx::attendee::information {

// A forward declaration is enough, as the view appears here only as a pointer.
class RequestForProposal;

// The information request about a product: the attendee's message goes to
// the exhibitor; once the server took it, the confirmation shows and the
// popup closes.
class RequestForProposalMediator : public MainApplicationProxyUsingMediator,
                                   public flashproxy::product::SendRFPHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::REQUEST_FOR_PROPOSAL_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using Item = std::shared_ptr<InformationPanelDisplayDataObject>;

    // The item is taken by value and moved into the member, so the mediator shares it with whoever
    // opened the popup.
    RequestForProposalMediator(infra::EntityPK pk, RequestForProposal* view, QWidget* container, bool isPopup,
                               Item item);

    static std::shared_ptr<RequestForProposalMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                              bool isPopup = false, const Item& item = nullptr);
    static std::shared_ptr<RequestForProposalMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                            RequestForProposal* view,
                                                                            QWidget* container, bool isPopup,
                                                                            const Item& item);

    RequestForProposal* requestView() const;
    // May be null, because create() defaults the item to null.
    const Item& item() const { return _item; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void sendRFPHandleReturn() override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    // Both kinds of attendee get the same submit listener.
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    // Each name the popup answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<RequestForProposalMediator>& notifications();
    // Reached through the view's submit event, which setupUnprivileged() connects.
    void submit();

    // Set in the constructor and not replaced afterwards.
    Item _item;
};


} // namespace vx::attendee::information
