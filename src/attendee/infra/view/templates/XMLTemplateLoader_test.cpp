/*
 * Drives XMLTemplateLoader against a small HTTP server on loopback and checks the layer it builds,
 * the picture it shows and the events it sends. A test fills the server's table of paths, sets an
 * address on a loader and runs the event loop until a completion or an error is counted. The
 * loader first asks for the descriptor, then for the picture, and doubles the measures of both,
 * which is why expected numbers are twice the served ones. The location type, the shared image
 * loader's timeout, the log targets and the holder's factory outlive a single test, so whoever
 * changes one must put it back.
 */
#include "attendee/infra/view/templates/XMLTemplateLoader.h"

#include "attendee/infra/view/templates/TemplateRecords.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "platform/logging/Log.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "testsupport/SpinUntil.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace vx::attendee;
using vx::flashproxy::LocationTypeConstants;
using vx::platform::ui::Event;
using vx::platform::ui::ImageView;
using vx::test::spinUntil;

namespace {

// Encodes a plain picture of the given size in memory. The tests read the loader's size as twice
// this one, so {100, 60} here shows up as 200 by 120.
QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; filling it makes the encoded bytes the same on each
    // run.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Serves descriptors and pictures by path on loopback; a path not served
// answers 404. Answers to held paths wait until released.
class TemplateServer {
public:
    // Both routes feed one handler, which differs only in the number of path segments matched. A
    // path of three segments matches neither route and would not be recorded in requests.
    TemplateServer()
    {
        // The handler captures this object's address, so the server must stay where it was built
        // and cannot be copied or moved.
        const auto handle = [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            const QString path = request.url().path();
            // Recorded before the held check, so count() also sees a request whose answer is still
            // being kept back.
            requests << path;
            if (held.contains(path)) {
                // Moving the responder into the map keeps the connection unanswered after the
                // handler returns. The map has one slot per path, so a held path suits one
                // outstanding request at a time.
                waiting.emplace(path, std::make_unique<QHttpServerResponder>(std::move(responder)));
                return;
            }
            answer(path, responder);
        };
        server.route("/<arg>", [handle](const QString&, const QHttpServerRequest& request,
                                        QHttpServerResponder&& responder) { handle(request, std::move(responder)); });
        server.route("/<arg>/<arg>",
                     [handle](const QString&, const QString&, const QHttpServerRequest& request,
                              QHttpServerResponder&& responder) { handle(request, std::move(responder)); });
        // Port 0 lets the system choose a free port, and the chosen one is returned. Parallel test
        // runs therefore do not collide, and url() needs this value before it can build an
        // address.
        port = server.listen(QHostAddress::LocalHost, 0);
    }

    // The path must bring its own leading slash, as nothing is put between it and the port.
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path); }

    // Lifts the hold first, so later requests for the path are answered at once, then answers the
    // one that waits. If no request has arrived yet, lifting the hold is the whole effect.
    void release(const QString& path)
    {
        held.remove(path);
        auto it = waiting.find(path);
        if (it == waiting.end())
            return;
        // The map entry owns the responder, so the answer has to be written before the entry is
        // erased.
        answer(path, *it->second);
        waiting.erase(it);
    }

    int count(const QString& path) const { return int(requests.count(path)); }

    // Looked up when the answer is written, not when the request arrives. A test may therefore
    // replace a text between two loads, and a held answer carries what is stored at its release.
    QHash<QString, QByteArray> files;
    QSet<QString> held;
    QStringList requests;

private:
    void answer(const QString& path, QHttpServerResponder& responder)
    {
        if (!files.contains(path)) {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
            return;
        }
        // The ".jpg" paths carry what png() produced, hence the PNG content type; the other paths
        // are descriptors and go out as plain text.
        const bool picture = path.endsWith(QLatin1String(".jpg"));
        responder.write(files.value(path), picture ? "image/png" : "text/plain");
    }

    // Declared before the waiting responders, so on destruction those go first, while the server
    // still exists.
    QHttpServer server;
    std::map<QString, std::unique_ptr<QHttpServerResponder>> waiting;
    quint16 port = 0;
};

// What a loader dispatched.
struct Dispatched {
    // The listeners keep this object's address, so it must stay in place and uncopied for as long
    // as the loader can dispatch. The counts grow over several loads unless a test resets them.
    explicit Dispatched(XMLTemplateLoader& loader)
    {
        loader.addEventListener(QString::fromLatin1(ImageView::COMPLETE), nullptr, [this](Event&) { ++completions; });
        loader.addEventListener(QString::fromLatin1(ImageView::IO_ERROR), nullptr,
                                [this](Event& e) { errors << e.dataAs<QString>(); });
    }
    int completions = 0;
    QStringList errors;
    // True after either outcome, and it stays true. A second wait on the same object needs the
    // counts cleared first, or it ends before anything has happened.
    bool any() const { return completions > 0 || !errors.isEmpty(); }
};

struct Logged : vx::platform::logging::LogTarget {
    QStringList lines;
    void logEvent(const vx::platform::logging::LogEvent& event) override
    {
        // Level, category and message are joined by blanks, so a test can pick out lines by a
        // "LEVEL category" prefix with one string filter.
        lines << vx::platform::logging::levelName(event.level) + " " + event.category + " " + event.message;
    }
};

// The built-in layouts follow the type set last; each test leaves it as found.
class ScopedNewLocationType {
public:
    // The initializer list reads the current type before the body overwrites it; the other order
    // would save the new value and restore nothing.
    explicit ScopedNewLocationType(const QString& type) : _before(XMLTemplateLoader::newLocationType())
    {
        XMLTemplateLoader::setNewLocationType(type);
    }
    ~ScopedNewLocationType() { XMLTemplateLoader::setNewLocationType(_before); }

private:
    QString _before;
};

// The shared loader is everyone's; a test that shortens its timeout puts it back.
class ScopedTransferTimeout {
public:
    ScopedTransferTimeout(vx::platform::ui::ImageLoader& loader, int ms) : _loader(loader), _before(loader.transferTimeout())
    {
        // _before already holds the old timeout here, because members are initialised ahead of the
        // constructor's body.
        loader.setTransferTimeout(ms);
    }
    ~ScopedTransferTimeout() { _loader.setTransferTimeout(_before); }

private:
    vx::platform::ui::ImageLoader& _loader;
    int _before;
};

// The names of the layer's placeholders, in child order.
QStringList placeholderNames(const QWidget* layer)
{
    // Restricted to direct children, so clips nested inside a placeholder do not appear in the
    // list. The order compared by the tests is thus the order in which the layer holds its
    // children.
    QStringList names;
    for (const MovieClipBase* clip : layer->findChildren<MovieClipBase*>(Qt::FindDirectChildrenOnly))
        names << clip->objectName();
    return names;
}

struct Rect {
    qreal x, y, width, height;
};

// Compares position and size with a placeholder's. The ASSERT guards the dereferences below, but
// it leaves this helper alone: the calling test carries on with its next check.
void expectClip(const TemplateClip& clip, Rect expected, const char* what)
{
    ASSERT_TRUE(clip) << what;
    // EXPECT_NEAR fails on NaN, so a position has to be a real number. A missing coordinate is
    // expected as 0, whereas a missing size is expected as NaN.
    EXPECT_NEAR(clip->x(), expected.x, 1e-9) << what;
    EXPECT_NEAR(clip->y(), expected.y, 1e-9) << what;
    // NaN compares unequal even to itself, so an expected NaN is tested with isnan. Otherwise a
    // difference below 1e-9 is accepted, since doubling decimal fractions need not be exact.
    const auto same = [](qreal actual, qreal wanted) {
        return std::isnan(wanted) ? std::isnan(actual) : std::abs(actual - wanted) < 1e-9;
    };
    EXPECT_TRUE(same(clip->width(), expected.width)) << what << " width " << clip->width();
    EXPECT_TRUE(same(clip->height(), expected.height)) << what << " height " << clip->height();
}

// Stands for a width or height that was not set, which the checks keep apart from a size of 0.
constexpr qreal NaN = std::numeric_limits<qreal>::quiet_NaN();

class XMLTemplateLoaderTest : public ::testing::Test {
protected:
    // Sets the address and waits for the loader's completion or failure.
    void load(XMLTemplateLoader& loader, Dispatched& seen, const QString& path)
    {
        // The server lives on the test's own thread, so it can answer only while the wait below
        // lets events run. A timed-out ASSERT returns from load(), not from the test that called
        // it.
        loader.setSource(server.url(path));
        ASSERT_TRUE(spinUntil([&] { return seen.any(); })) << path.toStdString();
    }

    // GoogleTest builds a new fixture for each test, so files, holds and recorded requests start
    // empty every time.
    TemplateServer server;
};

} // namespace

// The picture address comes from the first lower-case "swf" of a ".swf"
// address, the descriptor address from the first "jpg" of the picture's.
TEST_F(XMLTemplateLoaderTest, PictureAndDescriptorAddresses)
{
    // The three columns are paths; url() puts the same host and port in front of them before the
    // comparison.
    struct Case {
        const char* path;
        const char* picture;
        const char* descriptor;
    };
    // Both replacements take the first match in the address. For "/swf/booth.swf" the folder is
    // hit twice: "swf" becomes "jpg", then that "jpg" becomes "txt", and the file name keeps its
    // ending.
    const Case cases[] = {
        {"/t/hall1.swf", "/t/hall1.jpg", "/t/hall1.txt"},
        {"/t/x.jpg", "/t/x.jpg", "/t/x.txt"},
        // Passes the lower-case test but holds no lower-case "swf" nor "jpg".
        {"/t/X.SWF", "/t/X.SWF", "/t/X.SWF"},
        // The folder's "swf" comes first.
        {"/swf/booth.swf", "/jpg/booth.swf", "/txt/booth.swf"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because the descriptor's path is later read as the first request
        // recorded.
        server.requests.clear();
        XMLTemplateLoader loader;
        loader.setSource(server.url(QString::fromLatin1(c.path)));
        // Checked straight after setSource, before events run: the picture address is known
        // without waiting for an answer.
        EXPECT_EQ(loader.source(), server.url(QString::fromLatin1(c.picture))) << c.path;
        // Waits for the request to arrive, not for an outcome. Nothing is served here, so the
        // answer would be 404, which does not matter for the address.
        ASSERT_TRUE(spinUntil([&] { return !server.requests.isEmpty(); })) << c.path;
        EXPECT_EQ(server.requests.first(), QString::fromLatin1(c.descriptor)) << c.path;
    }
}

// A main hall descriptor: its rectangles doubled, the layer's placeholders in
// order, ignored keys left out, then the picture and the sizing to it.
TEST_F(XMLTemplateLoaderTest, MainHallDescriptorThenPicture)
{
    // The keys are deliberately in another order than the placeholders expected below. Some carry
    // extra or null fields to show what is skipped.
    server.files["/t/hall.txt"] = R"({
        "type": "MainHallRefData", "menuLocation": "left",
        "sponsorsWidth": 300, "sponsorsHeight": 40,
        "jumbotronPH": {"x": 10, "y": 20.5, "width": 30, "height": 40,
                        "topLeft": {"x": 1, "y": 1, "length": 5}, "left": 7},
        "greetingBtnMC": {"x": 1, "y": 2, "width": 3, "height": 4},
        "buttonsMC": {"x": -5, "y": 6, "width": 7, "height": 8},
        "sponsorsPH": {"x": 100, "y": null},
        "jumbotronGFX": {"x": 1, "y": 1, "width": 1, "height": 1},
        "greetingPH": {"x": 1, "y": 1, "width": 1, "height": 1},
        "buttonsArray": ["bg.a", "bg.b"], "brandingPrimaryColorObjects": ["bg"]
    })";
    server.files["/t/hall.jpg"] = png({100, 60});
    XMLTemplateLoader loader;
    Dispatched seen(loader);
    load(loader, seen, "/t/hall.swf");

    EXPECT_EQ(seen.completions, 1);
    EXPECT_TRUE(seen.errors.isEmpty());
    // Comparing the whole list proves the order as well as the number: one descriptor request,
    // then one picture request.
    EXPECT_EQ(server.requests, (QStringList{"/t/hall.txt", "/t/hall.jpg"}));
    EXPECT_EQ(loader.size(), QSize(200, 120));
    TemplateLayer* layer = loader.movieClip();
    ASSERT_NE(layer, nullptr);
    // The order is the loader's own: the descriptor lists jumbotronPH first, yet it is third here.
    // The rectangle under "buttonsMC" appears as locationPH.
    EXPECT_EQ(placeholderNames(layer), (QStringList{"locationPH", "sponsorsPH", "jumbotronPH", "greetingBtnMC"}));
    auto record = std::dynamic_pointer_cast<MainHallRefData>(layer->refData());
    ASSERT_NE(record, nullptr);
    expectClip(record->locationPH, {-10, 12, 14, 16}, "locationPH");
    // Given x 100 and a null y with no size, the clip lands at 200 and 0 and its width and height
    // remain NaN.
    expectClip(record->sponsorsPH, {200, 0, NaN, NaN}, "sponsorsPH");
    expectClip(record->jumbotronPH, {20, 41, 60, 80}, "jumbotronPH");
    expectClip(record->greetingBtnMC, {2, 4, 6, 8}, "greetingBtnMC");
    EXPECT_EQ(record->menuLocation, "left");
    EXPECT_TRUE(record->background.isEmpty());
    // From here on, keys that were present in the descriptor must have left the record's fields
    // unset, down to sponsorsWidth, which was given as 300 and is still NaN.
    EXPECT_FALSE(record->buttonsMC);
    EXPECT_FALSE(record->jumbotronGFX);
    EXPECT_FALSE(record->greetingPH);
    EXPECT_TRUE(record->buttonsArray.isEmpty());
    EXPECT_TRUE(record->brandingPrimaryColorObjects.isEmpty());
    EXPECT_TRUE(std::isnan(record->sponsorsWidth));
}

// A booth's sign parts are placed relative to the sign only when there is
// one; stand parts take x and y only; the slogan and the information button
// stay out of the layer; the stand's placement is read field by field.
TEST_F(XMLTemplateLoaderTest, BoothDescriptorWithAndWithoutSign)
{
    // Shared by both booths so that the sign is the one difference between them. The text starts
    // and ends without braces, and the two descriptors below wrap it.
    const QByteArray parts = R"(
        "logoPH": {"x": 1, "y": 2, "width": 3, "height": 4},
        "tickerPH": {"x": 5, "y": 6, "width": 7, "height": 8},
        "sloganText": {"x": 10, "y": 20, "width": 30, "height": 40},
        "comStand": {"x": 1, "y": 1, "width": 9, "height": 9},
        "repComStandMC": {"x": 2, "y": 2, "width": 9, "height": 9},
        "repFullPH": {"x": 3, "y": 3, "width": 9, "height": 9},
        "repFullMask": {"x": 4, "y": 4, "width": 9, "height": 9},
        "informationBtn": {"x": 50, "y": 60, "width": 9, "height": 9},
        "greetingBtnMC": {"x": 0, "y": 0, "width": 1, "height": 1},
        "tickerColor": "#123456",
        "commStandLocation": {"alignTop": false, "left": 0, "top": 98, "bottom": 5,
                              "isInformationOnLeft": 0, "isWideMediaWall": true})";
    server.files["/t/signed.txt"] =
        "{\"type\": \"BoothRefData\", \"signMC\": {\"x\": 100, \"y\": -10, \"width\": 50, \"height\": 5}," + parts + "}";
    server.files["/t/unsigned.txt"] = "{\"type\": \"BoothRefData\"," + parts + "}";

    struct Case {
        const char* path;
        QPointF sign; // scaled
        // The two lists differ by "signMC" alone; the order of the others does not depend on the
        // sign.
        QStringList placeholders;
    };
    const Case cases[] = {
        {"/t/signed.swf", {200, -20},
         {"comStand", "repComStandMC", "signMC", "logoPH", "repFullPH", "repFullMask", "tickerPH", "greetingBtnMC"}},
        {"/t/unsigned.swf", {0, 0},
         {"comStand", "repComStandMC", "logoPH", "repFullPH", "repFullMask", "tickerPH", "greetingBtnMC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        XMLTemplateLoader loader;
        Dispatched seen(loader);
        load(loader, seen, QString::fromLatin1(c.path));
        ASSERT_NE(loader.movieClip(), nullptr);
        // No picture is served: the layer is there and the failure is told.
        EXPECT_EQ(seen.errors.size(), 1);
        // value(0) yields an empty string for an empty list, so a missing error fails the check
        // here instead of reading past the end.
        EXPECT_FALSE(seen.errors.value(0).isEmpty());
        EXPECT_EQ(placeholderNames(loader.movieClip()), c.placeholders);
        auto record = std::dynamic_pointer_cast<BoothRefData>(loader.movieClip()->refData());
        ASSERT_NE(record, nullptr);
        // The sign's doubled position is added to the doubled position of a part. With the sign at
        // 100, -10 the logo at 1, 2 lands at 2 + 200 = 202 and 4 - 20 = -16; without a sign it
        // stays at 2, 4.
        const qreal sx = c.sign.x(), sy = c.sign.y();
        expectClip(record->logoPH, {2 + sx, 4 + sy, 6, 8}, "logoPH");
        expectClip(record->tickerPH, {10 + sx, 12 + sy, 14, 16}, "tickerPH");
        // The descriptor gives this part a size of 9 by 9, and the NaN shows that it is not taken
        // over. Of the four stand parts, repFullMask does take its size, doubled to 18.
        expectClip(record->comStand, {2, 2, NaN, NaN}, "comStand");
        expectClip(record->repComStandMC, {4, 4, NaN, NaN}, "repComStandMC");
        expectClip(record->repFullPH, {6, 6, NaN, NaN}, "repFullPH");
        expectClip(record->repFullMask, {8, 8, 18, 18}, "repFullMask");
        expectClip(record->informationBtn, {100, 120, NaN, NaN}, "informationBtn");
        // The button is reachable through the record but has another parent than the layer, which
        // is why it is missing from the placeholder list.
        EXPECT_NE(record->informationBtn->parentWidget(), loader.movieClip());
        ASSERT_TRUE(record->sloganText);
        // Moved with the sign like the logo: 10, 20 becomes 220, 20 with the sign and 20, 40
        // without it, while the size is 60 by 80 in both.
        EXPECT_EQ(record->sloganText->geometry(), QRect(int(20 + sx), int(40 + sy), 60, 80));
        EXPECT_NE(record->sloganText->parentWidget(), loader.movieClip());
        EXPECT_FALSE(record->sloganText->isVisibleTo(loader.movieClip()));
        EXPECT_FALSE(record->jumbotronPH);
        EXPECT_EQ(record->tickerColor, "#123456");
        EXPECT_FALSE(record->commStandAlignTop);
        // A left of 0 is read as not given and leaves NaN, while top and bottom are doubled from
        // 98 and 5. The numeric 0 for isInformationOnLeft reads as false.
        EXPECT_TRUE(std::isnan(record->commStandLeft));
        EXPECT_EQ(record->commStandTop, 196);
        EXPECT_EQ(record->commStandBottom, 10);
        EXPECT_FALSE(record->isInformationOnLeft);
        EXPECT_TRUE(record->isWideMediaWall);
    }
}

// Some booth templates override the stand and information placement,
// whatever their descriptor (or the built-in layout) says.
TEST_F(XMLTemplateLoaderTest, BoothOverridesByAddress)
{
    const QByteArray descriptor = R"({"type": "BoothRefData",
        "commStandLocation": {"alignTop": true, "left": 325, "top": 98, "bottom": 3}})";
    for (const char* path : {"/t/booth1001.txt", "/t/booth1003.txt", "/t/booth1005.txt"})
        server.files[QString::fromLatin1(path)] = descriptor;
    // Needed for booth1002 alone: its descriptor answers 404, and the built-in layout that
    // replaces it follows this type.
    ScopedNewLocationType booth(LocationTypeConstants::BOOTH);

    struct Case {
        const char* path; // booth1002 has no descriptor: the built-in one
        bool alignTop;
        qreal left, top, bottom;
        bool informationOnLeft, wideMediaWall;
    };
    // booth1001 shows the plain descriptor: 325, 98 and 3 doubled. booth1002 and booth1003 end up
    // equal although one had no descriptor, so the override replaces the values of both sources.
    // booth1005 keeps its placement and changes just the two flags.
    const Case cases[] = {
        {"/t/booth1001.swf", true, 650, 196, 6, false, false},
        {"/t/booth1002.swf", false, 1680, 0, 24, true, false},
        {"/t/booth1003.swf", false, 1680, 0, 24, true, false},
        {"/t/booth1005.swf", true, 650, 196, 6, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        XMLTemplateLoader loader;
        Dispatched seen(loader);
        // No pictures are served, so three cases end with an error and booth1002 with a
        // completion; load() accepts either, and the record is there in both.
        load(loader, seen, QString::fromLatin1(c.path));
        ASSERT_NE(loader.movieClip(), nullptr);
        auto record = std::dynamic_pointer_cast<BoothRefData>(loader.movieClip()->refData());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->commStandAlignTop, c.alignTop);
        EXPECT_EQ(record->commStandLeft, c.left);
        EXPECT_EQ(record->commStandTop, c.top);
        EXPECT_EQ(record->commStandBottom, c.bottom);
        EXPECT_EQ(record->isInformationOnLeft, c.informationOnLeft);
        EXPECT_EQ(record->isWideMediaWall, c.wideMediaWall);
    }
}

// Descriptors without a record give an empty layer, and the picture still
// loads; one that is not JSON is also logged.
TEST_F(XMLTemplateLoaderTest, DescriptorWithoutRecordGivesEmptyLayer)
{
    auto logged = std::make_shared<Logged>();
    vx::platform::logging::Log::addTarget(logged);
    // Neither "{no data}" nor the empty text is valid JSON, yet the single warning expected after
    // the loop means that they are not reported along with "{not json". The jumbotronPH entries
    // show that placeholders are not built without a known type.
    const char* texts[] = {
        "{no data}",
        "",
        R"({"menuLocation": "right", "jumbotronPH": {"x": 1, "y": 1, "width": 1, "height": 1}})",
        R"({"type": null, "jumbotronPH": {"x": 1, "y": 1, "width": 1, "height": 1}})",
        R"({"type": "WebcastRefData", "jumbotronPH": {"x": 1, "y": 1, "width": 1, "height": 1}})",
        R"([{"type": "MainHallRefData"}])",
        "{not json",
    };
    server.files["/t/p.jpg"] = png({10, 10});
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The same address serves a new text in each round; a new loader is made each time, so no
        // layer is carried over.
        server.files["/t/p.txt"] = text;
        XMLTemplateLoader loader;
        Dispatched seen(loader);
        load(loader, seen, "/t/p.jpg");
        EXPECT_EQ(seen.completions, 1);
        EXPECT_EQ(loader.size(), QSize(20, 20));
        ASSERT_NE(loader.movieClip(), nullptr);
        // An empty layer is different from none: movieClip() is set, but it has neither a record
        // nor children.
        EXPECT_EQ(loader.movieClip()->refData(), nullptr);
        EXPECT_TRUE(loader.movieClip()->children().isEmpty());
    }
    vx::platform::logging::Log::removeTarget(logged);
    // Counted over all seven texts together, which is why the target stays attached for the whole
    // loop.
    ASSERT_EQ(logged->lines.filter("WARN com.kestrova.attendee.infra.view.XMLTemplateLoader").size(), 1)
        << logged->lines.join('\n').toStdString();
}

// A descriptor that cannot be fetched gives the built-in layout of the type
// set last and completes at once, without a picture and keeping the size.
TEST_F(XMLTemplateLoaderTest, FailedDescriptorFallsBackOnBuiltInLayout)
{
    server.files["/t/none.jpg"] = png({10, 10}); // never asked for
    struct Case {
        QString type;
        const char* record; // empty: no layer at all
        QStringList placeholders;
    };
    const Case cases[] = {
        {LocationTypeConstants::MAIN_HALL, "MainHallRefData", {"locationPH", "sponsorsPH", "jumbotronPH", "greetingBtnMC"}},
        {LocationTypeConstants::BOOTH, "BoothRefData",
         {"comStand", "repComStandMC", "signMC", "logoPH", "repFullPH", "repFullMask", "tickerPH", "jumbotronPH",
          "greetingBtnMC"}},
        {LocationTypeConstants::EXHIBITION_HALL, "ExhibitionRefData", {}},
        {LocationTypeConstants::LOUNGE, "LoungeRefData", {"jumbotronPH"}},
        {"normal", "", {}},
        {LocationTypeConstants::CONFERENCE_HALL, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        // Lives for one round of the loop, so the previous type is back before the next case sets
        // its own.
        ScopedNewLocationType type(c.type);
        server.requests.clear();
        XMLTemplateLoader loader;
        // A size unlike the doubled picture's 20 by 20, so an unwanted sizing to the picture would
        // be noticed.
        loader.resize(300, 200);
        Dispatched seen(loader);
        load(loader, seen, "/t/none.jpg");
        EXPECT_EQ(seen.completions, 1);
        EXPECT_TRUE(seen.errors.isEmpty());
        EXPECT_EQ(loader.size(), QSize(300, 200));
        // The completion comes without a picture, so a stray picture request could still be under
        // way at this point. Waiting until the network is quiet makes the exact request list below
        // meaningful.
        ASSERT_TRUE(spinUntil([] { return vx::test::allAnswered(*vx::platform::ui::ImageLoader::shared().network()); }));
        EXPECT_EQ(server.requests, QStringList{"/t/none.txt"});
        // Types without a built-in layout leave movieClip() null, and there is nothing further to
        // look at.
        if (!*c.record) {
            EXPECT_EQ(loader.movieClip(), nullptr);
            continue;
        }
        ASSERT_NE(loader.movieClip(), nullptr);
        EXPECT_EQ(placeholderNames(loader.movieClip()), c.placeholders);
        const std::shared_ptr<BaseRefData> record = loader.movieClip()->refData();
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->background.isEmpty());
        const QString name = QString::fromLatin1(c.record);
        if (name == "MainHallRefData") {
            auto mainHall = std::dynamic_pointer_cast<MainHallRefData>(record);
            ASSERT_NE(mainHall, nullptr);
            EXPECT_EQ(mainHall->menuLocation, "right");
            expectClip(mainHall->locationPH, {-46.1, 68.6, 309, 100.6}, "locationPH");
            // The built-in sponsors place has a size of 0 by 0, not NaN: here the size is given
            // and happens to be nothing.
            expectClip(mainHall->sponsorsPH, {652, 40, 0, 0}, "sponsorsPH");
            expectClip(mainHall->greetingBtnMC, {1886.7, 51.9, 80, 82}, "greetingBtnMC");
        } else if (name == "BoothRefData") {
            auto booth = std::dynamic_pointer_cast<BoothRefData>(record);
            ASSERT_NE(booth, nullptr);
            expectClip(booth->logoPH, {681.8, 38.2, 240, 120}, "logoPH");
            expectClip(booth->comStand, {572.5, 8.1, NaN, NaN}, "comStand");
            expectClip(booth->jumbotronPH, {1356.9, 215, 588, 330}, "jumbotronPH");
            EXPECT_EQ(booth->tickerColor, "#333333");
            EXPECT_TRUE(booth->commStandAlignTop);
            EXPECT_EQ(booth->commStandLeft, 650);
            EXPECT_EQ(booth->commStandTop, 196);
            // The built-in booth sets no bottom, whereas booth1002 in the override test starts
            // from this same layout and reports 24.
            EXPECT_TRUE(std::isnan(booth->commStandBottom));
            ASSERT_TRUE(booth->sloganText);
            // Widget geometry is in whole pixels, so the expected fractional rectangle is rounded
            // with toRect before comparing.
            EXPECT_EQ(booth->sloganText->geometry(), QRectF(970.2, 36.6, 1093.9, 58.4).toRect());
        } else if (name == "ExhibitionRefData") {
            EXPECT_NE(std::dynamic_pointer_cast<ExhibitionRefData>(record), nullptr);
        } else {
            auto lounge = std::dynamic_pointer_cast<LoungeRefData>(record);
            ASSERT_NE(lounge, nullptr);
            expectClip(lounge->jumbotronPH, {1192.9, 348.9, 468, 262}, "jumbotronPH");
        }
    }
}

// A descriptor that never comes is given up after the shared loader's
// transfer timeout and falls back like one that failed; nothing stays on its way.
TEST_F(XMLTemplateLoaderTest, SilentDescriptorFallsBackOnBuiltInLayout)
{
    auto& shared = vx::platform::ui::ImageLoader::shared();
    // Declared before the loader, so it is destroyed after it: the old timeout returns once the
    // loader is gone. The 200 ms keep the wait for the silent answer short.
    ScopedTransferTimeout timeout(shared, 200);
    ScopedNewLocationType type(LocationTypeConstants::LOUNGE);
    // Held and not released in this test, so the timeout is what ends the request.
    server.held << "/t/silent.txt";
    XMLTemplateLoader loader;
    Dispatched seen(loader);
    load(loader, seen, "/t/silent.jpg");
    EXPECT_EQ(seen.completions, 1);
    EXPECT_TRUE(seen.errors.isEmpty());
    ASSERT_NE(loader.movieClip(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LoungeRefData>(loader.movieClip()->refData()), nullptr);
    EXPECT_TRUE(vx::test::allAnswered(*shared.network()));
}

// A picture that cannot be loaded is told with its reason; the layer of the
// descriptor is kept and there is no completion.
TEST_F(XMLTemplateLoaderTest, PictureFailureKeepsTheLayer)
{
    server.files["/t/lounge.txt"] = R"({"type": "LoungeRefData"})";
    XMLTemplateLoader loader;
    Dispatched seen(loader);
    load(loader, seen, "/t/lounge.jpg");
    // The opposite of a failed descriptor, which completes without an error: here the descriptor
    // arrived, and the missing picture is reported instead of a completion.
    EXPECT_EQ(seen.completions, 0);
    ASSERT_EQ(seen.errors.size(), 1);
    EXPECT_FALSE(seen.errors.first().isEmpty());
    ASSERT_NE(loader.movieClip(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LoungeRefData>(loader.movieClip()->refData()), nullptr);
}

// Answers coming in the other order: the layer is that of the answer that
// came last, the picture always that of the current address, and the layer
// replaced goes.
TEST_F(XMLTemplateLoaderTest, AnswersInReverseOrder)
{
    server.files["/t/a.txt"] = R"({"type": "MainHallRefData"})";
    server.files["/t/b.txt"] = R"({"type": "LoungeRefData"})";
    server.files["/t/a.jpg"] = png({10, 10});
    server.files["/t/b.jpg"] = png({20, 10});
    // Holding the first descriptor lets the second address finish before it, which fixes an order
    // that the network alone would not guarantee.
    server.held << "/t/a.txt";
    XMLTemplateLoader loader;
    Dispatched seen(loader);
    loader.setSource(server.url("/t/a.jpg"));
    loader.setSource(server.url("/t/b.jpg"));
    // Waits for an exact count instead of any(), because the same object must later tell the
    // second completion from the first.
    ASSERT_TRUE(spinUntil([&] { return seen.completions == 1; }));
    // A QPointer turns null when its object is deleted, so the end of this layer can be observed
    // later without touching freed memory.
    QPointer<TemplateLayer> first = loader.movieClip();
    ASSERT_TRUE(first);
    EXPECT_NE(std::dynamic_pointer_cast<LoungeRefData>(first->refData()), nullptr);

    // The late descriptor swaps the layer to the main hall's, and the picture then loaded is b's,
    // the current address. That gives the second completion and leaves a.jpg unrequested.
    server.release("/t/a.txt");
    ASSERT_TRUE(spinUntil([&] { return seen.completions == 2; }));
    ASSERT_NE(loader.movieClip(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MainHallRefData>(loader.movieClip()->refData()), nullptr);
    EXPECT_EQ(server.count("/t/a.jpg"), 0);
    // Twice b's 20 by 10; a's picture would have given 20 by 20.
    EXPECT_EQ(loader.size(), QSize(40, 20));
    // Waited for rather than checked at once, so the replaced layer may be deleted in a later turn
    // of the event loop.
    EXPECT_TRUE(spinUntil([&] { return first.isNull(); }));
}

// Only the first completion sizes the loader; later pictures keep its size.
TEST_F(XMLTemplateLoaderTest, SizesOnlyAtFirstCompletion)
{
    server.files["/t/one.txt"] = "{no data}";
    server.files["/t/two.txt"] = "{no data}";
    server.files["/t/one.jpg"] = png({30, 20});
    server.files["/t/two.jpg"] = png({50, 50});
    XMLTemplateLoader loader;
    Dispatched seen(loader);
    load(loader, seen, "/t/one.jpg");
    EXPECT_EQ(loader.size(), QSize(60, 40));
    // Without this reset any() would still be true from the first picture, and load() would return
    // before the second one arrived.
    seen.completions = 0;
    load(loader, seen, "/t/two.jpg");
    EXPECT_EQ(seen.completions, 1);
    // The second picture, 50 by 50, would have given 100 by 100.
    EXPECT_EQ(loader.size(), QSize(60, 40));
}

// A new address hides what was shown; an empty one also drops the answers
// still on their way, so nothing completes after the loader was cleared.
TEST_F(XMLTemplateLoaderTest, NewAndEmptyAddressesClear)
{
    server.files["/t/a.txt"] = R"({"type": "LoungeRefData"})";
    server.files["/t/a.jpg"] = png({10, 10});
    server.files["/t/b.txt"] = R"({"type": "LoungeRefData"})";
    XMLTemplateLoader loader;
    // A child widget counts as visible only while its ancestors are shown, so the loader must be
    // shown for the visibility check below to mean anything.
    loader.show();
    Dispatched seen(loader);
    load(loader, seen, "/t/a.jpg");
    ASSERT_NE(loader.movieClip(), nullptr);
    loader.movieClip()->show(); // as the holder does
    server.held << "/t/b.txt";
    loader.setSource(server.url("/t/b.jpg"));
    // Checked before events run: the old layer is hidden by the new address itself, not by its
    // answer, and is still held by the loader.
    EXPECT_FALSE(loader.movieClip()->isVisible());
    // The request has to reach the server first; otherwise the loader might be cleared before
    // there was an answer to drop.
    ASSERT_TRUE(spinUntil([&] { return server.count("/t/b.txt") == 1; }));

    loader.setSource(QString());
    EXPECT_TRUE(loader.source().isEmpty());
    server.release("/t/b.txt");
    // The released answer has come back, or its request was given up.
    ASSERT_TRUE(spinUntil([] { return vx::test::allAnswered(*vx::platform::ui::ImageLoader::shared().network()); }));
    // Still the one completion from a.jpg. No picture is served for b, so a descriptor let through
    // after clearing would have led to an error, which the next check rules out.
    EXPECT_EQ(seen.completions, 1);
    EXPECT_TRUE(seen.errors.isEmpty());
}

// Wired into the template holder: the holder reads the picture address and
// lays the loaded layer over the picture.
TEST_F(XMLTemplateLoaderTest, InTheTemplateHolder)
{
    server.files["/t/hall1.txt"] = R"({"type": "MainHallRefData", "menuLocation": "right"})";
    server.files["/t/hall1.jpg"] = png({40, 30});
    // The factory is static, so it is set before the holder exists and affects holders made
    // afterwards, until it is reset at the end.
    vx::infra::SmartMovieClipLoader::setLoaderFactory([](QWidget* parent) { return new XMLTemplateLoader(parent); });
    {
        vx::infra::SmartMovieClipLoader holder;
        holder.resize(400, 300);
        // Set before initialize(), after which the loader made by the factory is expected to know
        // the type.
        holder.setLocationType("MAIN_HALL");
        holder.initialize();
        auto* loader = dynamic_cast<XMLTemplateLoader*>(holder.swfLoader());
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(loader->locationType(), "MAIN_HALL");
        int completions = 0;
        holder.addEventListener(QString::fromLatin1(ImageView::COMPLETE), nullptr, [&](Event&) { ++completions; });
        holder.show();
        holder.setSource(server.url("/t/hall1.swf"));
        EXPECT_EQ(holder.source(), server.url("/t/hall1.jpg"));
        ASSERT_TRUE(spinUntil([&] { return completions == 1; }));
        ASSERT_EQ(holder.movieClip(), loader->movieClip());
        EXPECT_EQ(holder.movieClip()->parentWidget(), loader);
        EXPECT_TRUE(holder.movieClip()->isVisible());
        // The layer takes the doubled picture size, 80 by 60, and not the holder's 400 by 300.
        EXPECT_EQ(holder.movieClip()->size(), QSize(80, 60));
    }
    // The inner block has ended by now, so the holder and its loader are gone before the factory
    // is taken away.
    vx::infra::SmartMovieClipLoader::setLoaderFactory(nullptr);
}

// A descriptor beyond the size any layout needs is dropped as not fetched.
TEST_F(XMLTemplateLoaderTest, OversizedDescriptorCountsAsNotFetched)
{
    QByteArray huge = R"({"type": "MainHallRefData", "menuLocation": ")";
    // This one string value is already a byte over the limit, so the descriptor is too long
    // whatever surrounds it. It remains valid JSON, which leaves its size as the reason for
    // dropping it.
    huge += QByteArray(XMLTemplateLoader::MAX_DESCRIPTOR_BYTES + 1, 'a');
    huge += "\"}";
    server.files["/t/huge.txt"] = huge;
    // The descriptor names a main hall and the fallback is the lounge, so the type of the
    // resulting record tells which of the two was used.
    ScopedNewLocationType lounge(LocationTypeConstants::LOUNGE);
    XMLTemplateLoader loader;
    Dispatched seen(loader);
    load(loader, seen, "/t/huge.jpg");
    EXPECT_EQ(seen.completions, 1);
    ASSERT_NE(loader.movieClip(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LoungeRefData>(loader.movieClip()->refData()), nullptr);
    // As after a failed fetch, the loader completes without asking for the picture.
    EXPECT_EQ(server.count("/t/huge.jpg"), 0);
}
