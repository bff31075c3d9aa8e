#pragma once

#include "proxy/flashproxy/features/twitter/pub/handlers/TwitterServiceInterfaceListeners.h"

#include <memory>

namespace vx::platform::collections {
class ListCollection;
}
namespace vx::flashproxy::twitter {
struct TwitterConnectionStatusFDTO;
}

namespace vx::attendee::twitter {

// The Twitter roll's model: whether the attendee is signed in, and the one
// tweet list (items: ObjectRef of a Tweet) that every roll on screen shows.
class TwitterProxyI : public flashproxy::twitter::TwitterConnectionStatusChangedListenerInterface {
public:
    ~TwitterProxyI() override = default;

    virtual platform::collections::ListCollection* tweetsArray() const = 0;
    // Starts a fresh roll for the hashtag and searches at once.
    virtual void setHashTag(const QString& hashTag) = 0;
    virtual void stopPolling() = 0;
    // The first tick comes one period later; a running timer goes on.
    virtual void startPolling() = 0;
    virtual bool isLoggedIn() = 0;
    virtual std::shared_ptr<flashproxy::twitter::TwitterConnectionStatusFDTO> lastTwitterConnectionStatus() const = 0;
    // Signs out here only: token, list, polling and the stored token go.
    virtual void logout() = 0;
};

} // namespace vx::attendee::twitter
