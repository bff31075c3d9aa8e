// The user walk over the running client: every location of the sample's
// venue tree entered from the directory, every control of every screen
// pointed at and pressed (the halls' links, the top bar's, side menu's and
// settings' entries with them), every popup opened and closed again, each
// webcast's video watched for frames, and a log-out at the end.
#pragma once

#include "WalkDriver.h"
#include "WalkPeers.h"

#include <QRegularExpression>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

namespace vx::platform::media {
class MediaPlayer;
}

namespace vx::mobile {
class AttendeePhoneApplicationContainer;
}

namespace vx::common::systemlang {
class SystemLanguageSelection;
}

namespace vx::platform::logging {
class LogTarget;
}

namespace vx::walk {

class WalkReport;

// What the walk counts as effects of a press besides the screen: the
// remote calls and requests that reached the server, and the addresses
// handed to the gate.
struct WalkSignals {
    std::function<int()> calls;
    std::function<int()> gate;
    // While on, what the client sends is its own doing, not a press's.
    std::function<void(bool)> quiet;
    // Whether a call counted after the first `since` held the text whole.
    std::function<bool(const QString& text, int since)> sentText;
    // Pushes the sample's message of this name to every queue the client
    // listens on: how many it reached, -1 when the sample has none such.
    std::function<int(const QString&)> push;
    // How many calls of the operation reached the server so far.
    std::function<int(const QString&)> operationCalls;
};

// Which share of the venue's locations this run walks: part `index` of
// `count`, the first part with the frame's own controls.
struct WalkPart {
    int index = 1;
    int count = 1;
    // When set, only the locations whose type, name or key it matches are
    // walked (with the parents that lead to them): a developer's quick look.
    QRegularExpression only;
    // The run walks the locations outside the tree that the first
    // location's own screen links (and what they link), instead of a share
    // of the tree: the first part, which walks the frame and the first
    // location, has no room for them.
    bool firstLinks = false;
};

class Walk {
public:
    // How long the client may take to enter the event or a location.
    static constexpr int LOCATION_BOUND_MS = 30'000;
    // How long a webcast's video may take to show its first frame.
    static constexpr int FIRST_FRAME_BOUND_MS = 20'000;
    // How long the walk watches a screen it reached for what moves on its own.
    static constexpr int NOISE_MS = 500;
    // How long a fade caught halfway may take to end before the screen is read.
    static constexpr int FADE_BOUND_MS = 1500;
    // How long the pointer rests on a control before the press.
    static constexpr int HOVER_MS = 120;
    // How long the walk waits once more for an effect it did not see at once.
    static constexpr int LATE_EFFECT_MS = 1200;
    // How long what a push opens may take to show.
    static constexpr int PUSH_BOUND_MS = 10'000;
    // How long a push meant for another location is watched for.
    static constexpr int ELSEWHERE_WAIT_MS = 3'000;
    // How long a screen that is still changing by itself (a thank-you shown
    // for a while) is given to stand before it is opened once more.
    static constexpr int STILL_MS = 3'500;
    // How far popups of popups and links of links are followed.
    static constexpr int MAX_DEPTH = 6;

    Walk(WalkDriver& driver, WalkReport& report, const QList<VenueLocation>& venue, bool phone, WalkSignals sources,
         WalkPart part);
    ~Walk();

    void run();

private:
    // The screen's checks and picture, then each of its controls pressed,
    // then what the server pushes there.
    void visit(const QString& screen, const QString& locationPK, int depth);
    // Each push that applies at the location, sent, and what it must open
    // looked for, answered when it asks, and closed: those sent before the
    // location's presses, or those after.
    void meetPushes(const QString& screen, const QString& locationPK, int depth, bool afterPresses);
    // Presses the controls the patterns name, each within what the last one
    // opened; the first one pressed is kept in `first`. False, with the
    // walk's failure, when one is missing.
    bool openFirst(const QString& there, const QStringList& patterns, std::optional<Control>& first);
    // Closes with Escape each window that opened since, as a person would.
    void closeWindowsSince(const QString& screen, const QString& control, const QList<QWidget*>& windowsBefore);
    // The open popup or window of that name, the newest first; else, given
    // its key, the one in its place among its kind: a window whose words
    // change with what is chosen in it (a chat's language) is the same
    // window to a person.
    QWidget* openNamed(const QString& name, const QString& key = {}) const;
    // Closes a popup or window as a person does; false when it stays or
    // is neither.
    bool closeScreen(const QWidget* screenWidget, const QString& screen);
    // Whether a person sees something of the widget: a point of it that
    // nothing covers.
    bool inSight(const QWidget* widget) const;
    // The checks of a screen just reached, and its picture.
    // `atLocation`: the location's own screen, nothing opened over it.
    void arrive(const QString& screen, const QString& control, bool atLocation = false);
    // Fails on each control of the location that something of it covers,
    // while nothing is open over the location on purpose.
    // With unseenOnly, only what covers a control while drawing nothing there.
    void checkCovered(const QString& screen, const QList<Control>& all, bool unseenOnly = false);
    // What pressAll presses: the controls within a widget (the stage by
    // default), or only those of the keys given; `reopen` brings them back
    // when a press took them away (the opener pressed again).
    struct Scope {
        const QWidget* within = nullptr;
        QSet<QString> only;
        std::function<void()> reopen;
    };
    void pressAll(const QString& screen, const QString& locationPK, const Scope& scope, int depth);
    // Brings a screen back as a person finds it anew, for the controls that
    // went before their press: false when it cannot be.
    bool afresh(const QString& screen, const QString& locationPK, const Scope& scope,
                const std::function<void()>& reopenScreen);
    // One press, watched: the effect it had, empty when none.
    QString pressWatched(const QString& screen, const Control& control);
    // Types as a person does right after pressing an invitation to type:
    // the box it opened must hold every key.
    void typeAtOnce(const QString& screen, const Control& control);
    // Fails when the press went to anything but the control, or its release
    // to another control that was on screen beneath it: what the person
    // aimed at let it through.
    void checkReleaseTaken(const QString& screen, const Control& control,
                           const QList<std::pair<QPointer<QWidget>, QString>>& others);
    // The key under which a control counts as pressed: controls of a
    // location's module belong to that location, the frame's to every one.
    QString pressKey(const Control& control, const QString& locationPK, const QString& scopeKey) const;
    QSet<QString> shownKeys() const;
    bool partOfFrame(const QWidget* widget) const;
    // In the header under the top bar (back, home, the Directory).
    bool inHeader(const QWidget* widget) const;
    // Whether a control that went by this place needs no press of its own:
    // pressed elsewhere, or revealed by a press the walk went no deeper from.
    bool settled(const QString& path) const;
    // Whether the control lies in a forum message the shown forum no longer lists.
    bool inDeletedMessage(const QString& key) const;
    QString pathOf(const Control& control, const QString& locationPK) const;
    void ignoreMovingPictures();
    bool enter(const VenueLocation& location, const QString& screen);
    bool fullScreen() const;
    bool webViewShown() const;
    QList<platform::media::MediaPlayer*> webcastPlayers() const;
    // After a press that made the window full screen, leaves it as a user would.
    void leaveFullScreen(const QString& screen, const Control& pressed);
    bool enterPK(const QString& pk, const QString& screen);
    // Presses the control of that key within `in` (the stage when null),
    // as a person does, the step named by `doing`; false when none shows.
    bool pressByKey(const QWidget* in, const QString& key, const QString& screen, const QString& doing);
    // For a control that went: a picture, where the walk looked for it and
    // what it found there instead.
    void noteWhereLooked(const QString& screen, const Control& control, const QWidget* within);
    // Drags the phone's side menu shut.
    void closeSideMenu(const QString& screen);
    // Back to a location: from the directory, or the way the walk came in.
    bool returnTo(const QString& pk, const QString& screen, int depth);
    // Closes the in-app web view when it lies over the frame; true when it did.
    bool closeWebView(const QString& screen);
    void restore(const QString& screen, const QString& locationPK, const QList<QPointer<QWidget>>& popupsBefore,
                 bool menuBefore);
    void watchVideo(const QString& screen);
    // A step on the way to a screen: the key of the control pressed, and
    // where it was.
    struct Way {
        QString key;
        QPointF point;
    };
    // Presses the control as a person does, the step named by `doing`, and
    // waits for what the press starts unless told not to.
    void pressControl(const QString& screen, const Control& control,
                      const QString& doing = QStringLiteral("pressing "), bool settle = true);
    // The settings' entry the pattern names, through the phone's side menu
    // or the tablet's settings menu as far as it needs; the openers pressed
    // are added to the way.
    std::optional<Control> findInSettings(const QString& screen, const QRegularExpression& entry,
                                          QList<Way>* way = nullptr);
    bool pressWay(const QString& screen, const Way& step);
    // The words the client shows now, figures aside.
    QSet<QString> shownWords() const;
    common::systemlang::SystemLanguageSelection* shownChooser() const;
    // Opens the language chooser from the settings, the way given or, the
    // first time, the way found (then kept); the words seen on the way go to
    // `words`.
    common::systemlang::SystemLanguageSelection* openLanguages(const QString& screen, QList<Way>& way,
                                                                QSet<QString>& words);
    // Chooses the row of the wanted language (another than the marked one
    // when empty) at its place, and Select; true once the client started
    // again.
    bool chooseLanguage(const QString& screen, common::systemlang::SystemLanguageSelection* chooser,
                        const QString& wanted, QString* chosen);
    // Until the client started again and shows its event, its frame anew.
    bool awaitRestart(const QString& screen, const QString& control);
    void chooseLanguages();
    void refresh();
    void logOut();
    void checkLog(const QString& screen, const QString& control);
    // A control that names its page handed the gate that page's address.
    void checkPageNamed(const QString& screen, const QString& control, qsizetype gatedBefore);
    void checkPlaceholder(const QString& screen, const QString& control);

    QString currentLocation() const;
    // Whether the location open now is the one of the key.
    bool isAt(const QString& pk) const;
    // The phone's frame; null on a tablet.
    mobile::AttendeePhoneApplicationContainer* phoneFrame() const;
    bool menuOpen() const;
    // Until no shown part is drawn through a fade, within FADE_BOUND_MS.
    bool waitForFades();
    QString nameOf(const QString& pk) const;
    bool skipped(const Control& control) const;
    // Whether this part walks the location.
    bool ownsLocation(const QString& pk) const;
    // Whether it walks a location it entered: its own; one of no directory
    // row whose link lies on the own screen of a location it walks (a
    // booth on its hall's map), or of the first location in the run of its
    // links; or the first of a kind that only links reach.
    bool walksHere(const QString& pk, bool fromOwnScreen, bool fromFirst) const;

    WalkDriver& _driver;
    WalkReport& _report;
    QList<VenueLocation> _venue;
    bool _phone;
    QSet<QString> _pressed;
    // The controls pressed, by their location and place in the widget tree
    // (the frame's by their place alone); and those that went before their
    // press and were not pressed afresh, with where they went and why.
    QSet<QString> _pressedPaths;
    // Set while what went is pressed on its screen brought back: what
    // those presses open is not walked further.
    bool _shallow = false;
    struct Went {
        QString screen;
        QString name;
        QString why;
    };
    QHash<QString, Went> _wentUnpressed;
    // What presses the walk went no deeper from revealed in place, by
    // place: it shows on later screens without being theirs.
    QSet<QString> _beyondDepth;
    // The buttons of searches within what shows (a forum's), for the text
    // the walk typed beside them.
    QSet<QString> _searchedWith;
    // The buttons that sent what the walk typed, each with its field: pressed
    // again with the field emptied by the sending, they have nothing to send.
    struct Sent {
        QPointer<const QWidget> button;
        QPointer<const QWidget> field;
    };
    QList<Sent> _sentWith;
    QSet<QString> _reached;
    QSet<QString> _visited; // whose controls were pressed
    QSet<QString> _kindsWalked; // the kinds of those
    QSet<QString> _watched;
    QElapsedTimer _clock;
    // The frame before a press that starts the client again.
    QPointer<QWidget> _frame;
    WalkSignals _sources;
    WalkPart _part;
    PressWatch _watch;
    int _presses = 0;
    // Whether a part was fading just as the last press was made.
    bool _pressMetFade = false;
    // The last control aimed at went before its press.
    bool _wentBeforePress = false;
    int _seeks = 0;
    QList<QPointer<platform::media::MediaPlayer>> _seekCounted;
    QString _noiseAt;
    // How a location was first reached by a link: the control of another
    // location's screen that leads there, and what opens the menu it stands
    // in, if any.
    struct Route {
        QString from;
        QString key;
        std::function<void()> reopen;
    };
    QHash<QString, Route> _routes;
    QSet<QString> _frameKeys;
    // Locations being entered through their parent's row.
    QSet<QString> _throughParent;
    std::shared_ptr<platform::logging::LogTarget> _log;
    QStringList _errors;
};

} // namespace vx::walk
