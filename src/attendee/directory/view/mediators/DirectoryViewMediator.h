#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "common/infra/model/CheckList.h"
#include "common/infra/view/components/FlatTreeArrayList.h"
#include "proxy/flashproxy/features/exhibition/pub/handlers/ExhibitionServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/venuestructure/pub/handlers/VenueStructureServiceInterfaceHandlers.h"

#include <memory>
#include <optional>

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::flashproxy {
struct ServerMessage;
}
namespace vx::platform::runtime {
class Timer;
}

namespace vx::attendee {
struct StageClickEvent;
}

namespace vx::attendee::directory {

class DirectoryViewInterface;

// The venue directory, one for the session: asks for its own copy of the
// venue once the venue data and the now-live model are ready, opens the
// path to every live location and to the current one, selects the current
// location's row, moves the attendee to a tapped row, and follows location
// changes and live-location pushes. On tablets it also opens and closes the
// panel, answers its Back, Home and personal-map buttons and turns the
// carousel of related events, each of which leads, once confirmed, to
// another event in the outside browser; on phones the tree holds only the
// location types a phone can open.
class DirectoryViewMediator : public MainApplicationProxyUsingMediator,
                              public flashproxy::venuestructure::GetVenueStructureHandlerInterface,
                              public flashproxy::exhibition::GetRelatedEventsHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.directory.view.mediators.DirectoryViewMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static inline const QString GET_VENUE_STRUCTURE_TASK = QStringLiteral("get_venue_structure_task");
    // The panel closes this long after a location change while open.
    static constexpr int CLOSE_DELAY_MS = 500;
    // Each related event stays this long after its fade-in.
    static constexpr int CAROUSEL_MS = 5000;

    DirectoryViewMediator(infra::EntityPK pk, DirectoryViewInterface* view, QWidget* container = nullptr,
                          bool isPopup = false);
    ~DirectoryViewMediator() override;

    static std::shared_ptr<DirectoryViewMediator> create(const infra::EntityPK& pk, QWidget* container);
    static std::shared_ptr<DirectoryViewMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                       DirectoryViewInterface* view,
                                                                       QWidget* container = nullptr);

    DirectoryViewInterface* directoryView() const;

    void getVenueStructureHandleReturn(
        const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& result) override;
    void getRelatedEventsHandleReturn(
        const QList<std::shared_ptr<flashproxy::exhibition::RelatedEventFDTO>>& result) override;
    void handleAddLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message);
    void handleRemoveLiveLocationMessage(const std::shared_ptr<flashproxy::ServerMessage>& message);

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    // Keeps only the location types a phone can open, under a root that always stays.
    static void removeUnsupportedLocations(flashproxy::venuestructure::HierarchyEntryFDTO& node);

    // The carousel: the index of the shown event, and whether its timer runs.
    int selectedRelatedEvent() const { return _selectedRelatedEvent; }
    bool isCarouselTimerRunning() const;

protected:
    void setupData(platform::ui::Event* event = nullptr) override;
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<DirectoryViewMediator>& notifications();

    infra::CheckList& checkList();
    void checkTask(const QString& task);
    bool isNowLiveReady() const;
    void decideOpenItems();
    void setInitialSelectedLocation();
    void rowSelected();
    void locationChanged();
    void openCloseDirectory();
    void stageClicked(const StageClickEvent& click);
    void setPanelState(const QString& state);
    void personalMapClicked();
    // The carousel's steps.
    void wireRelatedEvents();
    void showRelatedEvent(int index);
    void relatedEventsSelectionChanged();
    void relatedEventFadedOut();
    void relatedEventFadedIn();
    void carouselTick();
    void nextRelatedEvent();
    void previousRelatedEvent();
    bool isFading() const;
    void relatedEventTapped();

    bool _loading = false;
    bool _initialisationRequested = false;
    std::optional<infra::CheckList> _checkList;
    std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> _root;
    infra::TreeNodePtr _rootNode;
    // The branches opened only to show the current location: folded again
    // when the attendee is elsewhere, so that the rows stay where they were.
    QList<infra::TreeNodePtr> _openedForCurrent;
    infra::FlatTreeArrayList* _flatList = nullptr;
    QList<std::shared_ptr<flashproxy::exhibition::RelatedEventFDTO>> _relatedEvents;
    int _selectedRelatedEvent = 0;
    std::unique_ptr<platform::runtime::Timer> _carouselTimer;
};

} // namespace vx::attendee::directory
