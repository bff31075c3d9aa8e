/*
 * Answers the files notifications: it opens the files and description popups, passes votes to the
 * file service and decides where a file's link leads. Each notification is routed through one
 * table to its method. Popups are described in a payload and handed to the base class to create,
 * while links end as further notifications for a confirmation, a move or the browser. A vote is
 * the one request with a later answer: the service calls back into this command, which announces
 * the rated file.
 */
#include "attendee/files/control/FilesAttendeeCommand.h"

#include "attendee/files/FilesNotificationNames.h"
#include "attendee/files/view/mediators/FilesViewMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/systemlang/SystemLanguageCommandNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <cmath>

namespace vx::attendee::files {

using flashproxy::files::FileFDTO;
using Names = FilesNotificationNames;

namespace {

using infra::caption;

const QString LOCATION = QStringLiteral("LOCATION");

} // namespace

FilesAttendeeCommand::FilesAttendeeCommand() : app_path(mobile::MobileAccessLayer::manager().applicationPath()) {}

// An already registered files proxy is kept; a new one is made only when none is there under that
// name.
void FilesAttendeeCommand::registerProxies()
{
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::FILES_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::files::FileServiceProxy>());
}

// The table is built on the first call and shared by all instances, which works because it holds
// member pointers and a handler taking the instance as an argument. Names it doesn't list go on to
// the base class.
const platform::mvc::NotificationTable<FilesAttendeeCommand>& FilesAttendeeCommand::notifications()
{
    using Self = FilesAttendeeCommand;
    using Notification = platform::mvc::Notification;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_FILES, &Self::showFiles)
            .on(Names::SHOW_FILE_DESCRIPTION, &Self::showFileDescription)
            .on(Names::RATE_FILE, &Self::rateFile)
            .on(Names::VIEW_FILE, &Self::viewFile)
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

// An absent list and an empty one differ: without a list the payload carries no data, while an
// empty list is still passed on as the files to show.
void FilesAttendeeCommand::showFiles(const std::optional<QList<std::shared_ptr<FileFDTO>>>& files)
{
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<FilesViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::FILES_MEDIATOR;
    // The popup is keyed by the current location, so each room has its own. Without the
    // application proxy the key is empty.
    payload->pk = infra::EntityPK(main ? main->locationPK() : QString());
    payload->title = caption("attendee.files.title", "Files");
    // None: the current webcast's files.
    if (files)
        payload->data = std::make_shared<FilesPopupData>(FilesPopupData{*files});
    createPopup(payload);
}

void FilesAttendeeCommand::showFileDescription(const std::shared_ptr<FileFDTO>& file)
{
    if (!file)
        return;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<FileDescriptionViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::FILE_DESCRIPTION_MEDIATOR;
    // Keyed globally and not by location, so the description isn't bound to the room it was opened
    // from and can stay when the attendee moves on.
    payload->pk = infra::EntityPK(globalPK());
    // A missing title or description becomes empty text; only a missing file stops the popup.
    payload->title = file->title ? file->title->displayName : QString();
    payload->data = std::make_shared<FileDescriptionData>(
        FileDescriptionData{file->description ? file->description->displayName : QString()});
    createPopup(payload);
}

// Passes this command as the handler, so the answer arrives in rateFileHandleReturn. Without a
// vote or a service nothing is sent.
void FilesAttendeeCommand::rateFile(const std::shared_ptr<RatingEvent>& vote)
{
    const auto service = facade()->retrieveProxyAs<flashproxy::files::FileServiceInterface>(
        infra::InfraModelProxiesNames::FILES_PROXY);
    if (vote && service)
        service->rateFile(infra::handlerOf<flashproxy::files::RateFileHandlerInterface>(this), vote->targetId,
                          vote->rating, vote->targetHolderPk);
}

// An answer without a file announces nothing, so the rows keep the rating they show.
void FilesAttendeeCommand::rateFileHandleReturn(const std::shared_ptr<FileFDTO>& result)
{
    if (result)
        facade()->sendNotification(Names::FILE_RATING_UPDATED, result);
}

// The checks run from the narrowest case to the widest: a location in another event asks first, a
// location in this event moves there, and all other link types open outside, whatever event they
// name.
void FilesAttendeeCommand::viewFile(const std::shared_ptr<flashproxy::LinkFDTO>& link)
{
    if (!link)
        return;
    // A relative address is completed with the dynamic base, so "docs/a.pdf" and "/docs/a.pdf"
    // both become the base followed by "/docs/a.pdf"; one with its own scheme stays as written.
    const QString address = addDynamicUrl(link->fullUrl);
    const auto vars = flashVarsProxy();
    // Two unknown event ids are no sign of another event.
    const double here = vars ? vars->exhibitionId() : qQNaN();
    // NaN never equals itself, so two unknown ids need the second test. If only one is unknown,
    // say 42 against NaN, both tests fail and the link counts as another event.
    const bool sameEvent = link->exhibitionId == here || (std::isnan(link->exhibitionId) && std::isnan(here));
    if (link->linkType == LOCATION && !sameEvent) {
        infra::BaseConfirmationWindowData texts;
        texts.title = caption("relatedEvents.winTitle", "Leaving Event");
        texts.description = caption("relatedEvents.popup.message",
                                    "You have requested to be transferred to another event.\n"
                                    "Your registration information will be carried through but you may be prompted "
                                    "for additional information.\nWould you like to proceed?");
        texts.confirmBtnText = caption("relatedEvents.buttons.ok", "OK");
        texts.denyBtnText = caption("relatedEvents.buttons.cancel", "Cancel");
        // OK opens the address in a new browser window; Cancel and the close icon only close.
        auto confirmation = std::make_shared<infra::ConfirmationWindowNotificationPayload>(
            platform::mvc::Notification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, address),
            infra::EntityPK(infra::FlashVarsProxyI::GLOBAL_PK), texts);
        // The browser notification travels inside the confirmation and is sent only on OK, so this
        // method must return without opening anything itself.
        facade()->sendNotification(infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW, confirmation);
        return;
    }
    // Only locations of this event get here, as the branch above has returned for the others. The
    // move uses the link's location fields and ignores its address.
    if (link->linkType == LOCATION) {
        facade()->sendNotification(
            AttendeeNotificationNames::CHANGE_LOCATION,
            std::make_shared<infra::ChangeLocationPayload>(link->locationPK, link->locationType, link->nodeId));
        return;
    }
    // Done only in the attendee application and only for links that lead outside. It comes before
    // the address check, so the place is saved even when there is nothing to open; an empty
    // location is not saved, which leaves the earlier state alone.
    if (app_path == QLatin1String("attendee")) {
        // A later launch returns to the location the attendee stands in.
        const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
            infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
        if (main && !main->locationPK().isEmpty())
            mobile::MobileAccessLayer::manager().saveState(
                infra::ChangeLocationPayload(main->locationPK(), main->locationType(), main->nodeId()));
    }
    // A link without an address ends here silently.
    if (!address.isEmpty())
        facade()->sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, address);
}

// Only declares the command, naming the system language command as the one it follows; the files
// proxy is registered separately, in registerProxies.
void registerFiles(platform::mvc::ClientContext& context)
{
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<FilesAttendeeCommand>(),
        .follows = {vx::common::systemlang::SystemLanguageCommandNames::SYSTEM_LANGUAGE_COMMAND}});
}

} // namespace vx::attendee::files
