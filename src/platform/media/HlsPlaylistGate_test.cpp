#include "platform/media/HlsPlaylistGate.h"

#include <gtest/gtest.h>

using vx::platform::media::HlsPlaylistGate;

namespace {

const QString kMaster = QStringLiteral("http://127.0.0.1:8080/live/master.m3u8");

QByteArray mediaPlaylist(int segments, bool ended = true)
{
    QByteArray text("#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXT-X-MEDIA-SEQUENCE:0\n");
    for (int i = 0; i < segments; ++i)
        text += "#EXTINF:6.0,\nseg" + QByteArray::number(i) + ".ts\n";
    if (ended)
        text += "#EXT-X-ENDLIST\n";
    return text;
}

QByteArray master(const QList<QByteArray>& variants)
{
    QByteArray text("#EXTM3U\n");
    for (const QByteArray& v : variants)
        text += "#EXT-X-STREAM-INF:BANDWIDTH=800000\n" + v + "\n";
    return text;
}

int entries(const QByteArray& text)
{
    int count = 0;
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            ++count;
    return count;
}

} // namespace

// A playlist with more entries than a stream has keeps the first ones and
// its end; one read up to the byte bound loses its partial last line and is
// taken as ended; a master keeps its first variants.
TEST(HlsPlaylistGate, KeepsPlaylistsToTheirBounds)
{
    const struct {
        const char* name;
        QByteArray text;
        bool cut;
        int kept;
        int dropped;
    } cases[] = {
        {"a stream's playlist", mediaPlaylist(300), false, 300, 0},
        {"segments past the bound", mediaPlaylist(HlsPlaylistGate::kMaxSegments + 1000), false,
         HlsPlaylistGate::kMaxSegments, 1000},
        {"read to the byte bound", mediaPlaylist(10, false) + "#EXTINF:6.0,\nseg-cut-he", true, 10, 0},
        {"variants past the bound", master(QList<QByteArray>(HlsPlaylistGate::kMaxVariants + 5, "v.m3u8")), false,
         HlsPlaylistGate::kMaxVariants, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HlsPlaylistGate gate;
        const HlsPlaylistGate::Vetted vetted = gate.vet(kMaster, c.text, c.cut);
        EXPECT_TRUE(vetted.refusal.isEmpty());
        EXPECT_EQ(entries(vetted.text), c.kept);
        EXPECT_EQ(vetted.dropped, c.dropped);
        EXPECT_TRUE(vetted.text.startsWith("#EXTM3U\n"));
        if (!c.text.contains("STREAM-INF")) {
            EXPECT_TRUE(vetted.text.endsWith("seg" + QByteArray::number(c.kept - 1) + ".ts\n#EXT-X-ENDLIST\n"));
        }
    }
}

// A master naming itself, however spelled, or a variant that leads back to
// the master is refused; a master naming its variants, and the variants
// read after it, are not.
TEST(HlsPlaylistGate, RefusesAPlaylistOnItsOwnPath)
{
    const struct {
        const char* name;
        QByteArray text;
    } selfNaming[] = {
        {"relative", master({"master.m3u8"})},
        {"dotted", master({"low.m3u8", "./x/../master.m3u8"})},
        {"absolute", master({kMaster.toUtf8()})},
        {"rendition", "#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",NAME=\"en\",URI=\"master.m3u8\"\n"
                      "#EXT-X-STREAM-INF:BANDWIDTH=1,AUDIO=\"a\"\nlow.m3u8\n"},
    };
    for (const auto& c : selfNaming) {
        SCOPED_TRACE(c.name);
        HlsPlaylistGate gate;
        const HlsPlaylistGate::Vetted vetted = gate.vet(kMaster, c.text, false);
        EXPECT_TRUE(vetted.refusal.contains(QStringLiteral("refused"))) << qPrintable(vetted.refusal);
        EXPECT_TRUE(vetted.text.isEmpty());
    }

    HlsPlaylistGate gate;
    const QString low = QStringLiteral("http://127.0.0.1:8080/live/low.m3u8");
    EXPECT_TRUE(gate.vet(kMaster, master({"low.m3u8", "high.m3u8"}), false).refusal.isEmpty());
    EXPECT_TRUE(gate.vet(low, mediaPlaylist(3, false), false).refusal.isEmpty());
    EXPECT_TRUE(gate.vet(low, mediaPlaylist(4, false), false).refusal.isEmpty()) << "a live playlist read again";
    EXPECT_FALSE(gate.vet(low, master({"other.m3u8", "/live/master.m3u8"}), false).refusal.isEmpty())
        << "a variant that names the master";
}

// A playlist is due again after its target duration, and no sooner than the
// least interval when it names none or zero.
TEST(HlsPlaylistGate, SpacesFetchesOfAPlaylistByItsTargetDuration)
{
    HlsPlaylistGate gate;
    const QString live = QStringLiteral("http://127.0.0.1:8080/live/low.m3u8");
    const QString zero = QStringLiteral("http://127.0.0.1:8080/live/zero.m3u8");
    EXPECT_EQ(gate.waitBeforeMs(live, 1000), 0) << "never fetched";
    gate.fetched(live, 1000);
    gate.vet(live, mediaPlaylist(3, false), false);
    gate.fetched(zero, 1000);
    gate.vet(zero, "#EXTM3U\n#EXT-X-TARGETDURATION:0\n#EXTINF:0,\ns.ts\n", false);
    EXPECT_EQ(gate.waitBeforeMs(live, 1000), 6000);
    EXPECT_EQ(gate.waitBeforeMs(live, 5000), 2000);
    EXPECT_EQ(gate.waitBeforeMs(live, 7000), 0);
    EXPECT_EQ(gate.waitBeforeMs(zero, 1000), HlsPlaylistGate::kMinRefetchMs);
    EXPECT_EQ(gate.waitBeforeMs(QStringLiteral("http://127.0.0.1:8080/live/seg0.ts"), 1000), 0);
}
