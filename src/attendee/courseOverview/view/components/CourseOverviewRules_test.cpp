// The course page's display rules: which tab rows open for a course state,
// the overview and certificate footers' states, and what an activity row
// shows and lets the attendee open.
#include "attendee/courseOverview/view/CourseOverviewConstants.h"
#include "attendee/courseOverview/view/components/CourseOverviewFooters.h"
#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"
#include "attendee/courseOverview/view/components/CourseOverviewView.h"
#include "attendee/courseOverview/view/popups/CourseClaimCredits.h"
#include "attendee/courseOverview/view/renderers/CourseActivityItemRenderer.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/IconFiles.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vx::attendee::courseOverview {
namespace {

using C = CourseOverviewConstants;
using Row = CourseActivityItemRenderer;

// One expected outcome for a course state. Enrollment belongs to the input because NOT_AVAILABLE
// splits on it: false gives notEnrolled with an action, true gives enrolled without one.
struct CourseStateCase {
    const char* state;
    bool enrolled;
    const char* overview; // the overview tab's and its footer's state
    bool activities;      // the activities row opens
    bool certificate;     // the certificate row opens
    bool button;          // the overview footer shows its action
};

// The table ties three things to the state: the activities row opens from STARTED onwards and
// stays open after the course has ended, the certificate row opens for PASS and CERTIFIED, and the
// footer's action is absent where nothing is left to begin, continue or enroll in.
TEST(CourseOverviewRules, ACourseStateChoosesTheOpenRowsAndTheOverviewState)
{
    const CourseStateCase cases[] = {
        {"NOT_STARTED", false, "begin", false, false, true},
        {"NOT_QUALIFIED", false, "begin", false, false, true},
        {"NOT_AVAILABLE", false, "notEnrolled", false, false, true},
        {"NOT_AVAILABLE", true, "enrolled", false, false, false},
        {"STARTED", true, "overview", true, false, true},
        {"PASS", true, "passed", true, true, false},
        {"CERTIFIED", true, "passed", true, true, false},
        {"EXPIRED", true, "expired", true, false, false},
        {"FAILED", true, "failed", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.enrolled ? " enrolled" : ""));
        // A fresh page for each case keeps the outcome independent of the order of the table.
        CourseOverviewView page;
        // Enrollment goes in before the state, because the state is mapped once, when it is given;
        // a flag set afterwards would leave NOT_AVAILABLE at notEnrolled.
        page.detailsView()->isEnrolled = c.enrolled;
        page.setCourseState(QString::fromLatin1(c.state));
        EXPECT_EQ(page.detailsView()->currentState(), QString::fromLatin1(c.overview));
        // The tab and its footer each hold a state of their own, so both are checked; they could
        // drift apart if only one were set.
        EXPECT_EQ(page.detailsView()->footerView()->currentState(), QString::fromLatin1(c.overview));
        EXPECT_EQ(page.isActivitiesEnabled(), c.activities);
        EXPECT_EQ(page.isCertificateEnabled(), c.certificate);
        // isHidden reads the widget's own flag, so it works although this page is never shown;
        // isVisible would be false in each case.
        EXPECT_EQ(!page.detailsView()->footerView()->button()->isHidden(), c.button);
    }
}

// Visitor view opens the certificate row whatever the state; a tap on a
// closed row changes nothing, a switch by the controller selects it anyway.
TEST(CourseOverviewRules, VisitorViewOpensTheCertificateAndClosedRowsIgnoreTaps)
{
    CourseOverviewView page;
    page.setCourseState(QStringLiteral("NOT_STARTED"));
    // Index 1 is the activities row, which NOT_STARTED keeps closed, so the press must leave the
    // page where it was.
    page.pressSection(1);
    EXPECT_EQ(page.pageState(), C::OVERVIEW_STATE);
    // The controller's way in takes two steps, the index and then the change handler, and is not
    // stopped by the closed row.
    page.setSelectedIndex(1);
    page.sectionsListChangeHandler();
    EXPECT_EQ(page.pageState(), C::ACTIVITIES_STATE);
    page.isVisitorView = true;
    // The same state is given again after the flag is set. NOT_STARTED alone keeps the certificate
    // row closed, so finding it open can only come from the visitor flag.
    page.setCourseState(QStringLiteral("NOT_STARTED"));
    EXPECT_TRUE(page.isCertificateEnabled());
    page.updateCertificateTabName(true);
    EXPECT_EQ(page.sectionsList()[2].label, QStringLiteral("Completion"));
    page.updateCertificateTabName(false);
    EXPECT_EQ(page.sectionsList()[2].label, QStringLiteral("Certificate"));
}

// A tab row offers itself (the hand) only where a press opens another tab:
// the shown tab and the closed ones do not; a press on an offered row, as a
// person gives it, opens its tab, which then no longer offers itself.
TEST(CourseOverviewRules, OnlyRowsThatOpenAnotherTabOfferThemselves)
{
    CourseOverviewView page;
    // The size and show() are needed before the lookups by position further down, which depend on
    // rows that have been laid out.
    page.resize(900, 600);
    page.show();
    page.setCourseState(QStringLiteral("STARTED"));
    // Handling one event can queue another, such as a layout request, so a single pass might stop
    // halfway.
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    const auto offers = [&] {
        QList<bool> out;
        for (int i = 0; i < 3; ++i) {
            const QWidget* row = page.sectionRow(i);
            // A widget without a cursor of its own reports its parent's, so the attribute is
            // tested too; otherwise a hand set on an ancestor would count as an offer by the row.
            out << (row->testAttribute(Qt::WA_SetCursor) && row->cursor().shape() == Qt::PointingHandCursor);
        }
        return out;
    };
    settle();
    EXPECT_EQ(page.pageState(), C::OVERVIEW_STATE);
    EXPECT_EQ(offers(), (QList<bool>{false, true, false})) << "overview shown, certificate closed";

    QWidget* activities = page.sectionRow(1);
    const QPoint at = activities->mapTo(&page, activities->rect().center());
    // childAt returns the deepest child at the point. The assertion therefore fails if a label
    // inside the row, or anything lying over it, would take the press instead of the row itself.
    QWidget* hit = page.childAt(at);
    ASSERT_EQ(hit, activities);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&page, at));
    settle();
    EXPECT_EQ(page.pageState(), C::ACTIVITIES_STATE);
    // The offers have swapped: the overview can now be opened, the activities are on show, and the
    // certificate is still closed for STARTED.
    EXPECT_EQ(offers(), (QList<bool>{true, false, false}));
}

// One footer lives through the whole table, so each case starts from the state the previous one
// left. SOMETHING_ELSE depends on this: it follows CLAIM_CREDITS and must still read claimCredits.
// Moving it behind another case changes its expected state.
TEST(CourseOverviewRules, TheCompletionStateChoosesTheCertificateFooter)
{
    CourseOverviewCertificateFooterView footer;
    const std::pair<const char*, const char*> cases[] = {
        {"VIEW_CERTIFICATE", "getCertificate"},      {"", "getCertificate"},
        {"CLAIM_CREDITS", "claimCredits"},           {"SOMETHING_ELSE", "claimCredits"},
        {"NO_CREDIT_TYPES", "noCertificate"},        {"CLAIM_CREDITS_AND_VIEW_CERTIFICATE", "claimCredits"},
        {"NO_CERTIFICATE", "noCertificate"},
    };
    for (const auto& [completion, state] : cases) {
        SCOPED_TRACE(completion);
        footer.updateCompletionState(QString::fromLatin1(completion));
        EXPECT_EQ(footer.currentState(), QString::fromLatin1(state)) << "unknown values leave the state";
        EXPECT_EQ(footer.row()->isHidden(), footer.currentState() == QStringLiteral("noCertificate"));
    }
    // The table ends with the whole row hidden. Returning to a state that shows the button first
    // makes sure its hiding below comes from the generation indicator.
    footer.updateCompletionState(QStringLiteral("VIEW_CERTIFICATE"));
    footer.showGeneration(true);
    EXPECT_TRUE(footer.button()->isHidden());
    EXPECT_FALSE(footer.certificateGenerationGroup()->isHidden());
}

// The certification block and the credits line follow the state.
TEST(CourseOverviewRules, CertifiedCoursesShowTheCreditsReceived)
{
    CourseOverviewCertificateView view;
    // The same record is changed in place and handed over again at each step, so the view has to
    // read its fields afresh on each call.
    auto state = std::make_shared<flashproxy::course::StudentCourseStateFDTO>();
    state->studentCourseState = QStringLiteral("PASS");
    view.updateCourseState(state);
    EXPECT_TRUE(view.certificationGroup()->isHidden());
    const QString initial = view.certificationLabel()->text();
    state->studentCourseState = QStringLiteral("CERTIFIED");
    state->selectedCreditPoints = 0;
    view.updateCourseState(state);
    EXPECT_FALSE(view.certificationGroup()->isHidden());
    EXPECT_EQ(view.certificationLabel()->text(), initial) << "no points leave the line";
    state->selectedCreditPoints = 3;
    // A credit type without a name is a valid input: the line then ends after the number of
    // credits.
    state->selectedCreditType = std::make_shared<flashproxy::course::CourseCreditTypeFDTO>();
    view.updateCourseState(state);
    EXPECT_EQ(view.certificationLabel()->text(), QStringLiteral("You have received 3 credits"));
    state->selectedCreditType->name = std::make_shared<flashproxy::MultilingualTextFDTO>();
    state->selectedCreditType->name->displayName = QStringLiteral("CPE");
    view.updateCourseState(state);
    EXPECT_EQ(view.certificationLabel()->text(), QStringLiteral("You have received 3 credits from CPE"));
}

// What one activity row should show for its type and state. Mark, weight and enabling are separate
// fields because they do not move together: an expired course takes the mark and the opening from
// a NOT_STARTED document but leaves its name bold.
struct RowCase {
    const char* type;
    const char* state;
    bool expired;
    bool enabled;
    const char* mark; // the state mark's file, or ""
    bool bold;
};

TEST(CourseOverviewRules, AnActivityRowShowsItsStateAndOpensByIt)
{
    const RowCase cases[] = {
        {"DOCUMENT", "NOT_STARTED", false, true, "current_activity.svg", true},
        {"PAGE", "STARTED", false, true, "current_activity.svg", true},
        {"VIDEO", "PASS", false, true, "complete.svg", false},
        {"TEST", "NOT_QUALIFIED", false, false, "", false},
        {"SURVEY", "FAILED", false, true, "", false},
        {"DOCUMENT", "NOT_STARTED", true, false, "", true},
        {"DOCUMENT", "PASS", true, true, "complete.svg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.state + (c.expired ? " expired" : ""));
        // The flag is static and so shared by all rows; it is set before setData so that the row
        // is filled under the right setting.
        Row::isCourseExpired = c.expired;
        auto node = std::make_shared<flashproxy::course::CourseActivitySummaryFDTO>();
        node->type = QString::fromLatin1(c.type);
        node->studentActivityState = std::make_shared<flashproxy::course::StudentActivityStateFDTO>();
        node->studentActivityState->studentActivityState = QString::fromLatin1(c.state);
        Row row;
        // Depth 2 gives the row an indentation, and false marks it as not opened.
        row.setData(node, 2, false);
        EXPECT_EQ(row.isRowEnabled(), c.enabled);
        EXPECT_EQ(row.stateIconPath().section(QLatin1Char('/'), -1), QString::fromLatin1(c.mark));
        EXPECT_EQ(row.isNameBold(), c.bold);
        EXPECT_TRUE(row.typeIconPath().endsWith(QStringLiteral(".svg")));
        // Equal minimum and maximum widths mean that the layout can neither stretch nor squeeze
        // the indentation.
        EXPECT_EQ(row.indentationSpacer()->minimumWidth(), row.indentationSpacer()->maximumWidth());
    }
    // Put back for the tests that run later in the same process. The loop uses only EXPECT checks,
    // which do not leave the function, so a failed one still gets here.
    Row::isCourseExpired = false;
    // A plain average of 100, 200 and 50 would be about 117, so 154 shows that the channels are
    // weighted.
    EXPECT_EQ(Row::grayscale(QColor(100, 200, 50)), QColor(154, 154, 154));
}

// A webcast shows its date when it has one, else its live or upcoming mark.
TEST(CourseOverviewRules, AWebcastRowShowsItsDateOrItsLiveOrUpcomingMark)
{
    auto node = std::make_shared<flashproxy::course::CourseActivitySummaryFDTO>();
    node->type = QStringLiteral("WEBCAST");
    node->webcastActivityIndication = std::make_shared<flashproxy::course::WebcastActivityIndicationFDTO>();
    node->webcastActivityIndication->webcastActivityIndicationType = QStringLiteral("UPCOMING");
    node->webcastActivityIndication->webcastUpcomingTime = std::make_shared<flashproxy::DateFDTO>();
    node->webcastActivityIndication->webcastUpcomingTime->dateDisplayName = QStringLiteral("30 Dec, 15:00");
    Row row;
    row.setData(node, 1, false);
    EXPECT_FALSE(row.upcomingBox()->isHidden());
    EXPECT_EQ(row.upcomingLabel()->text(), QStringLiteral("- 30 Dec, 15:00"));
    // The upcoming time stays in the record on purpose: after the refresh the type alone must hide
    // the box and clear its label.
    node->webcastActivityIndication->webcastActivityIndicationType = QStringLiteral("LIVE");
    row.refresh();
    EXPECT_TRUE(row.upcomingBox()->isHidden());
    EXPECT_FALSE(row.nowLiveBox()->isHidden());
    EXPECT_TRUE(row.upcomingLabel()->text().isEmpty());
    node->activityAvailableFromDateForDisplay = std::make_shared<flashproxy::DateFDTO>();
    node->activityAvailableFromDateForDisplay->dateDisplayName = QStringLiteral("2 Jan");
    row.refresh();
    EXPECT_TRUE(row.nowLiveBox()->isHidden()) << "the date wins";
    EXPECT_EQ(row.availableLabel()->text(), QStringLiteral("2 Jan"));
}

// Claim waits for a credit type that has an amount to claim.
TEST(CourseOverviewRules, ACreditTypeWithoutAmountsKeepsClaimDisabled)
{
    CourseClaimCreditsView view;
    CreditTypes types;
    // Option 0 has no amounts and option 1 offers 1 and 2, so only the second choice can be
    // claimed.
    for (const QList<double>& points : {QList<double>{}, QList<double>{1, 2}}) {
        auto type = std::make_shared<flashproxy::course::CourseCreditTypeFDTO>();
        type->creditPointsList = points;
        types << type;
    }
    view.setOptions(types);
    ASSERT_EQ(view.radioButtons().size(), 2);
    view.radioButtons()[0]->click();
    EXPECT_FALSE(view.claimButton()->isEnabled());
    view.radioButtons()[1]->click();
    EXPECT_TRUE(view.claimButton()->isEnabled());
    EXPECT_FALSE(view.radioButtons()[0]->isSelected()) << "one choice at a time";
    EXPECT_EQ(view.selectedOption(), 1);
    // This 1 is an amount, the first in the list, while the 1 above is the index of the option.
    EXPECT_EQ(view.selectors()[1]->selectedCredit(), 1) << "the first amount until another is chosen";
}

TEST(CourseOverviewRules, EveryMarkIsReadable)
{
    // Icons are looked up by path at run time, as the tabs' style does with complete.svg from this
    // folder, so the compiler would not notice one going missing.
    EXPECT_EQ(vx::test::renderEveryIconIn(QStringLiteral(":/assets/attendee/courseOverview")), 12);
}

} // namespace
} // namespace vx::attendee::courseOverview
