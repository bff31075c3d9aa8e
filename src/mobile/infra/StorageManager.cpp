/*
 * Loads, holds and saves one application data record per client context, keeping launch tickets
 * apart from the file. Loading decodes the file and then asks the protected store for each missing
 * ticket; the answers fill the launch key maps in place, and whenTicketsRead() holds callers back
 * until the last one is in. Saving goes the other way: changed tickets go to the store first, then
 * the record is written. A map without a "ticket" key means not known yet, while an empty ticket
 * means blanked, and the two must not be mixed up.
 */
#include "mobile/infra/StorageManager.h"

#include "platform/amf/AmfError.h"
#include "platform/logging/Log.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/store/ProtectedStore.h"
#include "platform/runtime/StorageDirectory.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace vx::mobile {

using platform::runtime::ProtectedStore;
using platform::runtime::StorageDirectory;

namespace {

const QString TICKET = QStringLiteral("ticket");
const QString EVENT_PK = QStringLiteral("eventPK");

// Every launch key map of the record once, shared maps included.
QList<LaunchKeysPtr> keyMaps(const ApplicationData& data)
{
    QList<LaunchKeysPtr> maps;
    // Compares addresses, not contents: a map that is both a recent event and the last invocation
    // is handled once, but two equal maps count as two.
    QSet<const LaunchKeys*> seen;
    const auto add = [&](const LaunchKeysPtr& keys) {
        if (keys && !seen.contains(keys.get())) {
            seen.insert(keys.get());
            maps.append(keys);
        }
    };
    for (const auto& entry : data.recentEvents)
        add(entry);
    add(data.lastInvokeParams);
    add(data.bounceBackData);
    return maps;
}

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger l =
        platform::logging::Log::getLogger(QStringLiteral("com.kestrova.mobile.infra.StorageManager"));
    return l;
}

} // namespace

struct StorageManager::Slot {
    std::unique_ptr<StorageManager> manager;
};

StorageManager& StorageManager::getInstance(platform::mvc::ClientContext& context)
{
    auto& slot = context.get<Slot>().manager;
    if (!slot)
        slot = std::make_unique<StorageManager>(StorageDirectory::path(),
                                                platform::runtime::ApplicationDescriptor::current().id);
    return *slot;
}

void StorageManager::resetInstance(platform::mvc::ClientContext& context)
{
    // Asking first avoids making a slot just to empty it. References from getInstance() are
    // invalid after this.
    if (context.has<Slot>())
        context.get<Slot>().manager.reset();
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
    // Must come before the write, because the file will not hold the tickets.
    keepTickets();
    QString error;
    if (!StorageDirectory::writePrivateFile(filePath(), _data->encode(), &error)) {
        logger().warn("Application data not written to {0}: {1}", filePath(), error);
        return false;
    }
    return true;
}

QString StorageManager::ticketRecordName(const QString& eventPK)
{
    return QStringLiteral("launchTicket.") + eventPK;
}

void StorageManager::keepTickets()
{
    for (const LaunchKeysPtr& keys : keyMaps(*_data)) {
        const QString eventPK = keys->value(EVENT_PK);
        // A map without the key may still be waiting for the store's answer. Treating it as blank
        // would delete the stored ticket.
        if (eventPK.isEmpty() || !keys->contains(TICKET))
            continue;
        const QString ticket = keys->value(TICKET);
        const auto stored = _storedTickets.constFind(eventPK);
        // Saves are frequent compared with ticket changes, so the store is left alone when it
        // already has this value.
        if (stored != _storedTickets.constEnd() && *stored == ticket)
            continue;
        if (ticket.isEmpty())
            ProtectedStore::instance().remove(ticketRecordName(eventPK));
        else
            ProtectedStore::instance().write(ticketRecordName(eventPK), ticket);
        _storedTickets.insert(eventPK, ticket);
    }
}

void StorageManager::restoreTickets()
{
    bool plain = false;
    QList<LaunchKeysPtr> missing;
    for (const LaunchKeysPtr& keys : keyMaps(*_data)) {
        if (keys->value(EVENT_PK).isEmpty())
            continue;
        // A ticket found right after decoding can only have come from the file. An empty one was
        // blanked, so it is not asked for again.
        if (!keys->value(TICKET).isEmpty())
            plain = true;
        else if (!keys->contains(TICKET))
            missing.append(keys);
    }
    if (plain) {
        // A file of an earlier client: its tickets move to the store, and the
        // file is written again without them.
        logger().info("Launch tickets moved from the application data file to the protected store");
        // The record is already held at this point, which the save needs. Maps still missing their
        // ticket are passed over by keepTickets().
        saveApplicationData();
    }
    // The whole number is added before the first read, as the store may answer within read(). With
    // two missing tickets the count goes 2, 1, 0; counting one at a time could reach 0 after the
    // first answer and release the waiting calls too early.
    _ticketReads += missing.size();
    for (const LaunchKeysPtr& keys : missing) {
        const QString eventPK = keys->value(EVENT_PK);
        ProtectedStore::instance().read(
            ticketRecordName(eventPK),
            [this, alive = std::weak_ptr<bool>(_alive), keys, eventPK](std::optional<QString> ticket) {
                // Checked before any member is touched, since the manager may be destroyed by now.
                // The map itself is kept alive by the captured pointer.
                if (alive.expired())
                    return;
                // A ticket set while the read was under way wins over the stored one, even if it
                // is blank.
                if (ticket && !keys->contains(TICKET)) {
                    keys->insert(TICKET, *ticket);
                    _storedTickets.insert(eventPK, *ticket);
                }
                // Answers without a ticket count too, otherwise the waiting calls would never run.
                if (--_ticketReads > 0)
                    return;
                // The list is emptied before the calls run, so each runs once and may itself call
                // whenTicketsRead().
                const auto waiting = std::exchange(_afterTicketReads, {});
                for (const auto& then : waiting)
                    then();
            });
    }
}

void StorageManager::whenTicketsRead(std::function<void()> then)
{
    if (_ticketReads > 0)
        _afterTicketReads.append(std::move(then));
    else
        then();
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
    // A first start writes the default file and then reads it like any other. If that write fails,
    // opening fails below and the default record is used.
    if (!QFile::exists(filePath()))
        resetApplicationData();
    QFile file(filePath());
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        file.close();
        try {
            // When decode() throws, nothing is assigned and control falls through to the default
            // record below.
            _data = std::make_unique<ApplicationData>(ApplicationData::decode(bytes));
            restoreTickets();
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
    // Set even if the file could not be replaced, so a record is held on every way out of this
    // method.
    _data = std::make_unique<ApplicationData>();
}

std::shared_ptr<platform::amf::Object> StorageManager::sharedObject()
{
    ApplicationData& data = applicationData();
    if (!data.clientSharedObject)
        data.clientSharedObject = ApplicationData::emptyObject();
    // Also replaces a "data" member that is not an object, so callers can use it as one without
    // checking.
    if (!data.clientSharedObject->member(QStringLiteral("data")).object())
        data.clientSharedObject->setMember(QStringLiteral("data"), ApplicationData::emptyObject());
    return data.clientSharedObject;
}

void StorageManager::setSharedObject(std::shared_ptr<platform::amf::Object> object)
{
    // Null is stored as an empty object. The save writes the whole record, including other changes
    // not yet saved.
    applicationData().clientSharedObject = object ? std::move(object) : ApplicationData::emptyObject();
    saveApplicationData();
}

} // namespace vx::mobile
