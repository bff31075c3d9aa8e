// Decoding and encoding a ~1 MB answer of typed records (a list of sessions,
// each with a nested speaker), the shape of the server's larger replies.
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/Convert.h"
#include "platform/amf/Record.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include <benchmark/benchmark.h>

using namespace vx::platform::amf;

namespace {

// Times the decoding and encoding of one synthetic AMF3 payload with Google Benchmark. Two record
// types expose their fields by index, so the codec reaches them through a name list and a matching
// getter and setter. A builder fills a list of sessions that point into a shared pool of speakers,
// and wraps it as an array collection. The decode benchmark encodes that value once, then parses
// the bytes repeatedly against a registry that maps aliases to factories; the encode benchmark
// builds the value once and serializes it repeatedly.
struct BenchSpeaker : Record {
    QString name, company, bio;
    QString amfAlias() const override { return QStringLiteral("com.example.bench.Speaker"); }
    const QStringList& amfFieldNames() const override
    {
        static const QStringList names{QStringLiteral("name"), QStringLiteral("company"), QStringLiteral("bio")};
        return names;
    }
    Value amfGet(int i) const override { return toValue(i == 0 ? name : i == 1 ? company : bio); }
    // The conditional yields the member itself, not a copy, so fromValue writes straight into the
    // chosen field.
    void amfSet(int i, const Value& v) override { fromValue(v, i == 0 ? name : i == 1 ? company : bio); }
};

struct BenchSession : Record {
    QString id, title, summary, room;
    QDateTime startsAt;
    // NaN marks a number that was never set, which 0 could not tell apart from a real zero.
    double duration = std::numeric_limits<double>::quiet_NaN();
    double rating = std::numeric_limits<double>::quiet_NaN();
    qint32 capacity = 0;
    bool featured = false;
    std::shared_ptr<BenchSpeaker> speaker;

    QString amfAlias() const override { return QStringLiteral("com.example.bench.Session"); }
    const QStringList& amfFieldNames() const override
    {
        // Position in this list is the index that amfGet and amfSet switch on: "startsAt" is 4 in
        // all three. A field added or moved here must move in both switches too.
        static const QStringList names{QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("summary"),
                                       QStringLiteral("room"), QStringLiteral("startsAt"), QStringLiteral("duration"),
                                       QStringLiteral("rating"), QStringLiteral("capacity"), QStringLiteral("featured"),
                                       QStringLiteral("speaker")};
        return names;
    }
    Value amfGet(int i) const override
    {
        switch (i) {
        case 0: return toValue(id);
        case 1: return toValue(title);
        case 2: return toValue(summary);
        case 3: return toValue(room);
        case 4: return toValue(startsAt);
        case 5: return toValue(duration);
        case 6: return toValue(rating);
        case 7: return toValue(capacity);
        case 8: return toValue(featured);
        // Index 9, the speaker, lands here, as would any index past the list.
        default: return toValue(speaker);
        }
    }
    void amfSet(int i, const Value& v) override
    {
        switch (i) {
        case 0: fromValue(v, id); break;
        case 1: fromValue(v, title); break;
        case 2: fromValue(v, summary); break;
        case 3: fromValue(v, room); break;
        case 4: fromValue(v, startsAt); break;
        case 5: fromValue(v, duration); break;
        case 6: fromValue(v, rating); break;
        case 7: fromValue(v, capacity); break;
        case 8: fromValue(v, featured); break;
        default: fromValue(v, speaker); break;
        }
    }
};

const Registry& benchRegistry()
{
    // Built on the first call and then shared, so later decode iterations don't pay for
    // registration again.
    static const Registry registry = [] {
        Registry r;
        // The alias must equal what the type's amfAlias() returns, since it ties the name to the
        // factory.
        r.registerClass({QStringLiteral("com.example.bench.Speaker"), QString(), [] { return std::make_shared<BenchSpeaker>(); }});
        r.registerClass({QStringLiteral("com.example.bench.Session"), QString(), [] { return std::make_shared<BenchSession>(); }});
        return r;
    }();
    return registry;
}

// 4000 sessions: distinct ids, titles and summaries; rooms and speakers repeat,
// as they do in a real programme.
Value answer()
{
    auto list = std::make_shared<Array>();
    std::vector<std::shared_ptr<BenchSpeaker>> speakers;
    for (int s = 0; s < 300; ++s) {
        auto sp = std::make_shared<BenchSpeaker>();
        sp->name = QStringLiteral("Speaker %1").arg(s);
        sp->company = QStringLiteral("Company %1").arg(s % 40);
        sp->bio = QStringLiteral("Works on distributed systems and talks about them, speaker number %1.").arg(s);
        speakers.push_back(sp);
    }
    // A fixed UTC instant keeps the payload the same from run to run, whatever the clock or local
    // time zone.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1709210096789, QTimeZone::utc());
    for (int i = 0; i < 4000; ++i) {
        auto s = std::make_shared<BenchSession>();
        // The index becomes eight hex digits, zero-padded and upper-cased: 255 gives
        // "000000FF-5C8D-...".
        s->id = QStringLiteral("%1-5C8D-4E0F-9A1B-2C3D4E5F6071").arg(i, 8, 16, QLatin1Char('0')).toUpper();
        s->title = QStringLiteral("Session %1: building reliable services").arg(i);
        s->summary = QStringLiteral("An hour on queues, retries and idempotent handlers, with examples from production; part %1 of the series.").arg(i);
        s->room = QStringLiteral("Hall %1").arg(i % 12);
        s->startsAt = start.addSecs(i * 900);
        // % and * bind equally, left to right, so this is 45 + (i % 3) * 15: 45, 60 or 75.
        s->duration = 45 + i % 3 * 15;
        s->rating = 3.5 + (i % 10) * 0.15;
        s->capacity = 100 + i % 400;
        s->featured = i % 7 == 0;
        // Sessions share the pointer, not a copy: session 300 holds the same object as session 0,
        // which AMF3 can express as an object reference.
        s->speaker = speakers[i % speakers.size()];
        list->dense.append(Value(s));
    }
    return toArrayCollection(Value(list));
}

void BM_DecodeRecords(benchmark::State& state)
{
    // Encoded before the loop, so that building and encoding the answer stay out of the measured
    // time.
    const QByteArray bytes = encodeAmf3(answer());
    for (auto _ : state) {
        // The decoded value is destroyed at the end of each iteration, so the time includes
        // freeing its records.
        Value v = decodeAmf3(bytes, benchRegistry());
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeRecords)->Unit(benchmark::kMillisecond);

void BM_EncodeRecords(benchmark::State& state)
{
    const Value v = answer();
    // Kept outside the loop because the encoded bytes die with each iteration; the value never
    // changes, so the last size stands for all of them.
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray bytes = encodeAmf3(v);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_EncodeRecords)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main(), so it has to stay outside the unnamed namespace.
BENCHMARK_MAIN();
