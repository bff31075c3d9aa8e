#pragma once

#include "platform/remoting/AmfChannel.h"

#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::infra {

// An AMF channel over HTTP that remembers when its requests went out, so
// that a reconnection can tell the server how long ago the last good poll was.
class BaseAMFChannel : public platform::remoting::AmfChannel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.kestrova.common.infra.model.BaseAMFChannel";

    explicit BaseAMFChannel(const QString& id = {}, const QString& endpoint = {}, QObject* parent = nullptr);
    ~BaseAMFChannel() override;

    // The time of the latest request that another request followed with no
    // transport status event between them; 0 when there is none.
    double lastSuccessfulSend() const { return double(_previousTimeStamp); }

    // The client context whose remote endpoint keeps the server's session id
    // (for the in-app web view): its maker's. A context gone takes none.
    void keepSessionIdIn(std::weak_ptr<platform::mvc::ClientContext> context);

protected:
    BaseAMFChannel(const char* qualifiedName, const QString& id, const QString& endpoint, QObject* parent);

private:
    void requestGoingOut();
    void transportStatus(const QString& code, const QString& level);

    QString _category;
    qint64 _currentTimeStamp = 0;
    qint64 _previousTimeStamp = 0;
};

} // namespace vx::infra
