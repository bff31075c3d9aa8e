#pragma once

#include <QString>

namespace vx::infra {

// The key of one entity; objects that exist once per entity are registered
// under their base name followed by this key's text.
class EntityPK {
public:
    explicit EntityPK(QString pk = {}) : pk(std::move(pk)) {}

    QString toString() const { return pk; }

    QString pk;
};

} // namespace vx::infra
