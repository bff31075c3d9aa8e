#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/qna/view/components/QandAStreamComponent.h"
#include "attendee/webcast/qna/view/components/QandATextComponent.h"
#include "attendee/webcast/qna/view/components/QandAView.h"
#include "attendee/webcast/qna/view/components/QandAViewPhone.h"
#include "platform/ui/Label.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"

#include "testsupport/Gallery.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

QuestionAnswer post(double id)
{
    auto p = std::make_shared<flashproxy::questions::QuestionAnswerFDTO>();
    p->answerId = id;
    p->editedQuestion = QStringLiteral("Question %1").arg(id);
    p->text = QStringLiteral("Answer %1").arg(id);
    return p;
}

QList<double> ids(const QList<QuestionAnswer>& posts)
{
    QList<double> list;
    for (const auto& p : posts)
        list << p->answerId;
    return list;
}

class QandAViewsTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    QandAViewsTest() { platform::runtime::RunningDevice::setIsPhone(false); }

    // Counts the events of the type that the view raises.
    int* count(platform::ui::Component& view, const QString& type)
    {
        auto* n = &counts[type];
        view.addEventListener(type, &view, [n](platform::ui::Event&) { ++*n; });
        return n;
    }

    vx::test::ScopedVirtualClock clock;
    QHash<QString, int> counts;
};

// A single entry waits for the grouping delay, and entries arriving meanwhile
// join it; two or more arrive at once; older pages go on top.
TEST_F(QandAViewsTest, StreamGroupsSingleEntriesAndPutsOlderPagesOnTop)
{
    QandAStreamComponent stream;
    stream.initialize();
    EXPECT_TRUE(stream.isNoQuestionsMessageShown());
    stream.insertPostsToFlow({post(1)});
    clock.advance(5000);
    stream.insertPostsToFlow({post(2)});
    clock.advance(4999);
    EXPECT_TRUE(stream.posts().isEmpty());
    clock.advance(1);
    EXPECT_EQ(ids(stream.posts()), QList<double>({1, 2}));

    stream.insertPostsToFlow({post(3), post(4)});
    EXPECT_EQ(ids(stream.posts()), QList<double>({1, 2, 3, 4}));
    stream.insertPreviousPostsToFlow({post(-2), post(-1)});
    EXPECT_EQ(ids(stream.posts()), QList<double>({-2, -1, 1, 2, 3, 4}));
    EXPECT_FALSE(stream.isNoQuestionsMessageShown());
}

// Clearing empties the stream, drops waiting entries and hides load-previous;
// a tap on load-previous asks only while it shows.
TEST_F(QandAViewsTest, StreamClearsAndLoadsPreviousOnlyWhileOffered)
{
    QandAStreamComponent stream;
    stream.initialize();
    int* asked = count(stream, QandAStreamComponent::LOAD_PREVIOUS_MESSAGES);
    stream.loadPrevious();
    EXPECT_EQ(*asked, 0);
    stream.setLoadPreviousMessagesVisibility(true);
    stream.loadPrevious();
    EXPECT_EQ(*asked, 1);

    stream.insertPostsToFlow({post(1), post(2)});
    stream.insertPostsToFlow({post(3)});
    stream.clearText();
    clock.advance(QandAStreamComponent::GROUPING_DELAY);
    EXPECT_TRUE(stream.posts().isEmpty());
    EXPECT_FALSE(stream.isLoadPreviousMessagesVisible());
    EXPECT_TRUE(stream.isNoQuestionsMessageShown());
}

// The thank-you lasts THANKS_DELAY and ends with one THANK_COMPLETE, the
// question box showing again.
TEST_F(QandAViewsTest, ThankYouEndsOnceAfterItsDelay)
{
    QandAView view;
    view.initialize();
    int* done = count(view, QandAView::THANK_COMPLETE);
    view.showThanks();
    EXPECT_EQ(view.currentState(), QandAView::STATE_THANKYOU);
    EXPECT_FALSE(view.textComponent()->isVisibleTo(&view));
    clock.advance(QandAView::THANKS_DELAY - 1);
    EXPECT_EQ(*done, 0);
    clock.advance(1);
    EXPECT_EQ(*done, 1);
    clock.advance(10 * QandAView::THANKS_DELAY);
    EXPECT_EQ(*done, 1);
    EXPECT_EQ(view.currentState(), QandAView::STATE_BASE);
    EXPECT_TRUE(view.textComponent()->isVisibleTo(&view));
}

// An enhanced panel reads the stream with its Ask button; opening the box
// hides the Ask button, Ask is raised as ENHANCED_ASKING.
TEST_F(QandAViewsTest, EnhancedPanelSwitchesBetweenStreamAndBox)
{
    QandAView view;
    view.setIsEnhanced(true);
    view.initialize();
    int* asking = count(view, QandAView::ENHANCED_ASKING);
    EXPECT_TRUE(view.enhancedTextComponent()->isVisibleTo(&view));
    EXPECT_FALSE(view.textComponent()->isVisibleTo(&view));
    view.enhancedTextComponent()->askButton()->click();
    EXPECT_EQ(*asking, 1);

    view.changeTextComponentVisibility(true);
    EXPECT_TRUE(view.textComponent()->isVisibleTo(&view));
    EXPECT_FALSE(view.enhancedTextComponent()->sendBtn()->isVisibleTo(view.enhancedTextComponent()));
    view.changeTextComponentVisibility(false);
    EXPECT_FALSE(view.textComponent()->isVisibleTo(&view));
    EXPECT_TRUE(view.enhancedTextComponent()->sendBtn()->isVisibleTo(view.enhancedTextComponent()));

    view.setIsEnhancedOpen(true);
    EXPECT_FALSE(view.isEnhancedOpen());
    view.setTitlePadding(12);
    EXPECT_EQ(view.enhancedTextComponent()->titleLabel()->contentsMargins().left(), 12);
}

// Cancel on a tablet empties the box; Send raises ASK.
TEST_F(QandAViewsTest, TabletBoxCancelEmptiesAndSendAsks)
{
    QandAView view;
    view.initialize();
    QandATextComponent* box = view.textComponent();
    int* asked = count(*box, QandATextComponent::ASK);
    int* cancelled = count(*box, QandATextComponent::CANCEL);
    box->setText(QStringLiteral("Is it recorded?"));
    box->sendBtn()->click();
    EXPECT_EQ(*asked, 1);
    EXPECT_EQ(box->text(), QStringLiteral("Is it recorded?"));
    box->cancelBtn()->click();
    EXPECT_EQ(*cancelled, 1);
    EXPECT_TRUE(box->text().isEmpty());
}

// The phone popup offers Ask while reading, Send and Cancel while writing;
// Ask and Send run the box's send, Cancel raises CANCEL_CLICKED.
TEST_F(QandAViewsTest, PhonePopupButtons)
{
    platform::runtime::RunningDevice::setIsPhone(true);
    QandAViewPhone enhanced;
    enhanced.setIsEnhanced(true);
    enhanced.initialize();
    EXPECT_TRUE(enhanced.isEnhancedOpen());
    EXPECT_TRUE(enhanced.enhancedTextComponent()->isVisibleTo(&enhanced));
    ASSERT_EQ(enhanced.popupButtons().size(), 1);
    EXPECT_EQ(enhanced.popupButtons()[0].label, QStringLiteral("Ask"));
    int* asked = count(*enhanced.textComponent(), QandATextComponent::ASK);
    platform::ui::Event tap(QStringLiteral("click"));
    enhanced.popupButtons()[0].clickHandler(tap);
    EXPECT_EQ(*asked, 1);

    QandAViewPhone classic;
    classic.initialize();
    EXPECT_FALSE(classic.isEnhancedOpen());
    const auto buttons = classic.popupButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].label, QStringLiteral("Send"));
    EXPECT_EQ(buttons[1].label, QStringLiteral("Cancel"));
    EXPECT_TRUE(buttons[1].phoneCancelButton);
    int* cancelled = count(classic, QandAViewPhone::CANCEL_CLICKED);
    buttons[1].clickHandler(tap);
    EXPECT_EQ(*cancelled, 1);
    classic.changeTextComponentVisibility(false);
    EXPECT_TRUE(classic.textComponent()->isVisibleTo(&classic));
}

// The phone's question box as it shows: the title stands in from the left
// edge, not against it, and the field starts well below the title.
TEST_F(QandAViewsTest, PhoneBoxKeepsItsMargins)
{
    platform::runtime::RunningDevice::setIsPhone(true);
    QandAViewPhone classic;
    classic.initialize();
    QandATextComponent* box = classic.textComponent();
    classic.resize(640, 900);
    classic.show();
    QCoreApplication::processEvents();
    platform::ui::Label* title = box->titleLabel();
    ASSERT_TRUE(title->isVisible());
    const QImage drawn = title->grab().toImage();
    int firstInk = drawn.width();
    const QRgb ground = drawn.pixel(0, 0);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < firstInk; ++x)
            if (drawn.pixel(x, y) != ground)
                firstInk = x;
    EXPECT_GE(firstInk, platform::ui::scaled(20)) << "the title's text touches the left edge";
    const int titleBottom = title->mapTo(box, QPoint(0, title->height())).y();
    EXPECT_GE(box->textInput()->mapTo(box, QPoint(0, 0)).y(), titleBottom + platform::ui::scaled(30));
}

// Classic box, enhanced stream, thank-you, and the phone popup's stream.
TEST_F(QandAViewsTest, Gallery)
{
    const auto shoot = [](QWidget& view, const char* name) {
        view.resize(platform::ui::scaled(QSize(280, 260)));
        const QPixmap shot = view.grab();
        ASSERT_FALSE(shot.isNull()) << name;
        EXPECT_TRUE(shot.save(QDir(vx::test::galleryDirectory()).filePath(QString::fromLatin1(name) + ".png")));
    };
    QandAView classic;
    classic.initialize();
    classic.textComponent()->setText(QStringLiteral("Will the recording be available after the session?"));
    shoot(classic, "webcast_qna_classic");

    QandAView enhanced;
    enhanced.setIsEnhanced(true);
    enhanced.initialize();
    enhanced.enhancedTextComponent()->streamScroller()->insertPostsToFlow({post(1), post(2), post(3)});
    shoot(enhanced, "webcast_qna_enhanced");

    QandAView thanks;
    thanks.initialize();
    thanks.showThanks();
    shoot(thanks, "webcast_qna_thankyou");
}

} // namespace
} // namespace vx::attendee::webcast
