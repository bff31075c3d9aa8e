/*
 * Reads the translator settings from the process environment.
 */
#include "common/chat/model/TranslatorSettings.h"

#include <QtCore/QProcessEnvironment>

namespace vx::common::chat {

TranslatorSettings TranslatorSettings::fromEnvironment()
{
    const auto env = QProcessEnvironment::systemEnvironment();
    TranslatorSettings s;
    // An empty variable counts as unset and leaves the member's default.
    if (const QString endpoint = env.value(QStringLiteral("VX_TRANSLATOR_ENDPOINT")); !endpoint.isEmpty())
        s.endpoint = endpoint;
    s.appId = env.value(QStringLiteral("VX_TRANSLATOR_APP_ID"));
    return s;
}

} // namespace vx::common::chat
