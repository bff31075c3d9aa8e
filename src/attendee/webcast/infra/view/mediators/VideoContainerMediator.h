#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "proxy/flashproxy/features/event/pub/handlers/EventServiceInterfaceListeners.h"
#include "proxy/flashproxy/features/lecture/pub/handlers/LectureServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/webcastimageholder/pub/handlers/WebcastImageServiceInterfaceHandlers.h"

#include "platform/ui/Event.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::flashproxy::event {
struct P2PStateFDTO;
}

namespace vx::attendee::webcast {

class KestrovaWebcastMainI;
class KestrovaWebcastProxyInterface;
class VideoAudioPictures;
class VideoContainerI;
class VideoPlayback;
class VideoPlaybackReport;
class VideoRecovery;
class VideoStreamChoice;

// Decides what the webcast's player plays and how (live or on demand, which
// delivery network, plain address or multicast, held back until the first
// slide), drives play, pause, seek and the trim and resume seek, keeps the
// audio pictures in step with the timeline, feeds the playback report and
// recovers from media errors and lost connections. Each of these jobs is a
// collaborator of its own (VideoStreamChoice, VideoPlayback,
// VideoAudioPictures, VideoPlaybackReport, VideoRecovery); the mediator hears
// the notifications and the container's events and hands them on.
class VideoContainerMediator : public infra::BaseMediator,
                               public flashproxy::lecture::InitLectureHandlerInterface,
                               public flashproxy::webcastimageholder::GetWebcastImageHandlerInterface,
                               public flashproxy::event::P2PStateChangedListenerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::VIDEO_CONTAINER_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr double KONTIKI_MINIMAL_FLASH_PLAYER_VERSION = 11.2;
    // Media errors under multi-bitrate before the attendee is asked to try again.
    static constexpr int MBR_ERRORS_BEFORE_CONFIRMATION = 11;
    // The key of the connection-error alert that giving up on the stream
    // raises: the alert goes when a live stream plays again.
    static inline const QString CONNECTION_ERROR_ALERT_KEY = QStringLiteral("errorAfterMaxReconnectAttempts");

    VideoContainerMediator(infra::EntityPK pk, VideoContainerI* container);
    ~VideoContainerMediator() override;

    static std::shared_ptr<VideoContainerMediator> createUsingComponent(const infra::EntityPK& pk, VideoContainerI* container);
    // The mediator of the main view's video container; null when it has none.
    static std::shared_ptr<VideoContainerMediator> createForMain(const infra::EntityPK& pk, KestrovaWebcastMainI& main);

    VideoContainerI* videoContainer() const { return _container; }
    // Records a Kontiki client check in the application proxy.
    void isKontikiInstalled(bool installed, const QString& version);

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void onRemove() override;
    // Closes the connection-error alert, if it is open.
    void closeConnectionErrorAlert();

    void initLectureHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result) override;
    void getWebcastImageHandleReturn(const std::shared_ptr<flashproxy::webcastimageholder::WebcastImageFDTO>& result) override;
    void handleP2PStateChangedMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                      const std::shared_ptr<flashproxy::event::P2PStateFDTO>& state) override;

    QString pendingSlideLoadMediaURL() const;
    int mbrErrorCount() const;
    bool isStreamingConfirmationOpen() const;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    // The jobs reach the container, the model, the facade and each other
    // through the mediator that owns them.
    friend class VideoStreamChoice;
    friend class VideoPlayback;
    friend class VideoAudioPictures;
    friend class VideoPlaybackReport;
    friend class VideoRecovery;

    static const platform::mvc::NotificationTable<VideoContainerMediator>& notifications();
    std::shared_ptr<KestrovaWebcastProxyInterface> model() const;
    // The container while its view lives, else none.
    VideoContainerI* liveContainer() const { return _containerObject ? _container : nullptr; }
    // Runs the call on the container's next turn while this mediator lives.
    void later(std::function<void()> call);

    void subscribe();
    void unsubscribe();

    VideoContainerI* _container = nullptr;
    QPointer<QObject> _containerObject;
    std::vector<platform::ui::ListenerId> _listeners;
    std::unique_ptr<VideoStreamChoice> _streams;
    std::unique_ptr<VideoPlayback> _playback;
    std::unique_ptr<VideoAudioPictures> _audioPictures;
    std::unique_ptr<VideoPlaybackReport> _report;
    std::unique_ptr<VideoRecovery> _recovery;
};

} // namespace vx::attendee::webcast
