#pragma once

#include "proxy/flashproxy/features/location/pub/LocationRecords.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace vx::flashproxy::yammer {
struct YammerConnectionStatusFDTO;
}

namespace vx::attendee::yammer {

// The body of SHOW_YAMMER_POPUP (no view) and CREATE_YAMMER (the embedded
// view, or the place that is to hold it): the location's roll, copied.
struct CreateYammerPayload {
    CreateYammerPayload(QWidget* view, const flashproxy::location::YammerRollInfoFDTO& roll)
        : yammerView(view), feedId(roll.feedId), feedName(roll.feedName), network(roll.network),
          clieantId(roll.clieantId)
    {
    }
    QPointer<QWidget> yammerView;
    double feedId;
    QString feedName;
    QString network;
    QString clieantId;
};

// The body of OPEN_YAMMER_POPUP_FOR_MOBILE: the panel whose post popup
// opens, and the text it starts with (a post the server did not take).
struct MobileYammerPayload {
    explicit MobileYammerPayload(QString key, QString startText = {}) : pk(std::move(key)), text(std::move(startText)) {}
    QString pk;
    QString text;
};

} // namespace vx::attendee::yammer
