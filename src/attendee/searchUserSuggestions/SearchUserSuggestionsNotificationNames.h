#pragma once

#include <QPointF>
#include <QString>

namespace vx::attendee::searchUserSuggestions {

// The type-ahead's names are their own names, without a class postfix.
class SearchUserSuggestionsNotificationNames {
public:
    // Body: std::shared_ptr<SearchUserSuggestionsPayload>.
    static inline const QString SHOW_USER_SEARCH_SUGGESTIONS = QStringLiteral("SHOW_USER_SEARCH_SUGGESTIONS");
    // No body.
    static inline const QString CLOSE_USER_SEARCH_SUGGESTIONS = QStringLiteral("CLOSE_USER_SEARCH_SUGGESTIONS");
};

// The text searched for and where its popup goes, in stage coordinates.
struct SearchUserSuggestionsPayload {
    QString searchText;
    QPointF point;
    double maxHeight = 0;
    double width = 0;
};

} // namespace vx::attendee::searchUserSuggestions
