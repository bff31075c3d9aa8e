/*
 * Hooks polls into a webcast's life and turns each poll request into a popup. The same command
 * class serves both stages: the webcast's START_UP makes it bind itself to SHOW_POLL and
 * SHOW_RESULTS, and those notifications then reach it through the same dispatch table. Each
 * request ends in one payload handed to createPopup, with the poll record as its data. UNREGISTER
 * takes the two bindings away again but leaves the poll service proxy registered.
 */
#include "common/poll/control/PollsCommand.h"

#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/poll/PollsNotificationNames.h"
#include "common/poll/view/mediators/PollMediator.h"
#include "common/poll/view/mediators/PollResultsMediator.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/features/poll/impl/PollServiceProxy.h"
#include "proxy/flashproxy/features/poll/pub/PollRecords.h"

namespace vx::common::poll {

using attendee::webcast::KestrovaWebcastNotificationNames;
using platform::mvc::Notification;

// Only files the command class under the Polls entry; SHOW_POLL and SHOW_RESULTS stay unbound
// until START_UP is handled.
void registerPolls(platform::mvc::ClientContext& context)
{
    using attendee::webcast::WebcastSubCommands;
    context.get<WebcastSubCommands>().set(WebcastSubCommands::Polls, platform::mvc::CommandClass::of<PollsCommand>());
}

// Question 12 at 5000 ms gives "pollQuestion12+5000". Seventeen significant digits keep any two
// different double ids apart in the text, and 'g' adds no trailing zeros to whole ones.
QString PollsCommand::popupKey(const QString& prefix, double questionId, qint64 nowMs)
{
    return prefix + QString::number(questionId, 'g', 17) + QLatin1Char('+') + QString::number(nowMs);
}

const platform::mvc::NotificationTable<PollsCommand>& PollsCommand::notifications()
{
    using Self = PollsCommand;
    // Built once and shared by all instances, so the handlers take the command as an argument
    // instead of capturing it. Names without an entry go on to the base class.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(KestrovaWebcastNotificationNames::START_UP, &Self::startUp)
            .on(KestrovaWebcastNotificationNames::UNREGISTER, &Self::unregisterBindings)
            .on(PollsNotificationNames::SHOW_POLL, [](Self& self, const Poll& poll) { self.open(poll, false); })
            .on(PollsNotificationNames::SHOW_RESULTS, [](Self& self, const Poll& poll) { self.open(poll, true); })
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void PollsCommand::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void PollsCommand::startUp()
{
    const auto self = platform::mvc::CommandClass::of<PollsCommand>();
    facade()->registerCommand(PollsNotificationNames::SHOW_POLL, self);
    facade()->registerCommand(PollsNotificationNames::SHOW_RESULTS, self);
    // The proxy outlives unregisterBindings, so a later start-up finds it and keeps it.
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::POLLS_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::poll::PollServiceProxy>());
}

void PollsCommand::unregisterBindings()
{
    facade()->removeCommand(PollsNotificationNames::SHOW_POLL);
    facade()->removeCommand(PollsNotificationNames::SHOW_RESULTS);
}

// Question and results popups differ in mediator, key prefix and title; the data is the same
// record. A null poll opens nothing.
void PollsCommand::open(const Poll& poll, bool results)
{
    if (!poll)
        return;
    const auto& captions = infra::CaptionDictionary::instance();
    const QString pollCaption = captions.translate(QStringLiteral("webcast.buttons.poll"), QStringLiteral("Poll"));
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    if (results) {
        payload->mediatorClass = infra::MediatorClass::of<PollResultsMediator>();
        payload->mediatorClassName = infra::CommonInfraMediatorNames::WEBCAST_POLL_RESULTS_MEDIATOR;
    } else {
        payload->mediatorClass = infra::MediatorClass::of<PollMediator>();
        payload->mediatorClassName = infra::CommonInfraMediatorNames::WEBCAST_POLL_MEDIATOR;
    }
    const qint64 now = platform::runtime::scheduler().currentTimeMs();
    payload->pk = infra::EntityPK(
        popupKey(results ? QStringLiteral("pollResult") : QStringLiteral("pollQuestion"), poll->questionId, now));
    payload->data = poll;
    if (platform::runtime::RunningDevice::isPhone()) {
        // The phone keeps "Poll" for the results too.
        payload->title = pollCaption;
        payload->iconSource = PHONE_POLL_ICON;
    } else {
        // The tablet title is markup, so the translated caption is escaped before it goes in; the
        // phone title above is set as it comes.
        const QString text =
            results ? captions.translate(QStringLiteral("lecture.poll.results"), QStringLiteral("Results")) : pollCaption;
        payload->title = QStringLiteral("<p><span style=\"font-size:40px\">%1</span></p>").arg(text.toHtmlEscaped());
        payload->iconSource = poll_icon;
    }
    createPopup(payload);
}

} // namespace vx::common::poll
