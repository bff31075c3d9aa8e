#pragma once

#include "platform/ui/Icon.h"

#include <QIcon>
#include <QString>

namespace vx::common::whiteBoard {

// The tool bar's icon of that picture name ("pencil_icon", "width_3" ...),
// from ":/assets/common/whiteBoard/"; the pen glyphs in the tool bar's ink,
// the coloured pictures as drawn. An unknown name gives a null icon.
platform::ui::Icon whiteBoardIconFile(const QString& picture);
// The same at the tool bar's icon size, for the controls that take a QIcon.
QIcon whiteBoardIcon(const QString& picture);

} // namespace vx::common::whiteBoard
