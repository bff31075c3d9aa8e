#pragma once

#include "platform/ui/Button.h"

namespace vx::infra {

// The framework's plain button: the toolkit button, hand cursor, label and
// icon optional.
class SparkBaseButton : public platform::ui::Button {
    Q_OBJECT
public:
    using Button::Button;
};

} // namespace vx::infra
