/*
 * Defines the event a job row sends, with one type name for each action and the job it concerns.
 */
#pragma once

#include "platform/ui/Event.h"

#include <memory>

#define VX_JOBS_EVENT_POSTFIX "_com.kestrova.attendee.files.view.components.events.JobsEvent"

namespace vx::flashproxy::job {
struct JobFDTO;
}

namespace vx::attendee::files {

// The attendee's action on a job row; bubbles by default and carries the job.
class JobsEvent : public platform::ui::Event {
public:
    static inline const QString VIEW_EVENT = QStringLiteral("view" VX_JOBS_EVENT_POSTFIX);
    // The postfix is joined on at compile time and keeps this name distinct from the
    // sendToBriefcase type of FilesEvent.
    static inline const QString SEND_TO_BRIEFCASE_EVENT = QStringLiteral("sendToBriefcase" VX_JOBS_EVENT_POSTFIX);
    static inline const QString APPLY_EVENT = QStringLiteral("apply" VX_JOBS_EVENT_POSTFIX);

    // The job defaults to null, so a receiver must check it before use.
    explicit JobsEvent(const QString& type, std::shared_ptr<flashproxy::job::JobFDTO> job = nullptr, bool bubbles = true)
        : Event(type, bubbles), job(std::move(job))
    {
    }

    std::shared_ptr<flashproxy::job::JobFDTO> job;
};

} // namespace vx::attendee::files
