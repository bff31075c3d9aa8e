#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vx::platform::runtime {

// Credentials that outlive the application (access tokens), kept encrypted by
// the system and never in the application data file or a plain store. Records
// are texts under names; answers come back through a callback, on the event
// loop, because the system keychain answers asynchronously. No form logs a
// record's value.
class ProtectedStore {
public:
    virtual ~ProtectedStore();

    // The record under the name, or none when there is none or it cannot be
    // read.
    virtual void read(const QString& name, std::function<void(std::optional<QString>)> done) = 0;
    // Replaces the record; failures are logged (name only) and the record is
    // then simply not kept. `done`, when given, hears whether it was kept.
    virtual void write(const QString& name, const QString& value, std::function<void(bool kept)> done = {}) = 0;
    virtual void remove(const QString& name) = 0;

    // The store in force: the one the application installed, else a memory
    // store (nothing then outlives the process).
    static ProtectedStore& instance();
    // Installs a store; none goes back to the process's memory store.
    static void setInstance(std::shared_ptr<ProtectedStore> store);
};

// Kept in memory only: tests and CI, and the fallback when no keychain is
// installed. `deferred` answers reads on the next frame, as a keychain does.
class MemoryProtectedStore : public ProtectedStore {
public:
    explicit MemoryProtectedStore(bool deferred = false) : _deferred(deferred) {}

    void read(const QString& name, std::function<void(std::optional<QString>)> done) override;
    void write(const QString& name, const QString& value, std::function<void(bool kept)> done = {}) override;
    void remove(const QString& name) override { _records.remove(name); }

    // Tests: what is kept.
    const QHash<QString, QString>& records() const { return _records; }
    int reads() const { return _reads; }

private:
    bool _deferred;
    int _reads = 0;
    QHash<QString, QString> _records;
};

// The system keychain (Secret Service, KWallet, macOS Keychain, Windows
// credentials) under one service name. It never falls back to a plain file:
// where no keychain answers, reads give none and writes keep nothing.
class KeychainProtectedStore : public ProtectedStore {
public:
    explicit KeychainProtectedStore(QString service);

    void read(const QString& name, std::function<void(std::optional<QString>)> done) override;
    void write(const QString& name, const QString& value, std::function<void(bool kept)> done = {}) override;
    void remove(const QString& name) override;

private:
    QString _service;
};

// A lasting store (the keychain) with the session's records in front of it:
// what was written answers reads until it is removed or the process ends,
// whether or not the lasting store kept it. Where the lasting store refuses a
// record, a warning says it will not be remembered; it never goes to a file.
class SessionProtectedStore : public ProtectedStore {
public:
    explicit SessionProtectedStore(std::shared_ptr<ProtectedStore> lasting);

    void read(const QString& name, std::function<void(std::optional<QString>)> done) override;
    void write(const QString& name, const QString& value, std::function<void(bool kept)> done = {}) override;
    void remove(const QString& name) override;

private:
    std::shared_ptr<ProtectedStore> _lasting;
    QHash<QString, QString> _session;
};

} // namespace vx::platform::runtime
