// The bytes of HTTP(S) addresses for the decode thread's reader (a file, an
// HLS playlist and its segments). Requests run on the GUI thread's network;
// the reader opens, reads and seeks from its own thread and waits for bytes.
// Once an address has answered, a transfer that breaks (cut, refused, a
// server error) is no end of the media: the reader waits, the feed says it
// broke, and resume() asks again from the first byte not yet received. The
// Range answer must start there (206 with its Content-Range); a 200 answer is
// the whole body again, and what was already received of it is skipped.
// A transfer from which nothing comes for the silence bound, while the
// reader has room for more, counts as broken as well: a server that stops
// sending but keeps its connection open would otherwise hold playback for good.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class QNetworkAccessManager;
class QNetworkReply;

namespace vx::platform::media {

class HttpFeed : public QObject {
    Q_OBJECT
public:
    // Bytes held per address ahead of the reader; the network waits beyond it.
    static constexpr qint64 kHeldBytes = 1024 * 1024;
    static constexpr qint64 kReadChunk = 64 * 1024;
    // How long a transfer may go without a byte while the reader has room.
    static constexpr int kSilenceBoundMs = 20'000;

    // The reader's side: every call is safe from any thread, and the ones
    // that wait return once the feed stops.
    class Core {
    public:
        // Opens the address's bytes [from, end) (end -1: to its end) and
        // waits for the first answer; -1 when it failed, with the reason.
        int open(const QString& url, qint64 from, qint64 end, QString* why);
        // Up to `size` bytes at the position: 0 at the end, -1 when the
        // transfer failed for good or the feed stopped.
        int read(int id, quint8* data, int size);
        // The new position, or -1 for one outside the address.
        qint64 seek(int id, qint64 offset);
        // The address's length; -1 while unknown.
        qint64 size(int id) const;
        void close(int id);
        void stop();

    private:
        friend class HttpFeed;
        struct Stream {
            QString url;
            qint64 end = -1;
            quint64 generation = 0; // a seek starts a new one: older bytes are dropped
            qint64 position = 0;    // the reader's next byte
            qint64 received = 0;    // the first byte not yet received
            std::deque<QByteArray> chunks;
            qsizetype frontUsed = 0;
            qint64 held = 0;
            qint64 total = -1;
            bool answered = false;  // this generation's request was answered
            bool ended = false;
            bool failed = false;
            bool broken = false;
            bool requestDue = true;
            bool full = false;      // the network waits for the reader
            bool pumpDue = false;
            QString why;
        };
        void post(std::unique_lock<std::mutex>& lock);
        void drop(Stream& s, qint64 bytes);

        mutable std::mutex _mutex;
        std::condition_variable _wake;
        std::map<int, Stream> _streams;
        int _nextId = 1;
        bool _stopped = false;
        bool _answered = false; // some address answered: later failures are breaks
        std::function<void()> _service;
    };

    explicit HttpFeed(QNetworkAccessManager& network, QObject* parent = nullptr);
    // The reader has ended before (it holds the core, not this object).
    ~HttpFeed() override;

    std::shared_ptr<Core> core() const { return _core; }
    // A transfer broke and waits for resume().
    bool broken() const;
    // How long the transfer that broke had been silent when it was given up
    // for its silence; 0 when it broke otherwise.
    int brokenSilenceMs() const { return _brokenSilenceMs; }
    // Body bytes the transfers have handed to the reader so far.
    qint64 bytesReceived() const { return _bytesReceived; }
    // Asks every broken transfer again from its first byte not yet received;
    // a bound (>= 0) shortens how long these new requests may stay silent.
    void resume(int silenceBoundMs = -1);
    // Drops every transfer; the reader's waits end in failure.
    void stop();
    int silenceBound() const { return _silenceBoundMs; }
    void setSilenceBound(int ms) { _silenceBoundMs = ms; }

signals:
    // A transfer broke while none was broken.
    void transferBroken(const QString& why);

private:
    struct Transfer {
        QPointer<QNetworkReply> reply;
        quint64 generation = 0;
        qint64 from = 0;
        qint64 skip = 0; // bytes of a 200 answer already received before
        bool silent = false; // given up after the silence bound
        int silenceMs = 0;   // the bound it was watched with
        qint64 quietSinceMs = 0; // when it was asked, or when its last bytes came
    };
    void service();
    void start(int id, const QString& url, qint64 from, qint64 end, quint64 generation);
    void onAnswer(int id);
    void pump(int id);
    void conclude(int id);
    // Under the core's lock: the stream broke (or failed, when `definite`).
    void trouble(Core::Stream& s, const QString& why, bool definite);
    void tellBroken();
    // Aborts the transfer once nothing has come for the bound while its reader had room.
    void watchSilence(int id, QNetworkReply* reply);

    QNetworkAccessManager& _network;
    std::shared_ptr<Core> _core = std::make_shared<Core>();
    std::map<int, Transfer> _transfers;
    bool _toldBroken = false;
    QString _brokenWhy;
    int _brokenSilenceMs = 0;
    qint64 _bytesReceived = 0;
    int _silenceBoundMs = kSilenceBoundMs;
};

} // namespace vx::platform::media
