#pragma once

#include "attendee/infra/view/components/SponsorClickedEvent.h"
#include "platform/ui/Component.h"
#include "platform/ui/Event.h"

#include <QPointer>
#include <memory>

namespace vx::flashproxy::location {
struct SponsorFDTO;
}
namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Effect;
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::attendee {

struct SponsorsComponentConstants {
    static constexpr qreal LOGO_WIDTH = 102 * 2;
    static constexpr qreal LOGO_HEIGHT = 70 * 2;
    static constexpr int LOGO_GAP = 1 * 2;
    static constexpr qreal PACKAGE_HEIGHT = 12 * 2;
    // The rest between two scroll steps.
    static constexpr qreal CROSS_FADE_DELAY = 3000;
    // One scroll step moves the row by one tile, in this time.
    static constexpr int SCROLL_STEP_MS = 1000;
};

using SponsorPtr = std::shared_ptr<flashproxy::location::SponsorFDTO>;


// One sponsor's logo, with the package caption row when the strip shows it.
class SponsorTile : public platform::ui::Component {
    Q_OBJECT
public:
    explicit SponsorTile(QWidget* parent = nullptr);

    void initData(SponsorPtr sponsor, bool packageBar, const QString& staticBase, const QString& dynamicBase);
    const SponsorPtr& data() const { return _data; }
    bool packageBar() const { return _packageBar; }
    platform::ui::ImageView* sponsorLogo() const { return _sponsorLogo; }
    platform::ui::Label* levelName() const { return _levelName; }
    QColor bgRectFill() const { return _fill; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SponsorPtr _data;
    bool _packageBar = false;
    QColor _fill;
    platform::ui::ImageView* _sponsorLogo;
    platform::ui::Label* _levelName;
};

// The tablet frame's strip of the current location's sponsors. Wider than
// its parent, the row scrolls leftwards without end, one tile a step with a
// rest between steps, moving its first tile to its end; the pointer over it
// stops the step, and leaving it starts the next one.
class SponsorsComponent : public platform::ui::Component {
    Q_OBJECT
public:
    explicit SponsorsComponent(QWidget* parent = nullptr);
    ~SponsorsComponent() override;

    void setLogos(const QList<SponsorPtr>& sponsors, const QString& staticBase, const QString& dynamicBase);
    void clearSponsors();
    bool packagesVisible() const { return _packagesVisible; }
    qreal panelWidth() const { return _panelWidth; }
    QWidget* itemsContainer() const { return _itemsContainer; }
    QList<SponsorTile*> tiles() const;
    bool isScrolling() const { return _scrolling; }
    bool isPaused() const { return _paused; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void startScrolling();
    void layoutRow();

    QWidget* _scontainer;
    QWidget* _itemsContainer;
    QPointer<platform::ui::Effect> _scrollLeft;
    std::unique_ptr<platform::runtime::Timer> _rest;
    QList<SponsorTile*> _order;
    qreal _panelWidth = 0;
    bool _packagesVisible = false;
    bool _scrolling = false;
    bool _paused = false;
};

} // namespace vx::attendee
