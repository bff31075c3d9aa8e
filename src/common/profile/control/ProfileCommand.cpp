/*
 * Turns the profile feature's notifications into popups, alerts and server calls. A static table
 * maps a notification's name to a method, which checks the body, fills a popup payload with
 * mediator, key and title or data, and hands it to createPopup. Sending a message and blocking a
 * user go to service proxies fetched from the facade, which registerProxies puts there if they are
 * absent. A block is answered later through the handler methods, which send a notification
 * carrying the key that blockUser stored.
 */
#include "common/profile/control/ProfileCommand.h"

#include "attendee/infra/features/FeatureCommands.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "common/profile/view/mediators/ProfileSettingsViewMediator.h"
#include "common/profile/view/mediators/ProfileViewMediators.h"
#include "common/profile/view/mediators/FileUploadViewMediator.h"
#include "common/profile/view/mediators/SendMessageWindowMediator.h"
#include "common/systemlang/SystemLanguageCommandNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/impl/VisitServiceProxy.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <cmath>

namespace vx::common::profile {

using infra::CommonInfraMediatorNames;
using infra::InfraModelProxiesNames;
using Names = ProfileNotificationNames;

namespace {

using infra::caption;

// Cuts the fraction off, so 345.0 and 345.9 both give "345", and NaN gives an empty string that a
// caller can test for. The step through qint64 matters: QString::number on a double keeps six
// significant digits by default and would turn 1234567 into "1.23457e+06", which is useless as a
// key.
QString decimal(double number) { return std::isnan(number) ? QString() : QString::number(qint64(number)); }

} // namespace

// Each proxy is registered only if its name is still free, so an instance that is already there
// stays in use along with whatever state it holds.
void ProfileCommand::registerProxies()
{
    const auto f = facade();
    if (!f->hasProxy(InfraModelProxiesNames::FILES_PROXY))
        f->registerProxy(std::make_shared<flashproxy::files::FileServiceProxy>());
    if (!f->hasProxy(InfraModelProxiesNames::USER_PROXY))
        f->registerProxy(std::make_shared<flashproxy::user::UserServiceProxy>());
    if (!f->hasProxy(InfraModelProxiesNames::VISIT_PROXY))
        f->registerProxy(std::make_shared<flashproxy::visit::VisitServiceProxy>());
}

const platform::mvc::NotificationTable<ProfileCommand>& ProfileCommand::notifications()
{
    using Self = ProfileCommand;
    // Built on the first call and then shared by all instances, so it must hold nothing that
    // belongs to one command; the instance reaches the fallback as self. A name without a row
    // here, such as DELETE_FILE, would end in that fallback.
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::SHOW_SETTINGS_PROFILE_WINDOW, &Self::showSettings)
                                  .on(Names::SHOW_UPDATE_ERROR_MESSAGE, &Self::showUpdateError)
                                  .on(Names::SHOW_BUSINESS_CARD, &Self::showBusinessCard)
                                  .on(Names::SHOW_PROFILE_WINDOW, &Self::showProfile)
                                  .on(Names::SEND_MESSAGE, &Self::sendMessage)
                                  .on(Names::SHOW_MESSAGE_WINDOW, &Self::showMessageWindow)
                                  .on(Names::SHOW_UPLOAD_FILE_WINDOW, &Self::showUploadFile)
                                  .on(Names::BLOCK_USER, &Self::blockUser)
                                  .otherwise([](Self& self, const platform::mvc::Notification& n) {
                                      // The qualified name calls the base class's version
                                      // directly, without virtual dispatch.
                                      self.BaseSimpleCommand::execute(n);
                                  });
    return table;
}

void ProfileCommand::showSettings()
{
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // Without the proxy or its init data the role is unknown, and the window opens as it does for
    // an ordinary visitor; only a known rehearsal visitor gets the alert instead.
    const auto init = main ? main->trovInitData() : nullptr;
    if (init && init->sessionRole == flashproxy::SessionRoleConstants::REHEARSAL_VISITOR) {
        createAlertWindow(caption("common.profile.settings.not.accessible.during.rehearsal",
                                  "Profile windows is not accessible during rehearsal."));
        return;
    }
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<ProfileSettingsViewMediator>();
    payload->mediatorClassName = CommonInfraMediatorNames::PROFILE_SETTINGS_MEDIATOR;
    // The window belongs to no particular user, so its key comes from globalPK() and not from a
    // session, as it does for the upload window.
    payload->pk = infra::EntityPK(globalPK());
    payload->title = caption("common.profile.settings.title", "Profile Settings");
    payload->isDominant = true;
    payload->modal = true;
    createPopup(payload);
}

// Collects the messages in a fixed order: field errors, invalid input, password, existing user.
// One field error plus a password error gives "1. Company - is required" and "2. Wrong password",
// each ending in a newline. An exception with no field errors and no flag set gives an empty text,
// not the general message.
QString ProfileCommand::updateErrorText(const std::shared_ptr<flashproxy::UserSettingsUpdateException>& e, bool hasException)
{
    if (!hasException || !e)
        return caption("common.profile.settings.update.error.message", "Settings contain errors");
    QStringList items;
    for (const auto& field : e->errorFields)
        if (field)
            items << field->fieldName + QStringLiteral(" - ") + field->errorMessage;
    // The flag decides, not the text: a message whose flag is off is left out even when it is
    // filled.
    if (e->invalidInput)
        items << e->invalidInputErrorMessage;
    if (e->passwordUpdateError)
        items << e->passwordUpdateErrorMessage;
    if (e->userAlreadyExistsError)
        items << e->userAlreadyExistsErrorMessage;
    // The three characters removed below are exactly "1. ", the prefix of a lone item; the newline
    // at the end stays. A change to the numbering format has to change that count too.
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i)
        text += QString::number(i + 1) + QStringLiteral(". ") + items.at(i) + QLatin1Char('\n');
    // One item reads without its number.
    if (items.size() == 1)
        text.remove(0, 3);
    return text;
}

void ProfileCommand::showUpdateError(const std::shared_ptr<flashproxy::UserSettingsUpdateException>& exception)
{
    // The notification may come without a body; the null pointer then selects the general message.
    const QString text = updateErrorText(exception, exception != nullptr);
    createAlertWindow(text, caption("common.profile.settings.update.error.ok", "OK"), true,
                      caption("common.profile.settings.update.error.title", "Error"), false);
}

void ProfileCommand::showProfile(const std::shared_ptr<ShowProfileViewNotificationPayload>& data)
{
    if (!data)
        return;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<ProfileViewMediator>();
    payload->mediatorClassName = CommonInfraMediatorNames::PROFILE_MEDIATOR;
    // The user's key wins whenever there is a session; the suffix serves only without one, so a
    // suffix of 345 gives the key "345". A session with an empty userPk does not fall back to the
    // suffix, and no window opens.
    const QString key = data->userSession ? data->userSession->userPk : decimal(data->sessionSuffix);
    if (key.isEmpty())
        return;
    payload->pk = infra::EntityPK(key);
    payload->isWithoutTitle = true;
    // The whole notification payload goes along, not just the session, since the session may be
    // null and the suffix is then all that identifies the user.
    payload->data = data;
    createPopup(payload);
}

// Uses the same user key as a profile window, but under its own mediator name, and the session
// itself is the popup's data.
void ProfileCommand::showBusinessCard(const std::shared_ptr<flashproxy::visit::UserSessionFDTO>& session)
{
    if (!session || session->userPk.isEmpty())
        return;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<BusinessCardViewMediator>();
    payload->mediatorClassName = CommonInfraMediatorNames::BUSINESS_CARD_MEDIATOR;
    payload->pk = infra::EntityPK(session->userPk);
    payload->isWithoutTitle = true;
    payload->data = session;
    createPopup(payload);
}

void ProfileCommand::showUploadFile()
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<FileUploadViewMediator>();
    payload->mediatorClassName = CommonInfraMediatorNames::FILE_UPLOAD_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->title = caption("common.profile.settings.file.upload.title", "Upload File");
    createPopup(payload);
}

void ProfileCommand::showMessageWindow(const std::shared_ptr<ShowMessageWindowNotificationPayload>& data)
{
    if (!data || !data->userSession)
        return;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<SendMessageWindowMediator>();
    payload->mediatorClassName = CommonInfraMediatorNames::SEND_MESSAGE_WINDOW_MEDIATOR;
    // Keyed by the session's suffix, unlike the profile and the business card, which use userPk.
    payload->pk = infra::EntityPK(decimal(data->userSession->sessionSuffix));
    payload->title = caption("common.profile.send.a.message.title", "Send a message");
    payload->data = data;
    createPopup(payload);
}

void ProfileCommand::sendMessage(const std::shared_ptr<SendMessageWindowNotificationPayload>& data)
{
    // Trimming is only for the test: a message of spaces or line breaks is dropped, while " hi "
    // is sent with its spaces.
    if (!data || data->message.trimmed().isEmpty())
        return;
    // The answer returns to this command, whose sendMessageHandleReturn does nothing, so a
    // successful send shows no sign here.
    const auto users = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(InfraModelProxiesNames::USER_PROXY);
    if (users)
        users->sendMessage(infra::handlerOf<flashproxy::user::SendMessageHandlerInterface>(this), data->userSession,
                           data->message, data->conversationId, data->sendBusinessCard);
}

void ProfileCommand::blockUser(const std::shared_ptr<BlockUserNotificationPayload>& data)
{
    const auto visits = facade()->retrieveProxyAs<flashproxy::visit::VisitServiceInterface>(InfraModelProxiesNames::VISIT_PROXY);
    if (!data || !visits)
        return;
    // Must be set before the request, because both answer handlers read it and the answer itself
    // does not bring the user's key. It holds one key, that of the latest block. Without a session
    // the key is empty, yet the request still goes out.
    _blockedUserPk = data->userSession ? data->userSession->userPk : QString();
    visits->blockUser(infra::handlerOf<flashproxy::visit::BlockUserHandlerInterface>(this), data->userSession,
                      data->eventInfo, data->comment);
}

void ProfileCommand::blockUserHandleReturn() { facade()->sendNotification(Names::BLOCK_USER_SUCCESSFUL, _blockedUserPk); }

// The exception's content is not passed on; listeners get only the user's key, the same body as on
// success, and tell the outcome by the notification's name.
void ProfileCommand::blockUserHandleOperationNotAllowedException(const std::shared_ptr<flashproxy::OperationNotAllowedException>&)
{
    facade()->sendNotification(Names::BLOCK_USER_UNSUCCESSFUL, _blockedUserPk);
}

void registerProfile(platform::mvc::ClientContext& context)
{
    // Declares the command's class, not an instance, and names the system language command as the
    // one it follows.
    context.get<attendee::FeatureCommands>().declare(attendee::FeatureCommand{
        .command = platform::mvc::CommandClass::of<ProfileCommand>(),
        .follows = {vx::common::systemlang::SystemLanguageCommandNames::SYSTEM_LANGUAGE_COMMAND}});
}

} // namespace vx::common::profile
