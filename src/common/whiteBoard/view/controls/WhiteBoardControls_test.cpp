#include "common/whiteBoard/WhiteBoardTestSupport.h"
#include "common/whiteBoard/view/controls/WhiteBoardControlsView.h"
#include "common/whiteBoard/view/skins/WhiteBoardButtonSkins.h"
#include "platform/ui/Label.h"

using namespace vx::common::whiteBoard;
using namespace vx::common::whiteBoard::test;
using vx::platform::ui::Event;

namespace {

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest()
    {
        window.resize(1400, 400);
        holder = new QWidget(&window);
        holder->setGeometry(0, 0, 1400, 80);
        bar = new WhiteBoardControlsView(holder);
        bar->changeControlsVisibility(true);
        window.show();
        for (const QString& type : raisedTypes())
            bar->addEventListener(type, nullptr, [this](Event& e) {
                raised << e.type();
                if (const auto* controls = dynamic_cast<WhiteBoardControlsEvent*>(&e))
                    sizes << controls->data;
            });
    }
    static QStringList raisedTypes()
    {
        using T = WhiteBoardTypeConstants;
        return {T::DRAW_FREE_HAND, T::DRAW_MARKER, T::WRITE_TEXT, T::DRAW_LINE, T::DRAW_ARROW, T::DRAW_CIRCLE,
                T::DRAW_ELLIPSE, T::DRAW_RECT, T::DRAW_ROUND_RECT, T::WHITE_SCREEN_ON, T::WHITE_SCREEN_OFF, T::UNDO,
                T::CLEAR, WhiteBoardControlsEvent::CLOSE, WhiteBoardControlsEvent::CHANGE_SIZE};
    }
    void frames()
    {
        QCoreApplication::processEvents();
        clock.runPending();
    }

    vx::test::ScopedVirtualClock clock;
    QWidget window;
    QWidget* holder = nullptr;
    WhiteBoardControlsView* bar = nullptr;
    QStringList raised;
    QVariantList sizes;
};

// Choosing a tool raises its type and enters its state; its button is then
// selected and takes no pointer input, and choosing it again does nothing.
TEST_F(ControlsTest, ChoosingToolsRaisesTheirTypes)
{
    using T = WhiteBoardTypeConstants;
    EXPECT_EQ(bar->currentState(), WhiteBoardControlsView::FREE_HAND_STATE);
    EXPECT_TRUE(bar->freeHandBtn->isSelected());
    bar->freeHandBtn->click();
    EXPECT_TRUE(raised.isEmpty());
    EXPECT_TRUE(bar->freeHandBtn->isSelected());

    bar->lineBtn->click();
    EXPECT_EQ(raised, QStringList{T::DRAW_LINE});
    EXPECT_EQ(bar->currentState(), WhiteBoardControlsView::LINE_STATE);
    EXPECT_TRUE(bar->lineBtn->isSelected());
    EXPECT_TRUE(bar->lineBtn->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(bar->freeHandBtn->isSelected());
    EXPECT_FALSE(bar->freeHandBtn->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(bar->freeHandBtn->skin()->skinState(), QStringLiteral("up"));
    EXPECT_EQ(bar->lineBtn->skin()->skinState(), QStringLiteral("upAndSelected"));

    // The shapes button raises the shape in its picker, each time it is chosen.
    bar->shapesBtn->click();
    EXPECT_TRUE(bar->shapePicker->isVisible());
    bar->shapePicker->choose(2);
    bar->markerBtn->click();
    EXPECT_FALSE(bar->shapePicker->isVisible());
    EXPECT_FALSE(bar->sizePicker->isVisible());
    bar->shapesBtn->click();
    EXPECT_EQ(raised, (QStringList{T::DRAW_LINE, T::DRAW_RECT, T::DRAW_CIRCLE, T::DRAW_MARKER, T::DRAW_CIRCLE}));
    EXPECT_TRUE(bar->sizePicker->isVisible());
}

// The text state lists the text sizes and frees the pop-up's width; leaving
// it brings back the line sizes.
TEST_F(ControlsTest, TextStateSwapsTheSizes)
{
    bar->writeTextBtn->click();
    ASSERT_EQ(bar->sizePicker->dataProvider().size(), 4);
    EXPECT_EQ(bar->sizePicker->dataProvider()[2].data.toInt(), 3);
    EXPECT_FALSE(bar->sizePicker->popUpWidthMatchesAnchorWidth());
    EXPECT_EQ(bar->sizeCaption->text(), QStringLiteral("Text size:"));
    bar->sizePicker->choose(3);
    EXPECT_EQ(sizes, QVariantList{4});
    bar->arrowBtn->click();
    EXPECT_EQ(bar->sizePicker->dataProvider().size(), 5);
    EXPECT_TRUE(bar->sizePicker->popUpWidthMatchesAnchorWidth());
}

// A mediator shows a tool's colour and size; a size the list lacks leaves
// the selection, and the hidden picker of the marker state still follows.
TEST_F(ControlsTest, RestoreColorAndSize)
{
    bar->restoreColorAndSize(RestoreColorAndSizePayload(0x0066FF, 4));
    EXPECT_EQ(bar->colorPicker->selectedColor(), 0x0066FFu);
    EXPECT_EQ(bar->sizePicker->selectedIndex(), 2);
    bar->restoreColorAndSize(RestoreColorAndSizePayload(0x000000, 3));
    EXPECT_EQ(bar->sizePicker->selectedIndex(), 2);
    bar->markerBtn->click();
    bar->restoreColorAndSize(RestoreColorAndSizePayload(0xFFFF00, 8));
    EXPECT_EQ(bar->sizePicker->selectedIndex(), 4);
}

// The white-screen toggle raises what the user made of it, and nothing when
// a mediator sets it; the push buttons raise undo, clear and close.
TEST_F(ControlsTest, WhiteScreenAndCommands)
{
    using T = WhiteBoardTypeConstants;
    bar->changeWhiteScreenSelection(true);
    EXPECT_TRUE(bar->whiteScreenBtn->isSelected());
    EXPECT_TRUE(raised.isEmpty());
    bar->whiteScreenBtn->click();
    bar->whiteScreenBtn->click();
    bar->undo->click();
    bar->clearBtn->click();
    bar->closeBtn->click();
    EXPECT_EQ(raised, (QStringList{T::WHITE_SCREEN_OFF, T::WHITE_SCREEN_ON, T::UNDO, T::CLEAR,
                                   WhiteBoardControlsEvent::CLOSE}));
    bar->changeControlsVisibility(false);
    EXPECT_FALSE(bar->isVisible());
    // It fills its parent, whatever size the parent takes.
    holder->resize(1200, 90);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 1200, 90));
}

// Blinking ends at full opacity when the button is clicked.
TEST_F(ControlsTest, ClickStopsBlinking)
{
    bar->closeBtn->blink();
    clock.advance(BrenmoorBaseButton::FADE_MS / 2);
    EXPECT_TRUE(bar->closeBtn->isBlinking());
    bar->closeBtn->click();
    EXPECT_FALSE(bar->closeBtn->isBlinking());
    EXPECT_EQ(bar->closeBtn->currentOpacity(), 1.0);
}

// Rows: pictures across the full width with a rule but on the last row,
// size captions growing with the size in an open list only.
TEST_F(ControlsTest, RowRules)
{
    const QIcon picture = WhiteBoardControlsView::shapeItems()[0].image;
    struct Case {
        DropListItem item;
        int index, count;
        bool drawLine;
        bool image, caption, separator, fills;
        QString text;
        int fontSize;
    };
    const int own = dropDownListWhiteBoardItemStyle().captionFontSize;
    const Case cases[] = {
        {DropListWhiteBoardItemObject{{}, {}, picture, {}}, 0, 4, true, true, false, true, true, {}, own},
        {DropListWhiteBoardItemObject{{}, {}, picture, {}}, 3, 4, true, true, false, false, true, {}, own},
        {DropListWhiteBoardItemObject{{}, {}, picture, 3}, 1, 4, true, true, false, true, true, {}, own},
        {DropListWhiteBoardItemObject{{}, {}, {}, 3}, 1, 4, true, false, true, false, false, QStringLiteral("Large"), 18},
        {DropListWhiteBoardItemObject{{}, {}, {}, 3}, 1, 4, false, false, true, false, false, QStringLiteral("Large"), own},
        {DropListWhiteBoardItemObject{{}, {}, {}, {}}, 0, 4, true, false, false, false, false, {}, own},
        {std::nullopt, 0, -1, true, false, false, false, false, {}, own},
    };
    int n = 0;
    for (const Case& c : cases) {
        DropDownListWhiteBoardItemRenderer row;
        row.setIsDrawLine(c.drawLine);
        row.setItem(c.item, c.index, c.count);
        EXPECT_EQ(row.isImageShown(), c.image) << n;
        EXPECT_EQ(row.isCaptionShown(), c.caption) << n;
        EXPECT_EQ(row.isSeparatorShown(), c.separator) << n;
        EXPECT_EQ(row.fillsWidth(), c.fills) << n;
        EXPECT_EQ(row.caption(), c.text) << n;
        EXPECT_EQ(row.captionFontSize(), c.fontSize) << n;
        ++n;
    }
    // A row that showed a picture and then gets a size item hides it, and back.
    DropDownListWhiteBoardItemRenderer row;
    row.setItem(DropListWhiteBoardItemObject{{}, {}, picture, {}});
    row.setItem(DropListWhiteBoardItemObject{{}, {}, {}, 1});
    EXPECT_FALSE(row.isImageShown());
    EXPECT_FALSE(row.fillsWidth());
    EXPECT_EQ(row.caption(), QStringLiteral("Small"));
    row.setItem(DropListWhiteBoardItemObject{{}, {}, picture, {}});
    EXPECT_TRUE(row.caption().isEmpty());
}

// Each opening builds a fresh pop-up; a disabled list is half transparent
// and does not open; a new list keeps the selected position.
TEST_F(ControlsTest, DropDownOpensAnew)
{
    DropDownListWhiteBoard* list = bar->sizePicker;
    auto* skin = qobject_cast<DropDownListWhiteBoardSkin*>(list->skin());
    ASSERT_TRUE(skin);
    EXPECT_EQ(list->selectedIndex(), 0);
    list->openDropDown();
    EXPECT_EQ(list->skin()->skinState(), QStringLiteral("open"));
    QPointer<QWidget> first = skin->popUp();
    ASSERT_TRUE(first);
    ASSERT_EQ(skin->rows().size(), 5);
    EXPECT_EQ(first->width(), list->width());
    skin->rows()[1]->dispatchEvent(QString::fromLatin1(DropDownListWhiteBoardItemRenderer::ROW_CLICK));
    EXPECT_FALSE(first);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(sizes, QVariantList{2});
    list->openDropDown();
    EXPECT_TRUE(skin->popUp());
    list->closeDropDown();
    EXPECT_FALSE(skin->popUp());

    list->setDataProvider(WhiteBoardControlsView::textSizeItems());
    auto* display = list->findPart<DropDownListWhiteBoardItemRenderer>(QStringLiteral("selectedItemDisplay"));
    ASSERT_TRUE(display);
    EXPECT_EQ(display->caption(), QStringLiteral("Medium"));
    EXPECT_FALSE(display->isSeparatorShown());

    list->setEnabled(false);
    list->openDropDown();
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(list->skin()->skinState(), QStringLiteral("disabled"));
}

// The green outline: on a push button while hovered or pressed, on a toggle
// only while selected and neither hovered, pressed nor disabled.
TEST(WhiteBoardSkinTest, GreenOutlineMarksTheToolInUse)
{
    const QColor green(0x8CC63E);
    struct Case {
        const WhiteBoardButtonStyle* style;
        const char* state;
        bool green;
        bool frame;
        const char* group;
    };
    const Case cases[] = {
        {&buttonWhiteBoardStyle(), "up", false, true, "nonColoredStates"},
        {&buttonWhiteBoardStyle(), "over", true, false, "coloredStates"},
        {&buttonWhiteBoardStyle(), "down", true, false, "coloredStates"},
        {&buttonWhiteBoardStyle(), "disabled", false, true, "nonColoredStates"},
        {&toggleButtonWhiteBoardStyle(), "up", false, true, "nonColoredStates"},
        {&toggleButtonWhiteBoardStyle(), "over", false, true, "coloredStates"},
        {&toggleButtonWhiteBoardStyle(), "upAndSelected", true, false, "coloredStates"},
        {&toggleButtonWhiteBoardStyle(), "overAndSelected", false, true, "coloredStates"},
        {&toggleButtonWhiteBoardStyle(), "downAndSelected", false, true, "coloredStates"},
        {&toggleButtonWhiteBoardStyle(), "disabledAndSelected", false, true, "nonColoredStates"},
    };
    for (const Case& c : cases) {
        const WhiteBoardButtonLook& look = c.style->look(QString::fromLatin1(c.state));
        EXPECT_EQ(look.stroke == green, c.green) << c.state;
        EXPECT_EQ(look.frameShown, c.frame) << c.state;
        EXPECT_EQ(look.gradient ? "coloredStates" : "nonColoredStates", std::string(c.group)) << c.state;
        if (look.gradient) {
            EXPECT_EQ(look.radius, 5) << c.state;
        }
        if (c.green) {
            EXPECT_EQ(look.strokeWeight, 2) << c.state;
        }
    }
    EXPECT_EQ(buttonWhiteBoardStyle().look(QStringLiteral("up")).plainFill, QColor(0xFFFFFF));
    EXPECT_NE(buttonWhiteBoardStyle().look(QStringLiteral("disabled")).plainFill, QColor(0xFFFFFF));
    EXPECT_EQ(dropDownListButtonWhiteBoardStyle().look(QStringLiteral("over")).stroke, QColor(0xA3AFBF));
    EXPECT_EQ(dropDownListButtonWhiteBoardStyle().look(QStringLiteral("disabled")).alpha, 0.5);
}

} // namespace
