/*
 * Rewrites playlists line by line and remembers enough about each to catch loops and pace fetches.
 * vet() holds tags back until the entry they describe arrives, then keeps or drops them together.
 * The addresses a master names are recorded against it, and later calls climb those records to
 * find the path above a playlist. waitBeforeMs() joins the interval stored by vet() with the time
 * stored by fetched(). The maps are all indexed by key() and have no lock.
 */
#include "platform/media/HlsPlaylistGate.h"

#include <QList>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace vx::platform::media {

namespace {

// The value of a quoted attribute of a tag line (URI="..."), or empty.
QByteArray quotedAttribute(const QByteArray& line, const QByteArray& name)
{
    const QByteArray start = name + "=\"";
    qsizetype at = 0;
    while ((at = line.indexOf(start, at)) >= 0) {
        // The name stands on its own: after the tag's colon or a comma.
        if (at > 0 && line[at - 1] != ':' && line[at - 1] != ',') {
            // A longer name that merely ends in this one, such as X-URI for URI, is stepped over
            // and the search goes on behind it.
            at += start.size();
            continue;
        }
        const qsizetype from = at + start.size();
        const qsizetype end = line.indexOf('"', from);
        // An unclosed quote gives an empty value, which vet() treats like a missing URI.
        return end < 0 ? QByteArray() : line.mid(from, end - from);
    }
    return {};
}

} // namespace

bool HlsPlaylistGate::isPlaylist(const QByteArray& head)
{
    // A byte-order mark may come first.
    const QByteArray tag("#EXTM3U");
    return head.startsWith(tag) || (head.startsWith("\xEF\xBB\xBF") && head.mid(3).startsWith(tag));
}

QString HlsPlaylistGate::key(const QString& url)
{
    // "/live/x/../master.m3u8" and "/live/master.m3u8" come out the same. The query stays, so
    // addresses that differ only there remain separate playlists.
    return QUrl(url).adjusted(QUrl::NormalizePathSegments | QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
}

HlsPlaylistGate::Vetted HlsPlaylistGate::vet(const QString& url, const QByteArray& text, bool cut)
{
    Vetted out;
    const QString self = key(url);
    QByteArray body = text;
    if (cut) {
        // "seg9.ts\nseg-cu" is cut back to "seg9.ts\n"; text without a line break is dropped
        // whole.
        const qsizetype end = body.lastIndexOf('\n');
        body.truncate(end < 0 ? 0 : end + 1);
    }
    // The playlists on this one's path: itself and the masters that led to it.
    QList<QString> path{self};
    // Stopping at an address already in the path ends the climb even if the records form a circle.
    for (auto up = _namedBy.find(self); up != _namedBy.end() && !path.contains(up->second);
         up = _namedBy.find(up->second))
        path.append(up->second);

    const QUrl base(url);
    const auto resolve = [&](const QByteArray& reference) {
        return key(base.resolved(QUrl(QString::fromUtf8(reference.trimmed()))).toString());
    };
    // Targets are only gathered here and recorded after the loop, so a refused playlist leaves the
    // maps unchanged.
    QList<QString> named;
    const auto refuse = [&](const QString& target) {
        out.refusal = QStringLiteral("the playlist %1 leads back to %2 on its own path: refused").arg(url, target);
        out.text.clear();
        return out;
    };

    qint64 targetMs = 0;
    int segments = 0;
    int variants = 0;
    bool variantNext = false;
    bool ended = false;
    QByteArray pending; // tags of the entry to come
    out.text.reserve(std::min<qsizetype>(body.size(), kMaxPlaylistBytes));
    qsizetype from = 0;
    while (from < body.size()) {
        qsizetype end = body.indexOf('\n', from);
        if (end < 0)
            end = body.size();
        QByteArray line = body.mid(from, end - from);
        from = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith('#')) {
            if (trimmed.startsWith("#EXT-X-TARGETDURATION:")) {
                // 22 is the length of the tag with its colon. Infinite, unreadable or non-positive
                // values leave the target at 0, and the cap keeps the conversion to an integer in
                // range: 6 gives 6000 ms.
                const double seconds = trimmed.mid(22).trimmed().toDouble();
                if (std::isfinite(seconds) && seconds > 0)
                    targetMs = qint64(std::min(seconds, 86400.0) * 1000);
            } else if (trimmed.startsWith("#EXT-X-ENDLIST")) {
                ended = true;
            } else if (trimmed.startsWith("#EXT-X-STREAM-INF")) {
                variantNext = true;
            } else if (trimmed.startsWith("#EXT-X-MEDIA:")) {
                const QByteArray uri = quotedAttribute(trimmed, "URI");
                if (!uri.isEmpty()) {
                    // Renditions and stream variants share one count. A dropped rendition skips
                    // the line that would add its tag to the pending ones.
                    if (++variants > kMaxVariants) {
                        ++out.dropped;
                        continue;
                    }
                    const QString target = resolve(uri);
                    if (path.contains(target))
                        return refuse(target);
                    named.append(target);
                }
            }
            // The end tag has set the flag by now, so it is not copied; a single one is written
            // after the loop.
            if (!ended)
                pending += line + '\n';
            continue;
        }
        // An entry: a variant after its stream tag, else a segment.
        const bool variant = variantNext;
        // A stream tag describes only the next entry.
        variantNext = false;
        // Dropped entries are counted too: of 21,000 segments the first 20,000 stay and 1,000 are
        // dropped. Their tags must go with them, or they would attach to the next entry kept.
        if (variant ? ++variants > kMaxVariants : ++segments > kMaxSegments) {
            ++out.dropped;
            pending.clear();
            continue;
        }
        // Segments lead to no further playlist, so only variants are checked and recorded.
        if (variant) {
            const QString target = resolve(trimmed);
            if (path.contains(target))
                return refuse(target);
            named.append(target);
        }
        out.text += pending;
        out.text += line + '\n';
        pending.clear();
    }
    // Tags after the last entry belong to none (the end is put back below).
    if (ended || cut)
        out.text += "#EXT-X-ENDLIST\n";
    // emplace keeps an existing record: when two masters name the same playlist, the first one
    // stays its parent.
    for (const QString& target : std::as_const(named))
        _namedBy.emplace(target, self);
    // A missing or zero target duration ends up as the least interval here.
    _intervalMs[self] = std::max(targetMs, kMinRefetchMs);
    return out;
}

qint64 HlsPlaylistGate::waitBeforeMs(const QString& url, qint64 nowMs) const
{
    const QString k = key(url);
    const auto last = _lastFetchMs.find(k);
    if (last == _lastFetchMs.end())
        return 0;
    const auto interval = _intervalMs.find(k);
    // Fetched at 1000 with a target of 6 s, a playlist is due at 7000, so at 5000 the wait is
    // 2000. One that was fetched but never vetted uses the least interval.
    const qint64 due = last->second + (interval != _intervalMs.end() ? interval->second : kMinRefetchMs);
    return std::max<qint64>(0, due - nowMs);
}

void HlsPlaylistGate::fetched(const QString& url, qint64 nowMs)
{
    _lastFetchMs[key(url)] = nowMs;
}

} // namespace vx::platform::media
