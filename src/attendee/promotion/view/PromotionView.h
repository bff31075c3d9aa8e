#pragma once

#include "platform/ui/Component.h"

namespace vx::player {
class OSMFPlayer;
}

namespace vx::attendee::promotion {

// The tablet frame's advertising board: a bordered panel around the player
// that plays the venue's adverts. A press anywhere on it is one CLICK.
class PromotionView : public platform::ui::Component {
    Q_OBJECT
public:
    // Dispatched on a press released over the board; does not bubble.
    static constexpr const char* CLICK = "click";
    static constexpr int BOARD_WIDTH = 240;
    static constexpr int BOARD_HEIGHT = 180;
    static constexpr int BORDER = 2;

    explicit PromotionView(QWidget* parent = nullptr);
    ~PromotionView() override;

    player::OSMFPlayer* player() const { return _player; }
    // Paints the border over the player's edges.
    QWidget* videoMasker() const { return _videoMasker; }

    // Whether the board takes its place in the frame; until then it stays hidden.
    bool includeInLayout() const { return _includeInLayout; }
    void setIncludeInLayout(bool on) { _includeInLayout = on; }
    // Pointer feedback: the board reads as something to press.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool on);

    QSize sizeHint() const override { return {BOARD_WIDTH, BOARD_HEIGHT}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    player::OSMFPlayer* _player;
    QWidget* _videoMasker;
    bool _includeInLayout = false;
    bool _buttonMode = false;
};

} // namespace vx::attendee::promotion
