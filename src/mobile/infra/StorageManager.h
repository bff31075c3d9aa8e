#pragma once

#include "mobile/infra/ApplicationData.h"

#include <QHash>
#include <functional>
#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::mobile {

// The application data file: one ApplicationData record in the file named
// after the bundle id ("<id>_003_DB.dat") in the private storage directory.
// Reads the file when made and writes the whole record back on every save;
// files of other versions are left alone. The launch ticket is the attendee's
// credential: the file keeps the launch keys without it and the protected
// store keeps it, under the event's key; a file that still holds a ticket
// gives it to the store once and is written again without it.
class StorageManager {
public:
    // The context's manager, over the storage directory and the bundle id of
    // the application descriptor; made on first use, which reads the file.
    static StorageManager& getInstance(platform::mvc::ClientContext& context);
    // Forgets the context's manager: the next getInstance() reads the file
    // anew, from the storage directory then in force.
    static void resetInstance(platform::mvc::ClientContext& context);

    StorageManager(QString directory, QString bundleId);

    static QString fileNameFor(const QString& bundleId);
    QString filePath() const;

    // The held record; loaded first when none is held.
    ApplicationData& applicationData();
    // Writes the held record; false, with a warning, when it could not be
    // written (the old file then stays whole).
    bool saveApplicationData();
    // Replaces the file by one holding a default record; the held record stays.
    bool resetApplicationData();
    // Reads the file into the held record. A missing, unreadable or corrupt
    // file is replaced by a default one, which is then what is held.
    void loadAppData();

    // Runs `then` once the tickets of the file's events are back from the
    // protected store; at once when none is awaited.
    void whenTicketsRead(std::function<void()> then);
    // The protected store's name of an event's ticket.
    static QString ticketRecordName(const QString& eventPK);

    // clientSharedObject, given an empty "data" member when it has none (not
    // saved for that alone).
    std::shared_ptr<platform::amf::Object> sharedObject();
    // Replaces clientSharedObject and saves.
    void setSharedObject(std::shared_ptr<platform::amf::Object> object);

private:
    // The context's slot: the manager once made, so that a reset can forget it.
    struct Slot;

    // Gives the store the tickets the record holds that it does not hold yet,
    // and forgets the blanked ones.
    void keepTickets();
    // After a read: moves plain tickets to the store, asks it for the others.
    void restoreTickets();

    QString _directory;
    QString _bundleId;
    std::unique_ptr<ApplicationData> _data;
    // Per event key, the ticket the store was last given or gave back ("" once removed).
    QHash<QString, QString> _storedTickets;
    int _ticketReads = 0;
    QList<std::function<void()>> _afterTicketReads;
    // Store answers that come after this manager is gone are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace vx::mobile
