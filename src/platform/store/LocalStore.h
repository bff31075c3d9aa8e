#pragma once

#include "platform/amf/Value.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace vx::platform::runtime {

// A named key-value store that outlives the application: one AMF3 file per
// store in the storage directory, readable by its owner only. Opening reads
// the file; a missing file gives an empty store, and so does an unreadable or
// corrupt one (with a warning). flush() writes the whole store atomically.
class LocalStore {
public:
    explicit LocalStore(QString name, QString directory = storageDirectory());

    const QString& name() const { return _name; }
    QString filePath() const;

    bool contains(const QString& key) const { return _data.contains(key); }
    // Undefined when the key is absent.
    amf::Value value(const QString& key) const;
    void setValue(const QString& key, const amf::Value& value);
    bool remove(const QString& key);
    void clear() { _data.clear(); }
    const QMap<QString, amf::Value>& data() const { return _data; }

    // Replaces the file with the current content; false, with a warning,
    // when it could not be written.
    bool flush();

    // The application's data directory, or the directory a test set.
    static QString storageDirectory();
    // An empty path goes back to the application's data directory.
    static void setStorageDirectory(const QString& directory);

    // The file name of a store. Names come from outside (user keys), so the
    // name is percent-encoded down to letters, digits and "-": it can hold no
    // separator and no "..". Names too long for a file name are hashed; the
    // "_" that marks them never appears in an encoded name.
    static QString fileNameFor(const QString& name);

private:
    void load();

    QString _name;
    QString _directory;
    QMap<QString, amf::Value> _data;
};

} // namespace vx::platform::runtime
