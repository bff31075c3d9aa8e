#pragma once

#include "common/infra/view/components/ComponentsStyle.h"
#include "platform/ui/Component.h"

namespace vx::platform::ui {
class Label;
}

namespace vx::infra {

// The full-width strip of a webcast view that tells that the webcast is
// paused or that desktop sharing runs; a press anywhere on it dispatches
// CLICK_EVENT (bubbling). It shows, and takes room, exactly while one of the
// two flags is set.
class StatusAlertsStrip : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString PAUSED_STATE = QStringLiteral("Paused");
    static inline const QString DESKTOPSHARE_STATE = QStringLiteral("DesktopShare");
    static inline const QString CLICK_EVENT = QStringLiteral("click_event");

    explicit StatusAlertsStrip(QWidget* parent = nullptr,
                               const StatusStripStyle& style = StatusStripStyle::standard());
    ~StatusAlertsStrip() override;

    bool isPaused() const { return _paused; }
    // Also switches the content: paused while true, desktop sharing otherwise.
    void setIsPaused(bool paused);
    bool isDesktopSharing() const { return _desktopSharing; }
    void setIsDesktopSharing(bool sharing);
    // Applies the visibility rule; the flag plays no part.
    void changeVisibility(bool ignored = false);

    platform::ui::Label* pausedLabel() const { return _pausedLabel; }
    QWidget* desktopShareIcon() const { return _icon; }
    platform::ui::Label* desktopShareLabel() const { return _shareLabel; }
    platform::ui::Label* desktopShareHintLabel() const { return _hintLabel; }

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutRow();

    const StatusStripStyle _st; // first: the parts are made from it
    bool _paused = false;
    bool _desktopSharing = false;
    bool _pressed = false;
    platform::ui::Label* _pausedLabel;
    QWidget* _icon;
    platform::ui::Label* _shareLabel;
    platform::ui::Label* _hintLabel;
};

} // namespace vx::infra
