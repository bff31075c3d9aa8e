#include "attendee/directory/view/skins/DirectorySkins.h"

#include "attendee/header/view/skins/HeaderButtonSkins.h"
#include "platform/ui/Scale.h"

#include <QPainter>
#include <QPolygonF>

namespace vx::attendee::directory {

using platform::ui::scaled;

namespace {

bool isSelectedState(const QString& state)
{
    return state.endsWith(QLatin1String("AndSelected"));
}

} // namespace

const DirectorySkinsStyle& DirectorySkinsStyle::standard()
{
    static const DirectorySkinsStyle style = [] {
        DirectorySkinsStyle s;
        s.buttonSize = scaled(QSize(40, 40));
        s.background = QColor(0xf4, 0xf4, 0xf4);
        s.backgroundActive = QColor(0xc8, 0xc8, 0xc8);
        s.picture = QColor(0x55, 0x55, 0x55);
        s.pictureActive = QColor(0x1e, 0x78, 0xc8);
        s.strokeWidth = scaled(2);
        s.inset = scaled(11);
        s.dotSize = scaled(QSize(14, 14));
        s.dotLight = QColor(0xd6, 0xd6, 0xd6);
        s.dotDark = QColor(0x44, 0x44, 0x44);
        return s;
    }();
    return style;
}

DirectoryPictureSkin::DirectoryPictureSkin(const DirectorySkinsStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
}

bool DirectoryPictureSkin::isUp() const
{
    return skinState().isEmpty() || skinState() == QLatin1String("up");
}

QColor DirectoryPictureSkin::pictureColour() const
{
    return isUp() ? _st.picture : _st.pictureActive;
}

void DirectoryPictureSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), backgroundColour());
    const int side = std::min(width(), height());
    const QRectF box = QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side)
                           .adjusted(_st.inset, _st.inset, -_st.inset, -_st.inset);
    const QColor colour = pictureColour();
    p.setPen(QPen(colour, _st.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    drawPicture(p, box);
}

void BackDirectoryButtonSkin::drawPicture(QPainter& p, const QRectF& box) const
{
    header::drawBackPicture(p, box);
}

void HomeDirectoryButtonSkin::drawPicture(QPainter& p, const QRectF& box) const
{
    header::drawHomePicture(p, box);
}

QColor RelatedEventsArrowButton::backgroundColour() const
{
    return isUp() ? style().background : style().backgroundActive;
}

void RelatedEventsArrowButton::drawPicture(QPainter& p, const QRectF& box) const
{
    const bool left = hostComponent() && hostComponent()->objectName() == QLatin1String("relatedEventsPreviousBtn");
    const qreal x0 = left ? box.right() - box.width() * 0.25 : box.left() + box.width() * 0.25;
    const qreal x1 = left ? box.left() + box.width() * 0.25 : box.right() - box.width() * 0.25;
    p.drawPolyline(QPolygonF({QPointF(x0, box.top()), QPointF(x1, box.center().y()), QPointF(x0, box.bottom())}));
}

QColor PinDirectoryButtonSkin::pictureColour() const
{
    return isSelectedState(skinState()) ? style().pictureActive : style().picture;
}

void PinDirectoryButtonSkin::drawPicture(QPainter& p, const QRectF& box) const
{
    const qreal head = box.width() * 0.3;
    p.drawEllipse(QPointF(box.center().x(), box.top() + head), head, head);
    p.drawLine(QPointF(box.center().x(), box.top() + 2 * head), QPointF(box.center().x(), box.bottom()));
}

RelatedEventsRadioButtonSkin::RelatedEventsRadioButtonSkin(const DirectorySkinsStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
}

QColor RelatedEventsRadioButtonSkin::dotColour() const
{
    return isSelectedState(skinState()) ? _st.dotDark : _st.dotLight;
}

void RelatedEventsRadioButtonSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(dotColour());
    const qreal d = std::min(width(), height()) * 0.6;
    p.drawEllipse(QRectF((width() - d) / 2, (height() - d) / 2, d, d));
}

} // namespace vx::attendee::directory
