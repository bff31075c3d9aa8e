/*
 * Paints the bar's toggle buttons, the strip's arrows and the panel's tab from style values and
 * the current skin state. The toggle subclasses differ mainly in what they pass to
 * BarToggleButtonSkin: the rounded end, an icon in place of the arrow, and the arrow's direction
 * while a selected button is held. The base paintEvent takes colours, arrow and opacity from
 * look(), draws from left to right, then passes the remaining room to paintAfterLabel. Width is
 * worked out apart from painting, so whatever a subclass draws after the caption must be matched
 * in extraWidth().
 */
#include "attendee/networking/view/skins/NetworkingBarSkins.h"

#include "platform/ui/Icon.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vx::attendee::networking {

using namespace platform::ui;

namespace {

// A rectangle whose left or right corners are rounded horizontally by rx.
QPainterPath endsRounded(const QRectF& r, qreal rx, bool left, bool right)
{
    QPainterPath path;
    // Caps the vertical radius at half the height so the curves of one end can't cross. With rx 20
    // and height 30, ry is 15 and the two curves meet at mid-height, while the horizontal radius
    // stays 20.
    const qreal ry = std::min(rx, r.height() / 2);
    const qreal lx = left ? rx : 0;
    const qreal rrx = right ? rx : 0;
    path.moveTo(r.left() + lx, r.top());
    path.lineTo(r.right() - rrx, r.top());
    if (right)
        path.quadTo(r.topRight(), QPointF(r.right(), r.top() + ry));
    path.lineTo(r.right(), r.bottom() - (right ? ry : 0));
    if (right)
        path.quadTo(r.bottomRight(), QPointF(r.right() - rrx, r.bottom()));
    path.lineTo(r.left() + lx, r.bottom());
    if (left)
        path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - ry));
    path.lineTo(r.left(), r.top() + (left ? ry : 0));
    if (left)
        path.quadTo(r.topLeft(), QPointF(r.left() + lx, r.top()));
    path.closeSubpath();
    return path;
}

} // namespace

BarToggleButtonSkin::BarToggleButtonSkin(Ends rounded, bool downArrowWhilePressedSelected, Icon icon,
                                         const NetworkingBarButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _rounded(rounded), _downArrowWhilePressedSelected(downArrowWhilePressedSelected),
      _icon(std::move(icon)), _label(new TextPart(this))
{
    registerPart(QStringLiteral("labelDisplay"), _label);
    connect(_label, &TextPart::changed, this, qOverload<>(&QWidget::update));
    setSkinState(QStringLiteral("up"));
}

BarToggleButtonSkin::~BarToggleButtonSkin() = default;

// Starts from the plain gradient and lets the state override it step by step. For example,
// "disabledAndSelected" gets the lit colour, a downward arrow and the reduced opacity, while plain
// "disabled" keeps the gradient and the upward arrow.
BarButtonLook BarToggleButtonSkin::look() const
{
    const QString& state = skinState();
    BarButtonLook look{_st.fillTop, _st.fillBottom, false, 1.0};
    if (state == QLatin1String("over") || state == QLatin1String("upAndSelected")
        || state == QLatin1String("overAndSelected") || state == QLatin1String("disabledAndSelected"))
        look.top = look.bottom = _st.lit;
    // Runs after the lit colour is set, because it only changes that colour's alpha: a hovered
    // selected button becomes opaque, while the other lit states keep the style's own alpha.
    if (state == QLatin1String("overAndSelected")) {
        look.top.setAlpha(255);
        look.bottom.setAlpha(255);
    }
    if (state == QLatin1String("down") || state == QLatin1String("downAndSelected"))
        look.top = look.bottom = _st.down;
    // Selected states point the arrow down. The one exception is a selected button being held,
    // where the constructor's flag decides.
    look.arrowDown = state.endsWith(QLatin1String("AndSelected"))
                     && (state != QLatin1String("downAndSelected") || _downArrowWhilePressedSelected);
    if (state.startsWith(QLatin1String("disabled")))
        look.opacity = _st.disabledOpacity;
    return look;
}

QSize BarToggleButtonSkin::sizeHint() const
{
    const QFontMetrics fm(_st.font);
    const QSize picture = _icon.isNull() ? _st.arrowSize : _st.iconSize;
    // Adds the same pieces in the same order as paintEvent places them, so a change to one needs
    // the other. With the standard sizes at scale 1, a caption 60 wide beside an arrow gives 10 +
    // 8 + 5 + 60 + 10 = 93.
    int width = _st.padding.left() + picture.width() + _st.spacing + fm.horizontalAdvance(_label->text())
                + extraWidth() + _st.padding.right();
    return QSize(width, _st.height);
}

void BarToggleButtonSkin::takeCornerRadius()
{
    // The host names its radius as the property "cornerRadius".
    const QVariant given = hostComponent() ? hostComponent()->property("cornerRadius") : QVariant();
    // Without a host, or when the host has no such property, the last radius is kept instead of
    // falling back to zero.
    const int radius = given.isValid() ? given.toInt() : _cornerRadius;
    if (radius != _cornerRadius)
        _cornerRadius = radius;
}

void BarToggleButtonSkin::resizeEvent(QResizeEvent* event)
{
    takeCornerRadius();
    Skin::resizeEvent(event);
}

void BarToggleButtonSkin::paintAfterLabel(QPainter&, QRectF&) const {}

void BarToggleButtonSkin::paintEvent(QPaintEvent*)
{
    // Read again here as well as on resize, so a radius changed on the host without a new size
    // takes effect at the next paint.
    takeCornerRadius();
    const BarButtonLook l = look();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Set before the first drawing call so that fill, picture, caption and additions fade
    // together.
    p.setOpacity(l.opacity);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, l.top);
    fill.setColorAt(1, l.bottom);
    // Only the bar's two ends follow the host's radius.
    p.fillPath(endsRounded(rect(), _rounded == Ends::None ? 0 : _cornerRadius, _rounded == Ends::Left,
                           _rounded == Ends::Right),
               fill);
    QRectF room = QRectF(rect()).marginsRemoved(_st.padding);
    const QSize size = _icon.isNull() ? _st.arrowSize : _st.iconSize;
    const QRectF picture(room.left(), room.center().y() - size.height() / 2.0, size.width(), size.height());
    (_icon.isNull() ? (l.arrowDown ? _st.arrowDown : _st.arrowUp) : _icon).tinted(_st.chrome).paint(p, picture);
    // From here on, room.left() is the drawing position: first past the picture, then past the
    // caption, so paintAfterLabel starts where the caption ends.
    room.setLeft(picture.right() + _st.spacing);
    p.setFont(_st.font);
    p.setPen(_st.label);
    p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, _label->text());
    room.setLeft(room.left() + QFontMetrics(_st.font).horizontalAdvance(_label->text()));
    paintAfterLabel(p, room);
}

// Square ends and an empty icon, so the base paints the arrow; the false flag turns it up while a
// selected button is held.
RepsToggleButtonSkin::RepsToggleButtonSkin(const NetworkingBarButtonStyle& style, QWidget* parent)
    : BarToggleButtonSkin(Ends::None, false, {}, style, parent)
{
}

// Passes the same arguments as RepsToggleButtonSkin, so the two look alike under the same style.
NetworkingToggleButtonSkin::NetworkingToggleButtonSkin(const NetworkingBarButtonStyle& style, QWidget* parent)
    : BarToggleButtonSkin(Ends::None, false, {}, style, parent)
{
}

// The true flag keeps the arrow pointing down while the selected button is held.
VisitorsToggleButtonSkin::VisitorsToggleButtonSkin(const NetworkingBarButtonStyle& style, QWidget* parent)
    : BarToggleButtonSkin(Ends::Left, true, {}, style, parent), _amount(new TextPart(this)),
      _outOf(new TextPart(this)), _total(new TextPart(this))
{
    registerPart(QStringLiteral("amountLabelDisplay"), _amount);
    registerPart(QStringLiteral("outOfLabelDisplay"), _outOf);
    registerPart(QStringLiteral("totalLabelDisplay"), _total);
    // The counts are part of the size hint through extraWidth(), so a change in any of the three
    // needs a new layout of the host as well as a repaint.
    for (TextPart* part : {_amount, _outOf, _total})
        connect(part, &TextPart::changed, this, [this] {
            update();
            if (hostComponent())
                hostComponent()->updateGeometry();
        });
}

QString VisitorsToggleButtonSkin::countText() const
{
    return _amount->text() + _outOf->text() + _total->text();
}

int VisitorsToggleButtonSkin::extraWidth() const
{
    const QString counts = countText();
    if (counts.isEmpty())
        return 0;
    // Covers what paintAfterLabel draws: a gap, the icon, a gap and the counts. At scale 1, counts
    // 40 wide need 2 * 5 + 14 + 40 = 64. With no counts, both methods leave out the icon too.
    return style().spacing * 2 + style().iconSize.width() + QFontMetrics(style().countFont).horizontalAdvance(counts);
}

void VisitorsToggleButtonSkin::paintAfterLabel(QPainter& p, QRectF& room) const
{
    const QString counts = countText();
    if (counts.isEmpty())
        return;
    const NetworkingBarButtonStyle& st = style();
    const QRectF icon(room.left() + st.spacing, room.center().y() - st.iconSize.height() / 2.0, st.iconSize.width(),
                      st.iconSize.height());
    st.onLocation.tinted(st.count).paint(p, icon);
    p.setFont(st.countFont);
    p.setPen(st.count);
    p.drawText(QRectF(icon.right() + st.spacing, room.top(), room.width(), room.height()),
               Qt::AlignLeft | Qt::AlignVCenter, counts);
}

// Passing an icon also switches the base from arrowSize to iconSize, for the size hint and for
// painting alike.
ShareToggleButtonSkin::ShareToggleButtonSkin(const NetworkingBarButtonStyle& style, QWidget* parent)
    : BarToggleButtonSkin(Ends::Right, false, style.share, style, parent)
{
}

NetworkingBarArrowButtonSkin::NetworkingBarArrowButtonSkin(Icon arrow, const NetworkingViewStyle& style,
                                                           QWidget* parent)
    : Skin(parent), _arrow(std::move(arrow)), _st(style)
{
    setSkinState(QStringLiteral("up"));
}

NetworkingBarArrowButtonSkin::~NetworkingBarArrowButtonSkin() = default;

QSize NetworkingBarArrowButtonSkin::sizeHint() const
{
    return _st.arrowSize;
}

void NetworkingBarArrowButtonSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (skinState() == QLatin1String("disabled"))
        p.setOpacity(_st.arrowDisabledOpacity);
    // The opacity set above applies to this fill as well as to the picture, so the whole disabled
    // button turns faint.
    p.fillRect(rect(), _st.arrowFill);
    _arrow.tinted(_st.arrow).paint(p, rect());
}

NetworkingBarLeftArrowButtonSkin::NetworkingBarLeftArrowButtonSkin(const NetworkingViewStyle& style, QWidget* parent)
    : NetworkingBarArrowButtonSkin(style.barArrowLeft, style, parent)
{
}

NetworkingBarRightArrowButtonSkin::NetworkingBarRightArrowButtonSkin(const NetworkingViewStyle& style, QWidget* parent)
    : NetworkingBarArrowButtonSkin(style.barArrowRight, style, parent)
{
}

ExpandButtonSkin::ExpandButtonSkin(const BorderContainerStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _label(new TextPart(this)), _icon(new IconPart(this))
{
    registerPart(QStringLiteral("labelDisplay"), _label);
    registerPart(QStringLiteral("iconDisplay"), _icon);
    connect(_label, &TextPart::changed, this, qOverload<>(&QWidget::update));
    setSkinState(QStringLiteral("disabled"));
}

void ExpandButtonSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), _st.tab);
    // Centred vertically, with twice the stroke width on either side. At scale 1 in a tab 14 high,
    // the 5 by 5 icon sits at x 2 and y 4.5, and the label starts at 2 + 5 + 2 = 9.
    const QRectF icon(_st.strokeWidth * 2, (height() - _st.tabIconSize.height()) / 2.0, _st.tabIconSize.width(),
                      _st.tabIconSize.height());
    _st.expandArrow.tinted(_st.tabLabel).paint(p, icon);
    p.setFont(_st.tabFont);
    p.setPen(_st.tabLabel);
    p.drawText(rect().adjusted(int(icon.right()) + _st.strokeWidth * 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               _label->text());
}

} // namespace vx::attendee::networking
