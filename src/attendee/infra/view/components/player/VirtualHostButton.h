// The one play/stop control of the virtual host. It sits in the tablet frame
// and serves whichever location has a host now; it raises PLAY and STOP on
// itself and follows the host player's states.
#pragma once

#include "platform/ui/Component.h"

namespace vx::attendee {

class AttendeeThinBar;

class VirtualHostButton : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString STOPPED = QStringLiteral("stopped");
    static inline const QString PLAYING = QStringLiteral("playing");
    // Where the tooltip goes from where the toolkit would place it.
    static constexpr QPoint TOOLTIP_SHIFT{-50, -35};

    explicit VirtualHostButton(QWidget* parent = nullptr);

    // Follows the player's state changes, without owning it; none does nothing.
    void setPlayer(QObject* player);
    void click();

    QSize sizeHint() const override;

protected:
    void stateChanged(const QString& oldState, const QString& newState) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool componentEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AttendeeThinBar* _background;
};

} // namespace vx::attendee
