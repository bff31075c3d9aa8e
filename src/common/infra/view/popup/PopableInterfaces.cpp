#include "common/infra/view/popup/PopableInterfaces.h"

#include "common/infra/view/popup/DefaultWindowEffectsI.h"

namespace vx::infra {

PopableComponentI::~PopableComponentI() = default;
DictionaryEnabledApplicationI::~DictionaryEnabledApplicationI() = default;
RestartableApplicationI::~RestartableApplicationI() = default;
MobilePopupInterface::~MobilePopupInterface() = default;
DefaultWindowEffectsI::~DefaultWindowEffectsI() = default;

} // namespace vx::infra
