#pragma once

#include "attendee/twitter/view/renderers/TwitterItemRenderer.h"

namespace vx::attendee::twitter {

// The text-only tweet row: the author line, the linked text and the age,
// with no picture. Its ground shows the pointer over it, as a list's row
// does; a tapped link opens its address outside the app.
class TweetTile : public TwitterItemRenderer {
    Q_OBJECT
public:
    explicit TweetTile(QWidget* parent = nullptr);

    bool hovered() const { return _hovered; }

protected:
    bool showsPicture() const override { return false; }
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool _hovered = false;
};

} // namespace vx::attendee::twitter
