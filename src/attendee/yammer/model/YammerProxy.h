#pragma once

#include "common/infra/model/InfraModelProxiesNames.h"
#include "attendee/yammer/model/interfaces/YammerProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/utils/UrlTunnelRequest.h"

#include <QHash>
#include <memory>

namespace vx::platform::runtime {
class Timer;
}
namespace vx::mobile {
struct GotTokenEvent;
}

namespace vx::attendee::yammer {

// The Yammer sign-in (OAuth 2 in the outside browser, the token back on the
// launch link, the account's network checked), the token kept in protected
// storage, and the feed read through the platform's URL tunnel at once and
// every minute, in threads. The token is never logged.
class YammerProxy : public infra::BaseProxy, public YammerProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.yammer.model.YammerProxy")
public:
    static inline const QString& NAME = infra::InfraModelProxiesNames::YAMMER_PROXY;
    static constexpr int POLL_INTERVAL_MS = 60'000;
    static constexpr int FAILURES_TO_STOP = 3;
    static inline const QString CONNECTED = QStringLiteral("CONNECTED");
    static inline const QString STORE_PREFIX = QStringLiteral("yammer_token_");

    YammerProxy();
    ~YammerProxy() override;

    platform::collections::ListCollection* yammersArray() const override { return _yammersArray.get(); }
    void setNetwork(const QString& value) override { _network = value; }
    QString network() const override { return _network; }
    void setFeedId(double value) override { _feedId = value; }
    double feedId() const override { return _feedId; }
    void setClientId(const QString& value) override { _clientId = value; }
    QString clientId() const override { return _clientId; }
    void stopPolling() override;
    void startPolling() override;
    void resetAndUpdate() override;
    bool isLoggedIn() override;
    YammerStatusPtr lastYammerConnectionStatus() const override { return _lastStatus; }
    void logout() override;
    void updateData() override;
    void openLogin(bool open) override;
    void handleYammerConnectionStatusChangedMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                                    const YammerStatusPtr& status) override;

    // The edition's launch scheme comes from the application's path.
    void setApplicationPath(const QString& path) { _appPath = path; }
    // The name of the stored token record of a user key.
    static QString storeName(const QString& userPK);
    // The authorisation address that openLogin opens.
    QString authorizationUrl() const;
    bool isPolling() const;
    int failures() const { return _failures; }
    bool isWaitingForToken() const { return bool(_tokenListener); }

private:
    // The service's addresses on the site of the client's context.
    YammerPaths paths() const;
    void onToken(const QString& token);
    void onCurrentUser(const infra::UrlTunnelRequester::Answer& answer, const YammerStatusPtr& status);
    void onFeed(const infra::UrlTunnelRequester::Answer& answer);
    void countFailure();
    void fill(const QList<YammerMessagePtr>& messages);
    void restored(const std::optional<QString>& record);
    infra::UrlTunnelRequest request(const QString& address, const QString& token) const;
    QString userPK() const;

    std::unique_ptr<platform::collections::ListCollection> _yammersArray;
    QString _network;
    double _feedId = NOT_A_NUMBER;
    QString _clientId;
    QString _appPath = QStringLiteral("attendee");
    YammerStatusPtr _lastStatus;
    std::optional<QString> _token;
    int _failures = 0;
    QHash<QString, QList<YammerMessagePtr>> _threads;
    std::unique_ptr<platform::runtime::Timer> _pollTimer;
    std::shared_ptr<std::function<void(const mobile::GotTokenEvent&)>> _tokenListener;
    bool _storeOpened = false;
    bool _reading = false;
    // Bumped at sign-out, so that a store answer asked for before it is dropped.
    int _storeGeneration = 0;
    infra::UrlTunnelRequester _feedRequester;
    infra::UrlTunnelRequester _userRequester;
    // Answers and events that arrive after the proxy is gone find it expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace vx::attendee::yammer
