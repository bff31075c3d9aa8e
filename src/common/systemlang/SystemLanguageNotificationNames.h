#pragma once

#include <QString>

namespace vx::common::systemlang {

class SystemLanguageNotificationNames {
public:
    // No body.
    static inline const QString OPEN_SYSTEM_LANGUAGE_SELECTION_POPUP = QStringLiteral(
        "OPEN_SYSTEM_LANGUAGE_SELECTION_POPUP_com.kestrova.common.systemlang.SystemLanguageNotificationNames");
};

} // namespace vx::common::systemlang
