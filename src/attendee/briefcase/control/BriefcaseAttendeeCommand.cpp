/*
 * Answers the briefcase notifications by opening popups and calling the server. The table in
 * notifications picks a handler; those that open a window fill a PopupNotificationPayload with
 * mediator class, name, key and title and pass it to createPopup. Server calls go through proxies
 * looked up by name on the facade, so the office and job calls need registerProxies, or another
 * feature, to have registered theirs first. The command itself is the handler for the answers to
 * those calls.
 */
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "attendee/agenda/control/AgendaAttendeeCommand.h"
#include "attendee/briefcase/control/BriefcaseAttendeeCommand.h"

#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/briefcase/view/components/BriefcaseView.h"
#include "attendee/briefcase/view/mediators/BriefcaseViewMediator.h"
#include "attendee/briefcase/view/mediators/MessageViewMediator.h"
#include "attendee/infra/view/mediators/JobDisplayMediator.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"
#include "proxy/flashproxy/features/job/impl/JobServiceProxy.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/office/impl/OfficeServiceProxy.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/student/impl/StudentServiceProxy.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::briefcase {

using Names = BriefcaseNotificationNames;
using infra::InfraModelProxiesNames;

namespace {

const QString& REHEARSAL_VISITOR = flashproxy::SessionRoleConstants::REHEARSAL_VISITOR;

} // namespace

// Each proxy is created only while its name is free, so an instance another feature has already
// registered stays in use together with its state.
void BriefcaseAttendeeCommand::registerProxies()
{
    if (!facade()->hasProxy(InfraModelProxiesNames::OFFICE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::office::OfficeServiceProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::FILES_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::files::FileServiceProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::STUDENT_SERVICE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::student::StudentServiceProxy>());
    // The job service is What's New's; registered here while that feature may be missing.
    if (!facade()->hasProxy(InfraModelProxiesNames::JOBS_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::job::JobServiceProxy>());
}

// The handler's parameter type is the body its sender must supply: VIEW_MESSAGE, for instance, has
// to carry a shared pointer to ViewMessageNotificationPayload. CONTACT_REMOVED has no row here, so
// if it arrives it takes the otherwise branch.
const platform::mvc::NotificationTable<BriefcaseAttendeeCommand>& BriefcaseAttendeeCommand::notifications()
{
    using Self = BriefcaseAttendeeCommand;
    // Built on the first call and shared by all instances, which is why the rows hold member
    // pointers and the lambda receives self instead of capturing this.
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::SHOW_BRIEFCASE_WINDOW, &Self::showBriefcaseWindow)
                                  .on(Names::VIEW_MESSAGE, &Self::viewMessage)
                                  .on(Names::SHOW_JOB_VIEW, &Self::showJobView)
                                  .on(Names::ADD_JOB_TO_BRIEFCASE, &Self::addJobToBriefcase)
                                  .otherwise([](Self& self, const platform::mvc::Notification& n) {
                                      // The qualified call runs the base version directly,
                                      // whatever execute this class may override.
                                      self.BaseSimpleCommand::execute(n);
                                  });
    return table;
}

// A rehearsal visitor gets an alert in place of the window. For the title, both values go into a
// single arg call, so a percent marker inside a translated caption is left as it stands and not
// filled in again.
void BriefcaseAttendeeCommand::showBriefcaseWindow()
{
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // If the main proxy or its init data is absent, the role is unknown and the window opens as
    // for any other role.
    const auto trov = main ? main->trovInitData() : nullptr;
    if (trov && trov->sessionRole == REHEARSAL_VISITOR) {
        createAlertWindow(infra::CaptionDictionary::instance().translate(
            QStringLiteral("attendee.briefcase.not.accessible.during.rehearsal"),
            QStringLiteral("Briefcase is not accessible during rehearsal.")));
        return;
    }
    auto popup = std::make_shared<infra::PopupNotificationPayload>();
    popup->mediatorClass = infra::MediatorClass::of<BriefcaseViewMediator>();
    popup->mediatorClassName = AttendeeMediatorNames::BRIEFCASE_MEDIATOR;
    popup->pk = infra::EntityPK(globalPK());
    // Rich text at the window's title size; the caption is text, escaped.
    popup->title = QStringLiteral("<span style=\"font-size:%1px\">%2</span>")
                       .arg(QString::number(BriefcaseViewStyle::standard().titleSize),
                            infra::CaptionDictionary::instance()
                                .translate(QStringLiteral("attendee.briefcase.title"), QStringLiteral("Briefcase"))
                                .toHtmlEscaped());
    popup->iconSource = BriefcaseViewStyle::standard().windowIconSource;
    popup->hasTitleSeparatorLine = false;
    popup->isDominant = true;
    createPopup(popup);
}

// A null body or conversation does nothing. The popup opens without waiting for the server, since
// the conversation it shows came with the notification.
void BriefcaseAttendeeCommand::viewMessage(const std::shared_ptr<ViewMessageNotificationPayload>& payload)
{
    if (!payload || !payload->message)
        return;
    const auto& conversation = payload->message;
    // Without an office proxy only the server call is dropped; the popup still opens.
    if (const auto office = facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(
            InfraModelProxiesNames::OFFICE_PROXY))
        office->viewMessage(infra::handlerOf<flashproxy::office::ViewMessageHandlerInterface>(this),
                            conversation->conversationId);
    auto popup = std::make_shared<infra::PopupNotificationPayload>();
    popup->mediatorClass = infra::MediatorClass::of<MessageViewMediator>();
    popup->mediatorClassName = AttendeeMediatorNames::MESSAGE_MEDIATOR;
    // Fifteen significant digits keep long ids apart: with the default six, 1234567 and 1234568
    // would both become 1.23457e+06 and share one popup key.
    popup->pk = infra::EntityPK(QString::number(conversation->conversationId, 'g', 15));
    // The QPointer reads as null if the view has been destroyed in the meantime, which leaves the
    // popup without a parent.
    popup->container = payload->parentContainer;
    popup->title = infra::CaptionDictionary::instance().translate(QStringLiteral("attendee.briefcase.messages.title"),
                                                                   QStringLiteral("Conversation"));
    popup->data = conversation;
    createPopup(popup);
}

void BriefcaseAttendeeCommand::showJobView(const std::shared_ptr<ShowJobViewNotificationPayload>& payload)
{
    if (!payload || !payload->item)
        return;
    // Without the main proxy the location key is empty, and job popups then share that empty key.
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    auto popup = std::make_shared<infra::PopupNotificationPayload>();
    popup->mediatorClass = infra::MediatorClass::of<JobDisplayMediator>();
    popup->mediatorClassName = AttendeeMediatorNames::JOB_DISPLAY_MEDIATOR;
    // One job popup per location: a second job brings the open one forward.
    popup->pk = infra::EntityPK(main ? main->locationPK() : QString());
    popup->container = payload->parentContainer;
    // The title is text, never markup: escaped inside a span.
    const QString title = payload->item->title ? payload->item->title->displayName : QString();
    // Joined with plus and not with arg, so percent signs in a job title need no care. A job
    // without a title gives an empty span.
    popup->title = QStringLiteral("<span>") + title.toHtmlEscaped() + QStringLiteral("</span>");
    // The whole payload goes along, not just the job, so the mediator also receives the sender's
    // other settings.
    popup->data = payload;
    createPopup(popup);
}

// Sends the job's id and its holder's key, for example 801 with BOOTH(1,6,601). With no job or no
// job proxy nothing is sent and no message appears.
void BriefcaseAttendeeCommand::addJobToBriefcase(const std::shared_ptr<flashproxy::job::JobFDTO>& job)
{
    const auto jobs = facade()->retrieveProxyAs<flashproxy::job::JobServiceInterface>(InfraModelProxiesNames::JOBS_PROXY);
    if (job && jobs)
        jobs->sendJobToBriefcase(infra::handlerOf<flashproxy::job::SendJobToBriefcaseHandlerInterface>(this), job->id,
                                 job->holderPK);
}

// The declaration goes into the FeatureCommands of the given context only, so each context that
// should answer these notifications needs its own call.
void registerBriefcase(platform::mvc::ClientContext& context)
{
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<BriefcaseAttendeeCommand>(),
        .follows = {QString::fromLatin1(agenda::AgendaAttendeeCommand::QUALIFIED_NAME)}});
}

} // namespace vx::attendee::briefcase
