/*
 * Checks what a row shows, hides and raises for a given course, and how the credits popup orders
 * and words its types. Small builders make the records, and RowFixture feeds them to a real row
 * and logs its events in order. Credits and estimates run as tables of cases; the single tests
 * cover tapping, reuse of a row and the popup. The last test lays out several rows, compares their
 * texts and positions, and saves pictures. Taps are made through the row's methods, not with mouse
 * events.
 */
#include "attendee/coursesHall/view/popups/CourseMoreDetailsView.h"
#include "attendee/coursesHall/view/popups/CourseMultiCreditsPopupView.h"
#include "attendee/coursesHall/view/renderers/CoursesListItemRenderer.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace vx::attendee::coursesHall {
namespace {

using flashproxy::course::CourseCreditTypeFDTO;
using flashproxy::location::CourseHallLinkFDTO;

std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& t)
{
    auto m = std::make_shared<flashproxy::MultilingualTextFDTO>();
    m->displayName = t;
    return m;
}

std::shared_ptr<CourseCreditTypeFDTO> credit(const QString& name, QList<double> points)
{
    auto c = std::make_shared<CourseCreditTypeFDTO>();
    c->name = text(name);
    c->creditPointsList = std::move(points);
    return c;
}

// The name and the expiry are the same for every course made here; the arguments choose the parts
// a row may have to hide. Passing an estimate of 0, no credits, no description and 0 prerequisites
// leaves only name and expiry.
std::shared_ptr<CourseHallLinkFDTO> course(double estimate, QList<std::shared_ptr<CourseCreditTypeFDTO>> credits,
                                           bool description, int prerequisites)
{
    auto c = std::make_shared<CourseHallLinkFDTO>();
    // The tags are there on purpose: the row has to show them as typed, not as bold text.
    c->name = text(QStringLiteral("Course <b>one</b>"));
    c->expirationDate = std::make_shared<flashproxy::DateFDTO>();
    c->expirationDate->dateDisplayName = QStringLiteral("31/12/2027 23:59");
    c->estTimeToComplete = estimate;
    c->creditTypesList = std::move(credits);
    if (description)
        c->description = text(QStringLiteral("<p>About</p>"));
    for (int i = 0; i < prerequisites; ++i) {
        auto p = std::make_shared<flashproxy::course::CoursePrerequisiteLinkFDTO>();
        // Numbered from 1, so a test can tell which of several prerequisites the row shows.
        p->name = text(QStringLiteral("Prerequisite %1").arg(i + 1));
        c->prerequisites << p;
    }
    return c;
}

// Counts the row's events as they bubble to its parent.
struct RowFixture {
    RowFixture()
    {
        // The host owns the row as its Qt parent, so the fixture doesn't delete it.
        row = new CoursesListItemRenderer(&host);
        // Comes before any record is shown, because apply() writes to children that must exist by
        // then.
        row->initialize();
        for (const QString& type :
             {CoursesListItemRenderer::VIEW_EVENT, CoursesListItemRenderer::MORE_DETAILS_EVENT,
              CoursesListItemRenderer::PREREQUISITE_CLICK_EVENT, CoursesListItemRenderer::SHOW_MULTI_CREDITS_CLICKED})
            row->addEventListener(type, &host, [this, type](platform::ui::Event&) { events << type; });
    }
    // Can be called repeatedly on the same row, which is how the reuse test replaces one course
    // with another. Setting mixed stands for a list that holds several kinds of content.
    void show(const std::shared_ptr<CourseHallLinkFDTO>& c, bool mixed = false)
    {
        row->setListData(std::make_shared<CourseHallLinkWrapperData>(c, mixed));
    }
    platform::ui::Component host;
    CoursesListItemRenderer* row = nullptr;
    QStringList events;
};

struct CreditCase {
    const char* name;
    QList<std::shared_ptr<CourseCreditTypeFDTO>> credits;
    bool shown;
    const char* value; // empty: the credit list link
};

class RowCredits : public ::testing::TestWithParam<CreditCase> {};

TEST_P(RowCredits, OneTypeWithOneAmountReadsAsItAnythingElseOffersTheList)
{
    RowFixture f;
    f.show(course(1, GetParam().credits, true, 0));
    // The host is never shown, so isVisible() would be false for every child. isHidden() tells
    // whether the group itself was hidden.
    EXPECT_EQ(!f.row->creditsGroup()->isHidden(), GetParam().shown);
    if (!GetParam().shown)
        return;
    const QString value = QString::fromLatin1(GetParam().value);
    if (value.isEmpty()) {
        EXPECT_EQ(f.row->creditsValue()->text(), QStringLiteral("Show credit list"));
        f.row->tapCredits();
        // Comparing the whole list also proves that the tap raised no second event.
        EXPECT_EQ(f.events, QStringList{CoursesListItemRenderer::SHOW_MULTI_CREDITS_CLICKED});
    } else {
        EXPECT_EQ(f.row->creditsValue()->text(), value);
        EXPECT_FALSE(f.row->isCreditsLink());
        // The plain amount must let the mouse through, so that a tap on it opens the course.
        EXPECT_TRUE(f.row->creditsValue()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
}

// The cases surround the single one that reads as an amount: no type, too many amounts, no amounts
// and too many types. The names become part of the test names, where GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Variants, RowCredits,
    ::testing::Values(CreditCase{"none", {}, false, ""},
                      CreditCase{"oneTypeOneAmount", {credit("CME", {2.5})}, true, "2.5"},
                      CreditCase{"oneTypeTwoAmounts", {credit("CME", {1, 2})}, true, ""},
                      CreditCase{"oneTypeNoAmounts", {credit("CME", {})}, true, ""},
                      CreditCase{"twoTypesOneAmountEach", {credit("CME", {1}), credit("CPD", {2})}, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct EstimateCase {
    const char* name;
    double estimate;
    const char* shown; // empty: hidden
};

class RowEstimate : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(RowEstimate, ShowsPositiveEstimatesAsTheyAre)
{
    RowFixture f;
    f.show(course(GetParam().estimate, {}, false, 0));
    const QString shown = QString::fromLatin1(GetParam().shown);
    EXPECT_EQ(f.row->estimateGroup()->isHidden(), shown.isEmpty());
    if (!shown.isEmpty()) {
        EXPECT_EQ(f.row->estimateValue()->text(), shown);
    }
}

// The large value guards the number format: six significant digits would turn 1234567 into
// 1.23457e+06, and grouping would add separators. Zero and a negative value lie on the hidden side
// of the limit.
INSTANTIATE_TEST_SUITE_P(Values, RowEstimate,
                         ::testing::Values(EstimateCase{"zero", 0, ""}, EstimateCase{"negative", -1, ""},
                                           EstimateCase{"fraction", 1.5, "1.5"}, EstimateCase{"whole", 2, "2"},
                                           EstimateCase{"large", 1234567, "1234567"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CourseRow, ShowsOnlyTheFirstPrerequisiteAndTheLinksStopTheirTaps)
{
    RowFixture f;
    f.show(course(1, {credit("CME", {1, 2})}, true, 2));
    EXPECT_EQ(f.row->nameLabel()->text(), QStringLiteral("Course <b>one</b>"));
    EXPECT_EQ(f.row->expiresValue()->text(), QStringLiteral("31/12/2027 23:59"));
    EXPECT_FALSE(f.row->prerequisiteGroup()->isHidden());
    EXPECT_EQ(f.row->prerequisiteLink()->text(), QStringLiteral("Prerequisite 1"));
    EXPECT_FALSE(f.row->moreDetailsLink()->isHidden());
    f.row->tapPrerequisite();
    f.row->tapMoreDetails();
    f.row->tapCredits();
    // The whole list is compared in order, so a VIEW_EVENT slipping out of any of the three links
    // would fail here.
    EXPECT_EQ(f.events, (QStringList{CoursesListItemRenderer::PREREQUISITE_CLICK_EVENT,
                                     CoursesListItemRenderer::MORE_DETAILS_EVENT,
                                     CoursesListItemRenderer::SHOW_MULTI_CREDITS_CLICKED}));
    f.row->tapped();
    EXPECT_EQ(f.events.last(), CoursesListItemRenderer::VIEW_EVENT);
}

TEST(CourseRow, AReusedRowKeepsNothingOfTheCourseBefore)
{
    RowFixture f;
    // Fills every optional part and marks the list as mixed, so the second course has something to
    // clear in each place.
    f.show(course(2, {credit("CME", {1, 2})}, true, 1), true);
    EXPECT_FALSE(f.row->searchAllItemTypeLabel()->isHidden());
    // The opposite in every part: no estimate, one plain amount, no description, no prerequisite,
    // and a list that isn't mixed.
    f.show(course(0, {credit("CME", {3})}, false, 0));
    EXPECT_TRUE(f.row->estimateGroup()->isHidden());
    EXPECT_TRUE(f.row->prerequisiteGroup()->isHidden());
    EXPECT_TRUE(f.row->moreDetailsLink()->isHidden());
    EXPECT_TRUE(f.row->searchAllItemTypeLabel()->isHidden());
    EXPECT_FALSE(f.row->isCreditsLink());
    // The first course had given this label an action; the tap proves it is gone, not just
    // restyled.
    f.row->tapCredits();
    EXPECT_TRUE(f.events.isEmpty());
}

TEST(CreditsPopup, ListsTheTypesInOrderWithTheirAmounts)
{
    EXPECT_EQ(CourseMultiCreditsPopupItemRenderer::pointsText(*credit("CME", {1})), QStringLiteral("Credits: 1"));
    EXPECT_EQ(CourseMultiCreditsPopupItemRenderer::pointsText(*credit("CME", {1, 2.5, 3})),
              QStringLiteral("Credits: 1, 2.5, 3"));
    // Without amounts the line is empty, with no lone "Credits: " left over.
    EXPECT_EQ(CourseMultiCreditsPopupItemRenderer::pointsText(*credit("CME", {})), QString());

    CourseMultiCreditsPopupView view;
    view.initialize();
    // "Second" is handed over first, so sorting by name would show up as a failure below.
    view.setDataProvider({credit("Second <b>", {1}), credit("First", {2, 3})});
    view.resize(view.sizeHint());
    // Stops the test on null, since the checks below go through this pointer.
    ASSERT_NE(view.row(1), nullptr);
    EXPECT_EQ(view.row(0)->creditName()->text(), QStringLiteral("Second <b>"));
    EXPECT_TRUE(view.row(0)->separator()->isHidden());
    EXPECT_FALSE(view.row(1)->separator()->isHidden());
    EXPECT_EQ(view.row(1)->creditPoints()->text(), QStringLiteral("Credits: 2, 3"));
    view.grab().save(test::galleryDirectory() + QStringLiteral("/courses_credits_popup.png"));
}

// Three rows of different courses stacked as the hall lists them: each shows
// its own parts and no row runs into the next; the details popup shows its
// text. The pictures go to the gallery.
TEST(CourseRows, Gallery)
{
    platform::ui::Component list;
    auto* column = new QVBoxLayout(&list);
    const QList<std::shared_ptr<CourseHallLinkFDTO>> courses{course(1.5, {credit("CME", {2})}, true, 0),
                                                            course(2, {credit("CME", {1, 2})}, true, 2),
                                                            course(0, {}, false, 1)};
    // What each row shows, and what it must not.
    const QList<std::pair<QStringList, QStringList>> parts{
        {{"Course <b>one</b>", "31/12/2027 23:59", "Estimated time:", "1.5", "Credits:", "2", "More details"},
         {"Show credit list", "Prerequisite:"}},
        {{"Estimated time:", "2", "Show credit list", "Prerequisite:", "Prerequisite 1", "More details"}, {}},
        {{"31/12/2027 23:59", "Prerequisite:", "Prerequisite 1"},
         {"Estimated time:", "Credits:", "Show credit list", "More details"}},
    };
    QList<CoursesListItemRenderer*> rows;
    for (const auto& c : courses) {
        auto* row = new CoursesListItemRenderer(&list);
        row->initialize();
        row->setListData(std::make_shared<CourseHallLinkWrapperData>(c));
        column->addWidget(row);
        rows << row;
    }
    list.resize(1640, list.sizeHint().height());
    list.show();
    // Lets the layout place the rows before their positions are read.
    QCoreApplication::processEvents();
    for (int i = 0; i < rows.size(); ++i) {
        // Adds the row's index to any failure message inside the loop.
        SCOPED_TRACE(i);
        CoursesListItemRenderer* row = rows[i];
        EXPECT_GT(row->height(), 0);
        EXPECT_TRUE(list.rect().contains(row->geometry())) << "the row lies inside the list";
        if (i > 0) {
            // QRect::bottom() is the last pixel inside the rectangle, hence the + 1: a row at y 0
            // with height 90 has its bottom at 89, and the next may start at 90.
            EXPECT_GE(row->y(), rows[i - 1]->geometry().bottom() + 1) << "no row runs into the one above";
        }
        const QStringList shown = test::shownTexts(row);
        for (const QString& part : parts[i].first)
            EXPECT_TRUE(shown.contains(part)) << qPrintable(part) << " in " << qPrintable(shown.join(u'|'));
        for (const QString& part : parts[i].second)
            EXPECT_FALSE(shown.contains(part)) << qPrintable(part) << " in " << qPrintable(shown.join(u'|'));
    }
    const QImage picture = list.grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(test::galleryDirectory() + QStringLiteral("/courses_hall_rows.png")));

    CourseMoreDetailsView details;
    details.initialize();
    details.content()->setText(QStringLiteral("<p>The <b>essentials</b> of working safely.</p>"));
    details.resize(details.sizeHint());
    EXPECT_FALSE(details.size().isEmpty());
    EXPECT_TRUE(details.grab().save(test::galleryDirectory() + QStringLiteral("/courses_details_popup.png")));
    // Here the tags are interpreted, unlike in a course name: the text comes out as one plain
    // sentence.
    EXPECT_EQ(test::shownTexts(&details), QStringList{QStringLiteral("The essentials of working safely.")});
}

} // namespace
} // namespace vx::attendee::coursesHall
