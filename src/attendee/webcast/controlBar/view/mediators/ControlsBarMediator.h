/*
 * Declares a mediator that takes webcast notifications in through execute and hands them to
 * private handlers, which change the bar, ask the player to move or send notifications of their
 * own. Playback reaches it through connections to the player's signals, and answers to its course
 * and podcast calls come back through the handler methods. It borrows the bar by raw pointer, so
 * the mediator has to be removed before the bar is destroyed.
 */
#pragma once

#include "attendee/webcast/controlBar/model/ControlBarConstants.h"
#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "attendee/webcast/infra/model/TimeLineMarkDataObject.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "proxy/flashproxy/features/event/pub/handlers/EventServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/student/pub/handlers/StudentServiceInterfaceHandlers.h"

#include <QMetaObject>
#include <QPointer>

namespace vx::platform::media {
class MediaPlayer;
}
namespace vx::flashproxy::media {
struct SubtitlesItemFDTO;
}
namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}

namespace vx::attendee::webcast {

class ControlsBarInterface;
class KestrovaWebcastProxyInterface;
struct MediaPlayerNotificationPayload;
using SubtitlesItemPtr = std::shared_ptr<flashproxy::media::SubtitlesItemFDTO>;

// Connects the webcast's control bar to the rest of the webcast: buttons and
// bar events become notifications, the bar follows the webcast's state, the
// tablet's user menu and side-panel toggles, full screen, and the playback
// half: progress bar, chapters, subtitles, bitrate badge and the progress of
// a course activity. One per visit of a webcast location, on either device.
class ControlsBarMediator : public infra::BaseMediator,
                            public flashproxy::event::DownloadPodcastHandlerInterface,
                            public flashproxy::student::UpdateActivityProgressHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::CONTROLS_BAR_MEDIATOR)
public:
    // Id of the "None" entry that stands first in the subtitle list, ahead of the real tracks.
    static constexpr double NO_SUBTITLES_ID = 999999999;

    ControlsBarMediator(infra::EntityPK pk, ControlsBarInterface* bar);
    ~ControlsBarMediator() override;

    // Also registers the mediator: after this call alone it receives notifications and can be
    // removed by its name.
    static std::shared_ptr<ControlsBarMediator> createUsingComponent(const infra::EntityPK& pk, ControlsBarInterface* bar);

    ControlsBarInterface* controlsBar() const { return _bar; }
    bool isUpdateProgressFailed() const { return _isUpdateProgressFailed; }
    bool mediaPlayerRegistered() const { return _mediaPlayerRegistered; }
    platform::media::MediaPlayer* mediaPlayer() const;
    bool isStageFullScreen() const { return _stageFullScreen; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void onRemove() override;

    void downloadPodcastHandleReturn(const QString& result) override;
    void updateActivityProgressHandleReturn(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result) override;
    // A refusal sets the flag behind isUpdateProgressFailed, after which neither progress events
    // nor leaving the webcast report again.
    void updateActivityProgressHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;
    void updateActivityProgressHandleLateEntryException(
        const std::shared_ptr<flashproxy::LateEntryException>& exception) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<ControlsBarMediator>& notifications();

    std::shared_ptr<KestrovaWebcastProxyInterface> model() const;
    bool isPhone() const;
    bool isOnDemand() const;
    bool isActivityPending() const;
    void setBusy(bool busy);

    // Menu, panels and full screen.
    void fillUserMenu();
    void actOnMenuItem(const UserMenuItem& item);
    void updateControls();
    void updateToggleButtons();
    void qnaClicked();
    void socialClicked();
    void fullscreenClicked();
    void fullscreenLook(bool full);
    void hideQna();
    void muteBackgroundVideo();
    void updateMenuRow();

    // Playback.
    void setupProgressBar(const std::shared_ptr<MediaPlayerNotificationPayload>& payload);
    // Takes seconds, while chapter marks and reported progress are in milliseconds.
    void seekTo(double seconds);
    void chaptersOpened();
    void chaptersClosed();
    void chapterSelected();
    // Moves on by one chapter at most per time report, so a jump over several chapters is caught
    // up over the following reports.
    void followPlayback(double seconds);
    // Turns a mark's milliseconds into seconds to seek to. A mark at 90000 gives 90 on full
    // playback, and 120 when the archive starts at 30000.
    double chapterStart(const TimeLineMarkDataObjectPtr& chapter) const;
    void refreshSubtitles();
    void chooseSubtitle();
    void cancelSubtitles(bool notify);
    void autoChooseSubtitle();
    // Picks the badge by the picture's height: 470 still counts as 480p, and 229 is already "Audio
    // Only".
    void streamSwitched(QSize mediaSize);
    void reportProgress(double valueMs);

    ControlsBarInterface* _bar = nullptr;
    bool _mediaPlayerRegistered = false;
    bool _isUpdateProgressFailed = false;
    TimeLineMarkDataObjectPtr _selectedChapter;
    TimeLineMarkDataObjectPtr _nextChapter;
    int _nextChapterIndex = -1;
    // Becomes null by itself when the player is destroyed, so it needs a check before each use.
    QPointer<platform::media::MediaPlayer> _mediaPlayer;
    QMetaObject::Connection _switchConnection;
    QMetaObject::Connection _timeConnection;
    // Without a value no list has been stored yet, which is different from a stored list that is
    // empty.
    std::optional<QList<SubtitlesItemPtr>> _currentSubList;
    bool _subtitlesListened = false;
    bool _isRehearsal = false;
    bool _stageFullScreen = false;
    QPointer<QObject> _escapeWatch; // on the phone's window once it turned to landscape
    QList<UserMenuItem> _userMenuAC;
};

} // namespace vx::attendee::webcast
