/*
 * Checks the attendee button skins through real host widgets: a test picks a skin class, sizes the
 * host, lets skinOf() show and initialise it, and then changes the state. States arrive either by
 * way of the host, with synthetic events or setEnabled(), or directly through setSkinState(),
 * which leaves the host as it was. The results are compared as values reported by the skin, as
 * pixels from render(), or both. Expected colours are partly literals, so an edit to the palette
 * can fail a test here by intent of the check. The last test lays out a sheet of buttons and saves
 * it as a picture.
 */
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/skins/AttendeeButtonSkins.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "attendee/infra/view/skins/ColorableButtonSkins.h"
#include "attendee/infra/view/skins/WindowControlSkins.h"
#include "platform/ui/Effect.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using platform::ui::ButtonLook;
using platform::ui::ButtonSkin;
using platform::ui::SkinClass;

// Draws the host with its skin on a transparent ground.
QImage render(QWidget& w)
{
    // A new QImage has undefined contents, hence the fill. Starting from full transparency means
    // that the alpha of a pixel read back is the skin's own, which the opacity checks depend on.
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground. With the default flags the
    // window's background would be painted first and the fades could no longer be read from the
    // alpha.
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Prepares a host and returns its skin as S, which may be a base class of the real skin. The skin
// class must be set before the call, unless the host brings its own as ToggleButtonAttendee does.
// On a mismatch the cast gives null; EXPECT_NE records that but does not return, so the null still
// reaches the caller.
template <typename S>
S* skinOf(platform::ui::SkinnableComponent& host)
{
    // Shown, so that the host's size reaches its skin at once.
    host.show();
    host.initialize();
    auto* skin = qobject_cast<S*>(host.skin());
    EXPECT_NE(skin, nullptr);
    return skin;
}

// Sends a left press near the corner, and no release, so the host stays pressed. sendEvent()
// delivers before it returns and does not take ownership, which is why the event can live on the
// stack.
void press(QWidget* w)
{
    // The button appears twice: once as the one that caused the event and once in the set of
    // buttons held, which for a press already includes it.
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Delivers an enter event at once, without moving the real pointer. No leave event follows, so the
// host remains hovered for the checks.
void hover(QWidget* w)
{
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(w, &e);
}

// Puts the host into a state the way a user would.
void enterState(ButtonAttendee& host, const QString& state)
{
    // Any other name, "up" included, matches no branch and leaves the host at rest, so callers can
    // loop over "up" together with the other states.
    if (state == QLatin1String("disabled"))
        host.setEnabled(false);
    else if (state == QLatin1String("over"))
        hover(&host);
    else if (state == QLatin1String("down"))
        press(&host);
}

// The white skins: hovered, pressed and disabled look alike, undimmed, and
// "up" brings the base look back.
TEST(WhiteButtonSkins, ActiveStatesShareOneLookAndUpRestoresTheBase)
{
    const infra::AttendeePalette& c = infra::attendeePalette();
    // Two skin classes times three states gives six runs, each with a host of its own, so a press
    // or a disabled flag cannot carry over into the next run.
    for (const SkinClass& skinClass :
         {SkinClass::of<MobileButtonAttendeeSkin>(), SkinClass::of<ButtonAttendeeSkin>()}) {
        for (const QString state : {"over", "down", "disabled"}) {
            SCOPED_TRACE((skinClass.name() + QLatin1Char(' ') + state).toStdString());
            ButtonAttendee host;
            host.setSkinClass(skinClass);
            host.resize(200, 60);
            // Asking for the common base works for both classes, since qobject_cast accepts a
            // derived object.
            auto* skin = skinOf<ButtonSkin>(host);
            enterState(host, state);
            EXPECT_EQ(skin->skinState(), state);
            const ButtonLook look = skin->currentLook();
            // QColor built from a plain number ignores the top byte and is opaque, so 0xEFEBEB
            // stands for that colour at alpha 255.
            EXPECT_EQ(look.stroke, QColor(0xEFEBEB));
            EXPECT_EQ(look.fillTop, QColor(0xEDE8E8));
            EXPECT_EQ(look.fillBottom, QColor(0xD6D4D4));
            EXPECT_DOUBLE_EQ(look.opacity, 1.0);

            // Set on the skin itself, so this works even in the run where the host is still
            // disabled.
            skin->setSkinState(QStringLiteral("up"));
            const ButtonLook up = skin->currentLook();
            EXPECT_EQ(up.stroke, c.whiteButtonStroke);
            EXPECT_EQ(up.fillTop, QColor(0xFFFFFF));
            EXPECT_EQ(up.fillBottom, QColor(0xE6E6E6));
        }
    }
}

// The back skin draws alike in every state.
TEST(BackButtonSkin, LooksTheSameInEveryState)
{
    ButtonAttendee host;
    host.setSkinClass(SkinClass::of<BackButtonSkin>());
    host.setLabel(QStringLiteral("Back"));
    host.resize(160, 60);
    auto* skin = skinOf<ButtonSkin>(host);
    skin->setSkinState(QStringLiteral("up"));
    // The reference picture includes the label, so a label colour that changed with the state
    // would be caught as well as a change in the fill.
    const QImage up = render(host);
    for (const QString state : {"over", "down", "disabled"}) {
        skin->setSkinState(state);
        EXPECT_EQ(render(host), up) << state.toStdString();
    }
}

// The drop-down button is its arrow in every state, drawn in the arrow's own colour.
TEST(DropDownListButtonAttendeeSkin, OneArrowInEveryState)
{
    ButtonAttendee host;
    host.setSkinClass(SkinClass::of<DropDownListButtonAttendeeSkin>());
    host.resize(24, 24);
    auto* skin = skinOf<DropDownListButtonAttendeeSkin>(host);
    // Asserts instead of merely expecting, because the next line already uses the pointer.
    ASSERT_TRUE(skin);
    skin->setSkinState(QStringLiteral("up"));
    const QImage up = render(host);
    // rgb() reports alpha 255 and pixel() the real alpha, so equality demands a fully opaque arrow
    // at this point as well as the right colour.
    EXPECT_EQ(up.pixel(12, 10), DropDownListButtonStyle::standard().arrow.rgb());
    for (const QString state : {"over", "down", "disabled"}) {
        skin->setSkinState(state);
        EXPECT_EQ(render(host), up) << state.toStdString();
    }
}

// One expected state look. The style is held as a pointer to its accessor, so building the table
// does not build the styles; that happens when the loop calls it.
struct StackedCase {
    const char* name;
    const StackedButtonStyle& (*style)();
    const char* state;
    uint stops[4];
    uint stroke;
    uint label;
    uint shadow;
    // Checked twice, in the look and in the picture. At 0.5 the expected alpha is 127.5, and the
    // tolerance of 2 takes either way of rounding it.
    qreal opacity;
};

// The green and grey skins' state colours, and their shared disabled look.
TEST(StackedButtonSkins, StatesSetTheirColoursAndDisabledHalvesTheAlpha)
{
    // The two disabled rows carry the same numbers on purpose: both styles must get that look from
    // their common base.
    const StackedCase cases[] = {
        {"green over", &StackedButtonStyle::green, "over", {0xD4FE80, 0xA6CE54, 0xFFFFFF, 0xC8E173}, 0x7FA632,
         0x5A8026, 0xC8E479, 1.0},
        {"green down", &StackedButtonStyle::green, "down", {0x6A8D23, 0x82B124, 0xB0C83B, 0x9BC12B}, 0x4F731D,
         0x3D5916, 0xA1C32F, 1.0},
        {"grey over", &StackedButtonStyle::gray, "over", {0xF2F2F2, 0xDADADA, 0xFFFFFF, 0xE6E6E6}, 0xA6A6A6,
         0x737373, 0xF2F2F2, 1.0},
        {"grey down", &StackedButtonStyle::gray, "down", {0x9B9B9B, 0xCCCCCC, 0xE5E5E5, 0xDEDEDE}, 0x8C8C8C,
         0x4D4D4D, 0xD2D2D2, 1.0},
        {"green disabled", &StackedButtonStyle::green, "disabled", {0x999999, 0xCCCCCC, 0x999999, 0xCCCCCC},
         0x7A7A7A, 0x878787, 0xCCCCCC, 0.5},
        {"grey disabled", &StackedButtonStyle::gray, "disabled", {0x999999, 0xCCCCCC, 0x999999, 0xCCCCCC},
         0x7A7A7A, 0x878787, 0xCCCCCC, 0.5},
    };
    for (const StackedCase& k : cases) {
        SCOPED_TRACE(k.name);
        const StackedButtonStyle& style = k.style();
        ButtonAttendee host;
        // StackedButtonSkin needs a style for its constructor, so the class is given with a
        // factory. Capturing by reference is fine because the style is a function-local static
        // that outlives every host.
        host.setSkinClass(SkinClass(&StackedButtonSkin::staticMetaObject, [&style] {
            return new StackedButtonSkin(style);
        }));
        host.setLabel(QStringLiteral("Send"));
        host.resize(160, 60);
        auto* skin = skinOf<StackedButtonSkin>(host);
        // Goes through the host, so this also proves that events and the enabled flag arrive at
        // the skin under the right state name.
        enterState(host, QString::fromLatin1(k.state));
        // Held by reference, so it is read to the end before the state changes below; the checks
        // after that fetch the look again.
        const StackedButtonLook& look = skin->currentLook();
        EXPECT_EQ(look.stop1, QColor(k.stops[0]));
        EXPECT_EQ(look.stop2, QColor(k.stops[1]));
        EXPECT_EQ(look.stop3, QColor(k.stops[2]));
        EXPECT_EQ(look.stop4, QColor(k.stops[3]));
        EXPECT_EQ(look.stroke, QColor(k.stroke));
        EXPECT_EQ(look.label, QColor(k.label));
        EXPECT_EQ(look.shadow, QColor(k.shadow));
        EXPECT_DOUBLE_EQ(look.opacity, k.opacity);
        // The body's middle is drawn at the state's alpha.
        EXPECT_NEAR(qAlpha(render(host).pixel(80, 20)), 255 * k.opacity, 2);

        // Compared with the style's own fields instead of literals, since the question is whether
        // anything of the earlier state lingers, the halved opacity above all.
        skin->setSkinState(QStringLiteral("up"));
        EXPECT_EQ(skin->currentLook().stop1, style.up.stop1);
        EXPECT_EQ(skin->currentLook().shadow, style.up.shadow);
        EXPECT_EQ(skin->currentLook().label, style.up.label);
        EXPECT_DOUBLE_EQ(skin->currentLook().opacity, 1.0);
    }
}

// The arrows are faded until their host names a state other than
// "disabled"; the other states look alike at full opacity.
TEST(BigListArrowButtonSkins, FadedUntilEnabled)
{
    // A skin without host or state must already be faded, so the low opacity has to be its
    // starting value and not the result of a state change.
    BigListLeftArrowButtonSkin bare;
    EXPECT_DOUBLE_EQ(bare.currentOpacity(), 0.3);
    for (const SkinClass& skinClass :
         {SkinClass::of<BigListLeftArrowButtonSkin>(), SkinClass::of<BigListRightArrowButtonSkin>()}) {
        ButtonAttendee host;
        host.setSkinClass(skinClass);
        host.resize(80, 160);
        auto* skin = skinOf<BigListArrowButtonSkin>(host);
        // Naming "up" ends the initial fade, so the reference picture is taken at full opacity.
        skin->setSkinState(QStringLiteral("up"));
        const QImage up = render(host);
        for (const QString state : {"over", "down"}) {
            skin->setSkinState(state);
            EXPECT_EQ(render(host), up);
            EXPECT_DOUBLE_EQ(skin->currentOpacity(), 1.0);
        }
        // This time the change comes through the host, after three states set directly on the
        // skin.
        host.setEnabled(false);
        EXPECT_DOUBLE_EQ(skin->currentOpacity(), 0.3);
    }
}

// A close button is grey only at rest: hovered, pressed and disabled it is
// red at full opacity. The fixed one stays 48 by 48 on a larger button.
TEST(CloseButtonSkins, RedUnlessAtRestAndFixedAtFortyEight)
{
    for (const QString state : {"up", "over", "down", "disabled"}) {
        SCOPED_TRACE(state.toStdString());
        ButtonAttendee host;
        host.setSkinClass(SkinClass::of<CloseButtonAttendeeSkin>());
        // Larger than the background in both directions, so a background that followed the host
        // would cover the transparent pixel checked below.
        host.resize(100, 100);
        auto* skin = skinOf<CloseButtonAttendeeSkin>(host);
        enterState(host, state);
        const QImage image = render(host);
        // Written with the FF alpha byte because pixel() returns it; this is also how full opacity
        // is checked.
        const QRgb expected = state == QLatin1String("up") ? 0xFF707070 : 0xFFAF0000;
        // Row 2 lies above the cross, which starts 15 in. The background covers columns 0 to 47,
        // so 47 is its last column and 49 must still be transparent.
        EXPECT_EQ(image.pixel(2, 2), expected);
        EXPECT_EQ(image.pixel(47, 2), expected);
        EXPECT_EQ(qAlpha(image.pixel(49, 2)), 0);
        EXPECT_EQ(skin->backgroundRect().size(), QSize(48, 48));
    }
}

TEST(CloseButtonSkins, AdjustableBackgroundGrowsFromTwentySix)
{
    ButtonAttendee host;
    host.setSkinClass(SkinClass::of<AdjustableCloseButtonAttendeeSkin>());
    // Smaller than the minimum in both directions, so both come out as 26 and the background is
    // larger than its host.
    host.resize(10, 10);
    auto* skin = skinOf<CloseButtonAttendeeSkin>(host);
    EXPECT_EQ(skin->backgroundRect().size(), QSize(26, 26));
    host.resize(60, 40);
    EXPECT_EQ(skin->backgroundRect().size(), QSize(60, 40));
    // Width and height are bounded separately: 60 is above 26 and stays, 12 is below it and
    // becomes 26.
    host.resize(60, 12);
    EXPECT_EQ(skin->backgroundRect().size(), QSize(60, 26));
}

// The toggle shows the other picture while selected and fades while
// disabled; hovering and pressing change neither.
TEST(ContractEnlargeButtonSkin, PictureFollowsSelectionAndDisabledFades)
{
    // Selection chooses the picture and disabling chooses the opacity, independently of each
    // other, so the table runs each of the four states with and without selection.
    struct Case {
        const char* state;
        bool selectedPicture;
        qreal opacity;
    } cases[] = {{"up", false, 1.0},           {"over", false, 1.0},           {"down", false, 1.0},
                 {"disabled", false, 0.5},     {"upAndSelected", true, 1.0},   {"overAndSelected", true, 1.0},
                 {"downAndSelected", true, 1.0}, {"disabledAndSelected", true, 0.5}};
    platform::ui::ToggleButton host;
    host.setSkinClass(SkinClass::of<ContractEnlargeButtonSkin>());
    host.resize(40, 40);
    auto* skin = skinOf<ContractEnlargeButtonSkin>(host);
    QImage plain;
    QImage selected;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        skin->setSkinState(QString::fromLatin1(k.state));
        EXPECT_EQ(skin->showsSelectedPicture(), k.selectedPicture);
        EXPECT_DOUBLE_EQ(skin->currentOpacity(), k.opacity);
        const QImage image = render(host);
        // Faded renders are left out, since they would differ from the others in alpha even if the
        // picture were the same. What remains at the end is the last opaque render of each kind.
        if (k.opacity == 1.0)
            (k.selectedPicture ? selected : plain) = image;
    }
    // Guards against a flag that flips while the drawing stays the same.
    EXPECT_NE(plain, selected);
}

// The colourable skins: the host's base colour, black when never set; the
// pressed states recolour both half fills and lay the pressed layer over;
// disabled halves the alpha; selected states look like their twins.
TEST(ColorableButtonSkins, BaseFollowsTheHostAndStatesChangeTheLayers)
{
    const infra::AttendeePalette& c = infra::attendeePalette();
    ButtonAttendee host;
    host.setSkinClass(SkinClass::of<ColorableButtonSkin>());
    host.resize(120, 50);
    auto* skin = skinOf<ColorableButtonSkin>(host);
    skin->setSkinState(QStringLiteral("up"));
    EXPECT_EQ(skin->currentLayers().base, QColor(Qt::black));
    // An invalid colour means that neither the hover nor the pressed layer is laid over the fills.
    EXPECT_FALSE(skin->currentLayers().overlay.isValid());

    host.setBackgroundColor(0x3366CC);
    EXPECT_EQ(skin->currentLayers().base, QColor(0x3366CC));

    skin->setSkinState(QStringLiteral("down"));
    EXPECT_EQ(skin->currentLayers().firstFill, c.colorableButtonFirstFillDown);
    // rgb() puts FF in the top byte, so the mask is needed to compare the colour alone: white for
    // the lower half, black for the upper.
    EXPECT_EQ(skin->currentLayers().firstFill.rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(skin->currentLayers().secondFill.rgb() & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(skin->currentLayers().overlay, c.colorableButtonPressed);

    // Returning to "up" must bring back both fills and drop the overlay, so the pressed colours
    // may not stick in the skin.
    skin->setSkinState(QStringLiteral("up"));
    EXPECT_EQ(skin->currentLayers().firstFill, c.colorableButtonFirstFill);
    EXPECT_EQ(skin->currentLayers().secondFill, c.colorableButtonSecondFill);
    EXPECT_FALSE(skin->currentLayers().overlay.isValid());

    host.setEnabled(false);
    EXPECT_DOUBLE_EQ(skin->currentLayers().opacity, 0.5);
    // Read at the centre of a host without a label. About 128 means that the stack is faded as a
    // whole: two opaque layers each faded by themselves would add up to 255 * 0.75, about 191.
    EXPECT_NEAR(qAlpha(render(host).pixel(60, 25)), 128, 2);
}

TEST(ColorableButtonSkins, ToggleDefaultsToItsSkinAndSelectedLooksLikePlain)
{
    // No skin class is set, so the cast in skinOf() is what proves the toggle's default skin.
    ToggleButtonAttendee host;
    host.setBackgroundColor(0x22AA44);
    host.resize(120, 50);
    auto* skin = skinOf<ColorableToggleButtonSkin>(host);
    for (const QString state : {"up", "over", "down", "disabled"}) {
        SCOPED_TRACE(state.toStdString());
        skin->setSkinState(state);
        const QImage plain = render(host);
        // The suffix turns "over" into "overAndSelected", and so on for the others, which pairs
        // each plain state with its selected twin.
        skin->setSkinState(state + QStringLiteral("AndSelected"));
        EXPECT_EQ(render(host), plain);
        EXPECT_EQ(skin->currentLayers().base, QColor(0x22AA44));
    }
}

// The callout skin applies only colours that are not 0: its base shows its
// own colour until one is applied, and keeps the last one applied.
TEST(ColorableButtonSkins, CalloutAppliesOnlyColoursThatAreNotZero)
{
    ButtonAttendee host;
    host.setSkinClass(SkinClass::of<ColorableCalloutButtonSkin>());
    host.resize(120, 50);
    auto* skin = skinOf<ColorableCalloutButtonSkin>(host);
    skin->setSkinState(QStringLiteral("up"));
    // Taken from the skin's own style, so the first step holds whatever that colour is.
    const QColor own = skin->style().base;
    // The steps build on one another and their order matters: the first 0 finds nothing applied
    // and shows the skin's own colour, the second 0 comes after 0x3366CC and must leave that
    // colour in place.
    const struct {
        uint set;
        QColor shown;
    } steps[] = {{0, own}, {0x3366CC, QColor(0x3366CC)}, {0, QColor(0x3366CC)}, {0x22AA44, QColor(0x22AA44)}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.set);
        host.setBackgroundColor(step.set);
        EXPECT_EQ(skin->currentLayers().base, step.shown);
    }
}

// The host's `color` style goes onto the label at the skin's next drawing:
// the button and toggle skins copy any value, 0 and an empty text included;
// the callout skin neither 0 nor an empty text, and its label keeps the
// colour it had. Nothing set leaves the last colour copied.
TEST(ColorableButtonSkins, LabelTakesTheHostsColorStyleByTheSkinsRule)
{
    // The expected start colour for all three skins, so the test also requires that each of them
    // begins with the standard style's label.
    const QColor own = ColorableButtonStyle::standard().label;
    const QColor red(0xFF0000), green(0x00FF00), black(Qt::black);
    struct Step {
        QVariant color;
        QColor plain;   // button and toggle skins
        QColor callout;
    };
    // Each row starts from the colours the previous one left. After the red row the empty text
    // turns the plain skins black while the callout stays red; after the green row the text
    // "0x000000" counts as 0, so the callout stays green. The last row sets nothing and all keep
    // red.
    const Step steps[] = {
        {QVariant(), own, own},
        {QVariant(0u), black, own},
        {QVariant(QStringLiteral("0xFF0000")), red, red},
        {QVariant(QString()), black, red},
        {QVariant(QStringLiteral("#00ff00")), green, green},
        {QVariant(QStringLiteral("0x000000")), black, green},
        {QVariant(0x0000FFu), QColor(0x0000FF), QColor(0x0000FF)},
        {QVariant(QStringLiteral("red")), red, red},
        {QVariant(), red, red},
    };
    ButtonAttendee button, callout;
    button.setSkinClass(SkinClass::of<ColorableButtonSkin>());
    callout.setSkinClass(SkinClass::of<ColorableCalloutButtonSkin>());
    ToggleButtonAttendee toggle;
    // The list type is spelled out because the pointers have two different types, from which the
    // loop could not deduce one.
    for (QWidget* host : std::initializer_list<QWidget*>{&button, &callout, &toggle})
        host->resize(120, 50);
    auto* buttonSkin = skinOf<ColorableButtonSkin>(button);
    auto* calloutSkin = skinOf<ColorableCalloutButtonSkin>(callout);
    auto* toggleSkin = skinOf<ColorableToggleButtonSkin>(toggle);
    for (const Step& step : steps) {
        // The type name tells apart rows that print alike, such as a number and a text. An invalid
        // QVariant has neither, hence the separate word.
        SCOPED_TRACE(step.color.isValid() ? step.color.toString().toStdString() + " " + step.color.typeName() : "unset");
        button.setColorStyle(step.color);
        callout.setColorStyle(step.color);
        toggle.setColorStyle(step.color);
        EXPECT_EQ(buttonSkin->currentLayers().label, step.plain);
        EXPECT_EQ(toggleSkin->currentLayers().label, step.plain);
        EXPECT_EQ(calloutSkin->currentLayers().label, step.callout);
    }
}

// The columns in which a render differs from the same render without its
// label: the label's ink, as wide as the text that was drawn.
int inkWidth(platform::ui::Button& host, const QString& label)
{
    // Rendering once with an empty label gives the ground to compare with, so frame, fills and
    // base cancel out. The label is set again afterwards, so the host leaves this function with
    // its text in place.
    host.setLabel(QString());
    const QImage ground = render(host);
    host.setLabel(label);
    const QImage drawn = render(host);
    // The start values are past both ends, so the first differing pixel sets both. If nothing
    // differs the result is negative: a host 200 wide gives -1 - 200 + 1 = -200, which no drawn
    // label can match.
    int left = drawn.width(), right = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != ground.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Both columns count: ink from 10 to 59 is 50 wide.
    return right - left + 1;
}

// A button at the size its skin asks for shows its label whole, as a much
// wider one does: no ellipsis where the label was measured to fit.
TEST(AttendeeButtonSkins, AButtonAtItsOwnSizeShowsItsLabelWhole)
{
    const StackedButtonStyle& stacked = StackedButtonStyle::green();
    // Each entry makes a new host on demand. The pointer returned is owned by the caller, and the
    // styles and skin classes are in place before it is handed over.
    const struct {
        const char* skin;
        std::function<platform::ui::Button*()> make;
    } skins[] = {
        {"colourable", [] {
             auto* b = new ButtonAttendee;
             b->setSkinClass(SkinClass::of<ColorableButtonSkin>());
             return b;
         }},
        {"colourable toggle", [] { return new ToggleButtonAttendee; }},
        {"colourable callout", [] {
             auto* b = new ButtonAttendee;
             b->setSkinClass(SkinClass::of<ColorableCalloutButtonSkin>());
             return b;
         }},
        {"stacked", [&stacked] {
             auto* b = new ButtonAttendee;
             b->setSkinClass(SkinClass(&StackedButtonSkin::staticMetaObject,
                                       [&stacked] { return new StackedButtonSkin(stacked); }));
             return b;
         }},
    };
    for (const auto& kind : skins)
        for (const QString label : {"Yammer", "Twitter", "Summary", "Registered", "Q&A", "More"}) {
            SCOPED_TRACE(std::string(kind.skin) + " " + label.toStdString());
            // The hosts have no parent widget, so this pointer is what deletes them at the end of
            // each pass.
            std::unique_ptr<platform::ui::Button> host(kind.make());
            host->setLabel(label);
            host->initialize();
            // The size hint is read after the label is set and the skin initialised, since it
            // depends on both. The extra 400 gives more room than the label needs, so this render
            // serves as the uncut reference.
            host->resize(host->sizeHint().width() + 400, host->sizeHint().height());
            host->show();
            const int whole = inkWidth(*host, label);
            // inkWidth() has put the label back, so the hint is again the one for the full text.
            host->resize(host->sizeHint());
            // Widths are compared and not pictures, because the label may sit elsewhere in the
            // wider button. An ellipsis or a lost letter would change the width.
            EXPECT_EQ(inkWidth(*host, label), whole);
        }
}

// A cut label offers the full text as a tooltip, also when truncation was
// asked for before the skin existed; a label that fits offers none.
TEST(ButtonAttendee, TruncatedLabelOffersItsFullTextOnlyWhenCut)
{
    const QString longLabel = QStringLiteral("Visit the booth of our platinum sponsor now");
    ButtonAttendee cut;
    // Asked for before a skin class is set, so the host has to remember the request and apply it
    // once there is a skin to measure with.
    cut.setTruncateLabel(true);
    cut.setLabel(longLabel);
    cut.setSkinClass(SkinClass::of<MobileButtonAttendeeSkin>());
    cut.resize(150, 50);
    // The host was neither shown nor initialised by the test, so the tooltip must already be right
    // after the resize.
    EXPECT_EQ(cut.toolTip(), longLabel);

    ButtonAttendee fits;
    fits.setSkinClass(SkinClass::of<MobileButtonAttendeeSkin>());
    // The other order: here the skin class is known before truncation is requested.
    fits.setTruncateLabel(true);
    fits.setLabel(QStringLiteral("Send"));
    fits.resize(300, 50);
    EXPECT_TRUE(fits.toolTip().isEmpty());
    // Only the label changes, at an unchanged 300 wide, so a new text alone must make the host
    // measure again.
    fits.setLabel(longLabel);
    EXPECT_EQ(fits.toolTip(), longLabel);

    // The same text, skin and size as in the first case but without asking for truncation, which
    // shows that a tooltip depends on that request and not on the label's length.
    ButtonAttendee plain;
    plain.setSkinClass(SkinClass::of<MobileButtonAttendeeSkin>());
    plain.setLabel(longLabel);
    plain.resize(150, 50);
    EXPECT_TRUE(plain.toolTip().isEmpty());
}

// A sheet of the attendee buttons in their states, for a look.
TEST(AttendeeSkinsGallery, ButtonSheet)
{
    // Declared before the sheet and therefore destroyed after it, so the clock stays in place for
    // as long as the buttons exist.
    vx::test::ScopedVirtualClock clock;
    QWidget sheet;
    // Fits the grid below: the last column starts at 10 + 3 * 186 = 568 and ends at 748, and the
    // close button under five rows starts at 10 + 5 * 70 = 360 and ends at 408. A further row or
    // state needs a larger sheet.
    sheet.resize(760, 420);
    struct Row {
        const char* label;
        SkinClass skin;
    };
    const Row rows[] = {
        {"White", SkinClass::of<MobileButtonAttendeeSkin>()}, {"Green", SkinClass::of<GreenButtonAttendeeSkin>()},
        {"Grey", SkinClass::of<GrayButtonAttendeeSkin>()},     {"Back", SkinClass::of<BackButtonSkin>()},
        {"Colour", SkinClass::of<ColorableButtonSkin>()},
    };
    const char* states[] = {"up", "over", "down", "disabled"};
    int y = 10;
    for (const Row& row : rows) {
        int x = 10;
        for (const char* state : states) {
            // The sheet becomes the parent and deletes the buttons when it goes out of scope.
            auto* button = new ButtonAttendee(&sheet);
            button->setSkinClass(row.skin);
            button->setBackgroundColor(0x2A7AB8);
            button->setLabel(QStringLiteral("%1 %2").arg(QLatin1String(row.label), QLatin1String(state)));
            button->setGeometry(x, y, 180, 60);
            // The sheet is not shown yet, so the skin is brought up by hand before its state is
            // set.
            button->initialize();
            // Only the skin gets the state: the host is still enabled and not pressed, so four
            // states can stand side by side without any events.
            button->skin()->setSkinState(QString::fromLatin1(state));
            x += 186;
        }
        y += 70;
    }
    auto* close = new ButtonAttendee(&sheet);
    close->setSkinClass(SkinClass::of<CloseButtonAttendeeSkin>());
    close->setGeometry(10, y, 48, 48);
    sheet.show();
    QCoreApplication::processEvents();
    // Ends running effects before the grab, so that the picture holds final looks and not
    // something halfway through a change.
    platform::ui::Effect::finishAll();
    const QImage image = sheet.grab().toImage();
    // save() picks the format from the file name's ending and returns false when the file cannot
    // be written, so a missing gallery directory fails the test.
    EXPECT_TRUE(image.save(QDir(test::galleryDirectory()).filePath(QStringLiteral("attendee-buttons.png"))));
    // Two samples from different rows and columns stand for the grid, with the texts in the "row
    // state" form put together above.
    const QStringList texts = test::shownTexts(&sheet);
    EXPECT_TRUE(texts.contains(QStringLiteral("Green down")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Colour disabled")));
}

} // namespace
} // namespace vx::attendee
