/*
 * Ties the suggestion popup to the type-ahead and to the rest of the client. init() gives the view
 * its limits, the field being typed into and the proxy's own list, so later changes to that list
 * show without passing through here. setupPrivileged() turns a tapped row into a request for the
 * profile window. While open, the popup closes on the type-ahead's close notification or on a
 * stage click beside it, and other notifications go to PopupMediator.
 */
#include "attendee/searchUserSuggestions/view/SearchUserSuggestionsViewMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/AttendeeMediator.h"
#include "attendee/searchUserSuggestions/model/SearchUserSuggestionsProxy.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/StageHost.h"
#include "platform/ui/WidgetList.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"

#include <QAbstractItemModel>

namespace vx::attendee::searchUserSuggestions {

using Names = SearchUserSuggestionsNotificationNames;

// Looked up anew at each call. Null without a facade, or when the proxy registered under that name
// is of another type, so callers check it.
std::shared_ptr<SearchUserSuggestionsProxy> SearchUserSuggestionsViewMediator::typeAhead() const
{
    const auto f = facade();
    return f ? std::dynamic_pointer_cast<SearchUserSuggestionsProxy>(
                   f->retrieveProxy(infra::InfraModelProxiesNames::SEARCH_USER_SUGGESTIONS_PROXY))
             : nullptr;
}

const platform::mvc::NotificationTable<SearchUserSuggestionsViewMediator>&
SearchUserSuggestionsViewMediator::notifications()
{
    using Self = SearchUserSuggestionsViewMediator;
    using Notification = platform::mvc::Notification;
    // One table serves all instances, which is why the handlers take the mediator as self and
    // capture nothing.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::CLOSE_USER_SEARCH_SUGGESTIONS,
                [](Self& self) {
                    // Empties the list as well as closing. With no people left, tick() cannot
                    // narrow and has to ask the server for the next text.
                    if (const auto proxy = self.typeAhead())
                        proxy->clearResults();
                    self.closePopupHandler();
                })
            .on(AttendeeNotificationNames::STAGE_CLICK,
                [](Self& self, const StageClickEvent& click) {
                    // A click beside the popup closes it; one back into the
                    // field typed into keeps it, for typing on.
                    SearchUserSuggestionsView* view = self.suggestionsView();
                    // Checked before the position, because the field lies outside the popup and
                    // the test below would take a click into it for one beside the popup.
                    if (!view || view->isFieldPress(click.target))
                        return;
                    // Both sides are in global coordinates. A popup 220 wide at x 100 covers 100
                    // to 319, so a click at x 320 closes it.
                    if (!QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).contains(click.globalPosition))
                        self.closePopupHandler();
                })
            .otherwise([](Self& self, const Notification& n) { self.PopupMediator::execute(n); });
    return table;
}

QStringList SearchUserSuggestionsViewMediator::listNotificationInterests() const
{
    // Keeps the base class's interests, whose notifications reach it through the table's fallback.
    return PopupMediator::listNotificationInterests() << notifications().names(*this);
}

void SearchUserSuggestionsViewMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void SearchUserSuggestionsViewMediator::init(platform::ui::Event*)
{
    SearchUserSuggestionsView* view = suggestionsView();
    if (!view)
        return;
    // Creates the results list, which the steps below and the tap listener rely on.
    view->initialize();
    // The casts drop the fraction, so 219.8 becomes 219. Without a payload the view keeps its
    // minimum width and has no height limit.
    if (payload())
        view->setLimits(int(payload()->maxHeight), int(payload()->width));
    // The suggestions come while the attendee types: the field that has the
    // keyboard now is the one they serve (on the desktop's scaled stage,
    // the stage's field, not the window that hands it the keys).
    view->setField(platform::ui::StageHost::focusWidget());
    if (const auto proxy = typeAhead())
        view->setDataProvider(proxy->searchResults());
    // Comes last, when the limits and the people that sizeHint() works from are set.
    initDone();
}

void SearchUserSuggestionsViewMediator::setupPrivileged()
{
    SearchUserSuggestionsView* view = suggestionsView();
    if (!view)
        return;
    // Listens on the list rather than on the rows: taps bubble up to it, so rows built later are
    // covered too.
    view->resultsList()->addEventListener(
        infra::SearchConstants::PROFILE_IMAGE_CLICKED, weak_from_this(), [this](platform::ui::Event& event) {
            // Events from anything but a row, and rows without a person, are ignored.
            auto* row = qobject_cast<SearchVisitorsSuggestionRow*>(event.target());
            if (!row || !row->person())
                return;
            // The profile payload takes a session, while a suggestion holds a person, so a new
            // session is made with just the user's key filled in.
            auto session = std::make_shared<flashproxy::visit::UserSessionFDTO>();
            session->userPk = row->person()->userPk;
            sendNotification(common::profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW,
                             std::make_shared<common::profile::ShowProfileViewNotificationPayload>(session));
            // Closing comes after the row has been read, since the row is part of the popup.
            closePopupHandler();
        });
}

} // namespace vx::attendee::searchUserSuggestions
