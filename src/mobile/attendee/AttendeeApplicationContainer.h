#pragma once

#include "mobile/attendee/AttendeeFrame.h"

namespace vx::mobile {

// The tablet frame: the top bar, the header under it, the location area.
// Full screen and full window hide both bars; the location area then takes
// the whole frame.
class AttendeeApplicationContainer : public AttendeeFrame {
    Q_OBJECT
public:
    explicit AttendeeApplicationContainer(QWidget* parent = nullptr);
    ~AttendeeApplicationContainer() override;

    attendee::header::HeaderComponent* headerComponent() override;
    // A SponsorsComponent, along the bottom of the location area while it shows.
    QWidget* sponsorsComponent() override { return _sponsors; }
    // Beside the location area, at its top right, while it shows.
    attendee::promotion::PromotionView* promotion() override { return _promotion; }

    // The share of the room the location area takes in full window.
    static constexpr qreal FULL_WINDOW_SHARE = 0.95;

    QWidget* fullWindowBackdrop() const { return _fullWindowBackdrop; }
    platform::ui::Effect* switchLocationFade() const { return _switchLocationFade; }

protected:
    void createChildren() override;
    void addFrameStates() override;
    QRect locationArea(const QRect& room) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _fullWindowBackdrop = nullptr;
    QWidget* _sponsors = nullptr;
    attendee::promotion::PromotionView* _promotion = nullptr;
    platform::ui::Effect* _switchLocationFade = nullptr;
};

} // namespace vx::mobile
