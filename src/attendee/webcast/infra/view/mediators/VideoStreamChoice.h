#pragma once

#include "platform/ui/Event.h"

#include <QString>

#include <memory>

namespace vx::flashproxy::event {
struct KontikiInfoFDTO;
struct OctoshapeInfoFDTO;
struct P2PStateFDTO;
} // namespace vx::flashproxy::event

namespace vx::attendee::webcast {

class VideoContainerMediator;

// What the webcast's player plays and how: live or on demand, which delivery
// network, plain address, multicast group or the enterprise client, and held
// back until the first slide when the recording has slides. It also keeps the
// delivery indication and the multicast statistics.
class VideoStreamChoice {
public:
    explicit VideoStreamChoice(VideoContainerMediator& owner) : _owner(owner) {}

    void start();
    void chooseAddress(bool live, const QString& mediaUrl, const std::shared_ptr<flashproxy::event::KontikiInfoFDTO>& kontiki,
                       bool waitForSlides, const std::shared_ptr<flashproxy::event::P2PStateFDTO>& p2p = nullptr,
                       const std::shared_ptr<flashproxy::event::OctoshapeInfoFDTO>& octoshape = nullptr);
    void firstSlideLoaded();
    void updateLiveStream(bool multicast);
    // The live address through the group of a state the server pushed.
    void playPeerState(const std::shared_ptr<flashproxy::event::P2PStateFDTO>& state);
    void notSupported();

    bool isMultiBitrate() const;
    void setCdnType(const QString& kind);
    void sendDeliveryIndication(bool visible, const QString& type);

    void onP2P(bool isP2P);
    void onDataCollected(platform::ui::Event& event);

    QString pendingSlideLoadMediaURL() const { return _pendingSlideLoadMediaURL; }

private:
    QString format(const QString& url) const;
    bool kontikiVersionPasses(const std::shared_ptr<flashproxy::event::KontikiInfoFDTO>& kontiki) const;
    void playOrHold(const QString& url, bool waitForSlides, const std::shared_ptr<flashproxy::event::P2PStateFDTO>& p2p);
    void hideSlidesWhenReady();

    VideoContainerMediator& _owner;
    QString _pendingSlideLoadMediaURL;
};

} // namespace vx::attendee::webcast
