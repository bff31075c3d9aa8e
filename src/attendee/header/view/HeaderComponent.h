#pragma once

#include "attendee/header/view/HeaderStyle.h"
#include "platform/ui/Component.h"

namespace vx::platform::ui {
class Button;
class Label;
} // namespace vx::platform::ui

namespace vx::attendee::header {

// The tablet frame's row of navigation buttons: Back, Home, Directory and
// Play or Stop Intro with its label. The mediator reaches the controls
// directly.
class HeaderComponent : public platform::ui::Component {
    Q_OBJECT
public:
    explicit HeaderComponent(const HeaderStyle& style = HeaderStyle::standard(), QWidget* parent = nullptr);
    ~HeaderComponent() override;

    platform::ui::Button* back() const { return _back; }
    platform::ui::Button* home() const { return _home; }
    platform::ui::Button* directory() const { return _directory; }
    platform::ui::Button* playIntro() const { return _playIntro; }
    platform::ui::Button* stopIntro() const { return _stopIntro; }
    platform::ui::Label* playStopIntroLable() const { return _playStopIntroLable; }

    QSize sizeHint() const override;

    // The captions, read again: the frame is made before the event's
    // dictionary comes, its mediator once it is in.
    void showCaptions();

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A control shown or hidden moves the ones after it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutRow();

    HeaderStyle _st;
    platform::ui::Button* _back = nullptr;
    platform::ui::Button* _home = nullptr;
    platform::ui::Button* _directory = nullptr;
    platform::ui::Button* _playIntro = nullptr;
    platform::ui::Button* _stopIntro = nullptr;
    platform::ui::Label* _playStopIntroLable = nullptr;
};

} // namespace vx::attendee::header
