#pragma once

#include <QString>

namespace vx::common::helpScreen {

class HelpScreenConstants {
public:
    // The label layer of a phone page in base units; a tablet page's is in HelpScreenStyle.
    static constexpr int PHONE_WIDTH = 640;
    static constexpr int PHONE_HEIGHT = 920;
    static inline const QString HIDDEN_STATE = QStringLiteral("hidden");
    static inline const QString DISPLAYED_STATE = QStringLiteral("displayed");
};

} // namespace vx::common::helpScreen
