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
        fault(R"(screen 'Exhibition Hall', control TitleWindowAttendee #titleWindow: the popup does not close)", "a booth's welcome window outlives the booth (as its Part keeps it) and the walk cannot put it away from the hall"),
        // The conference hall and its webcasts.
        fault(R"(control row \d+ '[^']*' of WidgetList '[^']*' #conferenceList: the press had no effect)", "rows of the conference hall's list after the first do nothing"),
        fault(R"(control the video area: the video is covered: nothing of it shows)", "a webcast's video is covered by the layout laid over it"),
        fault(R"(control the video area: the webcast shows no video)", "webcasts (1,9,348) and (1,10,349) show no video"),
        fault(R"(control the video area: no frame arrived within)", "the live webcast (1,8,347) never shows a frame"),
        fault(R"(control SwitchStateButton #switchStateButton: the press had no effect)", "the webcast's state switch does nothing"),
        fault(R"(control Button #playPauseBtn: the press had no effect)", "the on-demand webcast's play/pause does nothing"),
        fault(R"(control row \d+ '[^']*' of List #chaptersList: the press had no effect)", "the on-demand webcast's chapters do not seek"),
        fault(R"(control (Button #switchBtn|FileItemRenderer( '[^']*')?): the press had no effect)", "on the phone, a webcast's files and its view switch do nothing"),
        fault(R"(control CheckBoxAttendee #visitedInd: the press had no effect)", "the conference hall's visited mark takes presses and does nothing"),
        fault(R"(EXTERNAL_WEBCAST.*is covered: a press at it reaches (QWidget #header|ButtonSkin))", "the external webcast's page header lies over the frame's top bar and directory controls"),
        fault(R"(ImageView #logoImage: is covered: a press at it reaches ButtonSkin)", "the event logo lies under a button's skin"),
        // Q&A, chat, messages: what is typed is not sent.
        fault(R"(control QPlainTextEdit #(textInput|chatInput): typing into it and sending it)", "a question or chat line typed and sent reaches no server call"),
        fault(R"(control QPlainTextEdit #textInput: the press had no effect)", "the phone's Q&A field takes no text"),
        fault(R"(control Button '(Send|Reply)' #(sendBtn|replyBtn): the press had no effect)", "Send and Reply of messages and booth chats do nothing"),
        fault(R"(control row \d+ '[^']*' of WidgetList '[^']*' #itemsList: the press had no effect)", "rows of the briefcase's messages and the courses list do nothing"),
        fault(R"(control (ContactItemRenderer|row \d+ '[^']*' of WidgetList '[^']*' #itemsList|UserSmallCardView)[^:]*: the popup opened with nothing in it)", "a contact's or visitor's card opens empty"),
        fault(R"(control ChatParticipantItemRenderer #myProfile: the press had no effect)", "the chat's own participant row does nothing"),
        fault(R"(control Component 'Send my business card' #businessBtn: an error alert says 'Your business card has been successful)", "sending the business card reports its success in an error alert"),
        fault(R"(control (ButtonBarAttendeeDualIconButton '[^']*' #TabBarAttendeeSkinInnerClass0|QWidget #qt_scrollarea_viewport): the press had no effect)", "tabs of the lounge's and briefcase's bars, and the lounge's list area, do nothing"),
        // Courses and the learning center.
        fault(R"(a popup is left open over the next screen: TitleWindowAttendee '(Unsubscribe|Download the agenda)')", "a course or agenda entry leaves its popup open over the location it enters"),
        fault(R"(control ToggleButton 'Agenda' #allAgendaTab: the press had no effect)", "the agenda's 'Agenda' tab does nothing"),
        fault(R"(control CourseOverviewSectionsListItemRenderer: the press had no effect)", "a course's sections do not open"),
        fault(R"(control row \d+ '[^']*' of WidgetList '[^']*' #creditsList: the press had no effect)", "the credits list's rows do nothing"),
        fault(R"(text 'Live now' in Label 'Live now' #scheduleStatusLabel: is drawn in nearly its background's colour)", "the agenda's 'Live now' is unreadable"),
        fault(R"(control Label '[^']*' #prerequisiteLink: an error alert says 'Note, this prerequisite)", "a course's prerequisite link raises an error alert"),
        // Resource and job centres: folders and the player.
        fault(R"(control FileCategoryItemRenderer '[^']*' #FileCategoryItemRenderer: the press had no effect)", "the phone's resource folders do not open"),
        fault(R"(text '\d\d:\d\d / \d\d:\d\d' in PlayerControls .*is drawn in nearly its background's colour)", "the player's time is unreadable"),
        fault(R"(full screen'.*(does not leave it|does not leave full screen either))", "the player's full screen cannot be left"),
        fault(R"(screen '(the end|log out)')", "follows from the player's full screen that cannot be left: the directory and settings are gone"),
        fault(R"(no directory row on screen enters)", "follows from the player's full screen that cannot be left"),
        // The frame: directory, settings, top bar.
        fault(R"(\[phone\] screen '[^']*side menu', control row \d+ '[^']*' of TreeList #tree: the press had no effect)", "the directory's row of the location the attendee is in does nothing, nor its parents' rows"),
        fault(R"(control Button( 'My Personal Map')? #(personalMapButton|backBtn): the press had no effect)", "the directory's back and personal map buttons do nothing"),
        fault(R"(control Label '[^']*' #section_\w+: the press had no effect)", "the settings' section headers take presses and do nothing"),
        fault(R"(control QLineEdit #password(Old|New|NewConfirm): )", "the password fields take no text"),
        fault(R"(text '[^']*' in Label '[^']*' #(size|title): is cut by its box)", "the personal space's file names and sizes are cut"),
        fault(R"(the client logged: .*pingMe\(\) timed out)", "the messages queue's ping times out while the walk presses"),
        fault(R"(WarningsView #warningsView: is covered)", "the connection warning's icon lies under the location"),
        fault(R"((TopBarAttendeeButton|SearchTopBarButton|SettingsButtonList #settingsButton|SettingsTopBarButton|Button #searchIcon|Button #_(back|home)|Button 'Directory' #_directory).*is covered)", "the top bar's controls lie under the location's header"),
        fault(R"(control ProfileViewCommunicationItemRenderer '(View Profile|Skype)': (the client logged: .*Refused to open an address of the host ""|the press had no effect))", "a profile's 'View Profile' and 'Skype' hand the gate an address without a host"),
        fault(R"(control ButtonAttendee 'Business Card' #businessBtn: the popup opened with nothing in it)", "a visitor's business card opens empty"),
        fault(R"(control ShareListItemRenderer '[^']*' #shareListItemRenderer: the client logged)", "sharing logs a warning"),
        fault(R"(control row \d+ '' of List: the press had no effect)", "the networking bar's empty rows do nothing"),
        fault(R"(an error alert says 'This profile is not available\.')", "the sample has no profile for most of the people it lists: the client says so"),
        fault(R"(TitleWindowAttendee 'Search' #titleWindow.*the popup opened with nothing in it)", "the search popup opens with nothing but its field"),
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
