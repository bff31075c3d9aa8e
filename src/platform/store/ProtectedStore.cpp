#include "platform/store/ProtectedStore.h"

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

void MemoryProtectedStore::write(const QString& name, const QString& value, std::function<void(bool kept)> done)
{
    _records.insert(name, value);
    if (done)
        done(true);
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

void KeychainProtectedStore::write(const QString& name, const QString& value, std::function<void(bool kept)> done)
{
    auto* job = new QKeychain::WritePasswordJob(_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(name);
    job->setTextData(value);
    QObject::connect(job, &QKeychain::Job::finished, [name, done = std::move(done)](QKeychain::Job* finished) {
        const bool kept = finished->error() == QKeychain::NoError;
        if (!kept)
            storeLogger().warn(QStringLiteral("the keychain could not keep {0}: {1}"), name, finished->errorString());
        if (done)
            done(kept);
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

SessionProtectedStore::SessionProtectedStore(std::shared_ptr<ProtectedStore> lasting) : _lasting(std::move(lasting)) {}

void SessionProtectedStore::read(const QString& name, std::function<void(std::optional<QString>)> done)
{
    // Answered on the next frame, as the lasting store answers.
    if (const auto it = _session.constFind(name); it != _session.constEnd()) {
        scheduler().callLater([done = std::move(done), value = *it] { done(value); });
        return;
    }
    if (_lasting)
        _lasting->read(name, std::move(done));
    else
        scheduler().callLater([done = std::move(done)] { done(std::nullopt); });
}

void SessionProtectedStore::write(const QString& name, const QString& value, std::function<void(bool kept)> done)
{
    _session.insert(name, value);
    const auto warn = [name, done = std::move(done)](bool kept) {
        if (!kept)
            storeLogger().warn(QStringLiteral("{0} is kept for this session only: it will not be remembered after the "
                                              "application ends"),
                               name);
        if (done)
            done(kept);
    };
    if (_lasting)
        _lasting->write(name, value, warn);
    else
        warn(false);
}

void SessionProtectedStore::remove(const QString& name)
{
    _session.remove(name);
    if (_lasting)
        _lasting->remove(name);
}

} // namespace vx::platform::runtime
