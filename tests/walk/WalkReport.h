// What the walk found: failures, each naming the device, the screen and the
// control, and the faults already known, which are printed but do not fail.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace vx::walk {

struct KnownFault {
    QRegularExpression pattern; // matched against the whole failure line
    QString reason;
};

// Faults others are fixing now; each entry goes once its fix lands.
const QList<KnownFault>& knownFaults();

class WalkReport {
public:
    explicit WalkReport(QString device);

    // Prints the failure; counts it unless a known fault matches it.
    void fail(const QString& screen, const QString& control, const QString& what);
    // A line of progress.
    void note(const QString& what) const;

    int failures() const { return _failures; }
    int known() const { return _known; }
    const QStringList& lines() const { return _lines; }

private:
    QString _device;
    QStringList _lines;
    int _failures = 0;
    int _known = 0;
};

// The last step begun, for the crash handler to print.
void setStep(const QString& screen, const QString& control);
// Prints the last step on a crash before the default handler ends the process.
void installCrashReport();

} // namespace vx::walk
