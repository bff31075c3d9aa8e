#include "mobile/infra/VersionCheck.h"

#include "common/infra/ApplicationFacade.h"
#include "mobile/infra/ShellScreens.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/interfaces/BackDropI.h"
#include "platform/runtime/ApplicationDescriptor.h"

namespace vx::mobile {

VersionCheck::VersionCheck() : _configuration(std::make_unique<RemoteMobileConfiguration>()) {}

VersionCheck::~VersionCheck() = default;

void VersionCheck::getVersion(const QString& appName, std::function<void(const VersionAnswer&)> done)
{
    const auto& shell = infra::ApplicationFacade::getInstance()->context().get<ShellSettings>();
    _configuration->getVersion(shell.webHost, appName, std::move(done));
}

void VersionCheck::takeConfiguration(const VersionAnswer& answer)
{
    _minimumVersion = answer.minimumVersion;
    _versionUrl = answer.versionUrl;
}

bool VersionCheck::checkSetAndReturnForcedUpdate(bool restartable)
{
    _currentVersion =
        RemoteMobileConfiguration::cutVersion(platform::runtime::ApplicationDescriptor::current().versionNumber);
    const bool forced = RemoteMobileConfiguration::isForcedUpdate(_minimumVersion, _currentVersion);
    BackDropI* backDrop = screensInUse().backDrop();
    if (forced && restartable && backDrop)
        backDrop->setCurrentState(BackDropI::FORCE_UPDATE);
    return forced;
}

void VersionCheck::reset()
{
    _minimumVersion = -1;
    _versionUrl.clear();
    _currentVersion.clear();
    _configuration = std::make_unique<RemoteMobileConfiguration>();
}

} // namespace vx::mobile
