#pragma once

#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "platform/mvc/Proxy.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>

namespace vx::flashproxy {
struct ConnectResultFDTO;
}

namespace vx::infra {

// The session variables: text keys with their values, in the order stored.
class SessionRecord {
public:
    // Replaces the value of a present key in place, or appends the key.
    void insert(const QString& key, const QVariant& value);
    // Invalid when the key is absent.
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const;
    QStringList keys() const;
    qsizetype size() const { return _entries.size(); }

private:
    QList<std::pair<QString, QVariant>> _entries;
};

// The session variables of the connect answer, read through FlashVarsProxyI.
// Never changed once stored: a new session makes a new proxy.
class FlashVarsProxy : public platform::mvc::Proxy, public FlashVarsProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.model.proxies.FlashVarsProxy")
public:
    // Asked at each read of isStandaloneLocation: the launch keys belong to
    // the shell and may change under a running proxy. None reads as false.
    using StandaloneLocationSource = std::function<bool()>;

    explicit FlashVarsProxy(SessionRecord record, StandaloneLocationSource standaloneLocation = {});
    FlashVarsProxy(QString proxyName, SessionRecord record, StandaloneLocationSource standaloneLocation = {});

    // The session variables of a connect answer, received when the device
    // clock read deviceNowMs. A missing part of the answer reads as empty.
    static SessionRecord sessionRecordFrom(const flashproxy::ConnectResultFDTO& answer, qint64 deviceNowMs);

    const SessionRecord& record() const;

    double sessionSuffix() const override;
    QString exhibitionPK() const override;
    QString ticket() const override;
    QString role() const override;
    QString userPK() const override;
    QString language() const override;
    QString country() const override;
    QString timezoneId() const override;
    QString eventPK() const override;
    QString venuePK() const override;
    QString applicationName() const override;
    QString kestrovaStaticURL() const override;
    QString kestrovaDynamicURL() const override;
    QString rpcUrl() const override;
    QString pollingUrl() const override;
    double eventId() const override;
    qint64 pollingInterval() const override;
    QString initialLocationPK() const override;
    QString initialLocationType() const override;
    double initialNodeId() const override;
    double exhibitionId() const override;
    qint64 locationId() const override;
    bool isSecureUrl() const override;
    bool isGuest() const override;
    bool isOrganizer() const override;
    bool isServiceProvider() const override;
    bool isVenueOwner() const override;
    bool isRTMPS() const override;
    double clientServerTimeDelta() const override;
    bool isStandaloneLocation() const override;
    QString windowId() const override;

private:
    QString text(const QString& key) const;
    double number(const QString& key) const;
    bool flag(const QString& key) const;

    QString _windowId;
    StandaloneLocationSource _standaloneLocation;
};

} // namespace vx::infra
