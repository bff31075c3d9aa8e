#pragma once

#include <QString>

namespace vx::common::chat {

// Where chat translations are asked for. Read from the environment once,
// into the client context. The application id is never logged. Without
// an endpoint nothing is asked and every translation fails at once.
//   VX_TRANSLATOR_ENDPOINT  scheme and host (and port) of the service
//   VX_TRANSLATOR_APP_ID    the application id the service requires
struct TranslatorSettings {
    QString endpoint;
    QString appId;

    static TranslatorSettings fromEnvironment();
};

} // namespace vx::common::chat
