#include "common/infra/view/components/BaseHTMLText.h"
#include "common/moderatedChat/view/components/ModeratedChatAttendeeStreamComponent.h"
#include "common/moderatedChat/view/components/QuestionToTextFlow.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextSanitizer.h"
#include "platform/ui/RichTextView.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace vx::common::moderatedChat {
namespace {

using Stream = ModeratedChatAttendeeStreamComponent;
using Item = Stream::Item;

Item item(double id, const QString& question, const QString& answer = {}, const QString& tag = QStringLiteral("ANSWERED"))
{
    auto i = std::make_shared<flashproxy::questions::QuestionAnswerFDTO>();
    i->answerId = id;
    i->tag = tag;
    i->editedQuestion = question;
    i->text = answer;
    return i;
}

Item post(double id, const QString& text)
{
    return item(id, text, {}, flashproxy::QuestionTagConstants::POST);
}

// The links of the rendered document.
QStringList linksOf(const QTextDocument& document)
{
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                out << it.fragment().charFormat().anchorHref();
    out.removeDuplicates();
    return out;
}

class StreamTest : public ::testing::Test {
protected:
    StreamTest()
    {
        stream.resize(800, 600);
        stream.initialize();
    }
    QString shownText() const { return stream.streamView()->text(); }

    vx::test::ScopedVirtualClock clock;
    Stream stream;
};

// A list of several items shows at once; single items wait for the first
// one's timer and enter together in the order they came, behind a list that
// came meanwhile; an empty list shows nothing but runs the timer once.
TEST_F(StreamTest, SingleItemsEnterTogetherTenSecondsAfterTheFirst)
{
    EXPECT_TRUE(stream.isNoQuestionsMessageShown());
    EXPECT_FALSE(stream.noQuestionsMessage()->isHidden());
    stream.insertPostsToFlow({post(1, "first")});
    clock.advance(2000);
    stream.insertPostsToFlow({post(2, "second")});
    clock.advance(5000);
    stream.insertPostsToFlow({post(3, "third")});
    stream.insertPostsToFlow({post(4, "page a"), post(5, "page b")});
    EXPECT_EQ(stream.itemCount(), 2) << "a page enters at once";
    EXPECT_TRUE(stream.isAdditionsTimerRunning());
    clock.advance(2999);
    EXPECT_EQ(stream.itemCount(), 2);
    clock.advance(1);
    EXPECT_EQ(stream.itemCount(), 5);
    EXPECT_FALSE(stream.isAdditionsTimerRunning());
    const QString text = shownText();
    EXPECT_LT(text.indexOf("page b"), text.indexOf("first"));
    EXPECT_LT(text.indexOf("first"), text.indexOf("second"));
    EXPECT_LT(text.indexOf("second"), text.indexOf("third"));
    EXPECT_TRUE(stream.noQuestionsMessage()->isHidden());

    stream.insertPostsToFlow({});
    EXPECT_TRUE(stream.isAdditionsTimerRunning());
    clock.advance(Stream::ADDITIONS_TIMER_INTERVAL);
    EXPECT_FALSE(stream.isAdditionsTimerRunning());
    EXPECT_EQ(stream.itemCount(), 5);
}

// Clearing shows the no-posts message and hides load-previous; items that
// wait enter at the tick. An earlier page goes above what is shown.
TEST_F(StreamTest, ClearingKeepsWaitingItemsAndEarlierPagesGoOnTop)
{
    stream.insertPostsToFlow({post(1, "one"), post(2, "two")});
    stream.setLoadPreviousMessagesVisibility(true);
    stream.insertPostsToFlow({post(3, "waiting")});
    stream.clearText();
    EXPECT_EQ(stream.postStream(), QStringLiteral(" "));
    EXPECT_TRUE(stream.isNoQuestionsMessageShown());
    EXPECT_TRUE(stream.streamView()->isHidden());
    EXPECT_FALSE(stream.isLoadPreviousMessagesVisible());
    clock.advance(Stream::ADDITIONS_TIMER_INTERVAL);
    EXPECT_EQ(stream.itemCount(), 1);
    EXPECT_TRUE(shownText().contains("waiting"));
    stream.insertPreviousPostsToFlow({post(-1, "older")});
    EXPECT_LT(shownText().indexOf("older"), shownText().indexOf("waiting"));
}

// An answer that comes in a page and again as a push, or twice in one page,
// enters once; items without an id are never taken for doubles.
TEST_F(StreamTest, AnItemWithAKnownAnswerIdEntersOnce)
{
    stream.insertPostsToFlow({post(7, "seven"), post(8, "eight"), post(8, "eight")});
    stream.insertPostsToFlow({post(7, "seven")});
    stream.insertPostsToFlow({post(9, "nine")});
    stream.insertPostsToFlow({post(9, "nine")});
    clock.advance(Stream::ADDITIONS_TIMER_INTERVAL);
    EXPECT_EQ(stream.itemCount(), 3);
    stream.insertPreviousPostsToFlow({post(9, "nine"), post(0, "no id"), post(0, "no id")});
    EXPECT_EQ(stream.itemCount(), 5);
}

// A long chat keeps the newest MAX_ITEMS: the oldest leave the document.
TEST_F(StreamTest, TheDocumentIsBoundedAndDropsTheOldest)
{
    for (int i = 0; i < Stream::MAX_ITEMS + 20; i += 2)
        stream.insertPostsToFlow({post(i + 1, QStringLiteral("item%1.").arg(i + 1)),
                                  post(i + 2, QStringLiteral("item%1.").arg(i + 2))});
    EXPECT_EQ(stream.itemCount(), Stream::MAX_ITEMS);
    EXPECT_FALSE(stream.postStream().contains("item20."));
    EXPECT_TRUE(stream.postStream().contains("item21."));
    EXPECT_TRUE(stream.postStream().contains(QStringLiteral("item%1.").arg(Stream::MAX_ITEMS + 20)));
}

// Long posts past the reader's input bound: the newest show whole, the
// oldest give way (the reader would cut the end, the newest, off).
TEST_F(StreamTest, LongPostsKeepTheNewestWithinTheReadersBound)
{
    const QString filler = QStringLiteral("word ").repeated(600);
    QList<Item> posts;
    for (int i = 1; i <= 60; ++i)
        posts << post(i, QStringLiteral("first%1. ").arg(i) + filler + QStringLiteral(" last%1.").arg(i));
    stream.insertPostsToFlow(posts);
    ASSERT_GT(60 * filler.size(), platform::ui::RichTextSanitizer::INPUT_BOUND);
    const QString text = shownText();
    EXPECT_TRUE(text.contains("first60.")) << "the newest post";
    EXPECT_TRUE(text.contains("last60.")) << "the newest post's end";
    EXPECT_FALSE(text.contains("first1.")) << "the oldest post gave way";
    EXPECT_LE(stream.postStream().size(), platform::ui::RichTextSanitizer::INPUT_BOUND);
}

// The load-previous label raises its event on a tap.
TEST_F(StreamTest, TappingLoadPreviousRaisesItsEvent)
{
    int raised = 0;
    stream.addEventListener(Stream::LOAD_PREVIOUS_MESSAGES, &stream, [&](platform::ui::Event&) { ++raised; });
    stream.setLoadPreviousMessagesVisibility(true);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(stream.loadPreviousMessagesLabel(), &release);
    EXPECT_EQ(raised, 1);
}

struct IndentCase {
    int width;
    int postIndent;
    int answerIndent;
};

// Narrow views indent by the base values, others by twice as much.
TEST(QuestionToTextFlowTest, IndentsFollowTheViewWidth)
{
    const IndentCase cases[] = {{599, 16, 36}, {600, 32, 72}};
    for (const IndentCase& c : cases) {
        SCOPED_TRACE(c.width);
        const QString markup = QuestionToTextFlow::getStyledQuestionAnswer(*item(1, "q", "a"), c.width);
        EXPECT_TRUE(markup.contains(QStringLiteral("blockindent=\"%1\"").arg(c.postIndent)));
        EXPECT_TRUE(markup.contains(QStringLiteral("blockindent=\"%1\"").arg(c.answerIndent)));
    }
}

struct BlockCase {
    const char* name;
    Item item;
    bool answerBlock;
    int dashes;
};

// A post never shows an answer; a blank answer shows the question alone; a
// name shows only with its flag set and a text.
TEST(QuestionToTextFlowTest, HeadingsAndBlocksFollowTheItem)
{
    auto named = item(1, "q", "a");
    named->queriedByDisplayName = "Ann";
    named->showQueriedByDisplayName = true;
    named->answeredByDisplayName = "Bob";
    named->showAnsweredByDisplayName = true;
    auto hidden = item(2, "q", "a");
    hidden->queriedByDisplayName = "Ann";
    hidden->answeredByDisplayName = "";
    hidden->showAnsweredByDisplayName = true;
    auto withText = post(3, "p");
    withText->text = "an answer";
    const BlockCase cases[] = {
        {"named", named, true, 2},
        {"flags off or empty", hidden, true, 0},
        {"blank answer", item(4, "q", " \n "), false, 0},
        {"post with a text", withText, false, 0},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString markup = QuestionToTextFlow::getStyledQuestionAnswer(*c.item, 800);
        EXPECT_EQ(markup.contains(QuestionToTextFlow::answerTitleColor), c.answerBlock);
        EXPECT_EQ(markup.count(" - "), c.dashes);
    }
}

// Texts and names from others enter as text: markup shows as characters,
// nothing loads or runs, line feeds break lines, and only http, https and
// mailto addresses become links.
TEST_F(StreamTest, HostileTextsShowAsTextAndOnlySafeAddressesBecomeLinks)
{
    auto hostile = item(1, "<img src=\"file:///etc/passwd\">a < b & c\nnext line",
                        "see http://example.com/a?x=1&y=2 or mail ann@example.com, not ftp://host/f "
                        "nor javascript:alert(1)");
    hostile->queriedByDisplayName = "<b onclick=x>Eve</b><script>alert(1)</script>";
    hostile->showQueriedByDisplayName = true;
    const QString markup = QuestionToTextFlow::getStyledQuestionAnswer(*hostile, 800);
    EXPECT_FALSE(markup.contains("<img"));
    EXPECT_FALSE(markup.contains("<script"));
    EXPECT_FALSE(markup.contains("<b onclick"));
    EXPECT_TRUE(markup.contains("a &lt; b &amp; c<br/>next line"));

    stream.insertPostsToFlow({hostile, post(2, "plain")});
    const QTextDocument& document = *stream.streamView()->textView()->document();
    const QString text = shownText();
    EXPECT_TRUE(text.contains("<b onclick=x>Eve</b><script>alert(1)</script>")) << qPrintable(text);
    EXPECT_TRUE(text.contains("a < b & c\nnext line")) << qPrintable(text);
    EXPECT_FALSE(document.toHtml().contains("<img"));
    EXPECT_EQ(linksOf(document), (QStringList{"http://example.com/a?x=1&y=2", "mailto:ann@example.com"}));
}

// An item that mentions "href=" in any case gets no links at all.
TEST(QuestionToTextFlowTest, AnItemWithHrefGetsNoLinks)
{
    const QString markup =
        QuestionToTextFlow::getStyledQuestionAnswer(*item(1, "HREF= http://example.com", "www.example.com"), 800);
    EXPECT_FALSE(markup.contains("<a "));
    EXPECT_TRUE(QuestionToTextFlow::getStyledQuestionAnswer(*item(1, "q", "www.example.com"), 800)
                    .contains("<a href='http://www.example.com'"));
}

} // namespace
} // namespace vx::common::moderatedChat
