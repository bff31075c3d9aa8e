/*
 * Builds a form in which the user picks a local file and enters a title and a description. A click
 * on the browse button goes to FileReference, which opens a file dialog without blocking, stores
 * the chosen path and then signals it. The Upload and Cancel handlers only dispatch an event from
 * the form, so the work itself is left to its listeners. The child widgets exist only once
 * createChildren() has run.
 */
#include "common/profile/view/components/FileUploadView.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/mobileInput/MobileTextArea.h"
#include "common/mobileInput/MobileTextInput.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QPointer>

namespace vx::common::profile {

using namespace platform::ui;

namespace {

using infra::caption;

} // namespace

void FileReference::browse(QWidget* over)
{
    auto* dialog = new QFileDialog(over ? over->window() : nullptr);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog's parent is the window, not this object, and open() returns at once, so the
    // reference may be gone before the user answers; the guard then drops the answer. On a cancel
    // nothing connected here runs, and the earlier path stays.
    const QPointer<FileReference> guard(this);
    connect(dialog, &QFileDialog::fileSelected, dialog, [guard](const QString& file) {
        if (guard)
            guard->select(file);
    });
    dialog->open();
}

void FileReference::select(const QString& path)
{
    // The path is stored before the signal, so a listener can already read path() and name().
    // Choosing the same file again signals again.
    _path = path;
    emit selected();
}

QString FileReference::name() const
{
    return QFileInfo(_path).fileName();
}

const FileUploadViewStyle& FileUploadViewStyle::standard()
{
    // Built once, on the first call; the scaled sizes and the label colour read then stay for the
    // whole run.
    static const FileUploadViewStyle style = [] {
        FileUploadViewStyle s;
        s.width = scaled(420);
        s.descriptionHeight = scaled(80);
        s.body = {.padding = scaled(QMargins(12, 10, 12, 10)), .spacing = scaled(6), .align = {}};
        s.fileRow = {.padding = {}, .spacing = scaled(6), .align = {}};
        s.label = LabelStyle::standard();
        s.label.color = infra::attendeePalette().text;
        s.label.font = textRamp().subtitle();
        return s;
    }();
    return style;
}

// The style is kept by reference, so one passed in must outlive the form.
FileUploadView::FileUploadView(QWidget* parent, const FileUploadViewStyle& style)
    : Component(parent), _st(style), _fileReference(new FileReference(this))
{
    setObjectName(QStringLiteral("fileUploadView"));
}

FileUploadView::~FileUploadView() = default;

void FileUploadView::createChildren()
{
    auto* fileRow = new QWidget(this);
    _selectedFile = new mobileInput::MobileTextInput(fileRow);
    _selectedFile->setObjectName(QStringLiteral("selectedFile"));
    _browseBtn = new attendee::ButtonAttendee(fileRow);
    _browseBtn->setObjectName(QStringLiteral("browseBtn"));
    _browseBtn->setLabel(caption("common.profile.settings.file.browse", "Browse..."));
    Stack::row(fileRow, _st.fileRow).fill(_selectedFile).add(_browseBtn);
    const auto label = [this](const char* key, const char* text) {
        auto* l = new Label(this);
        l->setStyle(_st.label);
        l->setText(caption(key, text));
        return l;
    };
    _fileTitle = new mobileInput::MobileTextInput(this);
    _fileTitle->setObjectName(QStringLiteral("fileTitle"));
    _fileDescription = new mobileInput::MobileTextArea(this);
    _fileDescription->setObjectName(QStringLiteral("fileDescription"));
    _fileDescription->setFixedHeight(_st.descriptionHeight);
    Stack::column(this, _st.body)
        .add(fileRow)
        .add(label("common.profile.settings.file.title", "Title"))
        .add(_fileTitle)
        .add(label("common.profile.settings.file.description", "Description"))
        .add(_fileDescription);
    // The button's click bubbles: stopped here, it is the form's own.
    _browseBtn->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        _fileReference->browse(this);
    });
}

QList<infra::TitleWindowButtonObject> FileUploadView::popupButtons() const
{
    // The returned handlers can outlive the form, so they hold a guarded pointer and do nothing
    // once it is deleted. The cast is there because dispatching an event needs a non-const form.
    QPointer<FileUploadView> guard(const_cast<FileUploadView*>(this));
    const auto announce = [guard](const QString& event) {
        return [guard, event](Event&) {
            if (guard)
                guard->dispatchEvent(event);
        };
    };
    return {infra::TitleWindowButtonObject(caption("common.profile.settings.file.upload", "Upload"), QIcon(),
                                           announce(UPLOAD_BUTTON_CLICKED)),
            infra::TitleWindowButtonObject(caption("common.profile.settings.file.cancel", "Cancel"), QIcon(),
                                           announce(CANCEL_BUTTON_CLICKED))};
}

QSize FileUploadView::sizeHint() const
{
    // A layout whose height does not depend on its width answers -1 here, and its plain size hint
    // is used instead. Before createChildren() there is no layout, and the height is 0.
    const int height = layout() ? layout()->heightForWidth(_st.width) : -1;
    return {_st.width, height > 0 ? height : (layout() ? layout()->sizeHint().height() : 0)};
}

} // namespace vx::common::profile
