// Media factories: a list of media kinds, each a test on a resource and a
// maker of an element; the first kind that accepts a resource makes its
// element. The default factory knows RTMP streams and HTTP addresses.
#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;

namespace vx::platform::media {
class MediaElement;
}

namespace vx::player {

enum class StreamType { LiveOrRecorded, Live, Recorded };

// An address; a streaming resource also says whether the address names the
// server's application and its instance before the stream name.
struct URLResource {
    QString url;
    bool streaming = false;
    StreamType streamType = StreamType::LiveOrRecorded;
    bool urlIncludesFMSApplicationInstance = false;
    bool live = false; // whether the stream is asked for as live only
    // Key-value records by namespace, for plug-ins that read settings from them.
    QHash<QString, QVariantMap> metadata;
};

struct MediaFactoryItem {
    QString id;
    std::function<bool(const URLResource&)> canHandleResource;
    std::function<std::unique_ptr<platform::media::MediaElement>(const URLResource&)> create;
};

class MediaFactory {
public:
    // An empty factory knows no kind.
    explicit MediaFactory(QNetworkAccessManager& network) : _network(network) {}
    // A factory with the standard kinds: RTMP streams, then HTTP addresses.
    static std::unique_ptr<MediaFactory> makeDefault(QNetworkAccessManager& network);

    void addItem(MediaFactoryItem item) { _items.push_back(std::move(item)); }
    const std::vector<MediaFactoryItem>& items() const { return _items; }
    // Nothing when no kind accepts the resource.
    std::unique_ptr<platform::media::MediaElement> createMediaElement(const URLResource& resource) const;

    QNetworkAccessManager& network() const { return _network; }

private:
    QNetworkAccessManager& _network;
    std::vector<MediaFactoryItem> _items;
};

} // namespace vx::player
