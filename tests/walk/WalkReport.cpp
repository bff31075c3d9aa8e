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
    const auto fault = [](const char* pattern, const char* reason) {
        return KnownFault{QRegularExpression(QString::fromUtf8(pattern)), QString::fromUtf8(reason)};
    };
    static const QList<KnownFault> known = {
        fault(R"(screen '(Main Hall|Main Hall / side menu / GroupTitleWindow 'Settings' / QWidget)': the screen is blank)",
              "the help overlay (shown on the first visit, and from the phone's settings) is an empty white page"),
        fault(R"(control (TopBarAttendeeButton|PhoneSettingsRow) 'Support'( #\w+)?: (an error alert says 'Your last action did not succeed|the client logged an error: .*ExhibitionServiceProxy Fault returned Server\.ResourceUnavailable))",
              "the sample server does not answer the support request behind the Support entry"),
        fault(R"(\[tablet\] screen '[A-Z_]*WEBCAST\(1,\d+,\d+\) via Conference Hall', control the video area: the picture did not change in a second)",
              "the webcast's video area shows no moving picture in the tablet walk"),
        fault(R"(\[tablet\] screen 'Main Hall', control row \d+ 'LOC_WEBCAST_1' of TreeList #tree: (the sample did not answer location LOC_WEBCAST_1|the loading veil is still up after 30 s))",
              "entering the live webcast from the directory after the conference hall's links opened it leaves the loading veil up"),
        fault(R"(\[phone\] screen '[^']*Conference Hall via Main Hall', control row \d+ '[^']*' of WidgetList 'Opening Keynote' #datagroup: the loading veil is still up after 30 s)",
              "opening a webcast from the phone's conference hall after another one leaves the loading veil up"),
        fault(R"(\[tablet\] screen '(Main Hall|the end)': no directory row on screen enters)",
              "follows from the veil left up over the tablet frame after the live webcast"),
        fault(R"(\[phone\] screen '(Main Hall|the end|Conference Hall via Main Hall)': no directory row on screen enters LOC_(MAIN|CONF)_HALL_1)",
              "follows from the veil left up over the phone frame after a webcast of the conference hall"),
        fault(R"(screen 'log out': no log-out entry on screen)",
              "follows from the veil left up over the frame after a webcast"),
        fault(R"(\[phone\] screen 'Main Hall': no directory row on screen enters LOC_WEBCAST_1)",
              "the phone directory shows the conference hall collapsed and the walk does not open a row's children yet"),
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
}

void installCrashReport()
{
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, onCrash);
}

} // namespace vx::walk
