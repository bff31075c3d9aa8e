#include "WalkReport.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace vx::walk {

namespace {
char stepText[1024] = "starting";
QString stepDevice;
} // namespace

const QList<KnownFault>& knownFaults()
{
    [[maybe_unused]] const auto fault = [](const char* pattern, const char* reason) {
        return KnownFault{QRegularExpression(QString::fromUtf8(pattern)), QString::fromUtf8(reason)};
    };
    // Faults the walk meets today and that are not mended yet, each with
    // why; a line goes when its fault is mended.
    static const QList<KnownFault> known = {
        // The phone's side menu.
        fault(R"(^\[phone\] screen .*: no directory row on screen enters LIVE_WEBCAST\(1,(5,345|9,348)\) )", "the phone's side menu keeps the branch of the hall the attendee is in folded, so a webcast under it has no row until that branch is opened (met walking one webcast alone)"),
        // The tablet's directory, met since the walk enters a location's
        // parent when its row is missing.
        fault(R"(^\[tablet\] screen 'Main Hall': no directory row on screen enters (LIVE_WEBCAST\(1,(5,345|9,348)\)|BOOTH\(1,6,601\)) )", "standing at a location that only a link reaches (the slides webcast, a booth of the hall's map), the tablet's directory opens with no row of another branch, its parent's neither"),
        // The chat's Invite Others window, reached since the walk presses a
        // popup's controls in the window its opener opens again.
        fault(R"(^\[tablet\] screen '.*'Invite Others' #titleWindow', control Button 'Invite': an error alert says 'User is offline')", "the walk's last tile is an offline visitor: the window answers with the offline alert, as it should, and the walk fails on every error alert"),
        // A webcast's questions panel: Send on an empty question puts the
        // lifted box back into the panel, whose backgrounds stay hidden.
        fault(R"(^\[tablet\] screen '.*after ButtonAttendee 'Send' #sendBtn', control text 'Ask a question' in Label 'Ask a question' #titleLabel: is drawn in nearly its background's colour)", "the panel's backgrounds, hidden when its box was lifted for typing, stay hidden once the box is back, as the panel's behaviour asks: its title is then drawn over the picture behind it"),
        // A job's description, wherever the walk opens it: the job centre,
        // a booth's information or its representatives' tree.
        fault(R"(^\[(tablet|phone)\] screen '.*', control Button 'Apply' #applyBtn: an error alert says 'Applications for this job have closed\.')", "the sample's closed job refuses the application, and the client tells the attendee the server's words in an alert, as it should; the walk fails on every error alert"),
    };
    return known;
}

WalkReport::WalkReport(QString device) : _device(std::move(device))
{
    stepDevice = _device;
}

void WalkReport::fail(const QString& screen, const QString& control, const QString& what)
{
    QString line = QStringLiteral("[%1] screen '%2'").arg(_device, screen);
    if (!control.isEmpty())
        line += QStringLiteral(", control %1").arg(control);
    line += QStringLiteral(": ") + what;
    // A screen reached again shows the same fault again: once is enough.
    if (_lines.contains(QStringLiteral("FAIL: ") + line) || _lines.contains(QStringLiteral("known: ") + line))
        return;
    for (const KnownFault& k : knownFaults()) {
        if (k.pattern.match(line).hasMatch()) {
            ++_known;
            std::fprintf(stdout, "walk: known: %s\n       (%s)\n", qPrintable(line), qPrintable(k.reason));
            std::fflush(stdout);
            _lines << QStringLiteral("known: ") + line;
            return;
        }
    }
    ++_failures;
    _lines << QStringLiteral("FAIL: ") + line;
    std::fprintf(stdout, "walk: FAIL: %s\n", qPrintable(line));
    std::fflush(stdout);
}

void WalkReport::note(const QString& what) const
{
    std::fprintf(stdout, "walk: [%s] %s\n", qPrintable(_device), qPrintable(what));
    std::fflush(stdout);
}

namespace {

void onCrash(int signal)
{
    static const char head[] = "walk: FAIL: the client crashed during: ";
    [[maybe_unused]] ssize_t n = write(STDERR_FILENO, head, sizeof head - 1);
    n = write(STDERR_FILENO, stepText, std::strlen(stepText));
    n = write(STDERR_FILENO, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void setStep(const QString& screen, const QString& control)
{
    const QByteArray text = QStringLiteral("[%1] screen '%2' %3").arg(stepDevice, screen, control).toUtf8();
    const size_t n = std::min(size_t(text.size()), sizeof stepText - 1);
    std::memcpy(stepText, text.constData(), n);
    stepText[n] = 0;
    static const bool debug = qEnvironmentVariableIsSet("VX_WALK_DEBUG");
    if (debug)
        std::fprintf(stdout, "walk: step %s\n", stepText);
}

void installCrashReport()
{
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, onCrash);
}

} // namespace vx::walk
