#include "platform/runtime/ProtectedStore.h"

#include "platform/logging/Log.h"
#include "platform/runtime/Scheduler.h"

#include <qt6keychain/keychain.h>

namespace vx::platform::runtime {

namespace {

const logging::Logger& storeLogger()
{
    static const logging::Logger logger = logging::Log::getLogger(QStringLiteral("vx.platform.runtime.ProtectedStore"));
    return logger;
}

std::shared_ptr<ProtectedStore>& installed()
{
    static std::shared_ptr<ProtectedStore> store;
    return store;
}

} // namespace

ProtectedStore::~ProtectedStore() = default;

ProtectedStore& ProtectedStore::instance()
{
    static MemoryProtectedStore memory;
    return installed() ? *installed() : memory;
}

void ProtectedStore::setInstance(std::shared_ptr<ProtectedStore> store) { installed() = std::move(store); }

void MemoryProtectedStore::read(const QString& name, std::function<void(std::optional<QString>)> done)
{
    ++_reads;
    std::optional<QString> value;
    if (const auto it = _records.constFind(name); it != _records.constEnd())
        value = *it;
    if (_deferred)
        scheduler().callLater([done = std::move(done), value] { done(value); });
    else
        done(value);
}

KeychainProtectedStore::KeychainProtectedStore(QString service) : _service(std::move(service)) {}

void KeychainProtectedStore::read(const QString& name, std::function<void(std::optional<QString>)> done)
{
    auto* job = new QKeychain::ReadPasswordJob(_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(name);
    QObject::connect(job, &QKeychain::Job::finished, [name, done = std::move(done)](QKeychain::Job* finished) {
        auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
        if (read->error() == QKeychain::NoError) {
            done(read->textData());
            return;
        }
        if (read->error() != QKeychain::EntryNotFound)
            storeLogger().warn(QStringLiteral("the keychain could not read {0}: {1}"), name, read->errorString());
        done(std::nullopt);
    });
    job->start();
}

void KeychainProtectedStore::write(const QString& name, const QString& value)
{
    auto* job = new QKeychain::WritePasswordJob(_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(name);
    job->setTextData(value);
    QObject::connect(job, &QKeychain::Job::finished, [name](QKeychain::Job* finished) {
        if (finished->error() != QKeychain::NoError)
            storeLogger().warn(QStringLiteral("the keychain could not keep {0}: {1}"), name, finished->errorString());
    });
    job->start();
}

void KeychainProtectedStore::remove(const QString& name)
{
    auto* job = new QKeychain::DeletePasswordJob(_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(name);
    QObject::connect(job, &QKeychain::Job::finished, [name](QKeychain::Job* finished) {
        if (finished->error() != QKeychain::NoError && finished->error() != QKeychain::EntryNotFound)
            storeLogger().warn(QStringLiteral("the keychain could not remove {0}: {1}"), name, finished->errorString());
    });
    job->start();
}

} // namespace vx::platform::runtime
