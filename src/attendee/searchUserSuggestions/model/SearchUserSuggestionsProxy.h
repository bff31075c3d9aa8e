#pragma once

#include "attendee/infra/model/interfaces/SearchUserSuggestionsProxyI.h"
#include "attendee/searchUserSuggestions/SearchUserSuggestionsNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/BaseProxy.h"

#include <memory>

namespace vx::platform::collections {
class ListCollection;
}
namespace vx::platform::runtime {
class Timer;
}
namespace vx::flashproxy::user {
struct SuggestionsFDTO;
}

namespace vx::attendee::searchUserSuggestions {

// The people type-ahead: waits for a pause in the typing, then asks the
// server for the people matching 2 to 5 characters, or narrows the answer it
// holds when the text grew from the text that answer was for. A text of one
// character closes the popup; longer texts than 5 are not searched. Answers
// for a text that is no longer the one typed are dropped, and so are the
// pause and the answers pending when a full search starts.
class SearchUserSuggestionsProxy : public infra::BaseProxy, public SearchUserSuggestionsProxyI {
    VX_QUALIFIED_CLASS(infra::InfraModelProxiesNames::Qualified::SEARCH_USER_SUGGESTIONS_PROXY)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int KEY_PRESS_DELAY = 400; // ms
    static constexpr int MIN_LENGTH = 2;
    static constexpr int MAX_LENGTH = 5;
    // From this many people on, an answer is asked again rather than narrowed.
    static constexpr int NARROW_LIMIT = 50;

    SearchUserSuggestionsProxy();
    ~SearchUserSuggestionsProxy() override;

    void initialize();
    void search(const QString& text, const QPointF& point, double maxHeight, double width) override;
    void searchStarted(const QString& text) override;

    const std::shared_ptr<SearchUserSuggestionsPayload>& searchUserSuggestionsPayload() const { return _payload; }
    void setSearchUserSuggestionsPayload(std::shared_ptr<SearchUserSuggestionsPayload> payload)
    {
        _payload = std::move(payload);
    }
    const QString& currentSearchText() const { return _currentSearchText; }
    // The cached people (UserQuickSearchResultFDTO items), narrowed by a filter; the popup shows it.
    platform::collections::ListCollection* searchResults() const { return _results.get(); }
    // Empties the cache, filtered people included.
    void clearResults();

    // The server's answer for the text it was asked for.
    void answered(const QString& text, const std::shared_ptr<flashproxy::user::SuggestionsFDTO>& result);

private:
    void tick();

    std::unique_ptr<platform::runtime::Timer> _keyPressTimer;
    std::unique_ptr<platform::collections::ListCollection> _results;
    QString _currentSearchText;
    QString _cachedText; // the text the cached answer is for
    QString _searchedText; // the text of the full search started since the last typed change
    std::shared_ptr<SearchUserSuggestionsPayload> _payload;
    bool _isNewTextLonger = false;
    // Answers after removal, or after a full search started, are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace vx::attendee::searchUserSuggestions
