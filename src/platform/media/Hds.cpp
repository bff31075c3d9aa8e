#include "platform/media/Hds.h"

#include <QXmlStreamReader>

#include <limits>

namespace vx::platform::media::hds {

namespace {

// Reads big-endian fields; any read past the end marks the reader broken.
struct Reader {
    QByteArrayView data;
    qsizetype at = 0;
    bool broken = false;

    bool has(qsizetype n) const { return !broken && n >= 0 && data.size() - at >= n; }
    quint64 uint(int bytes)
    {
        if (!has(bytes)) {
            broken = true;
            return 0;
        }
        quint64 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | quint8(data[at + i]);
        at += bytes;
        return v;
    }
    QString string()
    {
        const qsizetype end = data.indexOf('\0', at);
        if (broken || end < 0) {
            broken = true;
            return {};
        }
        QString s = QString::fromUtf8(data.sliced(at, end - at));
        at = end + 1;
        return s;
    }
};

struct Box {
    QByteArray type;
    QByteArrayView body;
};

// The next box of the reader, its size checked against what is left.
std::optional<Box> nextBox(Reader& r, QString* error)
{
    const qsizetype start = r.at;
    quint64 size = r.uint(4);
    const QByteArray type = r.has(4) ? r.data.sliced(r.at, 4).toByteArray() : QByteArray();
    r.uint(4);
    if (size == 1)
        size = r.uint(8);
    else if (size == 0)
        size = quint64(r.data.size() - start);
    const qsizetype header = r.at - start;
    if (r.broken || size < quint64(header) || size > quint64(r.data.size() - start)) {
        if (error)
            *error = QStringLiteral("box size out of bounds");
        r.broken = true;
        return std::nullopt;
    }
    Box b{type, r.data.sliced(r.at, qsizetype(size) - header)};
    r.at = start + qsizetype(size);
    return b;
}

std::optional<Box> onlyBox(QByteArrayView bytes, const char* type, QString* error)
{
    Reader r{bytes};
    while (r.has(8)) {
        auto b = nextBox(r, error);
        if (!b)
            return std::nullopt;
        if (b->type == type)
            return b;
    }
    if (error && error->isEmpty())
        *error = QStringLiteral("no %1 box").arg(QLatin1String(type));
    return std::nullopt;
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

bool readSegmentRuns(QByteArrayView body, Bootstrap& b, QString* error)
{
    Reader r{body};
    r.uint(4); // version and flags
    for (quint64 q = r.uint(1); q > 0 && !r.broken; --q)
        r.string();
    const quint64 count = r.uint(4);
    // Each entry takes 8 bytes: a count beyond the bytes is refused before the list grows.
    if (r.broken || count > quint64((body.size() - r.at) / 8))
        return fail(error, QStringLiteral("segment run table longer than its box"));
    for (quint64 i = 0; i < count; ++i)
        b.segments.append({quint32(r.uint(4)), quint32(r.uint(4))});
    return !r.broken || fail(error, QStringLiteral("truncated segment run table"));
}

bool readFragmentRuns(QByteArrayView body, Bootstrap& b, QString* error)
{
    Reader r{body};
    r.uint(4);
    b.fragmentTimeScale = quint32(r.uint(4));
    for (quint64 q = r.uint(1); q > 0 && !r.broken; --q)
        r.string();
    const quint64 count = r.uint(4);
    if (r.broken || count > quint64((body.size() - r.at) / 16))
        return fail(error, QStringLiteral("fragment run table longer than its box"));
    for (quint64 i = 0; i < count && !r.broken; ++i) {
        FragmentRun f;
        f.firstFragment = quint32(r.uint(4));
        f.firstTimestamp = r.uint(8);
        f.duration = quint32(r.uint(4));
        if (f.duration == 0)
            f.discontinuity = quint8(r.uint(1));
        b.fragments.append(f);
    }
    return !r.broken || fail(error, QStringLiteral("truncated fragment run table"));
}

} // namespace

std::optional<Bootstrap> parseBootstrap(QByteArrayView bytes, QString* error)
{
    auto abst = onlyBox(bytes, "abst", error);
    if (!abst)
        return std::nullopt;
    Reader r{abst->body};
    Bootstrap b;
    r.uint(4);          // version and flags
    r.uint(4);          // bootstrap version
    const quint64 flags = r.uint(1);
    b.live = flags & 0x20;
    b.timeScale = quint32(r.uint(4));
    b.currentMediaTime = r.uint(8);
    r.uint(8);          // SMPTE offset
    b.movieIdentifier = r.string();
    for (quint64 n = r.uint(1); n > 0 && !r.broken; --n)
        r.string();     // servers
    for (quint64 n = r.uint(1); n > 0 && !r.broken; --n)
        r.string();     // qualities
    r.string();         // DRM data
    r.string();         // metadata
    for (quint64 n = r.uint(1); n > 0 && !r.broken; --n) {
        auto box = nextBox(r, error);
        if (!box || box->type != "asrt" || !readSegmentRuns(box->body, b, error)) {
            if (error && error->isEmpty())
                *error = QStringLiteral("segment run table expected");
            return std::nullopt;
        }
    }
    for (quint64 n = r.uint(1); n > 0 && !r.broken; --n) {
        auto box = nextBox(r, error);
        if (!box || box->type != "afrt" || !readFragmentRuns(box->body, b, error)) {
            if (error && error->isEmpty())
                *error = QStringLiteral("fragment run table expected");
            return std::nullopt;
        }
    }
    if (r.broken) {
        if (error && error->isEmpty())
            *error = QStringLiteral("truncated bootstrap");
        return std::nullopt;
    }
    if (b.timeScale == 0 || b.fragmentTimeScale == 0 || b.segments.isEmpty() || b.fragments.isEmpty()) {
        if (error)
            *error = QStringLiteral("bootstrap without its run tables");
        return std::nullopt;
    }
    return b;
}

QList<Fragment> fragmentsOf(const Bootstrap& b, int maxCount)
{
    // Segment of each fragment number, from the segment runs.
    quint64 total = 0;
    QList<std::pair<quint32, quint64>> segmentEnds; // segment number, last fragment number
    for (qsizetype i = 0; i < b.segments.size(); ++i) {
        const SegmentRun& run = b.segments[i];
        const quint32 nextFirst = i + 1 < b.segments.size() ? b.segments[i + 1].firstSegment : run.firstSegment + 1;
        for (quint32 s = run.firstSegment; s < nextFirst && total < quint64(maxCount) && segmentEnds.size() < maxCount; ++s) {
            total += run.fragmentsPerSegment;
            segmentEnds.append({s, total});
        }
    }
    auto segmentOf = [&](quint64 fragmentIndex) -> quint32 { // 1-based count
        for (const auto& [s, end] : segmentEnds)
            if (fragmentIndex <= end)
                return s;
        return segmentEnds.isEmpty() ? 1 : segmentEnds.back().first;
    };
    QList<Fragment> out;
    const quint32 firstFragment = b.fragments.front().firstFragment;
    const double toMs = 1000.0 / b.fragmentTimeScale;
    // Times come from the network: one past what a qint64 can hold is clamped, not wrapped.
    auto ms = [toMs](double ticks) {
        const double v = ticks * toMs;
        return v >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(v);
    };
    for (qsizetype i = 0; i < b.fragments.size(); ++i) {
        const FragmentRun& run = b.fragments[i];
        if (run.duration == 0)
            continue;
        quint32 last = run.firstFragment;
        if (i + 1 < b.fragments.size()) {
            last = b.fragments[i + 1].firstFragment > run.firstFragment ? b.fragments[i + 1].firstFragment - 1 : run.firstFragment;
        } else if (total >= quint64(run.firstFragment - firstFragment + 1)) {
            last = quint32(firstFragment + total - 1);
        }
        for (quint32 f = run.firstFragment; f <= last && out.size() < maxCount; ++f) {
            const quint64 ts = run.firstTimestamp + quint64(f - run.firstFragment) * run.duration;
            out.append({segmentOf(f - firstFragment + 1), f, ms(double(ts)), ms(double(run.duration))});
        }
    }
    return out;
}

std::optional<QByteArrayView> mdatOf(QByteArrayView fragment, QString* error)
{
    auto box = onlyBox(fragment, "mdat", error);
    if (!box)
        return std::nullopt;
    return box->body;
}

const BootstrapInfo* Manifest::bootstrapFor(const ManifestMedia& m) const
{
    for (const BootstrapInfo& b : bootstraps)
        if (b.id == m.bootstrapId || m.bootstrapId.isEmpty())
            return &b;
    return nullptr;
}

std::optional<Manifest> parseManifest(const QByteArray& xml, const QUrl& address, QString* error)
{
    if (xml.size() > kMaxManifestBytes) {
        fail(error, QStringLiteral("manifest too large"));
        return std::nullopt;
    }
    Manifest m;
    QUrl base = address;
    QXmlStreamReader r(xml);
    bool inManifest = false;
    // Media addresses resolve against baseURL when it comes; keep them relative until the end.
    QList<QString> mediaUrls, bootstrapUrls;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = r.name();
        if (name == u"manifest") {
            inManifest = true;
        } else if (!inManifest) {
            break;
        } else if (name == u"id") {
            m.id = r.readElementText();
        } else if (name == u"streamType") {
            m.live = r.readElementText().trimmed() == u"live";
        } else if (name == u"duration") {
            m.duration = r.readElementText().toDouble();
        } else if (name == u"baseURL") {
            base = QUrl(r.readElementText().trimmed());
        } else if (name == u"bootstrapInfo") {
            BootstrapInfo b;
            b.id = r.attributes().value("id").toString();
            bootstrapUrls.append(r.attributes().value("url").toString());
            const QByteArray text = r.readElementText().trimmed().toLatin1();
            if (bootstrapUrls.back().isEmpty())
                b.inlineData = QByteArray::fromBase64(text);
            m.bootstraps.append(b);
        } else if (name == u"media") {
            ManifestMedia md;
            const auto a = r.attributes();
            mediaUrls.append(a.value("url").toString());
            md.bitrate = a.value("bitrate").toInt();
            md.width = a.value("width").toInt();
            md.height = a.value("height").toInt();
            md.bootstrapId = a.value("bootstrapInfoId").toString();
            m.media.append(md);
        } else if (name == u"metadata" && !m.media.isEmpty()) {
            m.media.back().metadata = QByteArray::fromBase64(r.readElementText().trimmed().toLatin1());
        }
    }
    if (r.hasError() || !inManifest) {
        fail(error, r.hasError() ? QStringLiteral("malformed manifest: %1").arg(r.errorString()) : QStringLiteral("not a manifest"));
        return std::nullopt;
    }
    for (qsizetype i = 0; i < m.media.size(); ++i)
        m.media[i].url = base.resolved(QUrl(mediaUrls[i]));
    for (qsizetype i = 0; i < m.bootstraps.size(); ++i)
        if (!bootstrapUrls[i].isEmpty())
            m.bootstraps[i].url = base.resolved(QUrl(bootstrapUrls[i]));
    if (m.media.isEmpty()) {
        fail(error, QStringLiteral("manifest without media"));
        return std::nullopt;
    }
    return m;
}

QUrl fragmentUrl(const ManifestMedia& media, const Fragment& fragment)
{
    QUrl u = media.url;
    u.setPath(u.path() + QStringLiteral("Seg%1-Frag%2").arg(fragment.segment).arg(fragment.fragment));
    return u;
}

} // namespace vx::platform::media::hds
