#pragma once

#include <QIcon>
#include <QString>

namespace vx::common::whiteBoard {

// The tool bar's pictures by their names ("pencil_icon", "width_3" ...),
// drawn; an unknown name gives an empty icon.
QIcon whiteBoardIcon(const QString& picture);

} // namespace vx::common::whiteBoard
