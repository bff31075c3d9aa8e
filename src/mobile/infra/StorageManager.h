#pragma once

#include "mobile/infra/ApplicationData.h"

#include <memory>

namespace vx::mobile {

// The application data file: one ApplicationData record in the file named
// after the bundle id ("<id>_003_DB.dat") in the private storage directory.
// Reads the file when made and writes the whole record back on every save;
// files of other versions are left alone.
class StorageManager {
public:
    // The process's manager, over the storage directory and the bundle id of
    // the application descriptor; made on first use.
    static StorageManager& getInstance();
    // Forgets the process's manager: the next getInstance() reads the file
    // anew, from the storage directory then in force (tests).
    static void resetInstance();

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

    // clientSharedObject, given an empty "data" member when it has none (not
    // saved for that alone).
    std::shared_ptr<platform::amf::Object> sharedObject();
    // Replaces clientSharedObject and saves.
    void setSharedObject(std::shared_ptr<platform::amf::Object> object);

private:
    QString _directory;
    QString _bundleId;
    std::unique_ptr<ApplicationData> _data;
};

} // namespace vx::mobile
