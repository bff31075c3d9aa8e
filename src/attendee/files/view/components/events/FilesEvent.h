#pragma once

#include "platform/ui/Event.h"

#include <memory>

namespace vx::flashproxy::files {
struct FileFDTO;
}

namespace vx::attendee::files {

// The attendee's action on a file row. Bubbles from the row through the
// lists and views above it; carries the row's file.
class FilesEvent : public platform::ui::Event {
public:
    static inline const QString VIEW_FILE_EVENT =
        QStringLiteral("fileView_com.kestrova.attendee.files.view.components.events.FilesEvent");

    FilesEvent(const QString& type, std::shared_ptr<flashproxy::files::FileFDTO> file)
        : Event(type, true), file(std::move(file))
    {
    }
    // The copy keeps type and file.
    FilesEvent clone() const { return FilesEvent(type(), file); }

    std::shared_ptr<flashproxy::files::FileFDTO> file;
};

} // namespace vx::attendee::files
