#include "platform/runtime/DeviceProfile.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QtMath>

namespace vx::platform::runtime {

namespace {
constexpr double PHONE_DIAGONAL = 7.0;
const QString QUESSA = QStringLiteral("quessa");
} // namespace

double DeviceProfile::diagonalInches() const
{
    if (screenDPI <= 0)
        return 0;
    const double w = double(screenResolutionX) / screenDPI;
    const double h = double(screenResolutionY) / screenDPI;
    return std::sqrt(w * w + h * h);
}

bool DeviceProfile::isPhone(const QString& bundleId) const
{
    if (bundleId.contains(QUESSA))
        return false;
    if (emulation != Emulation::None)
        return emulation == Emulation::Phone;
    return diagonalInches() < PHONE_DIAGONAL;
}

int DeviceProfile::runtimeDensityClass(const QString& bundleId) const
{
    const double diagonal = diagonalInches();
    if (diagonal < PHONE_DIAGONAL) {
        if (diagonal > 6.5 && screenDPI < 320)
            return bundleId.contains(QUESSA) ? 160 : 320;
        return standardDensityClass(screenDPI);
    }
    return screenDPI < 240 ? 160 : 320;
}

int DeviceProfile::standardDensityClass(double dpi)
{
    if (dpi < 140)
        return 120;
    if (dpi < 200)
        return 160;
    if (dpi < 280)
        return 240;
    if (dpi < 400)
        return 320;
    if (dpi < 560)
        return 480;
    return 640;
}

DeviceProfile DeviceProfile::fromScreen(const QScreen* screen)
{
    DeviceProfile profile;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QSize pixels = screen->size() * screen->devicePixelRatio();
        profile.screenResolutionX = pixels.width();
        profile.screenResolutionY = pixels.height();
        profile.screenDPI = qRound(screen->physicalDotsPerInch());
        const double dpiY = screen->physicalDotsPerInchY();
        profile.pixelAspectRatio = dpiY > 0 ? screen->physicalDotsPerInchX() / dpiY : 1;
    }
    profile.runtimeVersion = QStringLiteral("Qt ") + QString::fromLatin1(qVersion());
    profile.osText = QSysInfo::prettyProductName();
    profile.manufacturer = QSysInfo::productType();
    profile.language = QLocale::languageToCode(QLocale::system().language());
    bool touch = false;
    for (const QInputDevice* device : QInputDevice::devices())
        touch = touch || device->type() == QInputDevice::DeviceType::TouchScreen;
    profile.touchscreenType = touch ? QStringLiteral("finger") : QStringLiteral("none");
    return profile;
}

void DeviceProfile::applyEmulation(const std::function<QString(const char*)>& environment)
{
    const QString device = environment("VX_DEVICE").trimmed().toLower();
    if (device == QLatin1String("phone"))
        emulation = Emulation::Phone;
    else if (device == QLatin1String("tablet"))
        emulation = Emulation::Tablet;

    static const QRegularExpression size(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = size.match(environment("VX_SCREEN").trimmed().toLower());
    if (match.hasMatch()) {
        screenResolutionX = match.captured(1).toInt();
        screenResolutionY = match.captured(2).toInt();
    }
    bool ok = false;
    const int dpi = environment("VX_DPI").trimmed().toInt(&ok);
    if (ok && dpi > 0 && dpi < 10000)
        screenDPI = dpi;
}

DeviceProfile DeviceProfile::current()
{
    DeviceProfile profile = fromScreen();
    profile.applyEmulation([](const char* name) { return qEnvironmentVariable(name); });
    return profile;
}

} // namespace vx::platform::runtime
