#include "player/mediaElementFactory/MediaElementFactory.h"

#include "platform/media/MediaElement.h"
#include "player/Events/CdnTypeConstants.h"
#include "player/PlayerI.h"
#include "player/basicStreaming/BasicStreaming.h"

namespace vx::player {

void MediaElementFactory::loadPlugins()
{
    _player.raisePluginLoaded();
}

MediaFactory* MediaElementFactory::use(std::unique_ptr<MediaFactory>& slot, std::unique_ptr<MediaFactory> made)
{
    slot = std::move(made);
    _current = slot.get();
    return _current;
}

void MediaElementFactory::addBasicStreaming(MediaFactory& factory, const BasicStreamingNetwork& network)
{
    // Loaded through a resource without metadata: the plug-in keeps its defaults.
    BasicStreamingPluginInfo plugin(network, factory.network());
    plugin.initializePlugin(URLResource{});
    for (const MediaFactoryItem& item : plugin.items())
        factory.addItem(item);
}

std::unique_ptr<platform::media::MediaElement> MediaElementFactory::createMediaElement(const QString& url, const QString& kind,
                                                                                      bool isLive)
{
    URLResource plain{url};
    plain.live = isLive;
    URLResource streaming = plain;
    streaming.streaming = true;
    streaming.streamType = StreamType::LiveOrRecorded;

    if (kind == QLatin1String(CdnTypeConstants::AKAMAI) || kind == QLatin1String(CdnTypeConstants::PACNET)) {
        const bool akamai = kind == QLatin1String(CdnTypeConstants::AKAMAI);
        MediaFactory* f = use(akamai ? _akamai : _pacnet, std::make_unique<MediaFactory>(_network));
        addBasicStreaming(*f, akamai ? BasicStreamingNetwork::akamai() : BasicStreamingNetwork::pacnet());
        return f->createMediaElement(plain);
    }
    if (kind == QLatin1String(CdnTypeConstants::LIMELIGHT)) {
        streaming.urlIncludesFMSApplicationInstance = !isLive;
        return use(_default, MediaFactory::makeDefault(_network))->createMediaElement(streaming);
    }
    if (kind == QLatin1String(CdnTypeConstants::DIRECT)) {
        streaming.urlIncludesFMSApplicationInstance = isLive;
        return use(_default, MediaFactory::makeDefault(_network))->createMediaElement(streaming);
    }
    if (kind == QLatin1String(CdnTypeConstants::OCTOSHAPE))
        return use(_octoshape, std::make_unique<MediaFactory>(_network))->createMediaElement(plain);
    if (kind == QLatin1String(CdnTypeConstants::HTTP))
        return use(_default, MediaFactory::makeDefault(_network))->createMediaElement(plain);
    return nullptr;
}

} // namespace vx::player
