/*
 * Sets out what a control bar and its progress bar offer to the code that drives them, so that
 * code need not know which bar it has. The progress bar is reached through the control bar's
 * progressBar(). Neither interface is a widget itself, so component() is the way to the widget for
 * layout, visibility and event listeners. Most parts are only forward declared here, and a caller
 * that uses one includes that part's header itself.
 */
#pragma once

#include "attendee/webcast/controlBar/model/ControlBarConstants.h"
#include "attendee/webcast/infra/model/TimeLineMarkDataObject.h"

#include <QDateTime>
#include <QList>

#include <memory>
#include <optional>

class QWidget;

namespace vx::platform::ui {
class Button;
class Component;
class List;
class SkinnableComponent;
} // namespace vx::platform::ui
namespace vx::infra {
class ProgressBar;
}
namespace vx::flashproxy::media {
struct SubtitlesItemFDTO;
}
namespace vx::attendee {
class ButtonAttendee;
class ToggleButtonAttendee;
} // namespace vx::attendee

namespace vx::attendee::webcast {

class KestrovaWebcastProxyInterface;
class MultiBitRateDisplay;
class VolumeSlider;
struct MediaPlayerNotificationPayload;

using SubtitlesItemPtr = std::shared_ptr<flashproxy::media::SubtitlesItemFDTO>;

// The progress and seek bar of a control bar.
class WebcastProgresBarInterface {
public:
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString WEBCAST_RESTARTING_STATE = QStringLiteral("webcastRestarting");

    virtual ~WebcastProgresBarInterface() = default;
    virtual platform::ui::Component* component() = 0;

    // Takes the elapsed time alone, without a player, and the display runs on from there: 754000
    // ms is 12:34, and one second later the bar reads 00:12:35.
    virtual void setStreamlessMediaPlayer(double elapsedMs) = 0;
    // Default arguments of a virtual method come from the type the call is made through, not from
    // the override that runs, so overrides should repeat these same defaults.
    virtual void setMediaPlayer(std::shared_ptr<MediaPlayerNotificationPayload> payload = nullptr,
                                std::optional<QDateTime> liveStart = std::nullopt, double elapsedMs = 0) = 0;
    virtual QWidget* progressSliderGroup() = 0;
    virtual infra::ProgressBar* track() = 0;
    // The position in ms, measured like a chapter's timestamp.
    virtual double sliderValue() const = 0;
    virtual double maxLimited() const = 0;
    virtual void setMaxLimited(double value) = 0;
    virtual void setIsLimited(bool limited) = 0;
    // NORMAL_STATE or WEBCAST_RESTARTING_STATE.
    virtual void setDisplayState(const QString& state) = 0;
};

// What a control bar offers its mediator. Members a bar lacks give none;
// callers test before use. The bar raises the ControlBarConstants events and
// WebcastSeekEvent::SEEK on itself; listeners read the selection through the
// accessors while they handle them.
class ControlsBarInterface {
public:
    virtual ~ControlsBarInterface() = default;
    virtual platform::ui::Component* component() = 0;

    virtual ToggleButtonAttendee* qnaBtn() = 0;
    virtual ToggleButtonAttendee* socialBtn() = 0;
    virtual void setIsYammer(bool yammer) = 0;
    // Accessors with a null body, like this one, may be left out by a bar that lacks the part. The
    // pure ones must be overridden, even if the override returns null.
    virtual platform::ui::Button* contentBtn() { return nullptr; }
    virtual ButtonAttendee* contentOneOptionBtn() = 0;
    virtual TimeLineMarkDataObjectPtr selectedChapterItem() const = 0;
    virtual platform::ui::SkinnableComponent* fullscreenBtn() = 0;
    virtual platform::ui::Button* volumeBtn() { return nullptr; }
    virtual VolumeSlider* volumeSlider() { return nullptr; }
    virtual QWidget* userMenuList() { return nullptr; }
    virtual QWidget* contentBtnGroup() = 0;

    virtual bool basicControlsVisible() const = 0;
    virtual void setBasicControlsVisible(bool visible) = 0;
    virtual QList<SubtitlesItemPtr> subtitles() const = 0;
    virtual void setSubtitles(const QList<SubtitlesItemPtr>& items) = 0;
    // Also closes the subtitle callout.
    virtual SubtitlesItemPtr selectedSubtitleItem() = 0;
    // Leaves the callout as it is, unlike selectedSubtitleItem(), which is not const because
    // reading it also closes the callout.
    virtual int selectedSubtitleIndex() const = 0;
    // Raises nothing.
    virtual void setSelectedSubtitleIndex(int index) = 0;
    virtual QList<TimeLineMarkDataObjectPtr> chapters() const = 0;
    virtual void setChapters(const QList<TimeLineMarkDataObjectPtr>& items) = 0;
    virtual platform::ui::List* chaptersList() = 0;
    // Marks a row from code, raising nothing; -1 for none.
    virtual void setSelectedChapterIndex(int index) = 0;
    virtual QString webcastMode() const = 0;
    virtual void setWebcastMode(const QString& mode) = 0;
    // Passed as a shared pointer, so a bar that keeps it shares ownership and the proxy lives at
    // least as long as that copy.
    virtual void setWebcastProxy(std::shared_ptr<KestrovaWebcastProxyInterface> proxy) = 0;
    virtual QString currentState() const = 0;
    // Takes the view states of ControlBarConstants, such as PLAYING and PAUSED. These are plain
    // strings, so a misspelt one is not caught when compiling.
    virtual void setCurrentState(const QString& state) = 0;
    virtual WebcastProgresBarInterface* progressBar() = 0;
    virtual QWidget* volumeContainer() { return nullptr; }
    virtual QWidget* subsList() { return nullptr; }
    virtual platform::ui::Button* subsButton() { return nullptr; }
    virtual void setCaptionButtonON(bool on) = 0;
    virtual QWidget* chaptersContainer() = 0;
    virtual QWidget* captionContainer() = 0;
    virtual QWidget* multiBitrateContainer() = 0;
    virtual MultiBitRateDisplay* multiBitrateDisplay() = 0;
    virtual platform::ui::Button* chaptersButton() { return nullptr; }
    virtual QWidget* menuButtons() = 0;
    // An empty optional stands for no chosen entry; test it before reading the action or the data.
    virtual std::optional<UserMenuItem> selectedContentMenuItem() const = 0;
    virtual QList<UserMenuItem> userMenuDataProvider() const = 0;
    virtual void setUserMenuDataProvider(const QList<UserMenuItem>& items) = 0;
    // Does nothing unless a bar overrides it, so callers can call it on any bar without a test,
    // unlike the accessors that may give null.
    virtual void validateNowI() {}
    virtual void setFocusOnVolume() {}
};

} // namespace vx::attendee::webcast
