#pragma once

// The record the sponsors strip's notification carries, declared for its name.

#include <QList>
#include <memory>

namespace vx::flashproxy::location {
struct SponsorFDTO;
}
