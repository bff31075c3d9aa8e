#pragma once

#include "platform/ui/ButtonSkin.h"

namespace vx::common::chat {

// The chat's translate toggle: a light gradient when off, a pressed look in
// every selected state, whether over, held or disabled.
class TranslateButtonSkin : public platform::ui::ButtonSkin {
    Q_OBJECT
public:
    explicit TranslateButtonSkin(QWidget* parent = nullptr);
};

} // namespace vx::common::chat
