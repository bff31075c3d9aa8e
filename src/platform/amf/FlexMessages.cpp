#include "platform/amf/FlexMessages.h"

#include "platform/amf/AmfError.h"
#include "platform/amf/Convert.h"

namespace vx::platform::amf {

namespace {

using Field = AbstractMessage::Field;

Value nullableString(const QString& s)
{
    return s.isNull() ? Value::null() : Value(s);
}

void setNullableString(const Value& v, QString& out)
{
    if (v.isNull())
        out = QString();
    else if (v.kind() == Value::Kind::String)
        out = v.toString();
}

Value emptyObject()
{
    auto o = std::make_shared<Object>();
    o->dynamic = true;
    return Value(std::move(o));
}

QStringList namesOf(std::span<const Field> fields)
{
    static const char* const NAMES[] = {
        "body", "clientId", "destination", "headers", "messageId", "timestamp", "timeToLive",
        "correlationId", "operation", "source", "extendedData", "faultCode", "faultDetail", "faultString", "rootCause",
    };
    QStringList names;
    for (Field f : fields)
        names.append(QString::fromLatin1(NAMES[static_cast<int>(f)]));
    return names;
}

// Traits orders as the Flash runtime (client messages) and the server (alphabetical) write them.
constexpr Field REMOTING_FIELDS[] = {Field::Source, Field::Operation, Field::Headers, Field::Body, Field::ClientId,
                                     Field::TimeToLive, Field::Destination, Field::Timestamp, Field::MessageId};
constexpr Field COMMAND_FIELDS[] = {Field::Operation, Field::CorrelationId, Field::Headers, Field::Body, Field::ClientId,
                                    Field::TimeToLive, Field::Destination, Field::Timestamp, Field::MessageId};
constexpr Field ASYNC_FIELDS[] = {Field::Body, Field::ClientId, Field::CorrelationId, Field::Destination,
                                  Field::Headers, Field::MessageId, Field::TimeToLive, Field::Timestamp};
constexpr Field ERROR_FIELDS[] = {Field::Body, Field::ClientId, Field::CorrelationId, Field::Destination,
                                  Field::ExtendedData, Field::FaultCode, Field::FaultDetail, Field::FaultString,
                                  Field::Headers, Field::MessageId, Field::RootCause, Field::TimeToLive, Field::Timestamp};

// Small forms: AbstractMessage, AsyncMessage, then AcknowledgeMessage or CommandMessage.
constexpr SmallMessageField ABSTRACT_SMALL[] = {
    {0, 0, 0, "body"}, {0, 0, 1, "clientId"}, {0, 0, 2, "destination"}, {0, 0, 3, "headers"},
    {0, 0, 4, "messageId"}, {0, 0, 5, "timestamp"}, {0, 0, 6, "timeToLive"},
    {0, 1, 0, "clientIdBytes"}, {0, 1, 1, "messageIdBytes"},
    {1, 0, 0, "correlationId"}, {1, 0, 1, "correlationIdBytes"},
    {2, 0, 0, "operation"},
};
constexpr std::span<const SmallMessageField> ASYNC_SMALL(ABSTRACT_SMALL, 11);
constexpr std::span<const SmallMessageField> COMMAND_SMALL(ABSTRACT_SMALL, 12);

template <typename Self>
std::span<const Field> fieldsOf();
template <>
std::span<const Field> fieldsOf<RemotingMessage>() { return REMOTING_FIELDS; }
template <>
std::span<const Field> fieldsOf<AsyncMessage>() { return ASYNC_FIELDS; }
template <>
std::span<const Field> fieldsOf<CommandMessage>() { return COMMAND_FIELDS; }
template <>
std::span<const Field> fieldsOf<AcknowledgeMessage>() { return ASYNC_FIELDS; }
template <>
std::span<const Field> fieldsOf<ErrorMessage>() { return ERROR_FIELDS; }

} // namespace

template <typename Self, typename Base>
QString MessageClass<Self, Base>::amfAlias() const
{
    static const QString alias = QString::fromLatin1(Self::ALIAS); // one string: the writer finds its traits by address
    return alias;
}

template <typename Self, typename Base>
const QStringList& MessageClass<Self, Base>::amfFieldNames() const
{
    static const QStringList names = namesOf(fieldsOf<Self>());
    return names;
}

template <typename Self, typename Base>
std::span<const Field> MessageClass<Self, Base>::fields() const
{
    return fieldsOf<Self>();
}

template class MessageClass<RemotingMessage, AbstractMessage>;
template class MessageClass<AsyncMessage, AbstractMessage>;
template class MessageClass<CommandMessage, AsyncMessage>;
template class MessageClass<AcknowledgeMessage, AsyncMessage>;
template class MessageClass<ErrorMessage, AcknowledgeMessage>;

AbstractMessage::AbstractMessage()
    : body(emptyObject()), destination(QStringLiteral("")), headers(emptyObject())
{
}

Value AbstractMessage::amfGet(int index) const
{
    auto f = fields();
    return index >= 0 && index < static_cast<int>(f.size()) ? get(f[index]) : Value::null();
}

void AbstractMessage::amfSet(int index, const Value& v)
{
    auto f = fields();
    if (index >= 0 && index < static_cast<int>(f.size()))
        set(f[index], v);
}

Value AbstractMessage::get(Field f) const
{
    switch (f) {
    case Field::Body: return body;
    case Field::ClientId: return nullableString(clientId);
    case Field::Destination: return nullableString(destination);
    case Field::Headers: return headers;
    case Field::MessageId: return nullableString(messageId);
    case Field::Timestamp: return toValue(timestamp);
    case Field::TimeToLive: return toValue(timeToLive);
    default: return Value::null();
    }
}

void AbstractMessage::set(Field f, const Value& v)
{
    switch (f) {
    case Field::Body: body = v; break;
    case Field::ClientId: setNullableString(v, clientId); break;
    case Field::Destination: setNullableString(v, destination); break;
    case Field::Headers: headers = v; break;
    case Field::MessageId: setNullableString(v, messageId); break;
    case Field::Timestamp: fromValue(v, timestamp); break;
    case Field::TimeToLive: fromValue(v, timeToLive); break;
    default: break;
    }
}

Value AbstractMessage::header(const QString& name) const
{
    auto o = headers.object();
    return o ? o->member(name) : Value::null();
}

void AbstractMessage::setHeader(const QString& name, const Value& v)
{
    auto o = headers.object();
    if (!o) {
        headers = emptyObject();
        o = headers.object();
    }
    o->setMember(name, v);
}

Value RemotingMessage::get(Field f) const
{
    if (f == Field::Operation)
        return nullableString(operation);
    if (f == Field::Source)
        return nullableString(source);
    return AbstractMessage::get(f);
}
void RemotingMessage::set(Field f, const Value& v)
{
    if (f == Field::Operation)
        setNullableString(v, operation);
    else if (f == Field::Source)
        setNullableString(v, source);
    else
        AbstractMessage::set(f, v);
}

Value AsyncMessage::get(Field f) const
{
    return f == Field::CorrelationId ? nullableString(correlationId) : AbstractMessage::get(f);
}
void AsyncMessage::set(Field f, const Value& v)
{
    if (f == Field::CorrelationId)
        setNullableString(v, correlationId);
    else
        AbstractMessage::set(f, v);
}

Value CommandMessage::get(Field f) const
{
    return f == Field::Operation ? Value(operation) : AsyncMessage::get(f);
}
void CommandMessage::set(Field f, const Value& v)
{
    if (f == Field::Operation)
        fromValue(v, operation);
    else
        AsyncMessage::set(f, v);
}


Value ErrorMessage::get(Field f) const
{
    switch (f) {
    case Field::ExtendedData: return extendedData;
    case Field::FaultCode: return nullableString(faultCode);
    case Field::FaultDetail: return nullableString(faultDetail);
    case Field::FaultString: return nullableString(faultString);
    case Field::RootCause: return rootCause;
    default: return AcknowledgeMessage::get(f);
    }
}
void ErrorMessage::set(Field f, const Value& v)
{
    switch (f) {
    case Field::ExtendedData: extendedData = v; break;
    case Field::FaultCode: setNullableString(v, faultCode); break;
    case Field::FaultDetail: setNullableString(v, faultDetail); break;
    case Field::FaultString: setNullableString(v, faultString); break;
    case Field::RootCause: rootCause = v; break;
    default: AcknowledgeMessage::set(f, v); break;
    }
}

void registerFlexMessages(Registry& registry)
{
    registry.registerClass({QString::fromLatin1(RemotingMessage::ALIAS), QString(),
                            [] { return std::make_shared<RemotingMessage>(); }});
    registry.registerClass({QString::fromLatin1(AsyncMessage::ALIAS), QString(),
                            [] { return std::make_shared<AsyncMessage>(); }});
    registry.registerClass({QString::fromLatin1(CommandMessage::ALIAS), QString::fromLatin1(AsyncMessage::ALIAS),
                            [] { return std::make_shared<CommandMessage>(); }});
    registry.registerClass({QString::fromLatin1(AcknowledgeMessage::ALIAS), QString::fromLatin1(AsyncMessage::ALIAS),
                            [] { return std::make_shared<AcknowledgeMessage>(); }});
    registry.registerClass({QString::fromLatin1(ErrorMessage::ALIAS), QString::fromLatin1(AcknowledgeMessage::ALIAS),
                            [] { return std::make_shared<ErrorMessage>(); }});
}

int smallMessageLevels(const QString& alias)
{
    if (alias == QLatin1String(AsyncMessage::SMALL_ALIAS))
        return 2;
    if (alias == QLatin1String(AcknowledgeMessage::SMALL_ALIAS) || alias == QLatin1String(CommandMessage::SMALL_ALIAS))
        return 3;
    return 0;
}

std::span<const SmallMessageField> smallMessageFields(const QString& alias)
{
    if (alias == QLatin1String(CommandMessage::SMALL_ALIAS))
        return COMMAND_SMALL;
    if (smallMessageLevels(alias) > 0)
        return ASYNC_SMALL;
    return {};
}

QList<QByteArray> smallMessageFlags(const QString& alias, const QList<std::pair<QString, Value>>& members)
{
    QList<QByteArray> flags(smallMessageLevels(alias));
    for (QByteArray& level : flags)
        level = QByteArray(1, '\0');
    for (const SmallMessageField& f : smallMessageFields(alias)) {
        bool present = false;
        for (const auto& m : members)
            present = present || m.first == QLatin1String(f.name);
        if (!present)
            continue;
        QByteArray& level = flags[f.level];
        while (level.size() <= f.byte)
            level.append('\0');
        level[f.byte] = static_cast<char>(level[f.byte] | (1 << f.bit));
    }
    for (QByteArray& level : flags) {
        for (qsizetype i = 0; i + 1 < level.size(); ++i)
            level[i] = static_cast<char>(level[i] | 0x80);
    }
    return flags;
}

QString uuidText(const QByteArray& bytes)
{
    const QString hex = QString::fromLatin1(bytes.toHex().toUpper());
    if (bytes.size() != 16)
        return hex;
    return hex.mid(0, 8) + u'-' + hex.mid(8, 4) + u'-' + hex.mid(12, 4) + u'-' + hex.mid(16, 4) + u'-' + hex.mid(20);
}

QByteArray uuidBytes(const QString& text)
{
    if (text.size() != 36)
        return {};
    QByteArray hex;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != u'-')
                return {};
            continue;
        }
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return {};
        hex.append(static_cast<char>(c.unicode()));
    }
    return QByteArray::fromHex(hex);
}

namespace {

void addId(QList<std::pair<QString, Value>>& members, const QString& id, const char* textName, const char* bytesName)
{
    if (id.isNull())
        return;
    const QByteArray bytes = uuidBytes(id);
    if (bytes.isEmpty())
        members.append({QString::fromLatin1(textName), Value(id)});
    else
        members.append({QString::fromLatin1(bytesName), Value::byteArray(bytes)});
}

} // namespace

Value toSmallMessage(const std::shared_ptr<AbstractMessage>& message)
{
    auto async = std::dynamic_pointer_cast<AsyncMessage>(message);
    if (!async || std::dynamic_pointer_cast<ErrorMessage>(message))
        return toValue(message);
    auto command = std::dynamic_pointer_cast<CommandMessage>(message);
    auto e = std::make_shared<Externalizable>();
    e->alias = QString::fromLatin1(command ? CommandMessage::SMALL_ALIAS
                                   : std::dynamic_pointer_cast<AcknowledgeMessage>(message) ? AcknowledgeMessage::SMALL_ALIAS
                                                                                            : AsyncMessage::SMALL_ALIAS);
    auto& m = e->members;
    // Stream order: the text forms of level 0, then its byte forms, then the next levels.
    if (!message->body.isNull())
        m.append({QStringLiteral("body"), message->body});
    QByteArray clientBytes = uuidBytes(message->clientId);
    if (!message->clientId.isNull() && clientBytes.isEmpty())
        m.append({QStringLiteral("clientId"), Value(message->clientId)});
    if (!message->destination.isNull())
        m.append({QStringLiteral("destination"), Value(message->destination)});
    if (!message->headers.isNull())
        m.append({QStringLiteral("headers"), message->headers});
    QByteArray messageBytes = uuidBytes(message->messageId);
    if (!message->messageId.isNull() && messageBytes.isEmpty())
        m.append({QStringLiteral("messageId"), Value(message->messageId)});
    if (message->timestamp != 0)
        m.append({QStringLiteral("timestamp"), Value(message->timestamp)});
    if (message->timeToLive != 0)
        m.append({QStringLiteral("timeToLive"), Value(message->timeToLive)});
    if (!clientBytes.isEmpty())
        m.append({QStringLiteral("clientIdBytes"), Value::byteArray(clientBytes)});
    if (!messageBytes.isEmpty())
        m.append({QStringLiteral("messageIdBytes"), Value::byteArray(messageBytes)});
    addId(m, async->correlationId, "correlationId", "correlationIdBytes");
    if (command && command->operation != 0)
        m.append({QStringLiteral("operation"), Value(command->operation)});
    e->flags = smallMessageFlags(e->alias, e->members);
    return Value(std::move(e));
}

RecordPtr recordFromSmallMessage(const Externalizable& small, const Registry& registry)
{
    const char* alias = small.alias == QLatin1String(AcknowledgeMessage::SMALL_ALIAS) ? AcknowledgeMessage::ALIAS
                        : small.alias == QLatin1String(CommandMessage::SMALL_ALIAS) ? CommandMessage::ALIAS
                        : small.alias == QLatin1String(AsyncMessage::SMALL_ALIAS)   ? AsyncMessage::ALIAS
                                                                                    : nullptr;
    const RecordClass* c = alias ? registry.find(QString::fromLatin1(alias)) : nullptr;
    if (!c || !c->create)
        return nullptr;
    RecordPtr record = c->create();
    auto async = std::dynamic_pointer_cast<AsyncMessage>(record);
    if (!async)
        return nullptr;
    // An absent field is null (or 0): the small form leaves out exactly those.
    async->body = Value::null();
    async->clientId = QString();
    async->destination = QString();
    async->headers = Value::null();
    async->messageId = QString();
    async->timestamp = 0;
    async->timeToLive = 0;
    async->correlationId = QString();
    auto command = std::dynamic_pointer_cast<CommandMessage>(record);
    if (command)
        command->operation = 0;
    auto textOf = [](const Value& v) {
        if (auto b = v.bytes())
            return uuidText(b->bytes);
        return v.isNull() ? QString() : v.toString();
    };
    for (const auto& [name, v] : small.members) {
        if (name == QLatin1String("body"))
            async->body = v;
        else if (name == QLatin1String("clientId") || name == QLatin1String("clientIdBytes"))
            async->clientId = textOf(v);
        else if (name == QLatin1String("destination"))
            setNullableString(v, async->destination);
        else if (name == QLatin1String("headers"))
            async->headers = v;
        else if (name == QLatin1String("messageId") || name == QLatin1String("messageIdBytes"))
            async->messageId = textOf(v);
        else if (name == QLatin1String("timestamp"))
            fromValue(v, async->timestamp);
        else if (name == QLatin1String("timeToLive"))
            fromValue(v, async->timeToLive);
        else if (name == QLatin1String("correlationId") || name == QLatin1String("correlationIdBytes"))
            async->correlationId = textOf(v);
        else if (name == QLatin1String("operation") && command)
            fromValue(v, command->operation);
    }
    return record;
}

} // namespace vx::platform::amf
