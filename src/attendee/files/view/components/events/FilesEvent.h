#pragma once

#include "platform/ui/Event.h"

#include <memory>

#define VX_FILES_EVENT_POSTFIX "_com.kestrova.attendee.files.view.components.events.FilesEvent"

namespace vx::flashproxy::files {
struct FileFDTO;
}

namespace vx::attendee::files {

// The attendee's action on a file row. Bubbles from the row through the
// lists and views above it; carries the row's file.
class FilesEvent : public platform::ui::Event {
public:
    // The row's Abstract button.
    static inline const QString VIEW_DESCRIPTION_EVENT = QStringLiteral("fileDescription" VX_FILES_EVENT_POSTFIX);
    // The row itself.
    static inline const QString VIEW_FILE_EVENT = QStringLiteral("fileView" VX_FILES_EVENT_POSTFIX);
    // The add-to-briefcase button of a file not in the briefcase.
    static inline const QString SEND_TO_BRIEFCASE_EVENT = QStringLiteral("sendToBriefcase" VX_FILES_EVENT_POSTFIX);

    FilesEvent(const QString& type, std::shared_ptr<flashproxy::files::FileFDTO> file)
        : Event(type, true), file(std::move(file))
    {
    }
    // The copy keeps type and file.
    FilesEvent clone() const { return FilesEvent(type(), file); }

    std::shared_ptr<flashproxy::files::FileFDTO> file;
};

} // namespace vx::attendee::files
