#pragma once

#include <QImage>
#include <QString>

namespace vx::mobile {

// The edition the shell's screens show: its display name, its path (which
// picks the launcher's logos) and its logo. The application object fills it
// at start; the defaults are this client's.
struct EditionInfo {
    QString appName = QStringLiteral("Halvoria");
    QString appPath = QStringLiteral("attendee");
    // Empty: the drawn default logo.
    QImage appLogo;

    static EditionInfo& current();
    // The logo to show: the given one, else a drawn mark of the name's initials.
    QImage logo() const;
};

} // namespace vx::mobile
