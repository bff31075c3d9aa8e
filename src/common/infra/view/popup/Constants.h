#pragma once

#include "platform/ui/Scale.h"

namespace vx::infra {

// The view scale: views write design sizes times FACTOR.
class Constants {
public:
    static constexpr int m_FACTOR = platform::ui::FACTOR;
    static constexpr int FACTOR() { return m_FACTOR; }
    static constexpr int TWO = 2 * m_FACTOR;
    static constexpr int THREE = 3 * m_FACTOR;
    static constexpr int FOUR = 4 * m_FACTOR;
    static constexpr int FIVE = 5 * m_FACTOR;
    static constexpr int SIX = 6 * m_FACTOR;
    static constexpr int TEN = 10 * m_FACTOR;
};

} // namespace vx::infra
