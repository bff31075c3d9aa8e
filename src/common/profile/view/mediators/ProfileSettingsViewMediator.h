#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/profile/view/components/ProfileSettingsView.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/exhibition/pub/handlers/ExhibitionServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/files/pub/handlers/FileServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

#include <QImage>
#include <QPointer>

namespace vx::attendee {
struct FileWrapperData;
}
namespace vx::flashproxy::exhibition {
struct ProfileConfigurationFDTO;
}
namespace vx::flashproxy::user {
struct UserSettingsFDTO;
struct UserSettingsUpdateFDTO;
struct UserProfileFDTO;
} // namespace vx::flashproxy::user
namespace vx::platform::collections {
class ListCollection;
class ListCollectionModel;
} // namespace vx::platform::collections

namespace vx::common::profile {

class AvatarUploader;

// The attendee's own settings window: fills the sections from the server's
// settings, validates and saves them, restarts the client after a change of
// language or time zone, previews the public profile, manages the personal
// space's files and the CV, and replaces the avatar from the camera or the
// picture roll. Pushed files and CV changes count only once the settings
// are in, and files only while the personal space is on.
class ProfileSettingsViewMediator : public attendee::MainApplicationProxyUsingMediator,
                                    public flashproxy::user::GetMySettingsHandlerInterface,
                                    public flashproxy::user::SetMySettingsHandlerInterface,
                                    public flashproxy::user::DeleteMyCvHandlerInterface,
                                    public flashproxy::user::GenerateDispayNameHandlerInterface,
                                    public flashproxy::exhibition::GetTimeZonesHandlerInterface,
                                    public flashproxy::files::ViewFileHandlerInterface,
                                    public flashproxy::files::RemoveFileHandlerInterface {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::PROFILE_SETTINGS_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int CROPPED_IMAGE_SIDE = 100;

    static std::shared_ptr<ProfileSettingsViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                               bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<ProfileSettingsViewMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                             ProfileSettingsView* view, QWidget* container,
                                                                             bool isPopup, const std::any& data);

    ProfileSettingsViewMediator(infra::EntityPK pk, ProfileSettingsView* view, QWidget* container, bool isPopup);
    ~ProfileSettingsViewMediator() override;

    ProfileSettingsView* settingsView() const;
    const std::shared_ptr<flashproxy::user::UserSettingsFDTO>& userSettings() const { return _userSettings; }
    const std::shared_ptr<flashproxy::user::UserSettingsUpdateFDTO>& updatedUserSettings() const { return _updatedUserSettings; }
    const QList<std::shared_ptr<attendee::FileWrapperData>>& filesArray() const { return _filesArray; }
    const QString& userImageUrl() const { return _userImageUrl; }
    bool isAvatarChange() const { return _isAvatarChange; }
    bool isRefreshNeeded() const { return _isRefreshNeeded; }
    const std::shared_ptr<flashproxy::user::UserProfileFDTO>& profilePreviewData() const { return _profilePreviewData; }
    CaptureOrUploadCallout* captureOrUploadCallout() const { return _captureOrUploadCallout; }
    const QString& urlString() const { return _urlString; }

    // A non-empty address becomes the avatar: shown at once and, unless it is
    // the initial one, marked as a change to save.
    void updateUserImage(const QString& address, bool isInitial = false);

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void getMySettingsHandleReturn(const std::shared_ptr<flashproxy::user::UserSettingsFDTO>& settings) override;
    void setMySettingsHandleReturn(bool result) override;
    void setMySettingsHandleUserSettingsUpdateException(
        const std::shared_ptr<flashproxy::UserSettingsUpdateException>& exception) override;
    void deleteMyCvHandleReturn(bool result) override;
    void generateDispayNameHandleReturn(const std::shared_ptr<flashproxy::user::DisplayNameFDTO>& name) override;
    void getTimeZonesHandleReturn(const QList<std::shared_ptr<proxy::common::TimeZoneRec>>& zones) override;
    void viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& link) override;
    void removeFileHandleReturn(double id) override;

    // The avatar choice, as its taps start it.
    void startAvatarChoice();
    // A picture's bytes as the camera or the roll delivered them.
    void readPicture(const QByteArray& bytes);
    void apply();
    void preview();

    // The entries the lists show, and the choices Apply reads.
    const QList<std::shared_ptr<flashproxy::LocaleInfoFDTO>>& locales() const { return _locales; }
    const QList<std::shared_ptr<proxy::common::TimeZoneRec>>& timeZones() const { return _timeZones; }
    // The selected entry's, or the saved one when none is selected.
    QString selectedLocale() const;
    QString selectedTimeZone() const;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    // Each name the settings answer, with its answer; the names are their interests.
    static const platform::mvc::NotificationTable<ProfileSettingsViewMediator>& notifications();
    std::shared_ptr<flashproxy::exhibition::ProfileConfigurationFDTO> configuration() const;
    bool isEditable() const;
    std::shared_ptr<attendee::FileWrapperData> fileRow(const std::shared_ptr<flashproxy::files::FileFDTO>& file) const;
    void showFiles();
    void closeCallout();
    void openAddress(const QString& address);
    void fileEvent(platform::ui::Event& event);

    std::shared_ptr<flashproxy::user::UserSettingsFDTO> _userSettings;
    QList<std::shared_ptr<attendee::FileWrapperData>> _filesArray;
    QString _userImageUrl;
    std::shared_ptr<flashproxy::user::UserProfileFDTO> _profilePreviewData;
    bool _isRefreshNeeded = false;
    bool _isAvatarChange = false;
    QString _urlString;
    QPointer<CaptureOrUploadCallout> _captureOrUploadCallout;
    bool _isCam = false;
    QImage _bitmapData;
    std::shared_ptr<flashproxy::user::UserSettingsUpdateFDTO> _updatedUserSettings;
    std::unique_ptr<AvatarUploader> _uploader;
    QList<std::shared_ptr<flashproxy::LocaleInfoFDTO>> _locales;
    QList<std::shared_ptr<proxy::common::TimeZoneRec>> _timeZones;
    platform::collections::ListCollection* _filesCollection = nullptr;
    platform::collections::ListCollectionModel* _filesModel = nullptr;
};

} // namespace vx::common::profile
