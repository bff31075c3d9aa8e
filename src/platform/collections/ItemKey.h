#pragma once

#include <QHashFunctions>
#include <QString>
#include <QVariant>

namespace vx::platform::collections {

// How collections compare items: numbers of any type by value (7 equals
// 7.0), texts and flags by value, objects by identity. Hashable, so that a
// membership map answers at once.
class ItemKey {
public:
    ItemKey() = default;
    static ItemKey of(const QVariant& item);

    bool isNull() const { return _kind == Kind::Null; }

    bool equals(const ItemKey& other) const;
    size_t hash(size_t seed) const;

    friend bool operator==(const ItemKey& a, const ItemKey& b) { return a.equals(b); }
    friend bool operator!=(const ItemKey& a, const ItemKey& b) { return !a.equals(b); }
    friend size_t qHash(const ItemKey& key, size_t seed = 0) { return key.hash(seed); }

private:
    enum class Kind : quint8 { Null, Number, Flag, Text, Object, Other };

    Kind _kind = Kind::Null;
    double _number = 0;
    const void* _object = nullptr;
    QString _text;
    QVariant _other; // values of other types compare through their meta type
};

bool isNullItem(const QVariant& item);
bool sameItem(const QVariant& a, const QVariant& b);

} // namespace vx::platform::collections
