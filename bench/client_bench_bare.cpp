// The floor of the client benchmark: a bare Qt Widgets window that shows the
// live stream through the player core alone (its video view, the RTMP
// element), at the size it is given; linked with nothing of the client.
//   client_bench_bare RTMP-ADDRESS WIDTHxHEIGHT
// client_bench starts it and reads what it prints.
#include "ProcessCost.h"

#include "platform/media/MediaElement.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoView.h"

#include <QApplication>
#include <QVBoxLayout>

namespace media = vx::platform::media;
using namespace vx::bench;

namespace {

// The floor: a plain window with the player core's view, nothing else.
int runBare(const QString& stream, QSize size)
{
    int result = 0;
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("bare player"));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new media::VideoView(&window);
        layout->addWidget(view);
        window.resize(size);
        window.show();
        idle(kSettleMs);
        report(QStringLiteral("main-hall"));
        media::MediaPlayer player;
        view->setPlayer(&player);
        media::RtmpStreamElement element(stream, true, false);
        element.load(player);
        if (!spin([&] { return webcastPlays(&window); })) {
            std::fprintf(stderr, "client_bench: the bare window never played the stream\n");
            result = 1;
        } else {
            idle(kSettleMs);
            report(QStringLiteral("webcast"));
        }
        element.unload();
        player.close();
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: client_bench_bare RTMP-ADDRESS WIDTHxHEIGHT\n");
        return 2;
    }
    const QStringList wh = QString::fromLocal8Bit(argv[2]).split(u'x');
    return runBare(QString::fromLocal8Bit(argv[1]), QSize(wh.value(0).toInt(), wh.value(1).toInt()));
}
