#include "platform/store/LocalStore.h"

#include "platform/amf/AmfError.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/logging/Log.h"
#include "platform/runtime/StorageDirectory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace vx::platform::runtime {

namespace {

const logging::Logger& logger()
{
    static const logging::Logger l = logging::Log::getLogger(QStringLiteral("vx.platform.runtime.LocalStore"));
    return l;
}

// Leaves room for the suffix and for the temporary name of the atomic write.
constexpr qsizetype MAX_ENCODED_NAME = 180;
const QString SUFFIX = QStringLiteral(".store");

} // namespace

LocalStore::LocalStore(QString name, QString directory) : _name(std::move(name)), _directory(std::move(directory))
{
    load();
}

QString LocalStore::filePath() const
{
    return QDir(_directory).filePath(fileNameFor(_name));
}

amf::Value LocalStore::value(const QString& key) const
{
    const auto it = _data.constFind(key);
    return it == _data.cend() ? amf::Value::undefined() : *it;
}

void LocalStore::setValue(const QString& key, const amf::Value& value)
{
    _data.insert(key, value);
}

bool LocalStore::remove(const QString& key)
{
    return _data.remove(key) > 0;
}

QString LocalStore::storageDirectory()
{
    return StorageDirectory::path();
}

void LocalStore::setStorageDirectory(const QString& directory)
{
    StorageDirectory::setOverride(directory);
}

QString LocalStore::fileNameFor(const QString& name)
{
    // Only letters, digits and "-" stay; "." and "_" are encoded too, so no
    // encoded name is "..", starts with ".", or holds the hash marker "_".
    const QByteArray encoded = QUrl::toPercentEncoding(name, QByteArray(), QByteArrayLiteral("._~"));
    if (encoded.isEmpty() || encoded.size() > MAX_ENCODED_NAME)
        return QLatin1Char('_')
            + QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex()) + SUFFIX;
    return QString::fromLatin1(encoded) + SUFFIX;
}

void LocalStore::load()
{
    _data.clear();
    if (_directory.isEmpty())
        return;
    QFile file(filePath());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        logger().warn("Local store {0} cannot be read ({1}); it starts empty", _name, file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    try {
        const amf::Value root = amf::decodeAmf3(bytes);
        const auto object = root.object();
        if (!object) {
            logger().warn("Local store {0} holds no key-value record; it starts empty", _name);
            return;
        }
        for (const auto& [key, value] : object->members)
            _data.insert(key, value);
    } catch (const amf::AmfError& e) {
        _data.clear();
        logger().warn("Local store {0} is corrupt ({1}); it starts empty", _name, QString::fromUtf8(e.what()));
    }
}

bool LocalStore::flush()
{
    if (_directory.isEmpty()) {
        logger().warn("Local store {0} not written: no storage directory", _name);
        return false;
    }
    auto object = std::make_shared<amf::Object>();
    object->dynamic = true;
    for (auto it = _data.cbegin(); it != _data.cend(); ++it)
        object->members.append({it.key(), it.value()});
    QByteArray bytes;
    try {
        bytes = amf::encodeAmf3(amf::Value(object));
    } catch (const amf::AmfError& e) {
        logger().warn("Local store {0} not written: {1}", _name, QString::fromUtf8(e.what()));
        return false;
    }

    QString error;
    if (!StorageDirectory::writePrivateFile(filePath(), bytes, &error)) {
        logger().warn("Local store {0} not written: {1}", _name, error);
        return false;
    }
    return true;
}

} // namespace vx::platform::runtime
