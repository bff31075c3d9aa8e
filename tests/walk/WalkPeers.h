// What the walk's client talks to: the sample server answering the sample
// event, and nginx with its RTMP module carrying the live webcast that
// ffmpeg feeds with a test pattern, and the scripted chat server that the
// lounge's and the booths' chats join, all on loopback and free ports. Every
// process is stopped by its pid when the peers go.
#pragma once

#include "SampleServer.h"
#include "common/chat/model/ChatServerTestSupport.h"
#include "platform/rtmp/testsupport/NginxPeer.h"

#include <QList>
#include <QString>

namespace vx::walk {

// One location of the sample's venue tree.
struct VenueLocation {
    QString pk;
    QString type;
    QString name;
    int nodeId = 0;
    int depth = 0;
};

class WalkPeers {
public:
    // The sample event's directory (its event.json and "static").
    explicit WalkPeers(QString eventDirectory);

    // Starts nginx, its publisher and the server; false with the reason.
    bool start(QString* error);

    sampleserver::SampleServer& server() { return _server; }
    // The chat server the lounges' and booths' chats talk to.
    common::chat::test::ScriptedChatServer& chat() { return _chat; }
    // The launch link to the sample event on this server, as run-sample makes it.
    QString launchLink() const;
    // The address of the live webcast's stream on nginx.
    QString liveStreamAddress() const;
    // The venue tree of the sample event, depth first.
    QList<VenueLocation> venue() const { return _venue; }

private:
    bool readVenue(QString* error);

    QString _eventDirectory;
    platform::rtmp::test::NginxPeer _nginx;
    sampleserver::SampleServer _server;
    common::chat::test::ScriptedChatServer _chat;
    QList<VenueLocation> _venue;
};

} // namespace vx::walk
