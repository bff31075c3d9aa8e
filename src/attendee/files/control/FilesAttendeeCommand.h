#pragma once

#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/files/pub/handlers/FileServiceInterfaceHandlers.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::flashproxy {
struct LinkFDTO;
}

namespace vx::attendee {
class RatingEvent;
}

namespace vx::attendee::files {

// Opens the files popup and the description popup, rates files and opens
// file links: a location of another event asks "Leaving Event" first, a
// location of this event is moved to, anything else opens outside through
// the one gate for addresses, after the attendee edition has saved where
// the attendee stands so that a later launch comes back there.
class FilesAttendeeCommand
    : public infra::NotificationTableCommand<FilesAttendeeCommand, infra::BaseSimpleCommand>,
      public flashproxy::files::RateFileHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.files.control.FilesAttendeeCommand")
public:
    FilesAttendeeCommand();

    void registerProxies() override;
    void registerMediators(QWidget*) override {}

    void rateFileHandleReturn(const std::shared_ptr<flashproxy::files::FileFDTO>& result) override;

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<FilesAttendeeCommand>& notifications();
    void showFiles(const std::optional<QList<std::shared_ptr<flashproxy::files::FileFDTO>>>& files);
    void showFileDescription(const std::shared_ptr<flashproxy::files::FileFDTO>& file);
    void rateFile(const std::shared_ptr<RatingEvent>& vote);
    void viewFile(const std::shared_ptr<flashproxy::LinkFDTO>& link);

    QString app_path; // the application's edition path, read when the command is made
};

// Puts the files feature into the client.
void registerFiles(platform::mvc::ClientContext& context);

} // namespace vx::attendee::files
