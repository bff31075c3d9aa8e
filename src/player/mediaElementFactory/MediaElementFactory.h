// Makes the media element of an address for its delivery kind: each kind
// reads the address its own way, through a media factory made for the call.
#pragma once

#include "player/mediaElementFactory/MediaFactory.h"

namespace vx::player {

class PlayerI;
struct BasicStreamingNetwork;

class MediaElementFactory {
public:
    MediaElementFactory(PlayerI& player, QNetworkAccessManager& network) : _player(player), _network(network) {}

    // Has the player raise the plug-in-loaded event before it returns.
    void loadPlugins();
    // The element, or nothing for a kind without one (an unknown kind
    // leaves the current media factory in place).
    std::unique_ptr<platform::media::MediaElement> createMediaElement(const QString& url, const QString& kind, bool isLive);
    // The factory the last call used; nothing before the first.
    MediaFactory* mediaFactory() const { return _current; }

private:
    MediaFactory* use(std::unique_ptr<MediaFactory>& slot, std::unique_ptr<MediaFactory> made);
    // The networks' basic streaming: an RTMP address read without the
    // application instance, over the network's own connection and stream.
    static void addBasicStreaming(MediaFactory& factory, const BasicStreamingNetwork& network);

    PlayerI& _player;
    QNetworkAccessManager& _network;
    std::unique_ptr<MediaFactory> _akamai, _pacnet, _octoshape, _default;
    MediaFactory* _current = nullptr;
};

} // namespace vx::player
