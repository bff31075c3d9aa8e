#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QList>
#include <QPointer>

#include <memory>

QT_BEGIN_NAMESPACE
class QLineEdit;
class QScrollArea;
QT_END_NAMESPACE

namespace vx::attendee {
class ButtonAttendee;
class CheckBoxAttendee;
class DropDownListAttendee;
class DynamicRegForm;
} // namespace vx::attendee
namespace vx::flashproxy::user {
struct UserCvInfoFDTO;
}
namespace vx::infra {
class BaseHTMLText;
class UserImageSmartLoader;
} // namespace vx::infra
namespace vx::platform::ui {
class WidgetList;
}

namespace vx::common::profile {

struct ProfileSettingsViewStyle {
    QSize size;
    int leftSideWidth = 0;       // the section list
    int passwordFieldsWidth = 0;
    int imageSize = 0;
    int noticeHigh = 0;          // behind the external-edit notice
    int noticeLow = 0;           // behind the refusal
    QMargins padding;
    int spacing = 0;
    platform::ui::LabelStyle heading;
    platform::ui::LabelStyle text;
    platform::ui::LabelStyle note;
    platform::ui::LabelStyle link;
    platform::ui::LabelStyle section;
    platform::ui::LabelStyle sectionSelected;
    platform::ui::Icon publicMark; // beside the note on the fields others see

    static const ProfileSettingsViewStyle& standard();
};

// The attendee's own settings: a list of sections on the left (details,
// general settings, personal space, CV) and the chosen section on the right.
// The view switches sections, opens the password fields, shows the CV record
// it is given and announces Apply and Cancel; its mediator does the rest.
// It is no keyboard popup (no input takes the focus when it opens), so the
// window keeps its full height instead of the keyboard layout's short one.
class ProfileSettingsView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static constexpr const char* POSTFIX = "_com.kestrova.common.profile.view.components.ProfileSettingsView";
    static inline const QString PERSONAL_DETAILS_STATE = QStringLiteral("personalDetails");
    static inline const QString GENERAL_SETTINGS_STATE = QStringLiteral("generalSettings");
    static inline const QString PASSWORD_UPDATE_STATE = QStringLiteral("passwordUpdate");
    static inline const QString PERSONAL_SPACE_STATE = QStringLiteral("personalSpace");
    static inline const QString CV_STATE = QStringLiteral("cv");
    static inline const QString SAVE_BUTTON_CLICKED = QStringLiteral("saveButtonClicked") + QLatin1String(POSTFIX);
    static inline const QString CANCEL_BUTTON_CLICKED = QStringLiteral("cancelButtonClicked") + QLatin1String(POSTFIX);

    struct Section {
        QString caption;
        QString type;
    };

    explicit ProfileSettingsView(QWidget* parent = nullptr,
                                 const ProfileSettingsViewStyle& style = ProfileSettingsViewStyle::standard());
    ~ProfileSettingsView() override;

    bool isChangingPassword = false;

    const QList<Section>& sections() const { return _sections; }
    int selectedSection() const { return _selected; }
    // As the attendee's pick: the view goes to the entry's section.
    void selectSection(int index);
    // Removes the first entry of the type; nothing when there is none.
    void removeSectionsItem(const QString& type);
    // Shows the CV name and its actions only for a record with a CV.
    void updateCvData(const std::shared_ptr<flashproxy::user::UserCvInfoFDTO>& cvInfo);
    // Opens the password fields (the password button's tap).
    void openPasswordChange();

    QWidget* sectionsList() const { return _sectionsList; }
    QWidget* personalDetailsGroup() const { return _personalDetailsGroup; }
    platform::ui::Label* loadingIndicator() const { return _loadingIndicator; }
    QWidget* detailsFormTitle() const { return _detailsFormTitle; }
    infra::UserImageSmartLoader* imageSwfLoader() const { return _imageSwfLoader; }
    platform::ui::Label* editImageLabel() const { return _editImageLabel; }
    QWidget* userImageLineSeperator() const { return _userImageLineSeperator; }
    QWidget* previewProfileGroup() const { return _previewProfileGroup; }
    QScrollArea* formScroller() const { return _formScroller; }
    attendee::DynamicRegForm* detailsForm() const { return _detailsForm; }
    infra::BaseHTMLText* disabledDetailsFormInformation() const { return _disabledInformation; }
    QWidget* disabledDetailsFormInformationBackground() const { return _disabledBackground; }
    QScrollArea* generalSettingsGroupScroller() const { return _generalScroller; }
    attendee::DropDownListAttendee* languageDropDownList() const { return _languages; }
    attendee::DropDownListAttendee* timeZoneDropDownList() const { return _timeZones; }
    attendee::CheckBoxAttendee* receiveNoteByEmailCheckbox() const { return _noteByEmail; }
    QWidget* receiveNoteByEmailCheckboxSeparator() const { return _noteByEmailSeparator; }
    QWidget* passwordChangeGroup() const { return _passwordChangeGroup; }
    attendee::ButtonAttendee* passwordBtn() const { return _passwordBtn; }
    // None until the password change was first opened.
    QLineEdit* passwordOld() const { return _passwordOld; }
    QLineEdit* passwordNew() const { return _passwordNew; }
    QLineEdit* passwordNewConfirm() const { return _passwordNewConfirm; }
    QWidget* personalSpaceGroup() const { return _personalSpaceGroup; }
    attendee::ButtonAttendee* uploadFileBtn() const { return _uploadFileBtn; }
    platform::ui::Label* filesLimitationLabel() const { return _filesLimitationLabel; }
    platform::ui::WidgetList* filesList() const { return _filesList; }
    QWidget* cvGroup() const { return _cvGroup; }
    platform::ui::Label* cvFileName() const { return _cvFileName; }
    QWidget* cvFileActionsGroup() const { return _cvFileActionsGroup; }
    platform::ui::Label* cvPreview() const { return _cvPreview; }
    platform::ui::Label* cvClear() const { return _cvClear; }
    attendee::ButtonAttendee* cvUpload() const { return _cvUpload; }
    // The notice's backdrop height for the notice it shows.
    void setNoticeHeight(bool external);

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QWidget* getFirstTextInputArea() const { return nullptr; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;

private:
    // The parts of the window, one per section, each with its own members.
    void createPersonalDetails(QWidget* parent);
    QWidget* createAvatarRow();
    void createDetailsFormTitle();
    void createDisabledNotice();
    void createGeneralSettings(QWidget* parent);
    void createPersonalSpace(QWidget* parent);
    void createCv(QWidget* parent);
    void rebuildSections();
    void updateNoticeBackground();
    void createPasswordFields();

    const ProfileSettingsViewStyle& _st;
    QList<Section> _sections;
    int _selected = -1;
    QList<platform::ui::Label*> _sectionButtons;
    void markSelected();
    QWidget* _sectionsList = nullptr;
    QWidget* _personalDetailsGroup = nullptr;
    platform::ui::Label* _loadingIndicator = nullptr;
    QWidget* _detailsFormTitle = nullptr;
    infra::UserImageSmartLoader* _imageSwfLoader = nullptr;
    platform::ui::Label* _editImageLabel = nullptr;
    QWidget* _userImageLineSeperator = nullptr;
    QWidget* _previewProfileGroup = nullptr;
    QScrollArea* _formScroller = nullptr;
    attendee::DynamicRegForm* _detailsForm = nullptr;
    infra::BaseHTMLText* _disabledInformation = nullptr;
    QWidget* _disabledBackground = nullptr;
    QScrollArea* _generalScroller = nullptr;
    attendee::DropDownListAttendee* _languages = nullptr;
    attendee::DropDownListAttendee* _timeZones = nullptr;
    attendee::CheckBoxAttendee* _noteByEmail = nullptr;
    QWidget* _noteByEmailSeparator = nullptr;
    QWidget* _passwordChangeGroup = nullptr;
    attendee::ButtonAttendee* _passwordBtn = nullptr;
    QLineEdit* _passwordOld = nullptr;
    QLineEdit* _passwordNew = nullptr;
    QLineEdit* _passwordNewConfirm = nullptr;
    QWidget* _personalSpaceGroup = nullptr;
    attendee::ButtonAttendee* _uploadFileBtn = nullptr;
    platform::ui::Label* _filesLimitationLabel = nullptr;
    platform::ui::WidgetList* _filesList = nullptr;
    QWidget* _cvGroup = nullptr;
    platform::ui::Label* _cvFileName = nullptr;
    QWidget* _cvFileActionsGroup = nullptr;
    platform::ui::Label* _cvPreview = nullptr;
    platform::ui::Label* _cvClear = nullptr;
    attendee::ButtonAttendee* _cvUpload = nullptr;
};

struct CaptureOrUploadCalloutStyle {
    int icon = 0;
    int arrow = 0; // the arrow's height over the bubble
    int radius = 0;
    QMargins padding; // around the buttons, under the arrow
    int spacing = 0;
    platform::ui::Icon capture; // the buttons' pictures
    platform::ui::Icon upload;

    static const CaptureOrUploadCalloutStyle& standard();
};

// The bubble at the avatar's edit label: take a photo or pick one. It
// announces CAPTURE or UPLOAD and does not close itself; its opener closes it
// on either and on a press outside it.
class CaptureOrUploadCallout : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString CAPTURE = QStringLiteral("CAPTURE");
    static inline const QString UPLOAD = QStringLiteral("UPLOAD");
    // A press outside the callout.
    static inline const QString MOUSE_DOWN_OUTSIDE = QStringLiteral("mouseDownOutside");

    explicit CaptureOrUploadCallout(QWidget* parent = nullptr,
                                    const CaptureOrUploadCalloutStyle& style = CaptureOrUploadCalloutStyle::standard());
    ~CaptureOrUploadCallout() override;

    // Opens below the owner, centred on it, over the owner's window.
    void open(QWidget* owner, bool modal);
    void close();
    bool isOpen() const { return _open; }

    attendee::ButtonAttendee* captureButton() const { return _captureButton; }
    attendee::ButtonAttendee* uploadButton() const { return _uploadButton; }

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;

private:
    const CaptureOrUploadCalloutStyle& _st;
    attendee::ButtonAttendee* _captureButton = nullptr;
    attendee::ButtonAttendee* _uploadButton = nullptr;
    QPointer<QWidget> _scrim;
    bool _open = false;
};

} // namespace vx::common::profile
