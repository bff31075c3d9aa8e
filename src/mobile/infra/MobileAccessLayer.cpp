#include "mobile/infra/MobileAccessLayer.h"

namespace vx::mobile {

MobileAccessLayer& MobileAccessLayer::manager()
{
    static MobileAccessLayer instance;
    return instance;
}

void MobileAccessLayer::setBusyCursor()
{
    if (++_busyCount == 1 && _showBusy)
        _showBusy(true);
}

void MobileAccessLayer::removeBusyCursor(bool force)
{
    if (_busyCount > 0)
        --_busyCount;
    if (_busyCount == 0 || force) {
        _busyCount = 0;
        if (_showBusy)
            _showBusy(false);
    }
}

void MobileAccessLayer::setInvokationParams(std::optional<QMap<QString, QString>> params)
{
    _invokationParams = std::move(params);
    _isStandaloneLocation =
        _invokationParams && _invokationParams->value(QStringLiteral("isStandaloneLocation")).contains(QLatin1String("true"));
}

QString MobileAccessLayer::currentTicket() const
{
    return _invokationParams ? _invokationParams->value(QStringLiteral("ticket")) : QString();
}

void MobileAccessLayer::reset()
{
    rpcUrl = QString();
    _busyCount = 0;
    jSessionID.clear();
    _isPhone = false;
    _invokationParams.reset();
    _isStandaloneLocation = false;
    preLoaderVisibile = false;
}

} // namespace vx::mobile
