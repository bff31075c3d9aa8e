#include "Walk.h"

#include "WalkPushes.h"
#include "WalkReport.h"

#include "attendee/infra/view/BaseModule.h"
#include "attendee/infra/view/LocationPlaceholderModule.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/promotion/view/PromotionView.h"
#include "attendee/webcast/controlBar/model/RotationManager.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/networking/view/components/search/PeopleGrid.h"
#include "common/forum/model/ForumMessage.h"
#include "common/forum/view/components/MessageContainer.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "common/systemlang/view/components/SystemLanguageSelection.h"
#include "common/mobileStageWebView/view/MobileStageWebView.h"
#include "mobile/attendee/AttendeePhoneApplicationContainer.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/phone/infra/view/components/KestrovaWebcastPhone.h"
#include "mobile/infra/interfaces/StageWebViewEnabledApplicationInterface.h"
#include "platform/logging/Log.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoView.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupLayer.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsEffect>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScroller>
#include <QScrollBar>
#include <QAbstractScrollArea>
#include <QTextEdit>

#include <algorithm>
#include <optional>
#include <utility>

namespace vx::walk {

namespace {

// The venue maps (the personal map, the monitoring view) are for moving
// through the venue: they stay open over the location one of their rows
// enters, so they are put away without a fault.
bool staysOverMoves(const QWidget* popup)
{
    const QList<QObject*> parts = popup->findChildren<QObject*>();
    return std::any_of(parts.cbegin(), parts.cend(), [](const QObject* o) {
        return o->inherits("vx::attendee::personalMap::PersonalMapView")
               || o->inherits("vx::attendee::monitoring::MonitoringView");
    });
}

using Option = QRegularExpression::PatternOption;

// What the walk types into every field it presses.
const QString TYPED_INTO_FIELDS = QStringLiteral("Hello from the walk");

// Kept for the end: a press on them ends the session or leaves the event.
const QRegularExpression LEAVING(QStringLiteral("log ?out|sign ?out|logoff|leave|exit"), Option::CaseInsensitiveOption);
// Kept for the end too: a press on them starts the client again, which
// takes every screen the walk has open.
const QRegularExpression RESTARTING(QStringLiteral("^\\w+ 'refresh'"), Option::CaseInsensitiveOption);

// Keeps the client's warning and error lines for the step that caused them.
class ErrorLines : public platform::logging::LineFormattingTarget {
public:
    explicit ErrorLines(QStringList& lines) : _lines(lines)
    {
        includeCategory = true;
        setLevel(platform::logging::LogLevel::Warn);
    }

protected:
    void internalLog(const QString& line, const platform::logging::LogEvent&) override { _lines << line; }

private:
    QStringList& _lines;
};

// The location kinds a phone shows, written here and not taken from the
// client: a kind the client drops from the phone must fail the walk, not
// leave its walk out.
const QStringList PHONE_KINDS = {QStringLiteral("MAIN_HALL"),         QStringLiteral("CONFERENCE_HALL"),
                                 QStringLiteral("LIVE_WEBCAST"),      QStringLiteral("ON_DEMAND_WEBCAST"),
                                 QStringLiteral("RESOURCE_CENTER"),   QStringLiteral("EXTERNAL_WEBCAST")};

// Controls that name the page they open, and the sample's address of that
// page: what a press on one hands to the gate must be its own page.
const QList<std::pair<QString, QString>> NAMED_PAGES = {
    {QStringLiteral("Terms of Use"), QStringLiteral("/terms.html")},
    {QStringLiteral("Privacy Policy"), QStringLiteral("/privacy.html")},
};

// The addresses handed to the gate so far.
QStringList gatedAddresses()
{
    QStringList out;
    if (const auto* browser = dynamic_cast<const platform::runtime::RecordingOutsideBrowser*>(&platform::runtime::outsideBrowser())) {
        for (const auto& opened : browser->opened)
            out << opened.url;
    }
    return out;
}

// Location kinds whose screens the client does not have yet: the placeholder
// that names them is what the walk expects there.
const QStringList NOT_BUILT = {};

// A control that draws nothing now (an indicator with nothing to show) is
// none the user could miss under what covers it.
bool drawsNothing(QWidget* widget)
{
    const QImage own = ownPicture(widget);
    for (int y = 0; y < own.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(own.constScanLine(y));
        for (int x = 0; x < own.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                return false;
        }
    }
    return true;
}

uint keyHash(const QString& pk)
{
    uint sum = 0;
    for (const QChar c : pk)
        sum = sum * 31 + c.unicode();
    return sum;
}

// A location's kind, from its key "TYPE(event,node,id)".
QString kindOf(const QString& pk)
{
    return pk.section(u'(', 0, 0);
}

// What a text field holds; nothing for a widget that is none.
std::optional<QString> fieldText(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->toPlainText();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        return e->toPlainText();
    return std::nullopt;
}

bool isWebcast(const QString& type)
{
    return type.contains(QLatin1String("WEBCAST"));
}

// A webcast with video of its own: an external one is a page.
bool playsVideo(const QString& key)
{
    return isWebcast(key) && !key.startsWith(QLatin1String("EXTERNAL_WEBCAST"));
}

// What the webcast's record says it shows: video while it is live with a
// picture and once it is archived; before it starts a countdown, after it
// ends its closing screen, and a slides-only one its slides alone. Without a
// record yet, video is expected.
bool recordPlaysVideo()
{
    const auto webcast = infra::ApplicationFacade::getInstance()->retrieveProxyAs<attendee::webcast::KestrovaWebcastProxyInterface>(
        infra::InfraModelProxiesNames::WEBCAST_PROXY);
    const auto state = webcast ? webcast->webcastRuntimeState() : nullptr;
    if (!state)
        return true;
    if (state->webcastStatus == QLatin1String("STARTED"))
        return state->liveState && state->liveState->webcastMediaType != QLatin1String("SLIDES_ONLY");
    return state->webcastStatus == QLatin1String("ARCHIVED");
}

} // namespace

Walk::Walk(WalkDriver& driver, WalkReport& report, const QList<VenueLocation>& venue, bool phone, WalkSignals sources,
           WalkPart part)
    : _driver(driver), _report(report), _venue(venue), _phone(phone), _sources(std::move(sources)), _part(part),
      _watch(driver.surface())
{
    if (_sources.calls)
        _watch.addSignal(QStringLiteral("a remote call"), [this] { return QString::number(_sources.calls()); });
    if (_sources.gate)
        _watch.addSignal(QStringLiteral("an address handed to the gate"), [this] { return QString::number(_sources.gate()); });
    _watch.addSignal(QStringLiteral("a location entered"), [this] { return currentLocation(); });
    _watch.addSignal(QStringLiteral("a popup opened"), [this] {
        QStringList open;
        for (const QWidget* p : _driver.popups())
            open << QString::number(quintptr(p), 16);
        return open.join(u',');
    });
    // A tile's mark of the one chosen is drawn on the tile itself, where the
    // press's own look is no effect: the choice is read from the grid.
    _watch.addSignal(QStringLiteral("a person chosen"), [this] {
        QStringList chosen;
        for (const auto* grid : _driver.client().findChildren<attendee::networking::PeopleGrid*>()) {
            if (grid->isVisible())
                chosen << QString::number(grid->selectedIndex());
        }
        return chosen.join(u',');
    });
    _watch.addSignal(QStringLiteral("the side menu opened"), [this] { return QString::number(menuOpen()); });
    _watch.addSignal(QStringLiteral("the window went full screen"), [this] { return QString::number(fullScreen()); });
    // A webcast's player paused or played on, or jumped to another time: the
    // video area and the running time are moving pictures the walk does not
    // judge, and the play button's own picture is no effect of its own.
    _watch.addSignal(QStringLiteral("the webcast's player paused or played"), [this] {
        QStringList states;
        for (platform::media::MediaPlayer* p : webcastPlayers())
            states << (p->state() == platform::media::MediaPlayerState::Paused ? QStringLiteral("paused") : QStringLiteral("on"));
        return states.join(u',');
    });
    _watch.addSignal(QStringLiteral("the webcast's player went to another time"), [this] {
        _seekCounted.removeAll(nullptr);
        for (platform::media::MediaPlayer* p : webcastPlayers()) {
            if (_seekCounted.contains(p))
                continue;
            _seekCounted << p;
            QObject::connect(p, &platform::media::MediaPlayer::netStatus, p, [this](const QString& code, const QString&) {
                if (code == QLatin1String("NetStream.Seek.Notify"))
                    ++_seeks;
            });
        }
        return QString::number(_seeks);
    });
    // A phone's directory lists only the locations a phone can show.
    if (_phone) {
        _venue.removeIf([](const VenueLocation& l) {
            return l.depth > 0 && !PHONE_KINDS.contains(l.type);
        });
    }
    _log = std::make_shared<ErrorLines>(_errors);
    platform::logging::Log::addTarget(_log);
}

Walk::~Walk()
{
    platform::logging::Log::removeTarget(_log);
}

QString Walk::currentLocation() const
{
    const auto facade = infra::ApplicationFacade::getInstance();
    const auto main = facade->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    return main ? main->locationPK() : QString();
}

mobile::AttendeePhoneApplicationContainer* Walk::phoneFrame() const
{
    return qobject_cast<mobile::AttendeePhoneApplicationContainer*>(_driver.client().applicationUI());
}

bool Walk::menuOpen() const
{
    auto* phone = phoneFrame();
    return phone && phone->isMenuOpen();
}

bool Walk::isAt(const QString& pk) const
{
    const QString at = currentLocation();
    if (at == pk)
        return true;
    // A webcast's tree entry opens under the webcast's own key, "TYPE(event,node,id)".
    for (const VenueLocation& l : _venue) {
        if (l.pk == pk && isWebcast(l.type))
            return at.startsWith(l.type + QStringLiteral("(")) && at.section(u',', 1, 1) == QString::number(l.nodeId);
    }
    return false;
}

QString Walk::nameOf(const QString& pk) const
{
    for (const VenueLocation& l : _venue) {
        if (l.pk == pk)
            return l.name;
    }
    return pk;
}

bool Walk::skipped(const Control& control) const
{
    return LEAVING.match(control.name).hasMatch() || RESTARTING.match(control.name).hasMatch();
}

void Walk::checkLog(const QString& screen, const QString& control)
{
    // As root (CI's containers) the web engine starts without its sandbox,
    // and the client says so: what it is meant to do there, no fault.
    static const QRegularExpression rootNotice(QStringLiteral("running as root: the web engine starts without its sandbox"));
    for (const QString& line : std::exchange(_errors, {})) {
        if (!rootNotice.match(line).hasMatch())
            _report.fail(screen, control, QStringLiteral("the client logged: ") + line);
    }
}

void Walk::checkPageNamed(const QString& screen, const QString& control, qsizetype gatedBefore)
{
    const QStringList gated = gatedAddresses();
    if (gated.size() <= gatedBefore)
        return;
    for (const auto& [caption, page] : NAMED_PAGES) {
        if (control.contains(u'\'' + caption + u'\'') && !gated.last().endsWith(page))
            _report.fail(screen, control, QStringLiteral("opened %1, not its page %2").arg(gated.last(), page));
    }
}

void Walk::checkPlaceholder(const QString& screen, const QString& control)
{
    for (const auto* module : _driver.client().findChildren<attendee::LocationPlaceholderModule*>()) {
        if (!module->isVisible())
            continue;
        const QString kind = module->text().section(u':', 1).trimmed().section(u' ', 0, 0);
        if (NOT_BUILT.contains(kind))
            _report.note(QStringLiteral("%1 is not built yet: its placeholder shows").arg(kind));
        else
            _report.fail(screen, control,
                         QStringLiteral("the location shows the placeholder of a location the client lacks: '%1'")
                             .arg(module->text()));
    }
}

void Walk::ignoreMovingPictures()
{
    // Videos, the promotional board and the halls' jumbotrons move on their
    // own: what they show is no effect of a press.
    for (auto* v : _driver.client().findChildren<platform::media::VideoView*>()) {
        if (v->isVisible())
            _watch.ignore(_driver.toWindow(v, QRectF(v->rect())).toAlignedRect());
    }
    for (auto* b : _driver.client().findChildren<attendee::promotion::PromotionView*>()) {
        if (b->isVisible())
            _watch.ignore(_driver.toWindow(b, QRectF(b->rect())).toAlignedRect());
    }
    for (auto* j : _driver.client().findChildren<attendee::JumbotronPlayer*>()) {
        if (j->isVisible())
            _watch.ignore(_driver.toWindow(j, QRectF(j->rect())).toAlignedRect());
    }
}

bool Walk::waitForFades()
{
    const auto fading = [&] {
        if (fadingPart(&_driver.client()))
            return true;
        const QList<QWidget*> windows = _driver.windows();
        return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* w) { return fadingPart(w); });
    };
    return _driver.waitUntil([&] { return !fading(); }, FADE_BOUND_MS);
}

void Walk::arrive(const QString& screen, const QString& control, bool atLocation)
{
    setStep(screen, control);
    _driver.settle(screen, control);
    _driver.checkAlerts(screen, control);
    _driver.checkProgress(screen, control);
    checkLog(screen, control);
    checkPlaceholder(screen, control);
    // A fade a press began (a kiosk sliding in, then fading in) draws its
    // texts pale until it ends: the screen is read once it has.
    if (!waitForFades() && qEnvironmentVariableIsSet("VX_WALK_DEBUG"))
        _report.note(QStringLiteral("%1: a part stays transparent past %2 ms").arg(screen).arg(FADE_BOUND_MS));
    const QImage picture = _driver.look(screen);
    const QList<Control> all = _driver.controls(nullptr, true);
    _driver.checkBounds(screen, all);
    _driver.checkTexts(screen, picture);
    for (QWidget* w : _driver.windows())
        _driver.checkTexts(screen, picture, w);
    if (atLocation)
        checkCovered(screen, all);
    _driver.shoot(screen);
    // What moves on its own here is no effect of the presses to come.
    if (_noiseAt != currentLocation()) {
        _noiseAt = currentLocation();
        _watch.resetNoise();
    }
    ignoreMovingPictures();
    if (_sources.quiet)
        _sources.quiet(true);
    _watch.learnNoise(NOISE_MS);
    if (_sources.quiet)
        _sources.quiet(false);
}

void Walk::checkCovered(const QString& screen, const QList<Control>& all, bool unseenOnly)
{
    // A control of a location that something else covers cannot be
    // pressed: unless a popup, a window, the side menu or a page placed
    // over the frame lies over it on purpose.
    if (!_driver.popups().isEmpty() || !_driver.windows().isEmpty() || menuOpen() || webViewShown())
        return;
    QHash<const QWidget*, QImage> drawn;
    for (const Control& c : all) {
        if (c.reachable || !c.widget)
            continue;
        QWidget* over = _driver.widgetAt(c.shown.center());
        if ((over && !_driver.client().isAncestorOf(over)) || _driver.exempt(c.widget))
            continue;
        // After a press, what it laid over the location in sight (a panel,
        // a list that drops down) covers on purpose; a holder that shows
        // nothing there and takes the press all the same does not.
        if (unseenOnly && over) {
            // What was laid over is the whole part that holds the widget
            // taking the press, up to what it shares with the control: a
            // window's transparent row draws nothing of its own, its window
            // does.
            QWidget* laid = over;
            while (!laid->isAncestorOf(c.widget) && laid->parentWidget() && !laid->parentWidget()->isAncestorOf(c.widget))
                laid = laid->parentWidget();
            if (!drawn.contains(laid))
                drawn.insert(laid, ownPicture(laid));
            // From the window's place to the widget's own, through the
            // stage's scale.
            const QRectF in = _driver.toWindow(laid, QRectF(laid->rect()));
            const QPointF p = c.shown.center() - in.topLeft();
            const QPoint at(int(p.x() * laid->width() / qMax(1.0, in.width())), int(p.y() * laid->height() / qMax(1.0, in.height())));
            const QImage& own = drawn[laid];
            if (own.valid(at) && qAlpha(own.pixel(at)) != 0)
                continue;
        }
        if (drawsNothing(c.widget))
            continue;
        _report.fail(screen, c.name,
                     QStringLiteral("is covered: a press at it reaches %1").arg(over ? WalkDriver::describe(over) : QStringLiteral("nothing")));
    }
}

bool Walk::ownsLocation(const QString& pk) const
{
    if (_part.only.isValid() && !_part.only.pattern().isEmpty()) {
        const auto it = std::find_if(_venue.cbegin(), _venue.cend(), [&](const VenueLocation& l) { return l.pk == pk; });
        const bool matches = _part.only.match(pk).hasMatch()
                             || (it != _venue.cend() && (_part.only.match(it->type).hasMatch() || _part.only.match(it->name).hasMatch()));
        if (!matches)
            return false;
    }
    if (_part.firstLinks)
        return false;
    // The parts share the first level of the tree in turn, each location
    // with what lies under it (whose directory rows show once it is
    // entered); the first part has the first location and the frame.
    int branch = -1;
    for (int i = 0; i < _venue.size(); ++i) {
        if (_venue[i].depth == 1)
            ++branch;
        if (_venue[i].pk != pk)
            continue;
        if (i == 0)
            return _part.index == 1;
        return (branch + 1) % _part.count == _part.index - 1;
    }
    // Reached only by a link: the parts share these in turn by their key,
    // wherever they reach them from.
    return int(keyHash(pk) % uint(_part.count)) == _part.index - 1;
}

bool Walk::walksHere(const QString& pk, bool fromOwnScreen, bool fromFirst) const
{
    const bool inTree = std::any_of(_venue.cbegin(), _venue.cend(), [&](const VenueLocation& l) { return l.pk == pk; });
    const bool onlyMatches = !_part.only.isValid() || _part.only.pattern().isEmpty() || _part.only.match(pk).hasMatch();
    // What the first location's own screen links outside the tree is the
    // run of its links' alone.
    if (fromOwnScreen && fromFirst && !inTree)
        return _part.firstLinks && onlyMatches;
    if (ownsLocation(pk))
        return true;
    if (!onlyMatches)
        return false;
    // Only the part that walks a location presses the links on its own
    // screen, so a location that no directory row enters is walked there,
    // whichever part its key falls to: that part may never come there.
    if (fromOwnScreen && !inTree)
        return true;
    // A kind that only links reach (a moderated chat under a hall) is
    // walked by the first part that enters one, whichever part its key
    // falls to: that part may never come there. A kind of the tree is
    // walked by the part that owns it there.
    const QString kind = kindOf(pk);
    const bool treeKind = std::any_of(_venue.cbegin(), _venue.cend(), [&](const VenueLocation& l) {
        return l.pk == pk || l.type == kind || kindOf(l.pk) == kind;
    });
    return !treeKind && !_kindsWalked.contains(kind);
}

void Walk::run()
{
    _clock.start();
    auto& access = mobile::MobileAccessLayer::manager();
    const QString first = _venue.first().pk;
    setStep(QStringLiteral("start"), QStringLiteral("entering the event"));
    // In: the event's frame shows its first location, with controls, and no veil.
    const auto entered = [&] {
        const QWidget* frame = _driver.client().applicationUI();
        return access.appRunning() && currentLocation() == first && frame && frame->isVisible()
               && _driver.veil().isEmpty() && !_driver.controls(nullptr, true).isEmpty();
    };
    if (!_driver.waitUntil(entered, LOCATION_BOUND_MS * 2)) {
        _report.fail(QStringLiteral("start"), {},
                     QStringLiteral("the client did not enter the event at %1 (location '%2', running %3, frame %4, "
                                    "veil '%5', %6 controls)")
                         .arg(first, currentLocation())
                         .arg(access.appRunning())
                         .arg(_driver.client().applicationUI() ? _driver.client().applicationUI()->isVisible() : -1)
                         .arg(_driver.veil())
                         .arg(_driver.controls(nullptr, true).size()));
        _driver.shoot(QStringLiteral("start"));
        checkLog(QStringLiteral("start"), {});
        return;
    }
    _reached.insert(first);
    const QString home = nameOf(first);
    arrive(home, {}, true);
    // The frame's controls: those the first location shows that are not its
    // module's. They are the same on every screen and pressed once.
    for (const Control& c : _driver.controls(nullptr, true)) {
        bool inModule = false;
        for (const QWidget* w = c.widget; w && !inModule; w = w->parentWidget())
            inModule = dynamic_cast<const attendee::BaseModule*>(w) != nullptr;
        if (!inModule)
            _frameKeys.insert(c.key);
    }
    // What opens over the first location by itself (the first visit's help).
    for (QWidget* popup : _driver.popups()) {
        const QString screen = home + QStringLiteral(" / ") + WalkDriver::describe(popup);
        QPointer<QWidget> guard(popup);
        if (_part.index == 1 && !_part.firstLinks)
            pressAll(screen, first, Scope{popup, {}, {}}, 1);
        if (guard && _driver.popups().contains(guard.data()) && !_driver.closePopup(guard, screen))
            _report.fail(screen, {}, QStringLiteral("the popup does not close"));
    }
    // The frame's own controls and the first location's, in the first part only.
    if (ownsLocation(first))
        visit(home, first, 0);
    // Its links alone, pressed without going deeper than what they enter.
    if (_part.firstLinks) {
        const QScopedValueRollback<bool> shallow(_shallow, true);
        pressAll(home, first, Scope{}, 0);
    }

    // Every location of the tree, entered from the directory.
    for (const VenueLocation& location : _venue) {
        if (location.pk == first || !ownsLocation(location.pk))
            continue;
        if (NOT_BUILT.contains(location.type)) {
            // Its placeholder is seen through the halls' links.
            _report.note(QStringLiteral("%1 (%2) is not built yet: not entered from the directory").arg(location.name, location.type));
            continue;
        }
        // Its row shows once the directory has opened its parents: the
        // attendee goes through them, as earlier parts of the walk do.
        QList<const VenueLocation*> parents;
        int depth = location.depth;
        for (auto it = std::find_if(_venue.crbegin(), _venue.crend(), [&](const VenueLocation& l) { return &l == &location; });
             it != _venue.crend(); ++it) {
            if (it->depth < depth) {
                parents.prepend(&*it);
                depth = it->depth;
            }
        }
        for (const VenueLocation* parent : parents) {
            if (parent->pk != first && !_reached.contains(parent->pk) && enter(*parent, home))
                _driver.settle(parent->name, QStringLiteral("from the directory"));
        }
        if (!enter(location, home))
            continue;
        _reached.insert(location.pk);
        arrive(location.name, QStringLiteral("from the directory"), true);
        if (playsVideo(location.type) && !_watched.contains(currentLocation()))
            watchVideo(location.name);
        if (!_visited.contains(location.pk))
            visit(location.name, location.pk, 0);
    }
    enter(_venue.first(), QStringLiteral("the end"));
    for (auto it = _wentUnpressed.cbegin(); it != _wentUnpressed.cend(); ++it) {
        if (!settled(it.key()))
            _report.fail(it->screen, it->name,
                         QStringLiteral("went before its press, and %1, nor did another screen of the part").arg(it->why));
    }
    // A part given nothing to walk has checked nothing: a venue whose
    // locations the device lost must not pass for walked.
    if (_visited.isEmpty())
        _report.fail(QStringLiteral("the end"), {}, QStringLiteral("the part walked no location"));
    // Last in the first part: the language chosen and chosen back, and the
    // refresh; each starts the client again.
    if (_part.index == 1 && !_part.firstLinks) {
        chooseLanguages();
        refresh();
    }
    logOut();
    _report.note(QStringLiteral("%1: walked %2 locations with %3 presses in %4 s")
                     .arg(_part.firstLinks ? QStringLiteral("the first location's links")
                                           : QStringLiteral("part %1/%2").arg(_part.index).arg(_part.count))
                     .arg(_reached.size())
                     .arg(_presses)
                     .arg(_clock.elapsed() / 1000));
}

bool Walk::enter(const VenueLocation& location, const QString& screen)
{
    return enterPK(location.pk, screen);
}

// The in-app web view's page, slid in over the whole frame.
bool Walk::webViewShown() const
{
    auto* frame = dynamic_cast<mobile::StageWebViewEnabledApplicationInterface*>(_driver.client().applicationUI());
    const auto* panel = frame ? frame->stageWebView() : nullptr;
    return panel && panel->isVisible() && panel->currentState() == common::mobileStageWebView::MobileStageWebView::ACTIVE;
}

bool Walk::closeWebView(const QString& screen)
{
    auto* frame = dynamic_cast<mobile::StageWebViewEnabledApplicationInterface*>(_driver.client().applicationUI());
    const auto* panel = frame ? frame->stageWebView() : nullptr;
    if (!panel || panel->currentState() != common::mobileStageWebView::MobileStageWebView::ACTIVE)
        return false;
    for (const Control& c : _driver.controls(panel)) {
        if (c.widget != panel->closeButton())
            continue;
        setStep(screen, QStringLiteral("closing the web view"));
        _driver.press(c);
        _driver.settle(screen, c.name);
        if (panel->currentState() == common::mobileStageWebView::MobileStageWebView::ACTIVE)
            _report.fail(screen, c.name, QStringLiteral("the web view does not close"));
        return true;
    }
    _report.fail(screen, {}, QStringLiteral("the web view lies over the frame without its close control"));
    return false;
}

bool Walk::enterPK(const QString& pk, const QString& screen)
{
    if (isAt(pk))
        return true;
    // A page in the web view covers the directory: the attendee closes it first.
    closeWebView(screen);
    const QString name = nameOf(pk);
    setStep(screen, QStringLiteral("entering ") + name + QStringLiteral(" from the directory"));
    const QRegularExpression row(QStringLiteral("^row \\d+ '%1' ").arg(QRegularExpression::escape(pk)));
    const QRegularExpression opener(QStringLiteral("menu|director|venue"), Option::CaseInsensitiveOption);
    QSet<QString> tried;
    bool missed = false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (auto found = _driver.find(row)) {
            // The tree scrolls to the attendee's location after a move: a row
            // found before that has moved by the time it is pressed, and the
            // press lands beside it. Press it where it stands once it stays.
            for (int look = 0; look < 3; ++look) {
                _driver.settle(screen, found->name);
                const auto again = _driver.find(row);
                if (!again || again->point == found->point)
                    break;
                found = again;
            }
            _driver.hover(found->point);
            _driver.press(*found);
            // The tablet's directory closes itself a moment after each move,
            // sliding its tree up: a press made as it goes lands beside the
            // row and leaves the attendee where they were. Open the directory
            // again and press the row where it stands then, once.
            if (!_driver.waitUntil([&] { return isAt(pk); }, LOCATION_BOUND_MS)) {
                _driver.settle(screen, found->name);
                if (!isAt(pk) && !missed) {
                    missed = true;
                    _report.note(QStringLiteral("%1 moved under the press (the directory closed): pressed again").arg(found->name));
                    if (const auto again = _driver.find(row)) {
                        found = again;
                        _driver.hover(found->point);
                        _driver.press(*found);
                    } else {
                        tried.clear();
                        continue;
                    }
                }
            }
            if (isAt(pk) || _driver.waitUntil([&] { return isAt(pk); }, LOCATION_BOUND_MS)) {
                _driver.settle(name, QStringLiteral("from the directory"));
                // A phone's menu closes itself as the location opens, the
                // tablet's directory a moment after: until it has, its panel
                // lies over the location's controls.
                _driver.waitUntil([&] { return !menuOpen() && !_driver.find(row); }, 3000);
                return true;
            }
            _report.fail(screen, found->name,
                         QStringLiteral("the sample did not answer location %1 (%2): still at '%3'")
                             .arg(pk, name, currentLocation()));
            _driver.settle(screen, found->name);
            checkLog(screen, found->name);
            _driver.checkAlerts(screen, found->name);
            return false;
        }
        // The directory is behind a control: the phone's menu, the tablet's panel.
        std::optional<Control> open;
        for (const Control& c : _driver.controls()) {
            if (opener.match(c.name).hasMatch() && !tried.contains(c.key)) {
                open = c;
                break;
            }
        }
        if (!open)
            break;
        tried.insert(open->key);
        _driver.press(*open);
        _driver.settle(screen, open->name);
    }
    // Without a directory on screen, the way back the screen offers.
    const QRegularExpression back(QStringLiteral("#_?back(Btn|Button)?\\b|^Button 'Back'"), Option::CaseInsensitiveOption);
    if (const auto found = _driver.find(back)) {
        _driver.press(*found);
        if (_driver.waitUntil([&] { return isAt(pk); }, 5000)) {
            _driver.settle(name, found->name);
            return true;
        }
    }
    if (qEnvironmentVariableIsSet("VX_WALK_DEBUG")) {
        const QPointF middle = QRectF(_driver.window()->rect()).center();
        for (const QWidget* w = _driver.widgetAt(middle); w; w = w->parentWidget())
            _report.note(QStringLiteral("  over the middle: %1 #%2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName()));
        for (const Control& c : _driver.controls(nullptr, true))
            _report.note(QStringLiteral("  %1%2 at %3,%4").arg(c.reachable ? QString() : QStringLiteral("(covered) "), c.name).arg(c.shown.x()).arg(c.shown.y()));
    }
    // The directory shows a location's row once its branch is open: the
    // attendee goes through its parent, as the walk's first visit does.
    const auto at = std::find_if(_venue.cbegin(), _venue.cend(), [&](const VenueLocation& l) { return l.pk == pk; });
    if (at != _venue.cend() && at->depth > 0 && !_throughParent.contains(pk)) {
        for (auto it = std::make_reverse_iterator(at); it != _venue.crend(); ++it) {
            if (it->depth >= at->depth)
                continue;
            _throughParent.insert(pk);
            const bool entered = !isAt(it->pk) && enterPK(it->pk, screen) && enterPK(pk, screen);
            _throughParent.remove(pk);
            if (entered)
                return true;
            break;
        }
    }
    _report.fail(screen, {}, QStringLiteral("no directory row on screen enters %1 (%2)").arg(pk, name));
    _driver.shoot(screen + QStringLiteral("-no-directory"));
    return false;
}

void Walk::visit(const QString& screen, const QString& locationPK, int depth)
{
    _visited.insert(locationPK);
    _kindsWalked.insert(kindOf(currentLocation().isEmpty() ? locationPK : currentLocation()));
    // What the server pushes meets the location's own screen, as it stands
    // when the attendee comes in.
    meetPushes(screen, locationPK, depth, false);
    if (isAt(locationPK))
        pressAll(screen, locationPK, Scope{}, depth);
    if (isAt(locationPK))
        meetPushes(screen, locationPK, depth, true);
}

namespace {

bool letsPressesThrough(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
            return true;
    }
    return false;
}

} // namespace

bool Walk::inSight(const QWidget* widget) const
{
    if (!uncoveredPoints(_driver.surface(), widget).isEmpty())
        return true;
    // What lets presses through (a board over its slide) shows all the same
    // where no popup, window or menu lies over it.
    if (!letsPressesThrough(widget) || menuOpen() || !_driver.windows().isEmpty())
        return false;
    const QRectF area = _driver.toWindow(widget, QRectF(widget->rect())) & QRectF(_driver.window()->rect());
    for (const QWidget* popup : _driver.popups()) {
        if (popup != widget && !popup->isAncestorOf(widget)
            && _driver.toWindow(popup, QRectF(popup->rect())).contains(area))
            return false;
    }
    return !area.isEmpty();
}

bool Walk::openFirst(const QString& there, const QStringList& patterns, std::optional<Control>& first)
{
    for (const QString& pattern : patterns) {
        // Within what the last press opened, if it opened a window or popup.
        QList<QWidget*> open = _driver.popups();
        open << _driver.windows();
        const QWidget* within = open.isEmpty() ? nullptr : open.last();
        std::optional<Control> c = _driver.find(QRegularExpression(pattern), within);
        if (!c && within)
            c = _driver.find(QRegularExpression(pattern));
        if (!c) {
            _report.fail(there, {}, QStringLiteral("no control to press first matches '%1'").arg(pattern));
            _driver.shoot(there + QStringLiteral("-no-opener"));
            return false;
        }
        if (!first)
            first = c;
        setStep(there, QStringLiteral("opening with ") + c->name);
        _driver.hover(c->point);
        _driver.press(*c);
        _driver.settle(there, c->name);
    }
    return true;
}

QWidget* Walk::openNamed(const QString& name, const QString& key) const
{
    QList<QWidget*> open = _driver.popups();
    open << _driver.windows();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (WalkDriver::describe(*it) == name)
            return *it;
    }
    if (key.isEmpty())
        return nullptr;
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (WalkDriver::keyOf(*it) == key)
            return *it;
    }
    return nullptr;
}

bool Walk::closeScreen(const QWidget* screenWidget, const QString& screen)
{
    auto* widget = const_cast<QWidget*>(screenWidget);
    if (_driver.popups().contains(widget))
        return _driver.closePopup(widget, screen);
    if (!_driver.windows().contains(widget))
        return false;
    const QPointer<const QWidget> window(widget);
    _driver.key(Qt::Key_Escape);
    return _driver.waitUntil([&] { return !window || !window->isVisible(); }, 1500);
}

void Walk::closeWindowsSince(const QString& screen, const QString& control, const QList<QWidget*>& windowsBefore)
{
    for (QWidget* w : _driver.windows()) {
        if (windowsBefore.contains(w))
            continue;
        _driver.key(Qt::Key_Escape);
        _driver.waitUntil([&] { return !_driver.windows().contains(w); }, 1500);
        if (_driver.windows().contains(w)) {
            _report.fail(screen, control, QStringLiteral("the window it opened does not close: ") + WalkDriver::describe(w));
            return;
        }
    }
}

void Walk::meetPushes(const QString& screen, const QString& locationPK, int depth, bool afterPresses)
{
    if (!_sources.push)
        return;
    QList<QPointer<QWidget>> staying;
    for (const PushScene& scene : pushScenes()) {
        if (scene.at != locationPK || scene.afterPresses != afterPresses || (_phone && !scene.onPhone) || !isAt(locationPK))
            continue;
        // Named by the push first: the gallery's names are short.
        const QString name = scene.push.isEmpty() ? QStringLiteral("on arrival") : QStringLiteral("pushed ") + scene.push;
        const QString there = name + QStringLiteral(" at ") + screen;
        setStep(there, name);
        // What the last scene set off (a list reloading) ends first.
        _driver.settle(there, {});
        QList<QPointer<QWidget>> popupsBefore;
        for (QWidget* p : _driver.popups())
            popupsBefore << p;
        const bool menuBefore = menuOpen();
        const QList<QWidget*> windowsBefore = _driver.windows();
        std::optional<Control> panelOpener;
        if (!openFirst(there, scene.openedBy, panelOpener)) {
            restore(there, locationPK, popupsBefore, menuBefore);
            closeWindowsSince(there, {}, windowsBefore);
            continue;
        }
        // A panel opened in place: what opened it closes it again.
        if (panelOpener && (_driver.popups().size() != popupsBefore.size() || _driver.windows() != windowsBefore))
            panelOpener.reset();
        if (!scene.push.isEmpty()) {
            const int reached = _sources.push(scene.push);
            if (reached < 1) {
                _report.fail(there, {}, reached < 0 ? QStringLiteral("the sample names no such push")
                                                    : QStringLiteral("no queue of the client listens for it"));
                continue;
            }
        }
        const auto find = [&]() -> QWidget* {
            if (scene.shown)
                return scene.shown(_driver.client());
            const QList<QWidget*> now = _driver.popups();
            for (auto it = now.crbegin(); scene.opensPopup && it != now.crend(); ++it) {
                if (!popupsBefore.contains(*it))
                    return *it;
            }
            return nullptr;
        };
        QWidget* shown = nullptr;
        if (scene.elsewhere) {
            // Given the time a push of this location takes to show.
            _driver.pause(scene.boundMs > 0 ? scene.boundMs : ELSEWHERE_WAIT_MS);
            if (QWidget* w = find(); w && inSight(w)) {
                _report.fail(there, WalkDriver::describe(w), scene.shows + QStringLiteral(" shows here, where it does not belong"));
                _driver.shoot(there + QStringLiteral("-misplaced"));
            }
        } else if (scene.shown || scene.opensPopup) {
            const int bound = scene.boundMs > 0 ? scene.boundMs : PUSH_BOUND_MS;
            const bool seen = _driver.waitUntil(
                [&] {
                    shown = find();
                    return shown && inSight(shown);
                },
                bound);
            if (!seen) {
                _report.fail(there, {}, shown ? scene.shows + QStringLiteral(" is covered: nothing of it shows")
                                              : QStringLiteral("nothing shows %1 within %2 s").arg(scene.shows).arg(bound / 1000));
                _driver.shoot(there + QStringLiteral("-missing"));
                shown = nullptr;
            }
        } else {
            // Nothing of its own to see: it must only not fail.
            _driver.pause(LATE_EFFECT_MS);
        }
        const QPointer<QWidget> guard(shown);
        arrive(there, name);
        if (guard && !scene.answeredBy.isEmpty() && _sources.operationCalls) {
            // Answered as a person answers it: each of its controls pressed.
            QWidget* holder = guard;
            for (QWidget* p : _driver.popups()) {
                if (p == guard || p->isAncestorOf(guard))
                    holder = p;
            }
            const int before = _sources.operationCalls(scene.answeredBy);
            pressAll(there, locationPK, Scope{holder, {}, {}}, depth + 1);
            if (_sources.operationCalls(scene.answeredBy) == before)
                _report.fail(there, {}, QStringLiteral("pressing what it opened sent no %1").arg(scene.answeredBy));
        }
        restore(there, locationPK, popupsBefore, menuBefore);
        closeWindowsSince(there, {}, windowsBefore);
        // What closing it set off (its list reloading) ends before anything else is pressed.
        _driver.settle(there, {});
        if (panelOpener && isAt(locationPK)) {
            if (const std::optional<Control> again = _driver.find(QRegularExpression(QRegularExpression::escape(panelOpener->name)))) {
                setStep(there, QStringLiteral("closing again with ") + again->name);
                _driver.hover(again->point);
                _driver.press(*again);
                _driver.settle(there, again->name);
            }
        }
        // What takes presses lies over the location; a board drawn on its
        // slide is part of it.
        if (guard && !scene.inPlace && !letsPressesThrough(guard))
            staying << guard;
        if (!isAt(locationPK))
            return;
    }
    // What a push laid over the location and stays (the lucky draw's
    // overlay) is put away with its own closing control, as a person would.
    static const QRegularExpression closing(QStringLiteral("^Button.*\\b(close|ok)\\b"), Option::CaseInsensitiveOption);
    for (const QPointer<QWidget>& w : std::as_const(staying)) {
        if (!w || !inSight(w))
            continue;
        std::optional<Control> close;
        for (const QWidget* around = w; around && !close && around != &_driver.client(); around = around->parentWidget())
            close = _driver.find(closing, around);
        const QString there = QStringLiteral("after the pushes at ") + screen;
        if (!close) {
            _report.fail(there, WalkDriver::describe(w), QStringLiteral("it stays over the location with no control that closes it"));
            continue;
        }
        setStep(there, QStringLiteral("closing ") + close->name);
        _driver.hover(close->point);
        _driver.press(*close);
        _driver.settle(there, close->name);
        if (w && inSight(w))
            _report.fail(there, close->name, QStringLiteral("pressing it leaves %1 in sight").arg(WalkDriver::describe(w)));
    }
}

// The players of the webcast's own video: the promotional board and the
// halls' jumbotrons play clips of their own.
QList<platform::media::MediaPlayer*> Walk::webcastPlayers() const
{
    QList<platform::media::MediaPlayer*> out;
    for (auto* v : _driver.client().findChildren<platform::media::VideoView*>()) {
        bool board = false;
        for (QWidget* w = v; w && !board; w = w->parentWidget())
            board = qobject_cast<attendee::promotion::PromotionView*>(w) || qobject_cast<attendee::JumbotronPlayer*>(w);
        if (!board && v->player() && !out.contains(v->player()))
            out << v->player();
    }
    return out;
}

// A phone's webcast goes full screen by turning to landscape.
bool Walk::fullScreen() const
{
    return (_driver.window()->windowState() & Qt::WindowFullScreen)
           || (_phone && attendee::webcast::RotationManager::instance().isLandscape());
}

void Walk::leaveFullScreen(const QString& screen, const Control& pressed)
{
    if (!fullScreen())
        return;
    // A user leaves it by the control that took the window there.
    const QString fullScreenName = screen + QStringLiteral(" / full screen");
    _driver.shoot(fullScreenName);
    // The same control, wherever full screen put it: moved into another
    // layout, it is the same widget under another path.
    const auto again = [&] {
        for (const Control& n : _driver.controls(nullptr)) {
            if (n.key != pressed.key && (!pressed.widget || n.widget != pressed.widget))
                continue;
            setStep(fullScreenName, QStringLiteral("pressing ") + n.name + QStringLiteral(" again"));
            _driver.press(n);
            _driver.settle(fullScreenName, n.name);
            return true;
        }
        return false;
    };
    // A phone's bar hides in landscape until a tap on the video brings it.
    if (!again() && _phone) {
        setStep(fullScreenName, QStringLiteral("tapping the video for its bar"));
        _driver.press(QRectF(_driver.window()->rect()).center());
        _driver.settle(fullScreenName, QStringLiteral("a tap on the video"));
        again();
    }
    if (fullScreen()) {
        _report.fail(fullScreenName, {}, QStringLiteral("the control that went full screen does not leave it"));
        // Escape, as a user tries next; else the walk puts the window back
        // itself, to go on with the rest.
        _driver.key(Qt::Key_Escape);
        _driver.settle(fullScreenName, QStringLiteral("Escape"));
        if (fullScreen()) {
            _report.fail(fullScreenName, QStringLiteral("Escape"), QStringLiteral("does not leave full screen either"));
            _driver.window()->setWindowState(_driver.window()->windowState() & ~Qt::WindowFullScreen);
            _driver.client().setWindowState(_driver.client().windowState() & ~Qt::WindowFullScreen);
            if (_phone)
                attendee::webcast::RotationManager::instance().setOrientation(attendee::webcast::RotationManager::PORTRAIT, false);
            _driver.settle(fullScreenName, {});
        }
    }
}

QString Walk::pressKey(const Control& control, const QString& locationPK, const QString& scopeKey) const
{
    if (_frameKeys.contains(control.key))
        return u'|' + scopeKey + u'|' + control.key;
    return locationPK + u'|' + scopeKey + u'|' + control.key;
}

QString Walk::pathOf(const Control& control, const QString& locationPK) const
{
    // The same part in another row of its list (a reply form's Cancel under
    // another message, however deep the walk's own replies nest it) is the
    // same control to a person; a part of the frame is the same control at
    // every location.
    static const QRegularExpression place(QStringLiteral("\\[\\d+\\]|@\\d+"));
    static const QRegularExpression nested(QStringLiteral("(messageContainer/childsContainer/)+"));
    QString path = control.key;
    path.remove(place);
    path.replace(nested, QStringLiteral("messageContainer/childsContainer/"));
    return partOfFrame(control.widget) ? path : locationPK + u'|' + path;
}

bool Walk::settled(const QString& path) const
{
    return _pressedPaths.contains(path) || _beyondDepth.contains(path);
}

bool Walk::inDeletedMessage(const QString& key) const
{
    // The walk deletes its own forum posts as it goes: the controls of a
    // message that the forum shown again no longer lists are really gone.
    static const QRegularExpression message(QStringLiteral("messageContainer@(\\d+)"));
    QSet<qint64> listed;
    bool forumShown = false;
    for (const QWidget* w : QApplication::allWidgets()) {
        if (const auto* m = qobject_cast<const common::forum::MessageContainer*>(w); m && m->msgData()) {
            forumShown = true;
            listed.insert(qint64(m->msgData()->messageId));
        }
    }
    if (!forumShown)
        return false;
    for (const QRegularExpressionMatch& m : message.globalMatch(key)) {
        if (!listed.contains(m.captured(1).toLongLong()))
            return true;
    }
    return false;
}

bool Walk::inHeader(const QWidget* widget) const
{
    for (const QWidget* w = widget; w && w != &_driver.client(); w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("headerComponent"))
            return true;
    }
    return false;
}

bool Walk::partOfFrame(const QWidget* widget) const
{
    if (!widget || !_driver.client().isAncestorOf(widget))
        return false;
    // Not a location's module, nor a window or popup over it.
    for (const QWidget* w = widget; w && w != &_driver.client(); w = w->parentWidget()) {
        if (dynamic_cast<const attendee::BaseModule*>(w) || w->isWindow()
            || w->objectName() == QLatin1String("popupLayer"))
            return false;
    }
    return true;
}

QSet<QString> Walk::shownKeys() const
{
    // Covered ones too: a popup that goes reveals nothing new.
    QSet<QString> keys;
    for (const Control& c : _driver.controls(nullptr, true))
        keys.insert(c.key);
    return keys;
}

void Walk::checkReleaseTaken(const QString& screen, const Control& control,
                             const QList<std::pair<QPointer<QWidget>, QString>>& others)
{
    // Gone, when its press took it away.
    const QWidget* pressed = control.widget;
    const auto within = &WalkDriver::within;
    // The control beneath it that took it, by its name.
    const auto beneath = [&](const QWidget* taker) -> QString {
        for (const auto& [widget, name] : others) {
            // One that holds the pressed control (a list, a panel) is no other.
            if (widget && within(taker, widget) && !within(pressed, widget))
                return name;
        }
        return {};
    };
    // A control the press reaches takes it first, or a part of it does.
    // Anything else, even what holds it, got it past the control (a list
    // that closed as the press came hands it to the stage under it).
    QString taker = _driver.pressWentPast();
    if (!taker.isEmpty()) {
        if (const QString name = beneath(_driver.pressedOn()); !name.isEmpty())
            taker = name;
    } else if (const QWidget* receiver = _driver.releasedOn();
               pressed && receiver && !within(receiver, pressed) && !within(pressed, receiver)) {
        // Its release, once the control took the press and went (a panel
        // that closes on the press): only a control beneath must not act on it.
        taker = beneath(receiver);
    }
    if (taker.isEmpty())
        return;
    _report.fail(screen, control.name, QStringLiteral("the press went through it to %1 beneath").arg(taker));
    _driver.shoot(screen + QStringLiteral("-pressed-beneath"));
}

void Walk::typeAtOnce(const QString& screen, const Control& control)
{
    const QString typed = QStringLiteral("Hi Leo where is the keynote");
    setStep(screen, QStringLiteral("typing at once after pressing ") + control.name);
    _driver.type(typed);
    _driver.settle(screen, control.name);
    QString held;
    for (QWidget* popup : _driver.popups()) {
        for (const QWidget* w : popup->findChildren<QWidget*>()) {
            const QString text = fieldText(w).value_or(QString());
            if (w->isVisible() && !text.isEmpty())
                held = text;
            if (held.contains(typed))
                return;
        }
    }
    _report.fail(screen, control.name,
                 held.isEmpty() ? QStringLiteral("the keys typed at once after the press went nowhere")
                                : QStringLiteral("keys typed at once after the press were lost: the box holds '%1'").arg(held));
}

QString Walk::pressWatched(const QString& screen, const Control& aimedAt)
{
    Control control = aimedAt;
    // Where it stood as the walk aimed: one that moves on until the press
    // (the directory sliding shut after a location was chosen from it) may
    // be gone from under the pointer by then.
    const auto placeOf = [this](const Control& c) { return c.widget ? _driver.toWindow(c.widget, QPointF(0, 0)) : QPointF(); };
    const QPointF placeAimed = placeOf(control);
    setStep(screen, QStringLiteral("pointing at ") + control.name);
    _driver.hover(control.point);
    _driver.pause(HOVER_MS);
    _driver.checkAlerts(screen, QStringLiteral("hovered ") + control.name);
    // What the pointer set off (a carousel turning on under a pointed
    // arrow) ends before the screen is taken as it was.
    waitForFades();
    // A list laid out anew while the pointer rested (a post listed, a
    // thread opened above) moves the control from under it: a person
    // presses it where it stands once it stays.
    for (int look = 0; look < 3 && control.widget; ++look) {
        const QWidget* hit = _driver.widgetAt(control.point);
        if (hit == control.widget || control.widget->isAncestorOf(hit))
            break;
        std::optional<Control> moved;
        for (const Control& n : _driver.controls(nullptr, false, true)) {
            if (n.key == control.key && n.reachable && n.point != control.point)
                moved = n;
        }
        if (!moved)
            break;
        control = *moved;
        _driver.hover(control.point);
        _driver.pause(HOVER_MS);
        waitForFades();
    }
    ignoreMovingPictures();
    // A move made as the walk aimed closes the tablet's directory a moment
    // later: a control of it gone by then is pressed on its screen brought
    // back, as a person presses it once it shows again.
    _wentBeforePress = false;
    if (_driver.awaitDirectoryClose() && control.widget) {
        const QWidget* hit = _driver.widgetAt(control.point);
        if (hit != control.widget && !control.widget->isAncestorOf(hit)) {
            _wentBeforePress = true;
            return {};
        }
    }
    _watch.before(control.widget, control.shown);
    // The other controls beneath the pressed one now: a release that reaches
    // one of them passed through the pressed one. One that a rebuilt list
    // moved under the pointer meanwhile was not beneath it.
    QList<std::pair<QPointer<QWidget>, QString>> others;
    for (const Control& c : _driver.controls(nullptr, true)) {
        if (c.widget && c.widget != control.widget && c.shown.contains(control.point))
            others.append({c.widget, c.name});
    }
    const QList<QWidget*> popupsBefore = _driver.popups();
    const QPointF placeBefore = placeOf(control);
    // A tick whose press the server is told of must show the new state once
    // it has answered: one that springs back, or never turns, tells the
    // person something untrue.
    const QPointer<platform::ui::ToggleButton> tick = qobject_cast<platform::ui::ToggleButton*>(control.widget.data());
    const bool tickBefore = tick && tick->isSelected();
    const QList<QWidget*> windowsBeforeTick = tick ? _driver.windows() : QList<QWidget*>();
    // A window that offers ways on (a booth's welcome: its chat or a rep)
    // has done its job once one of them opened another window: it must be
    // gone, not left beneath. A window with one button of its own (a
    // message's Reply) stays under what it opens.
    QPointer<infra::TitleWindowAttendee> chooser;
    for (QWidget* w = control.widget; w && !chooser; w = w->parentWidget()) {
        auto* window = qobject_cast<infra::TitleWindowAttendee*>(w);
        if (!window || !window->buttons().contains(control.widget.data()))
            continue;
        static const QRegularExpression closes(QStringLiteral("close|cancel"), Option::CaseInsensitiveOption);
        const QList<QWidget*> buttons = window->buttons();
        const auto ways = std::count_if(buttons.cbegin(), buttons.cend(), [](const QWidget* b) {
            const auto* button = qobject_cast<const platform::ui::Button*>(b);
            return button && button->isVisible() && !button->label().isEmpty() && !closes.match(button->label()).hasMatch();
        });
        if (ways >= 2)
            chooser = window;
    }
    const QList<QWidget*> openBeforeChoice = chooser ? _driver.popups() + _driver.windows() : QList<QWidget*>();
    const int callsBeforePress = _sources.calls ? _sources.calls() : 0;
    setStep(screen, QStringLiteral("pressing ") + control.name);
    _driver.press(control);
    _pressMetFade = fadingPart(&_driver.client());
    ++_presses;
    // A list laid out anew as the pointer came down (a post pushed back
    // listed above) moved the control away: what took the press was not
    // beneath it.
    if (!control.widget || (placeOf(control) == placeBefore && placeBefore == placeAimed))
        checkReleaseTaken(screen, control, others);
    // An invitation to type (a chat's "Type a Message") opens the box that
    // takes the message: a person starts typing at once, and every key must
    // land in it, in order.
    static const QRegularExpression invitation(QStringLiteral("\\b(type|write) (a|your)\\b"), Option::CaseInsensitiveOption);
    if (!control.field && invitation.match(control.name).hasMatch())
        typeAtOnce(screen, control);
    // A field of a form without a send button of its own: the text it took
    // is what the press led to (the form's own button is pressed in its turn).
    QString fieldEffect;
    // A field drawn disabled takes no text (a chat's input while its
    // invitation waits): being drawn so is what the press shows.
    if (control.field && control.widget && control.widget->isEnabled()) {
        // A field gets text, and what it leads to is sent.
        const int callsBefore = _sources.calls ? _sources.calls() : 0;
        setStep(screen, QStringLiteral("typing into ") + control.name);
        const QWidget* focus = _driver.focusWidget();
        // A field may stand for a box that opens on the press to take the
        // text (a chat's typing box on a tablet): the box has the keyboard
        // then, and its own button sends.
        const QWidget* box = nullptr;
        for (QWidget* p : _driver.popups()) {
            if (!popupsBefore.contains(p) && focus && p->isAncestorOf(focus))
                box = p;
        }
        if (!box && (!focus || !control.widget || (focus != control.widget && !focus->isAncestorOf(control.widget) && !control.widget->isAncestorOf(focus))))
            _report.fail(screen, control.name, QStringLiteral("pressing the field does not give it the keyboard (it is with %1)")
                                                   .arg(focus ? WalkDriver::describe(focus) : QStringLiteral("nothing")));
        // Typed at once after the press, as a person starts to type.
        const QString typed = TYPED_INTO_FIELDS;
        _driver.type(typed);
        _driver.key(Qt::Key_Return);
        _driver.settle(screen, control.name);
        const auto sentWhole = [&] {
            if (_sources.sentText && _sources.calls() != callsBefore && !_sources.sentText(typed, callsBefore))
                _report.fail(screen, control.name,
                             QStringLiteral("what it sent does not hold the text typed, whole: keys were lost"));
        };
        if (_sources.calls && _driver.waitUntil([&] { return _sources.calls() != callsBefore; }, 3000)) {
            sentWhole();
        } else if (_sources.calls) {
            // Sent with the button beside it.
            static const QRegularExpression send(QStringLiteral("send|post|submit|search|save|ask|reply|\\bgo\\b|\\bok\\b"),
                                                 Option::CaseInsensitiveOption);
            // The nearest such button, looking outwards a level at a time:
            // a wider ring holds other bars' buttons (the top bar's Search).
            // Fields are passed over: a field's own name may say "post".
            const auto sendButton = [&](const QWidget* within) -> std::optional<Control> {
                for (const Control& k : _driver.controls(within)) {
                    if (!k.field && send.match(k.name).hasMatch())
                        return k;
                }
                return std::nullopt;
            };
            std::optional<Control> button = box ? sendButton(box) : std::nullopt;
            const QWidget* around = control.widget;
            for (int up = 0; up < 3 && !button && around && around->parentWidget(); ++up) {
                around = around->parentWidget();
                button = sendButton(around);
            }
            // A forum searches the messages it holds: a text none of them
            // holds leaves the forum as it is, by its design.
            const QWidget* searchBar = control.widget;
            while (searchBar && !searchBar->inherits("vx::attendee::forum::AttendeeForumHeader"))
                searchBar = searchBar->parentWidget();
            if (searchBar) {
                for (const Control& k : _driver.controls(searchBar)) {
                    if (!k.field && send.match(k.name).hasMatch())
                        _searchedWith.insert(k.key);
                }
                button.reset();
            }
            // A field of a form without a button of its own is sent with
            // the form, whose button the walk presses in its turn.
            if (button) {
                setStep(screen, QStringLiteral("sending with ") + button->name);
                _driver.hover(button->point);
                _driver.press(*button);
                _driver.settle(screen, button->name);
                if (!_driver.waitUntil([&] { return _sources.calls() != callsBefore; }, 3000)) {
                    _report.fail(screen, control.name,
                                 QStringLiteral("typing into it and sending it with %1 made no remote call").arg(button->name));
                } else {
                    sentWhole();
                    _sentWith.append(Sent{button->widget.data(), control.widget.data()});
                }
            } else {
                for (const QWidget* w = control.widget; w && fieldEffect.isEmpty(); w = w->parentWidget()) {
                    const std::optional<QString> text = fieldText(w);
                    if (!text)
                        continue;
                    if (text->contains(TYPED_INTO_FIELDS) && w->isVisible())
                        fieldEffect = QStringLiteral("the field took the text typed");
                    break;
                }
            }
        }
    }
    _driver.settle(screen, control.name);
    QString effect = _watch.after();
    if (effect.isEmpty() && !fieldEffect.isEmpty())
        return fieldEffect;
    const bool told = tick && _sources.calls && _sources.calls() != callsBeforePress;
    if (effect.isEmpty() || told) {
        // Some effects take a moment: a call answered, a slide begun.
        _driver.pause(LATE_EFFECT_MS);
        if (effect.isEmpty())
            effect = _watch.after();
    }
    // What opened over it (a window asking first) answers for it.
    if (told && tick && tick->isVisible() && _driver.popups() == popupsBefore && _driver.windows() == windowsBeforeTick
        && tick->isSelected() == tickBefore)
        _report.fail(screen, control.name,
                     QStringLiteral("the press told the server, yet once it answered the tick shows %1 as before")
                         .arg(tickBefore ? QStringLiteral("ticked") : QStringLiteral("clear")));
    if (chooser && chooser->isVisible()) {
        for (QWidget* opened : _driver.popups() + _driver.windows()) {
            // An alert answers the choice (a refusal): the window stays for another try.
            if (openBeforeChoice.contains(opened) || !opened->isVisible() || chooser->isAncestorOf(opened)
                || opened->findChild<infra::AlertWindow*>() || qobject_cast<infra::AlertWindow*>(opened))
                continue;
            // One opened within the window, to close with it (an item's
            // request within the item), is part of its job.
            if (const QWidget* within = infra::BaseMediator::openedWithin(opened);
                within && (within == chooser || chooser->isAncestorOf(within)))
                continue;
            if (!opened->findChild<infra::TitleWindowAttendee*>() && !qobject_cast<infra::TitleWindowAttendee*>(opened))
                continue;
            _report.fail(screen, control.name,
                         QStringLiteral("its window's choice opened %1, and the window stays open beneath it")
                             .arg(WalkDriver::describe(opened)));
            break;
        }
    }
    return effect;
}

void Walk::pressAll(const QString& screen, const QString& locationPK, const Scope& scope, int depth)
{
    // The screen's controls as it first shows them; a press may change
    // the screen, which is put back before the next one.
    QList<Control> controls = _driver.controls(scope.within, false, true);
    if (!scope.only.isEmpty())
        controls.removeIf([&](const Control& c) { return !scope.only.contains(c.key); });
    // What closes the screen goes last.
    static const QRegularExpression closing(QStringLiteral("close|cancel|\\x{00d7}"), Option::CaseInsensitiveOption);
    // A picture that closes says so by its tip only (a search's ×).
    std::stable_partition(controls.begin(), controls.end(), [](const Control& c) {
        return !closing.match(c.name).hasMatch() && !(c.widget && closing.match(c.widget->toolTip()).hasMatch());
    });
    // Left out of the presses, as nothing takes them, and failed: a person
    // presses it and reaches what lies beneath.
    for (const Control& c : _driver.controls(scope.within, true, false)) {
        if (c.passesPresses && c.widget && c.widget->isEnabled()) {
            const QWidget* under = _driver.widgetAt(c.shown.center());
            _report.fail(screen, c.name,
                         QStringLiteral("takes no press: it is transparent to the mouse, and a press at it reaches %1")
                             .arg(under ? WalkDriver::describe(under) : QStringLiteral("nothing")));
        }
    }
    if (qEnvironmentVariableIsSet("VX_WALK_DEBUG")) {
        _report.note(QStringLiteral("%1: %2 controls").arg(screen).arg(controls.size()));
        for (const Control& c : controls)
            _report.note(QStringLiteral("  %1 [%2]").arg(c.name, c.key));
    }
    // Popups and windows hold what their opener showed: their controls are the opener's.
    const QString scopeKey = scope.within && scope.within != &_driver.client() ? WalkDriver::describe(scope.within) + screen : QString();
    // A press may take the popup away with its controls; the opener pressed
    // again brings a new one of the same kind, whose controls are these.
    QPointer<const QWidget> guard(scope.within);
    const QString withinName = scope.within ? WalkDriver::describe(scope.within) : QString();
    // A window's controls are keyed under the window's own key, which names
    // its place among its kind: another window of its kind closing moves it.
    const QString withinKey = scope.within ? WalkDriver::keyOf(scope.within) : QString();
    const auto findScopeAgain = [&] {
        if (!scope.within || (guard && guard->isVisible()))
            return;
        if (QWidget* again = openNamed(withinName, withinKey))
            guard = again;
    };
    // A press that changed the screen in place (a tab, a section, a filter)
    // took the rest of its controls away: a person closes the window and
    // opens it again, once per press.
    bool reopenedSincePress = false;
    // The presses that changed the screen in place, the latest last: what
    // one showed (a kiosk's first section, a tree's branch the next press
    // folded) comes back when a person presses it again.
    QStringList inPlace;
    // The tabs and entries chosen as the screen was listed: what they
    // showed stands while they stay so.
    QSet<QString> chosenWhenListed;
    for (const Control& c : controls) {
        if (c.chosen)
            chosenWhenListed.insert(c.key);
    }
    // The last press was one of them: it is tried once more than the rest.
    bool lastInPlace = false;
    // The control of a key as a fresh listing of the screen shows it, rows
    // beyond their list's fold among them, covered ones too when asked.
    const auto listed = [&](const QWidget* in, const QString& key, bool covered) -> std::optional<Control> {
        for (const Control& n : _driver.controls(in, covered, true)) {
            if (n.key == key)
                return n;
        }
        return std::nullopt;
    };
    const auto reopenScreen = [&] {
        reopenedSincePress = true;
        // A popup or window is closed first; a panel (the phone's side
        // menu) is only opened again.
        if (scope.within && scope.only.isEmpty() && guard && guard->isVisible())
            closeScreen(guard, screen);
        scope.reopen();
        findScopeAgain();
    };
    // One control pressed where it stands now: whether it went, or the
    // screen it stood on did.
    enum class Step { Next, Went, Stop };
    const auto pressOne = [&](const Control& c) -> Step {
        if (scope.within && !guard && !scope.reopen)
            return Step::Stop;
        const QString key = pressKey(c, locationPK, scopeKey);
        if (_pressed.contains(key) || skipped(c))
            return Step::Next;
        // The frame's own controls are the first part's.
        if ((_part.index > 1 || _part.firstLinks) && scopeKey.isEmpty() && _frameKeys.contains(c.key))
            return Step::Next;
        // Find it again: the screen may have moved since.
        const auto findAgain = [&]() -> std::optional<Control> {
            if (scope.within && (!guard || !guard->isVisible()))
                return std::nullopt;
            // By its key, or else the same part moved elsewhere (a question
            // box lifted over the page for typing and put back), which is the
            // same control to a person.
            std::optional<Control> moved;
            for (const Control& n : _driver.controls(guard, false, true)) {
                if (n.key == c.key)
                    return n;
                if (!moved && c.widget && n.widget == c.widget && n.name == c.name)
                    moved = n;
            }
            if (moved)
                return moved;
            // Two windows of one name (a booth's welcome and its chat): the
            // one opened again may not be the one found by the name, and
            // either may have moved among its kind.
            if (!scope.within || !c.key.startsWith(withinKey + u'/'))
                return std::nullopt;
            const QString within = c.key.mid(withinKey.size());
            QList<QWidget*> open = _driver.popups();
            open << _driver.windows();
            for (QWidget* other : open) {
                if (!other->isVisible() || WalkDriver::describe(other) != withinName)
                    continue;
                if (std::optional<Control> n = listed(other, WalkDriver::keyOf(other) + within, false)) {
                    guard = other;
                    return n;
                }
            }
            return std::nullopt;
        };
        // What put the last screen away may have sent a call (a chat's
        // leaving) under the loading veil: a person waits for it to lift.
        if (!_driver.veil().isEmpty())
            _driver.settle(screen, c.name);
        std::optional<Control> now = findAgain();
        if (!now && !scope.within && scope.only.isEmpty()) {
            // The screen as it was listed: a tab chosen then and left since
            // for another shows what it showed when chosen again.
            for (const Control& was : controls) {
                if (now)
                    break;
                const std::optional<Control> is = chosenWhenListed.contains(was.key) ? listed(guard, was.key, false) : std::nullopt;
                if (is && !is->chosen && pressByKey(guard, was.key, screen, QStringLiteral("choosing again ")))
                    now = findAgain();
            }
        }
        if (!now && !scope.within && scope.only.isEmpty()) {
            constexpr int BACK_THROUGH = 4;
            const int tries = BACK_THROUGH + (lastInPlace ? 1 : 0);
            for (qsizetype i = inPlace.size() - 1; !now && i >= 0 && inPlace.size() - i <= tries; --i) {
                if (pressByKey(guard, inPlace[i], screen, QStringLiteral("going back through ")))
                    now = findAgain();
            }
            lastInPlace = false;
        }
        if (!now && scope.reopen && !reopenedSincePress) {
            reopenScreen();
            if (scope.within && !guard)
                return Step::Stop;
            now = findAgain();
            if (!now) {
                // Opened again while it was still changing (a thank-you that
                // closes the panel by itself): a person waits for it to stand.
                _driver.pause(STILL_MS);
                reopenScreen();
                if (scope.within && !guard)
                    return Step::Stop;
                now = findAgain();
            }
        }
        if (!now || !now->widget) {
            // A button that sent the field beside it was pressed there, at
            // its place, and its call seen: the box it stands in may close
            // on its answer (a question's thank-you).
            if (c.widget && std::any_of(_sentWith.cbegin(), _sentWith.cend(),
                                        [&](const Sent& sent) { return sent.button == c.widget.data(); }))
                return Step::Next;
            return Step::Went;
        }
        if (now->fold || now->cut) {
            setStep(screen, QStringLiteral("scrolling to ") + now->name);
            const Control folded = *now;
            waitForFades();
            bool ignored = false;
            now = _driver.scrollInto(folded, guard, ignored);
            if (!now || !now->widget) {
                // A list the wheel does not move keeps its folded rows from
                // a person.
                if (ignored && listed(guard, folded.key, true)) {
                    _report.fail(screen, folded.name, QStringLiteral("lies beyond its list's fold, and turning the wheel over the list does not move it"));
                    _driver.shoot(screen + QStringLiteral("-beyond-fold"));
                    _pressed.insert(key);
                    return Step::Next;
                }
                // Lost as the list scrolled (built anew meanwhile): looked
                // for again on the screen brought back.
                return Step::Went;
            }
        }
        _pressed.insert(key);
        _pressedPaths.insert(pathOf(c, locationPK));
        reopenedSincePress = false;
        lastInPlace = false;
        // Held by guarded pointers: a popup that closed meanwhile must not be
        // taken for a new one that the allocator placed where it was.
        QList<QPointer<QWidget>> popupsBefore;
        for (QWidget* p : _driver.popups())
            popupsBefore << p;
        const QList<QWidget*> windowsBefore = _driver.windows();
        const bool menuBefore = menuOpen();
        const QSet<QString> keysBefore = shownKeys();
        const qsizetype gatedBefore = gatedAddresses().size();
        // The lists the control scrolls in, by how far they scroll: what a
        // press opens below a list's fold (a message's text at the bottom of
        // the forum) shows as the list growing.
        QList<std::pair<QPointer<QScrollBar>, int>> rangesBefore;
        for (QWidget* w = now->widget; w; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
                rangesBefore.append({area->verticalScrollBar(), area->verticalScrollBar()->maximum()});
        }

        // Some controls wait out a fade of their own (a carousel's arrows
        // ignore presses while it turns): a person presses once it stands.
        waitForFades();
        // A kiosk's row chosen after it was looked at shows what shows.
        bool chosenMeanwhile = false;
        if (!now->chosen && now->name.startsWith(QLatin1String("row "))) {
            const std::optional<Control> before = listed(guard, now->key, true);
            chosenMeanwhile = before && before->chosen;
        }
        QString effect = pressWatched(screen, *now);
        if (!_wentBeforePress && effect.isEmpty() && _pressMetFade && !now->field) {
            // A part that turns by itself (the related events, every few
            // seconds) began a fade as it was pressed, and ignores presses
            // while it fades: a person presses again once it stands.
            waitForFades();
            // What the fade hid from the watch may have come all the same: a
            // kiosk's row chosen by that press shows its content already.
            const QList<Control> after = _driver.controls(guard, true, true);
            const bool chosenByPress = !now->chosen && !chosenMeanwhile && std::any_of(after.cbegin(), after.cend(), [&](const Control& n) {
                return n.key == now->key && n.chosen;
            });
            if (chosenByPress)
                effect = QStringLiteral("it is the one chosen now");
            // A press that took its control away (a search's × that goes as
            // it clears) was taken: pressed again, it reaches what lay beneath.
            else if (keysBefore.contains(now->key) && !shownKeys().contains(now->key))
                effect = QStringLiteral("it went with its press");
            else
                effect = pressWatched(screen, *now);
        }
        if (_wentBeforePress) {
            _pressed.remove(key);
            _pressedPaths.remove(pathOf(c, locationPK));
            return Step::Went;
        }
        if (effect.isEmpty() && shownKeys() != keysBefore)
            effect = QStringLiteral("controls came or went");
        if (effect.isEmpty() && std::any_of(rangesBefore.cbegin(), rangesBefore.cend(), [](const auto& range) {
                return range.first && range.first->maximum() != range.second;
            }))
            effect = QStringLiteral("its list grew or shrank beyond its fold");
        if (effect.isEmpty() && now->chosen)
            effect = QStringLiteral("it was the one chosen already");
        if (effect.isEmpty() && chosenMeanwhile)
            effect = QStringLiteral("it was the one chosen already");
        if (effect.isEmpty() && std::any_of(_sentWith.cbegin(), _sentWith.cend(), [&](const Sent& sent) {
                // A text box takes its presses on its viewport, within it.
                const QWidget* field = sent.field;
                std::optional<QString> text = fieldText(field);
                if (!text && field)
                    text = fieldText(field->parentWidget());
                return sent.button == now->widget && text.value_or(QString()).trimmed().isEmpty();
            }))
            effect = QStringLiteral("it sends the field beside it, which its last sending emptied: there is nothing to send");
        if (effect.isEmpty() && _searchedWith.contains(now->key))
            effect = QStringLiteral("it searched the forum's messages for the text typed beside it, which none holds");
        _driver.checkAlerts(screen, now->name);
        checkLog(screen, now->name);
        checkPageNamed(screen, now->name, gatedBefore);
        leaveFullScreen(screen, *now);
        // What the press laid over the location in place (a kiosk's
        // holder) must leave the location's other controls uncovered.
        if (!scope.within && isAt(locationPK) && shownKeys() != keysBefore && waitForFades())
            checkCovered(screen + QStringLiteral(" / after ") + now->name, _driver.controls(nullptr, true), true);
        if (effect.isEmpty() && qEnvironmentVariableIsSet("VX_WALK_DEBUG")) {
            const QWidget* at = _driver.widgetAt(now->point);
            QString scroller;
            for (const QWidget* w = now->widget; w; w = w->parentWidget())
                if (QScroller::hasScroller(const_cast<QWidget*>(w)))
                    scroller += QStringLiteral(" scroller state %1").arg(int(QScroller::scroller(const_cast<QWidget*>(w))->state()));
            const std::optional<Control> again = listed(guard, now->key, true);
            _report.note(QStringLiteral("  no effect: at the point now %1; listed at %2,%3 now %4; widget %5;%6")
                             .arg(at ? WalkDriver::describe(at) : QStringLiteral("nothing"))
                             .arg(now->point.x()).arg(now->point.y())
                             .arg(again ? QStringLiteral("%1,%2").arg(again->point.x()).arg(again->point.y()) : QStringLiteral("gone"))
                             .arg(now->widget ? QStringLiteral("alive") : QStringLiteral("destroyed"), scroller));
        }
        if (effect.isEmpty()) {
            _report.fail(screen, now->name, QStringLiteral("the press had no effect: ") + PressWatch::expected());
            _driver.shoot(screen + QStringLiteral("-no-effect"));
        }
        // Pressing the same control again brings back what it opened.
        const QString openerKey = now->key;
        const QPointer<const QWidget> openerScope = guard;
        const bool scoped = scope.within != nullptr;
        // The opener's screen closed meanwhile (a menu closes on its
        // choice): it is opened again first, as it was opened.
        const auto reopen = [this, openerKey, openerScope, scoped, screen, reopenOpener = scope.reopen, withinName,
                             withinKey] {
            QPointer<const QWidget> in = openerScope;
            if (scoped && (!in || !in->isVisible())) {
                if (!reopenOpener)
                    return;
                reopenOpener();
                in = openNamed(withinName, withinKey);
                if (!in)
                    return;
            }
            if (pressByKey(in, openerKey, screen, QStringLiteral("opening again ")) || scoped || !reopenOpener)
                return;
            // What it stood in went in place (a filter's list dropped down,
            // a hall left and entered again): that is brought back first.
            reopenOpener();
            pressByKey(in, openerKey, screen, QStringLiteral("opening again "));
        };
        // What typing into a field revealed in place (a forum's search and
        // its results): the field pressed alone shows the screen before the
        // typing, so it is typed into again, as a person searches again.
        std::function<void()> reopenRevealed = reopen;
        if (now->field)
            reopenRevealed = [this, reopen, openerKey, screen] {
                reopen();
                const QWidget* focus = _driver.focusWidget();
                if (!focus || !fieldText(focus))
                    return;
                setStep(screen, QStringLiteral("typing again into ") + openerKey);
                _driver.key(Qt::Key_A, Qt::ControlModifier);
                _driver.type(TYPED_INTO_FIELDS);
                _driver.key(Qt::Key_Return);
                _driver.settle(screen, openerKey);
            };

        const QString at = currentLocation();
        if (!isAt(locationPK) && !at.isEmpty()) {
            // A link to another location: nothing of the last one stays over it.
            const QString there = nameOf(at) + QStringLiteral(" via ") + screen;
            // What stays over it is named, and closed as a user would, so
            // that the walk goes on from the new screen alone.
            for (QWidget* p : _driver.popups()) {
                if (!popupsBefore.contains(p))
                    continue;
                if (!staysOverMoves(p))
                    _report.fail(there, now->name, QStringLiteral("a popup is left open over the next screen: ") + WalkDriver::describe(p));
                _driver.closePopup(p, there);
            }
            for (QWidget* w : _driver.windows()) {
                _report.fail(there, now->name, QStringLiteral("a window is left open over the next screen: ") + WalkDriver::describe(w));
                _driver.key(Qt::Key_Escape);
            }
            _reached.insert(at);
            // The way it came in by; a location with a directory row too,
            // whose row may be folded away (the phone's menu keeps the
            // attendee's hall shut). From the phone's menu, opened again
            // first; not from a window: the walk would go on from there, that
            // deep, and meet the frame's controls first where it goes no deeper.
            auto* phone = phoneFrame();
            const bool inMenu = phone && scope.within && scope.within == phone->sideMenu();
            if (!_routes.contains(at) && (!scope.within || inMenu) && scope.only.isEmpty())
                _routes.insert(at, Route{locationPK, now->key, inMenu ? scope.reopen : std::function<void()>()});
            arrive(there, now->name, true);
            if (!_watched.contains(at) && playsVideo(at))
                watchVideo(there);
            // The run of the first location's links presses that screen
            // shallow, and walks the links it enters in full.
            const bool fromFirst = locationPK == _venue.first().pk;
            if (!_visited.contains(at) && depth < MAX_DEPTH && (!_shallow || (_part.firstLinks && depth == 0))
                && walksHere(at, !scope.within && !_frameKeys.contains(now->key), fromFirst)) {
                const QScopedValueRollback<bool> deep(_shallow, false);
                visit(there, at, depth + 1);
            }
        } else {
            QList<QWidget*> opened;
            for (QWidget* p : _driver.popups()) {
                if (!popupsBefore.contains(p))
                    opened << p;
            }
            QList<QWidget*> windows;
            for (QWidget* w : _driver.windows()) {
                if (!windowsBefore.contains(w))
                    windows << w;
            }
            if (opened.isEmpty() && windows.isEmpty() && (menuBefore || !menuOpen()) && shownKeys() != keysBefore) {
                lastInPlace = true;
                inPlace.removeAll(openerKey);
                inPlace << openerKey;
            }
            const auto openedScreen = [&](QWidget* opened, const QString& kind) {
                const QPointer<QWidget> top(opened);
                const QString name = screen + QStringLiteral(" / ") + WalkDriver::describe(top);
                arrive(name, now->name);
                // It may have gone by itself meanwhile.
                if (!top || !top->isVisible())
                    return;
                // Its content: something besides its title and its closing controls.
                QList<QRect> closers;
                for (const Control& k : _driver.controls(top)) {
                    if (closing.match(k.name).hasMatch())
                        closers << k.shown.toAlignedRect();
                }
                for (const QWidget* w : titleBars(top))
                    closers << _driver.toWindow(w, QRectF(w->rect())).toAlignedRect();
                if (!saysWhereItStands(top) && !hasContent(_driver.surface().picture(),
                                _driver.toWindow(top, QRectF(top->rect())).toAlignedRect(), closers))
                    _report.fail(name, now->name, QStringLiteral("the %1 opened with nothing in it").arg(kind));
                if (depth < MAX_DEPTH && !_shallow)
                    pressAll(name, locationPK, Scope{top, {}, reopen}, depth + 1);
            };
            if (!opened.isEmpty()) {
                openedScreen(opened.last(), QStringLiteral("popup"));
            } else if (!windows.isEmpty()) {
                openedScreen(windows.last(), QStringLiteral("window"));
            } else if (menuOpen() && !menuBefore) {
                const QString menuScreen = screen + QStringLiteral(" / side menu");
                arrive(menuScreen, now->name);
                if (depth < MAX_DEPTH && !_shallow) {
                    auto* phone = phoneFrame();
                    // A row that closes the menu without moving (the location the
                    // attendee is in) leaves the next rows to a menu opened again.
                    pressAll(menuScreen, locationPK, Scope{phone ? phone->sideMenu() : nullptr, {}, reopen}, depth + 1);
                }
            } else if (depth < MAX_DEPTH && !_shallow && (!scope.within || guard)) {
                // What the press revealed in place: a menu, an expanded tree, a new page.
                QSet<QString> revealed = shownKeys();
                revealed.subtract(keysBefore);
                if (!revealed.isEmpty()) {
                    const QString shown = screen + QStringLiteral(" / after ") + now->name;
                    arrive(shown, now->name);
                    // Within a window, what a later press folded away comes
                    // back with the window opened afresh and this press made
                    // again: pressed again as it stands, it may fold too.
                    std::function<void()> again = reopenRevealed;
                    if (scope.within && scope.within != &_driver.client() && scope.reopen)
                        again = [this, reopenRevealed, withinName, withinKey, screen] {
                            if (QWidget* open = openNamed(withinName, withinKey))
                                closeScreen(open, screen);
                            reopenRevealed();
                        };
                    // The header's opener (its Directory) is a toggle:
                    // pressed while what it revealed still shows, it puts it
                    // away; a person presses it only to bring back what is
                    // gone. Other openers (a booth's Information, the people
                    // panel's Advanced search) show their first page again,
                    // which also puts away what a press there dropped down.
                    else if (!scope.within && inHeader(now->widget))
                        again = [this, reopenRevealed, revealed] {
                            if (!shownKeys().intersects(revealed))
                                reopenRevealed();
                        };
                    pressAll(shown, locationPK, Scope{guard ? guard.data() : scope.within, revealed, again}, depth + 1);
                }
            } else if (depth >= MAX_DEPTH || _shallow) {
                // What a press the walk goes no deeper from revealed in
                // place (a reply form under a message) stays on the screens
                // after it: its controls are not theirs to press.
                QSet<QString> revealed = shownKeys();
                revealed.subtract(keysBefore);
                for (const Control& k : _driver.controls(nullptr, true)) {
                    if (revealed.contains(k.key))
                        _beyondDepth.insert(pathOf(k, locationPK));
                }
            }
        }
        restore(screen, locationPK, popupsBefore, menuBefore);
        if (!locationPK.isEmpty() && !isAt(locationPK)) {
            _report.note(QStringLiteral("%1: left %2 for %3 and found no way back: its other controls stay unpressed")
                             .arg(screen, locationPK, currentLocation()));
            return Step::Stop;
        }
        closeWindowsSince(screen, now->name, windowsBefore);
        return Step::Next;
    };
    const auto noteWent = [&](const Control& c, const QString& why) {
        // The same control pressed on another screen of the location (a
        // reply form's Cancel, left open by a press the walk went no deeper
        // from), or of any location for a part of the frame (the networking
        // bar's search), was pressed: the rest fail once the part is walked.
        // Nor is what a press the walk went no deeper from revealed.
        const QString path = pathOf(c, locationPK);
        if (settled(path) || inDeletedMessage(c.key))
            return;
        if (!_wentUnpressed.contains(path))
            _wentUnpressed.insert(path, {screen, c.name, why});
        if (qEnvironmentVariableIsSet("VX_WALK_DEBUG"))
            noteWhereLooked(screen, c, guard);
    };
    QList<Control> went;
    for (const Control& c : controls) {
        const Step step = pressOne(c);
        if (step == Step::Went)
            went << c;
        if (step == Step::Stop) {
            // The screen went for good: what went on it stays unpressed.
            for (const Control& w : std::as_const(went))
                noteWent(w, QStringLiteral("its screen went for good"));
            return;
        }
    }
    // What went as another press changed the screen, a person finds on the
    // screen brought back afresh: a window or popup opened again as it was
    // opened, a location left and entered again.
    if (went.isEmpty())
        return;
    const auto bringBack = [&] {
        if (!afresh(screen, locationPK, scope, reopenScreen))
            return false;
        inPlace.clear();
        lastInPlace = false;
        reopenedSincePress = true;
        return true;
    };
    if (!bringBack()) {
        for (const Control& c : std::as_const(went))
            noteWent(c, QStringLiteral("its screen cannot be brought back afresh"));
        return;
    }
    // One of them may take the screen away again (a booth's welcome gone
    // with the chat it opened): it is brought back once more for the next.
    // What they open is seen and closed, not walked: the screens behind them
    // were walked from the first press of their kind, and the run's own
    // posts have changed them since.
    const QScopedValueRollback<bool> shallow(_shallow, true);
    bool pressedSince = false;
    for (qsizetype i = 0; i < went.size(); ++i) {
        Step step = pressOne(went[i]);
        if (step == Step::Went && pressedSince && bringBack()) {
            pressedSince = false;
            step = pressOne(went[i]);
        }
        if (step == Step::Next)
            pressedSince = true;
        if (step == Step::Went)
            noteWent(went[i], QStringLiteral("the screen brought back afresh does not show it"));
        if (step == Step::Stop) {
            for (qsizetype j = i + 1; j < went.size(); ++j)
                noteWent(went[j], QStringLiteral("its screen went for good"));
            return;
        }
    }
}

bool Walk::afresh(const QString& screen, const QString& locationPK, const Scope& scope,
                  const std::function<void()>& reopenScreen)
{
    // A window or popup: closed and opened again as it was opened.
    if (scope.within) {
        if (!scope.reopen)
            return false;
        reopenScreen();
        return true;
    }
    // A location's own screen: the attendee goes to the first location and
    // comes back, as to any other, where the way back is known (a location
    // that a filtered list's row led to has none). What a press showed in
    // place there is then shown again by its presses.
    const QString first = _venue.first().pk;
    const bool inTree = std::any_of(_venue.cbegin(), _venue.cend(), [&](const VenueLocation& l) { return l.pk == locationPK; });
    bool entered = false;
    if (!locationPK.isEmpty() && locationPK != first && isAt(locationPK) && (inTree || _routes.contains(locationPK))) {
        setStep(screen, QStringLiteral("leaving to come back afresh"));
        if (!enterPK(first, screen) || !returnTo(locationPK, screen, 0))
            return false;
        _driver.settle(screen, QStringLiteral("coming back"));
        waitForFades();
        entered = true;
    }
    if (scope.reopen) {
        reopenScreen();
        return true;
    }
    return entered;
}

void Walk::restore(const QString& screen, const QString& locationPK, const QList<QPointer<QWidget>>& popupsBefore,
                   bool menuBefore)
{
    for (int round = 0; round < 5; ++round) {
        QList<QWidget*> extra;
        for (QWidget* p : _driver.popups()) {
            if (!popupsBefore.contains(p))
                extra << p;
        }
        if (extra.isEmpty())
            break;
        if (!_driver.closePopup(extra.last(), screen)) {
            _report.fail(screen, WalkDriver::describe(extra.last()), QStringLiteral("the popup does not close"));
            break;
        }
    }
    if (menuOpen() && !menuBefore)
        closeSideMenu(screen);
    if (!locationPK.isEmpty() && !isAt(locationPK)) {
        if (qEnvironmentVariableIsSet("VX_WALK_DEBUG"))
            _report.note(QStringLiteral("%1: at %2, back to %3").arg(screen, currentLocation(), locationPK));
        returnTo(locationPK, screen, 0);
    }
}

void Walk::closeSideMenu(const QString& screen)
{
    auto* phone = phoneFrame();
    if (phone && phone->dragArea() && phone->dragArea()->isVisible()) {
        // The main area's handle, dragged back over the menu.
        QWidget* handle = phone->dragArea();
        const QPointF from = _driver.toWindow(handle, QPointF(handle->rect().center()));
        _driver.drag(from, QPointF(4, from.y()));
        _driver.waitUntil([&] { return !menuOpen(); }, 2000);
    }
    if (menuOpen())
        _report.fail(screen, QStringLiteral("the side menu's handle"), QStringLiteral("the side menu does not close"));
}

bool Walk::returnTo(const QString& pk, const QString& screen, int depth)
{
    if (isAt(pk))
        return true;
    const bool inTree = std::any_of(_venue.cbegin(), _venue.cend(), [&](const VenueLocation& l) { return l.pk == pk; });
    if (inTree && enterPK(pk, screen))
        return true;
    // Without a directory row to press, the walk takes the way it came in
    // by again.
    const auto route = _routes.constFind(pk);
    if (route == _routes.cend() || depth > MAX_DEPTH)
        return false;
    // The directory left open covers the way.
    if (menuOpen())
        closeSideMenu(screen);
    if (!returnTo(route->from, screen, depth + 1))
        return false;
    if (route->reopen)
        route->reopen();
    if (!pressByKey(nullptr, route->key, screen, QStringLiteral("going back by "))
        || !_driver.waitUntil([&] { return isAt(pk); }, LOCATION_BOUND_MS))
        return false;
    _driver.settle(screen, nameOf(pk));
    return true;
}

void Walk::noteWhereLooked(const QString& screen, const Control& control, const QWidget* within)
{
    const auto shown = [](const QWidget* w) { return w && w->isVisible() ? QStringLiteral("shown") : QStringLiteral("not shown"); };
    _driver.shoot(screen + QStringLiteral("-went"));
    _report.note(QStringLiteral("  looked for [%1] within %2 (%3)")
                     .arg(control.key, within ? WalkDriver::describe(within) : QStringLiteral("the stage"), shown(within)));
    for (const QWidget* p : _driver.popups())
        _report.note(QStringLiteral("  popup %1 (%2)").arg(WalkDriver::describe(p), shown(p)));
    for (const Control& n : _driver.controls(within, true, true))
        _report.note(QStringLiteral("  there: %1 [%2]").arg(n.name, n.key));
}

bool Walk::pressByKey(const QWidget* in, const QString& key, const QString& screen, const QString& doing)
{
    const auto pressIt = [&] {
        // One the screen's own presses pushed beyond its list's fold (a
        // forum grown by the walk's posts, a form opened above it) is
        // scrolled to, as a person scrolls to it.
        for (const Control& c : _driver.controls(in, false, true)) {
            if (c.key != key || !(c.fold || c.cut))
                continue;
            setStep(screen, QStringLiteral("scrolling to ") + c.name);
            waitForFades();
            bool ignored = false;
            _driver.scrollInto(c, in, ignored);
            break;
        }
        for (const Control& c : _driver.controls(in)) {
            if (c.key != key)
                continue;
            setStep(screen, doing + c.name);
            _driver.hover(c.point);
            _driver.press(c);
            _driver.settle(screen, c.name);
            return true;
        }
        return false;
    };
    if (pressIt())
        return true;
    // A phone webcast's control bar hides a few seconds after it shows: a
    // person taps the picture to bring it back.
    for (mobile::KestrovaWebcastPhone* phone : _driver.client().findChildren<mobile::KestrovaWebcastPhone*>()) {
        QWidget* picture = phone->videoGroup();
        if (!phone->isVisible() || phone->areControlsShown() || !picture
            || !key.startsWith(WalkDriver::keyOf(phone->controlsPH()) + u'/'))
            continue;
        setStep(screen, QStringLiteral("tapping the picture for its controls"));
        const QPointer<mobile::KestrovaWebcastPhone> shown(phone);
        _driver.press(_driver.toWindow(picture, QPointF(picture->rect().center())));
        _driver.waitUntil([&] { return !shown || shown->areControlsShown(); }, 1000);
        return pressIt();
    }
    return false;
}

void Walk::watchVideo(const QString& screen)
{
    const QString pk = currentLocation();
    _watched.insert(pk);
    if (!recordPlaysVideo()) {
        _report.note(QStringLiteral("%1: its record shows no video now (not started, ended or slides only)").arg(pk));
        return;
    }
    setStep(screen, QStringLiteral("watching the webcast"));
    // The promotional board and the halls' jumbotrons play pictures and
    // clips of their own: only a webcast's video area must move.
    const auto webcastVideos = [&] {
        QList<platform::media::VideoView*> videos;
        for (auto* v : _driver.client().findChildren<platform::media::VideoView*>()) {
            bool board = false;
            for (QWidget* w = v; w && !board; w = w->parentWidget())
                board = qobject_cast<attendee::promotion::PromotionView*>(w)
                        || qobject_cast<attendee::JumbotronPlayer*>(w);
            if (v->isVisible() && !board && v->width() >= 8 && v->height() >= 8)
                videos << v;
        }
        return videos;
    };
    // The first frame, on a video of which something shows.
    platform::media::VideoView* video = nullptr;
    _driver.waitUntil(
        [&] {
            for (auto* v : webcastVideos()) {
                if (!v->frame().isNull() && !uncoveredPoints(_driver.surface(), v).isEmpty()) {
                    video = v;
                    return true;
                }
            }
            return false;
        },
        FIRST_FRAME_BOUND_MS);
    _driver.checkProgress(screen, QStringLiteral("the video area"));
    checkLog(screen, QStringLiteral("the video area"));
    const QList<platform::media::VideoView*> videos = webcastVideos();
    if (!video) {
        if (videos.isEmpty())
            _report.fail(screen, QStringLiteral("the video area"), QStringLiteral("the webcast shows no video"));
        else if (std::all_of(videos.cbegin(), videos.cend(), [&](auto* v) { return uncoveredPoints(_driver.surface(), v).isEmpty(); }))
            _report.fail(screen, QStringLiteral("the video area"), QStringLiteral("the video is covered: nothing of it shows"));
        else
            _report.fail(screen, QStringLiteral("the video area"),
                         QStringLiteral("no frame arrived within %1 s").arg(FIRST_FRAME_BOUND_MS / 1000));
        if (qEnvironmentVariableIsSet("VX_WALK_DEBUG")) {
            for (auto* v : videos) {
                const QPointF middle = _driver.toWindow(v, QRectF(v->rect())).center();
                for (const QWidget* w = _driver.widgetAt(middle); w; w = w->parentWidget())
                    _report.note(QStringLiteral("  over the video's middle: %1 #%2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName()));
            }
        }
        _driver.shoot(screen + QStringLiteral("-no-video"));
        return;
    }
    const QImage first = _driver.surface().picture();
    _driver.pause(1000);
    const QImage second = _driver.surface().picture();
    const QString fault = videoFault(_driver.surface(), video, first, second);
    if (!fault.isEmpty())
        _report.fail(screen, QStringLiteral("the video area"), fault);
    _driver.shoot(screen + QStringLiteral("-video"));
}

void Walk::pressControl(const QString& screen, const Control& control, const QString& doing, bool settle)
{
    setStep(screen, doing + control.name);
    _driver.hover(control.point);
    _driver.press(control);
    if (settle)
        _driver.settle(screen, control.name);
}

std::optional<Control> Walk::findInSettings(const QString& screen, const QRegularExpression& entry, QList<Way>* way)
{
    std::optional<Control> found = _driver.find(entry);
    // Through the menu to its settings, as far as the entry needs.
    const QRegularExpression menu(_phone ? QStringLiteral("menu") : QStringLiteral("setting"), Option::CaseInsensitiveOption);
    const QRegularExpression settings(QStringLiteral("setting"), Option::CaseInsensitiveOption);
    for (const QRegularExpression& opener : {menu, settings}) {
        if (found)
            break;
        if (const auto open = _driver.find(opener)) {
            if (way)
                way->append({open->key, open->point});
            pressControl(screen, *open, QStringLiteral("opening "));
            found = _driver.find(entry);
        }
    }
    return found;
}

bool Walk::pressWay(const QString& screen, const Way& step)
{
    // The control of that key; once its words are another language's, the
    // one at the place it was, as a person who cannot read them finds it.
    if (pressByKey(nullptr, step.key, screen, QStringLiteral("pressing ")))
        return true;
    for (const Control& c : _driver.controls()) {
        if (c.shown.contains(step.point)) {
            pressControl(screen, c);
            return true;
        }
    }
    return false;
}

QSet<QString> Walk::shownWords() const
{
    // Words alone: what holds a figure (a clock, a count) changes by itself.
    static const QRegularExpression words(QStringLiteral("^\\D*\\p{L}\\D*$"));
    QSet<QString> out;
    for (const QWidget* w : _driver.client().findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QString text;
        if (const auto* b = qobject_cast<const platform::ui::Button*>(w))
            text = b->label();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            text = b->text();
        else if (const auto* l = qobject_cast<const platform::ui::Label*>(w))
            text = l->text();
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            text = l->text();
        text = text.simplified();
        if (words.match(text).hasMatch())
            out.insert(text);
    }
    return out;
}

common::systemlang::SystemLanguageSelection* Walk::shownChooser() const
{
    for (auto* chooser : _driver.client().findChildren<common::systemlang::SystemLanguageSelection*>()) {
        if (chooser->isVisible())
            return chooser;
    }
    return nullptr;
}

common::systemlang::SystemLanguageSelection* Walk::openLanguages(const QString& screen, QList<Way>& way,
                                                                  QSet<QString>& words)
{
    static const QRegularExpression language(QStringLiteral("^\\w+ 'language'"), Option::CaseInsensitiveOption);
    if (way.isEmpty()) {
        QList<Way> found;
        const std::optional<Control> entry = findInSettings(screen, language, &found);
        if (!entry) {
            _report.fail(screen, {}, QStringLiteral("no Language entry in the %1")
                                         .arg(_phone ? QStringLiteral("side menu's settings") : QStringLiteral("settings menu")));
            _driver.shoot(screen);
            return nullptr;
        }
        words += shownWords();
        way = found << Way{entry->key, entry->point};
        pressControl(screen, *entry);
    } else {
        for (qsizetype i = 0; i < way.size(); ++i) {
            if (i == way.size() - 1)
                words += shownWords();
            if (!pressWay(screen, way[i])) {
                _report.fail(screen, way[i].key, QStringLiteral("the way to the language chooser taken the first time is not on screen"));
                _driver.shoot(screen);
                return nullptr;
            }
        }
    }
    common::systemlang::SystemLanguageSelection* chooser = nullptr;
    _driver.waitUntil([&] { return (chooser = shownChooser()) && inSight(chooser); }, LOCATION_BOUND_MS);
    if (!chooser) {
        _report.fail(screen, way.last().key, QStringLiteral("opened no language chooser"));
        _driver.shoot(screen);
        return nullptr;
    }
    waitForFades();
    words += shownWords();
    arrive(screen, way.last().key);
    return chooser;
}

bool Walk::awaitRestart(const QString& screen, const QString& control)
{
    auto& access = mobile::MobileAccessLayer::manager();
    // The frame goes with the client that ends; the new one shows the
    // event where the attendee was.
    const bool started = _driver.waitUntil(
        [&] {
            const QWidget* frame = _driver.client().applicationUI();
            return (!_frame || frame != _frame.data()) && access.appRunning() && frame && frame->isVisible()
                   && !currentLocation().isEmpty() && _driver.veil().isEmpty() && !_driver.controls(nullptr, true).isEmpty();
        },
        LOCATION_BOUND_MS * 2);
    _frame = _driver.client().applicationUI();
    if (!started) {
        _report.fail(screen, control, QStringLiteral("the client did not start again and show its event (location '%1', "
                                                     "running %2, veil '%3')")
                                          .arg(currentLocation())
                                          .arg(access.appRunning())
                                          .arg(_driver.veil()));
        _driver.shoot(screen + QStringLiteral("-no-restart"));
        return false;
    }
    // What opens by itself over the event (the first visit's help) is closed.
    _driver.pause(500);
    for (QWidget* popup : _driver.popups())
        _driver.closePopup(popup, screen);
    checkLog(screen, control);
    return true;
}

bool Walk::chooseLanguage(const QString& screen, common::systemlang::SystemLanguageSelection* chooser,
                          const QString& wanted, QString* chosen)
{
    const QString marked = chooser->selectedValue();
    common::systemlang::SystemLanguageSelectionItemRenderer* row = nullptr;
    for (int i = 0; i < chooser->rowCount() && !row; ++i) {
        const QString value = chooser->row(i)->data().locale;
        if (wanted.isEmpty() ? value != marked : value == wanted)
            row = chooser->row(i);
    }
    if (!row) {
        _report.fail(screen, {}, wanted.isEmpty() ? QStringLiteral("the chooser offers no other language than '%1'").arg(marked)
                                                  : QStringLiteral("the chooser no longer offers '%1'").arg(wanted));
        return false;
    }
    const QString name = QStringLiteral("row '%1'").arg(row->data().displayName);
    const QImage before = row->grab().toImage();
    setStep(screen, QStringLiteral("pressing ") + name);
    const QPointF at = _driver.toWindow(row, QPointF(row->rect().center()));
    _driver.hover(at);
    _driver.press(at);
    _driver.settle(screen, name);
    if (chooser->selectedValue() != row->data().locale || row->grab().toImage() == before) {
        _report.fail(screen, name, QStringLiteral("the row pressed is not drawn chosen"));
        _driver.shoot(screen);
        return false;
    }
    *chosen = row->data().locale;
    static const QRegularExpression select(QStringLiteral("#selectBtn\\b"));
    const std::optional<Control> button = _driver.find(select);
    if (!button) {
        _report.fail(screen, name, QStringLiteral("the chooser shows no Select"));
        _driver.shoot(screen);
        return false;
    }
    _frame = _driver.client().applicationUI();
    pressControl(screen, *button, QStringLiteral("pressing "), false);
    return awaitRestart(screen, button->name);
}

void Walk::chooseLanguages()
{
    const QString screen = QStringLiteral("languages");
    QList<Way> way;
    QSet<QString> first;
    auto* chooser = openLanguages(screen, way, first);
    if (!chooser)
        return;
    const QString original = chooser->selectedValue();
    QString other;
    if (!chooseLanguage(screen, chooser, {}, &other))
        return;
    const QString there = screen + QStringLiteral(" / ") + other;
    QSet<QString> second;
    if (!(chooser = openLanguages(there, way, second)))
        return;
    if (chooser->selectedValue() != other)
        _report.fail(there, {}, QStringLiteral("the chooser marks '%1', not the language chosen").arg(chooser->selectedValue()));
    QSet<QString> own = second;
    own.subtract(first);
    if (own.isEmpty()) {
        _report.fail(there, {}, QStringLiteral("the client shows no word of its own in '%1'").arg(other));
        _driver.shoot(there);
    }
    QString back;
    if (!chooseLanguage(there, chooser, original, &back))
        return;
    const QString again = screen + QStringLiteral(" / back to ") + original;
    QSet<QString> third;
    if (!(chooser = openLanguages(again, way, third)))
        return;
    QSet<QString> stayed = third;
    stayed.intersect(own);
    if (!stayed.isEmpty()) {
        QStringList list(stayed.cbegin(), stayed.cend());
        list.sort();
        _report.fail(again, {}, QStringLiteral("words of '%1' still show: %2").arg(other, list.join(QStringLiteral(", "))));
        _driver.shoot(again);
    }
    if (chooser->selectedValue() != original)
        _report.fail(again, {}, QStringLiteral("the chooser marks '%1', not the language chosen").arg(chooser->selectedValue()));
    for (QWidget* popup : _driver.popups())
        if (WalkDriver::within(chooser, popup) && !_driver.closePopup(popup, again))
            _report.fail(again, {}, QStringLiteral("the language chooser does not close"));
    _report.note(QStringLiteral("languages: %1 showed %2 words of its own, and none stayed after %3")
                     .arg(other)
                     .arg(own.size())
                     .arg(original));
}

void Walk::refresh()
{
    const QString screen = QStringLiteral("refresh");
    std::optional<Control> entry = findInSettings(screen, RESTARTING);
    if (!entry) {
        _report.fail(screen, {}, QStringLiteral("no Refresh entry in the settings"));
        _driver.shoot(screen);
        return;
    }
    _frame = _driver.client().applicationUI();
    pressControl(screen, *entry);
    if (!_phone) {
        awaitRestart(screen, entry->name);
        return;
    }
    // The phone asks first: its cancel leaves the client as it is, its
    // confirmation starts it again.
    static const QRegularExpression cancel(QStringLiteral("cancel"), Option::CaseInsensitiveOption);
    static const QRegularExpression confirm(QStringLiteral("refresh|\\b(yes|ok)\\b"), Option::CaseInsensitiveOption);
    const auto asking = [&](const QRegularExpression& answer) -> std::optional<Control> {
        for (QWidget* popup : _driver.popups()) {
            if (auto c = _driver.find(answer, popup))
                return c;
        }
        return std::nullopt;
    };
    const std::optional<Control> no = asking(cancel);
    if (!no) {
        _report.fail(screen, entry->name, QStringLiteral("it opens no window asking first with its cancel"));
        _driver.shoot(screen);
        return;
    }
    _driver.shoot(screen + QStringLiteral("-asks"));
    pressControl(screen, *no);
    _driver.pause(1000);
    if (!_frame || _driver.client().applicationUI() != _frame.data() || !mobile::MobileAccessLayer::manager().appRunning()
        || asking(cancel)) {
        _report.fail(screen, no->name, QStringLiteral("the cancel did not leave the client as it was"));
        _driver.shoot(screen + QStringLiteral("-cancelled"));
        return;
    }
    entry = findInSettings(screen, RESTARTING);
    if (!entry) {
        _report.fail(screen, no->name, QStringLiteral("no Refresh entry in the settings after the cancel"));
        return;
    }
    pressControl(screen, *entry);
    const std::optional<Control> yes = asking(confirm);
    if (!yes) {
        _report.fail(screen, entry->name, QStringLiteral("it opens no window asking first with its confirmation"));
        _driver.shoot(screen);
        return;
    }
    pressControl(screen, *yes, QStringLiteral("pressing "), false);
    awaitRestart(screen, yes->name);
}

void Walk::logOut()
{
    const QString screen = QStringLiteral("log out");
    const QRegularExpression out(QStringLiteral("log ?out|sign ?out"), Option::CaseInsensitiveOption);
    std::optional<Control> entry = findInSettings(screen, out);
    if (!entry && qEnvironmentVariableIsSet("VX_WALK_DEBUG")) {
        for (const Control& c : _driver.controls(nullptr, true))
            _report.note(QStringLiteral("  %1%2").arg(c.reachable ? QString() : QStringLiteral("(covered) "), c.name));
    }
    if (!entry) {
        _report.fail(screen, {},
                     QStringLiteral("no log-out entry on screen in the %1").arg(_phone ? QStringLiteral("side menu") : QStringLiteral("settings menu")));
        _driver.shoot(screen);
        return;
    }
    _driver.shoot(screen);
    pressControl(screen, *entry);
    // It may ask first.
    const QRegularExpression yes(QStringLiteral("\\b(yes|ok|confirm)\\b|log ?out"), Option::CaseInsensitiveOption);
    for (QWidget* popup : _driver.popups()) {
        if (const auto confirm = _driver.find(yes, popup)) {
            _driver.shoot(screen + QStringLiteral("-confirm"));
            setStep(screen, QStringLiteral("pressing ") + confirm->name);
            _driver.press(*confirm);
            _driver.settle(screen, confirm->name);
        }
    }
    auto& access = mobile::MobileAccessLayer::manager();
    if (!_driver.waitUntil([&] { return !access.appRunning(); }, LOCATION_BOUND_MS))
        _report.fail(screen, entry->name, QStringLiteral("the session did not end"));
    checkLog(screen, entry->name);
    _driver.shoot(screen + QStringLiteral("-done"));
}

} // namespace vx::walk
