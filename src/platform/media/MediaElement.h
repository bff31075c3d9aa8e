// What a player plays: one element per source, which loads into a media
// player and reports its load state. An RTMP element connects, makes its net
// stream and hands it out once loaded; an address element reads an HTTP file,
// an HLS playlist or an HDS manifest.
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace vx::platform::rtmp {
class NetConnection;
class NetStream;
struct NetStatusEvent;
} // namespace vx::platform::rtmp

namespace vx::platform::media {

class MediaPlayer;
class RtmpSource;
class HttpFlvSource;
class HdsSource;

enum class LoadState { Uninitialized, Loading, Ready, Unloading, LoadError };
// "uninitialized", "loading", "ready", "unloading", "loadError".
QString loadStateWord(LoadState state);

class MediaElement : public QObject {
    Q_OBJECT
public:
    ~MediaElement() override;

    // Starts loading into the player; the element plays there until unloaded.
    virtual void load(MediaPlayer& player) = 0;
    virtual void unload();
    LoadState loadState() const { return _state; }
    // Net-streamed media hands out its stream and connection once ready.
    virtual bool isNetStreamed() const { return false; }
    virtual rtmp::NetStream* netStream() const { return nullptr; }
    virtual rtmp::NetConnection* netConnection() const { return nullptr; }
    QString url() const { return _url; }

signals:
    void loadStateChanged(vx::platform::media::LoadState state);
    // A failure after loading (a connection that broke).
    void mediaError(const QString& message);

protected:
    explicit MediaElement(QString url) : _url(std::move(url)) {}
    void setLoadState(LoadState state);

private:
    QString _url;
    LoadState _state = LoadState::Uninitialized;
};

// "rtmp://host[:port]/app[/instance]/stream[?query]" (and the rtmps, rtmpt,
// rtmpe forms). With the application instance the segment after the
// application belongs to the connection, else to the stream name.
class RtmpStreamElement : public MediaElement {
    Q_OBJECT
public:
    RtmpStreamElement(const QString& url, bool live, bool applicationInstance);
    ~RtmpStreamElement() override;

    // The connection's address and the stream's name as the address reads;
    // both empty when it is no RTMP address with a stream name.
    static std::pair<QString, QString> split(const QString& url, bool applicationInstance);

    void load(MediaPlayer& player) override;
    void unload() override;
    bool isNetStreamed() const override { return true; }
    rtmp::NetStream* netStream() const override;
    rtmp::NetConnection* netConnection() const override;
    bool isLive() const { return _live; }
    QString connectionUrl() const { return _connectionUrl; }
    QString streamName() const { return _streamName; }

protected:
    // Hooks for delivery networks: the connection, the stream over it and
    // how the stream is played.
    virtual std::unique_ptr<rtmp::NetConnection> createNetConnection();
    virtual void connectNetConnection(rtmp::NetConnection& connection, const QString& url);
    virtual std::unique_ptr<rtmp::NetStream> createNetStream(rtmp::NetConnection& connection);
    virtual void playStream(rtmp::NetStream& stream, const QString& name);
    // A loaded stream that failed for good.
    void failLoaded(const QString& message);

private:
    void onConnectionStatus(const rtmp::NetStatusEvent& event);

    bool _live;
    QString _connectionUrl, _streamName;
    QPointer<MediaPlayer> _player;
    std::unique_ptr<rtmp::NetConnection> _connection;
    std::unique_ptr<rtmp::NetStream> _stream;
    std::unique_ptr<RtmpSource> _source;
};

// An HTTP(S) address: FLV as it downloads, an ".f4m" manifest through HDS,
// everything else (MP4, MP3, HLS) through libavformat.
class AddressElement : public MediaElement {
    Q_OBJECT
public:
    AddressElement(const QString& url, bool live, QNetworkAccessManager& network);
    ~AddressElement() override;
    void load(MediaPlayer& player) override;
    void unload() override;

private:
    bool _live;
    QNetworkAccessManager& _network;
    std::unique_ptr<HttpFlvSource> _flv;
    std::unique_ptr<HdsSource> _hds;
    QPointer<MediaPlayer> _player;
};

} // namespace vx::platform::media
