#pragma once

#include <QString>

namespace vx::common::profile {

// A details row of a profile or business card: the field's label with its
// colon, and its value.
struct ProfileAttendeeData {
    ProfileAttendeeData(QString name = {}, QString value = {}) : name(std::move(name)), value(std::move(value)) {}

    QString name;
    QString value;

    bool operator==(const ProfileAttendeeData&) const = default;
};

} // namespace vx::common::profile
