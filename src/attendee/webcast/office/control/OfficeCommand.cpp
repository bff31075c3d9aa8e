/*
 * Turns each reply that arrives from the office service into a popup. The command is set as the
 * webcast's office sub-command, and its notification table sends a new-note message to showReply
 * and everything else to the base command. Start-up makes sure the service proxy exists.
 * Unregister stops listening and closes the popups still open, but leaves the proxy in place.
 */
#include "attendee/webcast/office/control/OfficeCommand.h"

#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/qna/view/mediators/NoteAnswerViewMediator.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/office/impl/OfficeServiceProxy.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "standaloneWebcast/model/interfaces/KestrovaWebcastApplicationProxyInterface.h"

#include <QTextDocument>

#include <utility>

namespace vx::attendee::webcast {

using flashproxy::office::NewReplyFDTO;
using flashproxy::office::OfficeServiceInterfaceConstants;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;

namespace {

// Walks from the reply to the user record and gives null as soon as one of the outer links is
// missing. The last link may be null too, so callers test the result.
std::shared_ptr<flashproxy::user::UserInfoFDTO> senderOf(const NewReplyFDTO& reply)
{
    if (!reply.reply || !reply.reply->senderInfo || !reply.reply->senderInfo->userInfo)
        return nullptr;
    return reply.reply->senderInfo->userInfo->userInfo;
}

// The display name wins whenever the record has one; otherwise first and last name are joined, as
// in "Anna Berg". An unknown sender gives an empty string, and the popup's title then ends after
// its caption.
QString senderName(const NewReplyFDTO& reply)
{
    const auto user = senderOf(reply);
    if (!user)
        return {};
    if (user->displayName)
        return user->displayName->name;
    return user->firstName + QLatin1Char(' ') + user->lastName;
}

} // namespace

void registerOffice(platform::mvc::ClientContext& context)
{
    context.get<WebcastSubCommands>().set(WebcastSubCommands::Office, platform::mvc::CommandClass::of<OfficeCommand>());
}

OfficeCommand::OfficeCommand()
    : OfficeCommand(KestrovaWebcastNotificationNames::START_UP, KestrovaWebcastNotificationNames::UNREGISTER)
{
}

OfficeCommand::OfficeCommand(platform::mvc::Message<QWidget*> startUp, QString unregister)
    : NotificationTableCommand(std::move(startUp), std::move(unregister))
{
}

// Built once and shared by all instances, which is why the handlers take the command as an
// argument. The fallback names ModuleCommand::execute explicitly, so names not listed here, such
// as start-up and unregister, get the base's handling.
const platform::mvc::NotificationTable<OfficeCommand>& OfficeCommand::notifications()
{
    using Self = OfficeCommand;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(OfficeServiceInterfaceConstants::NewNoteReceivedNotification, &Self::showReply)
            .otherwise([](Self& self, const Notification& n) { self.ModuleCommand::execute(n); });
    return table;
}

void OfficeCommand::registerProxies()
{
    // Registered only when absent, because the proxy outlives this command: a second start-up
    // finds the earlier one and keeps it.
    registerProxyWhenAbsent<flashproxy::office::OfficeServiceProxy>(InfraModelProxiesNames::OFFICE_PROXY);
}

void OfficeCommand::registerMediators(QWidget*) {}

void OfficeCommand::unregister()
{
    // The stub stays: other locations hear their replies through it too.
    facade()->removeCommand(OfficeServiceInterfaceConstants::NewNoteReceivedNotification);
    // The replies' popups belong to the webcast being left and must not stay
    // over the next location. Matched by name alone: the application may hold
    // the next location already.
    const auto application = std::dynamic_pointer_cast<infra::ApplicationFacade>(facade());
    // With a facade of another type there is no mediator list to go through, so only the command
    // is removed.
    if (!application)
        return;
    // The names are taken into a list of their own before anything is removed. The hasMediator
    // check in the loop covers a mediator that went away while an earlier one was being removed.
    // The prefix match finds the popups whatever follows NAME in their own names.
    const QStringList names = application->mediatorList();
    for (const QString& name : names)
        if (name.startsWith(NoteAnswerViewMediator::NAME) && application->hasMediator(name))
            application->removeMediator(name);
}

void OfficeCommand::showReply(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    // A null message or a record of another type ends here without a popup.
    const auto reply = message ? std::dynamic_pointer_cast<NewReplyFDTO>(message->flashDTO.record()) : nullptr;
    if (!reply)
        return;
    const auto application = facade()->retrieveProxyAs<standaloneWebcast::KestrovaWebcastApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const QString locationPK = application ? application->locationPK() : QString();
    // NaN stands for a reply without a note, and the key below is then the location's key alone.
    // Otherwise the id is written without decimals: location "77" and note 12 give "7712". The 'f'
    // format matters, since the default would write 1234567 as 1.23457e+06 and let neighbouring
    // notes share a key.
    const double noteId = reply->note ? reply->note->noteId : qQNaN();
    const auto& captions = infra::CaptionDictionary::instance();

    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<NoteAnswerViewMediator>();
    payload->mediatorClassName = KestrovaWebcastMediatorNames::QNA_ANSWER_MEDIATOR;
    // One popup per location and note.
    payload->pk = infra::EntityPK(locationPK + (qIsNaN(noteId) ? QString() : QString::number(noteId, 'f', 0)));
    // The phone title is a fixed caption without the sender's name.
    if (platform::runtime::RunningDevice::isPhone()) {
        payload->title = captions.translate(QStringLiteral("lecture.office.new.message.title"), QStringLiteral("New Message"));
    } else {
        // The name is typed by a user and may look like markup. In that case the whole title is
        // escaped and wrapped in a span, because escaped text alone could be taken for plain text
        // and show its entities. An ordinary title stays as it is.
        QString title = captions.translate(QStringLiteral("lecture.office.new.message"), QStringLiteral("New message from"))
                        + QLatin1Char(' ') + senderName(*reply);
        // The window reads markup as rich text: a sender's name is shown as typed.
        if (Qt::mightBeRichText(title))
            title = QStringLiteral("<span>") + title.toHtmlEscaped() + QStringLiteral("</span>");
        payload->title = title;
    }
    // The whole reply record goes along as the popup's data, so the mediator can read more than
    // the title shows.
    payload->data = reply;
    createPopup(payload);
}

} // namespace vx::attendee::webcast
