#pragma once

#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "platform/mvc/Mediator.h"

#include <QList>

namespace vx::platform::ui {
class Component;
class Event;
} // namespace vx::platform::ui

namespace vx::infra {

// What the popup command needs of a popup's view: the buttons of the
// window's control bar; none by default, for a view that brings its own.
class PopableComponentI {
public:
    virtual ~PopableComponentI();
    virtual QList<TitleWindowButtonObject> popupButtons() const { return {}; }
};

// What the popup command needs of a popup's mediator. Every BaseMediator
// is one, popup or not.
class PopableMediatorI : public platform::mvc::Mediator {
public:
    using platform::mvc::Mediator::Mediator;

    // Throws std::logic_error "not fully implemented as a popup" when the
    // mediator is no popup or its view sits in no title window.
    virtual BaseTitleWindowI* titleWindow() = 0;
    // The event that caused the close, or none.
    virtual void closePopupHandler(platform::ui::Event* event = nullptr) = 0;
    virtual PopableComponentI* popableComponent() const = 0;
    virtual bool isDominant() const = 0;
    virtual void setIsDominant(bool dominant) = 0;
    virtual bool isFullWindow() const = 0;
    virtual void setIsFullWindow(bool fullWindow) = 0;
};

// An application view whose content is created on request; the start-up
// loads the captions first and registers the mediators once it is made.
class DictionaryEnabledApplicationI {
public:
    virtual ~DictionaryEnabledApplicationI();
    virtual platform::ui::Component* applicationUI() const = 0;
};

// An application that can restart itself.
class RestartableApplicationI {
public:
    virtual ~RestartableApplicationI();
    virtual void restartApplication() = 0;
};

// A popup that sits near the top of the application, for the soft keyboard
// (chat entry, profile settings and the like); the popup command places it.
class MobilePopupInterface {
public:
    virtual ~MobilePopupInterface();
    // The input that takes the focus once the popup shows, or none.
    virtual QWidget* getFirstTextInputArea() const = 0;
};

} // namespace vx::infra
