// Test media made by ffmpeg at test time, and waits for playback.
#pragma once

#include "platform/media/Flv.h"

#include <QString>
#include <QStringList>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <functional>

#include "platform/media/AudioOutput.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/RecordingSink.h"
#include "platform/runtime/VirtualClock.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

namespace vx::platform::media::test {

// The test pattern and tone every clip is made of.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kToneHz = 440;
// A point inside one flat bar of the pattern.
constexpr int kProbeX = 280;
constexpr int kProbeY = 100;

// Makes (once per run) a clip of 2 s of the pattern and tone with ffmpeg in a
// temporary directory; `outputArgs` are the encoder options, `name` the file
// name whose extension picks the container. Fails the test with a clear
// message when ffmpeg is missing or fails; returns the path or empty.
QString makeClip(const QString& name, const QStringList& outputArgs);
// The pattern's first picture, straight from the source.
QString referencePicture();
// The directory where clips are made.
QString clipDirectory();

QList<FlvTag> readFlvTags(const QString& path);

// Moves the virtual clock in small steps until `until` holds or `maxMs` of
// virtual time have passed; whenever the player waits for the decode thread
// (loading or buffering), real events run until it can go on.
// `timeBound`, when given, says that what the player waits for comes only
// with time (a live source's next fragment): the clock then moves on.
bool playUntil(runtime::VirtualClock& clock, MediaPlayer& player, const std::function<bool()>& until,
               qint64 maxMs = 30'000, const std::function<bool()>& timeBound = {});

// Colours equal within lossy coding.
bool near(QRgb a, QRgb b, int tolerance = 32);

// A player on the virtual clock, fed by the test as a tag source would.
class PlayerTest : public ::testing::Test {
protected:
    vx::test::ScopedVirtualClock clock;
    std::unique_ptr<MediaPlayer> player = std::make_unique<MediaPlayer>();
    RecordingSink* sink = new RecordingSink(*player, {kProbeX, kProbeY});
    QStringList events;

    void SetUp() override
    {
        // A machine with a sound device would otherwise time playback in real time.
        player->setAudioOutput(std::make_unique<SilentAudioOutput>());
        QObject::connect(player.get(), &MediaPlayer::stateChanged, [this](MediaPlayerState s) { events << stateWord(s); });
        QObject::connect(player.get(), &MediaPlayer::complete, [this] { events << "complete"; });
    }

    // Pushes the tags, waiting for room when the input is full.
    void push(const QList<FlvTag>& tags)
    {
        for (const FlvTag& t : tags)
            ASSERT_TRUE(vx::test::spinUntil([&] { return player->pushTag(t); }));
    }

    bool completed() const { return events.contains("complete"); }

    // A fresh player in place of the first one.
    void renew()
    {
        player = std::make_unique<MediaPlayer>();
        sink = new RecordingSink(*player, {kProbeX, kProbeY});
        events.clear();
        SetUp();
    }
};

// Serves the files of one directory on loopback, with byte ranges, as a
// web server would serve media files. Each answer closes its connection.
class FileServer : public QTcpServer {
public:
    explicit FileServer(const QString& root);
    QUrl url(const QString& name) const;
    int requests = 0;
    // Served in place of the file of this name, when set.
    QString overrideName;
    QByteArray overrideBody;
    // Requests for this name wait until release(), so that a test can act
    // while a download is known to be in flight.
    QString holdName;
    int heldCount() const { return int(_held.size()); }
    void release();
    // Answers for this name stop at byte cutAt of the file, though their
    // head promised the rest, while cuts remain: a transfer that breaks.
    QString cutName;
    qint64 cutAt = -1;
    int cuts = 0;
    // A cut answer then keeps its connection open until dropCuts(), so that
    // the test says when the transfer breaks.
    bool cutsHeld = false;
    void dropCuts();
    // Answers for the cut name that start at the cut (a resume after it)
    // send their head and then nothing, their connection kept open: a
    // server that stalls on every resume.
    bool resumesStall = false;
    // Connections are dropped unanswered as they come: a server gone away,
    // whose port no other process's server can take meanwhile.
    bool gone = false;
    // Ranged requests get the whole file (200), as from a server without ranges.
    bool rangesIgnored = false;
    // Each request's name and the first byte it asked for (0 without a range).
    QList<std::pair<QString, qint64>> asked;
    QList<qint64> askedFor(const QString& name) const;

private:
    void answer(QTcpSocket* socket);
    void reply(QTcpSocket* socket, const QString& name, const QString& head);
    QString _root;
    QList<std::pair<QPointer<QTcpSocket>, QString>> _held;
    QList<QPointer<QTcpSocket>> _cutOpen;
};

} // namespace vx::platform::media::test
