#pragma once

#include "attendee/information/view/contentLists/ContentListFacets.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/contentLists/ListItemBaseFacet.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/exhibition/pub/handlers/ExhibitionServiceInterfaceHandlers.h"

#include <QPointer>

namespace vx::platform::collections {
class ListCollection;
}

namespace vx::attendee::whatsNew {

class WhatsNewAttendeeView;

// The What's New window: asks the server once what is new, lists it in up
// to ten sections, each a title and the rows of one content-list aspect,
// and offers the weekly e-mail's subscription or unsubscription while the
// answer says so. The rows act through their aspects; the notifications the
// aspects listed are forwarded to them in the aspects' order.
class WhatsNewAttendeeViewMediator : public MainApplicationProxyUsingMediator,
                                     public flashproxy::exhibition::GetNewItemsTrackingHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::WHATS_NEW_VIEW_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    WhatsNewAttendeeViewMediator(infra::EntityPK pk, WhatsNewAttendeeView* view, QWidget* container, bool isPopup);
    ~WhatsNewAttendeeViewMediator() override;

    // The data are ignored.
    static std::shared_ptr<WhatsNewAttendeeViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                                bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<WhatsNewAttendeeViewMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                              WhatsNewAttendeeView* view,
                                                                              QWidget* container = nullptr,
                                                                              bool isPopup = false);

    WhatsNewAttendeeView* whatsNewView() const;
    const ListItemBaseAspect::Aspects& aspects() const { return _lists.all; }
    // None until the answer filled the list.
    platform::collections::ListCollection* collection() const { return _collection; }
    // What the link does once set up: subscribe (true) or unsubscribe.
    bool offersSubscribe() const { return _subscribe; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void getNewItemsTrackingHandleReturn(
        const std::shared_ptr<flashproxy::user::ContentSearchResultFDTO>& result) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    // The window's own names, each with its answer; the rows' names come from their facets.
    static const platform::mvc::NotificationTable<WhatsNewAttendeeViewMediator>& notifications();
    // Closes the subscription popup, if open, and the window.
    void closeOverTheLocation();
    ContentListFacets _lists;
    // The aspects attached to the list: those set up.
    ListItemBaseAspect::Aspects _attached;
    QPointer<platform::collections::ListCollection> _collection;
    bool _subscribe = true;
    bool _asked = false;
    // The key of a location asked for and not reached or refused yet.
    QString _entering;
    bool _ratingEnabled = false;
    bool _briefcaseEnabled = false;
    bool _contentRatingVisible = false;
    bool _webcastRatingVisible = false;
};

} // namespace vx::attendee::whatsNew
