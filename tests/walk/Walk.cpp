#include "Walk.h"

#include "WalkReport.h"

#include "attendee/infra/view/LocationPlaceholderModule.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/promotion/view/PromotionView.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/mobileStageWebView/view/MobileStageWebView.h"
#include "mobile/attendee/AttendeePhoneApplicationContainer.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/interfaces/StageWebViewEnabledApplicationInterface.h"
#include "platform/logging/Log.h"
#include "platform/media/VideoView.h"
#include "platform/ui/PopupLayer.h"

#include <algorithm>
#include <utility>

namespace vx::walk {

namespace {

using Option = QRegularExpression::PatternOption;

// Kept for the end: a press on them ends the session or leaves the event.
const QRegularExpression LEAVING(QStringLiteral("log ?out|sign ?out|logoff|leave|exit"), Option::CaseInsensitiveOption);

// Keeps the client's error lines for the step that caused them.
class ErrorLines : public platform::logging::LineFormattingTarget {
public:
    explicit ErrorLines(QStringList& lines) : _lines(lines)
    {
        includeCategory = true;
        setLevel(platform::logging::LogLevel::Error);
    }

protected:
    void internalLog(const QString& line, const platform::logging::LogEvent&) override { _lines << line; }

private:
    QStringList& _lines;
};

// The navigation's own rule of what a phone can show.
struct PhoneSupport : attendee::MainApplicationProxyUsingMediator {
    using MainApplicationProxyUsingMediator::isSupportedOnPhone;
};

// Location kinds whose screens the client does not have yet: the placeholder
// that names them is what the walk expects there.
const QStringList NOT_BUILT = {};

bool isWebcast(const QString& type)
{
    return type.contains(QLatin1String("WEBCAST"));
}

// A webcast with video of its own: an external one is a page.
bool playsVideo(const QString& key)
{
    return isWebcast(key) && !key.startsWith(QLatin1String("EXTERNAL_WEBCAST"));
}

} // namespace

Walk::Walk(WalkDriver& driver, WalkReport& report, const QList<VenueLocation>& venue, bool phone)
    : _driver(driver), _report(report), _venue(venue), _phone(phone)
{
    // A phone's directory lists only the locations a phone can show.
    if (_phone) {
        _venue.removeIf([](const VenueLocation& l) {
            return l.depth > 0 && !PhoneSupport::isSupportedOnPhone(l.type);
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

bool Walk::menuOpen() const
{
    auto* phone = qobject_cast<mobile::AttendeePhoneApplicationContainer*>(_driver.client().applicationUI());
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
    return LEAVING.match(control.name).hasMatch();
}

void Walk::checkLog(const QString& screen, const QString& control)
{
    for (const QString& line : std::exchange(_errors, {}))
        _report.fail(screen, control, QStringLiteral("the client logged an error: ") + line);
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

void Walk::arrive(const QString& screen, const QString& control)
{
    setStep(screen, control);
    _driver.settle(screen, control);
    _driver.checkAlerts(screen, control);
    checkLog(screen, control);
    checkPlaceholder(screen, control);
    _driver.look(screen);
    _driver.checkBounds(screen, _driver.controls(nullptr, true));
    _driver.shoot(screen);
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
    arrive(home, {});
    // What opens over the first location by itself (the first visit's help).
    for (QWidget* popup : _driver.popups()) {
        const QString screen = home + QStringLiteral(" / ") + WalkDriver::describe(popup);
        QPointer<QWidget> guard(popup);
        pressAll(screen, first, popup, 1);
        if (guard && _driver.popups().contains(guard.data()) && !_driver.closePopup(guard, screen))
            _report.fail(screen, {}, QStringLiteral("the popup does not close"));
    }
    visit(home, first, 0);

    // Every location of the tree, entered from the directory.
    for (const VenueLocation& location : _venue) {
        if (location.pk == first)
            continue;
        if (NOT_BUILT.contains(location.type)) {
            // Its placeholder is seen through the halls' links.
            _report.note(QStringLiteral("%1 (%2) is not built yet: not entered from the directory").arg(location.name, location.type));
            continue;
        }
        if (!enter(location, home))
            continue;
        _reached.insert(location.pk);
        arrive(location.name, QStringLiteral("from the directory"));
        if (!_visited.contains(location.pk))
            visit(location.name, location.pk, 0);
        if (playsVideo(location.type))
            watchVideo(location.name);
    }
    enter(_venue.first(), QStringLiteral("the end"));
    if (_unpressed > 0)
        _report.note(QStringLiteral("%1 controls left unpressed: the walk's time ran out").arg(_unpressed));
    logOut();
    _report.note(QStringLiteral("walked %1 locations in %2 s").arg(_reached.size()).arg(_clock.elapsed() / 1000));
}

bool Walk::enter(const VenueLocation& location, const QString& screen)
{
    return enterPK(location.pk, screen);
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
                // A phone's menu closes itself as the location opens.
                _driver.waitUntil([&] { return !menuOpen(); }, 2000);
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
    _report.fail(screen, {}, QStringLiteral("no directory row on screen enters %1 (%2)").arg(pk, name));
    _driver.shoot(screen + QStringLiteral("-no-directory"));
    return false;
}

void Walk::visit(const QString& screen, const QString& locationPK, int depth)
{
    _visited.insert(locationPK);
    pressAll(screen, locationPK, nullptr, depth);
}

bool Walk::fullScreen() const
{
    return _driver.window()->windowState() & Qt::WindowFullScreen;
}

void Walk::leaveFullScreen(const QString& screen, const QString& name)
{
    if (!fullScreen())
        return;
    // A user leaves it by the control that took the window there.
    const QString fullScreenName = screen + QStringLiteral(" / full screen");
    _driver.shoot(fullScreenName);
    // The same control, wherever full screen put it.
    for (const Control& n : _driver.controls(nullptr)) {
        if (n.name != name)
            continue;
        setStep(fullScreenName, QStringLiteral("pressing ") + n.name + QStringLiteral(" again"));
        _driver.press(n);
        _driver.settle(fullScreenName, n.name);
        break;
    }
    if (fullScreen())
        _report.fail(fullScreenName, {}, QStringLiteral("the control that went full screen does not leave it"));
}

void Walk::pressAll(const QString& screen, const QString& locationPK, const QWidget* within, int depth)
{
    // The screen's controls as it first shows them; a press may change
    // the screen, which is put back before the next one.
    QList<Control> controls = _driver.controls(within);
    // What closes the screen goes last.
    static const QRegularExpression closing(QStringLiteral("close|cancel|\\x{00d7}"), Option::CaseInsensitiveOption);
    std::stable_partition(controls.begin(), controls.end(),
                          [](const Control& c) { return !closing.match(c.name).hasMatch(); });
    if (qEnvironmentVariableIsSet("VX_WALK_DEBUG")) {
        _report.note(QStringLiteral("%1: %2 controls").arg(screen).arg(controls.size()));
        for (const Control& c : _driver.controls(within, true))
            _report.note(QStringLiteral("  %1%2").arg(c.reachable ? QString() : QStringLiteral("(covered) "), c.name));
    }
    // A press may take the popup away with its controls.
    const QPointer<const QWidget> scope(within);
    for (const Control& c : controls) {
        if (within && !scope)
            return;
        if (_pressed.contains(c.key) || skipped(c))
            continue;
        if (_clock.elapsed() > PRESS_BUDGET_MS) {
            ++_unpressed;
            continue;
        }
        // Find it again: the screen may have moved since.
        std::optional<Control> now;
        for (const Control& n : _driver.controls(within)) {
            if (n.key == c.key) {
                now = n;
                break;
            }
        }
        if (!now || !now->widget)
            continue;
        _pressed.insert(c.key);
        const QList<QWidget*> popupsBefore = _driver.popups();
        const bool menuBefore = menuOpen();
        setStep(screen, QStringLiteral("pointing at ") + now->name);
        _driver.hover(now->point);
        _driver.checkAlerts(screen, QStringLiteral("hovered ") + now->name);
        setStep(screen, QStringLiteral("pressing ") + now->name);
        _driver.press(*now);
        _driver.settle(screen, now->name);
        _driver.checkAlerts(screen, now->name);
        checkLog(screen, now->name);
        leaveFullScreen(screen, now->name);

        const QString at = currentLocation();
        if (!isAt(locationPK) && !at.isEmpty()) {
            // A link to another location.
            const QString there = nameOf(at) + QStringLiteral(" via ") + screen;
            _reached.insert(at);
            arrive(there, now->name);
            if (!_visited.contains(at) && depth < 1)
                visit(there, at, depth + 1);
            if (!_watched.contains(at) && playsVideo(at))
                watchVideo(there);
        } else {
            QList<QWidget*> opened;
            for (QWidget* p : _driver.popups()) {
                if (!popupsBefore.contains(p))
                    opened << p;
            }
            if (!opened.isEmpty()) {
                const QString popupScreen = screen + QStringLiteral(" / ") + WalkDriver::describe(opened.last());
                arrive(popupScreen, now->name);
                // A popup of the phone's side menu lies two levels down.
                if (depth < 3)
                    pressAll(popupScreen, locationPK, opened.last(), depth + 1);
            } else if (menuOpen() && !menuBefore) {
                const QString menuScreen = screen + QStringLiteral(" / side menu");
                arrive(menuScreen, now->name);
                if (depth < 2) {
                    auto* phone = qobject_cast<mobile::AttendeePhoneApplicationContainer*>(
                        _driver.client().applicationUI());
                    pressAll(menuScreen, locationPK, phone ? phone->sideMenu() : nullptr, depth + 1);
                }
            }
        }
        restore(screen, locationPK, popupsBefore, menuBefore);
    }
}

void Walk::restore(const QString& screen, const QString& locationPK, const QList<QWidget*>& popupsBefore,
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
    if (menuOpen() && !menuBefore) {
        auto* phone = qobject_cast<mobile::AttendeePhoneApplicationContainer*>(_driver.client().applicationUI());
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
    if (!locationPK.isEmpty() && !isAt(locationPK)) {
        // A location that only a hall's link reaches has no directory row;
        // the walk goes back to where it came from instead.
        const bool inTree = std::any_of(_venue.cbegin(), _venue.cend(),
                                        [&](const VenueLocation& l) { return l.pk == locationPK; });
        if (inTree)
            enterPK(locationPK, screen);
        else
            _report.note(QStringLiteral("left %1 for %2 and goes on from there").arg(locationPK, currentLocation()));
    }
}

void Walk::watchVideo(const QString& screen)
{
    const QString pk = currentLocation();
    _watched.insert(pk);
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
            if (!v->isVisible() || board || v->width() < 8 || v->height() < 8)
                continue;
            // Slides or a page laid over the video leave no video area on screen.
            const QWidget* top = _driver.widgetAt(_driver.toWindow(v, QRectF(v->rect())).center());
            if (top == v || v->isAncestorOf(top))
                videos << v;
        }
        return videos;
    };
    platform::media::VideoView* video = nullptr;
    bool area = false;
    _driver.waitUntil(
        [&] {
            const auto videos = webcastVideos();
            area = !videos.isEmpty();
            for (auto* v : videos) {
                if (!v->frame().isNull()) {
                    video = v;
                    return true;
                }
            }
            return false;
        },
        FIRST_FRAME_BOUND_MS);
    if (!video && !area) {
        // Slides only, a page, or a webcast that has not started or has ended.
        _report.note(QStringLiteral("%1 shows no video area").arg(screen));
        return;
    }
    if (!video) {
        _report.fail(screen, QStringLiteral("the video area"),
                     QStringLiteral("no frame arrived within %1 s").arg(FIRST_FRAME_BOUND_MS / 1000));
        _driver.shoot(screen + QStringLiteral("-no-video"));
        return;
    }
    const QRect rect = _driver.toWindow(video, QRectF(video->rect())).toRect();
    const QImage before = _driver.window()->grab(rect).toImage();
    _driver.pause(1000);
    const QImage after = _driver.window()->grab(rect).toImage();
    const auto dark = [](const QImage& picture) {
        for (int y = 0; y < picture.height(); y += 4) {
            for (int x = 0; x < picture.width(); x += 4) {
                if (qGray(picture.pixel(x, y)) > 24)
                    return false;
            }
        }
        return true;
    };
    if (before == after)
        _report.fail(screen, QStringLiteral("the video area"), QStringLiteral("the picture did not change in a second"));
    if (dark(after))
        _report.fail(screen, QStringLiteral("the video area"), QStringLiteral("the picture is black"));
    _driver.shoot(screen + QStringLiteral("-video"));
}

void Walk::logOut()
{
    const QString screen = QStringLiteral("log out");
    const QRegularExpression menu(_phone ? QStringLiteral("menu") : QStringLiteral("setting"),
                                  Option::CaseInsensitiveOption);
    const QRegularExpression out(QStringLiteral("log ?out|sign ?out"), Option::CaseInsensitiveOption);
    std::optional<Control> entry = _driver.find(out);
    // Through the menu to its settings, as far as the entry needs.
    const QRegularExpression settings(QStringLiteral("setting"), Option::CaseInsensitiveOption);
    for (const QRegularExpression& opener : {menu, settings}) {
        if (entry)
            break;
        if (const auto open = _driver.find(opener)) {
            setStep(screen, QStringLiteral("opening ") + open->name);
            _driver.press(*open);
            _driver.settle(screen, open->name);
            entry = _driver.find(out);
        }
    }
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
    setStep(screen, QStringLiteral("pressing ") + entry->name);
    _driver.hover(entry->point);
    _driver.press(*entry);
    _driver.settle(screen, entry->name);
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
