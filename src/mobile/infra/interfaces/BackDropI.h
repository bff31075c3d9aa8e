#pragma once

#include "mobile/infra/LaunchLink.h"

#include <QList>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::mobile {

// The launcher screen as the access layer drives it.
class BackDropI {
public:
    static inline const QString HAS_RECENTS = QStringLiteral("HAS_RECENTS");
    static inline const QString NO_RECENTS = QStringLiteral("NO_RECENTS");
    static inline const QString FORCE_UPDATE = QStringLiteral("FORCE_UPDATE");

    virtual ~BackDropI() = default;

    virtual QWidget* view() = 0;
    virtual void setCurrentState(const QString& state) = 0;
    // The recent events to list, newest first; an empty list empties it.
    virtual void setRecents(const QList<LaunchKeysPtr>& recents) = 0;
    // The general-error panel with the error code.
    virtual void setSupportDialog(const QString& errorCode) = 0;
    // A launch link named a remote-call address outside the platform's
    // hosts; nothing was loaded and nothing was sent there.
    virtual void showRefusedRemoteAddress(const QString& address) = 0;
};

} // namespace vx::mobile
