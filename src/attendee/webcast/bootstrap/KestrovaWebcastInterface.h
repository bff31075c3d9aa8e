#pragma once

#include "platform/ui/Event.h"

#include <QString>

#include <memory>

class QWidget;

namespace vx::platform::ui {
class Component;
class EventDispatcher;
} // namespace vx::platform::ui

namespace vx::attendee::webcast {

class KestrovaWebcastProxyInterface;

// The look the layout asks the module for: its template and background
// addresses and the venue's branding colours.
struct WebcastDesignObject {
    QString templateURL;
    QString backgroundURL;
    QString primaryColor;
    QString secondaryColor;
};

// Raised on the main view by the layout with the design to load.
class LoadTemplateEvent : public platform::ui::Event {
public:
    static inline const QString LOAD_TEMPLATE = QStringLiteral("loadTemplate");
    explicit LoadTemplateEvent(WebcastDesignObject design, bool bubbles = false)
        : Event(LOAD_TEMPLATE, bubbles), templateDesign(std::move(design))
    {
    }
    WebcastDesignObject templateDesign;
};

// The main webcast view as the webcast core drives it: its parts, handed to
// the mediators of the screen and panels, and the few calls the lifecycle
// makes. The view raises the bubbling events below on itself.
class KestrovaWebcastMainI {
public:
    // Events the view raises.
    static inline const QString DOUBLE_TAP_SLIDES = QStringLiteral("DOUBLE_TAP_SLIDES");
    static inline const QString CLOSE_CLICKED = QStringLiteral("closeButtonClicked");
    static inline const QString NEXT_ACTIVITY_CLICKED = QStringLiteral("nextActivityButtonClicked");
    static inline const QString FULL_WINDOW = QStringLiteral("FULL_WINDOW");
    static inline const QString FULLSCREEN_ON = QStringLiteral("FULLSCREEN_ON");
    static inline const QString FULLSCREEN_OFF = QStringLiteral("FULLSCREEN_OFF");
    static inline const QString PROMOTION_ENABLED = QStringLiteral("PROMOTION_ENABLED");

    virtual ~KestrovaWebcastMainI() = default;

    // The view itself.
    virtual platform::ui::Component* component() = 0;
    virtual QWidget* slides() = 0;
    virtual QWidget* controlBar() = 0;
    // Raises the cue-point events of its player.
    virtual platform::ui::Component* videoContainer() = 0;
    virtual QWidget* twitterView() = 0;
    virtual QWidget* yammerView() = 0;
    virtual QWidget* qna() = 0;
    virtual QWidget* luckyDrawPresentation() = 0;
    virtual QWidget* whiteBoardView() = 0;

    virtual void setWebcastProxy(std::shared_ptr<KestrovaWebcastProxyInterface> model) = 0;
    // Initialises the video container and its player.
    virtual void initOSMF() = 0;
    // The delivery network the player uses for the recording.
    virtual void setPlayerCdnType(const QString& cdnType) = 0;
    // "SlidesInCenter" or "videoInCenter" in normal display.
    virtual QString viewState() const = 0;
    virtual void setViewState(const QString& state) = 0;
    virtual void takeFocus() = 0;
    virtual void hidePhoneControls() = 0;
    // Empties the drawing of the slides' whiteboard.
    virtual void clearWhiteBoard() = 0;
    // Course activities: the next-activity button; a view without one ignores it.
    virtual bool hasNextActivityButton() const = 0;
    virtual void setNextActivityEnabled(bool enabled) = 0;
    // Raises FULL_WINDOW on the view.
    virtual void dispatchFullWindow() = 0;
    // The webcast's status (an EventStatusConstants value) after each
    // evaluation of the lifecycle; the phone view arranges itself by it.
    virtual void setWebcastState(const QString&) {}
    // The phone's menu button; a view without one answers none.
    virtual platform::ui::Component* menuButton() { return nullptr; }
};

// A webcast module as the webcast commands see it: the body of START_UP.
class KestrovaWebcastInterface {
public:
    virtual ~KestrovaWebcastInterface() = default;

    virtual KestrovaWebcastMainI* mainUiComponent() = 0;
    virtual bool isMenuOpen() const { return false; }
    virtual void hideBranding() {}
    virtual void showBranding() {}
    virtual void hideVale() {}
    virtual void showMenu() {}
    virtual void stickyBottomSetter(bool) {}
    virtual void hideMenu(bool = false) {}
    // The whiteboard of the main view's slides; no separate controls.
    virtual QWidget* whiteBoardView() = 0;
    virtual QWidget* whiteBoardControlsView() { return nullptr; }
    virtual QWidget* luckyDrawPresentationView() = 0;
};

} // namespace vx::attendee::webcast
