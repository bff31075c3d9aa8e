#pragma once

#include <QImage>
#include <QString>
#include <variant>

namespace vx::infra {

// A picture in place of an alert's warning picture: an address, or a picture.
using AlertPicture = std::variant<std::monostate, QString, QImage>;

} // namespace vx::infra
