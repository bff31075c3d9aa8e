#pragma once

// The records the speaker popup's notifications carry, declared for their names.

namespace vx::flashproxy::event {
struct SpeakerFDTO;
}
