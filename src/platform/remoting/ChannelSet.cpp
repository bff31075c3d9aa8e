/*
 * Keeps an ordered, shared list of channels plus weak pointers to the consumers built on it, so
 * that one call can end them all.
 */
#include "platform/remoting/ChannelSet.h"

#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/Consumer.h"

namespace vx::platform::remoting {

ChannelSet::ChannelSet() = default;

ChannelSet::ChannelSet(std::shared_ptr<AmfChannel> channel)
{
    addChannel(std::move(channel));
}

ChannelSet::~ChannelSet() = default;

void ChannelSet::addChannel(std::shared_ptr<AmfChannel> channel)
{
    // Null and repeated channels are dropped, so the loops below can dereference entries
    // unchecked.
    if (channel && !_channels.contains(channel))
        _channels.append(std::move(channel));
}

AmfChannel* ChannelSet::currentChannel() const
{
    return _channels.isEmpty() ? nullptr : _channels.first().get();
}

bool ChannelSet::isConnected() const
{
    for (const auto& c : _channels) {
        if (c->isConnected())
            return true;
    }
    return false;
}

void ChannelSet::disconnectAll()
{
    // Loops over a copy, because a signal handler run by disconnect() may register another
    // consumer.
    const auto consumers = _consumers;
    for (const QPointer<Consumer>& c : consumers) {
        if (c)
            c->disconnect();
    }
    const auto channels = _channels;
    for (const auto& c : channels)
        c->disconnect();
}

void ChannelSet::addConsumer(Consumer* consumer)
{
    // Entries of destroyed consumers have turned null; clear them out here.
    _consumers.removeAll(nullptr);
    _consumers.append(consumer);
}

} // namespace vx::platform::remoting
