// An AMF channel: Flex messaging over HTTP(S) POSTs of AMF0 packets carrying
// AMF3 messages. Messages sent in one turn of the event loop share one
// request; the first send connects the channel with a client ping.
#pragma once

#include "platform/remoting/Fault.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>

namespace vx::platform::amf {
class AbstractMessage;
}

namespace vx::platform::remoting {

class Consumer;

class AmfChannel : public QObject {
    Q_OBJECT

public:
    using ResultHandler = std::function<void(const std::shared_ptr<amf::AbstractMessage>& reply)>;
    using FaultHandler = std::function<void(const Fault& fault)>;
    // Receives the text of an "AppendToGatewayUrl" header.
    using GatewayUrlHook = std::function<void(const QString& text)>;

    static constexpr int DEFAULT_POLLING_INTERVAL = 3000; // ms

    AmfChannel(const QString& id, const QString& endpoint, QObject* parent = nullptr);
    ~AmfChannel() override;

    QString id() const;
    QString endpoint() const;  // as configured
    QString requestUrl() const; // where requests go: the endpoint plus an appended gateway suffix
    bool isSecure() const;     // https
    bool isConnected() const;
    bool usesSmallMessages() const; // the ping acknowledgement announced them
    // HTTP requests whose answers are awaited (the disconnect command's is not).
    int pendingRequests() const;

    // Sends an agent's message (stamped with "DSId" and "DSEndpoint"), after
    // connecting when needed. Exactly one of the handlers runs, later.
    void send(std::shared_ptr<amf::AbstractMessage> message, ResultHandler onResult, FaultHandler onFault);

    // Sends the disconnect command without awaiting its reply; replies still
    // pending get "Client.Error.DeliveryInDoubt", unsent messages
    // "Client.Error.MessageSend". A later send connects again.
    void disconnect();

    // Without a hook the suffix is appended to the endpoint for later requests.
    void setGatewayUrlHook(GatewayUrlHook hook);
    // 0: no timeout. A call past it fails with "Client.Error.RequestTimeout"
    // and a request left with no call waiting on it is given up; a reply that
    // comes later is ignored. Polls keep their own wait.
    void setRequestTimeout(int ms);
    int requestTimeout() const;
    // An answer longer than this is not read further: its calls fail as
    // calls whose answer could not be read. The server is outside input.
    static constexpr qint64 DEFAULT_MAX_ANSWER_BYTES = 32 * 1024 * 1024;
    void setMaxAnswerBytes(qint64 bytes);
    qint64 maxAnswerBytes() const;

    // Polling: the channel polls while a subscribed consumer uses it.
    void setPollingEnabled(bool enabled);
    bool pollingEnabled() const;
    void setPollingInterval(int ms); // takes effect at once on a running loop
    int pollingInterval() const;

signals:
    void connected();
    void disconnected();
    void fault(const vx::platform::remoting::Fault& fault);
    // Before each HTTP request goes out.
    void requestSending();
    // A status event of the transport (a failed request): code and level.
    void statusEvent(const QString& code, const QString& level);

private:
    friend class Consumer;
    void addPollingConsumer(Consumer* consumer);
    void removePollingConsumer(Consumer* consumer);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace vx::platform::remoting
