#pragma once

#include "common/infra/model/interfaces/PendingChangeLocationInterface.h"
#include "common/infra/model/interfaces/TrovInitDataProxyInterface.h"

namespace vx::standaloneWebcast {

// What the webcast features need of the application's main model.
class KestrovaWebcastApplicationProxyInterface : public virtual infra::TrovInitDataProxyInterface,
                                                 public virtual infra::PendingChangeLocationInterface {
public:
    // The answer handler of the exhibition service's initializeTrov.
    virtual void initializeTrovHandleReturn(std::shared_ptr<flashproxy::exhibition::TrovInitDataFDTO> configuration) = 0;

    // Whether the webcast code has looked for the outside delivery client.
    virtual bool isKontikiCheckDone() const = 0;
    virtual void setIsKontikiCheckDone(bool done) = 0;
    virtual bool isKontikiInstalled() const = 0;
    virtual void setIsKontikiInstalled(bool installed) = 0;
    virtual QString kontikiInstalledVersion() const = 0;
    virtual void setKontikiInstalledVersion(const QString& version) = 0;
    // Whether the help screen is open; location videos stay hidden meanwhile.
    virtual bool isHelpVisible() const = 0;
    virtual void setIsHelpVisible(bool visible) = 0;
};

} // namespace vx::standaloneWebcast
