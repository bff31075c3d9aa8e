#include "platform/runtime/OutsideBrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace vx::platform::runtime {

namespace {
OutsideBrowser*& installed()
{
    static OutsideBrowser* current = nullptr;
    return current;
}
} // namespace

OutsideBrowser::~OutsideBrowser() = default;

void DesktopOutsideBrowser::open(const QString& url, const QString& window)
{
    // A desktop has no named windows of ours; the handler decides.
    Q_UNUSED(window);
    const QUrl address(url, QUrl::TolerantMode);
    if (address.isValid() && !address.isEmpty())
        QDesktopServices::openUrl(address);
}

OutsideBrowser& outsideBrowser()
{
    if (OutsideBrowser* current = installed())
        return *current;
    static DesktopOutsideBrowser desktop;
    return desktop;
}

ScopedOutsideBrowser::ScopedOutsideBrowser(OutsideBrowser& replacement) : _previous(installed())
{
    installed() = &replacement;
}

ScopedOutsideBrowser::~ScopedOutsideBrowser()
{
    installed() = _previous;
}

} // namespace vx::platform::runtime
