#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QObject>

namespace vx::attendee {
class ButtonAttendee;
}
namespace vx::common::mobileInput {
class MobileTextArea;
class MobileTextInput;
}

namespace vx::common::profile {

// A local file the attendee chooses: browse() runs the device's file
// chooser, without a filter on file types, and select() takes its answer.
class FileReference : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void browse(QWidget* over);
    void select(const QString& path);
    const QString& path() const { return _path; }
    // The file's name without its folder.
    QString name() const;

signals:
    void selected();

private:
    QString _path;
};

struct FileUploadViewStyle {
    int width = 0;
    int descriptionHeight = 0;
    platform::ui::Box body;
    platform::ui::Box fileRow;
    platform::ui::LabelStyle label;

    static const FileUploadViewStyle& standard();
};

// A form for a file of the personal space: the local file, its title and
// its description. Its popup buttons announce Upload and Cancel to the
// form's owner.
class FileUploadView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString UPLOAD_BUTTON_CLICKED =
        QStringLiteral("uploadButtonClicked_com.kestrova.common.profile.view.components.FileUploadView");
    static inline const QString CANCEL_BUTTON_CLICKED =
        QStringLiteral("cancelButtonClicked_com.kestrova.common.profile.view.components.FileUploadView");

    explicit FileUploadView(QWidget* parent = nullptr, const FileUploadViewStyle& style = FileUploadViewStyle::standard());
    ~FileUploadView() override;

    FileReference* fileReference() const { return _fileReference; }
    mobileInput::MobileTextInput* selectedFile() const { return _selectedFile; }
    attendee::ButtonAttendee* browseBtn() const { return _browseBtn; }
    mobileInput::MobileTextInput* fileTitle() const { return _fileTitle; }
    mobileInput::MobileTextArea* fileDescription() const { return _fileDescription; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    const FileUploadViewStyle& _st;
    FileReference* _fileReference;
    mobileInput::MobileTextInput* _selectedFile = nullptr;
    attendee::ButtonAttendee* _browseBtn = nullptr;
    mobileInput::MobileTextInput* _fileTitle = nullptr;
    mobileInput::MobileTextArea* _fileDescription = nullptr;
};

} // namespace vx::common::profile
