// HTTP Dynamic Streaming: the F4M manifest, the bootstrap box (abst with its
// segment and fragment run tables, asrt and afrt) and fragments, whose mdat
// box holds FLV tags. Every size read from them is checked against the bytes
// that are there before anything is kept for it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace vx::platform::media::hds {

// Limits for what the network hands over, checked before it is downloaded.
constexpr qint64 kMaxManifestBytes = 1024 * 1024;
constexpr qint64 kMaxBootstrapBytes = 1024 * 1024;
constexpr qint64 kMaxFragmentBytes = 32 * 1024 * 1024;

struct SegmentRun {
    quint32 firstSegment = 0;
    quint32 fragmentsPerSegment = 0;
};

struct FragmentRun {
    quint32 firstFragment = 0;
    quint64 firstTimestamp = 0; // in the table's time scale
    quint32 duration = 0;       // 0: a discontinuity entry
    quint8 discontinuity = 0;
};

struct Bootstrap {
    bool live = false;
    quint32 timeScale = 1000;
    quint64 currentMediaTime = 0;
    QString movieIdentifier;
    QList<SegmentRun> segments;
    quint32 fragmentTimeScale = 1000;
    QList<FragmentRun> fragments;
};

// One fragment to download, in order.
struct Fragment {
    quint32 segment = 0;
    quint32 fragment = 0;
    qint64 startMs = 0;
    qint64 durationMs = 0;
};

// Nothing, with the reason in `error`, when the box is broken.
std::optional<Bootstrap> parseBootstrap(QByteArrayView bytes, QString* error = nullptr);
// The fragments the bootstrap lists, for a recorded stream all of them. The
// count is bounded so that a hostile table cannot make a huge list.
QList<Fragment> fragmentsOf(const Bootstrap& bootstrap, int maxCount = 100'000);
// The payload of a fragment's mdat box.
std::optional<QByteArrayView> mdatOf(QByteArrayView fragment, QString* error = nullptr);

struct ManifestMedia {
    QUrl url;           // resolved against the manifest's base
    int bitrate = 0;    // kbit/s
    int width = 0;
    int height = 0;
    QString bootstrapId;
    QByteArray metadata; // an AMF0 onMetaData script body, when given
};

struct BootstrapInfo {
    QString id;
    QUrl url;          // empty when inline
    QByteArray inlineData;
};

struct Manifest {
    QString id;
    bool live = false;
    double duration = 0;
    QList<BootstrapInfo> bootstraps;
    QList<ManifestMedia> media; // in the manifest's order
    const BootstrapInfo* bootstrapFor(const ManifestMedia& m) const;
};

std::optional<Manifest> parseManifest(const QByteArray& xml, const QUrl& address, QString* error = nullptr);

// Where a fragment of a media entry lives: <media url>Seg<n>-Frag<m>.
QUrl fragmentUrl(const ManifestMedia& media, const Fragment& fragment);

} // namespace vx::platform::media::hds
