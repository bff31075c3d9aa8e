/*
 * Draws a container's shadow, frame and gradient body, and places its content below a fixed offset
 * or below a tab button. Each resize runs layoutPass, which copies the host's styles into fields
 * and picks the plain or tabbed state. skinStateChanged turns that state into top offsets and a
 * round or square top-left corner, and paintEvent then draws from the fields without asking the
 * host again.
 */
#include "attendee/networking/view/skins/SparkBaseBorderContainerSkin.h"

#include "attendee/networking/view/skins/NetworkingBarSkins.h"
#include "platform/ui/Button.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace vx::attendee::networking {

using namespace platform::ui;

namespace {

const QString NORMAL = QStringLiteral("normal");
const QString NORMAL_TABBED = QStringLiteral("normalTabbed");

// A rounded rectangle whose top-left corner has its own radius.
QPainterPath panelPath(const QRectF& r, qreal radius, qreal topLeft)
{
    QPainterPath path;
    path.moveTo(r.left() + topLeft, r.top());
    // Each arcTo first draws a straight line to the arc's start, which gives the edges. The
    // negative sweeps run clockwise from the top-right corner round to the top-left.
    path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
    path.arcTo(QRectF(r.right() - 2 * radius, r.bottom() - 2 * radius, 2 * radius, 2 * radius), 0, -90);
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * radius, 2 * radius, 2 * radius), 270, -90);
    path.arcTo(QRectF(r.left(), r.top(), 2 * topLeft, 2 * topLeft), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

SparkBaseBorderContainerSkin::SparkBaseBorderContainerSkin(const BorderContainerStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _contentGroup(new QWidget(this))
{
    _contentGroup->setObjectName(QStringLiteral("contentGroup"));
    registerPart(QStringLiteral("contentGroup"), _contentGroup);
    // The tabbed branch of skinStateChanged subtracts _background.top, so it has to hold the plain
    // offset before the first switch.
    _background.top = _st.contentTop;
    _contentTop = _st.contentTop;
    setSkinState(NORMAL);
}

SparkBaseBorderContainerSkin::~SparkBaseBorderContainerSkin() = default;

void SparkBaseBorderContainerSkin::layoutPass()
{
    const auto* host = dynamic_cast<const BorderContainerHost*>(hostComponent());
    if (!host)
        return;
    const BorderContainerStyles& s = host->styles();
    // Stored before the state is set, because skinStateChanged puts this text on the tab button.
    _tabText = s.tabLabel;
    // The host's own state (disabled too) gives way to the tab label's.
    setSkinState(s.tabLabel.isEmpty() ? NORMAL : NORMAL_TABBED);
    // Either colour is enough to show the background. With neither, the radii and gradient values
    // keep their last settings and paintEvent draws nothing.
    _backgroundVisible = s.backgroundColor || s.backgroundColorSecondary;
    if (_backgroundVisible) {
        _cornerRadius = s.cornerRadius;
        // The frame is rounder than the body: a corner radius of 10 gives 16 outside and 10
        // inside.
        _outer.radius = 1.6 * s.cornerRadius;
        _background.radius = s.cornerRadius;
        // When tabbed, the corner stays at the 0 set by skinStateChanged, so the body is square
        // under the tab.
        if (skinState() != NORMAL_TABBED)
            _background.topLeftRadius = s.cornerRadius;
        _outer.topLeftRadius = _outer.radius;
        _first = s.backgroundColor.value_or(QColor());
        _first.setAlphaF(s.backgroundAlpha.value_or(1.0));
        // A missing second colour repeats the first, and a missing second alpha repeats the first
        // alpha. One colour at alpha 0.4 therefore gives two equal stops and a flat fill.
        _second = s.backgroundColorSecondary.value_or(_first);
        _second.setAlphaF(s.backgroundAlphaSecondary.value_or(_first.alphaF()));
        if (s.gradientRatio) {
            _firstRatio = *s.gradientRatio;
            _secondRatio = s.gradientRatioSecondary.value_or(*s.gradientRatio);
        }
        if (s.backgroundRotation)
            _rotation = *s.backgroundRotation;
    }
    placeContent();
    update();
}

void SparkBaseBorderContainerSkin::skinStateChanged(const QString& oldState, const QString& newState)
{
    Skin::skinStateChanged(oldState, newState);
    if (newState.contains(QLatin1String("Tabbed"))) {
        // Made on the first switch to a tabbed state, then hidden and shown again, so the click
        // listener is added just once.
        if (!_expandButton) {
            _expandButton = new Button(this);
            _expandButton->setObjectName(QStringLiteral("expandButton"));
            _expandButton->setSkinClass(SkinClass::of<ExpandButtonSkin>());
            _expandButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
                event.stopPropagation();
                dispatchEvent(QString::fromLatin1(CLICK_EXPAND), true);
            });
        }
        _expandButton->setLabel(_tabText);
        _expandButton->show();
        const qreal tab = _expandButton->sizeHint().height();
        _background.topLeftRadius = 0;
        // Needs the old _background.top, so it must come before the next line. At scale 1 the
        // frame starts at 14 - 5 = 9 and the body at 14, which keeps the plain layout's distance
        // of 5.
        _outer.top = tab - _background.top;
        _background.top = tab;
        _contentTop = tab;
    } else {
        if (_expandButton)
            _expandButton->hide();
        _background.topLeftRadius = _cornerRadius;
        _outer.top = 0;
        _background.top = _st.contentTop;
        _contentTop = _st.contentTop;
    }
    placeContent();
}

void SparkBaseBorderContainerSkin::placeContent()
{
    // The height stops at zero when the skin is shorter than the offset: height 10 with offset 14
    // gives 0, not -4.
    _contentGroup->setGeometry(0, int(_contentTop), width(), std::max(0, height() - int(_contentTop)));
    if (_expandButton)
        _expandButton->setGeometry(QRect(QPoint(0, 0), _expandButton->sizeHint()));
}

void SparkBaseBorderContainerSkin::resizeEvent(QResizeEvent* event)
{
    Skin::resizeEvent(event);
    layoutPass();
}

void SparkBaseBorderContainerSkin::paintEvent(QPaintEvent*)
{
    if (!_backgroundVisible)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves room at the right and bottom so the shifted shadow stays inside the widget. At 200 by
    // 100 with offset 1 and no tab, the frame is 199 by 99 and its shadow ends at exactly 200 by
    // 100.
    const QRectF whole = QRectF(rect()).adjusted(0, _outer.top, -_st.shadowOffset, -_st.shadowOffset);
    p.fillPath(panelPath(whole.translated(_st.shadowOffset, _st.shadowOffset), _outer.radius, _outer.topLeftRadius),
               _st.shadow);
    p.fillPath(panelPath(whole, _outer.radius, _outer.topLeftRadius), _st.stroke);
    const QRectF body(whole.left() + _st.strokeWidth, _background.top + _st.strokeWidth,
                      whole.width() - 2 * _st.strokeWidth, whole.bottom() - _background.top - 2 * _st.strokeWidth);
    // The rotation turns the gradient's axis about the body's centre.
    const qreal angle = qDegreesToRadians(_rotation);
    // A rotation of 0 runs the gradient from left to right, and 90 from top to bottom.
    const QPointF centre = body.center();
    const QPointF half(std::cos(angle) * body.width() / 2, std::sin(angle) * body.height() / 2);
    QLinearGradient gradient(centre - half, centre + half);
    // Stops must lie between 0 and 1, hence the clamp. If both ratios are equal, the second call
    // replaces the first stop and the body is filled with _second alone.
    gradient.setColorAt(std::clamp(_firstRatio, 0.0, 1.0), _first);
    gradient.setColorAt(std::clamp(_secondRatio, 0.0, 1.0), _second);
    p.fillPath(panelPath(body, _background.radius, _background.topLeftRadius), gradient);
}

} // namespace vx::attendee::networking
