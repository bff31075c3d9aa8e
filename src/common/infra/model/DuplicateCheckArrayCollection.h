#pragma once

#include "common/infra/model/CheckArrayCollection.h"

namespace vx::infra {

// A copy of a check collection that follows its additions, removals and
// updates, and fills itself with null entries up to whole pages, for paged
// tile views. The source does not keep the copy alive: once the copy is
// destroyed, it stops following.
class DuplicateCheckArrayCollection : public CheckArrayCollection {
    Q_OBJECT

public:
    // A modulo number (the page size) of 0 means no filling.
    explicit DuplicateCheckArrayCollection(CheckArrayCollection* source, int moduloNumber = 0,
                                           QObject* parent = nullptr);
    ~DuplicateCheckArrayCollection() override;

    int moduloNumber() const { return _moduloNumber; }
    void removeAll() override;

private:
    void follow(const vx::platform::collections::CollectionChange& change);
    void fillUp();

    int _moduloNumber = 0;
    int _fillers = 0;
};

} // namespace vx::infra
