/*
 * Declares the mediator that stands between the networking view and the application's proxies.
 * Input reaches it in three ways: notifications through a static table, events from the view, and
 * answers to user searches and LinkedIn profile requests through the two handler interfaces it
 * implements. It does not own the view, but it does own the collections that the grid shows, and
 * the flags at the end record what has already been attached.
 */
#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "attendee/networking/model/interfaces/LinkedInProxyI.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

#include <QPointer>
#include <optional>

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::common::networking {
class NetworkingVisitorRepositoryI;
}
namespace vx::infra {
class CheckArrayCollection;
class DuplicateCheckArrayCollection;
}

namespace vx::attendee::networking {

class NetworkingView;
class SearchVisitorsView;
struct ShareLocation;

// Drives the networking area of the tablet frame: the bar's counts, the
// strips of online visitors and of the booth's representatives (fed by the
// visitor repository while they show), the representatives button by the
// booth entered, the user card from a strip picture, the people search, the
// LinkedIn area and the share pages. It lives as long as the frame.
class NetworkingViewMediator : public MainApplicationProxyUsingMediator,
                               public flashproxy::user::SearchUsersHandlerInterface,
                               public GetLinkedInProfileHandlerI {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.networking.view.mediators.NetworkingViewMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    NetworkingViewMediator(infra::EntityPK pk, NetworkingView* view, QWidget* container = nullptr,
                           bool isPopup = false);
    // Defined in the source file, where both collection types are complete. Defaulted here, it
    // would not compile for includers that see only the forward declarations, because the
    // unique_ptr members need the full types to delete them.
    ~NetworkingViewMediator() override;

    static std::shared_ptr<NetworkingViewMediator> create(infra::EntityPK pk, QWidget* container = nullptr,
                                                          bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<NetworkingViewMediator> createUsingComponent(infra::EntityPK pk, NetworkingView* view,
                                                                        QWidget* container = nullptr,
                                                                        bool isPopup = false);

    // Null once the view has been destroyed.
    NetworkingView* networkingView() const { return _view; }
    void setNetworkingView(NetworkingView* view);

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void searchUsersHandleReturn(const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>& result) override;
    void getLinkedInProfileHandleReturn(const LinkedInPersonPtr& person) override;
    // Nothing to undo: the name stays unset, so the next attempt to show it sends a new request.
    void getLinkedInProfileError() override {}

    // Empty until a profile answer arrives.
    const std::optional<QString>& myName() const { return _myName; }
    bool isRepsEnabled() const { return _isRepsEnabled; }

protected:
    void setupData(platform::ui::Event* event = nullptr) override;
    void init(platform::ui::Event* event = nullptr) override;
    // Privileged users get the same listeners; the privileged grid is switched on separately by
    // openPrivilegedNetworking().
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<NetworkingViewMediator>& notifications();

    std::shared_ptr<common::networking::NetworkingVisitorRepositoryI> repository() const;
    std::shared_ptr<LinkedInProxyI> linkedIn() const;
    bool hasLinkedInToken() const;

    void transitionCompleteHandler();
    void stateChangedOpenHandler();
    void setRepsButtonVisibility();
    void handleLocationChanged();
    void handleSearchVisitors(const QString& text);
    void handleAdvancedSearchResults(const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>& result);
    void linkedInConnected();
    void linkedInLoggedOut();
    void openPrivilegedNetworking();
    void listBarItemRollOverHandler(platform::ui::Event& event);
    void listBarItemRollOutHandler(platform::ui::Event& event);
    void share(const QString& event);
    ShareLocation shareLocation() const;
    SearchVisitorsView* grid() const;
    // May be called repeatedly; it adds only what is still absent.
    void giveGridItsRenderer();
    // A paged mirror of the list, in the grid.
    void showInGrid(infra::CheckArrayCollection* source);
    void showResults(const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>& result);
    void moreClickedHandler(platform::ui::Event& event);
    void searchClickedHandler();
    void searchUserSuggestionsHandler();
    void clearClickedHandler();
    void advancedSearchClickHandler();
    void showMyName();
    void setOpen(const QString& state);

    // Does not own the view and clears itself when the widget is deleted.
    QPointer<NetworkingView> _view;
    // No value means the profile has still to be requested, which differs from a name that is
    // merely empty.
    std::optional<QString> _myName;
    // Changed only by the REPS_ENABLED notification.
    bool _isRepsEnabled = false;
    // Set when a search opens the grid and cleared at the end of the transition.
    bool _isSearchTriggered = false;
    // Kept apart from the grid's flag, since strip and grid are first used in different states.
    bool _stripHooked = false;
    bool _gridHooked = false;
    // The grid's paged mirror and, for search results, its source.
    std::unique_ptr<infra::CheckArrayCollection> _results;
    // Declared after _results on purpose of order: members are destroyed in reverse, so the mirror
    // goes before the collection it reads. Swapping the two would leave it briefly with a deleted
    // source.
    std::unique_ptr<infra::DuplicateCheckArrayCollection> _mirror;
};

} // namespace vx::attendee::networking
