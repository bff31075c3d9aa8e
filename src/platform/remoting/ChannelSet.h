// The channels an agent may use; the first one carries the messages.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>

#include <memory>

namespace vx::platform::remoting {

class AmfChannel;
class Consumer;

class ChannelSet {
public:
    ChannelSet();
    explicit ChannelSet(std::shared_ptr<AmfChannel> channel);
    ~ChannelSet();
    ChannelSet(const ChannelSet&) = delete;
    ChannelSet& operator=(const ChannelSet&) = delete;

    void addChannel(std::shared_ptr<AmfChannel> channel);
    const QList<std::shared_ptr<AmfChannel>>& channels() const { return _channels; }
    AmfChannel* currentChannel() const; // nullptr when empty
    bool isConnected() const;

    // Disconnects the consumers of the set first (so that they do not
    // resubscribe), then every channel.
    void disconnectAll();

private:
    friend class Consumer;
    void addConsumer(Consumer* consumer);

    QList<std::shared_ptr<AmfChannel>> _channels;
    QList<QPointer<Consumer>> _consumers;
};

} // namespace vx::platform::remoting
