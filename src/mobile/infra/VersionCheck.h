#pragma once

#include "mobile/infra/RemoteMobileConfiguration.h"

#include <QString>
#include <functional>
#include <memory>

namespace vx::mobile {

class BackDropI;

// The remote mobile configuration as the shell keeps it, and the forced
// update it may call for: an installed version below the minimum loads nothing.
class VersionCheck {
public:
    VersionCheck();
    ~VersionCheck();

    // Asks the web host (the shell's setting) for the application's edition.
    void getVersion(const QString& webHost, const QString& appName, std::function<void(const VersionAnswer&)> done);
    void takeConfiguration(const VersionAnswer& answer);
    // Reads the installed version; when an update is forced and the launcher
    // is the shell's own (restartable), the launcher says so.
    bool checkSetAndReturnForcedUpdate(bool restartable, BackDropI* launcher);
    double minimumVersion() const { return _minimumVersion; }
    const QString& versionUrl() const { return _versionUrl; }
    const QString& currentVersion() const { return _currentVersion; }
    void setCurrentVersion(const QString& version) { _currentVersion = version; }
    // Nothing known, no request under way.
    void reset();

private:

    double _minimumVersion = -1;
    QString _versionUrl;
    QString _currentVersion;
    std::unique_ptr<RemoteMobileConfiguration> _configuration;
};

} // namespace vx::mobile
