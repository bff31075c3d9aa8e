#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QGraphicsOpacityEffect;
QT_END_NAMESPACE

namespace vx::platform::ui {

// A widget turned about its vertical axis, as a card turns: a picture of it
// drawn over it in perspective while the widget itself stays in place,
// unseen, so that the layers it lies in do not notice. A whole turn is two
// halves: to the edge (0 to 90 degrees) with the old face, then from the
// other edge (-90 to 0) with the new face, taken again in between.
class TurnOverlay : public QWidget {
    Q_OBJECT
public:
    // Null when the target cannot be turned: it has no parent, is not on
    // screen, or already has a graphics effect of its own.
    static TurnOverlay* over(QWidget* target);
    ~TurnOverlay() override;

    // Degrees about the vertical axis and a scale about the centre.
    void setTurn(qreal degrees, qreal scale);
    qreal degrees() const { return _degrees; }
    // Takes the target's picture again (its new face).
    void retake();
    // Shows the target again and goes.
    void finish();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit TurnOverlay(QWidget* target);

    QPointer<QWidget> _target;
    QPointer<QGraphicsOpacityEffect> _unseen;
    QPixmap _picture;
    qreal _degrees = 0;
    qreal _scale = 1;
};

} // namespace vx::platform::ui
