// What the network sources share.
#pragma once

#include "platform/media/Flv.h"

#include <QPointer>
#include <QUrl>

#include <deque>

class QNetworkReply;

namespace vx::platform::media {

class MediaPlayer;

// Only HTTP(S) addresses with a host are played.
bool isHttpAddress(const QUrl& address);
// Stops a download without hearing from it again.
void abandon(QPointer<QNetworkReply>& reply, QObject* listener);
// Pushes the tags in order until the player's input is full; true when all went.
bool pushAll(MediaPlayer& player, std::deque<FlvTag>& tags);

} // namespace vx::platform::media
