#pragma once

#include <QString>
#include <memory>

namespace vx::flashproxy::helper {
struct UserWindowFDTO;
}

namespace vx::infra {

// The session variables that the connect answer fills; read-only.
class FlashVarsProxyI {
public:
    virtual ~FlashVarsProxyI() = default;

    virtual double sessionSuffix() const = 0;
    virtual QString exhibitionPK() const = 0;
    virtual QString ticket() const = 0;
    virtual QString role() const = 0;
    virtual QString userPK() const = 0;
    virtual QString language() const = 0;
    virtual QString country() const = 0;
    virtual QString timezoneId() const = 0;
    virtual QString eventPK() const = 0;
    virtual QString venuePK() const = 0;
    virtual QString applicationName() const = 0;
    virtual QString kestrovaStaticURL() const = 0;
    virtual QString kestrovaDynamicURL() const = 0;
    virtual QString rpcUrl() const = 0;
    virtual QString pollingUrl() const = 0;
    virtual double eventId() const = 0;
    virtual qint64 pollingInterval() const = 0;
    virtual QString initialLocationPK() const = 0;
    virtual QString initialLocationType() const = 0;
    virtual double initialNodeId() const = 0;
    virtual double exhibitionId() const = 0;
    virtual qint64 locationId() const = 0;
    virtual bool isSecureUrl() const = 0;
    virtual bool isGuest() const = 0;
    virtual bool isOrganizer() const = 0;
    virtual bool isServiceProvider() const = 0;
    virtual bool isVenueOwner() const = 0;
    virtual bool isRTMPS() const = 0;
    virtual double clientServerTimeDelta() const = 0;
    virtual bool isStandaloneLocation() const = 0;
    virtual QString windowId() const = 0;

    // The entity key of application-wide mediators and popups.
    static inline const QString GLOBAL_PK = QStringLiteral("GLOBAL_PK");
    virtual QString globalPK() const { return GLOBAL_PK; }
    virtual QString designOldPath() const { return QStringLiteral("design_8_9_5"); }
    virtual QString designNewPath() const { return QStringLiteral("design_10"); }

    // A new record of this client's session for the server (the reconnect),
    // built from the reads above; the caller may change its locationPK and
    // subLocationPK before sending it.
    virtual std::shared_ptr<flashproxy::helper::UserWindowFDTO> generatedUserWindowFTDO() const;
};

} // namespace vx::infra
