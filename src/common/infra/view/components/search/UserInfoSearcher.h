#pragma once

#include <QString>

namespace vx::flashproxy::user {
struct UserInfoFDTO;
}

namespace vx::infra {

// Matches a search text against a user's first name, last name and company.
class UserInfoSearcher {
public:
    // A text shorter than MINIMUM_SEARCH_TRIGGER matches every user, or none
    // when strict; a longer one matches when the joined names contain it, in
    // any letter case.
    bool search(const QString& text, const flashproxy::user::UserInfoFDTO& user, bool strict = false) const;
};

} // namespace vx::infra
