#include "common/whiteBoard/view/skins/WhiteBoardIcons.h"

#include "common/whiteBoard/view/skins/WhiteBoardStyle.h"

#include <QFile>
#include <QRegularExpression>

namespace vx::common::whiteBoard {

platform::ui::Icon whiteBoardIconFile(const QString& picture)
{
    // A name is a plain file name: nothing in it may lead out of the directory.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plainName.match(picture).hasMatch())
        return {};
    const QString path = QStringLiteral(":/assets/common/whiteBoard/") + picture + QStringLiteral(".svg");
    if (!QFile::exists(path))
        return {};
    // The highlighter and the white screen show their own colours.
    const bool coloured = picture == QLatin1String("highlighter_icon") || picture == QLatin1String("whitescreen_icon");
    return platform::ui::Icon(path, coloured ? QColor() : whiteBoardControlsStyle().iconInk);
}

QIcon whiteBoardIcon(const QString& picture)
{
    const platform::ui::Icon icon = whiteBoardIconFile(picture);
    return icon.isNull() ? QIcon() : icon.toQIcon(icon.designSize());
}

} // namespace vx::common::whiteBoard
