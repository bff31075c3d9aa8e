// The briefcase's rows on their own: what each record shows, which
// buttons exist, and which events a press gives.
#include "attendee/briefcase/view/renderers/BriefcaseRows.h"

#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/renderers/ContentListRow.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/BaseRichText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace vx::attendee::briefcase {
namespace {

using flashproxy::course::BriefcaseCourseFDTO;
using flashproxy::office::ConversationFDTO;
using flashproxy::office::SenderFDTO;

std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& shown)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = shown;
    return t;
}

// The key is "USR_" plus the name, so "Ben" becomes USR_Ben and two people of one name share a
// key. Company, title and status take {} where a test wants them absent.
std::shared_ptr<flashproxy::user::UserInfoFDTO> person(const QString& name, const QString& company,
                                                       const QString& status, const QString& title = {})
{
    auto u = std::make_shared<flashproxy::user::UserInfoFDTO>();
    u->displayName = std::make_shared<flashproxy::user::DisplayNameFDTO>();
    u->displayName->name = name;
    u->displayName->company = company;
    u->displayName->title = title;
    u->onlineStatus = status;
    u->userPk = QStringLiteral("USR_") + name;
    return u;
}

// A user sender nests the person two levels down, in userInfo->userInfo, and is told from a booth
// by senderType. The person is shared with the caller, not copied, so a later change to it shows
// through the sender too.
std::shared_ptr<SenderFDTO> userSender(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& who)
{
    auto s = std::make_shared<SenderFDTO>();
    s->senderType = QStringLiteral("USER");
    s->userInfo = std::make_shared<flashproxy::office::UserSenderFDTO>();
    s->userInfo->userInfo = who;
    return s;
}

// Records the row's events by type.
struct Heard {
    // The listeners keep the address of this object, so it must stay where it was built while the
    // row can still raise events. The type is captured by value because the loop variable is gone
    // by then. All types go into one list, so a test can check the order of events and that none
    // came extra.
    explicit Heard(platform::ui::Component& row, const QStringList& types)
    {
        for (const QString& type : types)
            row.addEventListener(type, &row, [this, type](platform::ui::Event&) { events << type; });
    }
    QStringList events;
};

// The row is initialized before it gets a record, so setData applies the record at once and the
// tests can read the controls on the next line. The size leaves room for presses at (2, 2), on the
// row's own area.
template <typename Row>
std::unique_ptr<Row> made()
{
    auto row = std::make_unique<Row>();
    row->initialize();
    row->resize(600, 80);
    row->show();
    return row;
}

// The chat button needs exactly ONLINE and the venue's setting; any status
// but OFFLINE shows the online picture; title and company show only when given.
TEST(ContactItemRenderer, ChatOnlyForOnlineContactsWhenTheVenueAllowsIt)
{
    // The last two fields are what is expected. AWAY, for example, gives the online picture but no
    // chat even with chat enabled, so the picture can't stand in for the chat rule.
    struct Case {
        const char* status;
        bool chatEnabled;
        bool chat;
        bool onlinePicture;
    } cases[] = {
        {"ONLINE", true, true, true},   {"ONLINE", false, false, true}, {"OFFLINE", true, false, false},
        {"", true, false, true},        {"AWAY", true, false, true},
    };
    // A press leaves the row hovered for good, so a row reused here would already have its chat
    // button when the next case expects none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        auto row = made<ContactItemRenderer>();
        auto contact = std::make_shared<flashproxy::office::ContactFDTO>();
        contact->userInfo = person(QStringLiteral("Ben"), {}, QString::fromLatin1(c.status));
        row->setData(std::make_shared<ContactWrapperData>(contact, c.chatEnabled));
        // Before the press the button doesn't exist at all. After it the button exists in every
        // case, and a contact who can't be chatted with merely has it hidden, which is why
        // existence and visibility are checked apart.
        EXPECT_FALSE(row->chatBtn());
        EXPECT_EQ(row->isOnlineShown(), c.onlinePicture);
        // isVisibleTo asks whether the label is hidden within the row, so the answer doesn't
        // depend on the row's window being on the screen.
        EXPECT_FALSE(row->titleLabel()->isVisibleTo(row.get()));
        EXPECT_FALSE(row->companyLabel()->isVisibleTo(row.get()));
        QTest::mousePress(row.get(), Qt::LeftButton, {}, QPoint(2, 2));
        ASSERT_TRUE(row->chatBtn());
        EXPECT_EQ(row->chatBtn()->isVisibleTo(row.get()), c.chat);
    }
}

// A press on a contact's delete button gives only its event; the press on
// the row shows the buttons and the click views the contact.
TEST(ContactItemRenderer, DeleteIsNoView)
{
    auto row = made<ContactItemRenderer>();
    auto contact = std::make_shared<flashproxy::office::ContactFDTO>();
    contact->userInfo = person(QStringLiteral("Ben"), QStringLiteral("Kestrel"), QStringLiteral("ONLINE"));
    row->setData(std::make_shared<ContactWrapperData>(contact, true));
    Heard heard(*row, {ContactItemRenderer::VIEW_EVENT, ContactItemRenderer::DELETE_EVENT, ContactItemRenderer::CHAT_EVENT});
    // A press without a release hovers the row and completes no tap, so the buttons appear and no
    // view event is raised yet.
    QTest::mousePress(row.get(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(row->deleteBtn());
    QTest::mouseClick(row->deleteBtn(), Qt::LeftButton);
    // Comparing the whole list shows two things at once: the press above raised no view, and the
    // click on the delete button didn't pass on to the row as a tap.
    EXPECT_EQ(heard.events, QStringList{ContactItemRenderer::DELETE_EVENT});
    QTest::mouseClick(row->chatBtn(), Qt::LeftButton);
    QTest::mouseClick(row.get(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(heard.events,
              (QStringList{ContactItemRenderer::DELETE_EVENT, ContactItemRenderer::CHAT_EVENT, ContactItemRenderer::VIEW_EVENT}));
    // Back to normal, the buttons go.
    row->setCurrentState(BriefcaseRow::NORMAL);
    // The buttons belong to the hovered state, so a pointer taken from these getters earlier must
    // not be used after the row has left it.
    EXPECT_FALSE(row->deleteBtn());
    EXPECT_FALSE(row->chatBtn());
}

// Names and companies are escaped into the name line; a booth's name is
// bold alone; another sender type gives an empty paragraph.
TEST(ConversationItemRenderer, SenderLinesEscapeTheirNames)
{
    // The blank before the company sits inside the company's span, at 24 and not at 30. It
    // therefore goes away together with the company, as the next check shows.
    const QString user = senderNameLine(userSender(person(QStringLiteral("Eve <i>"), QStringLiteral("A & B"), {})), 30, 24);
    EXPECT_EQ(user, QStringLiteral("<TextFlow><p><span fontWeight=\"bold\" fontSize=\"30\">Eve &lt;i&gt;</span>"
                                   "<span fontWeight=\"normal\" fontSize=\"24\"> A &amp; B</span></p></TextFlow>"));
    EXPECT_EQ(senderNameLine(userSender(person(QStringLiteral("Ben"), {}, {})), 30, 24),
              QStringLiteral("<TextFlow><p><span fontWeight=\"bold\" fontSize=\"30\">Ben</span></p></TextFlow>"));
    auto booth = std::make_shared<SenderFDTO>();
    booth->senderType = QStringLiteral("BOOTH");
    booth->boothInfo = std::make_shared<flashproxy::booth::BoothInfoFDTO>();
    booth->boothInfo->boothName = text(QStringLiteral("Bluepeak"));
    EXPECT_EQ(senderNameLine(booth, 30, 24),
              QStringLiteral("<TextFlow><p><span fontWeight=\"bold\" fontSize=\"30\">Bluepeak</span></p></TextFlow>"));
    // Neither userInfo nor boothInfo is filled here. The result is still a complete TextFlow with
    // an empty paragraph rather than an empty string, and a null sender gives the same.
    auto other = std::make_shared<SenderFDTO>();
    other->senderType = QStringLiteral("SYSTEM");
    EXPECT_EQ(senderNameLine(other, 30, 24), QStringLiteral("<TextFlow><p></p></TextFlow>"));
    EXPECT_EQ(senderNameLine(nullptr, 30, 24), QStringLiteral("<TextFlow><p></p></TextFlow>"));
}

// The old font name followed by a double quote is renamed in any case;
// without the quote it stays.
TEST(ConversationItemRenderer, TheOldFontNameIsRenamed)
{
    // The closing quote is part of what is matched and is kept in the result. One call renames
    // both occurrences, while the third, followed by a blank, is ordinary text and stays.
    EXPECT_EQ(renameNoteFont(QStringLiteral("<font face=\"VidevorozUreridedAveva\">a</font>"
                                            "<font face=\"VIDEVOROZURERIDEDAVEVA\">b</font> VidevorozUreridedAveva c")),
              QStringLiteral("<font face=\"HelveticaEmbedded\">a</font><font face=\"HelveticaEmbedded\">b</font>"
                             " VidevorozUreridedAveva c"));
}

// An unread conversation shows its latest note in bold, a read one
// refilled into the same row in normal weight; a booth has no status.
TEST(ConversationItemRenderer, UnreadInBoldAndRefilledBothWays)
{
    auto row = made<ConversationItemRenderer>();
    auto note = std::make_shared<flashproxy::office::NoteFDTO>();
    note->text = QStringLiteral("<p>Hi</p>");
    auto unread = std::make_shared<ConversationFDTO>();
    unread->messages = {note};
    // No status is given for this person, and the row then doesn't show them as online.
    unread->senderInfo = userSender(person(QStringLiteral("Ben"), {}, {}));
    row->setData(unread);
    EXPECT_TRUE(row->isNoteBold());
    EXPECT_FALSE(row->isOnlineShown());
    EXPECT_EQ(row->lastNoteText()->text(), QStringLiteral("Hi"));
    // The copy is shallow: both conversations share the note and, at first, the sender. The sender
    // is therefore replaced below and not edited, since an edit would change the unread
    // conversation as well.
    auto read = std::make_shared<ConversationFDTO>(*unread);
    read->read = true;
    read->senderInfo = std::make_shared<SenderFDTO>();
    read->senderInfo->senderType = QStringLiteral("BOOTH");
    row->setData(read);
    EXPECT_FALSE(row->isNoteBold());
    // The row showed a user just before, so the icon has to be hidden explicitly when a booth
    // follows.
    EXPECT_FALSE(row->statusIcon()->isVisibleTo(row.get()));
}

// Status text and colour, the score, the check mark and the credits by
// the course's state, grade, credits and credit types.
TEST(CourseBriefcaseItemRenderer, StatusScoreAndCredits)
{
    const auto type = [](QList<double> points) {
        auto t = std::make_shared<flashproxy::course::CourseCreditTypeFDTO>();
        t->creditPointsList = std::move(points);
        return t;
    };
    const infra::AttendeePalette& p = infra::attendeePalette();
    // A score needs both a completed course and a grade: 92 shows as "92%" for CERTIFIED but stays
    // hidden for STARTED. The course's own credits come first, so 3 is shown although there are
    // two types. With 0 credits a lone type supplies its 4, and two types give the link. NaN and
    // -1 count as no credits.
    struct Case {
        const char* state;
        double grade;
        double credits;
        int types; // 0 none, 1 one type of one entry, 2 two types
        const char* status;
        QColor colour;
        const char* score; // empty: hidden
        const char* creditsShown; // empty: hidden
        bool link;
    } cases[] = {
        {"PASS", 0, 0, 0, "Course Completed", p.briefcaseCourseCompleted, "", "", false},
        {"CERTIFIED", 92, 3, 2, "Course Completed", p.briefcaseCourseCompleted, "92%", "3", false},
        {"PASS", 85.5, 0, 1, "Course Completed", p.briefcaseCourseCompleted, "85.5%", "4", false},
        {"STARTED", 92, 0, 2, "In Progress", p.briefcaseCourseClosed, "", "Show credit list", true},
        {"NOT_STARTED", 0, qQNaN(), 0, "In Progress", p.briefcaseCourseClosed, "", "", false},
        {"NOT_AVAILABLE", 0, -1, 0, "Enrolled", p.briefcaseCourseEnrolled, "", "", false},
        {"EXPIRED", 0, 0, 0, "Course Expired", p.briefcaseCourseClosed, "", "", false},
        {"FAILED", 0, 0, 0, "Course Closed", p.briefcaseCourseClosed, "", "", false},
    };
    // One row for every case: a reused row is refilled whole.
    auto row = made<CourseBriefcaseItemRenderer>();
    // The order of the cases matters for the refill: STARTED follows a completed course and must
    // lose the check mark and the score, and NOT_STARTED after it must lose the credit link.
    for (const Case& c : cases) {
        // The grade is part of the trace because PASS occurs twice, with 0 and with 85.5.
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.grade));
        auto course = std::make_shared<BriefcaseCourseFDTO>();
        course->courseState = QString::fromLatin1(c.state);
        course->studentCourseGrade = c.grade;
        course->credits = c.credits;
        if (c.types == 1)
            course->creditTypesList = {type({4})};
        else if (c.types == 2)
            course->creditTypesList = {type({1, 2}), type({3})};
        row->setData(course);
        EXPECT_EQ(row->statusLabel()->text(), QString::fromLatin1(c.status));
        EXPECT_EQ(row->statusColor(), c.colour);
        // QByteArray compares the characters; comparing the two plain pointers would compare
        // addresses.
        const bool completed = QByteArray(c.status) == "Course Completed";
        EXPECT_EQ(row->completedImage()->isVisibleTo(row.get()), completed);
        // The first character of an empty literal is 0, so this reads as "a score is expected".
        EXPECT_EQ(row->scoreValue()->isVisibleTo(row.get()), *c.score != 0);
        if (*c.score) {
            EXPECT_EQ(row->scoreValue()->text(), QString::fromLatin1(c.score));
        }
        EXPECT_EQ(row->creditsGroup()->isVisibleTo(row.get()), *c.creditsShown != 0);
        if (*c.creditsShown) {
            EXPECT_EQ(row->creditsData()->text(), QString::fromLatin1(c.creditsShown));
        }
        EXPECT_EQ(row->isCreditsLink(), c.link);
        // No case sets an end date, so the label must be empty and not show a made-up date.
        EXPECT_TRUE(row->dateLabel()->text().isEmpty());
    }
}

// The credit-list link gives its own event and no continue; a press on
// the row continues, for a completed course too.
TEST(CourseBriefcaseItemRenderer, CreditListIsNoContinue)
{
    auto row = made<CourseBriefcaseItemRenderer>();
    auto course = std::make_shared<BriefcaseCourseFDTO>();
    course->courseState = QStringLiteral("PASS");
    // Neither type is given points: having two types is enough to make the credits figure a link.
    auto a = std::make_shared<flashproxy::course::CourseCreditTypeFDTO>();
    auto b = std::make_shared<flashproxy::course::CourseCreditTypeFDTO>();
    course->creditTypesList = {a, b};
    row->setData(course);
    Heard heard(*row, {CourseBriefcaseItemRenderer::CONTINUE_EVENT, CourseBriefcaseItemRenderer::SHOW_MULTI_CREDITS_CLICKED});
    QTest::mouseClick(row->creditsData(), Qt::LeftButton);
    // The figure lies inside the row, so the exact list proves that its click wasn't also taken as
    // a tap on the row.
    EXPECT_EQ(heard.events, QStringList{CourseBriefcaseItemRenderer::SHOW_MULTI_CREDITS_CLICKED});
    QTest::mouseClick(row.get(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(heard.events.last(), CourseBriefcaseItemRenderer::CONTINUE_EVENT);
    EXPECT_EQ(heard.events.size(), 2);
}

} // namespace
} // namespace vx::attendee::briefcase
