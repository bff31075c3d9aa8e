#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace vx::platform::runtime {

// An address the gate let through. Only the gate makes one, so whatever
// opens addresses (the outside browser, a web view) can be given no other.
class GatedAddress {
public:
    const QString& toString() const { return _address; }

private:
    friend class AddressGate;
    explicit GatedAddress(QString address) : _address(std::move(address)) {}

    QString _address;
};

// The one way out of the client for an address. A relative address is
// completed with the content base; an address encoded whole is decoded once,
// never twice; then only http and https with a host and no user name or
// password, and mailto with an e-mail address, pass. A refusal opens nothing and reports only the host, so
// that no ticket or query reaches a log.
class AddressGate {
public:
    AddressGate() = delete;

    // Given by the system once it knows them; any may be empty: then relative
    // addresses are refused, and refusals and addresses the outside browser
    // could not open go to Qt's warning output, by their host only. The
    // address that could not be opened is given whole, for the user to try
    // again; whoever logs it logs its host.
    static void setContext(std::function<QString()> contentBase, std::function<void(const QString& host)> refused,
                           std::function<void(const GatedAddress& address)> unopened = {});

    static std::optional<GatedAddress> admit(const QString& address);

    // Admits the address and opens it in the outside browser; false when
    // refused or when the outside browser could not open it.
    static bool open(const QString& address, const QString& window);
    // Opens an address already admitted; false when it could not be opened.
    static bool open(const GatedAddress& address, const QString& window);
};

// Opens addresses outside the client: in the device's browser, or in the
// application that handles the address's scheme.
class OutsideBrowser {
public:
    virtual ~OutsideBrowser();

    // The window name ("_self", "_blank" ...) is a hint; empty lets the
    // platform choose. False when nothing could take the address.
    virtual bool open(const GatedAddress& url, const QString& window) = 0;
};

// Hands the address to the desktop, which picks the handler of its scheme.
// What the desktop warns while it tries names the address by its host only.
class DesktopOutsideBrowser : public OutsideBrowser {
public:
    bool open(const GatedAddress& url, const QString& window) override;

    // Starts the desktop's opener on the address with nothing of its output
    // reaching ours; false when it could not be started.
    static bool startOpener(const QString& program, const QUrl& address);
};

// Keeps what it was asked to open (tests); while `fails` is set it takes
// nothing, as a desktop without a handler for the address.
class RecordingOutsideBrowser : public OutsideBrowser {
public:
    struct Opened {
        QString url;
        QString window;
        friend bool operator==(const Opened&, const Opened&) = default;
    };

    bool open(const GatedAddress& url, const QString& window) override
    {
        if (fails)
            return false;
        opened.append({url.toString(), window});
        return true;
    }

    QList<Opened> opened;
    bool fails = false;
};

// The outside browser in force: the desktop one unless a test installed another.
OutsideBrowser& outsideBrowser();

// Installs an outside browser for the lifetime of this object (tests).
class ScopedOutsideBrowser {
public:
    explicit ScopedOutsideBrowser(OutsideBrowser& replacement);
    ~ScopedOutsideBrowser();
    ScopedOutsideBrowser(const ScopedOutsideBrowser&) = delete;
    ScopedOutsideBrowser& operator=(const ScopedOutsideBrowser&) = delete;

private:
    OutsideBrowser* _previous;
};

} // namespace vx::platform::runtime
