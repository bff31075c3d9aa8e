#include "attendee/briefcase/control/BriefcaseAttendeeCommand.h"

#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/mediators/JobDisplayMediator.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "proxy/flashproxy/features/job/impl/JobServiceProxy.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::briefcase {

using Names = BriefcaseNotificationNames;
using infra::InfraModelProxiesNames;

void BriefcaseAttendeeCommand::registerProxies()
{
    if (!facade()->hasProxy(InfraModelProxiesNames::JOBS_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::job::JobServiceProxy>());
}

void BriefcaseAttendeeCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<BriefcaseAttendeeCommand>();
    for (const QString& name : {Names::SHOW_JOB_VIEW, Names::ADD_JOB_TO_BRIEFCASE})
        facade()->registerCommand(name, self);
}

void BriefcaseAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    if (notification.getName() == Names::SHOW_JOB_VIEW)
        showJobView(notification);
    else if (notification.getName() == Names::ADD_JOB_TO_BRIEFCASE)
        addJobToBriefcase(notification);
    else
        BaseSimpleCommand::execute(notification);
}

void BriefcaseAttendeeCommand::showJobView(const platform::mvc::Notification& notification)
{
    const auto payload =
        notification.hasBody() ? notification.bodyAs<std::shared_ptr<ShowJobViewNotificationPayload>>() : nullptr;
    if (!payload || !payload->item)
        return;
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
    popup->title = QStringLiteral("<span>") + title.toHtmlEscaped() + QStringLiteral("</span>");
    popup->data = payload;
    createPopup(popup);
}

void BriefcaseAttendeeCommand::addJobToBriefcase(const platform::mvc::Notification& notification)
{
    const auto job = notification.hasBody() ? notification.bodyAs<std::shared_ptr<flashproxy::job::JobFDTO>>() : nullptr;
    const auto jobs = facade()->retrieveProxyAs<flashproxy::job::JobServiceInterface>(InfraModelProxiesNames::JOBS_PROXY);
    if (job && jobs)
        jobs->sendJobToBriefcase(infra::handlerOf<flashproxy::job::SendJobToBriefcaseHandlerInterface>(this), job->id,
                                 job->holderPK);
}

void registerBriefcase() { FeatureCommands::declare(platform::mvc::CommandClass::of<BriefcaseAttendeeCommand>()); }

} // namespace vx::attendee::briefcase
