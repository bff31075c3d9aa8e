#pragma once

#include "attendee/infra/view/aspects/ListItemBaseAspect.h"
#include "proxy/flashproxy/features/files/pub/handlers/FileServiceInterfaceHandlers.h"

namespace vx::attendee {

// Documents: wraps each file without a video in a FileWrapperData; a row's
// view goes through the file service (remembered for the web view's
// open-in-browser) and out as VIEW_FILE, its Abstract as
// SHOW_FILE_DESCRIPTION, its briefcase button to the file service, its vote
// as RATE_FILE. Guests get the registration offer for view and briefcase.
// Briefcase pushes and rating answers patch the rows.
class FilesAspect : public ListItemBaseAspect,
                    public flashproxy::files::ViewFileHandlerInterface,
                    public flashproxy::files::SendFileToBriefcaseHandlerInterface {
public:
    void setupPrivileged() override;
    void setupUnprivileged() override;
    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& result) override;
    void sendFileToBriefcaseHandleReturn(const std::shared_ptr<flashproxy::files::FileFDTO>& result) override;

    void viewFileById(double id, const QString& holderPK);

protected:
    void wrap(const QList<std::any>& items) override;

private:
    void listenToDescriptions();
};

class VideosAspect;

// The rows of files in their given order: for a file that carries a video
// the videos aspect's record of that video, for any other the files aspect's
// record of the file; a file neither aspect made a record for is left out.
// The rows are the aspects' own records, so their later updates show.
QVariantList filesInOrder(const QList<std::shared_ptr<flashproxy::files::FileFDTO>>& files, const FilesAspect& documents,
                          const VideosAspect& videos);

} // namespace vx::attendee
