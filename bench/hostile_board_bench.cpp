// The harness of bench/hostile_board.py: a board or the player given what a
// hostile presenter or server sends, in the client's own classes, with the
// figures printed as "key value" lines for the probe.
//   --board-points=N   one free-hand stroke of N points across the board
//     [--strokes=K]    K such strokes
//   --board-shapes=N   N lines, as a live state brings them
//   --board-line-size=S  one line and one free-hand stroke of size S (a
//                        number, "nan", "inf" or "-inf")
//   --board-text-size=S  one text of size S
//   --board-text-chars=N one text of N characters
//   --playlist=URL [--seconds=S]   the player on the address for S seconds
// The board's figures: the time handling the drawings took (one event, as
// the live state's replay is), and each of two paints; the playlist's: RSS
// at the start and its peak, the reconnections the client's player
// scheduled, and its error.
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "common/whiteBoard/view/strategies/FreeHandDrawStrategy.h"
#include "common/whiteBoard/view/strategies/MobileWriteTextStrategy.h"
#include "common/whiteBoard/view/strategies/ShapeDrawStrategies.h"
#include "platform/media/AudioOutput.h"
#include "platform/media/MediaPlayer.h"
#include "player/Events/CdnTypeConstants.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/VideoEvents.h"
#include "player/OSMFPlayer.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace vx;
using flashproxy::WhiteBoardTypeConstants;

namespace {

double rssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

flashproxy::broadcast::WhiteBoardFDTO drawing(const QString& type, const QString& id)
{
    flashproxy::broadcast::WhiteBoardFDTO d;
    d.actionType = type;
    d.id = id;
    d.originX = 40;
    d.originY = 40;
    d.targetX = 700;
    d.targetY = 400;
    d.color = 0x3366FF;
    d.size = 3;
    d.boardWidth = 800;
    d.boardHeight = 450;
    return d;
}

// One presenter's shapes of a hostile size or text; only the set ones are sent.
struct Sized {
    std::optional<double> lineSize;
    std::optional<double> textSize;
    int textChars = 0;
};

int runBoard(int points, int strokes, int shapes, const Sized& sized)
{
    QWidget pane;
    pane.resize(1280, 720);
    pane.show();
    auto* board = new common::whiteBoard::WhiteBoardView(&pane);
    board->initialize();
    QApplication::processEvents();
    common::whiteBoard::FreeHandDrawStrategy pen(board);
    common::whiteBoard::LineDrawStrategy line(board);
    common::whiteBoard::MobileWriteTextStrategy writer(board);

    QList<flashproxy::broadcast::WhiteBoardFDTO> drawings;
    quint32 seed = 1;
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return double((seed >> 8) % quint32(range));
    };
    for (int k = 0; points > 0 && k < strokes; ++k) {
        auto stroke = drawing(WhiteBoardTypeConstants::DRAW_FREE_HAND, QStringLiteral("stroke%1").arg(k));
        for (int i = 0; i < points; ++i) {
            stroke.points << platform::amf::Value(next(800)) << platform::amf::Value(next(450));
            stroke.commands << platform::amf::Value(qint32(i == 0 ? 1 : 2));
        }
        drawings << stroke;
    }
    for (int i = 0; i < shapes; ++i) {
        auto d = drawing(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("line%1").arg(i));
        d.originY = 40 + i % 400;
        drawings << d;
    }

    if (sized.lineSize) {
        auto d = drawing(WhiteBoardTypeConstants::DRAW_LINE, QStringLiteral("wide-line"));
        d.size = *sized.lineSize;
        drawings << d;
        auto stroke = drawing(WhiteBoardTypeConstants::DRAW_FREE_HAND, QStringLiteral("wide-stroke"));
        stroke.size = *sized.lineSize;
        for (int i = 0; i < 100; ++i) {
            stroke.points << platform::amf::Value(next(800)) << platform::amf::Value(next(450));
            stroke.commands << platform::amf::Value(qint32(i == 0 ? 1 : 2));
        }
        drawings << stroke;
    }
    if (sized.textSize || sized.textChars > 0) {
        auto d = drawing(WhiteBoardTypeConstants::WRITE_TEXT, QStringLiteral("text"));
        d.size = sized.textSize.value_or(2);
        d.text = sized.textChars > 0 ? QString(sized.textChars, QLatin1Char('w')) : QStringLiteral("Welcome");
        for (qsizetype i = 60; i < d.text.size(); i += 61)
            d.text[i] = QLatin1Char(' ');
        drawings << d;
    }
    const double rssBefore = rssMb();

    QElapsedTimer t;
    t.start();
    for (const auto& d : std::as_const(drawings)) {
        common::whiteBoard::BaseDrawStrategy* tool = &line;
        if (d.actionType == WhiteBoardTypeConstants::DRAW_FREE_HAND)
            tool = &pen;
        else if (d.actionType == WhiteBoardTypeConstants::WRITE_TEXT)
            tool = &writer;
        tool->drawByFDTO(d);
    }
    const qint64 handled = t.elapsed();
    std::printf("handle_ms %lld\n", static_cast<long long>(handled));
    std::fflush(stdout);
    qint64 longest = handled;
    // Paints of the board as it shows (a grab runs its paint), with the
    // events between them: enough for a board drawn over several paints.
    QImage shown;
    for (int i = 0; i < 2 + strokes * 2; ++i) {
        QApplication::processEvents();
        t.restart();
        shown = board->grab().toImage();
        const qint64 painted = t.elapsed();
        longest = std::max(longest, painted);
        std::printf("paint_ms %lld\n", static_cast<long long>(painted));
        std::fflush(stdout);
    }
    int kept = 0;
    qsizetype elements = 0;
    for (QObject* child : board->canvas()->children()) {
        ++kept;
        if (auto* shape = qobject_cast<common::whiteBoard::VectorShape*>(child))
            for (const auto& piece : shape->pieces())
                elements += piece.path.elementCount();
    }
    std::printf("longest_ms %lld\nshapes_kept %d\npoints_kept %lld\nrss_mb %.1f\nrss_grown_mb %.1f\n",
                static_cast<long long>(longest), kept, static_cast<long long>(elements), rssMb(), rssMb() - rssBefore);
    return 0;
}

int runPlaylist(const QUrl& url, int seconds)
{
    // The client's player over the address, as a webcast gives it one: its
    // reconnections after a failure are what a server sees.
    player::OSMFPlayer player;
    player.mediaPlayer()->setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
    QString error;
    player.addEventListener(QString::fromLatin1(player::MediaFrameworkEvents::MEDIA_ERROR), nullptr,
                            [&](platform::ui::Event& e) { error = e.dataAs<QString>(); });
    int reconnecting = 0;
    player.addEventListener(QString::fromLatin1(player::VideoEvents::RECONNECTING), nullptr,
                            [&](platform::ui::Event&) { ++reconnecting; });
    const double start = rssMb();
    double peak = start;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { peak = std::max(peak, rssMb()); });
    sample.start(100);
    player.setCdnType(QString::fromLatin1(player::CdnTypeConstants::HTTP));
    player.setTargetUrl(url.toString());
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QApplication::exec();
    std::printf("rss_start_mb %.1f\nrss_peak_mb %.1f\nreconnecting %d\nerror %s\n", start, peak, reconnecting,
                error.isEmpty() ? "-" : qPrintable(error.left(200)));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int points = 0;
    int shapes = 0;
    int strokes = 1;
    int seconds = 45;
    QString playlist;
    Sized sized;
    for (const QString& a : app.arguments().mid(1)) {
        if (a.startsWith(QLatin1String("--board-points=")))
            points = a.mid(15).toInt();
        else if (a.startsWith(QLatin1String("--strokes=")))
            strokes = a.mid(10).toInt();
        else if (a.startsWith(QLatin1String("--board-shapes=")))
            shapes = a.mid(15).toInt();
        else if (a.startsWith(QLatin1String("--board-line-size=")))
            sized.lineSize = a.mid(18).toDouble();
        else if (a.startsWith(QLatin1String("--board-text-size=")))
            sized.textSize = a.mid(18).toDouble();
        else if (a.startsWith(QLatin1String("--board-text-chars=")))
            sized.textChars = a.mid(19).toInt();
        else if (a.startsWith(QLatin1String("--playlist=")))
            playlist = a.mid(11);
        else if (a.startsWith(QLatin1String("--seconds=")))
            seconds = a.mid(10).toInt();
        else {
            std::fprintf(stderr,
                         "usage: %s --board-points=N [--strokes=K] | --board-shapes=N | --board-line-size=S | "
                         "--board-text-size=S | --board-text-chars=N | --playlist=URL [--seconds=S]\n",
                         argv[0]);
            return 2;
        }
    }
    if (!playlist.isEmpty())
        return runPlaylist(QUrl(playlist), seconds);
    return runBoard(points, strokes, shapes, sized);
}
