/*
 * Checks the control bar skins by rendering them into images and reading single pixels, so it
 * covers the whole path from state or flag to painted colour. Expected colours and sizes come from
 * ControlBarStyle::standard(), the same object the skins paint with, so a new palette colour needs
 * no change here. The last test compares the picture folders with a fixed list and renders each
 * file on it.
 */
#include "attendee/webcast/controlBar/view/skins/ControlBarSkins.h"
#include "attendee/webcast/controlBar/view/skins/ControlBarStyle.h"

#include <QDirIterator>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vx::attendee::webcast {

namespace {

// Renders without showing the widget. The fill is needed because a new QImage holds undefined
// pixels, and whatever the skin leaves unpainted would keep them.
QImage shot(QWidget& skin, QSize size)
{
    skin.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    skin.render(&image);
    return image;
}

// Has no trailing slash, unlike the constant of the same name beside the skins: the expected names
// below add it themselves.
const QString VIDEO_CONTROLS =
    QStringLiteral(":/assets/com/kestrova/attendee/webcast/controlBar/view/components/videoControls/assets/images");

// Lists the folder itself without going into subfolders. The entries are full paths, in the form
// the expected list uses.
QSet<QString> filesIn(const QString& dir)
{
    QSet<QString> files;
    QDirIterator it(dir, QDir::Files);
    while (it.hasNext())
        files.insert(it.next());
    return files;
}

} // namespace

// Each tablet picture button draws its file's glyph in the bar's colour of
// the state, at a point inside the glyph; the mute cross stays red.
TEST(ControlBarSkinIcons, GlyphsTakeTheStateColour)
{
    const ControlBarStyle& st = ControlBarStyle::standard();
    struct Case {
        const char* what;
        std::function<StateImageButtonSkin*()> make;
        QPoint inside; // on the button's square, at its standard size
    };
    // The points are fixed pixels while the button measures scaled(28), so they suit one scale
    // only. The cross is read at x = 42 further down, which needs a button more than 42 pixels
    // wide. Another scale or glyph shape means choosing new points.
    const QList<Case> cases = {
        {"play", [] { return new MobilePlayButtonSkin; }, {26, 28}},
        {"pause", [] { return new MobilePauseButtonSkin; }, {19, 28}},
        {"chapters", [] { return new MobileChaptersButtonSkin; }, {28, 16}},
        {"maximize", [] { return new MobileMaximizeScreenButtonSkin; }, {14, 14}},
        {"volume", [] { return new MobileVolumeButtonSkin; }, {38, 28}},
        {"mute", [] { return new MobileMuteButtonSkin; }, {25, 28}},
    };
    const QList<std::pair<QString, QColor>> states = {
        {"up", st.glyph}, {"over", st.glyphOver}, {"down", st.glyphDown}, {"disabled", st.glyphDisabled}};
    for (const Case& c : cases) {
        std::unique_ptr<StateImageButtonSkin> skin(c.make());
        // Stops the test here, since an icon that cannot be read would make the colour checks
        // below fail without saying why.
        ASSERT_TRUE(skin->icon().isReadable()) << c.what;
        for (const auto& [state, colour] : states) {
            // One skin goes through all four states, so a colour left over from the state before
            // would show.
            skin->setSkinState(state);
            const QImage image = shot(*skin, st.button);
            // Both sides are compared without their alpha, so this checks the hue of the glyph and
            // not how opaque it is.
            EXPECT_EQ(QColor(image.pixel(c.inside)).rgb(), colour.rgb()) << c.what << " " << state.toStdString();
        }
    }
    // The table reads the mute picture on its speaker. This reads it on the cross, where the
    // colour must not follow the state.
    MobileMuteButtonSkin mute;
    for (const auto& [state, colour] : states) {
        mute.setSkinState(state);
        EXPECT_EQ(QColor(shot(mute, st.button).pixel(42, 28)).rgb(), st.muteCross.rgb()) << state.toStdString();
    }
}

// The caption frame and its letters share the colour of the look: plain,
// on, and held down.
TEST(ControlBarSkinIcons, CaptionPictureFollowsItsLook)
{
    const ControlBarStyle& st = ControlBarStyle::standard();
    // A point on the frame's left edge, half way down.
    const QPoint frame(st.largerHit, st.captionButton.height() / 2);
    MobileCaptionButtonSkin tablet;
    tablet.setSkinState(QStringLiteral("up"));
    EXPECT_EQ(QColor(shot(tablet, st.captionButton).pixel(frame)).rgb(), st.glyph.rgb());
    tablet.setSelected(true);
    EXPECT_EQ(QColor(shot(tablet, st.captionButton).pixel(frame)).rgb(), st.captionOn.rgb());
    // Held down but not selected. The colour comes from the pressed picture's name, which only the
    // phone skin returns.
    PhoneCaptionButtonSkin phone;
    phone.setSkinState(QStringLiteral("down"));
    EXPECT_EQ(QColor(shot(phone, st.captionButton).pixel(frame)).rgb(), st.glyphDown.rgb());
}

// Every file of the bar's, the switch button's, the external webcast's and the tile row's pictures is one
// they draw, and every one renders.
TEST(ControlBarSkinIcons, EveryPictureFileRenders)
{
    // The caption's "on" names have no files here, because that look is the same two files in
    // another colour.
    const QSet<QString> expected = {
        QStringLiteral(":/assets/mobile/webcast/skins/icon_play.svg"),
        QStringLiteral(":/assets/mobile/webcast/skins/icon_pause.svg"),
        QStringLiteral(":/assets/mobile/webcast/skins/icon_chapters.svg"),
        VIDEO_CONTROLS + QStringLiteral("/icon_fullscreen.svg"),
        VIDEO_CONTROLS + QStringLiteral("/icon_sound.svg"),
        VIDEO_CONTROLS + QStringLiteral("/icon_mute_red.svg"),
        VIDEO_CONTROLS + QStringLiteral("/icon_mute_cross.svg"),
        VIDEO_CONTROLS + QStringLiteral("/icon_cc.svg"),
        VIDEO_CONTROLS + QStringLiteral("/icon_cc_txt.svg"),
        QStringLiteral(":/assets/attendee/webcast/external_screen.svg"),
        QStringLiteral(":/assets/attendee/webcast/external_screen_play.svg"),
        QStringLiteral(":/assets/attendee/webcast/external_screen_stroke.svg"),
        QStringLiteral(":/assets/attendee/webcast/swap.svg"),
        QStringLiteral(":/assets/attendee/webcast/swap_glow.svg"),
        QStringLiteral(":/assets/attendee/webcast/tile_arrow_back.svg"),
        QStringLiteral(":/assets/attendee/webcast/tile_arrow_forward.svg"),
    };
    // The sets must be equal, so a file added to a folder fails the test just as a missing one
    // does. A new picture has to be entered above.
    EXPECT_EQ(filesIn(QStringLiteral(":/assets/mobile/webcast/skins")) + filesIn(VIDEO_CONTROLS)
                  + filesIn(QStringLiteral(":/assets/attendee/webcast")),
              expected);
    for (const QString& file : expected) {
        const platform::ui::Icon icon(file, QColor(Qt::black));
        ASSERT_TRUE(icon.isReadable()) << file.toStdString();
        const QImage image = icon.image();
        // One pixel that is not fully transparent is enough, and both loops end at the first one
        // found.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn) << file.toStdString();
    }
}

} // namespace vx::attendee::webcast
