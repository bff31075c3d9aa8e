/*
 * Builds the settings window with one group of widgets per section, and the bubble that offers to
 * take or choose a picture. createChildren stacks the four groups in one column. A tap on the
 * section list runs selectSection, which sets the view state, and stateChanged then shows the
 * group for that state and hides the rest. The selected index, the current state and
 * isChangingPassword together decide what is on screen, so they have to move together. User
 * actions that are not handled here leave as dispatched events, and both classes keep only a
 * reference to their style.
 */
#include "common/profile/view/components/ProfileSettingsView.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/infra/view/forms/DynamicRegForm.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/profile/view/components/ProfileTaps.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

namespace vx::common::profile {

using namespace platform::ui;
using attendee::ButtonAttendee;

namespace {

using infra::caption;

// Makes a separator in the row colour of the palette. The name lets the widget be found by object
// name, and a vertical one divides the section list from the content.
QWidget* line(QWidget* parent, const QString& name, Qt::Orientation orientation = Qt::Horizontal)
{
    auto* w = new Divider(infra::attendeePalette().profileRowSeparator, parent, orientation);
    w->setObjectName(name);
    return w;
}

// Wraps content in a frameless area that scrolls vertically only. setWidget takes ownership of
// content, which is why callers may create it without a parent.
QScrollArea* scroller(QWidget* parent, QWidget* content, const QString& name)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the content follow the width of the viewport. With the horizontal bar off, wider
    // content would otherwise be cut off with no way to reach it.
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

} // namespace

// Built once, on the first call, and shared from then on. Palette colours, fonts and scaled sizes
// are those in force at that moment; a later change to them does not reach this object.
const ProfileSettingsViewStyle& ProfileSettingsViewStyle::standard()
{
    static const ProfileSettingsViewStyle style = [] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        const TextRamp& ramp = textRamp();
        ProfileSettingsViewStyle s;
        s.size = scaled(QSize(760, 480));
        s.leftSideWidth = scaled(150);
        s.passwordFieldsWidth = scaled(300);
        s.imageSize = scaled(80);
        s.noticeHigh = scaled(65);
        s.noticeLow = scaled(35);
        s.padding = scaled(QMargins(12, 10, 12, 10));
        s.spacing = scaled(8);
        s.publicMark = Icon(QStringLiteral(":/assets/attendee/infra/check_mark.svg"), p.profileRowLabel);
        s.heading = LabelStyle::text(ramp.heading(QFont::Bold), p.text);
        s.text = LabelStyle::text(ramp.subtitle(), p.text, true);
        s.note = LabelStyle::text(ramp.body(), p.profileRowLabel, true);
        s.link = LabelStyle::text(TextRamp::underlined(ramp.subtitle()), p.link);
        s.section = derive(LabelStyle::text(ramp.title(), p.text),
                           [](LabelStyle& st) { st.padding = scaled(QMargins(8, 6, 8, 6)); });
        // Derives from s.section, so that field must be filled first. Only the font changes to
        // bold; the padding stays equal, so marking an entry does not shift its text.
        s.sectionSelected = derive(s.section, [&](LabelStyle& st) { st.font = ramp.title(QFont::Bold); });
        return s;
    }();
    return style;
}

// The style is held by reference and must outlive the view; a temporary passed here would leave
// _st dangling.
ProfileSettingsView::ProfileSettingsView(QWidget* parent, const ProfileSettingsViewStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("alternativeTitlePopup wideListPopup"));
    // The order here is the order on screen. createChildren selects index 0 and sets
    // PERSONAL_DETAILS_STATE separately, so the details entry has to stay first or the marked
    // entry and the visible group would differ.
    _sections = {
        {caption("common.profile.settings.section.details", "Personal Details"), PERSONAL_DETAILS_STATE},
        {caption("common.profile.settings.section.general", "General Settings"), GENERAL_SETTINGS_STATE},
        {caption("common.profile.settings.section.space", "Personal Space"), PERSONAL_SPACE_STATE},
        {caption("common.profile.settings.section.cv", "CV"), CV_STATE},
    };
}

ProfileSettingsView::~ProfileSettingsView() = default;

// Creates the groups before any state is set, because stateChanged uses the four group pointers
// without a null check. The states are also added before setCurrentState names one of them.
void ProfileSettingsView::createChildren()
{
    _sectionsList = new QWidget(this);
    _sectionsList->setObjectName(QStringLiteral("sectionsList"));
    _sectionsList->setFixedWidth(_st.leftSideWidth);
    Stack::column(_sectionsList, {.padding = {}, .spacing = _st.spacing / 2, .align = Qt::AlignTop});
    auto* right = new QWidget(this);
    createPersonalDetails(right);
    createGeneralSettings(right);
    createPersonalSpace(right);
    createCv(right);

    // The four groups share one column and each may fill it. A hidden widget takes no room in a
    // box layout, so the group left visible by stateChanged gets the whole area.
    Stack::column(right, {}).fill(_personalDetailsGroup).fill(_generalScroller).fill(_personalSpaceGroup).fill(_cvGroup);
    QWidget* sectionsSeparator = line(this, QStringLiteral("sectionsSeparator"), Qt::Vertical);
    Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing * 2, .align = {}})
        .add(_sectionsList)
        .add(sectionsSeparator)
        .fill(right);

    // The sections scroll inside one size; the window does not follow their contents.
    setFixedSize(_st.size);
    addState(State(PERSONAL_DETAILS_STATE));
    addState(State(GENERAL_SETTINGS_STATE));
    // Password update is tied to the general settings state. stateChanged relies on this through
    // isCurrentStateIn to keep the general scroller visible, since the password fields sit inside
    // it.
    addState(State(PASSWORD_UPDATE_STATE, {GENERAL_SETTINGS_STATE}));
    addState(State(PERSONAL_SPACE_STATE));
    addState(State(CV_STATE));
    rebuildSections();
    setCurrentState(PERSONAL_DETAILS_STATE);
    // The first entry is selected when the view is made; no change is announced.
    if (!_sections.isEmpty()) {
        _selected = 0;
        markSelected();
    }
}

// Builds the details section in its loading look: the indicator is visible, while the picture, its
// edit link, the separator, the notice and the form title start hidden. The helper methods fill
// the members that the final column adds, so they have to run before it.
void ProfileSettingsView::createPersonalDetails(QWidget* parent)
{
    _personalDetailsGroup = new QWidget(parent);
    _personalDetailsGroup->setObjectName(QStringLiteral("personalDetailsGroup"));
    _loadingIndicator = new Label(caption("common.profile.settings.loading", "Loading..."), _personalDetailsGroup);
    _loadingIndicator->setObjectName(QStringLiteral("loadingIndicator"));
    _loadingIndicator->setStyle(_st.note);
    QWidget* avatarRow = createAvatarRow();
    _userImageLineSeperator = line(_personalDetailsGroup, QStringLiteral("userImageLineSeperator"));
    _userImageLineSeperator->hide();
    createDetailsFormTitle();
    createDisabledNotice();

    // Created without a parent because scroller hands it to the scroll area, which then owns it.
    _detailsForm = new attendee::DynamicRegForm;
    _detailsForm->setObjectName(QStringLiteral("detailsForm"));
    _formScroller = scroller(_personalDetailsGroup, _detailsForm, QStringLiteral("formScroller"));
    Stack::column(_personalDetailsGroup, {.padding = {}, .spacing = _st.spacing, .align = {}})
        .add(_loadingIndicator)
        .add(avatarRow)
        .add(_userImageLineSeperator)
        .add(_disabledBackground)
        .add(_detailsFormTitle)
        .fill(_formScroller);
}

// The picture with its change and preview links beside it.
QWidget* ProfileSettingsView::createAvatarRow()
{
    _imageSwfLoader = new infra::UserImageSmartLoader(_personalDetailsGroup);
    _imageSwfLoader->setObjectName(QStringLiteral("imageSwfLoader"));
    _imageSwfLoader->setFixedSize(_st.imageSize, _st.imageSize);
    _imageSwfLoader->setCursor(Qt::PointingHandCursor);
    _imageSwfLoader->hide();
    _editImageLabel = new Label(caption("common.profile.settings.edit.image", "Change picture"), _personalDetailsGroup);
    _editImageLabel->setObjectName(QStringLiteral("editImageLabel"));
    _editImageLabel->setStyle(_st.link);
    _editImageLabel->setCursor(Qt::PointingHandCursor);
    _editImageLabel->setFocusPolicy(Qt::ClickFocus);
    _editImageLabel->hide();
    _previewProfileGroup = new QWidget(_personalDetailsGroup);
    _previewProfileGroup->setObjectName(QStringLiteral("previewProfileGroup"));
    _previewProfileGroup->setCursor(Qt::PointingHandCursor);
    auto* preview = new Label(caption("common.profile.settings.preview", "Preview my public profile"), _previewProfileGroup);
    preview->setStyle(_st.link);
    // Lets presses pass through the text to _previewProfileGroup, the widget that is exposed and
    // carries the hand cursor. Without it the label would be the one under the mouse.
    preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    Stack::row(_previewProfileGroup, {}).add(preview).rest();
    auto* avatarRow = new QWidget(_personalDetailsGroup);
    auto* avatarTexts = new QWidget(avatarRow);
    Stack::column(avatarTexts, {.padding = {}, .spacing = _st.spacing, .align = Qt::AlignTop})
        .add(_editImageLabel)
        .add(_previewProfileGroup)
        .rest();
    // The picture was created on the details group; adding it to this layout makes avatarRow its
    // parent.
    Stack::row(avatarRow, {.padding = {}, .spacing = _st.spacing, .align = Qt::AlignTop}).add(_imageSwfLoader).fill(avatarTexts);
    return avatarRow;
}

// The heading takes the free width and so pushes the mark and its note to the right edge. The mark
// is rendered at the same square size as its view, twice the spacing, so it is not rescaled.
void ProfileSettingsView::createDetailsFormTitle()
{
    _detailsFormTitle = new QWidget(_personalDetailsGroup);
    _detailsFormTitle->setObjectName(QStringLiteral("detailsFormTitle"));
    auto* heading = new Label(caption("common.profile.settings.details.title", "My details"), _detailsFormTitle);
    heading->setStyle(_st.heading);
    auto* publicIcon = new ImageView(_detailsFormTitle);
    publicIcon->setObjectName(QStringLiteral("publicIcon"));
    publicIcon->setFixedSize(_st.spacing * 2, _st.spacing * 2);
    publicIcon->setImage(_st.publicMark.image(QSize(_st.spacing * 2, _st.spacing * 2)));
    auto* publicNote = new Label(caption("common.profile.settings.public.note", "Public"), _detailsFormTitle);
    publicNote->setStyle(_st.note);
    Stack::row(_detailsFormTitle, {.padding = {}, .spacing = _st.spacing / 2, .align = Qt::AlignVCenter})
        .fill(heading)
        .add(publicIcon)
        .add(publicNote);
    _detailsFormTitle->hide();
}

// The band that says why the details cannot be edited.
void ProfileSettingsView::createDisabledNotice()
{
    _disabledBackground = new QWidget(_personalDetailsGroup);
    _disabledBackground->setObjectName(QStringLiteral("disabledDetailsFormInformationBackground"));
    // The notice colour is put in the Window role, which a plain QWidget paints only when it fills
    // its own background.
    _disabledBackground->setAutoFillBackground(true);
    QPalette notice = _disabledBackground->palette();
    notice.setColor(QPalette::Window, infra::attendeePalette().profileNotice);
    _disabledBackground->setPalette(notice);
    _disabledInformation = new infra::BaseHTMLText(_disabledBackground);
    _disabledInformation->setObjectName(QStringLiteral("disabledDetailsFormInformation"));
    Stack::column(_disabledBackground, {.padding = QMargins(_st.spacing, _st.spacing / 2, _st.spacing, _st.spacing / 2),
                                        .spacing = 0, .align = {}})
        .fill(_disabledInformation);
    _disabledBackground->hide();
    // Needs _disabledBackground to exist, since setNoticeHeight ignores the call otherwise. The
    // low height is the starting value until a caller chooses the other.
    setNoticeHeight(false);
}

void ProfileSettingsView::createGeneralSettings(QWidget* parent)
{
    // Has no parent until scroller passes it to the scroll area at the end of this method, after
    // its layout is complete.
    auto* general = new QWidget;
    general->setObjectName(QStringLiteral("generalSettingsGroup"));
    auto* languageLabel = new Label(caption("common.profile.settings.language", "Language"), general);
    languageLabel->setStyle(_st.text);
    _languages = new attendee::DropDownListAttendee(general);
    _languages->setObjectName(QStringLiteral("languageDropDownList"));
    auto* zoneLabel = new Label(caption("common.profile.settings.timezone", "Time zone"), general);
    zoneLabel->setStyle(_st.text);
    _timeZones = new attendee::DropDownListAttendee(general);
    _timeZones->setObjectName(QStringLiteral("timeZoneDropDownList"));
    _noteByEmail = new attendee::CheckBoxAttendee(general);
    _noteByEmail->setObjectName(QStringLiteral("receiveNoteByEmailCheckbox"));
    _noteByEmail->setLabel(caption("common.profile.settings.note.by.email", "Receive notes by e-mail"));
    _noteByEmailSeparator = line(general, QStringLiteral("receiveNoteByEmailCheckboxSeparator"));
    _passwordChangeGroup = new QWidget(general);
    _passwordChangeGroup->setObjectName(QStringLiteral("passwordChangeGroup"));
    _passwordBtn = new ButtonAttendee(_passwordChangeGroup);
    _passwordBtn->setObjectName(QStringLiteral("passwordBtn"));
    _passwordBtn->setLabel(caption("common.profile.settings.change.password", "Change password"));
    // The click stops here, so listeners further up do not see it as well; the view reacts by
    // switching to the password fields.
    _passwordBtn->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        openPasswordChange();
    });
    // Holds just the button at first. createPasswordFields later appends its rows to this same
    // layout, below the button.
    Stack::column(_passwordChangeGroup, {.padding = {}, .spacing = _st.spacing / 2, .align = Qt::AlignLeft}).add(_passwordBtn);
    Stack::column(general, {.padding = {}, .spacing = _st.spacing, .align = {}})
        .add(languageLabel)
        .add(_languages)
        .add(zoneLabel)
        .add(_timeZones)
        .add(_noteByEmail)
        .add(_noteByEmailSeparator)
        .add(_passwordChangeGroup)
        .rest();
    _generalScroller = scroller(parent, general, QStringLiteral("generalSettingsGroupScroller"));
}

// Builds the widgets without attaching listeners. The file list takes the remaining height, and
// the limitation label stays without text until a caller sets it through its accessor.
void ProfileSettingsView::createPersonalSpace(QWidget* parent)
{
    _personalSpaceGroup = new QWidget(parent);
    _personalSpaceGroup->setObjectName(QStringLiteral("personalSpaceGroup"));
    _uploadFileBtn = new ButtonAttendee(_personalSpaceGroup);
    _uploadFileBtn->setObjectName(QStringLiteral("uploadFileBtn"));
    _uploadFileBtn->setLabel(caption("common.profile.settings.upload.file", "Upload a file"));
    _filesLimitationLabel = new Label(_personalSpaceGroup);
    _filesLimitationLabel->setObjectName(QStringLiteral("filesLimitationLabel"));
    _filesLimitationLabel->setStyle(_st.note);
    _filesList = new WidgetList(_personalSpaceGroup);
    _filesList->setObjectName(QStringLiteral("filesList"));
    Stack::column(_personalSpaceGroup, {.padding = {}, .spacing = _st.spacing, .align = {}})
        .add(_uploadFileBtn, Qt::AlignLeft)
        .add(_filesLimitationLabel)
        .fill(_filesList);
}

// Only the upload button remains visible after this method, because it ends by applying an absent
// record. That last call must follow the creation of both the file name and the actions group,
// which updateCvData shows or hides.
void ProfileSettingsView::createCv(QWidget* parent)
{
    _cvGroup = new QWidget(parent);
    _cvGroup->setObjectName(QStringLiteral("cvGroup"));
    _cvFileName = new Label(_cvGroup);
    _cvFileName->setObjectName(QStringLiteral("cvFileName"));
    _cvFileName->setStyle(_st.heading);
    _cvFileActionsGroup = new QWidget(_cvGroup);
    _cvFileActionsGroup->setObjectName(QStringLiteral("cvFileActionsGroup"));
    _cvPreview = new Label(caption("common.profile.settings.cv.view", "View"), _cvFileActionsGroup);
    _cvPreview->setObjectName(QStringLiteral("cvPreview"));
    _cvPreview->setStyle(_st.link);
    _cvPreview->setCursor(Qt::PointingHandCursor);
    _cvClear = new Label(caption("common.profile.settings.cv.delete", "Delete"), _cvFileActionsGroup);
    _cvClear->setObjectName(QStringLiteral("cvClear"));
    _cvClear->setStyle(_st.link);
    _cvClear->setCursor(Qt::PointingHandCursor);
    Stack::row(_cvFileActionsGroup, {.padding = {}, .spacing = _st.spacing * 2, .align = {}}).add(_cvPreview).add(_cvClear).rest();
    _cvUpload = new ButtonAttendee(_cvGroup);
    _cvUpload->setObjectName(QStringLiteral("cvUpload"));
    _cvUpload->setLabel(caption("common.profile.settings.cv.upload", "Upload a CV"));
    Stack::column(_cvGroup, {.padding = {}, .spacing = _st.spacing, .align = {}})
        .add(_cvFileName)
        .add(_cvFileActionsGroup)
        .add(_cvUpload, Qt::AlignLeft)
        .rest();
    updateCvData(nullptr);
}

// Recreates the labels from _sections instead of removing a single one, because each tap handler
// captures its index. After removing entry 1 of 4, the entry at 3 moves to 2, and an old handler
// would still select 3. The deleted labels leave the layout by themselves.
void ProfileSettingsView::rebuildSections()
{
    qDeleteAll(_sectionButtons);
    _sectionButtons.clear();
    auto* box = static_cast<QBoxLayout*>(_sectionsList->layout());
    for (qsizetype i = 0; i < _sections.size(); ++i) {
        auto* button = new Label(_sections.at(i).caption, _sectionsList);
        // Named after the section type rather than the index, so the name stays the same when
        // another entry is removed.
        button->setObjectName(QStringLiteral("section_") + _sections.at(i).type);
        button->setAutoFillBackground(true);
        QPalette selected = button->palette();
        // Sets the highlight colour in the Window role of each label; markSelected decides which
        // label actually paints it.
        selected.setColor(QPalette::Window, infra::attendeePalette().profileHeader);
        button->setPalette(selected);
        onTap(button, [this, i] { selectSection(int(i)); });
        box->insertWidget(int(i), button);
        _sectionButtons << button;
    }
    markSelected();
}

// Restyles the whole list on each call, so it can run after either a new selection or a rebuild.
// With _selected at -1 no index matches and no entry is marked.
void ProfileSettingsView::markSelected()
{
    for (qsizetype i = 0; i < _sectionButtons.size(); ++i) {
        _sectionButtons.at(i)->setStyle(i == _selected ? _st.sectionSelected : _st.section);
        _sectionButtons.at(i)->setBackgroundRole(i == _selected ? QPalette::Window : QPalette::Base);
        _sectionButtons.at(i)->setAutoFillBackground(i == _selected);
        // The section shown is no control: only the others offer the hand.
        if (i == _selected)
            _sectionButtons.at(i)->unsetCursor();
        else
            _sectionButtons.at(i)->setCursor(Qt::PointingHandCursor);
    }
}

// An index outside the list is ignored and leaves selection and state as they were. Picking the
// selected entry again runs the full switch once more. The children must exist, since the notice
// and the password button are used directly.
void ProfileSettingsView::selectSection(int index)
{
    if (index < 0 || index >= _sections.size())
        return;
    _selected = index;
    markSelected();
    const QString& type = _sections.at(index).type;
    if (type == GENERAL_SETTINGS_STATE) {
        // Returning to general settings during a password change brings back the password fields,
        // not the button. Otherwise the button is shown explicitly, because openPasswordChange hid
        // it and the state change leaves it alone.
        if (isChangingPassword) {
            setCurrentState(PASSWORD_UPDATE_STATE);
        } else {
            _passwordBtn->show();
            setCurrentState(GENERAL_SETTINGS_STATE);
        }
    } else {
        setCurrentState(type);
    }
    updateNoticeBackground();
}

// The band is visible only when the details entry is selected and the form is disabled. It is
// evaluated when a section is picked, not when the form's enabled state changes.
void ProfileSettingsView::updateNoticeBackground()
{
    const bool details = _selected >= 0 && _selected < _sections.size() &&
                         _sections.at(_selected).type == PERSONAL_DETAILS_STATE;
    _disabledBackground->setVisible(details && !_detailsForm->isEnabled());
}

void ProfileSettingsView::removeSectionsItem(const QString& type)
{
    // Comes first because rebuildSections works on _sectionsList and its layout, which
    // createChildren makes.
    initialize();
    for (qsizetype i = 0; i < _sections.size(); ++i)
        if (_sections.at(i).type == type) {
            // The selection is remembered by type, since removal shifts the indexes. With personal
            // space selected at 2, removing general settings at 1 finds it again at 1. If the
            // selected entry itself is removed, _selected stays -1 and no entry is marked; the
            // view state is not touched here.
            const QString selectedType = _selected >= 0 ? _sections.at(_selected).type : QString();
            _sections.removeAt(i);
            _selected = -1;
            for (qsizetype j = 0; j < _sections.size(); ++j)
                if (_sections.at(j).type == selectedType)
                    _selected = int(j);
            rebuildSections();
            // Stops after the first match; the loop must not go on with an index into the list it
            // has just shortened.
            return;
        }
}

// A null record and a record without a CV are treated alike: name and actions are hidden. The text
// is replaced only when there is a CV, so an old name may remain in the hidden label. Before the
// children exist the call does nothing and the record is not kept, so it has to be given
// afterwards.
void ProfileSettingsView::updateCvData(const std::shared_ptr<flashproxy::user::UserCvInfoFDTO>& cvInfo)
{
    const bool hasCv = cvInfo && cvInfo->hasCv;
    if (!_cvFileName)
        return;
    if (hasCv)
        _cvFileName->setText(cvInfo->cvFileName);
    _cvFileName->setVisible(hasCv);
    _cvFileActionsGroup->setVisible(hasCv);
}

// Creates the three fields on the first password change and does nothing later. _passwordOld
// stands for all three, so they must be created together. Since the widgets are reused, text typed
// into them survives switching sections.
void ProfileSettingsView::createPasswordFields()
{
    if (_passwordOld)
        return;
    // Relies on the group's layout being a box layout, as installed in createGeneralSettings; the
    // cast is not checked at run time.
    auto* box = static_cast<QBoxLayout*>(_passwordChangeGroup->layout());
    const auto field = [&](const char* key, const char* text, const QString& name) {
        // The titles are not kept in members. stateChanged reaches them by walking the children of
        // the group.
        auto* title = new Label(caption(key, text), _passwordChangeGroup);
        title->setStyle(_st.text);
        auto* input = new QLineEdit(_passwordChangeGroup);
        input->setObjectName(name);
        input->setEchoMode(QLineEdit::Password);
        input->setFixedWidth(_st.passwordFieldsWidth);
        box->addWidget(title);
        box->addWidget(input);
        return input;
    };
    _passwordOld = field("common.profile.settings.password.old", "Current password", QStringLiteral("passwordOld"));
    _passwordNew = field("common.profile.settings.password.new", "New password", QStringLiteral("passwordNew"));
    _passwordNewConfirm =
        field("common.profile.settings.password.confirm", "Confirm new password", QStringLiteral("passwordNewConfirm"));
}

// The fields are created before the state is set, so that stateChanged finds them and makes them
// visible. isChangingPassword remains true afterwards, which is how selectSection knows to return
// here.
void ProfileSettingsView::openPasswordChange()
{
    initialize();
    createPasswordFields();
    isChangingPassword = true;
    setCurrentState(PASSWORD_UPDATE_STATE);
    _passwordBtn->hide();
    // Focus is requested later, once the state switch and the hiding of the button are done.
    callLater([this] {
        if (_passwordOld)
            _passwordOld->setFocus();
    });
}

// Chooses between two fixed heights, 65 for the external notice and 35 for the other, both before
// scaling. Has no effect until the backdrop exists.
void ProfileSettingsView::setNoticeHeight(bool external)
{
    if (_disabledBackground)
        _disabledBackground->setFixedHeight(external ? _st.noticeHigh : _st.noticeLow);
}

void ProfileSettingsView::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    _personalDetailsGroup->setVisible(newState == PERSONAL_DETAILS_STATE);
    // The general scroller stays visible in two states: general settings itself and password
    // update, which is declared as part of it.
    _generalScroller->setVisible(isCurrentStateIn(GENERAL_SETTINGS_STATE) || newState == GENERAL_SETTINGS_STATE);
    _personalSpaceGroup->setVisible(newState == PERSONAL_SPACE_STATE);
    _cvGroup->setVisible(newState == CV_STATE);
    const bool passwords = newState == PASSWORD_UPDATE_STATE;
    // Shows or hides the titles and inputs together. The cast skips the layout, which is also a
    // child object of the group, and the button is left out because openPasswordChange and
    // selectSection control it.
    if (_passwordOld)
        for (QObject* child : _passwordChangeGroup->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && w != _passwordBtn)
                w->setVisible(passwords);
}

QList<infra::TitleWindowButtonObject> ProfileSettingsView::popupButtons() const
{
    // The handlers are stored in the returned objects and may outlive the view, so they hold a
    // guarded pointer and do nothing once it is gone. The const_cast is needed because this method
    // is const while dispatchEvent is called on a non-const view.
    QPointer<ProfileSettingsView> guard(const_cast<ProfileSettingsView*>(this));
    // Makes one handler per event type. Pressing a button only dispatches that type; saving or
    // closing is up to whoever listens.
    const auto announce = [guard](const QString& type) {
        return [guard, type](Event&) {
            if (guard)
                guard->dispatchEvent(type);
        };
    };
    return {infra::TitleWindowButtonObject(caption("common.profile.settings.apply", "Apply"), QIcon(), announce(SAVE_BUTTON_CLICKED)),
            infra::TitleWindowButtonObject(caption("common.profile.settings.cancel", "Cancel"), QIcon(),
                                           announce(CANCEL_BUTTON_CLICKED))};
}

// Both hints equal the fixed size set in createChildren, so a container asking before the children
// exist already gets the final size.
QSize ProfileSettingsView::sizeHint() const { return _st.size; }
QSize ProfileSettingsView::minimumSizeHint() const { return _st.size; }

// ---- Callout ----------------------------------------------------------------------------------

const CaptureOrUploadCalloutStyle& CaptureOrUploadCalloutStyle::standard()
{
    // Built on first use and shared, with both icons coloured by the palette's text colour at that
    // moment.
    static const CaptureOrUploadCalloutStyle style{.icon = scaled(20), .arrow = scaled(10), .radius = scaled(6),
                                                   .padding = scaled(QMargins(10, 10, 10, 10)), .spacing = scaled(6),
                                                   .capture = Icon(QStringLiteral(":/assets/common/profile/camera.svg"),
                                                                   infra::attendeePalette().text),
                                                   .upload = Icon(QStringLiteral(":/assets/common/profile/upload.svg"),
                                                                  infra::attendeePalette().text)};
    return style;
}

namespace {

// Covers the window under a modal callout and reports presses on it.
class CalloutScrim : public QWidget {
public:
    // Covers the window's area as it is at creation. The scrim is a child of the window, not of
    // the callout, so the callout has to delete it itself.
    CalloutScrim(QWidget* window, std::function<void()> pressed) : QWidget(window), _pressed(std::move(pressed))
    {
        setGeometry(window->rect());
    }

protected:
    // Does not pass the event on, so it stays accepted and the widgets beneath the scrim do not
    // receive the press.
    void mousePressEvent(QMouseEvent*) override { _pressed(); }

private:
    std::function<void()> _pressed;
};

} // namespace

// Hidden explicitly so that it does not appear along with its parent; open shows it. As in the
// settings view, the style must outlive the object.
CaptureOrUploadCallout::CaptureOrUploadCallout(QWidget* parent, const CaptureOrUploadCalloutStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("captureOrUploadCallout"));
    hide();
}

// The scrim belongs to the window and would otherwise stay there after the callout. The QPointer
// is null if the window deleted it first, and deleting null does nothing.
CaptureOrUploadCallout::~CaptureOrUploadCallout() { delete _scrim.data(); }

void CaptureOrUploadCallout::createChildren()
{
    const int icon = _st.icon;
    _captureButton = new ButtonAttendee(this);
    _captureButton->setObjectName(QStringLiteral("captureButton"));
    _captureButton->setLabel(caption("common.profile.settings.capture", "Take a photo"));
    _captureButton->setIcon(_st.capture.toQIcon(QSize(icon, icon)));
    _captureButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        dispatchEvent(CAPTURE);
    });
    _uploadButton = new ButtonAttendee(this);
    _uploadButton->setObjectName(QStringLiteral("uploadButton"));
    _uploadButton->setLabel(caption("common.profile.settings.upload", "Choose a picture"));
    _uploadButton->setIcon(_st.upload.toQIcon(QSize(icon, icon)));
    _uploadButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        dispatchEvent(UPLOAD);
    });
    // The arrow's height is added to the top padding only, matching the strip that paintEvent
    // leaves above the bubble. Before scaling this gives 10 + 10 = 20 above the buttons and 10 on
    // the other sides.
    Stack::column(this, {.padding = _st.padding + QMargins(0, _st.arrow, 0, 0), .spacing = _st.spacing, .align = {}})
        .add(_captureButton)
        .add(_uploadButton);
}

// A null owner leaves everything unchanged. Opening again without closing reuses the existing
// scrim and only moves the callout, possibly to a new owner.
void CaptureOrUploadCallout::open(QWidget* owner, bool modal)
{
    if (!owner)
        return;
    QWidget* window = owner->window();
    initialize();
    if (modal && !_scrim) {
        // The scrim can exist longer than the callout within the window, so its callback checks
        // the guard before announcing the press.
        QPointer<CaptureOrUploadCallout> guard(this);
        _scrim = new CalloutScrim(window, [guard] {
            if (guard)
                guard->dispatchEvent(MOUSE_DOWN_OUTSIDE);
        });
        _scrim->show();
    }
    // Positions are in window coordinates, so the callout must be a child of that window. Changing
    // the parent hides a widget, which is why show comes later.
    setParent(window);
    // Gives the callout its real size before the position is worked out from width() and height().
    adjustSize();
    const QPoint below = owner->mapTo(window, QPoint(owner->width() / 2, owner->height()));
    QPoint at(below.x() - width() / 2, below.y());
    // Keeps the callout inside the window. With a window 800 wide, a callout 200 wide and the
    // owner's centre at 780, x starts at 680 and is limited to 600. The inner qMax keeps the upper
    // bound from going below 0 when the callout is larger than the window; it then starts at 0.
    at.setX(qBound(0, at.x(), qMax(0, window->width() - width())));
    at.setY(qBound(0, at.y(), qMax(0, window->height() - height())));
    move(at);
    show();
    // Lifts the callout above the scrim, which covers the whole window and would otherwise take
    // the presses meant for the buttons.
    raise();
    _open = true;
}

// Can be called when nothing is open. Deleting the scrim also clears the QPointer, so the next
// modal open creates one that fits the window at that time.
void CaptureOrUploadCallout::close()
{
    _open = false;
    hide();
    delete _scrim.data();
}

void CaptureOrUploadCallout::paintEvent(QPaintEvent*)
{
    const infra::AttendeePalette& pal = infra::attendeePalette();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int arrow = _st.arrow;
    // The half-pixel inset centres the one-pixel border on whole pixels, so it stays sharp and is
    // not cut at the edges. The top starts below the arrow strip.
    const QRectF body = QRectF(rect()).adjusted(0.5, arrow + 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(body, _st.radius, _st.radius);
    QPainterPath tip;
    const qreal mid = width() / 2.0;
    // The base of the arrow lies one pixel inside the body so that the two shapes overlap. With a
    // width of 120 and an arrow of 10, the body starts at y 10.5 and the tip runs from (50, 11.5)
    // over (60, 0.5) to (70, 11.5).
    tip.moveTo(mid - arrow, body.top() + 1);
    tip.lineTo(mid, 0.5);
    tip.lineTo(mid + arrow, body.top() + 1);
    tip.closeSubpath();
    // Merges both shapes into one outline; drawn separately, the border would run across the base
    // of the arrow.
    path = path.united(tip);
    p.setPen(pal.profileCalloutBorder);
    p.setBrush(pal.profileCallout);
    p.drawPath(path);
}

} // namespace vx::common::profile
