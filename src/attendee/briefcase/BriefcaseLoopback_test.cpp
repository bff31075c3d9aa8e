// The briefcase end to end: the client opened on the sample event on a
// tablet, the window opened from the top bar's badge, its tabs from the
// venue's configuration, each list loaded once, the server's pushes, the
// removals, the unread counter and the conversation popup.
#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/briefcase/control/BriefcaseAttendeeCommand.h"
#include "attendee/briefcase/view/components/BriefcaseView.h"
#include "attendee/briefcase/view/components/MessageView.h"
#include "attendee/briefcase/view/mediators/BriefcaseViewMediator.h"
#include "attendee/briefcase/view/mediators/MessageViewMediator.h"
#include "attendee/briefcase/view/renderers/BriefcaseRows.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/UnreadMessagesCounter.h"
#include "attendee/infra/view/renderers/ContentListRow.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "attendee/topbar/view/components/TopBarButtons.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/TitleWindowTestSupport.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/Tap.h"
#include "testsupport/VenueLoopback.h"

#include <QTest>

namespace vx::attendee::briefcase {
namespace {

using vx::infra::test::titleWindowOf;
using platform::collections::itemObject;
using Kind = BriefcaseView::RowKind;

class BriefcaseLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerBriefcase(context);
    }

    void TearDown() override
    {
        facade()->removeObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this);
        facade()->removeObserver(Names::CHANGE_LOCATION, this);
        facade()->removeObserver(BriefcaseNotificationNames::CONTACT_REMOVED, this);
        facade()->removeObserver(common::profile::ProfileNotificationNames::SHOW_MESSAGE_WINDOW, this);
        VenueLoopback::TearDown();
    }

    std::shared_ptr<BriefcaseViewMediator> briefcase() const
    {
        return mediatorNamed<BriefcaseViewMediator>(AttendeeMediatorNames::BRIEFCASE_MEDIATOR);
    }
    std::shared_ptr<MessageViewMediator> conversation(int id) const
    {
        return std::dynamic_pointer_cast<MessageViewMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::MESSAGE_MEDIATOR + QString::number(id)));
    }
    BriefcaseView* view() const { return briefcase() ? briefcase()->briefcaseView() : nullptr; }

    // Opens the client and the briefcase from the top bar's badge, and waits
    // for its set-up: the courses answer after the conversations.
    void openBriefcase()
    {
        open();
        topbar::BriefcaseTopBarButton* badge = nullptr;
        ASSERT_TRUE(pump([&] {
            badge = application->findChild<topbar::BriefcaseTopBarButton*>(QStringLiteral("briefcaseButton"));
            return badge && badge->isVisible();
        }));
        // The bar answers its buttons once it is built.
        settle();
        ASSERT_TRUE(tap(badge->button()));
        ASSERT_TRUE(pump([&] { return briefcase() && !callsTo(QStringLiteral("getBriefcaseCourses")).isEmpty(); }))
            << qPrintable(operations().join(' '));
        settle();
        ASSERT_TRUE(briefcase()->isSetUp());
    }
    // The answers have come once nothing is on its way.
    void settle()
    {
        int frames = 0;
        pump([&] { return platform::remoting::test::networkIdle() && ++frames > 5; });
    }
    void selectTab(const QString& type)
    {
        const int index = int(briefcase()->tabTypes().indexOf(type));
        ASSERT_GE(index, 0) << qPrintable(type);
        QWidget* tab = view()->tabBar()->buttons().value(index);
        ASSERT_TRUE(tab);
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
        settle();
    }
    template <typename Row>
    QList<Row*> rows() const
    {
        QList<Row*> out;
        for (int i = 0; i < view()->itemsList()->rowCount(); ++i)
            if (auto* row = qobject_cast<Row*>(view()->itemsList()->rowWidget(i)))
                out << row;
        return out;
    }
    // A tap on a row: its press shows the row's buttons, its release views the row.
    static void press(QWidget* row) { QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(4, 4)); }
    // A finger put on the row: its buttons show, nothing is viewed.
    static void touch(QWidget* row) { QTest::mousePress(row, Qt::LeftButton, {}, QPoint(4, 4)); }
    // Pushes the event's message and runs until the client has taken it in.
    void push(const char* name, const std::function<bool()>& heard = {})
    {
        ASSERT_GT(server.pushNamed(QString::fromLatin1(name)), 0) << name;
        if (heard) {
            ASSERT_TRUE(pump(heard)) << name;
        }
        settle();
    }
    QStringList fileTitles() const
    {
        QStringList out;
        for (auto* row : rows<FileViewItemRenderer>())
            out << row->titleLabel()->text();
        return out;
    }
    QStringList contactNames() const
    {
        QStringList out;
        for (auto* row : rows<ContactItemRenderer>())
            out << row->nameLabel()->text();
        return out;
    }
    QList<double> conversationIds() const
    {
        QList<double> out;
        for (auto* row : rows<ConversationItemRenderer>())
            out << row->data()->conversationId;
        return out;
    }
    void gallery(const char* name)
    {
        infra::BaseTitleWindowI* window = titleWindowOf(view());
        ASSERT_TRUE(window);
        shoot(window->widget(), QString::fromLatin1(name));
    }
    // A typed message is heard by its body type.
    template <typename Body>
    void observe(const platform::mvc::Message<Body>& message, QList<Body>& into)
    {
        facade()->registerObserver(message, this, [&into](const Body& body) { into << body; });
    }
};

// The top bar's badge opens the window. The configured tabs MESSAGES,
// FILES, REMINDERS, BUSINESS_CARDS, JOBS give Files first, no Reminders, and
// the courses answer puts Courses in front and selects it; the counter
// stands over the Messages tab and counts the two unread conversations. At
// opening only the files, the conversations and then the courses are asked
// for; each other list when its tab first shows, and never again.
TEST_F(BriefcaseLoopback, TabsFromTheConfigurationLoadTheirListsOnce)
{
    openBriefcase();
    EXPECT_EQ(briefcase()->tabTypes(), (QStringList{"COURSES", "FILES", "MESSAGES", "BUSINESS_CARDS", "JOBS"}));
    EXPECT_EQ(briefcase()->selectedTabType(), QStringLiteral("COURSES"));
    EXPECT_EQ(view()->rowKind(), Kind::Course);
    EXPECT_EQ(rows<CourseBriefcaseItemRenderer>().size(), 6);
    EXPECT_EQ(view()->counterX(), 3 * view()->columnWidth() - 20);
    EXPECT_EQ(view()->unreadMessagesCounter()->count(), 2);
    EXPECT_TRUE(view()->unreadMessagesCounter()->isVisible());
    EXPECT_EQ(callsTo(QStringLiteral("getBriefcaseFiles")).size(), 1);
    EXPECT_EQ(callsTo(QStringLiteral("getMessages")).size(), 1);
    EXPECT_TRUE(callsTo(QStringLiteral("getContacts")).isEmpty());
    EXPECT_TRUE(callsTo(QStringLiteral("getBriefcaseJobs")).isEmpty());
    gallery("briefcase_courses.png");

    // The files answer came newest last: shown last answer first.
    selectTab(QStringLiteral("FILES"));
    EXPECT_EQ(fileTitles(), (QStringList{"Product Brochure", "Price List 2027", "Security Whitepaper"}));
    EXPECT_TRUE(view()->buttonAreaGroup()->isVisible());
    EXPECT_EQ(view()->getAllBtn()->label(), QStringLiteral("Download All"));
    gallery("briefcase_files.png");

    selectTab(QStringLiteral("MESSAGES"));
    EXPECT_EQ(conversationIds(), (QList<double>{81, 82, 83, 84}));
    EXPECT_FALSE(view()->buttonAreaGroup()->isVisible());
    gallery("briefcase_messages.png");

    // The attendee's own contact is left out.
    selectTab(QStringLiteral("BUSINESS_CARDS"));
    EXPECT_EQ(contactNames(), (QStringList{"Ben Baker", "Clara Cole", "David <b>Diaz</b>"}));
    EXPECT_EQ(view()->getAllBtn()->label(), QStringLiteral("Export Contacts"));
    gallery("briefcase_contacts.png");

    selectTab(QStringLiteral("JOBS"));
    EXPECT_EQ(rows<JobItemRenderer>().size(), 2);
    gallery("briefcase_jobs.png");

    selectTab(QStringLiteral("BUSINESS_CARDS"));
    selectTab(QStringLiteral("FILES"));
    EXPECT_EQ(callsTo(QStringLiteral("getContacts")).size(), 1);
    EXPECT_EQ(callsTo(QStringLiteral("getBriefcaseJobs")).size(), 1);
    EXPECT_EQ(callsTo(QStringLiteral("getBriefcaseFiles")).size(), 1);

    // Opening it again brings the open window forward: nothing is asked again.
    const auto first = briefcase();
    facade()->sendNotification(BriefcaseNotificationNames::SHOW_BRIEFCASE_WINDOW);
    settle();
    EXPECT_EQ(briefcase(), first);
    EXPECT_EQ(callsTo(QStringLiteral("getMessages")).size(), 1);
}

// Pushes reach only lists that exist; an item pushed again changes
// nothing, and a contact added twice stays one entry. A note for a listed
// conversation updates it in place and recounts; a new conversation goes
// on top; a viewed one is recounted; a course goes on top of the courses.
TEST_F(BriefcaseLoopback, PushesKeepTheListsCurrent)
{
    openBriefcase();
    // No jobs list yet: the push is dropped and the tab loads the whole list.
    push("briefcaseJobAdded");
    EXPECT_FALSE(briefcase()->jobsArray());
    push("briefcaseCourseAdded", [&] { return briefcase()->coursesArray()->length() == 7; });
    EXPECT_EQ(itemObject<flashproxy::course::BriefcaseCourseFDTO>(briefcase()->coursesArray()->getItemAt(0))->coursePK,
              QStringLiteral("COURSE(1,46,907)"));
    EXPECT_EQ(briefcase()->coursesArray()->length(), 7);

    selectTab(QStringLiteral("FILES"));
    push("briefcaseFileAdded", [&] { return briefcase()->filesArray()->length() == 4; });
    push("briefcaseFileAddedAgain");
    EXPECT_EQ(fileTitles(), (QStringList{"Keynote Slides", "Product Brochure", "Price List 2027", "Security Whitepaper"}));

    selectTab(QStringLiteral("JOBS"));
    EXPECT_EQ(briefcase()->jobsArray()->length(), 2);
    push("briefcaseJobAdded", [&] { return briefcase()->jobsArray()->length() == 3; });
    push("briefcaseJobAddedAgain");
    EXPECT_EQ(briefcase()->jobsArray()->length(), 3);
    const auto appliedRecord = [&] {
        return std::dynamic_pointer_cast<JobWrapperData>(
            itemObject<ContentListRecord>(briefcase()->jobsArray()->getItemAt(1)));
    };
    push("briefcaseApplicationLeft", [&] { return appliedRecord()->job->applicationDate != nullptr; });
    const auto applied = appliedRecord();
    ASSERT_TRUE(applied && applied->job);
    EXPECT_EQ(applied->job->id, 801);
    ASSERT_TRUE(applied->job->applicationDate);

    selectTab(QStringLiteral("BUSINESS_CARDS"));
    push("briefcaseContactAdded", [&] { return contactNames().size() == 4; });
    push("briefcaseContactAddedAgain");
    EXPECT_EQ(contactNames(), (QStringList{"Greta Gray", "Ben Baker", "Clara Cole", "David <b>Diaz</b>"}));

    selectTab(QStringLiteral("MESSAGES"));
    push("briefcaseNoteAdded", [&] { return rows<ConversationItemRenderer>()[0]->data()->messages.size() == 4; });
    EXPECT_EQ(conversationIds(), (QList<double>{81, 82, 83, 84}));
    EXPECT_EQ(rows<ConversationItemRenderer>()[0]->data()->messages.size(), 4);
    EXPECT_EQ(view()->unreadMessagesCounter()->count(), 2);
    push("briefcaseConversationAdded", [&] { return conversationIds().size() == 5; });
    EXPECT_EQ(conversationIds(), (QList<double>{85, 81, 82, 83, 84}));
    EXPECT_EQ(view()->unreadMessagesCounter()->count(), 3);
    push("briefcaseQuestionViewed", [&] { return view()->unreadMessagesCounter()->count() == 2; });
    EXPECT_EQ(view()->unreadMessagesCounter()->count(), 2);
}

// The rows' delete buttons remove by key once the server answers; the
// counter follows a removed unread conversation, a removed contact is
// announced, and removing the files one by one hides the button area.
TEST_F(BriefcaseLoopback, RemovalsFollowTheServersAnswers)
{
    openBriefcase();
    selectTab(QStringLiteral("MESSAGES"));
    ConversationItemRenderer* ben = rows<ConversationItemRenderer>().value(0);
    ASSERT_TRUE(ben);
    touch(ben);
    ASSERT_TRUE(ben->deleteBtn());
    ben->deleteBtn()->tap();
    settle();
    EXPECT_EQ(callsTo(QStringLiteral("removeMessage")).value(0).arguments.value(0).toDouble(), 81);
    EXPECT_EQ(conversationIds(), (QList<double>{82, 83, 84}));
    EXPECT_EQ(view()->unreadMessagesCounter()->count(), 1);
    // A delete press is no view: no conversation popup opened.
    EXPECT_TRUE(callsTo(QStringLiteral("viewMessage")).isEmpty());

    QList<QString> removed;
    observe(BriefcaseNotificationNames::CONTACT_REMOVED, removed);
    selectTab(QStringLiteral("BUSINESS_CARDS"));
    ContactItemRenderer* clara = rows<ContactItemRenderer>().value(1);
    ASSERT_TRUE(clara);
    touch(clara);
    ASSERT_TRUE(clara->deleteBtn());
    clara->deleteBtn()->tap();
    settle();
    EXPECT_EQ(contactNames(), (QStringList{"Ben Baker", "David <b>Diaz</b>"}));
    EXPECT_EQ(removed, QList<QString>{QStringLiteral("USR_CLARA_3")});

    selectTab(QStringLiteral("JOBS"));
    rows<JobItemRenderer>().value(0)->deleteBtn()->tap();
    settle();
    EXPECT_EQ(briefcase()->jobsArray()->length(), 1);

    selectTab(QStringLiteral("FILES"));
    for (int left = 3; left > 0; --left) {
        ASSERT_TRUE(view()->buttonAreaGroup()->isVisible()) << left;
        rows<FileViewItemRenderer>().value(0)->deleteBtn()->tap();
        settle();
        EXPECT_EQ(briefcase()->filesArray()->length(), left - 1);
    }
    EXPECT_FALSE(view()->buttonAreaGroup()->isVisible());
    // A file pushed into the empty list shows the button area again.
    push("briefcaseFileAdded", [&] { return briefcase()->filesArray()->length() == 1; });
    EXPECT_TRUE(view()->buttonAreaGroup()->isVisible());
}

// Download All and Export Contacts open the server's addresses outside,
// through the one gate; a course with an outside address opens it and the
// window stays; a started course goes to its activities and closes it.
TEST_F(BriefcaseLoopback, DownloadsExportsAndCoursesOpenOutside)
{
    openBriefcase();
    selectTab(QStringLiteral("FILES"));
    view()->getAllBtn()->click();
    ASSERT_TRUE(pump([&] { return !browser.opened.isEmpty(); }));
    EXPECT_EQ(browser.opened.last().url, server.baseUrl() + QStringLiteral("/static/briefcase/files.zip"));
    selectTab(QStringLiteral("BUSINESS_CARDS"));
    view()->getAllBtn()->click();
    ASSERT_TRUE(pump([&] { return browser.opened.size() == 2; }));
    EXPECT_EQ(browser.opened.last().url, server.baseUrl() + QStringLiteral("/static/briefcase/contacts.csv"));

    selectTab(QStringLiteral("COURSES"));
    const auto courses = rows<CourseBriefcaseItemRenderer>();
    ASSERT_EQ(courses.size(), 6);
    press(courses[5]);
    ASSERT_TRUE(pump([&] { return browser.opened.size() == 3; }));
    EXPECT_TRUE(browser.opened.last().url.endsWith(QStringLiteral("static/briefcase/academy.html")))
        << qPrintable(browser.opened.last().url);
    EXPECT_TRUE(briefcase());

    QList<std::shared_ptr<infra::ChangeLocationPayload>> moves;
    observe(Names::CHANGE_LOCATION, moves);
    press(courses[2]);
    settle();
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.first()->locationPK, QStringLiteral("COURSE(1,42,903)"));
    EXPECT_EQ(moves.first()->locationType, QStringLiteral("COURSE"));
    EXPECT_EQ(moves.first()->activityId, 0);
    EXPECT_FALSE(briefcase());
}

// A conversation row opens its popup after telling the server: the notes
// oldest first, the attendee's own on the right; Reply writes to the other
// attendee in this conversation; a new note is appended without touching
// the conversation it came in; its removal closes the popup.
TEST_F(BriefcaseLoopback, ConversationsOpenInTheirPopup)
{
    openBriefcase();
    selectTab(QStringLiteral("MESSAGES"));
    press(rows<ConversationItemRenderer>().value(0));
    ASSERT_TRUE(pump([&] { return conversation(81) != nullptr && !callsTo(QStringLiteral("viewMessage")).isEmpty(); }));
    EXPECT_EQ(callsTo(QStringLiteral("viewMessage")).value(0).arguments.value(0).toDouble(), 81);
    MessageView* popup = conversation(81)->messageView();
    ASSERT_TRUE(pump([&] { return popup->itemsList()->rowCount() == 3; }));
    QList<double> ids;
    QList<bool> own;
    for (int i = 0; i < 3; ++i) {
        auto* note = qobject_cast<NoteItemRenderer*>(popup->itemsList()->rowWidget(i));
        ASSERT_TRUE(note);
        ids << note->data()->noteId;
        own << note->isOwn();
    }
    EXPECT_EQ(ids, (QList<double>{811, 812, 813}));
    EXPECT_EQ(own, (QList<bool>{false, true, false}));
    EXPECT_EQ(titleWindowOf(popup)->title(), QStringLiteral("Conversation"));
    settle();
    shoot(titleWindowOf(popup)->widget(), QStringLiteral("briefcase_conversation.png"));

    // A note is read, not pressed: a tap on it is the list's, beneath it.
    auto* first = popup->itemsList()->rowWidget(0);
    QWidget* under = vx::test::widgetAt(first);
    EXPECT_TRUE(under != first && !first->isAncestorOf(under)) << qPrintable(under->objectName());

    QList<std::shared_ptr<common::profile::ShowMessageWindowNotificationPayload>> replies;
    observe(common::profile::ProfileNotificationNames::SHOW_MESSAGE_WINDOW, replies);
    auto* reply = titleWindowOf(popup)->widget()->findChild<platform::ui::Button*>(QStringLiteral("replyBtn"));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isEnabled());
    vx::test::tap(reply);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0]->conversationId, 81);
    EXPECT_EQ(replies[0]->userName, QStringLiteral("Ben Baker"));
    ASSERT_TRUE(replies[0]->userSession);
    EXPECT_EQ(replies[0]->userSession->userPk, QStringLiteral("USR_BEN_5"));

    push("briefcaseNoteAdded", [&] { return popup->itemsList()->rowCount() == 4; });
    ids.clear();
    for (int i = 0; i < 4; ++i)
        ids << qobject_cast<NoteItemRenderer*>(popup->itemsList()->rowWidget(i))->data()->noteId;
    EXPECT_EQ(ids, (QList<double>{811, 812, 813, 814}));
    // The popup reversed its own copy: the conversation keeps its newest first.
    const auto& listed = conversation(81)->messageData()->messages;
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed.first()->noteId, 814);

    push("briefcaseConversationRemoved", [&] { return !conversation(81); });
    // The briefcase itself hears no removal push.
    EXPECT_EQ(conversationIds().size(), 4);
}

// Other attendees' HTML is shown as plain text: no script, no picture, no
// link survives; a webcast question offers no Reply; a booth's note stands
// on the left without a status picture.
TEST_F(BriefcaseLoopback, ForeignNotesShowAsPlainText)
{
    openBriefcase();
    selectTab(QStringLiteral("MESSAGES"));
    press(rows<ConversationItemRenderer>().value(3));
    ASSERT_TRUE(pump([&] { return conversation(84) != nullptr; }));
    MessageView* hostile = conversation(84)->messageView();
    ASSERT_TRUE(pump([&] { return hostile->itemsList()->rowCount() == 1; }));
    auto* note = qobject_cast<NoteItemRenderer*>(hostile->itemsList()->rowWidget(0));
    EXPECT_EQ(note->lastNoteText()->text(), QStringLiteral("Hi from David"));
    EXPECT_TRUE(hostile->isDisplayingReplyButton);

    press(rows<ConversationItemRenderer>().value(2));
    ASSERT_TRUE(pump([&] { return conversation(83) != nullptr; }));
    EXPECT_FALSE(conversation(83)->messageView()->isDisplayingReplyButton);

    press(rows<ConversationItemRenderer>().value(1));
    ASSERT_TRUE(pump([&] { return conversation(82) != nullptr; }));
    MessageView* booth = conversation(82)->messageView();
    ASSERT_TRUE(pump([&] { return booth->itemsList()->rowCount() == 1; }));
    auto* boothNote = qobject_cast<NoteItemRenderer*>(booth->itemsList()->rowWidget(0));
    EXPECT_FALSE(boothNote->isOwn());
    EXPECT_FALSE(boothNote->statusIcon()->isVisibleTo(boothNote));
    EXPECT_TRUE(boothNote->noteFromLeftIndicator()->isVisibleTo(boothNote));
    // Reply on a booth's conversation writes to nobody: it is drawn
    // disabled, and a tap on it opens nothing.
    QList<std::shared_ptr<common::profile::ShowMessageWindowNotificationPayload>> replies;
    observe(common::profile::ProfileNotificationNames::SHOW_MESSAGE_WINDOW, replies);
    auto* reply = titleWindowOf(booth)->widget()->findChild<platform::ui::Button*>(QStringLiteral("replyBtn"));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->isEnabled());
    vx::test::tap(reply);
    conversation(82)->reply();
    EXPECT_TRUE(replies.isEmpty());
}

// A rehearsal visitor gets the alert instead of the window.
TEST_F(BriefcaseLoopback, RehearsalVisitorsGetAnAlert)
{
    open();
    main()->trovInitData()->sessionRole = QStringLiteral("REHEARSAL_VISITOR");
    QList<std::shared_ptr<infra::AlertWindowNotificationPayload>> alerts;
    observe(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, alerts);
    facade()->sendNotification(BriefcaseNotificationNames::SHOW_BRIEFCASE_WINDOW);
    settle();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0]->message, QStringLiteral("Briefcase is not accessible during rehearsal."));
    EXPECT_FALSE(briefcase());
    main()->trovInitData()->sessionRole.clear();
}

// When the conversations fail, the first list still shows and the window
// works: its tabs switch and its rows act.
TEST_F(BriefcaseLoopback, AFailedConversationsCallLeavesTheWindowWorking)
{
    server.setFault(QStringLiteral("OfficeServiceInterface"), QStringLiteral("getMessages"),
                    sampleserver::ServerFault::exception(QStringLiteral("RuntimeException"), QStringLiteral("down"),
                                                         platform::amf::Value()));
    open();
    facade()->sendNotification(BriefcaseNotificationNames::SHOW_BRIEFCASE_WINDOW);
    ASSERT_TRUE(pump([&] { return briefcase() && !callsTo(QStringLiteral("getMessages")).isEmpty(); }));
    settle();
    EXPECT_EQ(briefcase()->selectedTabType(), QStringLiteral("FILES"));
    EXPECT_EQ(rows<FileViewItemRenderer>().size(), 3);
    EXPECT_TRUE(briefcase()->isSetUp());
    selectTab(QStringLiteral("BUSINESS_CARDS"));
    EXPECT_EQ(contactNames().size(), 3);
}

} // namespace
} // namespace vx::attendee::briefcase
