#pragma once

#include "attendee/networking/model/LinkedInPerson.h"
#include "proxy/flashproxy/features/linkedin/pub/handlers/LinkedInServiceInterfaceListeners.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace vx::attendee::networking {

// Receives a connections answer of the LinkedIn client.
class GetLinkedInConnectionsHandlerI {
public:
    virtual ~GetLinkedInConnectionsHandlerI() = default;
    virtual void getLinkedInConnectionsHandleReturn(const QList<LinkedInPersonPtr>& connections) = 0;
    virtual void getLinkedInConnectionsError() = 0;
};

// Receives a profile answer of the LinkedIn client.
class GetLinkedInProfileHandlerI {
public:
    virtual ~GetLinkedInProfileHandlerI() = default;
    virtual void getLinkedInProfileHandleReturn(const LinkedInPersonPtr& person) = 0;
    virtual void getLinkedInProfileError() = 0;
};

// The attendee's LinkedIn link: signed reads of the connections and of a
// profile. "~" names the attendee. Handlers are held weakly: a handler that
// is gone when its answer arrives is not answered.
class LinkedInProxyI : public flashproxy::linkedin::LinkedInConnectionStatusChangedListenerInterface {
public:
    static inline const QString MY_ID = QStringLiteral("~");

    ~LinkedInProxyI() override = default;

    virtual void connect() = 0;
    virtual void getConnections(const std::weak_ptr<GetLinkedInConnectionsHandlerI>& handler,
                                const QString& personId) = 0;
    virtual void getLinkedInProfile(const std::weak_ptr<GetLinkedInProfileHandlerI>& handler,
                                    const QString& personId) = 0;
    // The attendee's connections ("~") of the latest answer read; none before
    // one, and none again once the attendee signed out of LinkedIn.
    virtual std::optional<QList<LinkedInPersonPtr>> lastConnectionsStored() const = 0;
    virtual bool isFirst(const QString& linkedInId) const = 0;
    virtual void logout() = 0;
    virtual bool isConnected() const = 0;
};

} // namespace vx::attendee::networking
