#pragma once

#include <QList>
#include <QString>

namespace vx::platform::runtime {

// Opens addresses outside the client: in the device's browser, or in the
// application that handles the address's scheme.
class OutsideBrowser {
public:
    virtual ~OutsideBrowser();

    // The window name ("_self", "_blank" ...) is a hint; empty lets the
    // platform choose.
    virtual void open(const QString& url, const QString& window) = 0;
};

// Hands the address to the desktop, which picks the handler of its scheme.
class DesktopOutsideBrowser : public OutsideBrowser {
public:
    void open(const QString& url, const QString& window) override;
};

// Keeps what it was asked to open (tests).
class RecordingOutsideBrowser : public OutsideBrowser {
public:
    struct Opened {
        QString url;
        QString window;
        friend bool operator==(const Opened&, const Opened&) = default;
    };

    void open(const QString& url, const QString& window) override { opened.append({url, window}); }

    QList<Opened> opened;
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
