// HDS playback: reads the F4M manifest and a media entry's bootstrap, then
// downloads the fragments one after another and pushes the FLV tags of their
// mdat boxes to the player. It switches between the manifest's media entries
// (its bitrates) at a fragment boundary.
#pragma once

#include "platform/media/Flv.h"
#include "platform/media/Hds.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace vx::platform::media {

class MediaPlayer;

class HdsSource : public QObject {
    Q_OBJECT
public:
    HdsSource(MediaPlayer& player, QNetworkAccessManager& network);
    ~HdsSource() override;

    // Opens the player and starts with the manifest's first media entry.
    void start(const QUrl& manifest);
    void stop();
    // Downloading (or waiting for room to push what it has).
    bool active() const;

    // Known once the manifest is read.
    const hds::Manifest* manifest() const { return _manifest ? &*_manifest : nullptr; }
    // The entry whose fragments are being pushed; -1 before the first.
    int currentMedia() const { return _media; }
    // From the next fragment on, the entry of this index.
    void switchTo(int mediaIndex);

    // A live stream's bootstrap is read again when its fragments run out;
    // after this many readings that bring nothing new the stream has ended.
    static constexpr int kMaxIdleRefreshes = 10;
    static constexpr int kMinRefreshMs = 500;

signals:
    // The first fragment of another media entry has been read.
    void switched(int mediaIndex);

private:
    using Done = std::function<void(const QByteArray& body)>;
    void fetch(const QUrl& url, qint64 limit, Done done);
    void failed(const QString& why, const QString& code);
    void withBootstrap(int media, std::function<void()> then);
    void nextFragment();
    void onFragment(const QByteArray& body);
    bool pushPending();
    void seek(qint64 ms);
    void refreshLater();
    bool live() const;
    const QList<hds::Fragment>& fragments(int media) const;

    MediaPlayer& _player;
    QNetworkAccessManager& _network;
    QPointer<QNetworkReply> _reply;
    std::optional<hds::Manifest> _manifest;
    QHash<QString, QList<hds::Fragment>> _tables; // by bootstrap id
    int _media = -1;
    int _wanted = 0;
    qsizetype _next = 0;          // index of the next fragment in the current table
    qint64 _nextStartMs = 0;      // where the next fragment starts
    std::deque<FlvTag> _pending;  // refused by a full player input
    SeekGate _seek;
    bool _ended = false;
    bool _opening = false;
    int _idleRefreshes = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0); // guards delayed refreshes
};

} // namespace vx::platform::media
