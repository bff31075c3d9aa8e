#pragma once

#include <QPointF>
#include <QString>

namespace vx::attendee {

// The people type-ahead, as the search boxes that feed it see it: called on
// every keystroke with the text and where its popup goes (stage point of the
// top-left corner, maximum height, width). Registered once for the whole run
// under SEARCH_USER_SUGGESTIONS_PROXY.
class SearchUserSuggestionsProxyI {
public:
    virtual ~SearchUserSuggestionsProxyI() = default;
    virtual void search(const QString& text, const QPointF& point, double maxHeight, double width) = 0;
    // A full people search for text started: the suggestions waiting for the
    // pause or on their way are no longer wanted, and the same text given
    // again (the Enter that started the search, released) asks nothing.
    virtual void searchStarted(const QString& text) = 0;
};

} // namespace vx::attendee
