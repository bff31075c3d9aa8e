/*
 * Turns call results and notification objects into XML text and emits it as a signal. toTree()
 * first reduces the object to nested variants, bounding received values and redacting secret
 * fields of objects and records; writeElement() and writeValue() then walk that tree into
 * elements. The log methods test their flag and pass on to capture(), which stops early when
 * nobody listens or the value is empty. An unsupported type or an invalid element name throws out
 * of the logging call, so callers must be ready to catch.
 */
#include "common/infra/model/utils/logging/ObjectsLogger.h"

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaMethod>
#include <QSet>
#include <QXmlStreamWriter>
#include <cmath>
#include <stdexcept>

namespace vx::infra {

namespace {
namespace amf = ::vx::platform::amf;

// One converter for the whole process, shared by the loggers of every context. Being a local
// static, it exists from the first call, even one made during static initialization.
ObjectsLogger::ObjectConverter& objectConverter()
{
    static ObjectsLogger::ObjectConverter converter;
    return converter;
}

[[noreturn]] void fail(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

// The root is depth 0, so levels 0 to 64 are written and a value at 65 becomes the marker.
constexpr int MAX_TREE_DEPTH = 64;
const QString REDACTED = QStringLiteral("[redacted]");

bool isSecret(const QString& alias, const QString& field)
{
    return amf::Registry::global().isSecretField(alias, field);
}

template <class T> QVariantList numberList(const QList<T>& numbers)
{
    QVariantList items;
    for (T n : numbers)
        items << n;
    return items;
}

// What one tree may take: a received value of a hundred bytes can name one
// list twice at every level, a tree far larger than memory. A shared part is
// written once, and past the bound of values the tree holds a marker.
constexpr qint64 MAX_TREE_VALUES = 16 * 1024;

// Passed by reference through the whole recursion, so the limits hold for the tree and not per
// branch. Ids stay in the set after their part is done: a list holding one object twice shows it
// once and then a marker, and a cycle ends the same way.
struct TreeWalk {
    QSet<const void*> written;
    qint64 values = 0;
};

// The tree of a received value; secret fields of registered records (tokens,
// secrets) are written as redacted, at any depth.
QVariant amfTree(const amf::Value& value, int depth, TreeWalk& walk)
{
    using Kind = amf::Value::Kind;
    if (depth > MAX_TREE_DEPTH)
        return QStringLiteral("<deep>");
    // 16 * 1024 is 16384, so the 16385th value is the first to be cut. Repeats count too, as their
    // test comes later.
    if (++walk.values > MAX_TREE_VALUES)
        return QStringLiteral("<cut>");
    if (const void* id = value.identity()) {
        if (walk.written.contains(id))
            return QStringLiteral("<same>");
        walk.written.insert(id);
    }
    switch (value.kind()) {
    case Kind::Undefined:
    case Kind::Null: return {};
    case Kind::Bool: return value.toBool();
    case Kind::Int: return value.toInt();
    case Kind::Double: return value.toDouble();
    case Kind::String: return value.toString();
    case Kind::Date:
        return std::isnan(value.dateMs()) ? QVariant()
                                          : QVariant(QDateTime::fromMSecsSinceEpoch(qint64(value.dateMs()), Qt::UTC));
    case Kind::Array: {
        const auto a = value.array();
        QVariantList dense;
        for (const amf::Value& item : a->dense)
            dense << amfTree(item, depth + 1, walk);
        // Dense items alone give a list. With named members as well, the result is a map holding
        // the dense part under "item": 1 and 2 plus total=2 give the keys item and total.
        if (a->assoc.isEmpty())
            return dense;
        QVariantMap map;
        for (const auto& [name, item] : a->assoc)
            map.insert(name, amfTree(item, depth + 1, walk));
        if (!dense.isEmpty())
            map.insert(QStringLiteral("item"), dense);
        return map;
    }
    case Kind::Object: {
        const auto o = value.object();
        QVariantMap map;
        // The alias decides which names are secret; a secret member's value is not walked.
        for (const auto& [name, item] : o->members)
            map.insert(name, isSecret(o->alias, name) ? QVariant(REDACTED) : amfTree(item, depth + 1, walk));
        return map;
    }
    case Kind::ByteArray: return value.bytes()->bytes;
    case Kind::Xml: return value.xmlValue()->text;
    case Kind::Dictionary: {
        QVariantList entries;
        for (const auto& [key, item] : value.dictionary()->entries)
            entries << QVariantMap{{QStringLiteral("key"), amfTree(key, depth + 1, walk)},
                                   {QStringLiteral("value"), amfTree(item, depth + 1, walk)}};
        return entries;
    }
    case Kind::VectorInt: return numberList(value.vectorInt()->items);
    case Kind::VectorUInt: return numberList(value.vectorUInt()->items);
    case Kind::VectorDouble: return numberList(value.vectorDouble()->items);
    case Kind::VectorObject: {
        QVariantList items;
        for (const amf::Value& item : value.vectorObject()->items)
            items << amfTree(item, depth + 1, walk);
        return items;
    }
    case Kind::Externalizable: {
        // A collection shows as what it wraps.
        const auto e = value.externalizable();
        // Members show when the inner value is null and there are some; with neither, the null
        // gives an empty element.
        if (!e->inner.isNull() || e->members.isEmpty())
            return amfTree(e->inner, depth + 1, walk);
        QVariantMap map;
        for (const auto& [name, item] : e->members)
            map.insert(name, amfTree(item, depth + 1, walk));
        return map;
    }
    case Kind::Record: {
        const auto r = value.record();
        const QString alias = r->amfAlias();
        const QStringList& names = r->amfFieldNames();
        QVariantMap map;
        // Name and value share the index i, so amfFieldNames() and amfGet() must agree in order. A
        // secret field is not even read.
        for (int i = 0; i < names.size(); ++i)
            map.insert(names[i], isSecret(alias, names[i]) ? QVariant(REDACTED) : amfTree(r->amfGet(i), depth + 1, walk));
        return map;
    }
    }
    return {};
}

// The tree of a value the logger writes by itself.
template <typename T>
QVariant treeOf(const T& value)
{
    return QVariant(value);
}
// This overload wins over the template for an amf::Value, and must stand before treeOfOneOf() to
// be found there. Each call starts a fresh walk with bounds of its own.
QVariant treeOf(const amf::Value& value)
{
    TreeWalk walk;
    return amfTree(value, 0, walk);
}

// The tree of the object when it holds one of Ts; none for any other type.
// The logger takes values of many types, and tries them here, in one place.
template <typename... Ts>
std::optional<QVariant> treeOfOneOf(const std::any& object)
{
    // any_cast matches the exact type and converts nothing. The fold over || stops at the first
    // type that fits.
    std::optional<QVariant> tree;
    const auto tryType = [&]<typename T>() {
        if (const auto* value = std::any_cast<T>(&object))
            tree = treeOf(*value);
        return tree.has_value();
    };
    (tryType.template operator()<Ts>() || ...);
    return tree;
}

// Tries the built-in types, then the converter, and throws when neither gives a tree. A QVariant
// comes back as it is, which lets capture() hand its finished tree to toXml() without a second
// conversion.
QVariant toTree(const std::any& object)
{
    if (!object.has_value() || object.type() == typeid(std::nullptr_t))
        return {};
    if (auto tree = treeOfOneOf<QVariant, QString, bool, int, qint64, double, QVariantMap, QVariantList, amf::Value>(object))
        return *tree;
    if (objectConverter()) {
        if (auto tree = objectConverter()(object))
            return *tree;
    }
    fail(QStringLiteral("no XML form for an object of type ") + QString::fromLatin1(object.type().name()));
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Null, false, 0 and the empty text are not worth a capture.
bool isEmptyValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (value.typeId() == QMetaType::Bool)
        return !value.toBool();
    if (value.typeId() == QMetaType::QString)
        return value.toString().isEmpty();
    if (isNumber(value))
        return value.toDouble() == 0;
    // Lists, maps, dates and byte arrays land here, so an empty list is still captured.
    return false;
}

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// Narrower than XML allows: a colon is refused, for one. Map keys pass through here as well, so a
// key such as "2nd" or "my key" fails the whole text.
void checkName(const QString& name)
{
    bool valid = !name.isEmpty() && isNameStart(name.front());
    for (const QChar c : name) {
        if (!(isNameStart(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')))
            valid = false;
    }
    if (!valid)
        fail(QStringLiteral("not an XML element name: ") + name);
}

// Characters that XML 1.0 cannot carry become the replacement character, so
// that any text yields a well-formed element.
QString xmlText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A proper surrogate pair is copied whole, and ++i skips its second half; a lone half
        // falls through and is replaced.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        // Below 0x20, tab, line feed and carriage return are kept; 0x0 or 0xFFFE becomes U+FFFD.
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u < 0xFFFE);
        out += allowed ? c : QChar(QChar::ReplacementCharacter);
    }
    return out;
}

QString scalarText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Spelled out because QString::number() would write "nan".
        if (std::isnan(number))
            return QStringLiteral("NaN");
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QByteArray:
        // Raw bytes need not be text, so they go out as Base64, whose characters fit Latin-1.
        return QString::fromLatin1(value.toByteArray().toBase64());
    default:
        break;
    }
    if (!value.canConvert<QString>())
        fail(QStringLiteral("no XML form for a value of type ") + QString::fromLatin1(value.typeName()));
    return value.toString();
}

// Declared ahead because writeElement() and writeValue() call each other, one pair of calls per
// level of the tree.
void writeValue(QXmlStreamWriter& xml, const QVariant& value);

void writeElement(QXmlStreamWriter& xml, const QString& name, const QVariant& value)
{
    checkName(name);
    xml.writeStartElement(name);
    writeValue(xml, value);
    xml.writeEndElement();
}

void writeValue(QXmlStreamWriter& xml, const QVariant& value)
{
    // Leaves the element empty, so a null member still shows by name.
    if (!value.isValid() || value.isNull())
        return;
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            writeElement(xml, it.key(), it.value());
        return;
    }
    case QMetaType::QVariantHash: {
        // A hash has no fixed order; the map sorts its keys, so equal values give equal text.
        const QVariantMap map(value.toMap());
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            writeElement(xml, it.key(), it.value());
        return;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        // List items have no names, so each becomes an "item" element: a list of 1 and 2 writes
        // two of them.
        for (const QVariant& item : value.toList())
            writeElement(xml, QStringLiteral("item"), item);
        return;
    default:
        xml.writeCharacters(xmlText(scalarText(value)));
    }
}
} // namespace

void ObjectsLogger::setObjectConverter(ObjectConverter converter)
{
    objectConverter() = std::move(converter);
}

ObjectsLogger& ObjectsLogger::instance(platform::mvc::ClientContext& context)
{
    return context.get<ObjectsLogger>();
}

// Finds the logger of the notifier's context; null means the notifier has no facade, and callers
// must test for it.
ObjectsLogger* ObjectsLogger::of(const platform::mvc::Notifier& notifier)
{
    std::shared_ptr<platform::mvc::Facade> facade;
    try {
        facade = notifier.facade();
    } catch (const std::logic_error&) {
        return nullptr;
    }
    return &instance(facade->context());
}

std::shared_ptr<ObjectsLogger> ObjectsLogger::makeDefault()
{
    return std::shared_ptr<ObjectsLogger>(new ObjectsLogger);
}

// The tree is built first, so an unsupported type throws before anything is written. Auto
// formatting can put line breaks around the element, hence the trim. No document start is written:
// the result is a bare element.
QString ObjectsLogger::toXml(const std::any& object, const QString& elementName)
{
    const QVariant tree = toTree(object);
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    writeElement(xml, elementName, tree);
    return text.trimmed();
}

void ObjectsLogger::logRPC(const std::any& result, const QString& destination, const QString& methodName)
{
    if (isCaptureRPC)
        capture(result, destination + QLatin1Char('_') + methodName);
}

void ObjectsLogger::logNotification(const std::any& dataObject, const QString& featureType,
                                    const QString& messageType)
{
    // Feature "Chat" with type "Add" gives the name Chat_Add_notification, which must pass
    // checkName().
    if (isCaptureNotifications)
        capture(dataObject, featureType + QLatin1Char('_') + messageType + QStringLiteral("_notification"));
}

void ObjectsLogger::capture(const std::any& object, const QString& elementName)
{
    // Encoding costs; with no one listening nothing would see the text.
    if (!isSignalConnected(QMetaMethod::fromSignal(&ObjectsLogger::logEntry)))
        return;
    const QVariant tree = toTree(object);
    if (isEmptyValue(tree))
        return;
    emit logEntry(ObjectsLoggerEvent(ObjectsLoggerEvent::LOG_ENTRY, toXml(tree, elementName)));
}

} // namespace vx::infra
