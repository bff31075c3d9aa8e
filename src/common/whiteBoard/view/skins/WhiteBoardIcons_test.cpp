#include "common/whiteBoard/view/skins/WhiteBoardIcons.h"

#include "common/whiteBoard/view/skins/WhiteBoardStyle.h"

#include <QDirIterator>
#include <QSet>
#include <gtest/gtest.h>

using namespace vx::common::whiteBoard;

namespace {

// True when some pixel of the picture is not fully clear.
bool drawsSomething(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

// Every picture the tool bar asks for is a file that renders, and every file
// in the tool bar's resource directory is one of them.
TEST(WhiteBoardIcons, EveryPictureOfTheToolBarRendersFromItsFile)
{
    const QStringList pictures = {
        QStringLiteral("pencil_icon"),   QStringLiteral("highlighter_icon"), QStringLiteral("text_icon"),
        QStringLiteral("line_icon"),     QStringLiteral("arrow_icon"),       QStringLiteral("shape_icon"),
        QStringLiteral("circle_icon"),   QStringLiteral("ellipse_icon"),     QStringLiteral("rectangle_icon"),
        QStringLiteral("rounded_rectangle_icon"), QStringLiteral("whitescreen_icon"), QStringLiteral("undo_icon"),
        QStringLiteral("delete_icon"),   QStringLiteral("arrow_down"),       QStringLiteral("width_1"),
        QStringLiteral("width_2"),       QStringLiteral("width_3"),          QStringLiteral("width_4"),
        QStringLiteral("width_5")};
    for (const QString& picture : pictures) {
        const vx::platform::ui::Icon icon = whiteBoardIconFile(picture);
        ASSERT_FALSE(icon.isNull()) << picture.toStdString();
        EXPECT_EQ(icon.designSize(), QSize(40, 40)) << picture.toStdString();
        EXPECT_TRUE(drawsSomething(icon.image())) << picture.toStdString();
        EXPECT_FALSE(whiteBoardIcon(picture).isNull()) << picture.toStdString();
    }

    QSet<QString> files;
    QDirIterator it(QStringLiteral(":/assets/common/whiteBoard"), {QStringLiteral("*.svg")}, QDir::Files);
    while (it.hasNext())
        files.insert(it.nextFileInfo().completeBaseName());
    EXPECT_EQ(files, QSet<QString>(pictures.begin(), pictures.end()));
}

// The pen glyphs take the tool bar's ink; the coloured pictures keep theirs.
// Names outside the set, widths among them, give no icon.
TEST(WhiteBoardIcons, PenGlyphsAreInkAndUnknownNamesAreEmpty)
{
    const QImage line = whiteBoardIconFile(QStringLiteral("line_icon")).image();
    EXPECT_EQ(QColor(line.pixel(20, 20)).rgb(), whiteBoardControlsStyle().iconInk.rgb());
    EXPECT_EQ(qAlpha(line.pixel(8, 8)), 0);
    const QImage marker = whiteBoardIconFile(QStringLiteral("highlighter_icon")).image();
    EXPECT_NE(QColor(marker.pixel(20, 20)).rgb(), whiteBoardControlsStyle().iconInk.rgb());
    EXPECT_GT(qAlpha(marker.pixel(20, 20)), 200);

    for (const char* name : {"", "width_0", "width_6", "nothing", "../whiteBoard/pencil_icon"})
        EXPECT_TRUE(whiteBoardIcon(QString::fromLatin1(name)).isNull()) << name;
}
