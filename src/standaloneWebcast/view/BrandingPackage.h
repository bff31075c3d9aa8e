#pragma once

#include <QString>

namespace vx::standaloneWebcast {

// The branding of a webcast shown on its own: pictures, logo and colours.
// Only the footer reads it (its picture and colour).
struct BrandingPackage {
    QString topBarImage;
    QString footerImage;
    QString headerLogo;
    QString headerLogoURL;
    QString headerColor;
    // "#" and six hexadecimal digits.
    QString footerColor;
};

} // namespace vx::standaloneWebcast
