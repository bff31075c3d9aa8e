#pragma once

#include <QPointF>
#include <QString>

#include <memory>

namespace vx::flashproxy::user {
struct UsersSearchResultFDTO;
}

namespace vx::attendee::networking {

class AdvancedSearchView;

// The body of SHOW_USER_SMALL_CARD: the person and the application point
// (scaled coordinates) above which the card stands centred.
struct ShowUserSmallCardPayload {
    ShowUserSmallCardPayload(double sessionSuffix, QPointF point) : sessionSuffix(sessionSuffix), point(point) {}
    double sessionSuffix;
    QPointF point;
};

} // namespace vx::attendee::networking
