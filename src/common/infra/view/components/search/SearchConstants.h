#pragma once

#include <QString>

#define VX_SEARCH_CONSTANTS_POSTFIX "_com.kestrova.common.infra.view.components.search.SearchConstants"

namespace vx::infra {

// The events of the search widgets; every one bubbles.
class SearchConstants {
public:
    static inline const QString SEARCH_CLICKED = QStringLiteral("search_clicked" VX_SEARCH_CONSTANTS_POSTFIX);
    static inline const QString SEARCH_USER_SUGGESTIONS_EVENT =
        QStringLiteral("search_user_suggestions_event" VX_SEARCH_CONSTANTS_POSTFIX);
    static inline const QString CLEAR_CLICKED = QStringLiteral("clear_clicked" VX_SEARCH_CONSTANTS_POSTFIX);
    static inline const QString PROFILE_IMAGE_CLICKED = QStringLiteral("profile_image_clicked" VX_SEARCH_CONSTANTS_POSTFIX);
    static inline const QString SORT_CHANGED = QStringLiteral("sort_changed" VX_SEARCH_CONSTANTS_POSTFIX);
    static inline const QString ADVANCED_SEARCH = QStringLiteral("advanced_search" VX_SEARCH_CONSTANTS_POSTFIX);
};

// What the people matchers need.
class SearchersConstants {
public:
    // Characters.
    static constexpr int MINIMUM_SEARCH_TRIGGER = 3;
};

} // namespace vx::infra
