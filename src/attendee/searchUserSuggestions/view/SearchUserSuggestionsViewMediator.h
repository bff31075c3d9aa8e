#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/searchUserSuggestions/SearchUserSuggestionsNotificationNames.h"
#include "attendee/searchUserSuggestions/view/SearchUserSuggestionsView.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee::searchUserSuggestions {

class SearchUserSuggestionsProxy;

// The suggestion popup: shows the type-ahead's people, closes on a tap
// outside it (the people stay cached) and on CLOSE_USER_SEARCH_SUGGESTIONS
// (the cache emptied); a registered attendee's tap on a person opens that
// person's profile.
class SearchUserSuggestionsViewMediator
    : public infra::PopupMediator<SearchUserSuggestionsViewMediator, SearchUserSuggestionsView,
                                  SearchUserSuggestionsPayload> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::SEARCH_USER_SUGGESTIONS_VIEW_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;

    SearchUserSuggestionsView* suggestionsView() const { return typedView(); }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override {}

private:
    // Each name the popup answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<SearchUserSuggestionsViewMediator>& notifications();
    std::shared_ptr<SearchUserSuggestionsProxy> typeAhead() const;
};

} // namespace vx::attendee::searchUserSuggestions
