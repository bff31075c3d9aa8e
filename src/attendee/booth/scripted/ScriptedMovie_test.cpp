#include "attendee/booth/scripted/ScriptedMovie.h"

#include "attendee/infra/view/templates/MovieClipBase.h"
#include "SampleServer.h"
#include "testsupport/SpinUntil.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace vx::attendee::booth {
namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// What marks an address as a scripted movie, and where its description lies.
TEST(ScriptedMovie, MovieAddressesAndTheirDescriptions)
{
    const struct {
        const char* address;
        bool movie;
        const char* record;
    } cases[] = {
        {"booths/pavilion.swf", true, "booths/pavilion.json"},
        {"http://cdn.example/b/PAVILION.SWF", true, "http://cdn.example/b/PAVILION.json"},
        // Only the first one changes.
        {"swfs/a.swf", true, "swfs/a.json"},
        // At the very start it does not count.
        {"swf", false, "swf"},
        {"booths/pavilion.jpg", false, "booths/pavilion.jpg"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(ScriptedMovie::isMovieAddress(QLatin1String(c.address)), c.movie);
        EXPECT_EQ(ScriptedMovie::recordAddressOf(QLatin1String(c.address)), QLatin1String(c.record));
    }
}

// Objects with a position are parts, placed as they stand; the rest are values.
TEST(ScriptedMovie, ADescriptionGivesPartsAndValues)
{
    ScriptedMovie movie;
    movie.setDescription(json(R"({"refData": {
        "TXT_SCROLLER": {"x": 900, "y": 118.5, "width": 1040, "height": 48},
        "REP_STATUS": {"x": 10, "y": 20, "visible": false},
        "COMMUNICATION_PH": {"x": 370},
        "tickerColor": "#24303A", "SCROLL_SPEED": 2, "isInformationOnLeft": true,
        "notAPart": {"colour": 1}}})"));
    ASSERT_TRUE(movie.hasRecord());
    MovieClipBase* scroller = movie.part(QStringLiteral("TXT_SCROLLER"));
    ASSERT_TRUE(scroller);
    EXPECT_EQ(scroller->parentWidget(), &movie);
    EXPECT_DOUBLE_EQ(scroller->y(), 118.5);
    EXPECT_DOUBLE_EQ(scroller->width(), 1040);
    EXPECT_DOUBLE_EQ(movie.part(QStringLiteral("COMMUNICATION_PH"))->y(), 0);
    EXPECT_FALSE(movie.part(QStringLiteral("REP_STATUS"))->isVisibleTo(&movie));
    EXPECT_FALSE(movie.part(QStringLiteral("tickerColor")));
    EXPECT_FALSE(movie.part(QStringLiteral("JUMBOTRON")));
    EXPECT_EQ(movie.value(QStringLiteral("tickerColor")).toString(), QStringLiteral("#24303A"));
    EXPECT_EQ(movie.value(QStringLiteral("SCROLL_SPEED")).toDouble(), 2);
    EXPECT_TRUE(movie.value(QStringLiteral("notAPart")).isValid());
    // A part is no plain value.
    EXPECT_FALSE(movie.value(QStringLiteral("TXT_SCROLLER")).isValid());
    const auto record = movie.refData();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->value(QStringLiteral("TXT_SCROLLER")).value<QObject*>(), scroller);

    // A new description drops the parts of the one before.
    movie.setDescription(json(R"({"refData": {"JUMBOTRON": {"x": 1, "y": 2, "width": 3, "height": 4}}})"));
    EXPECT_FALSE(movie.part(QStringLiteral("TXT_SCROLLER")));
    EXPECT_EQ(movie.findChildren<MovieClipBase*>().size(), 1);
}

// A description without a record object, or none at all, leaves the movie without record.
TEST(ScriptedMovie, NoRecordWithoutARefDataObject)
{
    for (const char* text : {"{}", R"({"refData": 3})", R"({"refData": [1, 2]})"}) {
        SCOPED_TRACE(text);
        ScriptedMovie movie;
        movie.setDescription(json(R"({"refData": {"REP_STATUS": {"x": 1}}})"));
        movie.setDescription(json(text));
        EXPECT_FALSE(movie.hasRecord());
        EXPECT_FALSE(movie.refData());
        EXPECT_FALSE(movie.part(QStringLiteral("REP_STATUS")));
        EXPECT_TRUE(movie.findChildren<MovieClipBase*>().isEmpty());
    }
}

// Against the sample server: the sample's movie comes with its record; a
// movie whose description is missing comes without one.
TEST(ScriptedMovieLoader, LoadsTheDescriptionBesideTheMovie)
{
    sampleserver::SampleServer server;
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event")));
    QWidget parent;
    ScriptedMovieLoader loader;
    const struct {
        const char* address;
        bool record;
    } cases[] = {{"/static/booths/scripted/pavilion.swf", true}, {"/static/booths/scripted/missing.swf", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        ScriptedMovie* movie = nullptr;
        bool done = false;
        loader.load(server.baseUrl() + QLatin1String(c.address), &parent, [&](ScriptedMovie* m) {
            movie = m;
            done = true;
        });
        ASSERT_TRUE(vx::test::spinUntil([&] { return done; }));
        ASSERT_TRUE(movie);
        EXPECT_EQ(movie->parentWidget(), &parent);
        EXPECT_EQ(movie->hasRecord(), c.record);
        EXPECT_EQ(movie->part(QStringLiteral("TXT_SCROLLER")) != nullptr, c.record);
    }
}

// A new load drops the answer of the one before: only the last is handed over.
TEST(ScriptedMovieLoader, ANewLoadDropsThePendingOne)
{
    sampleserver::SampleServer server;
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event")));
    QWidget parent;
    ScriptedMovieLoader loader;
    int first = 0;
    int second = 0;
    loader.load(server.baseUrl() + QStringLiteral("/static/booths/scripted/pavilion.swf"), &parent,
                [&](ScriptedMovie*) { ++first; });
    loader.load(server.baseUrl() + QStringLiteral("/static/booths/scripted/pavilion.swf"), &parent,
                [&](ScriptedMovie*) { ++second; });
    ASSERT_TRUE(vx::test::spinUntil([&] { return second == 1; }));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(parent.findChildren<ScriptedMovie*>().size(), 1);
}

} // namespace
} // namespace vx::attendee::booth
