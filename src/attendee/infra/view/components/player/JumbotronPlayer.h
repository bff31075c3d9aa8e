// A location's big screen: a location media player with a control bar
// that shows while the pointer is over a video jumbotron.
#pragma once

#include "platform/ui/Component.h"

namespace vx::attendee {

class PlayerComponent;
class PlayerControls;

class JumbotronPlayer : public platform::ui::Component {
    Q_OBJECT
public:
    explicit JumbotronPlayer(QWidget* parent = nullptr);

    QWidget* background() const { return _background; }
    PlayerComponent* jumbotron() const { return _jumbotron; }
    PlayerControls* jumbotronControls() const { return _jumbotronControls; }
    QWidget* border() const { return _border; }

    // What the pointer's coming and going do.
    void pointerEntered();
    void pointerLeft();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool showsVideo() const;

    QWidget* _background;
    PlayerComponent* _jumbotron;
    PlayerControls* _jumbotronControls;
    QWidget* _border;
    bool isMobile = true;
};

} // namespace vx::attendee
