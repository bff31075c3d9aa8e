#pragma once

#include "mobile/infra/view/ShellStyle.h"

#include <QImage>
#include <QString>

namespace vx::mobile {

// The edition the shell's screens show: its display name, its path (which
// picks the launcher's logos) and its logo, held in the client context; the
// defaults are this client's.
struct EditionInfo {
    QString appName = QStringLiteral("Halvoria");
    QString appPath = QStringLiteral("attendee");
    // Empty: the drawn default logo.
    QImage appLogo;

    // The logo to show: the given one, else a badge of the name's initial.
    QImage logo(const EditionBadgeStyle& style = AboutStyle::standard().badges) const;
};

} // namespace vx::mobile
