#include "attendee/header/view/skins/HeaderButtonSkins.h"
#include "attendee/infra/view/skins/AttendeeButtonSkins.h"
#include "attendee/infra/view/skins/WindowControlSkins.h"
#include "attendee/infra/view/skins/player/PlayerControlSkins.h"
#include "attendee/topbar/view/skins/TopBarSkins.h"
#include "platform/ui/Icon.h"
#include "testsupport/IconFiles.h"

#include <QDirIterator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vx::attendee {

namespace {

QImage shot(QWidget& skin, QSize size)
{
    skin.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    skin.render(&image);
    return image;
}

QRgb at(QWidget& skin, QSize size, QPoint point)
{
    return QColor(shot(skin, size).pixel(point)).rgb();
}

} // namespace

// Every picture file of the header, the top bars, the attendee controls, the
// player and the features the wiring opens renders and draws something; each
// directory holds pictures, and only SVG files.
TEST(AttendeeIconFiles, EveryFileRenders)
{
    for (const char* dir : {":/assets/attendee/header", ":/assets/attendee/topbar", ":/assets/attendee/infra",
                            ":/assets/attendee/infra/player", ":/assets/mobile/phone/attendee",
                            ":/assets/mobile/phone/glyphs", ":/assets/attendee/nowLive", ":/assets/attendee/conferenceHall", ":/assets/attendee/agenda",
                            ":/assets/common/support", ":/assets/common/announcements", ":/assets/common/infra/search", ":/assets/common/infra/alert", ":/assets/common/infra/status",
                            ":/assets/common/systemlang"}) {
        EXPECT_GT(test::renderEveryIconIn(QString::fromLatin1(dir)), 0) << dir;
    }
}

// Each header button draws its picture in the glyph colour, and the pressed
// colour over it while held down.
TEST(AttendeeIconFiles, HeaderPicturesTakeTheGlyphColours)
{
    using namespace header;
    const HeaderButtonStyle& st = HeaderButtonStyle::standard();
    struct Case {
        const char* what;
        std::function<HeaderButtonSkin*()> make;
        QPoint inside;
    };
    const QList<Case> cases = {
        {"back", [] { return new header::BackButtonSkin; }, {28, 28}},
        {"home", [] { return new HomeButtonSkin; }, {17, 36}},
        {"directory", [] { return new DirectoryButtonSkin; }, {28, 28}},
        {"play", [] { return new PlayIntroButtonSkin; }, {24, 28}},
        {"stop", [] { return new StopIntroButtonSkin; }, {28, 28}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<HeaderButtonSkin> skin(c.make());
        skin->setSkinState(QStringLiteral("up"));
        EXPECT_EQ(at(*skin, st.size, c.inside), st.glyph.rgb()) << c.what;
        skin->setSkinState(QStringLiteral("down"));
        EXPECT_EQ(at(*skin, st.size, c.inside), st.glyphPressed.rgb()) << c.what;
    }
}

// The player's buttons show the symbol of their state: the speaker in the
// icon colour, the muted speaker in the selected colour.
TEST(AttendeeIconFiles, PlayerSymbolsFollowTheState)
{
    const PlayerControlsStyle& st = PlayerControlsStyle::standard();
    const QSize size(st.buttonSize, st.buttonSize);
    MuteButtonAttendeeSkin mute;
    mute.setSkinState(QStringLiteral("up"));
    EXPECT_EQ(at(mute, size, {12, 16}), st.icon.rgb());
    mute.setSkinState(QStringLiteral("downAndSelected"));
    EXPECT_EQ(at(mute, size, {12, 16}), st.iconSelected.rgb());
    PlayPauseButtonAttendeeSkin play;
    play.setSkinState(QStringLiteral("up")); // pause bars at 4..7 and 9..12
    EXPECT_EQ(at(play, size, {11, 16}), st.icon.rgb());
    EXPECT_NE(at(play, size, {16, 16}), st.icon.rgb());
    play.setSkinState(QStringLiteral("upAndSelected")); // the play triangle fills the middle
    EXPECT_EQ(at(play, size, {16, 16}), st.icon.rgb());
}

// The marks of the window controls sit where they were drawn: the close
// cross through the centre, the enlarge arrows' heads in the corners and
// the contract arrows' heads near the middle.
TEST(AttendeeIconFiles, WindowControlMarks)
{
    CloseButtonAttendeeSkin close;
    close.setSkinState(QStringLiteral("up"));
    const CloseButtonStyle& cst = CloseButtonStyle::fixed();
    EXPECT_EQ(at(close, cst.fixedSize, {24, 24}), cst.mark.rgb());
    EXPECT_EQ(at(close, cst.fixedSize, {15, 32}), cst.mark.rgb());
    EXPECT_NE(at(close, cst.fixedSize, {24, 17}), cst.mark.rgb());

    const ContractEnlargeStyle& est = ContractEnlargeStyle::standard();
    ContractEnlargeButtonSkin arrows;
    arrows.setSkinState(QStringLiteral("up"));
    const QImage enlarge = shot(arrows, est.size);
    arrows.setSkinState(QStringLiteral("upAndSelected"));
    const QImage contract = shot(arrows, est.size);
    EXPECT_EQ(QColor(enlarge.pixel(36, 6)).rgb(), est.mark.rgb());
    EXPECT_NE(QColor(contract.pixel(36, 6)).rgb(), est.mark.rgb());
    EXPECT_EQ(QColor(contract.pixel(27, 17)).rgb(), est.mark.rgb());
    EXPECT_NE(QColor(enlarge.pixel(27, 17)).rgb(), est.mark.rgb());
}

} // namespace vx::attendee
