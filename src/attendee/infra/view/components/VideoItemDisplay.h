#pragma once

#include "attendee/infra/view/components/ItemPopupsStyle.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

namespace vx::attendee {

class ButtonAttendee;
class PlayerComponent;
class PlayerControls;

// The video popup's content: one video in the application's player with
// its control bar, the course footer whose button goes on to the course's
// next activity (shown only for a course activity), and a close button.
// It has no window buttons.
class VideoItemDisplay : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit VideoItemDisplay(QWidget* parent = nullptr,
                              const VideoItemDisplayStyle& style = VideoItemDisplayStyle::standard());

    // Plays the address; on a phone it marks the video item as playing.
    void initInternalPlayer(const QString& address);
    // The course footer, shown and in the layout, or hidden and out of it.
    void showActivityFooter(bool shown);

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

    QWidget* background() const { return _background; }
    PlayerComponent* player() const { return _player; }
    PlayerControls* playerControlsBar() const { return _controls; }
    QWidget* activityFooter() const { return _footer; }
    ButtonAttendee* nextActivityButton() const { return _next; }
    ButtonAttendee* bottomCloseButton() const { return _close; }

private:
    const VideoItemDisplayStyle& _st;
    QWidget* _background;
    PlayerComponent* _player;
    PlayerControls* _controls;
    QWidget* _footer;
    ButtonAttendee* _next;
    ButtonAttendee* _close;
};

} // namespace vx::attendee
