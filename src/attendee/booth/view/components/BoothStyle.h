#pragma once

#include "platform/ui/Label.h"

#include <QColor>
#include <QSize>

namespace vx::attendee::booth {

// The looks of the booth's own views; already scaled.
struct BoothTickerStyle {
    platform::ui::LabelStyle text;
    // The colour a ticker takes when its owner's colour text is not a colour.
    QColor defaultColor;

    static const BoothTickerStyle& standard();
};

struct BoothMenuStyle {
    QSize button;
    int iconLeft = 0; // of the icon from the button's left edge
    QSize icon;
    int textLeft = 0;
    platform::ui::LabelStyle text;
    QColor gradientTop;
    QColor gradientBottom;
    QColor frame;
    qreal disabledOpacity = 0.5;
    // The sub-menu's box.
    QColor submenuBorder;
    QColor submenuBackground;
    qreal submenuBackgroundAlpha = 0.3;
    int submenuRadius = 0;
    // The stand's social entries' icons, drawn from their files.
    QString twitterIcon = QStringLiteral(":/assets/attendee/booth/twitter.svg");
    QString facebookIcon = QStringLiteral(":/assets/attendee/booth/facebook.svg");
    QString linkedInIcon = QStringLiteral(":/assets/attendee/booth/linkedIn.svg");
    QString tweetsIcon = QStringLiteral(":/assets/attendee/booth/tweets.svg");
    QString yammersIcon = QStringLiteral(":/assets/attendee/booth/yammers.svg");

    static const BoothMenuStyle& standard();
};

struct BoothInformationMenuStyle {
    QSize row; // not multiplied by the view factor
    platform::ui::LabelStyle text;
    QColor rowBackground;
    QColor rowPressed;
    QColor rowLine;
    int rowGap = 0;

    static const BoothInformationMenuStyle& standard();
};

struct BoothAdapterStyle {
    platform::ui::LabelStyle slogan;
    QSize informationButton;
    int logoAbove = 0; // the logo box stands this far above its placeholder
    int commStandBottomGap = 0; // added to the record's bottom distance
    int commStandCentreShift = 0; // taken off the record's horizontal reference
    int hoverDelayMs = 0;

    static const BoothAdapterStyle& standard();
};

// The kiosk window the booth opens over itself.
struct BoothKioskStyle {
    // How far a media wall that is not wide stands off the booth's centre, to
    // the side away from the stand: left when the information is on the left.
    int mediaWallShift = 0;

    static const BoothKioskStyle& standard();
};

struct BoothWelcomeStyle {
    QSize size;
    QMargins padding;

    static const BoothWelcomeStyle& standard();
};

} // namespace vx::attendee::booth
