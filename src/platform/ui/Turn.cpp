#include "platform/ui/Turn.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace vx::platform::ui {

TurnOverlay* TurnOverlay::over(QWidget* target)
{
    if (!target || !target->parentWidget() || !target->isVisible() || target->graphicsEffect())
        return nullptr;
    return new TurnOverlay(target);
}

TurnOverlay::TurnOverlay(QWidget* target) : QWidget(target->parentWidget()), _target(target)
{
    setObjectName(QStringLiteral("turnOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(target->geometry());
    retake();
    _unseen = new QGraphicsOpacityEffect(target);
    _unseen->setOpacity(0);
    target->setGraphicsEffect(_unseen);
    show();
    raise();
    // A window closed as it turns takes its picture with it.
    connect(target, &QObject::destroyed, this, &QObject::deleteLater);
}

TurnOverlay::~TurnOverlay()
{
    if (_target && _unseen && _target->graphicsEffect() == _unseen)
        _target->setGraphicsEffect(nullptr);
}

void TurnOverlay::setTurn(qreal degrees, qreal scale)
{
    _degrees = degrees;
    _scale = scale;
    update();
}

void TurnOverlay::retake()
{
    if (!_target)
        return;
    // The picture of the face as it is seen, not through the effect that hides it.
    if (_unseen)
        _unseen->setOpacity(1);
    _picture = _target->grab();
    if (_unseen)
        _unseen->setOpacity(0);
    setGeometry(_target->geometry());
    update();
}

void TurnOverlay::finish()
{
    if (_target && _unseen && _target->graphicsEffect() == _unseen)
        _target->setGraphicsEffect(nullptr);
    hide();
    deleteLater();
}

void TurnOverlay::paintEvent(QPaintEvent*)
{
    if (_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF size = QSizeF(_picture.size()) / _picture.devicePixelRatio();
    // Seen from three widths away; the nearer edge grows in perspective, so
    // the picture shrinks to keep that edge within the widget's own box.
    const qreal distance = 3 * size.width();
    const qreal radians = qDegreesToRadians(_degrees);
    const qreal sine = std::sin(radians);
    const qreal fit = 1 - std::abs(sine) * size.width() / 2 / distance;
    const QTransform perspective(std::cos(radians), 0, -sine / distance, 0, 1, 0, 0, 0, 1);
    // Centred on the origin, turned, scaled, and back to the widget's centre.
    const QTransform turn = QTransform::fromTranslate(-size.width() / 2.0, -size.height() / 2.0) * perspective
                            * QTransform::fromScale(_scale * fit, _scale * fit)
                            * QTransform::fromTranslate(width() / 2.0, height() / 2.0);
    painter.setTransform(turn);
    painter.drawPixmap(QRectF(QPointF(0, 0), size), _picture, QRectF(_picture.rect()));
}

} // namespace vx::platform::ui
