#include "platform/amf/OrderedJson.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <string>

namespace vx::platform::amf {

Json Json::fromBool(bool b)
{
    Json j;
    j.type = Type::Bool;
    j.boolean = b;
    return j;
}

Json Json::fromInteger(double n)
{
    Json j;
    j.type = Type::Number;
    j.number = n;
    j.integral = true;
    return j;
}

Json Json::fromDouble(double d)
{
    Json j;
    j.type = Type::Number;
    j.number = d;
    return j;
}

Json Json::fromString(const QString& s)
{
    Json j;
    j.type = Type::String;
    j.string = s;
    return j;
}

Json Json::array()
{
    Json j;
    j.type = Type::Array;
    return j;
}

Json Json::object()
{
    Json j;
    j.type = Type::Object;
    return j;
}

Json& Json::add(Json item)
{
    items.push_back(std::move(item));
    return *this;
}

Json& Json::add(const QString& key, Json value)
{
    members.push_back({key, std::move(value)});
    return *this;
}

const Json* Json::find(QAnyStringView key) const
{
    for (const auto& m : members) {
        if (QAnyStringView::compare(m.key, key) == 0)
            return &m.value;
    }
    return nullptr;
}

bool Json::operator==(const Json& other) const
{
    if (type != other.type)
        return false;
    switch (type) {
    case Type::Null: return true;
    case Type::Bool: return boolean == other.boolean;
    case Type::Number: return number == other.number;
    case Type::String: return string == other.string;
    case Type::Array: return items == other.items;
    case Type::Object: return members == other.members;
    }
    return false;
}

QByteArray jsonQuote(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out.append('"');
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out.append(buf);
            } else {
                out.append(ch);
            }
        }
    }
    out.append('"');
    return out;
}

namespace {

void serializeTo(const Json& j, QByteArray& out)
{
    switch (j.type) {
    case Json::Type::Null: out.append("null"); return;
    case Json::Type::Bool: out.append(j.boolean ? "true" : "false"); return;
    case Json::Type::Number: {
        char buf[64];
        if (!std::isfinite(j.number)) {
            out.append("null"); // JSON has no such numbers; the canonical form spells them as strings
            return;
        }
        if (j.integral && std::abs(j.number) < 9.2e18) {
            auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(j.number));
            out.append(buf, r.ptr - buf);
            return;
        }
        auto r = std::to_chars(buf, buf + sizeof buf, j.number);
        out.append(buf, r.ptr - buf);
        const std::string_view text(buf, r.ptr - buf);
        if (text.find_first_of(".e") == std::string_view::npos)
            out.append(".0");
        return;
    }
    case Json::Type::String: out.append(jsonQuote(j.string)); return;
    case Json::Type::Array: {
        out.append('[');
        bool first = true;
        for (const Json& item : j.items) {
            if (!first)
                out.append(',');
            first = false;
            serializeTo(item, out);
        }
        out.append(']');
        return;
    }
    case Json::Type::Object: {
        out.append('{');
        bool first = true;
        for (const auto& [key, value] : j.members) {
            if (!first)
                out.append(',');
            first = false;
            out.append(jsonQuote(key));
            out.append(':');
            serializeTo(value, out);
        }
        out.append('}');
        return;
    }
    }
}

class Parser {
public:
    explicit Parser(QByteArrayView text) : _p(text.data()), _begin(text.data()), _end(text.data() + text.size()) {}

    Json parseDocument()
    {
        Json j = parseValue(0);
        skipSpace();
        if (_p != _end)
            fail("trailing characters");
        return j;
    }

private:
    [[noreturn]] void fail(const char* what) const
    {
        throw JsonError(std::string("JSON: ") + what + " at offset " + std::to_string(_p - _begin));
    }

    void skipSpace()
    {
        while (_p != _end && (*_p == ' ' || *_p == '\t' || *_p == '\n' || *_p == '\r'))
            ++_p;
    }

    bool consume(std::string_view word)
    {
        if (static_cast<std::size_t>(_end - _p) >= word.size() && std::string_view(_p, word.size()) == word) {
            _p += word.size();
            return true;
        }
        return false;
    }

    Json parseValue(int depth)
    {
        if (depth > 512)
            fail("nesting too deep");
        skipSpace();
        if (_p == _end)
            fail("unexpected end");
        switch (*_p) {
        case '{': return parseObject(depth);
        case '[': return parseArray(depth);
        case '"': return Json::fromString(parseString());
        case 't':
            if (consume("true"))
                return Json::fromBool(true);
            break;
        case 'f':
            if (consume("false"))
                return Json::fromBool(false);
            break;
        case 'n':
            if (consume("null"))
                return Json();
            break;
        default:
            if (*_p == '-' || (*_p >= '0' && *_p <= '9'))
                return parseNumber();
        }
        fail("unexpected character");
    }

    Json parseNumber()
    {
        const char* start = _p;
        if (_p != _end && *_p == '-')
            ++_p;
        bool integral = true;
        auto digits = [this] {
            const char* s = _p;
            while (_p != _end && *_p >= '0' && *_p <= '9')
                ++_p;
            if (_p == s)
                fail("digit expected");
        };
        digits();
        if (_p != _end && *_p == '.') {
            integral = false;
            ++_p;
            digits();
        }
        if (_p != _end && (*_p == 'e' || *_p == 'E')) {
            integral = false;
            ++_p;
            if (_p != _end && (*_p == '+' || *_p == '-'))
                ++_p;
            digits();
        }
        double d = 0;
        const auto r = std::from_chars(start, _p, d);
        if (r.ec == std::errc::invalid_argument)
            fail("bad number");
        if (r.ec == std::errc::result_out_of_range)
            d = std::strtod(std::string(start, _p).c_str(), nullptr); // infinity or zero, with its sign
        return integral ? Json::fromInteger(d) : Json::fromDouble(d);
    }

    unsigned hex4()
    {
        if (_end - _p < 4)
            fail("truncated escape");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *_p++;
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= c - '0';
            else if (c >= 'a' && c <= 'f')
                v |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v |= c - 'A' + 10;
            else
                fail("bad escape");
        }
        return v;
    }

    QString parseString()
    {
        ++_p; // opening quote
        QByteArray utf8;
        for (;;) {
            if (_p == _end)
                fail("unterminated string");
            const char c = *_p++;
            if (c == '"')
                break;
            if (static_cast<unsigned char>(c) < 0x20)
                fail("control character in string");
            if (c != '\\') {
                utf8.append(c);
                continue;
            }
            if (_p == _end)
                fail("unterminated string");
            const char e = *_p++;
            switch (e) {
            case '"': utf8.append('"'); break;
            case '\\': utf8.append('\\'); break;
            case '/': utf8.append('/'); break;
            case 'b': utf8.append('\b'); break;
            case 'f': utf8.append('\f'); break;
            case 'n': utf8.append('\n'); break;
            case 'r': utf8.append('\r'); break;
            case 't': utf8.append('\t'); break;
            case 'u': {
                char32_t cp = hex4();
                if (cp >= 0xD800 && cp <= 0xDBFF && _end - _p >= 6 && _p[0] == '\\' && _p[1] == 'u') {
                    const char* save = _p;
                    _p += 2;
                    const unsigned low = hex4();
                    if (low >= 0xDC00 && low <= 0xDFFF)
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    else
                        _p = save;
                }
                utf8.append(QString::fromUcs4(&cp, 1).toUtf8());
                break;
            }
            default: fail("bad escape");
            }
        }
        return QString::fromUtf8(utf8);
    }

    Json parseArray(int depth)
    {
        ++_p;
        Json j = Json::array();
        skipSpace();
        if (_p != _end && *_p == ']') {
            ++_p;
            return j;
        }
        for (;;) {
            j.items.push_back(parseValue(depth + 1));
            skipSpace();
            if (_p == _end)
                fail("unterminated array");
            if (*_p == ',') {
                ++_p;
                continue;
            }
            if (*_p == ']') {
                ++_p;
                return j;
            }
            fail("',' or ']' expected");
        }
    }

    Json parseObject(int depth)
    {
        ++_p;
        Json j = Json::object();
        skipSpace();
        if (_p != _end && *_p == '}') {
            ++_p;
            return j;
        }
        for (;;) {
            skipSpace();
            if (_p == _end || *_p != '"')
                fail("key expected");
            QString key = parseString();
            skipSpace();
            if (_p == _end || *_p != ':')
                fail("':' expected");
            ++_p;
            Json value = parseValue(depth + 1);
            j.members.push_back({std::move(key), std::move(value)});
            skipSpace();
            if (_p == _end)
                fail("unterminated object");
            if (*_p == ',') {
                ++_p;
                continue;
            }
            if (*_p == '}') {
                ++_p;
                return j;
            }
            fail("',' or '}' expected");
        }
    }

    const char* _p;
    const char* _begin;
    const char* _end;
};

} // namespace

QByteArray Json::serialize() const
{
    QByteArray out;
    serializeTo(*this, out);
    return out;
}

Json Json::parse(QByteArrayView text)
{
    return Parser(text).parseDocument();
}

} // namespace vx::platform::amf
