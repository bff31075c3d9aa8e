#pragma once

#include <QString>

#include <memory>

namespace vx::flashproxy::personalmap {
struct PersonalMapDetailsFDTO;
}

namespace vx::attendee::personalMap {

// The visits held for the personal map's rows.
class PersonalMapRepositoryI {
public:
    virtual ~PersonalMapRepositoryI() = default;
    // The first held entry of the location, or none.
    virtual std::shared_ptr<flashproxy::personalmap::PersonalMapDetailsFDTO>
    getPersonalMapData(const QString& locationPK) const = 0;
};

} // namespace vx::attendee::personalMap
