/*
 * Holds the minimum version and update link of a configuration answer and compares them with the
 * installed version on request. getVersion keeps nothing itself but hands the callback on, so the
 * answer has to be given to takeConfiguration before checkSetAndReturnForcedUpdate has a real
 * minimum to compare with; until then it is -1.
 */
#include "mobile/infra/VersionCheck.h"

#include "mobile/infra/interfaces/BackDropI.h"
#include "platform/runtime/ApplicationDescriptor.h"

namespace vx::mobile {

VersionCheck::VersionCheck() : _configuration(std::make_unique<RemoteMobileConfiguration>()) {}

VersionCheck::~VersionCheck() = default;

void VersionCheck::getVersion(const QString& webHost, const QString& appName,
                              std::function<void(const VersionAnswer&)> done)
{
    _configuration->getVersion(webHost, appName, std::move(done));
}

void VersionCheck::takeConfiguration(const VersionAnswer& answer)
{
    _minimumVersion = answer.minimumVersion;
    _versionUrl = answer.versionUrl;
}

bool VersionCheck::checkSetAndReturnForcedUpdate(bool restartable, BackDropI* launcher)
{
    _currentVersion =
        RemoteMobileConfiguration::cutVersion(platform::runtime::ApplicationDescriptor::current().versionNumber);
    const bool forced = RemoteMobileConfiguration::isForcedUpdate(_minimumVersion, _currentVersion);
    // The launcher affects only the state change: with a null one, or when not restartable, a
    // forced update is still returned as true.
    if (forced && restartable && launcher)
        launcher->setCurrentState(BackDropI::FORCE_UPDATE);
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
