#pragma once

#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "common/profile/view/components/FileUploadView.h"

namespace vx::common::profile {

// The upload form: shows the name of the file the attendee picks. Upload
// and Cancel are the form's owner's to answer.
class FileUploadViewMediator : public infra::PopupMediator<FileUploadViewMediator, FileUploadView, QString> {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::FILE_UPLOAD_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;

    FileUploadView* uploadView() const { return typedView(); }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

} // namespace vx::common::profile
