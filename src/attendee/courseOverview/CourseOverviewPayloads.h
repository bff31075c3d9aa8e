#pragma once

// What the course's notifications carry, declared for their names.

#include <QList>
#include <QString>

#include <memory>

class QWidget;

namespace vx::flashproxy {
struct DateFDTO;
}

namespace vx::flashproxy::course {
struct CourseActivitySummaryFDTO;
struct CoursePrerequisiteLinkFDTO;
struct StudentCourseStateFDTO;
} // namespace vx::flashproxy::course
