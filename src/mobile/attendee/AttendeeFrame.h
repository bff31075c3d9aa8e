#pragma once

#include "attendee/infra/view/AttendeeInterface.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/warnings/WarningsEnabledApplicationI.h"
#include "mobile/infra/interfaces/MobileApplicationInterface.h"
#include "mobile/infra/interfaces/StageWebViewEnabledApplicationInterface.h"
#include "platform/ui/Component.h"

namespace vx::platform::ui {
class Label;
}

namespace vx::common::helpScreen {
class HelpScreenView;
}

namespace vx::common::warnings {
class WarningsView;
}

namespace vx::attendee::directory {
class DirectoryViewInterface;
}

namespace vx::mobile {

// What the phone and the tablet frame share: a top bar naming the event
// (unless the frame has a top bar of its own), the location area with its
// ghost picture, the connection-warning icon at the area's top right, the
// help overlay and the background shade. Everything is made with the
// frame's content, which the start-up asks for.
class AttendeeFrame : public platform::ui::Component,
                      public attendee::AttendeeInterface,
                      public MobileApplicationInterface,
                      public infra::DictionaryEnabledApplicationI,
                      public common::warnings::WarningsEnabledApplicationI,
                      public StageWebViewEnabledApplicationInterface {
    Q_OBJECT
public:
    // A frame that fades between locations: its ghost fades out over this
    // time when a new location is shown.
    static constexpr int SWITCH_FADE_MS = 500;

    // The event's name, from its launch keys, titles the top bar.
    explicit AttendeeFrame(QString eventName, QWidget* parent = nullptr);
    ~AttendeeFrame() override;

    // AttendeeInterface. Parts that the minimal frame lacks are none.
    platform::ui::Component* applicationUI() override { return this; }
    // The venue directory (a DirectoryViewInterface) the frame places.
    QWidget* directory() override;
    QWidget* networkingView() override { return nullptr; }
    QWidget* topBar() override;
    QWidget* backgroundShadow() override;
    infra::SmartModuleLoader* locationLoader() override { return _locationLoader; }
    platform::ui::ImageView* locationGhost() override { return _locationGhost; }
    platform::ui::Effect* currentEffect() override { return _currentEffect; }
    void setCurrentEffect(platform::ui::Effect* effect) override { _currentEffect = effect; }
    QWidget* networkingAndVirtualHostBar() override { return nullptr; }
    void hideMenu(bool) override {}
    void showMenu() override {}
    bool isMenuOpen() const override { return false; }
    // NORMAL_STATE is the base state.
    void setCurrentState(const QString& state) override;

    // MobileApplicationInterface.
    QWidget* frameView() override { return this; }
    // The help overlay: it lies over the whole frame and takes no input there;
    // shown, its pages open in the frame's popup layer.
    QWidget* helpScreenView() override;
    // Not deferred: the content is made at once.
    void setCreationDeferred(bool deferred) override;
    bool creationDeferred() const { return _deferred; }

    // WarningsEnabledApplicationI: the icon, at the top right of the location
    // area; it lets taps through while it shows no level.
    QWidget* warningsView() const override;

    // StageWebViewEnabledApplicationInterface: the in-app web view panel,
    // over everything the frame holds; none before the content is made.
    common::mobileStageWebView::MobileStageWebView* stageWebView() override { return _stageWebView; }

    // DictionaryEnabledApplicationI.
    platform::ui::Component* applicationUI() const override { return const_cast<AttendeeFrame*>(this); }


protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    // Keeps the warning icon over the screens that features add later.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    // The frame's own view states over the base state.
    virtual void addFrameStates() = 0;
    void layoutParts();
    void followLocationArea(QWidget* host, const QRect& before, const QRect& area);
    // The parent of the top bar and the location area; the frame itself
    // unless the frame slides them as one.
    virtual QWidget* contentHost() { return this; }
    // Where the location area lies within the room the bars leave.
    virtual QRect locationArea(const QRect& room) const { return room; }
    // Whether the frame has the ghost picture of the old location, for a
    // switch-location effect of its own; without it the frame answers no
    // ghost and no effect.
    virtual bool fadesBetweenLocations() const { return false; }

    const QString _eventName;
    // Made by a subclass before the base's content, or else the plain bar.
    QWidget* _topBar = nullptr;
    // Under the top bar when the frame has one.
    QWidget* _header = nullptr;
    platform::ui::Label* _topBarTitle = nullptr;
    // Made by a subclass, where its frame holds the directory.
    attendee::directory::DirectoryViewInterface* _directory = nullptr;
    common::warnings::WarningsView* _warningsView = nullptr;
    common::helpScreen::HelpScreenView* _helpScreenView = nullptr;
    infra::SmartModuleLoader* _locationLoader = nullptr;
    platform::ui::ImageView* _locationGhost = nullptr;
    QWidget* _backgroundShadow = nullptr;
    platform::ui::Effect* _currentEffect = nullptr;
    common::mobileStageWebView::MobileStageWebView* _stageWebView = nullptr;
    bool _deferred = true;
};

} // namespace vx::mobile
