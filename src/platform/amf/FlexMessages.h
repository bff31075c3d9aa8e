// The Flex message classes as records, and their small ("DSK", "DSA", "DSC") forms.
#pragma once

#include "platform/amf/Record.h"

#include <span>

namespace vx::platform::amf {

// Fields shared by every message. A null QString travels as null, an empty one as "".
class AbstractMessage : public Record {
public:
    Value body;
    QString clientId;
    QString destination;
    Value headers;
    QString messageId;
    double timestamp = 0;
    double timeToLive = 0;

    AbstractMessage();
    Value amfGet(int index) const override;
    void amfSet(int index, const Value& v) override;

    Value header(const QString& name) const; // Null when absent
    void setHeader(const QString& name, const Value& v);

    // Field identities; each class lists the ones it carries in its traits order.
    enum class Field : quint8 {
        Body, ClientId, Destination, Headers, MessageId, Timestamp, TimeToLive,
        CorrelationId, Operation, Source, ExtendedData, FaultCode, FaultDetail, FaultString, RootCause
    };

protected:
    virtual std::span<const Field> fields() const = 0;
    virtual Value get(Field f) const;
    virtual void set(Field f, const Value& v);
};

// What a message class states of itself: its alias (Self::ALIAS, one string,
// so that the writer finds its traits by address) and the fields it carries,
// in its traits order. Made for the five classes below only.
template <typename Self, typename Base>
class MessageClass : public Base {
public:
    QString amfAlias() const override;
    const QStringList& amfFieldNames() const override;

protected:
    std::span<const AbstractMessage::Field> fields() const override;
};

class RemotingMessage : public MessageClass<RemotingMessage, AbstractMessage> {
public:
    static constexpr const char* ALIAS = "flex.messaging.messages.RemotingMessage";
    QString operation;
    QString source;

protected:
    Value get(Field f) const override;
    void set(Field f, const Value& v) override;
};

class AsyncMessage : public MessageClass<AsyncMessage, AbstractMessage> {
public:
    static constexpr const char* ALIAS = "flex.messaging.messages.AsyncMessage";
    static constexpr const char* SMALL_ALIAS = "DSA";
    QString correlationId = QStringLiteral("");

protected:
    Value get(Field f) const override;
    void set(Field f, const Value& v) override;
};

class CommandMessage : public MessageClass<CommandMessage, AsyncMessage> {
public:
    static constexpr const char* ALIAS = "flex.messaging.messages.CommandMessage";
    static constexpr const char* SMALL_ALIAS = "DSC";
    qint32 operation = 10000; // "unknown"

protected:
    Value get(Field f) const override;
    void set(Field f, const Value& v) override;
};

class AcknowledgeMessage : public MessageClass<AcknowledgeMessage, AsyncMessage> {
public:
    static constexpr const char* ALIAS = "flex.messaging.messages.AcknowledgeMessage";
    static constexpr const char* SMALL_ALIAS = "DSK";
};

class ErrorMessage : public MessageClass<ErrorMessage, AcknowledgeMessage> {
public:
    static constexpr const char* ALIAS = "flex.messaging.messages.ErrorMessage";
    Value extendedData;
    QString faultCode;
    QString faultDetail;
    QString faultString;
    Value rootCause;

protected:
    Value get(Field f) const override;
    void set(Field f, const Value& v) override;
};

// Registers the five message classes (done for Registry::global()).
void registerFlexMessages(Registry& registry);

// The small form of an acknowledgement, a command or a plain async message
// (ids that are upper-case UUIDs travel as 16 bytes); any other message is
// returned as it is. Which messages to send small is the caller's choice.
Value toSmallMessage(const std::shared_ptr<AbstractMessage>& message);

// The full message record for a decoded small form, made through `registry`;
// nullptr when the registry has no record class for it.
RecordPtr recordFromSmallMessage(const Externalizable& small, const Registry& registry);

// One flagged field of a small form: class level, flag byte within the level, bit.
struct SmallMessageField {
    int level;
    int byte;
    int bit;
    const char* name;
};
// The number of class levels of a small-form alias (0 for other aliases) and
// its fields in stream order.
int smallMessageLevels(const QString& alias);
std::span<const SmallMessageField> smallMessageFields(const QString& alias);
// The flag bytes of each level that announce the given members.
QList<QByteArray> smallMessageFlags(const QString& alias, const QList<std::pair<QString, Value>>& members);

// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" for 16 bytes, upper-case hex otherwise.
QString uuidText(const QByteArray& bytes);
// The 16 bytes of an upper-case UUID text; empty when the text is not one.
QByteArray uuidBytes(const QString& text);

} // namespace vx::platform::amf
