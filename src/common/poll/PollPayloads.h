#pragma once

// The records the poll notifications carry, declared for their names.

namespace vx::flashproxy::poll {
struct PollQuestionFDTO;
}
