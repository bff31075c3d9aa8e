#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "testsupport/FloodServer.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

QByteArray png(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A 1 x 1 picture of two frames, black then white, 100 ms each, looping.
QByteArray twoFrameGif()
{
    const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, // screen, 2-colour table
        0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,                                       // black, white
        0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01, 0x00, 0x00, 0x00,
        0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00,                   // 100 ms
        0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,       // frame 1
        0x02, 0x02, 0x44, 0x01, 0x00,                                     // pixel 0
        0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00,                   // 100 ms
        0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,       // frame 2
        0x02, 0x02, 0x4C, 0x01, 0x00,                                     // pixel 1
        0x3B,
    };
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

// An animated GIF of `frames` frames of `size`, black and white by turns,
// 100 ms each. Its codes stay three bits wide: a clear code before every
// two pixels.
QByteArray animatedGif(QSize size, int frames)
{
    QByteArray out("GIF89a");
    const auto le16 = [](QByteArray& to, int v) {
        to.append(char(v & 0xFF));
        to.append(char((v >> 8) & 0xFF));
    };
    le16(out, size.width());
    le16(out, size.height());
    out.append(QByteArray("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 9)); // 2-colour table: black, white
    out.append(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19)); // loop for ever
    for (int f = 0; f < frames; ++f) {
        out.append(QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8));
        out.append(char(0x2C));
        le16(out, 0);
        le16(out, 0);
        le16(out, size.width());
        le16(out, size.height());
        out.append(char(0));
        out.append(char(2)); // minimum code size: clear 4, end 5
        QByteArray data;
        quint32 acc = 0;
        int bits = 0;
        const auto put = [&](int code) {
            acc |= quint32(code) << bits;
            bits += 3;
            for (; bits >= 8; bits -= 8, acc >>= 8)
                data.append(char(acc & 0xFF));
        };
        const int pixels = size.width() * size.height();
        for (int p = 0; p < pixels; p += 2) {
            put(4);
            put(f % 2);
            if (p + 1 < pixels)
                put(f % 2);
        }
        put(5);
        if (bits > 0)
            data.append(char(acc & 0xFF));
        for (qsizetype i = 0; i < data.size(); i += 255) {
            const QByteArray block = data.mid(i, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3B));
    return out;
}

// A loopback server of named files that counts what it is asked for.
class Pictures : public ::testing::Test {
protected:
    Pictures()
    {
        files["red.png"] = png({4, 3}, Qt::red);
        files["blue.png"] = png({64, 64}, Qt::blue);
        files["junk.png"] = "not a picture";
        server.route("/<arg>", [this](const QString& name) {
            ++requests[name];
            if (!files.contains(name))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            return QHttpServerResponse("image/png", files.value(name));
        });
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    QUrl url(const QString& name) const { return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(name)); }

    struct Answer {
        bool called = false;
        std::shared_ptr<const LoadedImage> image;
        QString error;
    };
    ImageLoader::Callback into(Answer& answer)
    {
        return [&answer](std::shared_ptr<const LoadedImage> image, const QString& error) {
            answer.called = true;
            answer.image = std::move(image);
            answer.error = error;
        };
    }

    QHash<QString, QByteArray> files;
    QHash<QString, int> requests;
    QHttpServer server;
    quint16 port = 0;
    QObject context;
};

} // namespace

// A second request for an address is answered from the cache, at once and
// without a second fetch.
TEST_F(Pictures, SecondRequestIsServedFromTheCache)
{
    ImageLoader loader;
    Answer first, second;
    loader.load(url("red.png"), &context, into(first));
    ASSERT_TRUE(vx::test::spinUntil([&] { return first.called; }));
    ASSERT_NE(first.image, nullptr);
    EXPECT_EQ(first.image->image.size(), QSize(4, 3));

    loader.load(url("red.png"), &context, into(second));
    EXPECT_TRUE(second.called);
    EXPECT_EQ(second.image, first.image);
    EXPECT_EQ(requests.value("red.png"), 1);
}

// Requests made while one is on its way share that fetch.
TEST_F(Pictures, ConcurrentRequestsShareOneFetch)
{
    ImageLoader loader;
    Answer a, b;
    loader.load(url("red.png"), &context, into(a));
    loader.load(url("red.png"), &context, into(b));
    ASSERT_TRUE(vx::test::spinUntil([&] { return a.called && b.called; }));
    EXPECT_NE(b.image, nullptr);
    EXPECT_EQ(requests.value("red.png"), 1);
}

// The cache is bounded: a picture pushed out by larger ones is fetched again.
TEST_F(Pictures, CacheIsBoundedBySize)
{
    ImageLoader loader(64 * 64 * 4 + 20); // room for blue, not for blue and red
    for (const char* name : {"red.png", "blue.png", "red.png"}) {
        Answer answer;
        loader.load(url(name), &context, into(answer));
        ASSERT_TRUE(vx::test::spinUntil([&] { return answer.called; }));
    }
    EXPECT_EQ(requests.value("red.png"), 2);
    EXPECT_NE(loader.cached(url("red.png")), nullptr);
}

// A missing or undecodable picture fails with a reason and is not cached;
// the view announces IO_ERROR and stays empty.
TEST_F(Pictures, FailedLoadsReportTheReason)
{
    ImageLoader loader;
    for (const char* name : {"missing.png", "junk.png"}) {
        Answer answer;
        loader.load(url(name), &context, into(answer));
        ASSERT_TRUE(vx::test::spinUntil([&] { return answer.called; }));
        EXPECT_EQ(answer.image, nullptr) << name;
        EXPECT_FALSE(answer.error.isEmpty()) << name;
        EXPECT_EQ(loader.cached(url(name)), nullptr);
    }

    ImageView view;
    view.setLoader(&loader);
    QString reason;
    int completes = 0;
    view.addEventListener(ImageView::IO_ERROR, &view, [&](Event& e) { reason = e.dataAs<QString>(); });
    view.addEventListener(ImageView::COMPLETE, &view, [&](Event&) { ++completes; });
    view.setSource(url("missing.png").toString());
    ASSERT_TRUE(vx::test::spinUntil([&] { return !reason.isEmpty(); }));
    EXPECT_FALSE(view.hasContent());
    EXPECT_EQ(completes, 0);
}

// No answer reaches a context destroyed while its request was on its way.
TEST_F(Pictures, NoAnswerAfterTheContextIsGone)
{
    ImageLoader loader;
    auto* doomed = new QObject;
    Answer lost, kept;
    loader.load(url("red.png"), doomed, into(lost));
    loader.load(url("red.png"), &context, into(kept));
    delete doomed;
    ASSERT_TRUE(vx::test::spinUntil([&] { return kept.called; }));
    EXPECT_FALSE(lost.called);
}

// A server that takes the connection and never answers: the request and
// the ones that joined it are answered as failed once it has been silent
// for the transfer timeout, and the next request asks again.
TEST_F(Pictures, SilentServerIsGivenUp)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&silent, &QTcpServer::newConnection, &silent, [&] {
        while (silent.nextPendingConnection())
            ++connections;
    });
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/red.png").arg(silent.serverPort()));
    ImageLoader loader;
    loader.setTransferTimeout(200);
    Answer first, joined;
    loader.load(address, &context, into(first));
    loader.load(address, &context, into(joined));
    ASSERT_TRUE(vx::test::spinUntil([&] { return first.called && joined.called; }));
    EXPECT_EQ(connections, 1);
    for (const Answer* answer : {&first, &joined}) {
        EXPECT_EQ(answer->image, nullptr);
        EXPECT_TRUE(answer->error.contains(QLatin1String("nothing came"))) << answer->error.toStdString();
    }
    EXPECT_TRUE(vx::test::allAnswered(*loader.network()));

    Answer again;
    loader.load(address, &context, into(again));
    ASSERT_TRUE(vx::test::spinUntil([&] { return again.called; }));
    EXPECT_EQ(again.image, nullptr);
    EXPECT_GE(connections, 1);
}

// A server that answers a picture's address in a hostile way gets the
// placeholder shown and nothing more: an answer that says it is longer than
// a picture may be stops being read at once, one that trickles on is given up
// at its deadline, and a redirect to a local file is not followed.
TEST_F(Pictures, HostileAnswersEndInThePlaceholder)
{
    QTemporaryDir dir;
    const QString local = dir.filePath("local.png");
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png({2, 2}, Qt::green));
    file.close();
    struct Case {
        const char* what;
        QByteArray head;
        bool pastDeadline;
        const char* error;
    };
    const Case cases[] = {
        {"a gigabyte announced", "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 1000000000\r\n\r\n", false,
         ""},
        {"a trickle", "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 1000\r\n\r\n", true,
         "did not come within"},
        {"a redirect to a file",
         "HTTP/1.1 307 Temporary Redirect\r\nLocation: " + QUrl::fromLocalFile(local).toEncoded() + "\r\nContent-Length: 0\r\n\r\n",
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vx::test::ScopedVirtualClock clock;
        QTcpServer hostile;
        ASSERT_TRUE(hostile.listen(QHostAddress::LocalHost));
        QList<QTcpSocket*> peers;
        QObject::connect(&hostile, &QTcpServer::newConnection, &hostile, [&] {
            while (QTcpSocket* peer = hostile.nextPendingConnection()) {
                peers << peer;
                QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer, &c] {
                    peer->readAll();
                    peer->write(c.head + QByteArray(100, 'x'));
                });
            }
        });
        ImageLoader loader;
        loader.setTransferTimeout(vx::test::HANG_MS * 2); // never silent long enough to matter
        ImageView view;
        view.setLoader(&loader);
        view.setPlaceholder(QPixmap(QSize(10, 10)));
        QString reason;
        view.addEventListener(ImageView::IO_ERROR, &view, [&](Event& e) { reason = e.dataAs<QString>(); });
        view.setSource(QStringLiteral("http://127.0.0.1:%1/p.png").arg(hostile.serverPort()));
        if (c.pastDeadline) {
            ASSERT_TRUE(vx::test::spinUntil([&] { return !peers.isEmpty() && peers.first()->bytesToWrite() == 0; }));
            EXPECT_TRUE(reason.isEmpty());
            clock.advance(ImageLoader::TRANSFER_DEADLINE_MS);
        }
        ASSERT_TRUE(vx::test::spinUntil([&] { return !reason.isEmpty(); }));
        EXPECT_TRUE(reason.contains(QLatin1String(c.error))) << reason.toStdString();
        EXPECT_FALSE(view.hasContent());
        EXPECT_EQ(view.sizeHint(), QSize(10, 10));
        EXPECT_TRUE(vx::test::allAnswered(*loader.network()));
    }
}

// A picture's answer past the bound that comes in chunks as fast as loopback
// carries them is refused as it crosses the bound, not left to end when the
// server falls silent, and the client hangs up near the bound.
TEST_F(Pictures, AFastChunkedAnswerPastTheBoundIsRefusedAtOnce)
{
    constexpr qint64 bound = ImageLoader::MAX_DOWNLOAD_BYTES;
    vx::test::FloodServer flood(16 * bound, true);
    ImageLoader loader;
    loader.setTransferTimeout(vx::test::HANG_MS * 2); // never silent long enough to matter
    Answer answer;
    loader.load(QUrl(flood.base() + QStringLiteral("/p.png")), &context, into(answer));
    ASSERT_TRUE(vx::test::spinUntil([&] { return answer.called; }));
    EXPECT_EQ(answer.image, nullptr);
    ASSERT_TRUE(vx::test::spinUntil([&] { return flood.hangUps() == 1 || flood.sent() == flood.size(); }));
    EXPECT_EQ(flood.hangUps(), 1);
    EXPECT_LT(flood.sent(), 2 * bound);
}

// The view shows its placeholder until the picture comes, and ignores the
// answer for an address it has since replaced.
TEST_F(Pictures, ViewTakesOnlyTheLatestSource)
{
    ImageLoader loader;
    ImageView view;
    view.setLoader(&loader);
    view.setPlaceholder(QPixmap(QSize(10, 10)));
    QStringList completes;
    view.addEventListener(ImageView::COMPLETE, &view, [&](Event&) { completes << view.source(); });
    view.setSource(url("red.png").toString());
    view.setSource(url("blue.png").toString());
    EXPECT_EQ(view.sizeHint(), QSize(10, 10));
    // Both answers in and handled, the stale one too.
    ASSERT_TRUE(vx::test::spinUntil([&] {
        return requests.value("red.png") && requests.value("blue.png") && !completes.isEmpty()
               && vx::test::allAnswered(*loader.network());
    }));
    EXPECT_EQ(completes, QStringList({url("blue.png").toString()}));
    EXPECT_EQ(view.contentSize(), QSize(64, 64));
}

// A loopback server of named pictures, for the tests that need a few.
struct Served {
    Served()
    {
        server.route("/<arg>", [this](const QString& name) {
            if (!files.contains(name))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            return QHttpServerResponse("image/png", files.value(name));
        });
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    // The address of `bytes` served as `name`.
    QString add(const QString& name, const QByteArray& bytes)
    {
        files[name] = bytes;
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(name);
    }
    QHash<QString, QByteArray> files;
    QHttpServer server;
    quint16 port = 0;
};

// An address a server names is read only from the web or the client's own
// resources: a local file, by path or "file:" address, another scheme or a
// path outside the resources is refused at once, and a view of it keeps its
// placeholder, whatever lies there.
TEST(AddressesOfPictures, NoLocalFileIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("green.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png({2, 2}, Qt::green));
    file.close();

    ImageLoader loader;
    QObject context;
    for (const QString& source : {path, QUrl::fromLocalFile(path).toString(), QStringLiteral("file://") + path,
                                  QStringLiteral("FILE:") + path, QString("ftp://127.0.0.1/x.png"),
                                  QString("data:image/png;base64,AAAA"), QStringLiteral("//localhost") + path,
                                  QString("assets/none/such.png")}) {
        SCOPED_TRACE(source.toStdString());
        bool called = false;
        std::shared_ptr<const LoadedImage> image;
        QString error;
        loader.load(ImageLoader::resolve(source), &context, [&](auto loaded, const QString& e) {
            called = true;
            image = loaded;
            error = e;
        });
        EXPECT_TRUE(called);
        EXPECT_EQ(image, nullptr);
        EXPECT_FALSE(error.isEmpty());

        ImageView view;
        view.setLoader(&loader);
        view.setPlaceholder(QPixmap(QSize(10, 10)));
        QString reason;
        view.addEventListener(ImageView::IO_ERROR, &view, [&](Event& e) { reason = e.dataAs<QString>(); });
        view.setSource(source);
        EXPECT_FALSE(view.hasContent());
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(view.sizeHint(), QSize(10, 10));
    }
    EXPECT_EQ(ImageLoader::resolve(":/a/b.png"), QUrl("qrc:/a/b.png"));
    EXPECT_EQ(ImageLoader::resolve("assets/a.png"), QUrl("qrc:/assets/a.png"));
    EXPECT_EQ(ImageLoader::resolve("https://h.example/a.png"), QUrl("https://h.example/a.png"));
    EXPECT_EQ(ImageLoader::resolve(path), QUrl());

    // The same file named by the client's own code is read, off the GUI
    // thread: the answer comes later.
    std::shared_ptr<const LoadedImage> own;
    loader.load(ImageLoader::resolve(ImageLoader::ownFile(path)), &context, [&](auto loaded, const QString&) {
        own = loaded;
    });
    EXPECT_EQ(own, nullptr);
    ASSERT_TRUE(vx::test::spinUntil([&] { return own != nullptr; }));
    EXPECT_EQ(own->image.size(), QSize(2, 2));
}

// An animated picture plays its frames on the scheduler's clock.
TEST(LocalPictures, AnimatedPicturePlaysOnTheClock)
{
    vx::test::ScopedVirtualClock clock;
    Served served;
    const QString path = served.add("blink.gif", twoFrameGif());

    ImageLoader loader;
    ImageView view;
    view.setLoader(&loader);
    view.setSource(path);
    ASSERT_TRUE(vx::test::spinUntil([&] { return view.hasContent(); }));
    EXPECT_EQ(view.frameCount(), 2);
    EXPECT_EQ(view.currentFrame().pixelColor(0, 0), QColor(Qt::black));
    clock.advance(100);
    EXPECT_EQ(view.currentFrame().pixelColor(0, 0), QColor(Qt::white));
    clock.advance(100);
    EXPECT_EQ(view.currentFrame().pixelColor(0, 0), QColor(Qt::black));

    view.setAnimated(false);
    EXPECT_EQ(clock.pendingCount(), 0);
}

// The frames an animation keeps count against the one bound with the
// pictures: with room it plays every frame and holds them all; where the
// next frame would pass the bound it stays on its first frame and stops,
// giving the frames back; either way the room is all returned at the end.
TEST(LocalPictures, AnimationFramesCountAgainstTheOneBound)
{
    vx::test::ScopedVirtualClock clock;
    Served served;
    const QString path = served.add("many.gif", animatedGif({200, 200}, 8));
    const qint64 frame = 200 * 200 * 4;
    struct Case {
        const char* name;
        qint64 limit;
        bool plays;
    };
    const Case cases[] = {{"room for every frame", frame * 20, true},
                          {"room for the first frame alone", frame * 7 / 2, false}};
    for (const Case& c : cases) {
        ImageLoader loader;
        loader.setHeldLimit(c.limit);
        {
            ImageView view;
            view.setLoader(&loader);
            view.setSource(path);
            ASSERT_TRUE(vx::test::spinUntil([&] { return view.hasContent(); })) << c.name;
            ASSERT_EQ(view.frameCount(), 8) << c.name;
            QSet<QRgb> shown;
            for (int i = 0; i < 20; ++i) {
                clock.advance(100);
                shown << view.currentFrame().pixel(0, 0);
                EXPECT_LE(loader.heldBytes(), loader.heldLimit()) << c.name << " at frame " << i;
            }
            EXPECT_EQ(shown.size(), c.plays ? 2 : 1) << c.name;
            if (c.plays) {
                EXPECT_GE(loader.heldBytes(), 9 * frame) << c.name << ": the first picture and the eight frames";
                EXPECT_GT(clock.pendingCount(), 0) << c.name;
            } else {
                EXPECT_EQ(view.currentFrame().pixelColor(0, 0), QColor(Qt::black)) << c.name;
                EXPECT_EQ(view.frameCount(), 1) << c.name;
                EXPECT_EQ(clock.pendingCount(), 0) << c.name << ": the play has ended";
                EXPECT_LT(loader.heldBytes(), 3 * frame) << c.name << ": the frames went with the play";
            }
        }
        loader.clearCache();
        EXPECT_EQ(loader.heldBytes(), 0) << c.name;
    }
}

namespace {

// The address of a picture of `size`, served as `name`.
QString pictureFile(Served& served, const QString& name, QSize size)
{
    return served.add(name, png(size, Qt::darkCyan));
}

} // namespace

// A picture far larger than where it is drawn is read at the drawn size
// (just covering it, proportions kept), never above the cap, and never
// larger than itself; its own size is still known.
TEST(LocalPictures, BigPicturesAreReadAtTheSizeTheyAreDrawn)
{
    Served served;
    const QString path = pictureFile(served, "big.png", {5000, 4000});
    struct Case {
        const char* name;
        QSize drawn;
        qint64 maxPixels;
        QSize read;
    } cases[] = {
        {"drawn small", {100, 100}, 0, {125, 100}},
        {"drawn wide", {500, 100}, 0, {500, 400}},
        {"not known: the general cap", {}, 0, {3219, 2575}},
        {"not known: the thumbnail cap", {}, ImageLoader::MAX_THUMBNAIL_PIXELS, {1144, 915}},
        {"drawn larger than the cap allows", {4000, 4000}, ImageLoader::MAX_THUMBNAIL_PIXELS, {1144, 915}},
        {"a cap above the general one", {}, 100'000'000, {3219, 2575}},
    };
    for (const Case& c : cases) {
        ImageLoader loader;
        QObject context;
        std::shared_ptr<const LoadedImage> image;
        bool called = false;
        loader.load(ImageLoader::resolve(path), &context, [&](auto loaded, const QString&) {
            called = true;
            image = loaded;
        }, c.drawn, c.maxPixels);
        ASSERT_TRUE(vx::test::spinUntil([&] { return called; })) << c.name;
        ASSERT_NE(image, nullptr) << c.name;
        EXPECT_EQ(image->image.size(), c.read) << c.name;
        EXPECT_EQ(image->naturalSize, QSize(5000, 4000)) << c.name;
        EXPECT_LE(qint64(image->image.width()) * image->image.height(), ImageLoader::MAX_PIXELS) << c.name;
    }
    // A small picture is never read larger than it is.
    EXPECT_EQ(ImageLoader::readSize({40, 30}, {400, 300}), QSize(40, 30));
}

// A view reads at its own size when it has one, shows the picture's own
// size as its content, and reads again, sharper, once it grows.
TEST(LocalPictures, AViewReadsAtItsSizeAndAgainWhenItGrows)
{
    Served served;
    const QString path = pictureFile(served, "big.png", {4000, 4000});
    ImageLoader loader;
    ImageView view;
    view.setLoader(&loader);
    view.resize(50, 50);
    view.show();
    view.setSource(path);
    ASSERT_TRUE(vx::test::spinUntil([&] { return view.hasContent(); }));
    const qreal dpr = view.devicePixelRatioF();
    EXPECT_EQ(view.currentFrame().size(), (QSizeF(50, 50) * dpr).toSize());
    EXPECT_EQ(view.contentSize(), QSize(4000, 4000));
    view.resize(200, 200);
    const QSize sharper = (QSizeF(200, 200) * dpr).toSize();
    EXPECT_TRUE(vx::test::spinUntil([&] { return view.currentFrame().size() == sharper; }));
}

// Every decoded picture alive counts against one bound, the ones views
// hold as much as the cached ones: a picture that would pass it pushes out
// what only the cache holds, is read smaller when that is not enough, and
// fails when no room is left. A view letting its picture go gives it back.
TEST(LocalPictures, PicturesHeldByViewsShareOneBound)
{
    Served served;
    ImageLoader loader;
    const qint64 full = 1000 * 1000 * 4;
    loader.setHeldLimit(full * 5 / 2);
    std::vector<std::unique_ptr<ImageView>> views;
    QStringList errors;
    for (int i = 0; i < 4; ++i) {
        views.push_back(std::make_unique<ImageView>());
        ImageView& view = *views.back();
        view.setLoader(&loader);
        view.addEventListener(QString::fromLatin1(ImageView::IO_ERROR), &view,
                              [&errors](Event& e) { errors << e.dataAs<QString>(); });
        const qsizetype failed = errors.size();
        view.setSource(pictureFile(served, QStringLiteral("p%1.png").arg(i), {1000, 1000}));
        ASSERT_TRUE(vx::test::spinUntil([&] { return view.hasContent() || errors.size() > failed; })) << i;
        EXPECT_LE(loader.heldBytes(), loader.heldLimit()) << i;
    }
    EXPECT_EQ(views[0]->currentFrame().size(), QSize(1000, 1000));
    EXPECT_EQ(views[1]->currentFrame().size(), QSize(1000, 1000));
    // Half a picture's room was left for the third.
    EXPECT_TRUE(views[2]->hasContent());
    EXPECT_LT(views[2]->currentFrame().width(), 1000);
    EXPECT_EQ(views[2]->contentSize(), QSize(1000, 1000));
    EXPECT_FALSE(views[3]->hasContent());
    ASSERT_EQ(errors.size(), 1);

    // The first view lets go: only the cache holds it, and the fourth
    // picture pushes it out to take its place.
    views[0]->setSource({});
    views[3]->setSource(served.add("p3.png", served.files.value("p3.png")));
    ASSERT_TRUE(vx::test::spinUntil([&] { return views[3]->hasContent(); }));
    EXPECT_EQ(views[3]->currentFrame().size(), QSize(1000, 1000));
    EXPECT_EQ(loader.cached(ImageLoader::resolve(served.add("p0.png", served.files.value("p0.png")))), nullptr);
    EXPECT_LE(loader.heldBytes(), loader.heldLimit());
    views.clear();
    loader.clearCache();
    EXPECT_EQ(loader.heldBytes(), 0);
}
