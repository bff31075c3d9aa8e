// The framed panel in which a location's greeting plays: it slides into the
// location, plays its video or audio or shows its picture, and slides out
// when the media has ended or the attendee stops it. Each slide's start and
// end are reported with a GreetingEvent.
#pragma once

#include "platform/ui/Component.h"

#include <QPointer>

#include <optional>

namespace vx::platform::ui {
class Effect;
}

namespace vx::attendee {

class PlayerComponent;
class PlayerControls;

class GreetingEvent : public platform::ui::Event {
public:
    static constexpr auto GREETING_EVENT = "GREETING_EVENT";
    GreetingEvent(bool isStart, bool isOpen) : Event(QString::fromLatin1(GREETING_EVENT), true), isStart(isStart), isOpen(isOpen) {}
    bool isStart;
    // True for a closing slide.
    bool isOpen;
};

class Greeting : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr int SLIDE_MS = 600;

    explicit Greeting(QWidget* parent = nullptr);
    ~Greeting() override;

    PlayerComponent* player() const { return _player; }
    PlayerControls* innerControls() const { return _innerControls; }
    bool isSliding() const;

    QString videoSource;
    QString imageSource;
    bool isOpen = false;

    QObject* controls() const { return _controls; }
    void setControls(QObject* controls);

    void play();
    void closeGreeting();
    void locationPlayButtonClicked();

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void slide(bool reversed);
    void moveEffectStartHandler();
    void moveEffectEndHandler();
    void onPlayerState(const QString& state);
    QPoint openPosition() const;
    QPoint closedPosition() const;

    PlayerComponent* _player;
    PlayerControls* _innerControls;
    QPointer<QObject> _controls;
    QPointer<platform::ui::Effect> _moveEffect;
    platform::ui::ListenerId _stateListener = 0;
    std::optional<QString> _previousState;
    bool _gotPlaybackErrorOrIsImageOnly = false;
    bool _isMoveEffectReveresed = false;
};

} // namespace vx::attendee
