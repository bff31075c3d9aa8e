#pragma once

#include "attendee/yammer/model/YammerRecords.h"
#include "proxy/flashproxy/features/yammer/pub/handlers/YammerServiceInterfaceListeners.h"

#include "platform/collections/ListCollection.h"

namespace vx::flashproxy::yammer {
struct YammerConnectionStatusFDTO;
}

namespace vx::attendee::yammer {

using YammerStatusPtr = std::shared_ptr<flashproxy::yammer::YammerConnectionStatusFDTO>;

// The application's Yammer sign-in and the one feed list every panel shows.
class YammerProxyI : public flashproxy::yammer::YammerConnectionStatusChangedListenerInterface {
public:
    ~YammerProxyI() override = default;

    // Items hold YammerMessage (platform::collections::objectItem); the same
    // list for the proxy's whole life, refilled in place.
    virtual platform::collections::ListCollection* yammersArray() const = 0;
    virtual void setNetwork(const QString& value) = 0;
    virtual QString network() const = 0;
    virtual void setFeedId(double value) = 0;
    virtual double feedId() const = 0;
    virtual void setClientId(const QString& value) = 0;
    virtual QString clientId() const = 0;
    virtual void stopPolling() = 0;
    virtual void startPolling() = 0;
    virtual void resetAndUpdate() = 0;
    // Restores a stored sign-in when one is due; whether a token is held.
    virtual bool isLoggedIn() = 0;
    virtual YammerStatusPtr lastYammerConnectionStatus() const = 0;
    virtual void logout() = 0;
    virtual void updateData() = 0;
    virtual void openLogin(bool open) = 0;
};

} // namespace vx::attendee::yammer
