#pragma once

#include "proxy/flashproxy/features/location/pub/LocationRecords.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#define VX_YAMMER_POSTFIX "_com.kestrova.common.yammer.YammerNotificationNames"

namespace vx::common::yammer {

// The roll's feed, copied; the roll must be present.
struct CreateYammerPayload {
    CreateYammerPayload(QWidget* view, const flashproxy::location::YammerRollInfoFDTO& roll)
        : yammerView(view), feedId(roll.feedId), feedName(roll.feedName), network(roll.network),
          clieantId(roll.clieantId), clientSecret(roll.clientSecret)
    {
    }
    QPointer<QWidget> yammerView;
    double feedId;
    QString feedName;
    QString network;
    QString clieantId;
    QString clientSecret;
};

class YammerNotificationNames {
public:
    // Body: std::shared_ptr<CreateYammerPayload>.
    static inline const QString CREATE_YAMMER = QStringLiteral("create_yammer" VX_YAMMER_POSTFIX);
    // Body: std::shared_ptr<CreateYammerPayload> without a view; opens the feed
    // popup. Its class path follows the short name without "_".
    static inline const QString SHOW_YAMMER_POPUP =
        QStringLiteral("show_yammer_popupcom.kestrova.attendee.yammer.YammerNotificationNames");
};

} // namespace vx::common::yammer
