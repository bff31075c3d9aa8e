/*
 * Drives the settings page where an attendee edits profile fields, avatar, language, time zone,
 * password, files and CV. Opening is asynchronous: init asks the server for the settings, and
 * their answer fills the page, requests the time zones and ends the start-up. Until then
 * _userSettings is null, and saving, previewing and the server's pushes do nothing. Saving gathers
 * the page into one update record, and the reply decides between an error, a restart and closing.
 * File and CV deletions go through a confirmation whose notification returns to the table here,
 * while the page changes only when the server answers.
 */
#include "common/profile/view/mediators/ProfileSettingsViewMediator.h"

#include "attendee/files/FilesNotificationNames.h"
#include "attendee/files/view/components/events/FilesEvent.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/infra/view/forms/DynamicRegForm.h"
#include "attendee/infra/view/forms/FormValidators.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/topbar/TopBarNotificationNames.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "attendee/infra/model/FileViewing.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "common/profile/model/AvatarPictures.h"
#include "common/profile/view/components/ProfileTaps.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetList.h"
#include "proxy/common/CommonRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterface.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterface.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QImage>
#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QModelIndex>
#include <QScrollArea>

namespace vx::common::profile {

using attendee::FileWrapperData;
using flashproxy::exhibition::FormFieldFDTO;
using flashproxy::exhibition::RegFormFDTO;
using flashproxy::files::FileFDTO;
using flashproxy::user::UserSettingsFDTO;
using infra::InfraModelProxiesNames;
using platform::ui::Event;
using View = ProfileSettingsView;

namespace {

// Hands the dictionary the caption's key together with its English text; args holds the values for
// numbered slots such as {0}, in order.
QString caption(const char* key, const char* text, const QVariantList& args = {})
{
    return infra::CaptionDictionary::instance().translate(QString::fromLatin1(key), QString::fromLatin1(text), args);
}

// The value of the first field of the business type, forms and fields in order; null without one.
QString businessValue(const QList<std::shared_ptr<RegFormFDTO>>& forms, const QString& type)
{
    // A null form counts as one without fields, and null fields are skipped. The first match ends
    // the search even if its value is empty: with an empty EMAIL in form one and a filled EMAIL in
    // form two, the empty one is returned.
    for (const auto& form : forms)
        for (const auto& field : form ? form->formFields : QList<std::shared_ptr<FormFieldFDTO>>{})
            if (field && field->businessType == type)
                return field->userData;
    return {};
}

// Lets the form's Escape stay with an open drop-down, and moves the focus to
// the edit label on every press.
class FormWatcher : public QObject {
public:
    // The form owns the watcher as its QObject parent, so nobody has to keep or delete it. Only
    // the descendants that exist at this moment get the filter; a control added to the form later
    // would not be watched.
    FormWatcher(QWidget* form, QWidget* editLabel, QScrollArea* scroller)
        : QObject(form), _form(form), _editLabel(editLabel), _scroller(scroller)
    {
        form->installEventFilter(this);
        for (QWidget* child : form->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press is not consumed: the filter still returns false for it, so the control under
        // the mouse receives it as usual.
        if (event->type() == QEvent::MouseButtonPress && _editLabel)
            _editLabel->setFocus();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Only a key press delivered to the drop-down itself is swallowed. Escape in any other
            // control of the form passes through.
            if (key == Qt::Key_Escape && qobject_cast<attendee::DropDownListAttendee*>(watched))
                return true; // the popup's Escape-to-close does not see it
            if (key == Qt::Key_Tab && _scroller) {
                // After the focus has moved: the item holding the new control comes into view.
                QPointer<QScrollArea> scroller = _scroller;
                // The filter runs before the control handles Tab, so at this point the focus is
                // still on the old control. Queuing postpones the lookup to the next turn of the
                // event loop. The watcher is the call's context, so the call is dropped if the
                // watcher goes first, and the captured QPointer covers a scroller deleted in
                // between.
                QMetaObject::invokeMethod(this, [scroller] {
                    if (QWidget* focused = scroller ? QApplication::focusWidget() : nullptr)
                        if (QWidget* item = focused->parentWidget())
                            scroller->ensureWidgetVisible(item);
                }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> _form;
    // Guarded pointers, because the watcher's life is tied to the form and not to these two
    // widgets; each use tests for null first.
    QPointer<QWidget> _editLabel;
    QPointer<QScrollArea> _scroller;
};

} // namespace

std::shared_ptr<ProfileSettingsViewMediator> ProfileSettingsViewMediator::create(const infra::EntityPK& pk,
                                                                                 QWidget* container, bool isPopup,
                                                                                 const std::any& data)
{
    // Embedded in a container, the view is parented and shown here. A popup's view is left without
    // parent and hidden at this point, as is one that has no container.
    auto* view = new ProfileSettingsView;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, data);
}

std::shared_ptr<ProfileSettingsViewMediator> ProfileSettingsViewMediator::createUsingComponent(
    const infra::EntityPK& pk, ProfileSettingsView* view, QWidget* container, bool isPopup, const std::any&)
{
    return registered(construct<ProfileSettingsViewMediator>(pk, view, container, isPopup));
}

// The update record is created once and reused by every save, so apply has to overwrite its values
// each time rather than count on a fresh record.
ProfileSettingsViewMediator::ProfileSettingsViewMediator(infra::EntityPK pk, ProfileSettingsView* view,
                                                         QWidget* container, bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup),
      _updatedUserSettings(std::make_shared<flashproxy::user::UserSettingsUpdateFDTO>()),
      _uploader(std::make_unique<AvatarUploader>())
{
}

ProfileSettingsViewMediator::~ProfileSettingsViewMediator()
{
    // The callout is created without a parent, so the mediator has to dispose of it. Deferred
    // deletion also covers the case where the callout is still handling an event of its own.
    if (_captureOrUploadCallout)
        _captureOrUploadCallout->deleteLater();
}

ProfileSettingsView* ProfileSettingsViewMediator::settingsView() const { return qobject_cast<ProfileSettingsView*>(view()); }

std::shared_ptr<flashproxy::exhibition::ProfileConfigurationFDTO> ProfileSettingsViewMediator::configuration() const
{
    // The result is never null, which is why callers read its flags unchecked. While the
    // application proxy or its start data is missing, each call returns a new record holding just
    // the default values.
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    return init && init->profileConfiguration ? init->profileConfiguration
                                              : std::make_shared<flashproxy::exhibition::ProfileConfigurationFDTO>();
}

bool ProfileSettingsViewMediator::isEditable() const
{
    // Both conditions count: a profile of type INTERNAL that is not enabled is read-only, and so
    // is an enabled one of any other type.
    const auto c = configuration();
    return c->profileEnabled && c->editProfileType == QLatin1String("INTERNAL");
}

const platform::mvc::NotificationTable<ProfileSettingsViewMediator>& ProfileSettingsViewMediator::notifications()
{
    using Self = ProfileSettingsViewMediator;
    // Built once and shared by all instances, so the handlers must work on the self they are given
    // and capture nothing. An entry added here is also subscribed to, since
    // listNotificationInterests takes its names from this table.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(ProfileNotificationNames::DELETE_FILE,
                [](Self& self, const std::shared_ptr<FileWrapperData>& row) {
                    // Arrives with the row that fileEvent attached to the confirmation. Only the
                    // server request happens here; the row stays in the list until
                    // removeFileHandleReturn reports the file's id.
                    const auto files = self.facade()->retrieveProxyAs<flashproxy::files::FileServiceInterface>(
                        InfraModelProxiesNames::FILES_PROXY);
                    if (row && row->file && files && self._userSettings)
                        files->removeFile(infra::handlerOf<flashproxy::files::RemoveFileHandlerInterface>(&self),
                                          row->file->id, self._userSettings->userPK);
                })
            .on(ProfileNotificationNames::DELETE_CV,
                [](Self& self) {
                    // As with files, the page is left as it is until the answer reaches
                    // deleteMyCvHandleReturn.
                    const auto users = self.facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(
                        InfraModelProxiesNames::USER_PROXY);
                    if (users)
                        users->deleteMyCv(infra::handlerOf<flashproxy::user::DeleteMyCvHandlerInterface>(&self));
                })
            .on(flashproxy::files::FileServiceInterfaceConstants::PersonalPageFileAddedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // The cast gives null for a record of another type, so such a message is
                    // dropped by the check that follows.
                    const auto file = message ? std::dynamic_pointer_cast<FileFDTO>(message->flashDTO.record()) : nullptr;
                    // Before the settings there is no list to add to, and none while the personal space is off.
                    if (!file || !self._userSettings || !self.configuration()->personalSpaceEnabled || !self.settingsView())
                        return;
                    // The stored settings and the displayed rows are two lists that must change
                    // together: preview reads the first, showFiles the second. Prepending to both
                    // puts the new file on top in each.
                    self._userSettings->files.prepend(file);
                    self._filesArray.prepend(self.fileRow(file));
                    self.showFiles();
                })
            .on(flashproxy::user::UserServiceInterfaceConstants::UserCvInfoChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    const auto cv =
                        message ? std::dynamic_pointer_cast<flashproxy::user::UserCvInfoFDTO>(message->flashDTO.record())
                                : nullptr;
                    View* v = self.settingsView();
                    if (!cv || !self._userSettings || !self.configuration()->cvUploadEnabled || !v)
                        return;
                    // The taps on CV preview and upload read their addresses from this record at
                    // the time of the tap, so replacing it here also redirects them.
                    self._userSettings->cvInfo = cv;
                    v->updateCvData(cv);
                });
    return table;
}

QStringList ProfileSettingsViewMediator::listNotificationInterests() const
{
    // The base class's interests are kept and the table's names are appended to them.
    return MainApplicationProxyUsingMediator::listNotificationInterests() << notifications().names(*this);
}

void ProfileSettingsViewMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

// Prepares the view and sends the request, but does not call initDone: that is left to
// getMySettingsHandleReturn, once there is data to show. The view is initialized before its
// sections are taken out.
void ProfileSettingsViewMediator::init(Event*)
{
    View* v = settingsView();
    if (!v)
        return;
    v->initialize();
    const auto c = configuration();
    if (!c->personalSpaceEnabled)
        v->removeSectionsItem(View::PERSONAL_SPACE_STATE);
    if (!c->cvUploadEnabled)
        v->removeSectionsItem(View::CV_STATE);
    const auto users = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(InfraModelProxiesNames::USER_PROXY);
    if (users)
        users->getMySettings(infra::handlerOf<flashproxy::user::GetMySettingsHandlerInterface>(this));
}

// Files from the loaded settings and files pushed later both get their rows here, so they offer
// the same actions.
std::shared_ptr<FileWrapperData> ProfileSettingsViewMediator::fileRow(const std::shared_ptr<FileFDTO>& file) const
{
    // Description and delete on, rating hidden; adding to the briefcase stays off.
    auto row = std::make_shared<FileWrapperData>(file, true, true, true, false);
    return row;
}

// Rebuilds the whole list from _filesArray instead of patching the model, so every change to that
// array must be followed by a call to this method to become visible.
void ProfileSettingsViewMediator::showFiles()
{
    View* v = settingsView();
    if (!v)
        return;
    QVariantList rows;
    // The row is stored under its base type because the row factory below asks for exactly that
    // type back; the two must stay the same.
    for (const auto& row : _filesArray)
        rows << platform::collections::objectItem(std::static_pointer_cast<attendee::ContentListRecord>(row));
    // The model goes before the collection it was built on, so it is not left pointing at a
    // deleted one. On the first call both deletes act on null and do nothing.
    delete _filesModel;
    delete _filesCollection;
    _filesCollection = new platform::collections::ListCollection(rows, v);
    _filesModel = new platform::collections::ListCollectionModel(_filesCollection, v);
    // Set before the model, so that rows made for the new model already come from this factory.
    // Each row is initialized before it receives its data.
    v->filesList()->setRowFactory([](const QModelIndex& index) -> QWidget* {
        auto* row = new attendee::FileViewItemRenderer;
        row->initialize();
        row->setListData(platform::collections::itemObject<attendee::ContentListRecord>(
            index.data(platform::collections::ListCollectionModel::ItemRole)));
        return row;
    });
    v->filesList()->setModel(_filesModel);
}

// Fills the page from the server's answer and completes the start-up that init began. A null
// answer leaves the page as it was, without initDone.
void ProfileSettingsViewMediator::getMySettingsHandleReturn(const std::shared_ptr<UserSettingsFDTO>& settings)
{
    View* v = settingsView();
    if (!v || !settings)
        return;
    // Stored first: saving, previewing, the CV actions and the pushed changes all test this
    // pointer to learn whether the page is loaded.
    _userSettings = settings;
    const auto c = configuration();
    const bool editable = isEditable();
    // Three outcomes are possible. An editable profile gets no notice. Type EXTERNAL gets the link
    // text, whatever profileEnabled says. Anything else, for instance INTERNAL with profileEnabled
    // off, gets the refusal without a link.
    if (!editable) {
        const bool external = c->editProfileType == QLatin1String("EXTERNAL");
        v->disabledDetailsFormInformation()->setText(
            external ? caption("myProfileSetting.external_profile_edit.text",
                               "<u>Click here to edit your profile.</u><br/><br/>Profile change will be reflected on "
                               "your next login.")
                     : caption("myProfileSetting.external_profile_edit.disable", "You are not allowed to edit your profile"));
        v->setNoticeHeight(external);
        v->disabledDetailsFormInformationBackground()->show();
        if (external) {
            v->disabledDetailsFormInformation()->setCursor(Qt::PointingHandCursor);
            // The address is copied into the tap handler, so the link keeps the value from loading
            // and does not read the configuration again.
            const QString address = c->externalEditProfileUrl;
            onTap(v->disabledDetailsFormInformation(), guarded([this, address] { openAddress(address); }));
        }
    }
    attendee::DynamicRegForm* form = v->detailsForm();
    form->showFormFields(settings->registrationDetails);
    // The form took the avatar's address from its avatar field as it was handed the details.
    const bool avatar = !form->userImageUrl.isNull();
    // The test is for a null address, not an empty one. With an empty but non-null address the
    // picture and its edit label still appear, so that a picture can be chosen, while
    // updateUserImage ignores the empty address.
    v->imageSwfLoader()->setVisible(avatar);
    v->editImageLabel()->setVisible(avatar);
    v->userImageLineSeperator()->setVisible(avatar);
    // Passing true marks this as the loaded picture, so a later save does not announce it as a new
    // avatar.
    updateUserImage(form->userImageUrl, true);
    v->detailsFormTitle()->show();
    v->detailsFormTitle()->setEnabled(editable);
    // Read-only applies to the registration form, its title and, further down, the password group.
    // This method leaves language, time zone and files usable.
    form->setEnabled(editable);
    v->loadingIndicator()->hide();

    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    // Kept because selectedLocale uses the drop-down's index to look up the entry in this list.
    // Labels and entries must therefore match one to one, and a null entry gets an empty label
    // instead of being skipped.
    _locales = init ? init->supportedLocales : QList<std::shared_ptr<flashproxy::LocaleInfoFDTO>>{};
    QStringList labels;
    // Minus one means no selection. The first match wins: for en, fr, fr and a saved fr the result
    // is 1.
    int selected = -1;
    for (qsizetype i = 0; i < _locales.size(); ++i) {
        labels << (_locales.at(i) ? _locales.at(i)->displayName : QString());
        if (selected < 0 && _locales.at(i) && _locales.at(i)->locale == settings->locale)
            selected = int(i);
    }
    v->languageDropDownList()->setItems(labels);
    v->languageDropDownList()->setSelectedIndex(selected);

    const auto exhibition = facade()->retrieveProxyAs<flashproxy::exhibition::ExhibitionServiceInterface>(
        InfraModelProxiesNames::EXHIBITION_PROXY);
    // The answer arrives in getTimeZonesHandleReturn, which fills the time zone drop-down. Until
    // then selectedTimeZone returns the saved zone.
    if (exhibition)
        exhibition->getTimeZones(infra::handlerOf<flashproxy::exhibition::GetTimeZonesHandlerInterface>(this));

    if (c->receiveNoteByEmailEnabled) {
        v->receiveNoteByEmailCheckbox()->setSelected(settings->receiveNoteByEmail);
    } else {
        // With the option off, apply ignores the hidden box and sends the saved value back
        // unchanged.
        v->receiveNoteByEmailCheckbox()->hide();
        v->receiveNoteByEmailCheckboxSeparator()->hide();
    }
    v->passwordChangeGroup()->setVisible(editable);
    if (c->personalSpaceEnabled) {
        v->filesLimitationLabel()->setText(
            caption("network.connection.max.shared.content", "You may upload up to {0} resources.", {c->maxResourcesAllowed}) +
            QLatin1Char(' ') + caption("network.connection.max.sharedMb.content", "Files must not exceed {0}MB in size.", {1}));
        // Emptied first, so filling again does not double the rows. Null files are left out, so
        // every row in this array has a file behind it.
        _filesArray.clear();
        for (const auto& file : settings->files)
            if (file)
                _filesArray << fileRow(file);
        showFiles();
    } else {
        v->removeSectionsItem(View::PERSONAL_SPACE_STATE);
    }
    if (c->cvUploadEnabled)
        v->updateCvData(settings->cvInfo);
    // The last step, after form, lists and sections have been filled.
    initDone();
}

// Connects the page's controls to their actions. Most handlers look at _userSettings when they run
// and not when they are connected, so they follow later changes to files and CV.
void ProfileSettingsViewMediator::setupUnprivileged()
{
    View* v = settingsView();
    if (!v)
        return;
    onTap(v->editImageLabel(), guarded([this] { startAvatarChoice(); }));
    onTap(v->imageSwfLoader(), guarded([this] { startAvatarChoice(); }));
    v->uploadFileBtn()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), v, guarded([this](Event& e) {
                                             e.stopPropagation();
                                             if (_userSettings)
                                                 sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK,
                                                                  _userSettings->fileUploadUrl);
                                         }));
    v->addEventListener(View::SAVE_BUTTON_CLICKED, v, guarded([this](Event&) { apply(); }));
    v->addEventListener(View::CANCEL_BUTTON_CLICKED, v, guarded([this](Event&) { closePopupHandler(); }));
    onTap(v->previewProfileGroup(), guarded([this] { preview(); }));
    // Does nothing while there is no CV record. The stored address is completed by addDynamicUrl
    // before it is opened.
    onTap(v->cvPreview(), guarded([this] {
              if (_userSettings && _userSettings->cvInfo)
                  openAddress(addDynamicUrl(_userSettings->cvInfo->viewCvUrl));
          }));
    v->cvUpload()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), v, guarded([this](Event& e) {
                                        e.stopPropagation();
                                        if (_userSettings && _userSettings->cvInfo)
                                            openAddress(addDynamicUrl(_userSettings->cvInfo->uploadCvUrl));
                                    }));
    // Nothing is deleted by the tap itself. It asks for a confirmation that names DELETE_CV, which
    // the notification table turns into the server request.
    onTap(v->cvClear(), guarded([this] {
              infra::BaseConfirmationWindowData texts;
              texts.title = caption("common.profile.settings.cv.delete.title", "Confirmation");
              texts.description = caption("common.profile.settings.cv.delete.confirmation", "Are you sure you want to delete your CV?");
              texts.confirmBtnText = caption("common.profile.settings.cv.delete.ok", "OK");
              texts.denyBtnText = caption("common.profile.settings.cv.delete.cancel", "Cancel");
              sendConfirmNotification(ProfileNotificationNames::DELETE_CV, {}, {}, texts);
          }));
    // The three row actions share one handler, which tells them apart by the event's type.
    for (const QString& type : {attendee::files::FilesEvent::VIEW_FILE_EVENT, attendee::files::FilesEvent::VIEW_DESCRIPTION_EVENT,
                                attendee::FileViewItemRenderer::DELETE_EVENT})
        v->filesList()->addEventListener(type, v, guarded([this](Event& e) { fileEvent(e); }));
    // No pointer is kept, because the form becomes the watcher's parent and deletes it.
    new FormWatcher(v->detailsForm(), v->editImageLabel(), v->formScroller());
}

void ProfileSettingsViewMediator::fileEvent(Event& event)
{
    event.stopPropagation();
    if (event.type() == attendee::FileViewItemRenderer::DELETE_EVENT) {
        // A delete event is identified by the row it came from: the file is read from that row's
        // data, not from the event.
        auto* row = qobject_cast<attendee::FileViewItemRenderer*>(event.target());
        const auto data = row ? std::dynamic_pointer_cast<FileWrapperData>(row->listData()) : nullptr;
        if (!data)
            return;
        infra::BaseConfirmationWindowData texts;
        texts.title = caption("common.profile.settings.file.delete.title", "Confirmation");
        texts.description = caption("common.profile.settings.file.delete.confirmation", "Are you sure you want to delete this?");
        texts.confirmBtnText = caption("common.profile.settings.file.delete.ok", "OK");
        texts.denyBtnText = caption("common.profile.settings.file.delete.cancel", "Cancel");
        // The row travels with the confirmation, so the DELETE_FILE handler receives the same file
        // even if the list has been rebuilt meanwhile.
        sendConfirmNotification(ProfileNotificationNames::DELETE_FILE, data, {}, texts);
        return;
    }
    // The two viewing events carry their file themselves; an event of another class, or one
    // without a file, is dropped.
    auto* filesEvent = dynamic_cast<attendee::files::FilesEvent*>(&event);
    if (!filesEvent || !filesEvent->file)
        return;
    if (event.type() == attendee::files::FilesEvent::VIEW_DESCRIPTION_EVENT) {
        sendNotification(attendee::files::FilesNotificationNames::SHOW_FILE_DESCRIPTION, filesEvent->file);
        return;
    }
    // Deletion and description have returned above, so this is the request to view. The answer
    // comes back as a link in viewFileHandleReturn.
    attendee::viewFile(*facade(), infra::handlerOf<flashproxy::files::ViewFileHandlerInterface>(this), filesEvent->file->id,
                       filesEvent->file->holderPK);
}

void ProfileSettingsViewMediator::openAddress(const QString& address)
{
    // Every address goes through the one gate for opened addresses.
    if (!address.isEmpty())
        sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, address);
}

void ProfileSettingsViewMediator::getTimeZonesHandleReturn(const QList<std::shared_ptr<proxy::common::TimeZoneRec>>& zones)
{
    View* v = settingsView();
    if (!v)
        return;
    // Kept in the order of the labels, since selectedTimeZone looks up the drop-down's index here.
    // Null zones keep their place with an empty label.
    _timeZones = zones;
    const auto vars = infra::sessionVariables(*facade());
    // The preselection follows the running session's zone rather than the one in the saved
    // settings.
    const QString session = vars ? vars->timezoneId() : QString();
    QStringList labels;
    // With UTC, CET, CET and a session in CET, selected becomes 1, then 2, and ends at 2. Without
    // a match it stays at -1, no selection.
    int selected = -1;
    for (qsizetype i = 0; i < zones.size(); ++i) {
        labels << (zones.at(i) ? zones.at(i)->timeZoneName : QString());
        // The last entry of the session's zone stays selected.
        if (zones.at(i) && zones.at(i)->timeZone == session)
            selected = int(i);
    }
    v->timeZoneDropDownList()->setItems(labels);
    v->timeZoneDropDownList()->setSelectedIndex(selected);
}

QString ProfileSettingsViewMediator::selectedLocale() const
{
    const View* v = settingsView();
    // The index is checked against the list because it can be -1, and because the entry behind it
    // can be null.
    const int i = v ? v->languageDropDownList()->selectedIndex() : -1;
    if (i >= 0 && i < _locales.size() && _locales.at(i))
        return _locales.at(i)->locale;
    // No entry chosen: the saved language stays.
    return _userSettings ? _userSettings->locale : QString();
}

QString ProfileSettingsViewMediator::selectedTimeZone() const
{
    const View* v = settingsView();
    const int i = v ? v->timeZoneDropDownList()->selectedIndex() : -1;
    // Before the zones have arrived the list is empty, so no index passes this check and the saved
    // zone is used.
    if (i >= 0 && i < _timeZones.size() && _timeZones.at(i))
        return _timeZones.at(i)->timeZone;
    return _userSettings ? _userSettings->timezone : QString();
}

// Validates the form and, if every field passes, sends the whole page as one update. The window
// stays open here; the reply handlers decide what follows.
void ProfileSettingsViewMediator::apply()
{
    View* v = settingsView();
    if (!v || !_userSettings)
        return;
    attendee::DynamicRegForm* form = v->detailsForm();
    bool valid = true;
    for (const auto& validator : form->validatorsArray) {
        if (!validator)
            continue;
        // The validators are off between saves, so each must be switched on before it is asked.
        // The loop does not stop at the first failure: all of them run.
        validator->enabled = true;
        if (validator->validate() == attendee::FormValidator::Result::INVALID)
            valid = false;
    }
    if (!valid) {
        // The null exception stands for an error without details from the server.
        sendNotification(ProfileNotificationNames::SHOW_UPDATE_ERROR_MESSAGE,
                         std::shared_ptr<flashproxy::UserSettingsUpdateException>());
    } else {
        const auto c = configuration();
        auto& update = *_updatedUserSettings;
        // If the form yields no details, the saved ones are sent back, so the update does not lose
        // them.
        update.registrationDetails = form->updateRegFDTOArray().value_or(_userSettings->registrationDetails);
        update.locale = selectedLocale();
        update.timezone = selectedTimeZone();
        // Worked out now, while the saved values are at hand, and read when the reply arrives.
        // With en saved and fr chosen it becomes true and a successful save restarts the
        // application.
        _isRefreshNeeded = update.locale != _userSettings->locale || update.timezone != _userSettings->timezone;
        update.receiveNoteByEmail =
            c->receiveNoteByEmailEnabled ? v->receiveNoteByEmailCheckbox()->isSelected() : _userSettings->receiveNoteByEmail;
        // Each password input is tested because it may not exist; if it does, its text is copied
        // even when empty, which also overwrites what an earlier save left in the reused record.
        if (v->passwordOld())
            update.oldPassoword = v->passwordOld()->text();
        if (v->passwordNew())
            update.newPassword = v->passwordNew()->text();
        if (v->passwordNewConfirm())
            update.confirmNewPassword = v->passwordNewConfirm()->text();
        const auto users = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(InfraModelProxiesNames::USER_PROXY);
        if (users)
            users->setMySettings(infra::handlerOf<flashproxy::user::SetMySettingsHandlerInterface>(this), _updatedUserSettings);
    }
    // Switched off again after success and failure alike, so that the fields are not validated
    // until the next save.
    for (const auto& validator : form->validatorsArray)
        if (validator)
            validator->enabled = false;
}

void ProfileSettingsViewMediator::setMySettingsHandleReturn(bool result)
{
    if (!result) {
        sendNotification(ProfileNotificationNames::SHOW_UPDATE_ERROR_MESSAGE,
                         std::shared_ptr<flashproxy::UserSettingsUpdateException>());
        return;
    }
    // A change of language or time zone takes precedence: the restart is requested and the method
    // ends, without the avatar notice and without closing the window.
    if (_isRefreshNeeded) {
        sendNotification(infra::InfraControlNotificationNames::RESTART_APPLICATION);
        return;
    }
    // Only a picture chosen since loading is announced. The top bar gets the address the image
    // loader is showing, not the shorter one kept in _userImageUrl.
    if (_isAvatarChange)
        if (View* v = settingsView())
            sendNotification(attendee::topbar::TopbarAttendeeNotificationNames::UPDATE_AVATAR, v->imageSwfLoader()->source());
    closePopupHandler();
}

void ProfileSettingsViewMediator::setMySettingsHandleUserSettingsUpdateException(
    const std::shared_ptr<flashproxy::UserSettingsUpdateException>& exception)
{
    // The server's reason is passed on, unlike the plain false result, which has none. The window
    // stays open with the entered values.
    sendNotification(ProfileNotificationNames::SHOW_UPDATE_ERROR_MESSAGE, exception);
}

// Builds a profile from what is in the form now, saved or not. The window does not open here: the
// display name has to come from the server first, and generateDispayNameHandleReturn then shows
// it.
void ProfileSettingsViewMediator::preview()
{
    View* v = settingsView();
    if (!v || !_userSettings)
        return;
    const auto vars = infra::sessionVariables(*facade());
    auto profile = std::make_shared<flashproxy::user::UserProfileFDTO>();
    const auto forms = v->detailsForm()->updateRegFDTOArray().value_or(_userSettings->registrationDetails);
    profile->personalPageFiles = _userSettings->files;
    auto info = std::make_shared<flashproxy::user::UserInfoFDTO>();
    // The picture on the page, including one uploaded but not yet saved with the settings.
    info->avatarUrl = _userImageUrl;
    info->onlineStatus = QStringLiteral("ONLINE");
    info->userPk = vars ? vars->userPK() : QString();
    info->socialNetworkId = _userSettings->socialNetworkId;
    info->socialNetworkType = _userSettings->socialNetworkType;
    info->publicProfileUrl = _userSettings->publicProfileUrl;
    profile->userInfo = info;
    // Kept for the name's answer, which has to find this profile again. Another preview replaces
    // it.
    _profilePreviewData = profile;
    const auto users = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(InfraModelProxiesNames::USER_PROXY);
    if (users)
        users->generateDispayName(infra::handlerOf<flashproxy::user::GenerateDispayNameHandlerInterface>(this),
                                  businessValue(forms, QStringLiteral("SALUTATION")),
                                  businessValue(forms, QStringLiteral("FIRST_NAME")),
                                  businessValue(forms, QStringLiteral("LAST_NAME")),
                                  businessValue(forms, QStringLiteral("EMAIL")), QString(),
                                  businessValue(forms, QStringLiteral("COMPANY")), selectedLocale());
    // These values are added after the name request has gone out. They still reach the preview,
    // because profile and _profilePreviewData share one object.
    for (const auto& form : forms)
        for (const auto& field : form ? form->formFields : QList<std::shared_ptr<FormFieldFDTO>>{}) {
            // Only fields marked for the personal page are copied. The avatar field is left out
            // because the picture is already in avatarUrl.
            if (!field || !field->publishToPersonalPage || field->fieldType == QLatin1String("USER_AVATAR"))
                continue;
            auto value = std::make_shared<flashproxy::user::FieldValueFDTO>();
            value->fieldLabel = field->label ? field->label->displayName : QString();
            if (!field->userData.isEmpty()) {
                value->fieldValue = field->userData;
            } else {
                // Without a typed value the chosen options stand in. If Red and Blue are both
                // marked, a RADIO or DROPDOWN field gives "Red", any other type "Red, Blue". With
                // none marked, the field is still listed, with an empty value.
                const bool single = field->fieldType == QLatin1String("RADIO") || field->fieldType == QLatin1String("DROPDOWN");
                QStringList chosen;
                for (const auto& option : field->fieldOptions)
                    if (option && option->selectedByUser) {
                        chosen << (option->optionLabel ? option->optionLabel->displayName : QString());
                        if (single)
                            break;
                    }
                value->fieldValue = chosen.join(QStringLiteral(", "));
            }
            profile->registrationDetails << value;
        }
}

void ProfileSettingsViewMediator::generateDispayNameHandleReturn(const std::shared_ptr<flashproxy::user::DisplayNameFDTO>& name)
{
    // Without a pending preview the answer has nothing to complete and is ignored.
    if (!_profilePreviewData || !_profilePreviewData->userInfo)
        return;
    _profilePreviewData->userInfo->displayName = name;
    _profilePreviewData->userInfo->company = name ? name->company : QString();
    const auto vars = infra::sessionVariables(*facade());
    // NaN takes the place of the session suffix when there are no session variables.
    sendNotification(ProfileNotificationNames::SHOW_PROFILE_WINDOW,
                     std::make_shared<ShowProfileViewNotificationPayload>(nullptr, _profilePreviewData,
                                                                          vars ? vars->sessionSuffix() : qQNaN()));
}

void ProfileSettingsViewMediator::deleteMyCvHandleReturn(bool result)
{
    if (!result || !_userSettings)
        return;
    if (!_userSettings->cvInfo)
        _userSettings->cvInfo = std::make_shared<flashproxy::user::UserCvInfoFDTO>();
    // Only the flag changes. The record's other values, such as the upload address, stay in place,
    // so a new CV can be uploaded afterwards.
    _userSettings->cvInfo->hasCv = false;
    if (View* v = settingsView())
        v->updateCvData(_userSettings->cvInfo);
}

void ProfileSettingsViewMediator::viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& link)
{
    if (link)
        sendNotification(attendee::files::FilesNotificationNames::VIEW_FILE, link);
}

void ProfileSettingsViewMediator::removeFileHandleReturn(double id)
{
    // The file has to leave both lists: the rows shown here and the settings that preview reads.
    // Each loop stops right after removing, since the index no longer fits the shortened list.
    for (qsizetype i = 0; i < _filesArray.size(); ++i)
        if (_filesArray.at(i)->file && _filesArray.at(i)->file->id == id) {
            _filesArray.removeAt(i);
            break;
        }
    if (_userSettings)
        for (qsizetype i = 0; i < _userSettings->files.size(); ++i)
            if (_userSettings->files.at(i) && _userSettings->files.at(i)->id == id) {
                _userSettings->files.removeAt(i);
                break;
            }
    showFiles();
}

// ---- Avatar -----------------------------------------------------------------------------------

void ProfileSettingsViewMediator::updateUserImage(const QString& address, bool isInitial)
{
    // An empty address changes nothing, neither the picture nor the change flag.
    View* v = settingsView();
    if (address.isEmpty() || !v)
        return;
    // The address is kept as received, here and in the form; only the image loader gets it
    // completed by addStaticUrl.
    _userImageUrl = address;
    v->detailsForm()->userImageUrl = address;
    v->imageSwfLoader()->setSource(addStaticUrl(address));
    // setMySettingsHandleReturn reads this to decide whether the top bar needs the new picture.
    _isAvatarChange = !isInitial;
}

void ProfileSettingsViewMediator::startAvatarChoice()
{
    View* v = settingsView();
    // The label is visible only if the form supplied an avatar address, so a page without an
    // avatar offers no choice.
    if (!v || !v->editImageLabel()->isVisible())
        return;
    const auto vars = infra::sessionVariables(*facade());
    if (!vars)
        return;
    // Put together before the callout opens and stored, because readPicture needs it once a
    // picture has been delivered.
    _urlString = AvatarUploadAddress{vars->kestrovaDynamicURL(), vars->exhibitionId(), vars->eventId(), vars->language(),
                                     vars->country()}
                     .toString();
    // Closes a callout left from an earlier tap, so that there is one at a time.
    closeCallout();
    auto* callout = new CaptureOrUploadCallout;
    _captureOrUploadCallout = callout;
    QPointer<QWidget> over = v;
    // The picture may be delivered after this mediator is gone. The callbacks hold a raw this, so
    // they must check the weak pointer before touching any member; a strong pointer would instead
    // keep the mediator alive.
    const std::weak_ptr<void> alive = weak_from_this();
    const auto delivered = [this, alive](const QByteArray& bytes) {
        if (!alive.expired())
            readPicture(bytes);
    };
    const auto cancelled = [this, alive] {
        if (!alive.expired())
            sendNotification(attendee::webcast::KestrovaWebcastNotificationNames::RESET_VIEW);
    };
    callout->addEventListener(CaptureOrUploadCallout::CAPTURE, callout, guarded([this, over, delivered, cancelled](Event&) {
                                  closeCallout();
                                  // Set before the capture starts, because readPicture uses it to
                                  // decide whether the picture may need turning.
                                  _isCam = true;
                                  facade()->context().get<AvatarPictureSource>().captureStill(over, delivered, cancelled);
                              }));
    callout->addEventListener(CaptureOrUploadCallout::UPLOAD, callout, guarded([this, over, delivered, cancelled](Event&) {
                                  closeCallout();
                                  _isCam = false;
                                  facade()->context().get<AvatarPictureSource>().pickPicture(over, delivered, cancelled);
                              }));
    callout->addEventListener(CaptureOrUploadCallout::MOUSE_DOWN_OUTSIDE, callout, guarded([this](Event&) { closeCallout(); }));
    callout->open(v->editImageLabel(), true);
}

void ProfileSettingsViewMediator::closeCallout()
{
    if (!_captureOrUploadCallout)
        return;
    // Its listeners go with it, after the event that closes it has been handled.
    _captureOrUploadCallout->close();
    // Deletion is deferred because this can be called from one of the callout's own listeners,
    // whose code must survive until it returns. Clearing the pointer afterwards makes a second
    // call harmless.
    _captureOrUploadCallout->deleteLater();
    _captureOrUploadCallout = nullptr;
}

void ProfileSettingsViewMediator::readPicture(const QByteArray& bytes)
{
    const QImage decoded = QImage::fromData(bytes);
    // Only a camera picture is turned, and only while the stage is rotated right. A picked file
    // keeps its orientation.
    const bool turnOver = _isCam && facade()->context().get<AvatarPictureSource>().isStageRotatedRight();
    const auto fitted = fitAvatar(decoded, turnOver, CROPPED_IMAGE_SIDE);
    // A picture that cannot be decoded changes nothing.
    if (!fitted)
        return;
    _bitmapData = *fitted;
    const auto vars = infra::sessionVariables(*facade());
    const std::weak_ptr<void> alive = weak_from_this();
    // The upload takes place at once, apart from saving the settings. The server's answer is used
    // as the new picture's address, and an empty answer leaves the old picture in place. As the
    // answer may outlive the mediator, the weak pointer is checked first.
    _uploader->post(_urlString, encodeAvatar(_bitmapData), vars ? vars->ticket() : QString(), [this, alive](const QString& answer) {
        if (alive.expired())
            return;
        sendNotification(attendee::webcast::KestrovaWebcastNotificationNames::RESET_VIEW);
        updateUserImage(answer);
    });
}

} // namespace vx::common::profile
