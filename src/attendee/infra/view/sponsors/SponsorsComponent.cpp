/*
 * Shows sponsors as a row of tiles and turns the row in a loop when it is wider than the strip's
 * parent. setLogos() makes the tiles, lays them out and may call startScrolling(), which moves the
 * first tile to the end of _order and plays one slide; the slide's end starts the rest timer, and
 * the timer calls startScrolling() again. _scrolling keeps this loop alive, so it is dropped
 * before the slide is stopped for good. _paused marks a slide cut short by the pointer, which
 * leaving the strip then resumes.
 */
#include "attendee/infra/view/sponsors/SponsorsComponent.h"

#include "common/infra/utils/NumberUtils.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/style/Derive.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee {

using namespace platform::ui;
using C = SponsorsComponentConstants;

// ---- SponsorTile ------------------------------------------------------------

SponsorTile::SponsorTile(QWidget* parent)
    : Component(parent), _sponsorLogo(new ImageView(this)), _levelName(new Label(this))
{
    _sponsorLogo->setObjectName(QStringLiteral("sponsorLogo"));
    _sponsorLogo->setFillMode(ImageView::FillMode::Fit);
    // Logo and caption let the mouse through, so that the release reaches the tile, which does the
    // click handling.
    _sponsorLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    _levelName->setObjectName(QStringLiteral("levelName"));
    _levelName->setAttribute(Qt::WA_TransparentForMouseEvents);
    _levelName->hide();
}

void SponsorTile::initData(SponsorPtr sponsor, bool packageBar, const QString& staticBase, const QString&)
{
    _data = std::move(sponsor);
    _packageBar = packageBar;
    _levelName->setVisible(packageBar);
    // A null sponsor leaves a blank tile that still takes its place in the row.
    if (!_data)
        return;
    if (_data->imageLogo)
        _sponsorLogo->setSource(staticBase + QLatin1Char('/') + _data->imageLogo->url);
    if (const auto& level = _data->sponsorLevel) {
        // QColor made from a QRgb ignores the alpha bits, so the caption's background is opaque.
        _fill = QColor(QRgb(infra::NumberUtils::getColorFromString(level->bgColor)));
        LabelStyle style = derive(LabelStyle::standard(), [&](LabelStyle& st) {
            st.color = QColor(level->fontColor);
            st.alignment = Qt::AlignCenter;
        });
        _levelName->setSkinClass(SkinClass::of<LabelSkin>(style));
        _levelName->setText(level->nameMap ? level->nameMap->displayName : QString());
    }
    if (_data->link)
        setCursor(Qt::PointingHandCursor);
    update();
}

QSize SponsorTile::sizeHint() const
{
    // 204 by 140 for the logo alone, 204 by 164 with the caption row.
    return QSize(int(C::LOGO_WIDTH), int(C::LOGO_HEIGHT + (_packageBar ? C::PACKAGE_HEIGHT : 0)));
}

void SponsorTile::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    _sponsorLogo->setGeometry(0, 0, width(), int(C::LOGO_HEIGHT));
    _levelName->setGeometry(0, int(C::LOGO_HEIGHT), width(), int(C::PACKAGE_HEIGHT));
}

void SponsorTile::paintEvent(QPaintEvent*)
{
    if (_packageBar)
        QPainter(this).fillRect(QRect(0, int(C::LOGO_HEIGHT), width(), int(C::PACKAGE_HEIGHT)), _fill);
}

void SponsorTile::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the tile, after dragging off it, does not count as a click; nor does one
    // on a sponsor without a link, which also gets no hand cursor.
    if (!_data || !_data->link || !rect().contains(event->position().toPoint()))
        return;
    SponsorClickedEvent clicked(_data);
    dispatchEvent(clicked);
}

// ---- SponsorsComponent ------------------------------------------------------

SponsorsComponent::SponsorsComponent(QWidget* parent)
    : Component(parent), _scontainer(new QWidget(this)), _itemsContainer(new QWidget(_scontainer))
{
    setObjectName(QStringLiteral("sponsorsComponent"));
    _scontainer->setObjectName(QStringLiteral("scontainer"));
    _itemsContainer->setObjectName(QStringLiteral("itemsContainer"));
}

SponsorsComponent::~SponsorsComponent()
{
    if (_rest)
        _rest->stop();
    // Hidden first, so that the stopped step starts no other.
    _scrolling = false;
    if (_scrollLeft)
        _scrollLeft->stop();
}

// The order now on screen, which scrolling changes: A, B, C reads B, C, A once the first step has
// begun.
QList<SponsorTile*> SponsorsComponent::tiles() const
{
    return _order;
}

QSize SponsorsComponent::sizeHint() const
{
    return QSize(int(_panelWidth), int(C::LOGO_HEIGHT + (_packagesVisible ? C::PACKAGE_HEIGHT : 0)));
}

void SponsorsComponent::setLogos(const QList<SponsorPtr>& sponsors, const QString& staticBase,
                                 const QString& dynamicBase)
{
    // Must come before startScrolling(), which does nothing on a hidden strip; clearSponsors()
    // hides it.
    show();
    if (!sponsors.isEmpty()) {
        // One sponsor with a level gives the caption row to all tiles. This keeps their heights
        // equal, which layoutRow() relies on.
        _packagesVisible = std::any_of(sponsors.begin(), sponsors.end(),
                                       [](const SponsorPtr& s) { return s && s->sponsorLevel; });
    }
    // Counts a gap after the last tile too: five sponsors need 5 * 206 = 1030. In a parent 800
    // wide the panel is then cut to 800 and the row scrolls.
    _panelWidth = sponsors.size() * (C::LOGO_WIDTH + C::LOGO_GAP);
    for (const SponsorPtr& sponsor : sponsors) {
        auto* tile = new SponsorTile(_itemsContainer);
        tile->initData(sponsor, _packagesVisible, staticBase, dynamicBase);
        tile->show();
        _order << tile;
    }
    layoutRow();
    const QWidget* parent = parentWidget();
    if (parent && parent->width() < _panelWidth) {
        _panelWidth = parent->width();
        _scrolling = true;
        startScrolling();
    }
    updateGeometry();
}

void SponsorsComponent::clearSponsors()
{
    // Later: a tile's own press may be what empties the strip.
    for (SponsorTile* tile : std::as_const(_order)) {
        tile->hide();
        tile->deleteLater();
    }
    _order.clear();
    _panelWidth = 0;
    hide();
    // Cleared before the slide is stopped, so that its finished handler cannot start another rest.
    _scrolling = false;
    _paused = false;
    if (_scrollLeft)
        _scrollLeft->stop();
    if (_rest)
        _rest->stop();
    // A slide may have been stopped halfway; the next row has to begin at the left edge.
    _itemsContainer->move(0, 0);
    updateGeometry();
}

void SponsorsComponent::startScrolling()
{
    // Returning here ends the loop, since no slide is played and so no further rest begins.
    if (isHidden() || !_scrolling || _order.isEmpty())
        return;
    // A finished slide leaves the second tile at the left edge. Putting the container back to 0
    // and making that tile the first gives the same picture, so the jump is not seen. Move,
    // reorder and layout belong together.
    _itemsContainer->move(0, 0);
    _order.append(_order.takeFirst());
    layoutRow();
    const int step = int(C::LOGO_WIDTH) + C::LOGO_GAP;
    // Slide, timer and connection are made once and reused; connecting at each step would run the
    // handler several times per slide. With 1000 ms of sliding and 3000 ms of rest, a tile passes
    // every 4 seconds.
    if (!_scrollLeft) {
        _scrollLeft = Effect::move(_itemsContainer, QPoint(0, 0), QPoint(-step, 0), C::SCROLL_STEP_MS, this);
        // Through the clock: the next step never starts inside this one's end.
        _rest = platform::runtime::scheduler().createTimer([this] { startScrolling(); });
        connect(_scrollLeft, &Effect::finished, this, [this] {
            if (_scrolling)
                _rest->start(int(C::CROSS_FADE_DELAY), false);
        });
    }
    _scrollLeft->play();
}

// Places the tiles by _order, all in the first one's size: x is 0, 206, 412 for three tiles, and
// the container becomes 618 wide. An empty row has an invalid size of -1, hence the minimum of 1.
void SponsorsComponent::layoutRow()
{
    int x = 0;
    const QSize tile = _order.isEmpty() ? QSize() : _order.first()->sizeHint();
    for (SponsorTile* t : _order) {
        t->setGeometry(x, 0, tile.width(), tile.height());
        x += tile.width() + C::LOGO_GAP;
    }
    _itemsContainer->resize(std::max(x, 1), std::max(tile.height(), 1));
}

void SponsorsComponent::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // This container is the window: it follows the strip's size and clips the row, which keeps its
    // own width and slides inside it.
    _scontainer->setGeometry(rect());
}

void SponsorsComponent::enterEvent(QEnterEvent*)
{
    if (_scrollLeft && _scrolling && _scrollLeft->isPlaying()) {
        _scrollLeft->stop();
        _paused = true;
    }
}

void SponsorsComponent::leaveEvent(QEvent*)
{
    // Without a slide cut short there is nothing to resume, and starting one here would turn the
    // row in the middle of a step or a rest.
    if (!_paused)
        return;
    _paused = false;
    startScrolling();
}

} // namespace vx::attendee
