#pragma once

#include "attendee/infra/view/contentLists/ListItemBaseFacet.h"
#include "platform/mvc/NotificationTable.h"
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
    // The pushes that patch the rows, each with its answer; the names are the facet's interests.
    static const platform::mvc::NotificationTable<FilesAspect>& notifications();
    void listenToDescriptions();
};

} // namespace vx::attendee
