/*
 * Stores the new opacity before announcing it, so listeners read the new value.
 */
#include "platform/ui/AlphaPart.h"

#include <QtMath>

namespace vx::platform::ui {

void AlphaPart::setAlpha(qreal alpha)
{
    if (qFuzzyCompare(alpha, _alpha))
        return;
    _alpha = alpha;
    emit changed();
}

} // namespace vx::platform::ui
