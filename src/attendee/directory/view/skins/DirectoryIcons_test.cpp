#include "attendee/directory/view/skins/DirectorySkins.h"
#include "platform/ui/Icon.h"
#include "testsupport/IconFiles.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace vx::attendee::directory {

namespace {

QRgb at(QWidget& skin, QSize size, QPoint point)
{
    skin.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    skin.render(&image);
    return QColor(image.pixel(point)).rgb();
}

} // namespace

// Every picture file of the panel renders.
TEST(DirectoryIconFiles, EveryFileRenders)
{
    EXPECT_EQ(test::renderEveryIconIn(QStringLiteral(":/assets/attendee/directory")), 6);
}

// The pictures take the colour of the state; the carousel arrow points the
// way of its host, and the dot darkens when selected.
TEST(DirectoryIconFiles, PicturesFollowStateAndHost)
{
    const DirectorySkinsStyle& st = DirectorySkinsStyle::standard();
    BackDirectoryButtonSkin back;
    back.setSkinState(QStringLiteral("up"));
    EXPECT_EQ(at(back, st.buttonSize, {40, 40}), st.picture.rgb());
    back.setSkinState(QStringLiteral("down"));
    EXPECT_EQ(at(back, st.buttonSize, {40, 40}), st.pictureActive.rgb());

    // The arrow's tip lies at 24.5 of 40 pointing right, at 15.5 pointing left.
    platform::ui::SkinnableComponent previous;
    previous.setObjectName(QStringLiteral("relatedEventsPreviousBtn"));
    RelatedEventsArrowButton left(st, &previous);
    RelatedEventsArrowButton right;
    EXPECT_EQ(at(left, st.buttonSize, {31, 40}), st.picture.rgb());
    EXPECT_NE(at(right, st.buttonSize, {31, 40}), st.picture.rgb());
    EXPECT_EQ(at(right, st.buttonSize, {48, 40}), st.picture.rgb());

    RelatedEventsRadioButtonSkin dot;
    dot.setSkinState(QStringLiteral("upAndSelected"));
    EXPECT_EQ(at(dot, st.dotSize, {st.dotSize.width() / 2, st.dotSize.height() / 2}), st.dotDark.rgb());
    dot.setSkinState(QStringLiteral("up"));
    EXPECT_EQ(at(dot, st.dotSize, {st.dotSize.width() / 2, st.dotSize.height() / 2}), st.dotLight.rgb());
}

} // namespace vx::attendee::directory
