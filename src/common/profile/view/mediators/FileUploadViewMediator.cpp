#include "common/profile/view/mediators/FileUploadViewMediator.h"

#include "common/mobileInput/MobileTextInput.h"

namespace vx::common::profile {

void FileUploadViewMediator::init(platform::ui::Event*)
{
    FileUploadView* view = uploadView();
    if (!view)
        return;
    view->initialize();
    initDone();
}

void FileUploadViewMediator::setupUnprivileged()
{
    FileUploadView* view = uploadView();
    if (!view)
        return;
    // The picked file by its name alone, as a path up from where the form stands.
    QObject::connect(view->fileReference(), &FileReference::selected, view, guarded([this] {
                         if (FileUploadView* v = uploadView())
                             v->selectedFile()->setText(QStringLiteral("..\\") + v->fileReference()->name());
                     }));
}

} // namespace vx::common::profile
