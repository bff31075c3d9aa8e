#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Component;
class Effect;
class ImageView;
} // namespace vx::platform::ui

namespace vx::infra {
class SmartModuleLoader;
}

namespace vx::attendee::header {
class HeaderComponent;
}

namespace vx::attendee::promotion {
class PromotionView;
}

namespace vx::attendee {

// What the navigation needs of the tablet and the phone frame. A part that a
// frame does not have is none; operations that make sense on one device only
// do nothing on the other.
class AttendeeInterface {
public:
    // The frame's view states.
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString FULL_SCREEN_STATE = QStringLiteral("fullScreen");
    static inline const QString FULL_WINDOW_STATE = QStringLiteral("fullWindow");
    // Dispatched by the phone frame on applicationUI() each time its menu is opened or closed.
    static inline const QString MENU_STATUS_CHANGED = QStringLiteral("MENU_STATUS_CHANGED");

    virtual ~AttendeeInterface();

    // The frame itself.
    virtual platform::ui::Component* applicationUI() = 0;
    virtual QWidget* directory() = 0;
    virtual QWidget* networkingView() = 0;
    virtual QWidget* topBar() = 0;
    // The strip of the current location's sponsors; tablets only.
    virtual QWidget* sponsorsComponent() { return nullptr; }
    // The phone main area's top bar; phones only.
    virtual platform::ui::Component* phoneMainTopBar() { return nullptr; }
    // The resource centre's screen, held from the start; phones only.
    virtual QWidget* resourceCenter() { return nullptr; }
    // The row of navigation buttons; tablets only.
    virtual header::HeaderComponent* headerComponent() { return nullptr; }
    // The advertising board; tablets only.
    virtual promotion::PromotionView* promotion() { return nullptr; }
    // The dimming layer behind popups.
    virtual QWidget* backgroundShadow() = 0;
    // Holds the current location module (on phones the webcast module only).
    virtual infra::SmartModuleLoader* locationLoader() = 0;
    // The picture of the old location during a swap.
    virtual platform::ui::ImageView* locationGhost() = 0;
    // Played when a new location is shown.
    virtual platform::ui::Effect* currentEffect() = 0;
    virtual void setCurrentEffect(platform::ui::Effect* effect) = 0;
    // The bar holding the networking bar and the virtual-host button.
    virtual QWidget* networkingAndVirtualHostBar() = 0;
    // The play/stop button of a location's virtual host (a VirtualHostButton); tablets only.
    virtual QWidget* virtualHostBtn() { return nullptr; }
    virtual void hideMenu(bool forced = false) = 0;
    virtual void showMenu() = 0;
    virtual bool isMenuOpen() const = 0;
    // One of the three state names above.
    virtual void setCurrentState(const QString& state) = 0;
};

} // namespace vx::attendee
