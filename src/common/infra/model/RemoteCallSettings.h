#pragma once

#include <QtGlobal>

namespace vx::infra {

// How long a remote call waits for its answer and how long an answer may be
// before it is not read further: the server is outside input, and a person
// behind the "Loading..." veil must get a message, not a wait without end.
struct RemoteCallSettings {
    // VX_REQUEST_TIMEOUT_MS; past it the call fails as a cut answer does.
    int requestTimeoutMs = 30'000;
    // VX_MAX_ANSWER_BYTES.
    qint64 maxAnswerBytes = 32 * 1024 * 1024;

    static RemoteCallSettings fromEnvironment();
};

} // namespace vx::infra
