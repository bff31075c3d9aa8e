// A small JSON tree that keeps the order of object keys, as the canonical
// value form needs (member order is stream order).
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QAnyStringView>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <stdexcept>
#include <vector>

namespace vx::platform::amf {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object };

    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    bool integral = false; // written without a fraction
    QString string;
    std::vector<Json> items;
    std::vector<JsonMember> members;

    static Json fromBool(bool b);
    static Json fromInteger(double n); // an integral number, written as one
    static Json fromDouble(double d);  // written with a fraction or exponent
    static Json fromString(const QString& s);
    static Json array();
    static Json object();

    Json& add(Json item);                    // to an array
    Json& add(const QString& key, Json value); // to an object, in order
    const Json* find(QAnyStringView key) const; // first member of that key, or nullptr

    QByteArray serialize() const; // compact, UTF-8
    static Json parse(QByteArrayView text); // throws JsonError

    // Same structure and order; numbers compare by value.
    bool operator==(const Json& other) const;
};

struct JsonMember {
    QString key;
    Json value;
    bool operator==(const JsonMember& other) const = default;
};

// A JSON string literal for `s`, quotes included.
QByteArray jsonQuote(const QString& s);

} // namespace vx::platform::amf
