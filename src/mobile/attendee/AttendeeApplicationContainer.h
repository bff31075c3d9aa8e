#pragma once

#include "mobile/attendee/AttendeeFrame.h"

QT_BEGIN_NAMESPACE
class QEasingCurve;
QT_END_NAMESPACE

namespace vx::attendee::networking {
class NetworkingView;
}

namespace vx::mobile {

// The tablet frame: the top bar, the header under it, the location area
// with the directory panel at its left, the virtual-host button at its
// bottom right above the sponsors strip, and the promotional board beside it.
// Full screen and full window hide both bars and the virtual-host bar; the
// location area then takes the whole frame. Full screen hides the directory
// too.
class AttendeeApplicationContainer : public AttendeeFrame {
    Q_OBJECT
public:
    explicit AttendeeApplicationContainer(QString eventName, QWidget* parent = nullptr);
    ~AttendeeApplicationContainer() override;

    attendee::header::HeaderComponent* headerComponent() override;
    // A SponsorsComponent, along the bottom of the location area while it shows.
    QWidget* sponsorsComponent() override { return _sponsors; }
    // Beside the location area, at its top right, while it shows.
    attendee::promotion::PromotionView* promotion() override { return _promotion; }
    QWidget* networkingAndVirtualHostBar() override { return _networkingAndVirtualHostBar; }
    // The networking area (a NetworkingView), in the virtual-host bar along
    // the bottom of the location area.
    QWidget* networkingView() override;
    // Hidden until a location's set-up shows it for its virtual host.
    QWidget* virtualHostBtn() override;
    // Holds the directory panel; the frame's states hide this, not the panel,
    // whose own states show and hide it.
    QWidget* directoryHolder() const { return _directoryHolder; }

    // The share of the room the location area takes in full window.
    static constexpr qreal FULL_WINDOW_SHARE = 0.95;

    QWidget* fullWindowBackdrop() const { return _fullWindowBackdrop; }
    // The curve of the switch-location fades.
    static QEasingCurve powerEasing();
    platform::ui::Effect* switchLocationFade() const { return _switchLocationFade; }

protected:
    void createChildren() override;
    void addFrameStates() override;
    QRect locationArea(const QRect& room) const override;
    bool fadesBetweenLocations() const override { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The directory panel and the virtual-host bar, over the location's room.
    void placeOverlays(const QRect& room) const;

    QWidget* _fullWindowBackdrop = nullptr;
    QWidget* _sponsors = nullptr;
    QWidget* _directoryHolder = nullptr;
    QWidget* _networkingAndVirtualHostBar = nullptr;
    QWidget* _virtualHostBtn = nullptr;
    attendee::networking::NetworkingView* _networkingView = nullptr;
    attendee::promotion::PromotionView* _promotion = nullptr;
    platform::ui::Effect* _switchLocationFade = nullptr;
};

} // namespace vx::mobile
