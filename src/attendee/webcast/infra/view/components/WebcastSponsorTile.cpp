/*
 * Shows one sponsor as a logo above a coloured band with the level's name, and turns a left click
 * on a sponsor with a link into a SponsorClickedEvent. initData fills the child widgets from the
 * record and then lays them out through resizeEvent. The children let the mouse through, so press
 * and release both reach the tile, where _pressed joins them into one tap.
 */
#include "attendee/webcast/infra/view/components/WebcastSponsorTile.h"

#include "attendee/infra/view/components/SponsorClickedEvent.h"
#include "common/infra/utils/NumberUtils.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintedWidget.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::webcast {

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;

namespace {

// The mask keeps the low 24 bits, red, green and blue; a level colour of "#1A2B3C" becomes
// QColor(0x1A2B3C), fully opaque.
QColor colourOf(const QString& text)
{
    return QColor::fromRgb(infra::NumberUtils::getColorFromString(text) & 0xFFFFFF);
}

} // namespace

WebcastSponsorTile::WebcastSponsorTile(QWidget* parent, const SponsorTileStyle& style)
    : Component(parent), _st(style), _sponsorLogo(new infra::UserImageSmartLoader(this)), // The band paints its own colour, given by the sponsor's level.
      _brandingBG(new platform::ui::PaintedWidget([this](QPainter& p, const QRect& r) { p.fillRect(r, _bandColour); },
                                                  this)),
      _levelName(new Label(_brandingBG))
{
    setObjectName(QStringLiteral("sponsorTile"));
    _sponsorLogo->setObjectName(QStringLiteral("sponsorLogo"));
    _brandingBG->setObjectName(QStringLiteral("brandingBG"));
    // Holds for the label inside the band too: Qt also keeps mouse events from the children of
    // such a widget.
    _brandingBG->setAttribute(Qt::WA_TransparentForMouseEvents);
    _levelName->setObjectName(QStringLiteral("levelName"));
    _sponsorLogo->setStretch(false);
    _sponsorLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    _brandingBG->hide();
    setFixedSize(sizeHint());
}

WebcastSponsorTile::~WebcastSponsorTile() = default;

QSize WebcastSponsorTile::sizeHint() const
{
    return {_st.logo.width(), _st.groundHeight + _st.bandHeight};
}

void WebcastSponsorTile::initData(const std::shared_ptr<flashproxy::location::SponsorFDTO>& sponsor,
                                  const QString& staticBase, const QString&)
{
    _data = sponsor;
    if (!sponsor)
        return;
    const QString logo = sponsor->imageLogo ? sponsor->imageLogo->url : QString();
    _sponsorLogo->setSource(logo.isEmpty() ? QString() : staticBase + QLatin1Char('/') + logo);
    if (const auto& level = sponsor->sponsorLevel) {
        LabelStyle label = LabelStyle::text(_st.levelFont, colourOf(level->fontColor), false, Qt::AlignCenter);
        _levelName->setSkinClass(SkinClass::of<LabelSkin>(label));
        // A level without a name map still gets its coloured band, only without text.
        _levelName->setText(level->nameMap ? level->nameMap->displayName : QString());
        _bandColour = colourOf(level->bgColor);
        _brandingBG->update();
        _bandVisible = true;
        _brandingBG->show();
    }
    setCursor(hasLink() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Lays the children out without a real resize; the null event makes the handler skip the base
    // class.
    resizeEvent(nullptr);
    update();
}

bool WebcastSponsorTile::hasLink() const
{
    return _data && _data->link;
}

void WebcastSponsorTile::resizeEvent(QResizeEvent* event)
{
    _sponsorLogo->setGeometry((width() - _st.logo.width()) / 2, 0, _st.logo.width(), _st.logo.height());
    _brandingBG->setGeometry(0, _st.groundHeight, width(), _st.bandHeight);
    _levelName->setGeometry(_brandingBG->rect());
    if (event)
        Component::resizeEvent(event);
}

void WebcastSponsorTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), _st.groundHeight), _st.ground);
}

void WebcastSponsorTile::mousePressEvent(QMouseEvent* event)
{
    _pressed = event->button() == Qt::LeftButton;
    // Accepting the press makes Qt send the matching release here, even when the pointer has left
    // the tile.
    event->accept();
}

void WebcastSponsorTile::mouseReleaseEvent(QMouseEvent* event)
{
    // Sliding off the tile before letting go cancels the tap.
    const bool tapped = _pressed && rect().contains(event->position().toPoint());
    _pressed = false;
    event->accept();
    if (tapped && hasLink()) {
        SponsorClickedEvent clicked(_data);
        dispatchEvent(clicked);
    }
}

} // namespace vx::attendee::webcast
