/*
 * Fills two windows built on the same view: a business card and the fuller profile window derived
 * from it. Each starts in init, asks the user service for a profile through requestProfile, and
 * fills the view when the answer reaches getUserProfileHandleReturn; the profile window skips the
 * request when its payload already carries a profile. The answer is kept in _userProfile, which
 * the later steps and click handlers read together with _userSession. A null answer raises an
 * alert and closes the window. Clicks mostly leave as notifications, and attachControls decides
 * from the user's privileges whether they act or are refused. The file listeners depend on
 * _hasFiles, so the file list must be built before attachControls runs.
 */
#include "common/profile/view/mediators/ProfileViewMediators.h"

#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/files/FilesNotificationNames.h"
#include "attendee/files/view/components/events/FilesEvent.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "attendee/infra/model/FileViewing.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/view/components/ProfileDetailsGrid.h"
#include "common/profile/view/renderers/ProfileViewCommunicationItemRenderer.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterface.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QUrl>

namespace vx::common::profile {

using flashproxy::user::FieldValueFDTO;
using flashproxy::user::UserCommunicationOptionFDTO;
using flashproxy::user::UserProfileFDTO;
using infra::InfraModelProxiesNames;
using platform::ui::Event;

namespace {

using infra::caption;

// This application name changes the rules in three places: mayBlock lets its producers block,
// isProfilePrivileged counts its speakers as privileged, and setCommunicationMenu drops message,
// Skype and chat for it.
const QString DROMLET = QStringLiteral("Dromlet");

// A public profile address is offered only when it is a page the browser
// opens: an address of a script or of no host would be refused by the gate.
bool isWebAddress(const QString& address)
{
    // Strict parsing makes a malformed address invalid instead of letting Qt repair it. Only
    // surrounding blanks are forgiven, because the text is trimmed first.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address carrying a user name or password before the host is refused too, even when its
    // scheme and host are fine.
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty() && url.userInfo().isEmpty();
}

} // namespace

// Turns server fields into grid rows plus one sample row, typical, built from the longest label
// and the longest value. These two may come from different fields, so the sample need not equal
// any real row. The rows themselves keep their full text; only the sample is cut or padded.
DetailsGridRows detailsGridRowsOf(const QList<std::shared_ptr<FieldValueFDTO>>& fields)
{
    using M = BusinessCardViewMediator;
    DetailsGridRows result;
    QString longestName;
    QString longestValue;
    for (const auto& field : fields) {
        // A null field is not skipped: it still yields a row with the label ":" and an empty
        // value, so the row count equals the field count. The colon is part of the label from here
        // on and counts in its length.
        ProfileAttendeeData row(field ? field->fieldLabel + QLatin1Char(':') : QStringLiteral(":"),
                                field ? field->fieldValue : QString());
        if (result.rows.isEmpty()) {
            longestName = row.name;
            longestValue = row.value;
        } else {
            // The comparison is strict, so of two labels of equal length the earlier one stays.
            // The values below follow the same rule.
            if (row.name.size() > longestName.size())
                longestName = row.name;
            if (row.value.size() > longestValue.size())
                longestValue = row.value;
        }
        result.rows << row;
    }
    // Without rows there is no sample to build, so typical and requestedRowCount keep their
    // defaults. Callers must test for empty rows before using either.
    if (result.rows.isEmpty())
        return result;
    // The budget is taken before any cut: the value gets what the label leaves free.
    const qsizetype budget = M::MAX_CHARS_IN_VALUE + (M::MAX_CHARS_IN_NAME - longestName.size());
    // An overlong label would make the budget smaller than the value's own limit, so this branch
    // ignores the budget and cuts each part to its own limit. With limits of, say, 20 and 30, a
    // label of 25 becomes 20 and a value of 50 becomes 30, while a shorter value is left unpadded.
    if (longestName.size() > M::MAX_CHARS_IN_NAME) {
        longestName.truncate(M::MAX_CHARS_IN_NAME);
        if (longestValue.size() > M::MAX_CHARS_IN_VALUE)
            longestValue.truncate(M::MAX_CHARS_IN_VALUE);
    } else if (longestValue.size() > budget) {
        // With the same supposed limits of 20 and 30, a longest label of 12 leaves a budget of 38,
        // so a value of 50 is cut to 38.
        longestValue.truncate(budget);
    } else if (longestValue.size() < budget) {
        // Padding brings label and value together to the sum of both limits: a label of 12 and a
        // value of 10 get 28 filler letters, making 50. The sample's total length then does not
        // depend on how short the real texts are.
        longestValue += QString(budget - longestValue.size(), QLatin1Char('x'));
    }
    result.typical = ProfileAttendeeData(longestName, longestValue);
    // A short list asks for one row more than it has, for example 5 for 4 rows when the limit
    // allows 4. A longer list leaves requestedRowCount at its default.
    if (result.rows.size() <= M::MAX_ROWS_IN_DATAGRID)
        result.requestedRowCount = int(result.rows.size()) + 1;
    return result;
}

// ---- Business card --------------------------------------------------------------------------

BusinessCardViewMediator::BusinessCardViewMediator(infra::EntityPK pk, ProfileView* view, QWidget* container,
                                                   bool isPopup, UserSessionPtr session, const QString& name)
    : BaseMediator(std::move(pk), name, view, container, isPopup), _userSession(std::move(session))
{
}

// Makes the view itself and hands it on. Only an embedded view gets the container as parent and is
// shown here; a popup, or a call without a container, passes on a view that is still parentless
// and hidden.
std::shared_ptr<BusinessCardViewMediator> BusinessCardViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                           bool isPopup, const UserSessionPtr& session)
{
    auto* view = new ProfileView;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, session);
}

std::shared_ptr<BusinessCardViewMediator> BusinessCardViewMediator::createUsingComponent(
    const infra::EntityPK& pk, ProfileView* view, QWidget* container, bool isPopup, const UserSessionPtr& session)
{
    return registered(construct<BusinessCardViewMediator>(pk, view, container, isPopup, session));
}

// Gives null when the view is missing or of another type, which is why the methods test the result
// before touching a widget.
ProfileView* BusinessCardViewMediator::profileView() const { return qobject_cast<ProfileView*>(view()); }

void BusinessCardViewMediator::init(Event*)
{
    ProfileView* v = profileView();
    if (!v)
        return;
    // The view is initialized before its state is set and before the profile is requested, so the
    // answer finds the widgets it fills.
    v->initialize();
    v->setCurrentState(ProfileView::BUSINESS_CARD_STATE);
    requestProfile();
}

// Sends nothing when the user service or the session is missing, and reports nothing either; the
// window then stays as init left it. The answer goes to the getUserProfileHandleReturn of the
// actual class, so both windows share this request.
void BusinessCardViewMediator::requestProfile()
{
    const auto users = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(InfraModelProxiesNames::USER_PROXY);
    if (users && _userSession)
        users->getUserProfile(infra::handlerOf<flashproxy::user::GetUserProfileHandlerInterface>(this), _userSession);
}

// Returns true when there was no profile and the window has been told to close. The caller must
// then return at once, since it would otherwise read a null profile.
bool BusinessCardViewMediator::closeWithoutProfile(const UserProfilePtr& profile)
{
    if (profile)
        return false;
    sendNotification(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW,
                     std::make_shared<infra::AlertWindowNotificationPayload>(infra::AlertWindowNotificationPayload{
                         caption("common.profile.not.available", "This profile is not available."), QString(), true,
                         QString(), false, {}}));
    closePopupHandler();
    return true;
}

void BusinessCardViewMediator::getUserProfileHandleReturn(const std::shared_ptr<UserProfileFDTO>& profile)
{
    // The answer is stored before it is checked, so a null one also clears the profile held until
    // now.
    _userProfile = profile;
    ProfileView* v = profileView();
    if (!v || closeWithoutProfile(profile))
        return;
    setNameTitleAndImage();
    setWindowDataGrid(profile->businessCardDetails);
    v->detailsList()->invalidateTypicalItem();
    centerWindow();
    // Comes last, once the names, picture and grid are in place; the early return above means it
    // is not reached for a missing profile.
    initDone();
}

// Without user info the view is left as it was. With user info but no display name, the texts
// become empty and the title and company labels are hidden, while the name label keeps its
// visibility.
void BusinessCardViewMediator::setNameTitleAndImage()
{
    ProfileView* v = profileView();
    const auto info = _userProfile ? _userProfile->userInfo : nullptr;
    if (!v || !info)
        return;
    const auto display = info->displayName;
    const QString name = display ? display->name : QString();
    const QString title = display ? display->title : QString();
    const QString company = display ? display->company : QString();
    v->nameLabel()->setText(name);
    v->titleLabel()->setText(title);
    v->titleLabel()->setVisible(!title.isEmpty());
    v->companyLabel()->setText(company);
    v->companyLabel()->setVisible(!company.isEmpty());
    // An absent picture must stay an empty source: passing it through addStaticUrl is avoided so
    // that no address is built from nothing.
    v->profileImage()->setSource(info->avatarUrl.isEmpty() ? QString() : addStaticUrl(info->avatarUrl));
}

// Returns the rows even when there is no view to show them. An empty list hides the whole group
// and leaves the grid's earlier content untouched behind it.
QList<ProfileAttendeeData> BusinessCardViewMediator::setWindowDataGrid(const QList<std::shared_ptr<FieldValueFDTO>>& fields)
{
    ProfileView* v = profileView();
    const DetailsGridRows grid = detailsGridRowsOf(fields);
    if (!v)
        return grid.rows;
    v->detailsListGroup()->setVisible(!grid.rows.isEmpty());
    if (grid.rows.isEmpty())
        return {};
    v->setTypicalItem(grid.typical);
    v->detailsList()->setRows(grid.rows);
    v->detailsList()->setRequestedRowCount(grid.requestedRowCount);
    return grid.rows;
}

// Called after the card is filled and again whenever the details list changes size, because new
// rows can alter the window's height. An embedded view is left to its container.
void BusinessCardViewMediator::centerWindow()
{
    if (_isPopup)
        sendNotification(infra::InfraControlNotificationNames::CENTER_POPUP, self());
}

void BusinessCardViewMediator::setupCommon()
{
    ProfileView* v = profileView();
    // The profile window reaches this method from both init and attachControls. The flag keeps the
    // second call from adding the same listeners again, which would handle one click twice.
    if (!v || _commonAttached)
        return;
    _commonAttached = true;
    v->closeButton()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), v,
                                       guarded([this](Event&) { closeBtnClicked(); }));
    v->detailsList()->addEventListener(QString::fromLatin1(ProfileDetailsGrid::RESIZE), v,
                                       guarded([this](Event&) { centerWindow(); }));
}

void BusinessCardViewMediator::closeBtnClicked() { closePopupHandler(); }

// ---- Profile window -------------------------------------------------------------------------

ProfileViewMediator::ProfileViewMediator(infra::EntityPK pk, ProfileView* view, QWidget* container, bool isPopup,
                                         std::shared_ptr<ShowProfileViewNotificationPayload> payload)
    : BusinessCardViewMediator(std::move(pk), view, container, isPopup, payload ? payload->userSession : nullptr, NAME)
{
    // The base class has already received the session from the payload, or null without one. A
    // profile stored here makes init fill the window directly instead of asking the server.
    if (payload) {
        _userProfile = payload->userProfile;
        _eventInfo = payload->eventInfo;
    }
}

std::shared_ptr<ProfileViewMediator> ProfileViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                 bool isPopup, const Payload& payload)
{
    auto* view = new ProfileView;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, payload);
}

std::shared_ptr<ProfileViewMediator> ProfileViewMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                               ProfileView* view, QWidget* container,
                                                                               bool isPopup, const Payload& payload)
{
    return registered(construct<ProfileViewMediator>(pk, view, container, isPopup, payload));
}

const platform::mvc::NotificationTable<ProfileViewMediator>& ProfileViewMediator::notifications()
{
    using Self = ProfileViewMediator;
    // Built once, on first use, and shared by all instances. It serves both as the list of
    // interests and as the dispatch table, so a notification added here is subscribed to and
    // handled without a second edit.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(ProfileNotificationNames::BLOCK_USER_SUCCESSFUL,
                [](Self& self, const QString& userPk) { self.blockAnswered(userPk, true); })
            .on(ProfileNotificationNames::BLOCK_USER_UNSUCCESSFUL,
                [](Self& self, const QString& userPk) { self.blockAnswered(userPk, false); })
            .on(attendee::briefcase::BriefcaseNotificationNames::CONTACT_REMOVED, &Self::contactRemoved);
    return table;
}

QStringList ProfileViewMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

// Prefers the key in the loaded profile and falls back to the session's, so the window can be
// matched to its user before the profile arrives. The result is empty when neither is known.
QString ProfileViewMediator::shownUserPk() const
{
    if (_userProfile && _userProfile->userInfo && !_userProfile->userInfo->userPk.isEmpty())
        return _userProfile->userInfo->userPk;
    return _userSession ? _userSession->userPk : QString();
}

void ProfileViewMediator::execute(const platform::mvc::Notification& notification)
{
    // The handlers in the table use profileView() without testing it, so this check is what keeps
    // a notification from reaching them after the view is gone.
    if (profileView())
        notifications().dispatch(*this, notification);
}

void ProfileViewMediator::blockAnswered(const QString& userPk, bool blocked)
{
    // Only the window of the user the answer is about follows it.
    if (userPk == shownUserPk() && !shownUserPk().isEmpty())
        profileView()->setIsBlocked(blocked);
}

// Compares with the loaded profile only, not with the session, so nothing happens before a profile
// with user info has arrived.
void ProfileViewMediator::contactRemoved(const QString& userPk)
{
    if (_userProfile && _userProfile->userInfo && userPk == _userProfile->userInfo->userPk)
        profileView()->businessBtn()->hide();
}

void ProfileViewMediator::init(Event*)
{
    ProfileView* v = profileView();
    if (!v)
        return;
    v->initialize();
    // The close button works even when the profile never arrives.
    setupCommon();
    if (_userProfile) {
        // The profile's own session replaces the one from the payload, so the message, chat, card
        // and block actions all refer to the user being shown. The stored profile then takes the
        // same path as a server answer.
        _userSession = _userProfile->session;
        getUserProfileHandleReturn(_userProfile);
        return;
    }
    requestProfile();
}

std::shared_ptr<attendee::networking::LinkedInProxyI> ProfileViewMediator::linkedIn() const
{
    return facade()->retrieveProxyAs<attendee::networking::LinkedInProxyI>(InfraModelProxiesNames::LINKED_IN_PROXY);
}

// Needs both the network type and a non-empty id, because the id is what the later profile request
// sends. A true result also proves that the user info is not null.
bool ProfileViewMediator::isLinkedInMember() const
{
    const auto info = _userProfile ? _userProfile->userInfo : nullptr;
    return info && info->socialNetworkType == QLatin1String("LINKEDIN") && !info->socialNetworkId.isEmpty();
}

// Decides whether the block button appears and is asked again when it is clicked. Without session
// variables nobody may block.
bool ProfileViewMediator::mayBlock() const
{
    const auto vars = infra::sessionVariables(*facade());
    if (!vars)
        return false;
    return vars->isOrganizer() || vars->isVenueOwner() || vars->isServiceProvider() ||
           (vars->applicationName() == DROMLET && vars->role() == QLatin1String("PRODUCER"));
}

// Widens the general privilege check for speakers of one application. setupUnprivileged uses it,
// so such a speaker gets working controls although the base class chose the unprivileged setup.
bool ProfileViewMediator::isProfilePrivileged() const
{
    const auto vars = infra::sessionVariables(*facade());
    return isPrivileged() || (vars && vars->applicationName() == DROMLET && vars->role() == QLatin1String("SPEAKER"));
}

// Joins the names with a space only when both exist: "Ann" and "Lee" give "Ann Lee", while a
// missing first name gives "Lee" with no leading blank.
QString ProfileViewMediator::fullName() const
{
    const auto info = _userProfile ? _userProfile->userInfo : nullptr;
    if (!info)
        return {};
    QString name = info->firstName;
    if (!info->lastName.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + info->lastName;
    return name;
}

void ProfileViewMediator::getUserProfileHandleReturn(const std::shared_ptr<UserProfileFDTO>& profile)
{
    _userProfile = profile;
    ProfileView* v = profileView();
    if (!v || closeWithoutProfile(profile))
        return;
    const auto info = profile->userInfo;
    // This address is a first choice only: getLinkedInProfileHandleReturn replaces it when the
    // network reports an address of its own.
    if (info && isWebAddress(info->publicProfileUrl))
        _linkedInUrl = info->publicProfileUrl;
    // The records hold no absent list apart from an empty one: card fields offer the card.
    v->businessBtn()->setVisible(!profile->businessCardDetails.isEmpty());
    if (mayBlock()) {
        v->setIsBlocked(profile->blocked);
        v->blockBtn()->show();
        // Makes room for the block button once. Without the flag a second answer would narrow the
        // label again from its reduced width. With a label of 300, a button of 60 and an offset of
        // 10, the maximum becomes 230. A button that has no width yet leaves the flag unset, so a
        // later answer can still do it.
        if (v->blockBtn()->width() > 0 && !_isNameWidthChanged) {
            _isNameWidthChanged = true;
            v->nameLabel()->setMaximumWidth(qMax(0, v->nameLabel()->width() - v->blockBtn()->width() -
                                                        ProfileViewStyle::standard().blockRightOffset));
        }
    }
    setNameTitleAndImage();
    v->setUserStatus(info && info->onlineStatus == QLatin1String("ONLINE"));
    // setFilesList also sets _hasFiles, which attachControls reads, so this must happen before the
    // controls are attached.
    v->setFiles(setFilesList());
    v->setCommunicationMenu(setCommunicationMenu());
    setWindowDataGrid(profile->registrationDetails);
    v->detailsList()->invalidateTypicalItem();
    const auto client = linkedIn();
    v->linkedInLoader()->setVisible(isLinkedInMember() && client);
    // Reading info below is sound because isLinkedInMember is true only when the same user info
    // exists. shared_from_this requires that a shared pointer already owns the mediator, so this
    // method cannot run from the constructor.
    if (isLinkedInMember() && client && client->isConnected())
        client->getLinkedInProfile(
            std::dynamic_pointer_cast<attendee::networking::GetLinkedInProfileHandlerI>(shared_from_this()),
            info->socialNetworkId);
    initDone();
}

// Requires a loaded profile, which it reads without a test. It returns the menu entries but also
// shows the chat button as a side effect, since a chat invitation is a button of its own and not
// an entry. Disabled options and unknown types are dropped.
QList<std::shared_ptr<UserCommunicationOptionFDTO>> ProfileViewMediator::setCommunicationMenu()
{
    ProfileView* v = profileView();
    QList<std::shared_ptr<UserCommunicationOptionFDTO>> menu;
    const auto vars = infra::sessionVariables(*facade());
    const auto info = _userProfile->userInfo;
    // When either side is unknown the profile counts as someone else's. On the user's own profile,
    // message, Skype and chat are left out, as there would be no one else to reach.
    const bool someoneElse = !vars || !info || vars->userPK() != info->userPk;
    const bool webcastingTool = vars && vars->applicationName() == DROMLET;
    for (const auto& option : _userProfile->communicationOption) {
        if (!option || !option->enabled)
            continue;
        if (option->commType == QLatin1String("SKYPE") || option->commType == QLatin1String("SEND_MESSAGE")) {
            // Skype without a Skype name would call no one.
            const bool callable = option->commType != QLatin1String("SKYPE") || !_userProfile->skypeName.trimmed().isEmpty();
            if (someoneElse && !webcastingTool && callable)
                menu << option;
        } else if (option->commType == QLatin1String("INVITE_TO_CHAT")) {
            if (someoneElse && !webcastingTool && v)
                v->chatBtn()->show();
        }
    }
    const auto client = linkedIn();
    // This entry is added last and does not depend on whose profile it is or on the application. A
    // usable public address is enough, even without a connected client.
    if ((isLinkedInMember() && client && client->isConnected()) || (info && isWebAddress(info->publicProfileUrl))) {
        auto entry = std::make_shared<UserCommunicationOptionFDTO>();
        entry->commType = ProfileViewCommunicationItemRenderer::LINKED_IN_ITEM;
        entry->enabled = true;
        menu << entry;
    }
    return menu;
}

QList<std::shared_ptr<attendee::FileWrapperData>> ProfileViewMediator::setFilesList()
{
    QList<std::shared_ptr<attendee::FileWrapperData>> rows;
    for (const auto& file : _userProfile->personalPageFiles)
        if (file)
            rows << std::make_shared<attendee::FileWrapperData>(file, false, false, true, false, false);
    // Counts the rows, not the source list, so a list holding only null files counts as having
    // none and hides the flip buttons.
    _hasFiles = !rows.isEmpty();
    if (ProfileView* v = profileView())
        v->flipButtonGroup()->setVisible(_hasFiles);
    return rows;
}

// Arrives after the window is already filled and only adds to it. A null person leaves the
// address, the connections and the badge as they are.
void ProfileViewMediator::getLinkedInProfileHandleReturn(const attendee::networking::LinkedInPersonPtr& person)
{
    ProfileView* v = profileView();
    if (!v || !person)
        return;
    if (!person->siteURL.isEmpty())
        _linkedInUrl = person->siteURL;
    const bool shared = person->sharedConnections > 0;
    v->linkedInConnectionsBox()->setVisible(shared);
    if (shared)
        v->linkedInConnectionsLabel()->setText(
            infra::CaptionDictionary::instance().translate(QStringLiteral("common.profile.linked.in.connections"),
                                                           QStringLiteral("{0} connections in common"),
                                                           {QString::number(person->sharedConnections)}));
    const QList<platform::ui::Icon>& badges = v->style().linkedInDegrees;
    // Only distances 1 to 3 have a badge, and the list counts from zero: distance 2 takes entry 1.
    // The range test keeps the index from going below zero, and the style must supply at least
    // three badges.
    const bool degree = person->distance >= 1 && person->distance <= 3;
    v->firstLinkedIn()->setVisible(degree);
    if (degree)
        v->firstLinkedIn()->setImage(badges.at(person->distance - 1).image(v->firstLinkedIn()->size()));
}

void ProfileViewMediator::setupPrivileged() { attachControls(true); }
void ProfileViewMediator::setupUnprivileged() { attachControls(isProfilePrivileged()); }

// Wires the view's events for one of two cases: a privileged user's click runs its action, another
// user's click goes to the refusal handler. Everything attached here uses the view as context.
void ProfileViewMediator::attachControls(bool privileged)
{
    ProfileView* v = profileView();
    if (!v)
        return;
    setupCommon();
    using Row = ProfileViewCommunicationItemRenderer;
    // Stops the event before reporting the refusal, so no outer listener acts on a click that was
    // turned down.
    const auto refused = [this](Event& e) {
        e.stopPropagation();
        notAuthorizedHandler(&e);
    };
    // The helper captures by reference because it is used only within this call. The listeners it
    // adds outlive the call, so they take their own copies of the action, the flag and the
    // refusal.
    const auto on = [&](const QString& type, std::function<void(Event&)> allowed, bool stops) {
        if (privileged)
            v->addEventListener(type, v, guarded([allowed, stops](Event& e) {
                                    if (stops)
                                        e.stopPropagation();
                                    allowed(e);
                                }));
        else if (stops)
            v->addEventListener(type, v, guarded(refused));
    };
    on(Row::MESSAGE_CLICKED, [this](Event&) {
        sendNotification(ProfileNotificationNames::SHOW_MESSAGE_WINDOW,
                         std::make_shared<ShowMessageWindowNotificationPayload>(_userSession, fullName()));
    }, true);
    on(Row::SKYPE_CLICKED, [this](Event&) {
        // The profile is read at the moment of the click, so a later answer is taken into account.
        // Percent-encoding keeps characters in the name from changing the address: "a b?c" goes in
        // as "a%20b%3Fc", and only the added "?call" starts the query.
        const QString skype = _userProfile ? _userProfile->skypeName : QString();
        // No page hosts the client: the call goes out as a Skype address through the gate.
        if (!skype.trimmed().isEmpty())
            sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK,
                             QStringLiteral("skype:") + QString::fromLatin1(QUrl::toPercentEncoding(skype.trimmed())) +
                                 QStringLiteral("?call"));
        sendNotification(attendee::AttendeeNotificationNames::TRACK_SOCIAL_MEDIA, QStringLiteral("SKYPE_CALL"));
    }, true);
    on(ProfileView::CHAT_CLICKED, [this](Event&) {
        sendNotification(chat::ChatNotificationNames::SHOW_CHAT_INVITE_USER_WINDOW,
                         std::make_shared<chat::ShowChatInviteUserWindowPayload>(
                             chat::ShowChatInviteUserWindowPayload{_userSession, fullName()}));
    }, true);
    on(ProfileView::BUSINESS_CLICKED, [this](Event&) {
        sendNotification(ProfileNotificationNames::SHOW_BUSINESS_CARD, _userSession);
    }, true);
    // Unlike the controls above, these two get no listener at all for an unprivileged user, so
    // such a click passes without a refusal.
    if (privileged) {
        v->addEventListener(Row::LINKEDIN_CLICKED, v, guarded([this](Event&) {
                                // The one gate decides what opens: a "javascript:" address opens nothing.
                                if (!_linkedInUrl.isEmpty())
                                    sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, _linkedInUrl);
                            }));
        v->addEventListener(ProfileView::BLOCK_CLICKED, v, guarded([this](Event&) { blockClicked(); }));
    }
    // The test is made once, as the controls are attached; a file list that arrives later adds no
    // listeners. Descriptions open for everyone, while opening the file itself needs the
    // privilege.
    if (_hasFiles) {
        v->addEventListener(attendee::files::FilesEvent::VIEW_DESCRIPTION_EVENT, v, guarded([this](Event& e) {
                                if (auto* fe = dynamic_cast<attendee::files::FilesEvent*>(&e))
                                    sendNotification(attendee::files::FilesNotificationNames::SHOW_FILE_DESCRIPTION, fe->file);
                            }));
        v->addEventListener(attendee::files::FilesEvent::VIEW_FILE_EVENT, v, guarded([this, privileged](Event& e) {
                                auto* fe = dynamic_cast<attendee::files::FilesEvent*>(&e);
                                if (!privileged)
                                    notAuthorizedHandler(&e);
                                else if (fe)
                                    openFile(fe->file);
                            }));
    }
}

// The listener is attached for any privileged user, but blocking needs the narrower right, so it
// is tested again here. BLOCK_USER is handed to the confirmation together with its payload instead
// of being sent directly.
void ProfileViewMediator::blockClicked()
{
    if (!mayBlock() || !_userProfile)
        return;
    const auto display = _userProfile->userInfo ? _userProfile->userInfo->displayName : nullptr;
    const QString name = display ? display->name : QString();
    // The dash belongs to the company part, so the question reads well either way: "Ann" with
    // company "Foo" fills in as "Ann - Foo", and without a company just "Ann".
    const QString company = display && !display->company.isEmpty() ? QStringLiteral(" - ") + display->company : QString();
    infra::BaseConfirmationWindowData texts;
    texts.title = caption("common.profile.block.user.window.title", "Block Attendee");
    texts.description = infra::CaptionDictionary::instance().translate(
        QStringLiteral("common.profile.block.user.window.content"),
        QStringLiteral("Are you sure you want to force {0}{1} out of the event? Once blocked, the attendee wil not be "
                       "able to re-enter the event."),
        {name, company});
    texts.confirmBtnText = caption("common.profile.block.user.window.block.button", "Block");
    texts.denyBtnText = caption("common.profile.block.user.window.cancel.button", "Cancel");
    sendConfirmNotification(ProfileNotificationNames::BLOCK_USER,
                            std::make_shared<BlockUserNotificationPayload>(_userSession, _eventInfo), {}, texts);
}

// Asks for a link to the file by its id and holder. The file opens only after the answer comes
// back to viewFileHandleReturn, which passes the link on and drops a null one.
void ProfileViewMediator::openFile(const std::shared_ptr<flashproxy::files::FileFDTO>& file)
{
    if (file)
        attendee::viewFile(*facade(), infra::handlerOf<flashproxy::files::ViewFileHandlerInterface>(this), file->id,
                           file->holderPK);
}

void ProfileViewMediator::viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& link)
{
    if (link)
        sendNotification(attendee::files::FilesNotificationNames::VIEW_FILE, link);
}

} // namespace vx::common::profile
