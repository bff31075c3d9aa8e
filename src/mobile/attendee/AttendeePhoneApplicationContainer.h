#pragma once

#include "mobile/attendee/AttendeeFrame.h"

#include <QPointer>

namespace vx::mobile {

class PhoneLeftTopBarAttendeeView;

// The phone frame: the main area (top bar and location area) lies over the
// side menu, whose head is the user bar above the venue directory. Sliding the main area to the right
// reveals the menu: by showMenu and hideMenu, or by dragging the handle,
// which opens the menu when released more than half the frame's width to
// the right and closes it otherwise. Full screen hides the top bar; full
// window changes nothing on a phone.
class AttendeePhoneApplicationContainer : public AttendeeFrame {
    Q_OBJECT
public:
    // Of the main area, this much stays on screen at the end of the drag.
    static constexpr int MENU_HANDLE_WIDTH = 45 * 2;
    // The slides' duration.
    static constexpr int MENU_SLIDE_MS = 250;
    // The slide that precedes a forced close.
    static constexpr int PRE_POPUP_SLIDE_MS = 150;

    explicit AttendeePhoneApplicationContainer(QString eventName, QWidget* parent = nullptr);
    ~AttendeePhoneApplicationContainer() override;

    // The side menu's user bar.
    QWidget* topBar() override;
    // The main area's top bar (a PhoneMainTopBarView).
    platform::ui::Component* phoneMainTopBar() override;
    // The resource centre's screen (a PhoneResourceCenterView), hidden until
    // a resource centre is entered.
    QWidget* resourceCenter() override;
    // Forced, the close slide follows a slide out to the right edge.
    void hideMenu(bool forced = false) override;
    void showMenu() override;
    bool isMenuOpen() const override { return _isMenuOpen; }
    // A phone shows a new location without a switch effect: none is kept,
    // whatever is set.
    void setCurrentEffect(platform::ui::Effect*) override {}

    QWidget* mainApp() const { return _mainApp; }
    QWidget* sideMenu() const { return _sideMenu; }
    QWidget* dragArea() const { return _dragArea; }
    PhoneLeftTopBarAttendeeView* userMenu() const { return _userMenu; }

protected:
    void createChildren() override;
    void addFrameStates() override;
    QWidget* contentHost() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setMenuOpen(bool open);
    void slideTo(int x);
    int openX() const { return std::max(0, width() - MENU_HANDLE_WIDTH); }
    void placeHandle();

    QWidget* _mainApp = nullptr;
    QWidget* _sideMenu = nullptr;
    QWidget* _dragArea = nullptr;
    QWidget* _resourceCenter = nullptr;
    PhoneLeftTopBarAttendeeView* _userMenu = nullptr;
    QPointer<platform::ui::Effect> _slide;
    bool _isMenuOpen = false;
    bool _dragging = false;
    int _grabOffset = 0;
};

} // namespace vx::mobile
