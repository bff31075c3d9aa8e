// The job popup end to end: the client opened on the sample event on a
// tablet, SHOW_JOB_VIEW answered by the briefcase command, the application
// sent to the sample server and its three answers: accepted, refused for a
// missing CV (the server's declared exception) and refused otherwise.
#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/briefcase/control/BriefcaseAttendeeCommand.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/JobDisplay.h"
#include "attendee/infra/view/mediators/JobDisplayMediator.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/TitleWindowTestSupport.h"
#include "common/infra/view/windows/BaseConfirmationWindowMediator.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/VenueLoopback.h"

namespace vx::attendee::briefcase {
namespace {

using vx::infra::test::titleWindowOf;

const QString HERE = QStringLiteral("LOC_MAIN_HALL_1");
const QString BOOTH = QStringLiteral("BOOTH(1,6,601)");

std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& shown)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = shown;
    return t;
}

class JobPopupLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerBriefcase(context);
    }

    // One of the sample booth's jobs, as its resources list it.
    static std::shared_ptr<flashproxy::job::JobFDTO> job(double id, const QString& title, int qualifications = 0)
    {
        auto j = std::make_shared<flashproxy::job::JobFDTO>();
        j->id = id;
        j->holderPK = BOOTH;
        j->title = text(title);
        j->description = text(QStringLiteral("<p>") + title + QStringLiteral("</p>"));
        for (int i = 0; i < qualifications; ++i) {
            auto q = std::make_shared<flashproxy::job::QualificationFDTO>();
            q->id = 901 + i;
            q->name = text(QStringLiteral("Qualification %1").arg(i + 1));
            j->qualifications << q;
        }
        return j;
    }
    void show(const std::shared_ptr<flashproxy::job::JobFDTO>& item)
    {
        facade()->sendNotification(BriefcaseNotificationNames::SHOW_JOB_VIEW,
                                   std::make_shared<ShowJobViewNotificationPayload>(
                                       ShowJobViewNotificationPayload{item, true, {}}));
        ASSERT_TRUE(pump([&] { return popup() != nullptr; }));
    }
    std::shared_ptr<JobDisplayMediator> popup() const
    {
        return std::dynamic_pointer_cast<JobDisplayMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::JOB_DISPLAY_MEDIATOR + HERE));
    }
    std::shared_ptr<infra::BaseConfirmationWindowMediator> question() const
    {
        return std::dynamic_pointer_cast<infra::BaseConfirmationWindowMediator>(
            facade()->retrieveMediator(infra::CommonInfraMediatorNames::CONFIRMATION_WINDOW + HERE));
    }
    static platform::ui::Button* button(QWidget* view, const QString& id)
    {
        infra::BaseTitleWindowI* window = titleWindowOf(view);
        if (!window)
            return nullptr;
        for (QWidget* b : window->buttons())
            if (b->objectName() == id)
                return qobject_cast<platform::ui::Button*>(b);
        return nullptr;
    }
    void apply()
    {
        const qsizetype before = callsTo(QStringLiteral("leaveApplication")).size();
        platform::ui::Button* applyButton = button(popup()->jobDisplay(), QStringLiteral("applyBtn"));
        ASSERT_TRUE(applyButton);
        applyButton->click();
        ASSERT_TRUE(pump([&] { return callsTo(QStringLiteral("leaveApplication")).size() > before; }));
        // The answer has come once nothing is on its way.
        int frames = 0;
        pump([&] { return platform::remoting::test::networkIdle() && ++frames > 5; });
    }
};

// The application goes to the server with the job, the ticked
// qualifications in the job's order and the booth; the answer closes the popup.
TEST_F(JobPopupLoopback, AnApplicationIsSent)
{
    open();
    const auto analyst = job(801, QStringLiteral("Security Analyst"), 3);
    show(analyst);
    EXPECT_TRUE(titleWindowOf(popup()->jobDisplay())->title().contains(QStringLiteral("Security Analyst")));
    const auto rows = popup()->jobDisplay()->qualificationRows();
    ASSERT_EQ(rows.size(), 3);
    rows[1]->flagCheckBox()->click();
    rows[2]->flagCheckBox()->click();
    apply();
    const auto calls = callsTo(QStringLiteral("leaveApplication"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].destination, QStringLiteral("JobServiceInterface"));
    EXPECT_EQ(calls[0].arguments.value(0).toDouble(), 801);
    const auto ids = calls[0].arguments.value(1).array();
    ASSERT_TRUE(ids);
    ASSERT_EQ(ids->dense.size(), 2);
    EXPECT_EQ(ids->dense[0].toDouble(), 902);
    EXPECT_EQ(ids->dense[1].toDouble(), 903);
    EXPECT_EQ(calls[0].arguments.value(2).toString(), BOOTH);
    EXPECT_FALSE(popup());
}

// Without a CV the server refuses with its declared exception: "Missing CV"
// with the server's text; Create CV opens the platform's CV page outside
// and the job stays open to apply again.
TEST_F(JobPopupLoopback, AMissingCvAsksToCreateOne)
{
    open();
    show(job(802, QStringLiteral("Network Engineer")));
    apply();
    ASSERT_TRUE(question()) << qPrintable(operations().join(' '));
    QWidget* window = titleWindowOf(question()->baseConfirmationWindow())->widget();
    EXPECT_TRUE(vx::test::showsText(window, QStringLiteral("To apply for this job, please create your CV first.")));
    shoot(window, QStringLiteral("job_missing_cv_sample.png"));
    button(question()->baseConfirmationWindow(), QStringLiteral("confirmBtn"))->click();
    ASSERT_TRUE(pump([&] { return !browser.opened.isEmpty(); }));
    EXPECT_EQ(browser.opened.last().url, server.baseUrl() + QStringLiteral("/static/cv/create.html"));
    EXPECT_FALSE(question());
    EXPECT_TRUE(popup());
}

// A job that takes no more applications: the server's refusal shows its
// text in an alert, and the popup stays open as it was.
TEST_F(JobPopupLoopback, AClosedJobsRefusalIsShownAndLeavesThePopupOpen)
{
    open();
    show(job(803, QStringLiteral("Summer Intern")));
    apply();
    EXPECT_EQ(callsTo(QStringLiteral("leaveApplication")).size(), 1);
    ASSERT_TRUE(pump([&] { return vx::test::showsText(application.get(), QStringLiteral("Applications for this job have closed.")); }));
    EXPECT_TRUE(popup());
    EXPECT_FALSE(question());
    EXPECT_TRUE(browser.opened.isEmpty());
}

// Add to Briefcase reaches the server through the briefcase command.
TEST_F(JobPopupLoopback, AddToBriefcaseSendsTheJob)
{
    open();
    show(job(801, QStringLiteral("Security Analyst")));
    button(popup()->jobDisplay(), QStringLiteral("addToBriefcaseBtn"))->click();
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("sendJobToBriefcase")).isEmpty(); }));
    const auto call = callsTo(QStringLiteral("sendJobToBriefcase")).first();
    EXPECT_EQ(call.arguments.value(0).toDouble(), 801);
    EXPECT_EQ(call.arguments.value(1).toString(), BOOTH);
    EXPECT_FALSE(popup());
}

} // namespace
} // namespace vx::attendee::briefcase
