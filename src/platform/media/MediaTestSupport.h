// Test media made by ffmpeg at test time, and waits for playback.
#pragma once

#include "platform/media/Flv.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vx::platform::runtime {
class VirtualClock;
}

namespace vx::platform::media {
class MediaPlayer;
}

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

// Runs real events until the condition holds; the bound is only reached by a hang.
bool waitFor(const std::function<bool()>& condition, int boundMs = 60'000);

// Moves the virtual clock in small steps until `until` holds or `maxMs` of
// virtual time have passed; whenever the player waits for the decode thread
// (loading or buffering), real events run until it can go on.
bool playUntil(runtime::VirtualClock& clock, MediaPlayer& player, const std::function<bool()>& until,
               qint64 maxMs = 30'000);

} // namespace vx::platform::media::test
