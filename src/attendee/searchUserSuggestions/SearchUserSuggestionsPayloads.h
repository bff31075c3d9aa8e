#pragma once

#include <QPointF>
#include <QString>

namespace vx::attendee::searchUserSuggestions {

// The text searched for and where its popup goes, in stage coordinates.
struct SearchUserSuggestionsPayload {
    QString searchText;
    QPointF point;
    double maxHeight = 0;
    double width = 0;
};

} // namespace vx::attendee::searchUserSuggestions
