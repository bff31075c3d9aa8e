// Progressive FLV over HTTP(S): the file is read as it downloads, through the
// demuxer, and its tags are pushed to the player. A seek downloads the file
// again and starts the decoder at the keyframe before the target.
#pragma once

#include "platform/media/Flv.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <deque>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace vx::platform::media {

class MediaPlayer;

class HttpFlvSource : public QObject {
    Q_OBJECT
public:
    // Bytes read from the reply at a time; the reply buffers no more.
    static constexpr qint64 kReadChunk = 64 * 1024;

    HttpFlvSource(MediaPlayer& player, QNetworkAccessManager& network);
    ~HttpFlvSource() override;

    // Opens the player on the address and starts the download; a live
    // stream (an endless file) cannot seek.
    void start(const QUrl& address, bool live = false);
    void stop();
    // Downloading (or waiting for room to push what it has).
    bool active() const;

private:
    void download(qint64 seekMs);
    void pump();
    void onTag(FlvTag tag);
    void finished();
    void complete();
    bool pushPending();

    MediaPlayer& _player;
    QNetworkAccessManager& _network;
    QUrl _address;
    QPointer<QNetworkReply> _reply;
    std::unique_ptr<FlvDemuxer> _demuxer;
    std::deque<FlvTag> _pending; // demuxed, refused by a full player input
    SeekGate _seek;
    bool _ended = false;
    bool _opening = false;
};

} // namespace vx::platform::media
