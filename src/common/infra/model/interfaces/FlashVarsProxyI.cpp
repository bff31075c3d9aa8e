#include "common/infra/model/interfaces/FlashVarsProxyI.h"

#include "proxy/flashproxy/features/helper/pub/ConnectionRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QLocale>
#include <cmath>

namespace vx::infra {

namespace {

// A number as its shortest decimal text: 12345 stays "12345".
QString decimalText(double number)
{
    if (std::isnan(number))
        return QStringLiteral("NaN");
    // Whole numbers are written out in full, never with an exponent.
    if (std::trunc(number) == number && std::fabs(number) < 1e21)
        return QString::number(number, 'f', 0);
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

} // namespace

std::shared_ptr<flashproxy::helper::UserWindowFDTO> FlashVarsProxyI::generatedUserWindowFTDO() const
{
    auto window = std::make_shared<flashproxy::helper::UserWindowFDTO>();
    window->exhibitionPK = exhibitionPK();
    window->userPK = userPK();
    window->locale = language() + QLatin1Char('_') + country();
    window->locationPK = initialLocationPK();
    window->sessionRole = role();
    window->sessionSuffix = decimalText(sessionSuffix());
    window->ticket = ticket();
    window->timeZone = timezoneId();
    window->windowId = windowId();
    window->venuePK = venuePK();
    window->eventPK = eventPK();
    window->clientType = flashproxy::ClientTypeConstants::ANDROID_BLAZEDS;
    window->slideImageType = QStringLiteral("JPG");
    return window;
}

} // namespace vx::infra
