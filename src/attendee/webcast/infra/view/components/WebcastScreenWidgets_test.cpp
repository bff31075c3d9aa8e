/*
 * Checks the subtitle view, the information bar and the switch button through their public calls
 * and simulated mouse clicks. The subtitle and button tests build their own widgets, while the bar
 * tests share a fixture that shows a bar 800 wide before each test. Two tests run through tables:
 * the subtitle cases are reset between rows, but the delivery steps build on each other and must
 * keep their order. Each test holds a virtual clock that is declared before its widgets and so
 * outlives them.
 */
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/view/components/P2PEvent.h"
#include "attendee/webcast/infra/view/components/SubtitleView.h"
#include "attendee/webcast/infra/view/components/SwitchStateButton.h"
#include "attendee/webcast/infra/view/components/WebcastInformationContainer.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace vx::attendee::webcast;
using vx::platform::runtime::RunningDevice;
using vx::platform::ui::Event;

namespace {

// What the two lines show for a cue's text.
TEST(SubtitleViewTest, ShowsTheFirstTwoTrimmedLinesCutTo80Characters)
{
    struct Case {
        QString text;
        QString line0;
        QString line1;
    };
    // Longer than the limit of 80, so the last case shows that each line is cut by itself.
    const QString hundred(100, u'x');
    const Case cases[] = {
        {QString(), {}, {}},
        {QStringLiteral(""), {}, {}},
        {QStringLiteral("  \n\t "), {}, {}},
        {QStringLiteral("a\nb\nc"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("a\n\nb"), QStringLiteral("a"), {}},
        {QStringLiteral("one line\n"), QStringLiteral("one line"), {}},
        {QStringLiteral("  padded  "), QStringLiteral("padded"), {}},
        {hundred + QStringLiteral("\n") + hundred, QString(80, u'x'), QString(80, u'x')},
    };
    vx::test::ScopedVirtualClock clock;
    RunningDevice::setIsPhone(false);
    SubtitleView view;
    view.initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Leaves a space on both lines. A case that expects an empty line thus proves that
        // showSubs wrote it, and that nothing stayed from the case before.
        view.hideSubs();
        view.showSubs(c.text);
        // QString treats null and empty as equal, so the {} entries match either. In the case
        // "a\n\nb" the blank second line counts as a line: line1 is empty and "b" is not moved up.
        EXPECT_EQ(view.line0(), c.line0);
        EXPECT_EQ(view.line1(), c.line1);
    }
}

// Hiding leaves a single space on each line, not the empty text.
TEST(SubtitleViewTest, HideLeavesASpaceOnEachLine)
{
    vx::test::ScopedVirtualClock clock;
    SubtitleView view;
    view.showSubs(QStringLiteral("a\nb"));
    view.hideSubs();
    EXPECT_EQ(view.line0(), QStringLiteral(" "));
    EXPECT_EQ(view.line1(), QStringLiteral(" "));
    view.showSubs(QStringLiteral("<b>bold</b> words"));
    // The markup must be gone from the label's text while its words remain. Trimming keeps the
    // check free of blanks that the HTML conversion may add.
    EXPECT_EQ(view.subLine0()->text().trimmed(), QStringLiteral("bold words")) << "a line is read as HTML";
}

struct InformationBarTest : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    WebcastInformationContainer bar;

    void SetUp() override
    {
        bar.resize(800, bar.sizeHint().height());
        bar.show();
        // Lets the show and layout events run, so that tests start with a bar whose children have
        // their positions.
        QCoreApplication::processEvents();
    }
    // isHidden reports the widget's own hidden state, so the answer does not depend on whether its
    // parents are on screen.
    bool deliveryShown() const { return !bar.deliveryIndication()->isHidden(); }
};

// Each step of a sequence of delivery-indication calls, and what shows after it.
TEST_F(InformationBarTest, DeliveryIndicationFollowsTheKindRules)
{
    const QString p2p = WebcastTemplateConstants::P2P;
    const QString kontiki = WebcastTemplateConstants::KONTIKI;
    struct Step {
        bool visible;
        QString kind;
        bool shown;
        QString picture;
    };
    // One bar goes through all the steps. In steps 5 and 6 Kontiki is on show, so both multicast
    // calls change nothing; step 7 hides Kontiki by its own kind, and step 9, with no kind, brings
    // back the picture kept since step 4.
    const Step steps[] = {
        {true, p2p, true, p2p},          // nothing set yet: multicast shows
        {false, p2p, false, p2p},        // hiding keeps the picture
        {true, {}, true, p2p},           // no kind shows the last picture
        {true, kontiki, true, kontiki},  // Kontiki replaces multicast
        {true, p2p, true, kontiki},      // multicast does not replace Kontiki
        {false, p2p, true, kontiki},     // nor hide it
        {false, kontiki, false, kontiki},
        {true, p2p, false, kontiki},     // also not while Kontiki is hidden
        {true, {}, true, kontiki},
    };
    int n = 0;
    for (const Step& s : steps) {
        // The trace gives the step's number, counted from 1, since several steps have the same
        // arguments.
        SCOPED_TRACE(++n);
        bar.changeDeliveryIndicationDisplay(s.visible, s.kind);
        EXPECT_EQ(deliveryShown(), s.shown);
        EXPECT_EQ(bar.deliverySource(), s.picture);
    }
}

// Without the operator-assist button the delivery picture moves up to the rating: no gap.
TEST_F(InformationBarTest, HiddenOperatorAssistLeavesNoGap)
{
    auto rating = std::make_shared<vx::flashproxy::RatingInfoFDTO>();
    rating->rating = 4;
    rating->votesNumber = 3;
    bar.ratingComponent()->setRatingValue(rating);
    bar.changeDeliveryIndicationDisplay(true, WebcastTemplateConstants::KONTIKI);
    bar.changeOperatorAssistDisplay(true);
    QCoreApplication::processEvents();
    ASSERT_FALSE(bar.ratingComponent()->isHidden());
    // Activating the layout applies pending changes at once, so the positions read next are
    // current without waiting for an event.
    bar.layout()->activate();
    const int withButton = bar.deliveryIndication()->x();
    EXPECT_GT(withButton, bar.operatorAssist()->geometry().right());

    bar.changeOperatorAssistDisplay(false);
    bar.layout()->activate();
    EXPECT_TRUE(bar.operatorAssist()->isHidden());
    const int withoutButton = bar.deliveryIndication()->x();
    // QRect::right() is the last pixel inside the rectangle, hence the - 1. A rating over pixels 0
    // to 99 and a picture at x = 110 give 110 - 99 - 1 = 10, the free pixels between them.
    EXPECT_EQ(withoutButton - bar.ratingComponent()->geometry().right() - 1, bar.layout()->spacing());
    EXPECT_LT(withoutButton, withButton);
}

// Only a Control-click on the delivery picture asks for the delivery details, as multicast.
TEST_F(InformationBarTest, ControlClickOnTheDeliveryPictureAsksForDetails)
{
    bar.changeDeliveryIndicationDisplay(true, WebcastTemplateConstants::P2P);
    QList<bool> asked;
    bar.addEventListener(P2PEvent::SHOW_P2P_DATA_EVENT, &bar, [&asked](Event& e) {
        // The cast relies on this event name being raised only with a P2PEvent.
        asked << static_cast<P2PEvent&>(e).isP2P;
    });
    QWidget* picture = bar.deliveryIndication();
    // The plain click comes first and must add nothing; the list compared after the Control-click
    // then proves that exactly one event came, with isP2P true.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, picture->rect().center());
    EXPECT_TRUE(asked.isEmpty());
    QTest::mouseClick(picture, Qt::LeftButton, Qt::ControlModifier, picture->rect().center());
    EXPECT_EQ(asked, QList<bool>{true});
    // Only the start of the name is fixed here; what follows the underscore may change.
    EXPECT_TRUE(P2PEvent::SHOW_P2P_DATA_EVENT.startsWith(QLatin1String("showP2PDataEvent_")));
}

// Each click raises USER_SWITCH on the button only; the separator can go.
TEST(SwitchStateButtonTest, EveryClickRaisesUserSwitchWithoutBubbling)
{
    vx::test::ScopedVirtualClock clock;
    vx::platform::ui::Component holder;
    auto* button = new SwitchStateButton(&holder);
    holder.resize(200, 100);
    button->setGeometry(holder.rect());
    holder.show();
    QCoreApplication::processEvents();
    int onButton = 0;
    int onHolder = 0;
    button->addEventListener(SwitchStateButton::USER_SWITCH, button, [&](Event&) { ++onButton; });
    // The holder is the button's parent and listens for the same event, so a bubbling event would
    // be counted here.
    holder.addEventListener(SwitchStateButton::USER_SWITCH, &holder, [&](Event&) { ++onHolder; });

    EXPECT_EQ(button->currentState(), SwitchStateButton::HIDDEN_STATE);
    EXPECT_TRUE(button->switchBtn()->isHidden());
    // Anywhere in the area, not only on the picture.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    // The button fills the holder's 200 by 100, so this point and the one before lie near opposite
    // corners. Both clicks count although the swap picture is hidden in this state.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(190, 90));
    EXPECT_EQ(onButton, 2);
    EXPECT_EQ(onHolder, 0);

    EXPECT_TRUE(button->seperator());
    button->setSeperator(false);
    EXPECT_FALSE(button->seperator());
}

} // namespace
