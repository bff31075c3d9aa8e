// The dynamic AMF value: what the codec reads and writes.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <concepts>
#include <memory>
#include <utility>
#include <variant>

namespace vx::platform::amf {

class Record;
using RecordPtr = std::shared_ptr<Record>;

struct Array;
struct Object;
struct Date;
struct ByteArray;
struct Xml;
struct Dictionary;
template <class T> struct Vector;
using VectorInt = Vector<qint32>;
using VectorUInt = Vector<quint32>;
using VectorDouble = Vector<double>;
struct VectorObject;
struct Externalizable;

// Cheap to copy: complex kinds are shared, which is also the identity that
// AMF object references stand for. A value that refers back to an enclosing
// value (a cycle in the input) holds it weakly, so cyclic data cannot leak;
// it stays valid as long as the enclosing value is held.
class Value {
public:
    enum class Kind : quint8 {
        Undefined, Null, Bool, Int, Double, String, Date, Array, Object,
        ByteArray, Xml, Dictionary, VectorInt, VectorUInt, VectorDouble, VectorObject,
        Externalizable, Record
    };

    Value() : _kind(Kind::Null) {}
    Value(bool b) : _kind(Kind::Bool), _v(b) {}
    Value(qint32 i) : _kind(Kind::Int), _v(i) {}
    Value(double d) : _kind(Kind::Double), _v(d) {}
    Value(const QString& s) : _kind(Kind::String), _v(s) {}
    Value(QString&& s) : _kind(Kind::String), _v(std::move(s)) {}
    Value(const char* utf8) : Value(QString::fromUtf8(utf8)) {}
    Value(std::shared_ptr<Array> p) : Value(Kind::Array, std::move(p)) {}
    Value(std::shared_ptr<Object> p) : Value(Kind::Object, std::move(p)) {}
    Value(std::shared_ptr<Date> p) : Value(Kind::Date, std::move(p)) {}
    Value(std::shared_ptr<ByteArray> p) : Value(Kind::ByteArray, std::move(p)) {}
    Value(std::shared_ptr<Xml> p) : Value(Kind::Xml, std::move(p)) {}
    Value(std::shared_ptr<Dictionary> p) : Value(Kind::Dictionary, std::move(p)) {}
    Value(std::shared_ptr<VectorInt> p) : Value(Kind::VectorInt, std::move(p)) {}
    Value(std::shared_ptr<VectorUInt> p) : Value(Kind::VectorUInt, std::move(p)) {}
    Value(std::shared_ptr<VectorDouble> p) : Value(Kind::VectorDouble, std::move(p)) {}
    Value(std::shared_ptr<VectorObject> p) : Value(Kind::VectorObject, std::move(p)) {}
    Value(std::shared_ptr<Externalizable> p) : Value(Kind::Externalizable, std::move(p)) {}
    Value(RecordPtr p) : Value(Kind::Record, std::move(p)) {}
    template <class T>
        requires(std::derived_from<T, Record> && !std::same_as<T, Record>)
    Value(std::shared_ptr<T> p) : Value(RecordPtr(std::move(p))) {}

    static Value undefined();
    static Value null() { return Value(); }
    static Value date(double ms);
    static Value byteArray(const QByteArray& bytes);
    static Value xml(const QString& text, bool document);
    // The same complex value, held weakly (a reference back to an enclosing value).
    static Value weakRef(const Value& target);

    Kind kind() const { return _kind; }
    bool isNull() const { return _kind == Kind::Null || _kind == Kind::Undefined; }
    bool isUndefined() const { return _kind == Kind::Undefined; }
    bool isNumber() const { return _kind == Kind::Int || _kind == Kind::Double; }
    // Complex kinds: those that AMF3 keeps in its object reference table.
    bool isComplex() const { return _kind >= Kind::Date; }
    bool isWeak() const { return std::holds_alternative<std::weak_ptr<void>>(_v); }

    bool toBool() const;             // Bool, else false
    qint32 toInt() const;            // Int, or a Double truncated; else 0
    double toDouble() const;         // Int or Double, else NaN
    QString toString() const;        // String, else empty
    const QString& stringRef() const; // the same without a copy
    double dateMs() const;           // Date, else NaN

    std::shared_ptr<Array> array() const { return as<Array>(Kind::Array); }
    std::shared_ptr<Object> object() const { return as<Object>(Kind::Object); }
    std::shared_ptr<ByteArray> bytes() const { return as<ByteArray>(Kind::ByteArray); }
    std::shared_ptr<Xml> xmlValue() const { return as<Xml>(Kind::Xml); }
    std::shared_ptr<Dictionary> dictionary() const { return as<Dictionary>(Kind::Dictionary); }
    std::shared_ptr<VectorInt> vectorInt() const { return as<VectorInt>(Kind::VectorInt); }
    std::shared_ptr<VectorUInt> vectorUInt() const { return as<VectorUInt>(Kind::VectorUInt); }
    std::shared_ptr<VectorDouble> vectorDouble() const { return as<VectorDouble>(Kind::VectorDouble); }
    std::shared_ptr<VectorObject> vectorObject() const { return as<VectorObject>(Kind::VectorObject); }
    std::shared_ptr<Externalizable> externalizable() const { return as<Externalizable>(Kind::Externalizable); }
    RecordPtr record() const { return as<Record>(Kind::Record); }

    // The shared object of a complex value (what references compare), else nullptr.
    const void* identity() const
    {
        if (auto s = std::get_if<std::shared_ptr<void>>(&_v))
            return s->get();
        return weakIdentity();
    }
    // True when no other value shares this complex value.
    bool isSoleOwner() const
    {
        auto s = std::get_if<std::shared_ptr<void>>(&_v);
        return s && s->use_count() == 1;
    }

private:
    Value(Kind k, std::shared_ptr<void> p) : _kind(p ? k : Kind::Null)
    {
        if (p)
            _v = std::move(p);
    }
    const void* weakIdentity() const;
    template <class T> std::shared_ptr<T> as(Kind k) const
    {
        if (_kind != k)
            return nullptr;
        if (auto s = std::get_if<std::shared_ptr<void>>(&_v))
            return std::static_pointer_cast<T>(*s);
        if (auto w = std::get_if<std::weak_ptr<void>>(&_v))
            return std::static_pointer_cast<T>(w->lock());
        return nullptr;
    }

    Kind _kind;
    std::variant<std::monostate, bool, qint32, double, QString, std::shared_ptr<void>, std::weak_ptr<void>> _v;
};

// Dense part and associative part; on the AMF3 wire the associative part comes first.
struct Array {
    QList<Value> dense;
    QList<std::pair<QString, Value>> assoc;
};

// A typed or anonymous object that no record class was registered for: it keeps
// its alias and members. `members` holds the sealed members first (in traits
// order), then the dynamic ones in stream order.
struct Object {
    QString alias;
    bool dynamic = false;
    QStringList sealed;
    QList<std::pair<QString, Value>> members;

    Value member(const QString& name) const;   // Null when absent
    void setMember(const QString& name, const Value& v); // replaces, or appends
};

struct Date {
    double ms = 0; // since the epoch, UTC
};

struct ByteArray {
    QByteArray bytes;
};

struct Xml {
    QString text;
    bool document = false; // XMLDocument (AMF3 0x07, AMF0 0x0f) rather than E4X XML (AMF3 0x0b)
};

struct Dictionary {
    bool weakKeys = false;
    QList<std::pair<Value, Value>> entries;
};

template <class T> struct Vector {
    bool fixed = false;
    QList<T> items;
};

struct VectorObject {
    bool fixed = false;
    QString typeName; // "*" for any
    QList<Value> items;
};

// An externalizable object. The collection wrappers carry one value (`inner`);
// the small message forms ("DSK", "DSA", "DSC") carry their flagged fields by
// name in stream order (`members`) and the flag bytes of each class level as read.
struct Externalizable {
    QString alias;
    Value inner;
    QList<QByteArray> flags;
    QList<std::pair<QString, Value>> members;

    Value member(const QString& name) const; // Null when absent
};

} // namespace vx::platform::amf
