// The voting rows' marks and the results' shares and bars.
#include "common/poll/view/components/PollResultsViews.h"
#include "common/poll/view/components/PollViews.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "platform/ui/Effect.h"
#include "proxy/flashproxy/features/poll/pub/PollRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include "common/infra/view/components/BaseHTMLText.h"
#include "testsupport/Gallery.h"
#include "testsupport/IconFiles.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QDir>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace vx::common::poll {
namespace {

using flashproxy::poll::PollAnswerFDTO;

AnswerList answers(const QList<int>& votes)
{
    AnswerList list;
    for (int i = 0; i < votes.size(); ++i) {
        auto a = std::make_shared<PollAnswerFDTO>();
        a->answerId = i + 1;
        a->votesCount = votes[i];
        a->answerText = std::make_shared<flashproxy::MultilingualTextFDTO>();
        a->answerText->displayName = QStringLiteral("Answer %1").arg(i + 1);
        list << a;
    }
    return list;
}

class PollViewTest : public ::testing::Test {
protected:
    void fill(bool single, int count)
    {
        view.setIsSingle(single);
        view.setAnswers(answers(QList<int>(count, 0)));
    }
    // Taps the row's mark, 1-based.
    void tap(int row) { view.answersDOC().at(row - 1)->markTapped(); }

    vx::test::ScopedVirtualClock clock;
    PollView view;
};

// Single choice: a second mark moves the selection; tapping the marked row leaves none.
TEST_F(PollViewTest, SingleChoiceKeepsAtMostOneMark)
{
    fill(true, 3);
    EXPECT_TRUE(view.answersDOC()[0]->radioBox()->isVisibleTo(view.answersDOC()[0]));
    EXPECT_FALSE(view.answersDOC()[0]->checkBox()->isVisibleTo(view.answersDOC()[0]));
    tap(1);
    tap(3);
    EXPECT_EQ(view.getChosenAnswersIDs(), QList<qint32>{3});
    tap(3);
    EXPECT_TRUE(view.getChosenAnswersIDs().isEmpty());
}

// Multiple choice: marks toggle one by one and come back in answer order.
TEST_F(PollViewTest, MultipleChoiceGivesIdsInAnswerOrder)
{
    fill(false, 4);
    EXPECT_TRUE(view.answersDOC()[0]->checkBox()->isVisibleTo(view.answersDOC()[0]));
    tap(3);
    tap(1);
    EXPECT_EQ(view.getChosenAnswersIDs(), (QList<qint32>{1, 3}));
    tap(2);
    tap(4);
    EXPECT_EQ(view.getChosenAnswersIDs(), (QList<qint32>{1, 2, 3, 4}));
    tap(2);
    EXPECT_EQ(view.getChosenAnswersIDs(), (QList<qint32>{1, 3, 4}));
}

// Only the mark takes taps: a click on the text changes nothing.
TEST_F(PollViewTest, TappingTheTextChangesNothing)
{
    fill(false, 2);
    view.resize(400, 300);
    view.show();
    Answer* row = view.answersDOC()[0];
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, {}, {});
    QCoreApplication::sendEvent(row->answerText(), &press);
    QCoreApplication::sendEvent(row->answerText(), &release);
    EXPECT_TRUE(view.getChosenAnswersIDs().isEmpty());
    QCoreApplication::sendEvent(row->signGroup(), &press);
    QCoreApplication::sendEvent(row->signGroup(), &release);
    EXPECT_EQ(view.getChosenAnswersIDs(), QList<qint32>{1});
}

// The row colours run through six and start again with the seventh answer.
TEST_F(PollViewTest, SeventhAnswerTakesTheFirstColour)
{
    fill(false, 7);
    EXPECT_EQ(view.answersDOC()[0]->highlightColor(), QColor(0x99EC4E));
    EXPECT_EQ(view.answersDOC()[5]->highlightColor(), QColor(0xE7524A));
    EXPECT_EQ(view.answersDOC()[6]->highlightColor(), QColor(0x99EC4E));
}

// The vote button answers whatever is marked, nothing included.
TEST_F(PollViewTest, VoteButtonDispatchesPollAnswered)
{
    fill(true, 2);
    int answered = 0;
    view.addEventListener(BasePollView::POLL_ANSWERED, &view, [&](platform::ui::Event&) { ++answered; });
    view.voteButton()->click();
    EXPECT_EQ(answered, 1);
}

// The phone view has no attestation row.
TEST(PollPhoneView, HasNoAttestationRow)
{
    PollPhoneView phone;
    phone.initialize();
    EXPECT_EQ(phone.assestationTitleGroup(), nullptr);
    EXPECT_NE(phone.assestationTimerGroup(), nullptr);
    PollView tablet;
    tablet.initialize();
    EXPECT_NE(tablet.assestationTitleGroup(), nullptr);
}

// Shares are rounded one by one to a tenth; a total of 0 gives 0.
TEST(AnswerResult, SharesRoundToATenth)
{
    const struct {
        QList<int> votes;
        QList<double> shares;
    } cases[] = {
        {{1, 1, 1}, {33.3, 33.3, 33.3}},
        {{1, 2}, {33.3, 66.7}},
        {{1, 7}, {12.5, 87.5}},
        {{0, 0}, {0, 0}},
        {{3, 0}, {100, 0}},
    };
    for (const auto& c : cases) {
        int total = 0;
        for (int v : c.votes)
            total += v;
        for (int i = 0; i < c.votes.size(); ++i)
            EXPECT_DOUBLE_EQ(AnswerResult::shareOf(c.votes[i], total), c.shares[i]) << c.votes[i] << "/" << total;
    }
}

class ResultsViewTest : public ::testing::Test {
protected:
    ~ResultsViewTest() override { platform::ui::Effect::finishAll(); }
    vx::test::ScopedVirtualClock clock;
    PollResultsView view;
};

// A share of 100 on a view 500 wide: a bar of 400; an answer without votes: the static label, no bar.
TEST_F(ResultsViewTest, BarsFollowTheShare)
{
    view.resize(500, 300);
    view.setAnswers(answers({4, 0}), 4);
    AnswerResult* full = view.answersDOC()[0];
    AnswerResult* none = view.answersDOC()[1];
    EXPECT_EQ(full->targetWidth(), 400);
    EXPECT_TRUE(full->resultBar()->isPlaying());
    full->resultBar()->finishAnimating();
    EXPECT_EQ(full->resultBar()->barWidth(), 400);
    EXPECT_FALSE(full->dynamicLabel()->isHidden());
    EXPECT_TRUE(full->staticLabel()->isHidden());
    EXPECT_EQ(none->targetWidth(), 1);
    EXPECT_TRUE(none->resultBar()->isHidden());
    EXPECT_FALSE(none->resultBar()->isPlaying());
    EXPECT_FALSE(none->staticLabel()->isHidden());
    EXPECT_TRUE(none->dynamicLabel()->isHidden());
}

// Shown and laid out as a popup is, a bar draws its share: a share of 100 on
// a view 500 wide is a bar of about 400 pixels, one of 25 a quarter of it.
TEST_F(ResultsViewTest, ShownBarsDrawTheirShare)
{
    view.initialize();
    view.setAnswers(answers({4, 12}), 16);
    view.resize(500, 300);
    view.show();
    QCoreApplication::processEvents();
    platform::ui::Effect::finishAll();
    QCoreApplication::processEvents();
    // The bar's pixels along its middle, from its left to the first of the ground.
    const auto drawnWidth = [&](AnswerResult* row) {
        const QImage picture = view.grab().toImage();
        AnswerBar* bar = row->resultBar();
        const QPoint middle = bar->mapTo(&view, QPoint(0, bar->height() / 2));
        const QColor ground = picture.pixelColor(picture.width() - 2, middle.y());
        int drawn = 0;
        for (int x = middle.x(); x < picture.width() && picture.pixelColor(x, middle.y()) != ground; ++x)
            ++drawn;
        return drawn;
    };
    const int quarter = view.answersDOC()[0]->targetWidth();
    const int rest = view.answersDOC()[1]->targetWidth();
    EXPECT_EQ(quarter, 100);
    EXPECT_EQ(rest, 300);
    EXPECT_GE(view.answersDOC()[0]->resultBar()->width(), quarter);
    EXPECT_GE(view.answersDOC()[1]->resultBar()->width(), rest);
    EXPECT_GE(drawnWidth(view.answersDOC()[0]), quarter * 9 / 10);
    EXPECT_GE(drawnWidth(view.answersDOC()[1]), rest * 9 / 10);
}

// Rows keep the record's order whatever their votes; the seventh bar is green again.
TEST_F(ResultsViewTest, RowsKeepOrderAndColoursRepeat)
{
    view.resize(500, 300);
    view.setAnswers(answers({1, 9, 2, 0, 0, 0, 5}), 17);
    QList<qint32> ids;
    for (AnswerResult* row : view.answersDOC())
        ids << row->answerObject()->answerId;
    EXPECT_EQ(ids, (QList<qint32>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(view.answersDOC()[6]->resultBar()->currentState(), AnswerBar::GREEN);
    EXPECT_EQ(view.answersDOC()[6]->resultBar()->secondColor(), QColor(0x6EBF26));
    EXPECT_EQ(view.answersDOC()[5]->resultBar()->currentState(), AnswerBar::RED);
    EXPECT_EQ(view.popupButtons().size(), 1);
}

// The phone results close through their own button and give the window none.
TEST(PollResultsPhoneView, ClosesThroughItsOwnButton)
{
    PollResultsPhoneView phone;
    phone.initialize();
    EXPECT_TRUE(phone.popupButtons().isEmpty());
    int closed = 0;
    phone.addEventListener(BasePollResultsView::CLOSE_RESULTS, &phone, [&](platform::ui::Event&) { ++closed; });
    qobject_cast<platform::ui::Button*>(phone.closeButton())->click();
    EXPECT_EQ(closed, 1);
}

// Gallery: a single- and a multiple-choice poll with marks, and results.
TEST(PollGallery, PollsOfBothKindsAndResults)
{
    vx::test::ScopedVirtualClock clock;
    const auto save = [](QWidget& w, const char* name) {
        w.resize(w.sizeHint().expandedTo(QSize(640, 420)));
        w.show();
        platform::ui::Effect::finishAll();
        EXPECT_TRUE(w.grab().save(QDir(vx::test::galleryDirectory()).filePath(QString::fromLatin1(name))));
    };
    PollView single;
    single.initialize();
    single.pollTitle()->setText(QStringLiteral("Which topic should we cover <b>next</b>?"));
    single.setIsSingle(true);
    single.setAnswers(answers({0, 0, 0}));
    single.answersDOC()[1]->markTapped();
    single.assestationTimerGroup()->show();
    save(single, "poll_single_choice.png");
    PollView multi;
    multi.initialize();
    multi.pollTitle()->setText(QStringLiteral("Which tools do you use?"));
    multi.setAnswers(answers({0, 0, 0, 0}));
    multi.answersDOC()[0]->markTapped();
    multi.answersDOC()[2]->markTapped();
    multi.assestationTitleGroup()->show();
    save(multi, "poll_multiple_choice.png");
    PollResultsView results;
    results.initialize();
    results.resize(640, 420);
    results.pollTitle()->setText(QStringLiteral("Which tools do you use?"));
    results.setAnswers(answers({1, 7, 0, 4}), 12);
    for (AnswerResult* row : results.answersDOC())
        row->resultBar()->finishAnimating();
    save(results, "poll_results.png");
}

// A mark shows its box in the fill colour and, only while selected, the tick
// or the dot in the tick colour, for both kinds.
TEST(PollMarks, SelectedShowsTheMarkInTheTickColour)
{
    EXPECT_EQ(vx::test::renderEveryIconIn(QStringLiteral(":/assets/common/poll")), 6);
    const PollViewStyle& st = PollViewStyle::tablet();
    const QColor fill = infra::attendeePalette().pollMarkFill;
    const QColor tick = infra::attendeePalette().pollTick;
    for (const SmartMark::Kind kind : {SmartMark::Kind::CheckBox, SmartMark::Kind::Radio}) {
        SmartMark mark(kind, st);
        mark.resize(st.mark, st.mark);
        // The tick passes through its elbow; the dot has the centre.
        const QPoint probe = kind == SmartMark::Kind::Radio ? QPoint(st.mark / 2, st.mark / 2)
                                                            : QPoint(st.mark * 79 / 180, st.mark * 129 / 180);
        const auto colourAt = [&] {
            QImage image(mark.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            mark.render(&image);
            return QColor(image.pixel(probe));
        };
        EXPECT_EQ(colourAt(), fill) << int(kind);
        mark.setSelected(true);
        EXPECT_EQ(colourAt(), tick) << int(kind);
    }
}

} // namespace
} // namespace vx::common::poll
