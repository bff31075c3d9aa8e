#include "platform/ui/AlphaPart.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

// A skin with no parts at all.
class BareSkin : public Skin {
    Q_OBJECT
public:
    using Skin::Skin;
};

// A host that needs "track" and may use "thumb".
class Slider : public SkinnableComponent {
    Q_OBJECT
public:
    QStringList added;

protected:
    QList<SkinPartInfo> skinParts() const override { return {{"track", true}, {"thumb", false}}; }
    void partAdded(const QString& name, QObject*) override { added << name; }
};

class TrackSkin : public Skin {
    Q_OBJECT
public:
    explicit TrackSkin(QWidget* parent = nullptr) : Skin(parent) { registerPart("track", new QWidget(this)); }
};

void enter(QWidget* w)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(w, &e);
}

void leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// A skin without a required part is refused with an error naming the part;
// optional parts may be missing.
TEST(SkinParts, MissingRequiredPartIsAClearError)
{
    Slider slider;
    try {
        slider.setSkinClass(SkinClass::of<BareSkin>());
        FAIL() << "no error";
    } catch (const SkinPartError& error) {
        EXPECT_TRUE(QString(error.what()).contains("Required skin part track"));
    }
    EXPECT_EQ(slider.skin(), nullptr);

    slider.setSkinClass(SkinClass::of<TrackSkin>());
    ASSERT_NE(slider.skin(), nullptr);
    EXPECT_NE(slider.findPart<QWidget>("track"), nullptr);
    EXPECT_EQ(slider.findPart<QWidget>("thumb"), nullptr);
    EXPECT_EQ(slider.added, QStringList({"track"}));
}

// A new skin gets the host's label, and the old skin goes.
TEST(SkinParts, NewSkinIsFilledFromTheHost)
{
    Button button;
    button.setLabel("Close");
    QPointer<Skin> first = button.skin();
    button.setSkinClass(SkinClass::of<ButtonSkin>(ButtonStyle::standard()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(button.findPart<TextPart>("labelDisplay")->text(), "Close");
    button.setLabel("Open");
    EXPECT_EQ(button.findPart<TextPart>("labelDisplay")->text(), "Open");
}

// The host drives its skin through up, over, down and disabled, and their
// selected forms for a toggle; a release over the button clicks it.
// A layer's opacity starts where its owner puts it and asks for a repaint
// only when it moves: a tween that ends where it began paints nothing more.
TEST(SkinParts, AlphaPartTellsOnlyMoves)
{
    AlphaPart fill(1.0);
    QSignalSpy changed(&fill, &AlphaPart::changed);
    EXPECT_EQ(fill.alpha(), 1.0);
    fill.setAlpha(1.0);
    EXPECT_EQ(changed.count(), 0);
    fill.setAlpha(0.25);
    fill.setAlpha(0.25);
    EXPECT_EQ(fill.alpha(), 0.25);
    EXPECT_EQ(changed.count(), 1);
    fill.setAlpha(0);
    EXPECT_EQ(fill.alpha(), 0);
    EXPECT_EQ(changed.count(), 2);
}

TEST(HostControl, ButtonStateTransitions)
{
    struct Step {
        const char* action;
        const char* state;
        int clicks;
    };
    const Step steps[] = {
        {"new", "up", 0},         {"enter", "over", 0},   {"press", "down", 0},   {"dragOut", "up", 0},
        {"dragIn", "down", 0},    {"release", "over", 1}, {"leave", "up", 1},     {"press", "down", 1},
        {"leave", "up", 1},       {"releaseOut", "up", 1},   {"disable", "disabled", 1}, {"press", "disabled", 1},
        {"release", "disabled", 1}, {"enable", "up", 1},
    };
    Button button;
    button.resize(100, 40);
    int clicks = 0;
    button.addEventListener(Button::CLICK, &button, [&](Event&) { ++clicks; });
    for (const Step& step : steps) {
        const QString action = step.action;
        if (action == "enter")
            enter(&button);
        else if (action == "leave")
            leave(&button);
        else if (action == "press")
            QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
        else if (action == "release")
            QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
        else if (action == "releaseOut")
            QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(300, 300));
        else if (action == "dragOut")
            QTest::mouseMove(&button, QPoint(300, 300));
        else if (action == "dragIn")
            QTest::mouseMove(&button, QPoint(20, 20));
        else if (action == "disable")
            button.setEnabled(false);
        else if (action == "enable")
            button.setEnabled(true);
        EXPECT_EQ(button.skin()->skinState(), step.state) << "after " << step.action;
        EXPECT_EQ(clicks, step.clicks) << "after " << step.action;
    }
}

// A toggle flips on each click, announces CHANGE, and adds "AndSelected".
TEST(HostControl, ToggleButtonSelectedStates)
{
    ToggleButton toggle;
    toggle.resize(100, 40);
    int changes = 0;
    toggle.addEventListener(ToggleButton::CHANGE, &toggle, [&](Event&) { ++changes; });
    enter(&toggle);
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(toggle.isSelected());
    EXPECT_EQ(toggle.skin()->skinState(), "overAndSelected");
    leave(&toggle);
    EXPECT_EQ(toggle.skin()->skinState(), "upAndSelected");
    toggle.setEnabled(false);
    EXPECT_EQ(toggle.skin()->skinState(), "disabledAndSelected");
    toggle.setEnabled(true);
    toggle.setSelected(false); // from code: no CHANGE
    EXPECT_EQ(toggle.skin()->skinState(), "up");
    EXPECT_EQ(changes, 1);
}

// A missing selected look falls back to the plain state's look.
TEST(HostControl, SelectedLookFallsBackToPlainState)
{
    ButtonStyle style = ButtonStyle::standard();
    style.overAndSelected.reset();
    EXPECT_EQ(style.look("overAndSelected").fillTop, style.over.fillTop);
    EXPECT_EQ(style.look("downAndSelected").fillTop, style.downAndSelected->fillTop);
    EXPECT_EQ(style.look("unknown").fillTop, style.up.fillTop);
}

// A change of state blends the looks on the scheduler's clock, and
// finishAnimating jumps to the end.
TEST(HostControl, StateTransitionRunsOnTheClockAndFinishes)
{
    vx::test::ScopedVirtualClock clock;
    Button button;
    button.resize(100, 40);
    auto* skin = static_cast<ButtonSkin*>(button.skin());
    const ButtonStyle& st = skin->style();
    ASSERT_GT(st.transitionMs, 0);

    button.setEnabled(false);
    EXPECT_NE(skin->currentLook().opacity, st.disabled.opacity);
    clock.advance(st.transitionMs + 50);
    EXPECT_DOUBLE_EQ(skin->currentLook().opacity, st.disabled.opacity);

    button.setEnabled(true);
    EXPECT_NE(skin->currentLook().opacity, st.up.opacity);
    button.finishAnimating();
    EXPECT_DOUBLE_EQ(skin->currentLook().opacity, st.up.opacity);
    EXPECT_EQ(skin->currentLook().fillTop, st.up.fillTop);
}

// A disabled button paints at the disabled opacity.
TEST(HostControl, DisabledButtonPaintsFaded)
{
    ButtonStyle style = ButtonStyle::standard();
    style.transitionMs = 0;
    style.up.fillTop = style.up.fillBottom = Qt::black;
    style.disabled = style.up;
    style.disabled.opacity = 0.5;
    Button button;
    button.setSkinClass(SkinClass::of<ButtonSkin>(style));
    button.resize(80, 40);
    const QColor up = button.grab().toImage().pixelColor(40, 20);
    button.setEnabled(false);
    const QColor disabled = button.grab().toImage().pixelColor(40, 20);
    EXPECT_LT(up.lightness(), 10);
    EXPECT_GT(disabled.lightness(), 100); // black at half opacity over the light background
}

// A wrapping label answers a greater height for a smaller width.
TEST(HostControl, WrappingLabelAnswersHeightForWidth)
{
    LabelStyle style = LabelStyle::standard();
    style.wordWrap = true;
    Label label("one two three four five six seven eight nine ten");
    label.setSkinClass(SkinClass::of<LabelSkin>(style));
    label.resizeToWidth(80);
    const int narrow = label.height();
    label.resizeToWidth(2000);
    EXPECT_GT(narrow, label.height());
    EXPECT_EQ(label.findPart<TextPart>("labelDisplay")->text(), label.text());
}

// Asked again at the same width, a label answers for its text and style of
// now: a longer text or a larger font is taller, the first text as before.
TEST(HostControl, LabelHeightForWidthFollowsTextAndStyle)
{
    LabelStyle style = LabelStyle::standard();
    style.wordWrap = true;
    style.font.setPixelSize(12);
    Label label("one two");
    label.setSkinClass(SkinClass::of<LabelSkin>(style));
    const int two = label.heightForWidth(80);
    label.setText("one two three four five six seven eight nine ten");
    const int ten = label.heightForWidth(80);
    EXPECT_GT(ten, two);
    LabelStyle large = style;
    large.font.setPixelSize(30);
    label.setStyle(large);
    EXPECT_GT(label.heightForWidth(80), ten);
    label.setStyle(style);
    label.setText("one two");
    EXPECT_EQ(label.heightForWidth(80), two);
}

// A new style restyles the shown skin in place: the same skin object, which
// never hides, paints and sizes by the new style and keeps the text.
TEST(HostControl, LabelStyleChangesInPlace)
{
    LabelStyle small = LabelStyle::standard();
    small.font.setPixelSize(10);
    Label label("Details");
    label.setSkinClass(SkinClass::of<LabelSkin>(small));
    label.show();
    const QPointer<Skin> shown = label.skin();
    const int before = label.sizeHint().width();
    LabelStyle large = small;
    large.font.setPixelSize(30);
    large.font.setUnderline(true);
    label.setStyle(large);
    ASSERT_EQ(label.skin(), shown.data());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(static_cast<LabelSkin*>(shown.data())->style().font.underline());
    EXPECT_GT(label.sizeHint().width(), before);
    EXPECT_EQ(label.findPart<TextPart>("labelDisplay")->text(), QStringLiteral("Details"));
}

#include "Skin_test.moc"
