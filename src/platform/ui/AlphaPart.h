#pragma once

#include <QObject>

namespace vx::platform::ui {

// An opacity, from 0 to 1, that a skin or a view paints a layer with; it
// tells `changed` only when it moves.
class AlphaPart : public QObject {
    Q_OBJECT
public:
    explicit AlphaPart(qreal alpha, QObject* parent = nullptr) : QObject(parent), _alpha(alpha) {}
    qreal alpha() const { return _alpha; }
    void setAlpha(qreal alpha);
signals:
    void changed();

private:
    qreal _alpha;
};

} // namespace vx::platform::ui
