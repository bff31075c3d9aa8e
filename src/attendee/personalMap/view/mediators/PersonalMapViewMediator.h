/*
 * Declares the mediator that joins three roles in one object: it runs the venue tree popup,
 * receives the answer with the visits and serves those visits to the rows. The base class drives
 * the shared course of the tree and calls the protected overrides for what is particular to this
 * map. The visits held here start as null and turn into a list with the answer, and both lookup
 * and pushes depend on that difference.
 */
#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/personalMap/model/interfaces/PersonalMapRepositoryI.h"
#include "attendee/personalMap/view/mediators/VenueTreeMediator.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"
#include <memory>

namespace vx::flashproxy {
struct ServerMessage;
}

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::flashproxy::personalmap {
struct PersonalMapDetailsListWrapperFDTO;
}

namespace vx::attendee::personalMap {

class PersonalMapView;

// The personal map: the open venue with the attendee's visits marked, pushed
// visits appended and marked at once; a registered attendee's row tap moves
// there. While open the server pushes the attendee's visits.
class PersonalMapViewMediator : public VenueTreeMediator,
                                public PersonalMapRepositoryI,
                                public flashproxy::user::GetVisitedLocationsHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::PERSONAL_MAP_VIEW_MEDIATOR)
public:
    // First part of the name the mediator is registered under; the entity key follows it, so each
    // key has its own mediator.
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // Given to the base as the name of the second task, the visits, which is done when their
    // answer arrives.
    static inline const QString GET_PERSONAL_MAP_TASK = QStringLiteral("GET_PERSONAL_MAP_TASK");
    // The user service's registry name after its last dot.
    static QString visibleFeatureName();

    PersonalMapViewMediator(infra::EntityPK pk, PersonalMapView* view, QWidget* container, bool isPopup);
    ~PersonalMapViewMediator() override;

    // Makes the view as well; createUsingComponent() takes one that already exists. Both return
    // the mediator after registering it.
    static std::shared_ptr<PersonalMapViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                           bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<PersonalMapViewMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                         PersonalMapView* view,
                                                                         QWidget* container = nullptr,
                                                                         bool isPopup = false);

    PersonalMapView* personalMapView() const;

    // Null both before the visits have come and for a location without an entry.
    std::shared_ptr<flashproxy::personalmap::PersonalMapDetailsFDTO>
    getPersonalMapData(const QString& locationPK) const override;

    // Accepts null, which counts as no visits.
    void getVisitedLocationsHandleReturn(
        const std::shared_ptr<flashproxy::personalmap::PersonalMapDetailsListWrapperFDTO>& result) override;

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

protected:
    // Sends the requests on the first call that finds a view; later calls do nothing.
    void init(platform::ui::Event* event = nullptr) override;
    // A guest may open branches and select rows, but a row takes a guest nowhere.
    void setupPrivileged() override { moveOnSelection(); }
    void setupUnprivileged() override {}

    infra::TreeList* treeList() const override;
    void present(infra::FlatTreeArrayList* list) override;
    // The user's key, which goes with visibleFeature() when the feature is registered and
    // unregistered, as in "unregister USR_9 UserServiceInterface".
    QString visibleEntityPK() const override;
    QString visibleFeature() const override { return visibleFeatureName(); }

private:
    static const platform::mvc::NotificationTable<PersonalMapViewMediator>& notifications();

    // Handles one pushed visit; a push that comes before the visited list is dropped.
    void visited(const std::shared_ptr<flashproxy::ServerMessage>& message);

    // True once the requests have been sent, and not reset afterwards.
    bool _started = false;
    // Null until the answer comes, then never null again. Pushed visits are appended to this same
    // object, so a location may occur in it more than once.
    std::shared_ptr<flashproxy::personalmap::PersonalMapDetailsListWrapperFDTO> _visited;
};

} // namespace vx::attendee::personalMap
