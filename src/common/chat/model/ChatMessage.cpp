/*
 * Turns the loosely typed entries of the chat server into messages and typing statuses. Both
 * fromEntry functions look members up by name with entryMember and convert them with textOf or
 * numberOf, so a missing or oddly typed member gives an empty text or NAN instead of an error.
 */
#include "common/chat/model/ChatMessage.h"

#include "platform/amf/Value.h"

namespace vx::common::chat {

platform::amf::Value entryMember(const platform::amf::Value& entry, const QString& name)
{
    if (const auto object = entry.object())
        return object->member(name);
    // Searched in order, so the first of two equal names wins.
    if (const auto array = entry.array()) // an ECMA array with named members
        for (const auto& [key, value] : array->assoc)
            if (key == name)
                return value;
    return {};
}

QString entryText(const platform::amf::Value& entry, const QString& name)
{
    const auto v = entryMember(entry, name);
    if (v.kind() == platform::amf::Value::Kind::String)
        return v.toString();
    // Seventeen significant digits tell any two doubles apart and keep long numeric keys free of
    // an exponent: 1234567 becomes "1234567", where the default six digits would give
    // "1.23457e+06".
    if (v.isNumber())
        return QString::number(v.toDouble(), 'g', 17);
    return {};
}

namespace {
QString textOf(const platform::amf::Value& v)
{
    if (v.kind() == platform::amf::Value::Kind::String)
        return v.toString();
    if (v.isNumber())
        return QString::number(v.toDouble(), 'g', 17);
    return {};
}

double numberOf(const platform::amf::Value& v)
{
    if (v.isNumber())
        return v.toDouble();
    // A number sent as text is accepted too: "1700" gives 1700. Text that does not parse, the
    // empty one included, gives NAN, so a missing time is not mistaken for 0.
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok ? d : NAN;
}
} // namespace

ChatMessage ChatMessage::fromEntry(const platform::amf::Value& entry)
{
    ChatMessage m;
    m.userPK = textOf(entryMember(entry, QStringLiteral("callingUserPK")));
    m.userDisplayName = textOf(entryMember(entry, QStringLiteral("display_name")));
    m.time = numberOf(entryMember(entry, QStringLiteral("newMessageTime")));
    // The cut counts UTF-16 units: of a text of 12,500 the first 12,000 are kept.
    m.text = textOf(entryMember(entry, QStringLiteral("text"))).left(MAX_TEXT_CHARS);
    return m;
}

QString typerKeyOf(const platform::amf::Value& entry)
{
    // Chat servers spell the key either way.
    const auto key = entryMember(entry, QStringLiteral("userPk"));
    // The second spelling is tried just when the first is null; an empty "userPk" is taken as it
    // stands.
    return key.isNull() ? textOf(entryMember(entry, QStringLiteral("userPK"))) : textOf(key);
}

ChatTypingStatus ChatTypingStatus::fromEntry(const platform::amf::Value& entry)
{
    ChatTypingStatus s;
    s.userPK = typerKeyOf(entry);
    s.displayName = textOf(entryMember(entry, QStringLiteral("displayName")));
    s.firstName = textOf(entryMember(entry, QStringLiteral("firstName")));
    s.timestamp = numberOf(entryMember(entry, QStringLiteral("timestamp")));
    return s;
}

} // namespace vx::common::chat
