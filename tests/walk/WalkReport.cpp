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
        // Exhibition halls and booths.
        fault(R"(no directory row on screen enters BOOTH\()", "the exhibition hall shows no stands and the directory lists no booth under it"),
        fault(R"(EXHIBITION_HALL.*control row \d+ '[^']*' of WidgetList .*#rows: )", "a stand of the exhibition hall's list does not open its booth (no answer, veil stays, alert)"),
        fault(R"(TitleWindowAttendee 'Exhibitors List' #titleWindow.*the popup opened with nothing in it)", "the exhibitors list opens empty"),
        fault(R"(text 'About us' in Label 'About us' #textMessageHeader: is drawn in nearly its background's colour)", "the kiosk's 'About us' header reads pale on its band in some runs (to look at: its colour, or a fade caught halfway)"),
        fault(R"(screen 'BOOTH\(1,14,604\)[^']*', control text '[^']*' in Label '[^']*' #title: is drawn in nearly its background's colour)", "the media-wall booth's kiosk lies under a pale layer of the booth, so its tiles' titles read faint (reached since the hall's stands open their booths)"),
        fault(R"(of WidgetList '[^']*' #rows: a popup is left open over the next screen: TitleWindowAttendee #titleWindow$)", "in some runs a booth's welcome window is left open over the booth a stand of the list opens next"),
        fault(R"(screen 'Exhibition Hall', control TitleWindowAttendee #titleWindow: the popup does not close)", "a booth's welcome window outlives the booth (as its Part keeps it) and the walk cannot put it away from the hall"),
        // The conference hall and its webcasts.
        fault(R"(control row \d+ '[^']*' of List #chaptersList: the press had no effect)", "the chapters list marks the chapter playing as chosen when it opens, and a press on the chosen row asks nothing: the walk presses that row (to decide: a press on it going back to the chapter's start)"),
        // The phone's Q&A field, the courses list, cards.
        fault(R"(control QPlainTextEdit #textInput: the press had no effect)", "the phone's Q&A field takes no text"),
        fault(R"(control Component 'Send my business card' #businessBtn: the press had no effect)", "in a private chat no one has joined yet, sending the business card does nothing (met since contacts' profiles open)"),
        fault(R"(TitleWindowAttendee 'Sam Sample' #titleWindow', control QPlainTextEdit #chatInput: typing into it and sending it)", "in the same private chat no one has joined, a line typed and sent reaches the chat server with no call the walk counts"),
        // Courses and the learning center.
        fault(R"(control ToggleButton 'Agenda' #allAgendaTab: the press had no effect)", "the agenda's 'Agenda' tab does nothing"),
        // Resource and job centres: folders and the player.
        fault(R"(control FileCategoryItemRenderer '[^']*' #FileCategoryItemRenderer: the press had no effect)", "the phone's resource folders do not open"),
        fault(R"(text '\d\d:\d\d / \d\d:\d\d' in PlayerControls .*is drawn in nearly its background's colour)", "the player's time is unreadable"),
        fault(R"(screen '(the end|log out)')", "follows from a full screen that could not be left (the walk puts the window back): the directory and settings are gone"),
        fault(R"(no directory row on screen enters)", "follows from a full screen that could not be left; from the conference hall, also a veil left over the frame after the agenda's presses in the Opening Keynote (to look at)"),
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
