#pragma once

#include "common/infra/view/popup/BaseMediator.h"
#include "proxy/flashproxy/features/event/pub/handlers/EventServiceInterfaceListeners.h"
#include "proxy/flashproxy/features/lecture/pub/handlers/LectureServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/webcastimageholder/pub/handlers/WebcastImageServiceInterfaceHandlers.h"

#include "platform/ui/Event.h"

#include <QPointer>

#include <cmath>
#include <memory>
#include <vector>

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::flashproxy::event {
struct KontikiInfoFDTO;
struct OctoshapeInfoFDTO;
struct P2PStateFDTO;
} // namespace vx::flashproxy::event

namespace vx::attendee::webcast {

class KestrovaWebcastMainI;
class KestrovaWebcastProxyInterface;
class VideoContainerI;

// Decides what the webcast's player plays and how (live or on demand, which
// delivery network, plain address or multicast, held back until the first
// slide), drives play, pause, seek and the trim and resume seek, keeps the
// audio pictures in step with the timeline, feeds the playback report and
// recovers from media errors and lost connections.
class VideoContainerMediator : public infra::BaseMediator,
                               public flashproxy::lecture::InitLectureHandlerInterface,
                               public flashproxy::webcastimageholder::GetWebcastImageHandlerInterface,
                               public flashproxy::event::P2PStateChangedListenerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.infra.view.mediators.VideoContainerMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr double KONTIKI_MINIMAL_FLASH_PLAYER_VERSION = 11.2;
    // Media errors under multi-bitrate before the attendee is asked to try again.
    static constexpr int MBR_ERRORS_BEFORE_CONFIRMATION = 11;

    VideoContainerMediator(infra::EntityPK pk, VideoContainerI* container);
    ~VideoContainerMediator() override;

    static std::shared_ptr<VideoContainerMediator> createUsingComponent(const infra::EntityPK& pk, VideoContainerI* container);
    // Sets the start-up chain's slot for this mediator.
    static void registerFactory();

    VideoContainerI* videoContainer() const { return _container; }
    // Records a Kontiki client check in the application proxy.
    void isKontikiInstalled(bool installed, const QString& version);

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void onRemove() override;

    void initLectureHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result) override;
    void getWebcastImageHandleReturn(const std::shared_ptr<flashproxy::webcastimageholder::WebcastImageFDTO>& result) override;
    void handleP2PStateChangedMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                      const std::shared_ptr<flashproxy::event::P2PStateFDTO>& state) override;

    QString pendingSlideLoadMediaURL() const { return _pendingSlideLoadMediaURL; }
    int mbrErrorCount() const { return _isMBRSecondaryTrialCounter; }
    bool isStreamingConfirmationOpen() const { return _streamingConfirmationOpen; }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<VideoContainerMediator>& notifications();
    std::shared_ptr<KestrovaWebcastProxyInterface> model() const;
    bool isMultiBitrate() const;
    QString format(const QString& url) const;
    void setCdnType(const QString& kind);

    void subscribe();
    void unsubscribe();
    void start();
    void chooseAddress(bool live, const QString& mediaUrl, const std::shared_ptr<flashproxy::event::KontikiInfoFDTO>& kontiki,
                       bool waitForSlides, const std::shared_ptr<flashproxy::event::P2PStateFDTO>& p2p = nullptr,
                       const std::shared_ptr<flashproxy::event::OctoshapeInfoFDTO>& octoshape = nullptr);
    bool kontikiVersionPasses(const std::shared_ptr<flashproxy::event::KontikiInfoFDTO>& kontiki) const;
    void playOrHold(const QString& url, bool waitForSlides, const std::shared_ptr<flashproxy::event::P2PStateFDTO>& p2p);
    void notSupported();
    void hideSlidesWhenReady();
    void firstSlideLoaded();
    void updateLiveStream(bool multicast);
    void playPause();
    void seek(double seconds);
    void chooseAudioImage(double imageId);
    void changeAudioAlerts(const QString& mediaType);
    void onCanSeekChanged();
    void onFirstTimeUpdate();
    void injectCuePoints();
    void announceMediaPlayer();
    void onStreamCreated();
    void onComplete();
    void stopVideo(bool kill);
    void report(const QString& text, const QString& type, bool now);
    void onNetStatus(const platform::ui::Event& event);
    void onMediaError(const QString& message);
    void openStreamingConfirmation();
    void recover();
    void onP2P(bool isP2P);
    void onDataCollected(platform::ui::Event& event);
    void sendDeliveryIndication(bool visible, const QString& type);

    VideoContainerI* _container = nullptr;
    QPointer<QObject> _containerObject;
    QString _pendingSlideLoadMediaURL;
    double _lastWebcastImageId = std::nan("");
    int _isMBRSecondaryTrialCounter = 0;
    // The resume or trim seek has run for the stream now playing.
    bool _trimSeekDone = false;
    bool _timeUpdateHandled = false;
    bool _streamingConfirmationOpen = false;
    std::vector<platform::ui::ListenerId> _listeners;
};

} // namespace vx::attendee::webcast
