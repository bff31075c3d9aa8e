// What the HLS reader is let read of the playlists a server sends: a
// playlist's bytes and entries are bounded far above any real stream's, a
// master that leads back to a playlist on its own path is refused, and a
// playlist is asked again no sooner than its target duration. The reader
// (libavformat on the decode thread) gets the vetted text in place of the
// served one; one gate serves one reader, on its thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace vx::platform::media {

class HlsPlaylistGate {
public:
    // Bytes of one playlist read; the rest is not asked for.
    static constexpr qint64 kMaxPlaylistBytes = 4 * 1024 * 1024;
    // Segments of one playlist kept (some 11 hours of two-second segments).
    static constexpr int kMaxSegments = 20'000;
    // Variants and renditions of one master kept.
    static constexpr int kMaxVariants = 64;
    // The least time between two fetches of one playlist, whatever its
    // target duration says.
    static constexpr qint64 kMinRefetchMs = 1'000;

    struct Vetted {
        QByteArray text;  // what the reader gets
        QString refusal;  // why it gets nothing, when it does not
        int dropped = 0;  // entries past the bounds
    };

    // Whether these first bytes of an answer are a playlist's.
    static bool isPlaylist(const QByteArray& head);

    // The playlist read at the address; `cut` when its read stopped at the
    // byte bound (the last, partial line is dropped and it is taken as ended).
    Vetted vet(const QString& url, const QByteArray& text, bool cut);
    // How long the reader waits before asking the address again: 0 for an
    // address that is no playlist fetched so far, or that is due.
    qint64 waitBeforeMs(const QString& url, qint64 nowMs) const;
    void fetched(const QString& url, qint64 nowMs);

    // The form of an address that two spellings of it share.
    static QString key(const QString& url);

private:
    std::map<QString, QString> _namedBy;          // a playlist's address, and the master's that named it
    std::map<QString, qint64> _intervalMs;        // a playlist's target duration
    std::map<QString, qint64> _lastFetchMs;
};

} // namespace vx::platform::media
