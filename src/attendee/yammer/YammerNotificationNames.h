#pragma once

#include "proxy/flashproxy/features/location/pub/LocationRecords.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The class path follows each short name directly, without "_".
#define VX_YAMMER_NAMES "com.kestrova.attendee.yammer.YammerNotificationNames"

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

class YammerNotificationNames {
public:
    // Body: YammerConnectionStatusFDTO.
    static inline const QString YAMMER_TOKEN = QStringLiteral("yammer_token" VX_YAMMER_NAMES);
    static inline const QString YAMMER_HIDDEN = QStringLiteral("yammer_hidden" VX_YAMMER_NAMES);
    // Body: std::shared_ptr<CreateYammerPayload> without a view.
    static inline const QString SHOW_YAMMER_POPUP = QStringLiteral("show_yammer_popup" VX_YAMMER_NAMES);
    static inline const QString POSTS_UPDATED = QStringLiteral("posts_updated" VX_YAMMER_NAMES);
    static inline const QString NO_POSTS_FOR_USER = QStringLiteral("no_posts_for_user" VX_YAMMER_NAMES);
    // Body: std::shared_ptr<CreateYammerPayload> with the embedded view.
    static inline const QString CREATE_YAMMER = QStringLiteral("create_yammer" VX_YAMMER_NAMES);
    static inline const QString YAMMER_CONNECTION_PROBLEM = QStringLiteral("yammer_connection_problem" VX_YAMMER_NAMES);
    // Body: QString, the account's full name.
    static inline const QString YAMMER_WRONG_NETWORK = QStringLiteral("yammer_wrong_network" VX_YAMMER_NAMES);
    // Body: std::shared_ptr<MobileYammerPayload>.
    static inline const QString OPEN_YAMMER_POPUP_FOR_MOBILE =
        QStringLiteral("OPEN_YAMMER_POPUP_FOR_MOBILE" VX_YAMMER_NAMES);
    // Sent with the panel's entity key appended; body: QString, the text,
    // or none when the post popup closed without sending.
    static inline const QString YAMMER_MESSAGE_FROM_POPUP_MOBILE =
        QStringLiteral("YAMMER_MESSAGE_FROM_POPUP_MOBILE" VX_YAMMER_NAMES);
};

} // namespace vx::attendee::yammer
