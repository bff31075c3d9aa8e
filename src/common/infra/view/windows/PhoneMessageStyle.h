#pragma once

#include "platform/ui/RichTextView.h"

namespace vx::infra {

// The message of the alert and dialog windows on phones: size 36, bold, dark
// grey; not multiplied by FACTOR.
inline platform::ui::RichTextStyle phoneMessageStyle()
{
    platform::ui::RichTextStyle st = platform::ui::RichTextStyle::standard();
    st.font.setPixelSize(36);
    st.font.setBold(true);
    st.color = QColor(0x333333);
    return st;
}

} // namespace vx::infra
