#include "mobile/infra/StorageManager.h"

#include "platform/amf/AmfError.h"
#include "platform/logging/Log.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/runtime/StorageDirectory.h"

#include <QDir>
#include <QFile>

namespace vx::mobile {

using platform::runtime::StorageDirectory;

namespace {

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger l =
        platform::logging::Log::getLogger(QStringLiteral("com.kestrova.mobile.infra.StorageManager"));
    return l;
}

std::unique_ptr<StorageManager>& instanceSlot()
{
    static std::unique_ptr<StorageManager> instance;
    return instance;
}

} // namespace

StorageManager& StorageManager::getInstance()
{
    auto& slot = instanceSlot();
    if (!slot)
        slot = std::make_unique<StorageManager>(StorageDirectory::path(),
                                                platform::runtime::ApplicationDescriptor::current().id);
    return *slot;
}

void StorageManager::resetInstance()
{
    instanceSlot().reset();
}

StorageManager::StorageManager(QString directory, QString bundleId)
    : _directory(std::move(directory)), _bundleId(std::move(bundleId))
{
    loadAppData();
}

QString StorageManager::fileNameFor(const QString& bundleId)
{
    return bundleId + QLatin1Char('_') + ApplicationData::DATA_FILE_VERSION + QStringLiteral("_DB.dat");
}

QString StorageManager::filePath() const
{
    return QDir(_directory).filePath(fileNameFor(_bundleId));
}

ApplicationData& StorageManager::applicationData()
{
    if (!_data)
        loadAppData();
    return *_data;
}

bool StorageManager::saveApplicationData()
{
    if (!_data)
        return false;
    QString error;
    if (!StorageDirectory::writePrivateFile(filePath(), _data->encode(), &error)) {
        logger().warn("Application data not written to {0}: {1}", filePath(), error);
        return false;
    }
    return true;
}

bool StorageManager::resetApplicationData()
{
    QString error;
    if (!StorageDirectory::writePrivateFile(filePath(), ApplicationData().encode(), &error)) {
        logger().warn("Application data not reset at {0}: {1}", filePath(), error);
        return false;
    }
    return true;
}

void StorageManager::loadAppData()
{
    if (!QFile::exists(filePath()))
        resetApplicationData();
    QFile file(filePath());
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        file.close();
        try {
            _data = std::make_unique<ApplicationData>(ApplicationData::decode(bytes));
            return;
        } catch (const platform::amf::AmfError& e) {
            logger().warn("Application data at {0} is corrupt ({1}); it starts anew", filePath(),
                          QString::fromUtf8(e.what()));
        }
    } else {
        logger().warn("Application data at {0} cannot be read ({1}); it starts anew", filePath(), file.errorString());
    }
    // The client starts in any case: from a default record, written over the bad file.
    resetApplicationData();
    _data = std::make_unique<ApplicationData>();
}

std::shared_ptr<platform::amf::Object> StorageManager::sharedObject()
{
    ApplicationData& data = applicationData();
    if (!data.clientSharedObject)
        data.clientSharedObject = ApplicationData::emptyObject();
    if (!data.clientSharedObject->member(QStringLiteral("data")).object())
        data.clientSharedObject->setMember(QStringLiteral("data"), ApplicationData::emptyObject());
    return data.clientSharedObject;
}

void StorageManager::setSharedObject(std::shared_ptr<platform::amf::Object> object)
{
    applicationData().clientSharedObject = object ? std::move(object) : ApplicationData::emptyObject();
    saveApplicationData();
}

} // namespace vx::mobile
