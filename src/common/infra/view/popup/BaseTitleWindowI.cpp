#include "common/infra/view/popup/BaseTitleWindowI.h"

#include <QWidget>

namespace vx::infra {

BaseTitleWindowI::~BaseTitleWindowI() = default;

WindowEffect BaseTitleWindowI::openEffect() const
{
    const WindowStyle style = getStyle(OPEN_EFFECT_STYLE);
    const auto* effect = std::get_if<WindowEffect>(&style);
    return effect ? *effect : WindowEffect();
}

WindowEffect BaseTitleWindowI::closeEffect() const
{
    const WindowStyle style = getStyle(CLOSE_EFFECT_STYLE);
    const auto* effect = std::get_if<WindowEffect>(&style);
    return effect ? *effect : WindowEffect();
}

BaseTitleWindowI* findTitleWindow(const QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* window = dynamic_cast<BaseTitleWindowI*>(w))
            return window;
    }
    return nullptr;
}

} // namespace vx::infra
