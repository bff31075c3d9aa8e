/*
 * Turns typed text into a list of suggested people. search() notes the text and restarts a timer;
 * when that fires, tick() either filters the people already held or calls the user service, whose
 * handler brings the answer to answered(). That refills the list and sends the show or the close
 * notification. _currentSearchText decides which answers still count, _cachedText which texts may
 * be narrowed, and replacing _alive cuts off the calls under way. initialize() has to run before
 * the first search.
 */
#include "attendee/searchUserSuggestions/model/SearchUserSuggestionsProxy.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

namespace vx::attendee::searchUserSuggestions {

using flashproxy::user::SuggestionsFDTO;
using flashproxy::user::UserQuickSearchResultFDTO;
using Names = SearchUserSuggestionsNotificationNames;

namespace {

// One call's handler: it knows the text the call was for.
class SuggestionsCall : public flashproxy::user::SearchUserSuggestionsHandlerInterface {
public:
    SuggestionsCall(SearchUserSuggestionsProxy* proxy, std::weak_ptr<int> alive, QString text)
        : _proxy(proxy), _alive(std::move(alive)), _text(std::move(text))
    {
    }
    void searchUserSuggestionsHandleReturn(const std::shared_ptr<SuggestionsFDTO>& result) override
    {
        // The token expires when the proxy is destroyed or when searchStarted() replaces it. The
        // raw pointer is used only after this check, so a late answer does not reach a proxy that
        // is gone.
        if (!_alive.expired())
            _proxy->answered(_text, result);
    }

private:
    SearchUserSuggestionsProxy* _proxy;
    std::weak_ptr<int> _alive;
    QString _text;
};

// An empty name matches nothing, not even an empty text, which startsWith alone would accept.
bool beginsWith(const QString& name, const QString& text)
{
    return !name.isEmpty() && name.startsWith(text, Qt::CaseInsensitive);
}

} // namespace

SearchUserSuggestionsProxy::SearchUserSuggestionsProxy() : BaseProxy(NAME) {}

SearchUserSuggestionsProxy::~SearchUserSuggestionsProxy() = default;

void SearchUserSuggestionsProxy::initialize()
{
    _results = std::make_unique<platform::collections::ListCollection>();
    _keyPressTimer = platform::runtime::scheduler().createTimer([this] { tick(); });
}

void SearchUserSuggestionsProxy::search(const QString& text, const QPointF& point, double maxHeight, double width)
{
    if (text.isEmpty() || !_keyPressTimer)
        return;
    // The key that started the full search, released, changed nothing typed:
    // suggestions now would cover that search's results.
    if (text == _searchedText)
        return;
    // Another text ends the hold of the full search, so typing the earlier text again later is
    // searched as usual.
    _searchedText.clear();
    // Comes before the length checks, so a text too short or too long also cancels the pause still
    // running for the text before it.
    _keyPressTimer->stop();
    // A character outside the basic plane, such as an emoji, counts as two units, so one emoji
    // alone already reaches MIN_LENGTH.
    const qsizetype length = text.size(); // UTF-16 units
    if (length == 1) {
        sendNotification(Names::CLOSE_USER_SEARCH_SUGGESTIONS);
        return;
    }
    if (length > MAX_LENGTH)
        return;
    // Has to be worked out before the next line overwrites the old text. From "an" to "ann" it is
    // 3 > 2, so true; from "ann" to "anb" it is false and the server is asked again.
    _isNewTextLonger = length > _currentSearchText.size();
    _currentSearchText = text;
    _keyPressTimer->start(KEY_PRESS_DELAY, false);
    _payload = std::make_shared<SearchUserSuggestionsPayload>(SearchUserSuggestionsPayload{text, point, maxHeight, width});
}

void SearchUserSuggestionsProxy::searchStarted(const QString& text)
{
    if (_keyPressTimer)
        _keyPressTimer->stop();
    // Calls on their way answer for suggestions no longer wanted.
    _alive = std::make_shared<int>(0);
    // search() ignores this text until a different one has been typed.
    _searchedText = text;
}

void SearchUserSuggestionsProxy::tick()
{
    _keyPressTimer->stop();
    const QString text = _currentSearchText;
    if (text.size() < MIN_LENGTH || text.size() > MAX_LENGTH)
        return;
    const int shown = _results->length();
    // Narrowing is sound only for a text that extends the one the cache answered.
    const bool narrow = _isNewTextLonger && shown > 0 && shown < NARROW_LIMIT && !_cachedText.isEmpty()
                        && text.startsWith(_cachedText, Qt::CaseInsensitive);
    // With 12 people cached for "an", typing "ann" filters them here. With 50 people, or for a
    // text such as "bann", the server is asked instead.
    if (narrow) {
        // The text is captured by value because the filter stays on the list after this call
        // returns.
        _results->setFilterFunction([text](const QVariant& item) {
            const auto person = platform::collections::itemObject<UserQuickSearchResultFDTO>(item);
            return person && (beginsWith(person->firstName, text) || beginsWith(person->lastName, text));
        });
        // No notification goes out here: an open popup shows this same list and follows the
        // filter.
        _results->refresh();
        return;
    }
    // Takes off an earlier narrowing, so the people held are shown unfiltered while the new
    // request is under way.
    _results->setFilterFunction({});
    _results->refresh();
    const auto service = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(
        infra::InfraModelProxiesNames::USER_PROXY);
    if (service)
        service->searchUserSuggestions(std::make_shared<SuggestionsCall>(this, _alive, text), text);
}

void SearchUserSuggestionsProxy::answered(const QString& text, const std::shared_ptr<SuggestionsFDTO>& result)
{
    // The attendee typed on: this answer is for a text no longer searched.
    if (text != _currentSearchText)
        return;
    // The answer is for the text typed now: a narrowing of the older answer no longer applies.
    _results->setFilterFunction({});
    clearResults();
    // Also set when nobody was found. The list is then empty, so tick() sees no people to narrow
    // and asks the server for a longer text.
    _cachedText = text;
    if (!result || result->suggestions.isEmpty()) {
        sendNotification(Names::CLOSE_USER_SEARCH_SUGGESTIONS);
        return;
    }
    QVariantList people;
    for (const auto& person : result->suggestions) {
        if (!person)
            continue;
        // Changes the received record itself, and the list then holds that same record.
        person->avatarUrl = addStaticUrl(person->avatarUrl);
        people << platform::collections::objectItem(person);
    }
    // The list is filled before the notification goes out, so a popup opened by it finds the
    // people in place.
    _results->setSource(people);
    _results->refresh();
    sendNotification(Names::SHOW_USER_SEARCH_SUGGESTIONS, _payload);
}

void SearchUserSuggestionsProxy::clearResults()
{
    if (!_results)
        return;
    _results->setSource({});
    _results->refresh();
}

} // namespace vx::attendee::searchUserSuggestions
