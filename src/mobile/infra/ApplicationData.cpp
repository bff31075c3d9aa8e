/*
 * Turns the application data record into a single AMF3 value and back. Encoding builds an object
 * under the record's alias, with a fixed list of named members; decoding checks the alias and
 * looks the members up by the same names. Launch key maps pass through a writer or reader that
 * lives for one call and remembers what it has converted, so a map shared by the recents, the
 * resume data and the last launch is still shared afterwards. On reading, a recents list, shared
 * object or board of another kind falls back to the default, while launch keys of the wrong kind
 * make the whole decode throw.
 */
#include "mobile/infra/ApplicationData.h"

#include "platform/amf/AmfError.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"

#include <QHash>

namespace vx::mobile {

namespace amf = platform::amf;

namespace {

// Encoding and decoding share these names, so changing one cuts off the value already stored under
// the old name.
const QString PENDING_ACTION = QStringLiteral("pendingAction");
const QString BOUNCE_BACK_DATA = QStringLiteral("bounceBackData");
const QString LAST_INVOKE_PARAMS = QStringLiteral("lastInvokeParams");
const QString IS_FIRST_LAUNCH = QStringLiteral("isFirstLaunch");
const QString RECENT_EVENTS = QStringLiteral("recentEvents");
const QString CLIENT_SHARED_OBJECT = QStringLiteral("clientSharedObject");
const QString WHITE_BOARD_DATA = QStringLiteral("whiteBoardData");
const QString TICKET = QStringLiteral("ticket");
const QString RAW_EVENT = QStringLiteral("rawEvent");

// Launch keys travel as an array with an associative part only; one map in
// memory is one array on the wire, so the writer references it after its
// first place.
class KeysWriter {
public:
    amf::Value operator()(const LaunchKeysPtr& keys)
    {
        if (!keys)
            return amf::Value::null();
        // The lookup inserts an empty pointer for a map not met before, and the reference lets the
        // block below fill it in place. The key is the map's address, which stays valid because
        // the record being encoded holds the map.
        auto& array = _written[keys.get()];
        if (!array) {
            array = std::make_shared<amf::Array>();
            // A key without a value holds a null text and is written as an AMF null, so reading
            // can tell it from an empty text.
            for (auto it = keys->cbegin(); it != keys->cend(); ++it)
                // The ticket is kept in the protected store, never here; the
                // link as received carries it too and nothing reads it back.
                if (it.key() != TICKET && it.key() != RAW_EVENT)
                    array->assoc.append({it.key(), it.value().isNull() ? amf::Value::null() : amf::Value(it.value())});
        }
        return amf::Value(array);
    }

private:
    QHash<const LaunchKeys*, std::shared_ptr<amf::Array>> _written;
};

class KeysReader {
public:
    LaunchKeysPtr operator()(const amf::Value& value)
    {
        const auto array = value.array();
        // Null stands for "no keys" and gives an empty pointer; a value of any other kind is an
        // error.
        if (!array) {
            if (!value.isNull())
                throw amf::AmfError("launch keys are not an array");
            return nullptr;
        }
        // Members that hold the same array get the same map, so a later change to one shows in the
        // others.
        auto& keys = _read[array.get()];
        if (!keys) {
            keys = std::make_shared<LaunchKeys>();
            for (const auto& [key, text] : array->assoc)
                keys->insert(key, text.isNull() ? QString() : text.toString());
        }
        return keys;
    }

private:
    QHash<const amf::Array*, LaunchKeysPtr> _read;
};

} // namespace

std::shared_ptr<amf::Object> ApplicationData::emptyObject()
{
    auto object = std::make_shared<amf::Object>();
    object->dynamic = true;
    return object;
}

QByteArray ApplicationData::encode() const
{
    // One writer serves the recents and both single maps; with a writer for each, a shared map
    // would be written as separate arrays.
    KeysWriter keys;
    auto recents = std::make_shared<amf::Array>();
    for (const auto& entry : recentEvents)
        recents->dense.append(keys(entry));

    auto record = std::make_shared<amf::Object>();
    record->alias = ALIAS;
    const QList<std::pair<QString, amf::Value>> members{
        {PENDING_ACTION, pendingAction},
        {BOUNCE_BACK_DATA, keys(bounceBackData)},
        {LAST_INVOKE_PARAMS, keys(lastInvokeParams)},
        {IS_FIRST_LAUNCH, isFirstLaunch},
        {RECENT_EVENTS, amf::Value(recents)},
        {CLIENT_SHARED_OBJECT, clientSharedObject ? amf::Value(clientSharedObject) : amf::Value::null()},
        {WHITE_BOARD_DATA, whiteBoardData ? amf::Value(whiteBoardData) : amf::Value::null()},
    };
    // Each name goes into both lists in the same order, so that the declared names and the values
    // match.
    for (const auto& [name, value] : members) {
        record->sealed.append(name);
        record->members.append({name, value});
    }
    return amf::encodeAmf3(amf::Value(record));
}

ApplicationData ApplicationData::decode(QByteArrayView bytes)
{
    const amf::Value root = amf::decodeAmf3(bytes);
    const auto record = root.object();
    // The alias decides: an object with fitting members under another alias is refused too.
    if (!record || record->alias != ALIAS)
        throw amf::AmfError("not an application data record");

    ApplicationData data;
    KeysReader keys;
    data.pendingAction = record->member(PENDING_ACTION);
    data.bounceBackData = keys(record->member(BOUNCE_BACK_DATA));
    data.lastInvokeParams = keys(record->member(LAST_INVOKE_PARAMS));
    // Anything but a Bool counts as a first launch, the same as the default of a new record.
    const amf::Value first = record->member(IS_FIRST_LAUNCH);
    data.isFirstLaunch = first.kind() == amf::Value::Kind::Bool ? first.toBool() : true;
    // Null entries are dropped, so a decoded list holds no empty pointers. The order is kept,
    // oldest first.
    if (const auto recents = record->member(RECENT_EVENTS).array()) {
        for (const auto& entry : recents->dense)
            if (auto k = keys(entry))
                data.recentEvents.append(k);
    }
    // A null or another kind leaves the default in place, so a decoded record has an object here
    // even if it was encoded without one.
    if (const auto shared = record->member(CLIENT_SHARED_OBJECT).object())
        data.clientSharedObject = shared;
    if (const auto board = record->member(WHITE_BOARD_DATA).dictionary())
        data.whiteBoardData = board;
    return data;
}

} // namespace vx::mobile
