#pragma once

#include "platform/ui/Scale.h"

#include <QString>

namespace vx::common::helpScreen {

class HelpScreenConstants {
public:
    // The label layer of a tablet page in base units; a phone page's is PHONE_WIDTH x PHONE_HEIGHT.
    static constexpr int ORIGINAL_WIDTH = platform::ui::scaled(1024);
    static constexpr int ORIGINAL_HEIGHT = platform::ui::scaled(768);
    static constexpr int PHONE_WIDTH = 640;
    static constexpr int PHONE_HEIGHT = 920;
    static inline const QString HIDDEN_STATE = QStringLiteral("hidden");
    static inline const QString DISPLAYED_STATE = QStringLiteral("displayed");
};

} // namespace vx::common::helpScreen
