#pragma once

#include <QString>

namespace vx::infra {

// One choice of the content search's sort drop-down.
struct SearchContentOptionData {
    QString label;
    QString type;
};

} // namespace vx::infra
