#include "WalkDriver.h"

#include "WalkReport.h"

#include "attendee/directory/view/components/DirectoryView.h"
#include "attendee/directory/view/mediators/DirectoryViewMediator.h"
#include "attendee/information/view/components/InformationPanel.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/renderers/ContentListRow.h"
#include "attendee/networking/view/components/search/PeopleGrid.h"
#include "common/forum/model/ForumMessage.h"
#include "common/forum/view/components/MessageContainer.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/view/components/FlatTreeArrayList.h"
#include "common/infra/view/components/TreeList.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "mobile/attendee/AttendeePhoneApplicationContainer.h"
#include "common/infra/view/components/MobileLoggingView.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/phone/attendee/PhoneSettingsView.h"
#include "mobile/phone/infra/view/components/InformationComponent.h"
#include "mobile/phone/itemRenderers/PhoneListRows.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/StageHost.h"
#include "platform/ui/WidgetList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QSet>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <utility>

namespace vx::walk {

namespace ui = platform::ui;

namespace {

QString shortClass(const QObject* object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

QString quoted(QString text)
{
    text = text.simplified();
    if (text.size() > 40)
        text = text.left(39) + QChar(0x2026);
    return u'\'' + text + u'\'';
}

// The text a control shows: its own label, else that of the first label in it.
QString shownText(const QWidget* widget)
{
    if (const auto* b = qobject_cast<const ui::Button*>(widget); b && !b->label().isEmpty())
        return b->label();
    if (const auto* b = qobject_cast<const QAbstractButton*>(widget); b && !b->text().isEmpty())
        return b->text();
    if (const auto* l = qobject_cast<const ui::Label*>(widget); l && !l->text().isEmpty())
        return l->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(widget))
        return e->placeholderText().isEmpty() ? e->text() : e->placeholderText();
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    // What scrolls inside it is its content, not its name: a forum window
    // would take the name of the newest thread, and change it when the
    // walk's own post comes in.
    const auto scrolls = [widget](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != widget; p = p->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(p))
                return true;
        }
        return false;
    };
    for (const auto* l : widget->findChildren<ui::Label*>()) {
        if (l->isVisibleTo(widget) && !l->text().trimmed().isEmpty() && !scrolls(l))
            return l->text();
    }
    return {};
}

QString levelName(const QWidget* w)
{
    return w->objectName().isEmpty() ? shortClass(w) : w->objectName();
}

// A row's place in the list that holds it, if a list's row it is: a row made
// anew (its data changed) goes last among its siblings, not where it shows.
std::optional<int> listRow(const QWidget* w)
{
    const QWidget* up = w;
    for (int level = 0; level < 4 && up; ++level) {
        up = up->parentWidget();
        if (const auto* list = qobject_cast<const ui::WidgetList*>(up)) {
            for (int row = 0; row < list->rowCount(); ++row) {
                if (list->rowWidget(row) == w)
                    return row;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The control's place in the tree: each ancestor by its name and its rank
// among its siblings of that name (a list's row by its place in the list),
// so that siblings alike are told apart
// and a screen built again names the same control the same way.
QString ancestry(const QWidget* widget)
{
    QStringList path;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString name = levelName(w);
        // A forum message is named by the message it shows: the walk's own
        // replies come in by push at the end of their thread, and a forum
        // opened again lays the same messages out in the server's order.
        if (const auto* message = qobject_cast<const common::forum::MessageContainer*>(w);
            message && message->msgData()) {
            path.prepend(QStringLiteral("%1@%2").arg(name).arg(qint64(message->msgData()->messageId)));
            continue;
        }
        int rank = 0;
        if (const std::optional<int> row = listRow(w)) {
            rank = *row;
        } else if (const QWidget* parent = w->parentWidget()) {
            // A window closed and kept for later (the chat's invite window)
            // stays in the popups' layer: a window opened again after it
            // is the same window to a person.
            const bool layer = qobject_cast<const ui::PopupLayer*>(parent);
            for (const QObject* sibling : parent->children()) {
                if (sibling == w)
                    break;
                if (sibling->isWidgetType() && levelName(static_cast<const QWidget*>(sibling)) == name
                    && !(layer && static_cast<const QWidget*>(sibling)->isHidden()))
                    ++rank;
            }
        }
        path.prepend(rank ? QStringLiteral("%1[%2]").arg(name).arg(rank) : name);
    }
    return path.join(u'/');
}

bool isField(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        return !e->isReadOnly();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return !e->isReadOnly();
    return false;
}

bool inKiosk(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const attendee::information::InformationPanel*>(w))
            return true;
    return false;
}

bool pointingHand(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor;
}

// A view that answers a tap with its own click (an invitation to type that
// opens the message box), whatever cursor it shows.
bool takesTaps(const QWidget* widget)
{
    const auto* component = qobject_cast<const ui::Component*>(widget);
    return component && component->hasEventListener(QString::fromLatin1(ui::Button::CLICK));
}

// Rows that take taps themselves, without a pointing hand: a phone shows no
// pointer. A list row that leads nowhere (a speaker without a biography or
// link) says so.
bool tappableRow(const QWidget* widget)
{
    if (const auto* row = qobject_cast<const mobile::PhoneListRow*>(widget))
        return row->takesTaps();
    return qobject_cast<const mobile::PhoneSettingsRow*>(widget) != nullptr;
}

// A row's picture with an action of its own (a file row's Add to
// Briefcase): a press at it must run that action, not the row's.
bool actionPicture(const QWidget* widget)
{
    const auto* picture = qobject_cast<const attendee::RowIconButton*>(widget);
    return picture && picture->hasAction();
}

// A toggle already chosen (a board's current tool) may let presses by: a
// press has nothing more to choose there.
bool chosenToggle(const QWidget* widget)
{
    if (const auto* toggle = qobject_cast<const ui::ToggleButton*>(widget))
        return toggle->isSelected();
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->isCheckable() && button->isChecked();
}

// A control's text for a list row: what the model says of it.
QString rowText(const ui::List* list, int row)
{
    if (const auto* tree = qobject_cast<const infra::TreeList*>(list); tree && tree->dataProvider()) {
        if (const infra::TreeNodePtr node = tree->dataProvider()->nodeAt(row)) {
            for (const char* property : {"entryPK", "label", "name"}) {
                const QVariant v = node->property(QString::fromLatin1(property));
                if (v.isValid() && !v.toString().isEmpty())
                    return v.toString();
            }
        }
    }
    return list->rowText(row);
}

} // namespace

StageSurface::StageSurface(platform::ui::StageHost& host, QWidget& stage)
    : Surface(host.window()), _host(host), _stage(stage)
{
}

QRectF StageSurface::toWindow(const QWidget* widget, const QRectF& local) const
{
    return _host.toWindow(widget, local);
}

QWidget* StageSurface::widgetAt(QPointF windowPoint) const
{
    // A view placed over the window takes the press before the stage.
    QWidget* over = window()->childAt(windowPoint.toPoint());
    auto* view = qobject_cast<QGraphicsView*>(window());
    const QWidget* viewport = view ? view->viewport() : nullptr;
    if (over && viewport && over != viewport && !viewport->isAncestorOf(over))
        return over;
    if (!view)
        return window();
    // The topmost of what the scene draws there: the stage, or a window it
    // opened (a drop-down list), drawn over it.
    const QPoint inViewport = (windowPoint - QPointF(viewport->pos())).toPoint();
    for (QGraphicsItem* item : view->items(inViewport)) {
        auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item);
        if (!proxy || !proxy->widget() || !proxy->isVisible())
            continue;
        const QPointF local = proxy->mapFromScene(view->mapToScene(inViewport));
        QWidget* top = proxy->widget();
        if (!QRectF(top->rect()).contains(local))
            continue;
        QWidget* hit = top->childAt(local.toPoint());
        return hit ? hit : top;
    }
    return window();
}

// Which widget a press and its release go to first: the one the window
// hands it to, before it travels up to the parents that did not take it. A
// scene's view only passes it on to the widget embedded where it lands.
class ReleaseWatch : public QObject {
public:
    ReleaseWatch() { qApp->installEventFilter(this); }
    ~ReleaseWatch() override { qApp->removeEventFilter(this); }
    // `aimed`: the widget a press is meant for, if any.
    void arm(QEvent::Type type, const QWidget* aimed = nullptr)
    {
        _armed = type;
        if (type == QEvent::MouseButtonPress) {
            _pressReceiver = nullptr;
            _aimed = aimed;
            _judged = aimed != nullptr;
            _wentPast.clear();
        } else {
            _receiver = nullptr;
        }
    }
    // The widget that took the release; none when it went up to a window
    // unheeded (a holder that only hears its parts' clicks).
    QWidget* receiver() const { return _receiver && !_receiver->isWindow() ? _receiver.data() : nullptr; }
    QWidget* pressReceiver() const { return _pressReceiver; }
    QString wentPast() const { return _wentPast; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (_armed != QEvent::None && event->type() == _armed && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            auto* view = qobject_cast<QGraphicsView*>(widget->parentWidget());
            if (!qobject_cast<QGraphicsView*>(widget) && !(view && view->viewport() == widget)) {
                if (_armed == QEvent::MouseButtonPress) {
                    _pressReceiver = widget;
                    // Told now, while both stand: a control that went on the
                    // way (a list built anew as it closed) never got it.
                    if (_judged && !WalkDriver::within(widget, _aimed))
                        _wentPast = WalkDriver::describe(widget);
                    _armed = QEvent::None;
                } else {
                    // A release no widget takes travels up the parents to
                    // the window: the last one it reached is the one that
                    // took it. Watched until the next press.
                    _receiver = widget;
                }
            }
        }
        return false;
    }

private:
    QEvent::Type _armed = QEvent::None;
    QPointer<QWidget> _receiver;
    QPointer<QWidget> _pressReceiver;
    QPointer<const QWidget> _aimed;
    bool _judged = false;
    QString _wentPast;
};

// When the tablet's directory will have closed itself: its mediator starts a
// timer on each location change, and each cancelled one, that finds it open.
// Watched on the client's facade, which a sign-out makes anew.
class DirectoryCloseWatch {
public:
    explicit DirectoryCloseWatch(const QWidget& client) : _client(client) {}
    ~DirectoryCloseWatch()
    {
        if (const auto facade = _facade.lock()) {
            for (const QString& name : names())
                facade->removeObserver(name, this);
        }
    }
    // The time by which the last close due has run; 0 when none is due.
    qint64 takeDue()
    {
        watch();
        return std::exchange(_due, 0);
    }
    const attendee::directory::DirectoryViewInterface* view() const
    {
        return _client.findChild<const attendee::directory::DirectoryViewInterface*>();
    }

private:
    static QStringList names()
    {
        using Names = attendee::AttendeeNotificationNames;
        return {QString(Names::LOCATION_CHANGED), QString(Names::CHANGE_LOCATION_CANCELLED)};
    }
    void watch()
    {
        const auto facade = infra::ApplicationFacade::getInstance();
        if (_facade.lock() == facade)
            return;
        _facade = facade;
        for (const QString& name : names()) {
            facade->registerObserver(name, this, [this](const platform::mvc::Notification&) {
                const auto* panel = view();
                if (panel && panel->currentState() == attendee::directory::DirectoryViewInterface::TABLET_NORMAL)
                    _due = QDateTime::currentMSecsSinceEpoch() + attendee::directory::DirectoryViewMediator::CLOSE_DELAY_MS;
            });
        }
    }

    const QWidget& _client;
    std::weak_ptr<infra::ApplicationFacade> _facade;
    qint64 _due = 0;
};

WalkDriver::~WalkDriver() = default;

WalkDriver::WalkDriver(mobile::MobileAttendee& client, platform::ui::StageHost& host, WalkReport& report,
                       QString galleryDirectory)
    : _client(client), _host(host), _report(report), _gallery(std::move(galleryDirectory)), _surface(host, client),
      _releases(std::make_unique<ReleaseWatch>()), _directoryCloses(std::make_unique<DirectoryCloseWatch>(client))
{
    _directoryCloses->takeDue();
    // The pictures of an earlier run go; nothing else in the directory.
    QDir().mkpath(_gallery);
    QDir dir(_gallery);
    for (const QString& old : dir.entryList({QStringLiteral("*.png")}, QDir::Files))
        dir.remove(old);
}

// The client's stage in its window, as the stage host draws it scaled.
QWidget* WalkDriver::window() const
{
    return _host.window();
}

qreal WalkDriver::scale() const
{
    return _host.scale();
}

QPointF WalkDriver::toWindow(const QWidget* widget, QPointF local) const
{
    return _host.toWindow(widget, local);
}

QRectF WalkDriver::toWindow(const QWidget* widget, const QRectF& local) const
{
    return _host.toWindow(widget, local);
}

QWidget* WalkDriver::widgetAt(QPointF windowPoint) const
{
    return _surface.widgetAt(windowPoint);
}

void WalkDriver::hover(QPointF windowPoint)
{
    QTest::mouseMove(window()->windowHandle(), windowPoint.toPoint());
    pause(30);
}

void WalkDriver::press(QPointF windowPoint)
{
    press(windowPoint, nullptr);
}

void WalkDriver::press(QPointF windowPoint, const QWidget* aimed)
{
    QWindow* handle = window()->windowHandle();
    const QPoint at = windowPoint.toPoint();
    QTest::mouseMove(handle, at);
    _releases->arm(QEvent::MouseButtonPress, aimed);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
    pause(40);
    _releases->arm(QEvent::MouseButtonRelease);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
    pause(30);
}

QWidget* WalkDriver::releasedOn() const
{
    return _releases->receiver();
}

QWidget* WalkDriver::pressedOn() const
{
    return _releases->pressReceiver();
}

bool WalkDriver::within(const QWidget* inner, const QWidget* outer)
{
    for (const QWidget* w = inner; w && outer; w = w->parentWidget()) {
        if (w == outer)
            return true;
    }
    return false;
}

QString WalkDriver::pressWentPast() const
{
    return _releases->wentPast();
}

void WalkDriver::press(const Control& control)
{
    press(control.point, control.widget);
}

void WalkDriver::drag(QPointF from, QPointF to)
{
    QWindow* handle = window()->windowHandle();
    QTest::mouseMove(handle, from.toPoint());
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    constexpr int STEPS = 8;
    for (int i = 1; i <= STEPS; ++i) {
        const QPointF at = from + (to - from) * (qreal(i) / STEPS);
        // A move with the button held: QTest's move carries the pressed buttons.
        QTest::mouseMove(handle, at.toPoint());
        pause(15);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    pause(30);
}

void WalkDriver::wheel(QPointF windowPoint, int steps)
{
    QWindow* handle = window()->windowHandle();
    QTest::mouseMove(handle, windowPoint.toPoint());
    for (int i = 0; i < std::abs(steps); ++i) {
        QWheelEvent event(windowPoint, handle->mapToGlobal(windowPoint), QPoint(), QPoint(0, steps > 0 ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(handle, &event);
        pause(40);
    }
}

void WalkDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // To the window, as a keyboard sends it: what has the focus at that
    // moment takes it, not what had it when the walk looked.
    QTest::keyClick(window()->windowHandle(), key, modifiers);
    pause(30);
}

void WalkDriver::type(const QString& text)
{
    // Key by key to the window, at a fast typist's pace: a field that hands
    // the keyboard on while keys arrive must keep every one, in order.
    for (const QChar c : text) {
        QTest::keyClick(window()->windowHandle(), c.toLatin1());
        pause(10);
    }
    pause(30);
}

QWidget* WalkDriver::focusWidget() const
{
    // The window's scene hands the keyboard to the embedded widget that has
    // its focus: the stage's, or that of a window the stage opened.
    QWidget* focus = QApplication::focusWidget();
    auto* view = qobject_cast<QGraphicsView*>(window());
    if (view && view->scene() && (!focus || focus == view || focus == view->viewport())) {
        if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(view->scene()->focusItem()); proxy && proxy->widget())
            return proxy->widget()->focusWidget() ? proxy->widget()->focusWidget() : proxy->widget();
        return _client.focusWidget();
    }
    return focus;
}

void WalkDriver::pause(int ms)
{
    QTest::qWait(ms);
}

bool WalkDriver::waitUntil(const std::function<bool()>& done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

QRectF WalkDriver::clipped(const QWidget* widget, const QRectF& rect) const
{
    QRectF shown = rect;
    // Up to the stage: what the stage's edge cuts off, the window cuts off.
    for (const QWidget* p = widget; p && p != &_client && !p->isWindow(); p = p->parentWidget())
        shown &= toWindow(p, QRectF(p->rect()));
    return shown;
}

void WalkDriver::addControl(QList<Control>& out, QWidget* widget, const QRectF& local, const QString& name,
                            const QString& key) const
{
    Control c;
    c.widget = widget;
    c.full = toWindow(widget, local);
    c.shown = clipped(widget, c.full);
    c.name = name;
    c.key = key;
    // The nearest list it lies in that scrolls, and the part of the list
    // that shows: a list grown to its rows inside a scroller (a chat's
    // stream) is scrolled by the scroller.
    QAbstractScrollArea* list = nullptr;
    bool scrolls = false;
    for (QWidget* p = widget; p && !scrolls; p = p->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
        if (!area || area->viewport() != p)
            continue;
        scrolls = area->verticalScrollBar()->maximum() > area->verticalScrollBar()->minimum();
        if (!list || scrolls)
            list = area;
    }
    const QRectF view = list ? clipped(list->viewport(), QRectF(list->viewport()->rect())) : QRectF();
    if (c.shown.isEmpty()) {
        // Beyond a list's fold, where the list itself shows: a person scrolls to it.
        if (scrolls && !view.isEmpty() && c.full.left() < view.right() && c.full.right() > view.left()) {
            c.fold = list;
            c.point = c.full.center();
            out << c;
        }
        return;
    }
    if (scrolls && c.shown.height() < std::min(c.full.height(), view.height()) - 1)
        c.cut = list;
    const QRectF in = c.shown.adjusted(2, 2, -2, -2).isValid() ? c.shown.adjusted(2, 2, -2, -2) : c.shown;
    const QPointF c0 = in.center();
    for (const QPointF p : {c0, in.topLeft(), in.topRight(), in.bottomLeft(), in.bottomRight(), QPointF(c0.x(), in.top()),
                            QPointF(c0.x(), in.bottom()), QPointF(in.left(), c0.y()), QPointF(in.right(), c0.y())}) {
        const QWidget* hit = widgetAt(p);
        if (hit == widget || widget->isAncestorOf(hit)) {
            c.point = p;
            c.reachable = true;
            break;
        }
    }
    if (!c.reachable)
        c.point = c.shown.center();
    out << c;
}

QList<Control> WalkDriver::controls(const QWidget* within, bool all, bool folded) const
{
    if (!within)
        within = &_client;
    QList<Control> out;
    // Rows alike in a list are told apart by their rank among those alike.
    const auto rowKey = [](QHash<QString, int>& seen, const QString& path, const QString& text) {
        const int rank = seen[text]++;
        return path + u'#' + text + (rank ? QStringLiteral("[%1]").arg(rank) : QString());
    };
    // Reading a screen can run its pending layouts, and a layout may make
    // its rows anew (a chat's participant tiles): a widget gone meanwhile is skipped.
    const QList<QWidget*> children = within->findChildren<QWidget*>();
    const QList<QPointer<QWidget>> alive(children.cbegin(), children.cend());
    for (const QPointer<QWidget>& guard : alive) {
        QWidget* w = guard.data();
        if (!w || !w->isVisible() || w->isWindow())
            continue;
        if (auto* grid = qobject_cast<attendee::networking::PeopleGrid*>(w->parentWidget());
            grid && qobject_cast<ui::List*>(w)) {
            // The people grid lays its tiles out in pages, one row of its
            // list each: the tiles of people are what takes presses, not the
            // pages nor the empty tiles that fill the last page.
            QWidget* viewport = grid->view()->viewport();
            const QString base = describe(grid);
            const QString path = ancestry(w);
            for (int i = 0; i < grid->itemCount(); ++i) {
                if (const QVariant item = grid->itemAt(i); !item.isValid() || item.isNull())
                    continue;
                const QRect r = grid->tileRect(i).translated(-grid->horizontalScrollPosition(), 0);
                if (r.intersects(viewport->rect()))
                    addControl(out, viewport, QRectF(r), QStringLiteral("tile %1 of %2").arg(i).arg(base),
                               path + QStringLiteral("#tile%1").arg(i));
            }
        } else if (auto* list = qobject_cast<ui::List*>(w)) {
            if (!list->model())
                continue;
            const QString base = describe(w);
            const QString path = ancestry(w);
            QHash<QString, int> seen;
            QWidget* viewport = list->view()->viewport();
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QRect r = list->view()->visualRect(list->model()->index(row, 0));
                const QString text = rowText(list, row);
                const QString key = rowKey(seen, path, text);
                if (!r.isValid())
                    continue;
                const QString name = QStringLiteral("row %1 %2 of %3").arg(row).arg(quoted(text), base);
                addControl(out, viewport, QRectF(r), name, key);
                // The kiosk's row chosen already, its content beside it:
                // pressing it again shows what shows. (A directory's row of
                // where the attendee is stays a press to judge.)
                if (!out.isEmpty() && out.last().key == key && list->selectedIndex() == row && inKiosk(list))
                    out.last().chosen = true;
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()
                   && !qobject_cast<ui::List*>(w->parentWidget())) {
            // A plain item view: a drop-down list's entries.
            const QString base = describe(w);
            const QString path = ancestry(w);
            QHash<QString, int> seen;
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
                const QRect r = view->visualRect(index);
                const QString text = index.data(Qt::DisplayRole).toString();
                const QString key = rowKey(seen, path, text);
                if (!r.intersects(view->viewport()->rect()) || !(view->model()->flags(index) & Qt::ItemIsEnabled))
                    continue;
                addControl(out, view->viewport(), QRectF(r), QStringLiteral("entry %1 %2 of %3").arg(row).arg(quoted(text), base), key);
                if (!out.isEmpty() && out.last().key == key && view->selectionModel())
                    out.last().chosen = view->selectionModel()->isSelected(index);
            }
        } else if (auto* rows = qobject_cast<ui::WidgetList*>(w)) {
            const QString base = describe(w);
            const QString path = ancestry(w);
            QHash<QString, int> seen;
            for (int row = 0; row < rows->rowCount(); ++row) {
                QWidget* r = rows->rowWidget(row);
                // A row its model does not enable (a heading, a line that
                // only informs) is no control, as in an item view.
                const QAbstractItemModel* model = rows->model();
                if (model && !(model->flags(model->index(row, 0)) & Qt::ItemIsEnabled))
                    continue;
                if (r && r->isVisible())
                    addControl(out, r, QRectF(r->rect()),
                               QStringLiteral("row %1 %2 of %3").arg(row).arg(quoted(shownText(r)), base),
                               rowKey(seen, path, shownText(r)));
            }
        } else if (auto* text = qobject_cast<ui::RichTextView*>(w)) {
            // Its links, found where the pointer would find them.
            const QString base = describe(w);
            QSet<QString> seen;
            for (int y = 2; y < w->height(); y += 6) {
                for (int x = 2; x < w->width(); x += 6) {
                    const QUrl url = text->linkAt(QPoint(x, y));
                    if (url.isEmpty() || seen.contains(url.toString()))
                        continue;
                    seen.insert(url.toString());
                    // Aimed at the middle of the link's first stretch on this
                    // line, not at the edge the grid met first.
                    int end = x;
                    while (end + 1 < w->width() && text->linkAt(QPoint(end + 1, y)) == url)
                        ++end;
                    int top = y;
                    while (top > 0 && text->linkAt(QPoint((x + end) / 2, top - 1)) == url)
                        --top;
                    int bottom = y;
                    while (bottom + 1 < w->height() && text->linkAt(QPoint((x + end) / 2, bottom + 1)) == url)
                        ++bottom;
                    const QPointF middle((x + end) / 2.0, (top + bottom) / 2.0);
                    addControl(out, w, QRectF(middle.x() - 2, middle.y() - 2, 4, 4),
                               QStringLiteral("link %1 in %2").arg(quoted(url.toString()), base),
                               ancestry(w) + u'#' + url.toString());
                }
            }
        } else if (auto* strip = qobject_cast<mobile::InformationTabBar*>(w); strip && strip->count() > 0) {
            // The phone webcast's tabs, drawn by their bar: one control each,
            // where the bar takes its taps.
            const QString base = describe(w);
            const int n = strip->count();
            for (int i = 0; i < n; ++i) {
                const int left = i * w->width() / n;
                const QRectF cell(left, 0, (i + 1) * w->width() / n - left, w->height());
                const qsizetype before = out.size();
                addControl(out, w, cell, QStringLiteral("tab %1 of %2").arg(i).arg(base), ancestry(w) + QStringLiteral("#%1").arg(i));
                if (out.size() > before && i == strip->selectedIndex())
                    out.last().chosen = true;
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            const QString base = describe(w);
            for (int i = 0; i < tabs->count(); ++i)
                addControl(out, w, QRectF(tabs->tabRect(i)),
                           QStringLiteral("tab %1 of %2").arg(quoted(tabs->tabText(i)), base),
                           ancestry(w) + QStringLiteral("#%1").arg(i));
        } else if (qobject_cast<ui::Button*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)
                   || isField(w) || pointingHand(w) || tappableRow(w) || takesTaps(w)) {
            // A part of a control (a button's skin, a field's viewport) is the control itself.
            bool inControl = false;
            for (const QWidget* p = w->parentWidget(); p && p != within && !inControl; p = p->parentWidget())
                inControl = qobject_cast<const ui::Button*>(p) || qobject_cast<const QAbstractButton*>(p)
                            || qobject_cast<const QComboBox*>(p) || isField(p);
            if (inControl)
                continue;
            // A text field takes its presses on its viewport.
            QWidget* target = w;
            if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
                target = area->viewport();
            // A forum message takes its taps on its header rows alone, the
            // hand it shows over its text notwithstanding: a person opens
            // and closes it there.
            QRectF area(target->rect());
            if (const auto* header = w->findChild<QWidget*>(QStringLiteral("header"));
                header && header->isVisible() && w->objectName() == QLatin1String("messageContainer"))
                area = QRectF(header->mapTo(w, QPoint(0, 0)), QSizeF(header->size()));
            const qsizetype before = out.size();
            addControl(out, target, area, describe(w), ancestry(w));
            // A field shown nowhere (its window folded away) adds no control.
            if (isField(w) && out.size() > before)
                out.last().field = true;
            // A button, field or action picture made transparent to the
            // mouse is no part that draws over one: a press at it goes to
            // what lies beneath.
            if (out.size() > before
                && (qobject_cast<ui::Button*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || isField(w)
                    || actionPicture(w))
                && w->testAttribute(Qt::WA_TransparentForMouseEvents) && !chosenToggle(w))
                out.last().passesPresses = true;
        }
    }
    out.removeIf([&](const Control& c) { return c.fold ? !folded : !all && !c.reachable; });
    return out;
}

std::optional<Control> WalkDriver::scrollInto(const Control& control, const QWidget* within, bool& ignored)
{
    const QPointer<QAbstractScrollArea> area = control.fold ? control.fold : control.cut;
    ignored = false;
    int lastValue = -1;
    int unmoved = 0;
    // Bounded: a list that grows as it scrolls (more loaded at its end) ends too.
    for (int step = 0; step < 60 && area; ++step) {
        std::optional<Control> now;
        for (const Control& n : controls(within, false, true)) {
            if (n.key == control.key) {
                now = n;
                break;
            }
        }
        if (!now)
            return std::nullopt;
        const QScrollBar* bar = area->verticalScrollBar();
        const QRectF view = clipped(area->viewport(), QRectF(area->viewport()->rect()));
        const bool whole = !now->fold && now->shown.height() >= std::min(now->full.height(), view.height()) - 1;
        const bool down = now->full.center().y() > view.center().y();
        // A wheel turned as the screen still settles from the last press
        // may not move the list: a person turns it again.
        unmoved = bar->value() == lastValue ? unmoved + 1 : 0;
        const bool atEnd = bar->value() == (down ? bar->maximum() : bar->minimum());
        ignored = !whole && !atEnd && unmoved > 3;
        if (whole || atEnd || unmoved > 3) {
            if (now->fold && qEnvironmentVariableIsSet("VX_WALK_DEBUG"))
                _report.note(QStringLiteral("%1 stays folded: the list at %2 of %3, it at %4,%5 beside %6,%7")
                                 .arg(control.name).arg(bar->value()).arg(bar->maximum()).arg(now->full.top())
                                 .arg(now->full.bottom()).arg(view.top()).arg(view.bottom()));
            return now->fold ? std::nullopt : now;
        }
        lastValue = bar->value();
        if (unmoved)
            pause(250);
        wheel(view.center(), down ? 1 : -1);
    }
    return std::nullopt;
}

QList<QWidget*> WalkDriver::windows() const
{
    QList<QWidget*> out;
    for (QWidget* w : otherWindows(window())) {
        // The stage itself, embedded in the window's scene, is not one.
        if (w != &_client && !w->isAncestorOf(&_client) && w->graphicsProxyWidget() && w != _client.loggingView())
            out << w;
    }
    return out;
}

std::optional<Control> WalkDriver::find(const QRegularExpression& name, const QWidget* within) const
{
    for (const Control& c : controls(within)) {
        if (name.match(c.name).hasMatch())
            return c;
    }
    return std::nullopt;
}

QString WalkDriver::veil() const
{
    if (_client.loadingFlower() && _client.loadingFlower()->isVisible())
        return QStringLiteral("the loading veil");
    if (_client.loaderScreen() && _client.loaderScreen()->isVisible())
        return QStringLiteral("the preloader");
    if (platform::runtime::BusyIndicator::instance().shown())
        return QStringLiteral("the busy indicator");
    return {};
}

bool WalkDriver::settle(const QString& screen, const QString& control)
{
    // What a press starts (a slide, a fade, a call) has begun by now.
    pause(350);
    if (waitUntil([&] { return veil().isEmpty(); }, VEIL_BOUND_MS)) {
        awaitDirectoryClose();
        return true;
    }
    _report.fail(screen, control, QStringLiteral("%1 is still up after %2 s").arg(veil()).arg(VEIL_BOUND_MS / 1000));
    return false;
}

bool WalkDriver::awaitDirectoryClose()
{
    using Panel = attendee::directory::DirectoryViewInterface;
    bool waited = false;
    // A move made meanwhile may set off another.
    for (qint64 due = _directoryCloses->takeDue(); due; due = _directoryCloses->takeDue()) {
        waited = true;
        if (const qint64 left = due - QDateTime::currentMSecsSinceEpoch(); left > 0)
            pause(int(left));
        // Its timer runs late on a loaded machine; then the panel slides up
        // and hides.
        const auto closed = [this] {
            const Panel* panel = _directoryCloses->view();
            return !panel || (panel->currentState() != Panel::TABLET_NORMAL && !panel->isVisible());
        };
        waitUntil(closed, attendee::directory::DirectoryView::SLIDE_MS + 2000);
    }
    return waited;
}

// An information opens in a window that leaves the screen usable (not
// modal); an error alert holds it until it is put away. The information is
// the press's answer: no fault, put away as the alerts are.
bool WalkDriver::isInformation(const QWidget* alert)
{
    const QWidget* popup = alert;
    for (const QWidget* p = alert->parentWidget(); p; popup = p, p = p->parentWidget()) {
        if (auto* layer = qobject_cast<const ui::PopupLayer*>(p))
            return layer->contains(const_cast<QWidget*>(popup)) && !layer->isModal(const_cast<QWidget*>(popup));
    }
    return false;
}

void WalkDriver::checkAlerts(const QString& screen, const QString& control)
{
    for (int round = 0; round < 4; ++round) {
        infra::AlertWindow* shown = nullptr;
        for (auto* alert : _client.findChildren<infra::AlertWindow*>()) {
            if (alert->isVisible())
                shown = alert;
        }
        if (!shown)
            return;
        if (!isInformation(shown))
            _report.fail(screen, control, QStringLiteral("an error alert says %1").arg(quoted(shown->message())));
        QWidget* popup = shown;
        for (QWidget* p : popups()) {
            if (p == shown || p->isAncestorOf(shown))
                popup = p;
        }
        shoot(screen + QStringLiteral("-alert"));
        if (!closePopup(popup, screen))
            return;
    }
}

bool WalkDriver::exempt(const QWidget* widget) const
{
    // The phone's open side menu slides the main area partly off the window.
    if (auto* phone = qobject_cast<mobile::AttendeePhoneApplicationContainer*>(_client.applicationUI())) {
        if (phone->isMenuOpen())
            return phone->mainApp() && phone->mainApp()->isAncestorOf(widget);
        return phone->sideMenu() && (phone->sideMenu() == widget || phone->sideMenu()->isAncestorOf(widget));
    }
    return false;
}

void WalkDriver::checkBounds(const QString& screen, const QList<Control>& controls)
{
    for (const Control& c : controls) {
        if (!c.widget || exempt(c.widget))
            continue;
        const QString where = outsideWindow(_surface, c.shown);
        if (!where.isEmpty())
            _report.fail(screen, c.name, where);
    }
}

void WalkDriver::checkTexts(const QString& screen, const QImage& picture, const QWidget* within)
{
    for (const TextFault& f : unreadableTexts(_surface, picture, within ? within : &_client)) {
        if (f.widget && exempt(f.widget))
            continue;
        QString where;
        if (f.widget) {
            const QWidget* named = f.widget;
            while (named->parentWidget() && named->objectName().isEmpty())
                named = named->parentWidget();
            where = QStringLiteral(" in ") + describe(named);
        }
        _report.fail(screen, QStringLiteral("text '%1'%2").arg(f.text.simplified().left(40), where), f.what);
    }
}

void WalkDriver::checkProgress(const QString& screen, const QString& control)
{
    static const QRegularExpression busy(QStringLiteral("^\\s*(Loading|Buffering|Connecting)\\b"));
    const auto shown = [&] {
        QStringList out;
        for (auto* w : _client.findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            QString text;
            if (const auto* l = qobject_cast<const ui::Label*>(w))
                text = l->text();
            else if (const auto* q = qobject_cast<const QLabel*>(w))
                text = q->text();
            else if (const QVariant v = w->property("text"); v.typeId() == QMetaType::QString)
                text = v.toString();
            const QRectF shown = clipped(w, toWindow(w, QRectF(w->rect())));
            if (busy.match(text).hasMatch() && !shown.isEmpty() && _surface.shows(w, shown.center()))
                out << describe(w);
        }
        return out;
    };
    if (waitUntil([&] { return shown().isEmpty(); }, VEIL_BOUND_MS))
        return;
    for (const QString& what : shown())
        _report.fail(screen, control, QStringLiteral("%1 is still shown after %2 s").arg(what).arg(VEIL_BOUND_MS / 1000));
}

QImage WalkDriver::look(const QString& screen)
{
    // The stage alone: the bars beside it are one colour by design.
    const QRect stage = toWindow(&_client, QRectF(_client.rect())).toRect() & QRect(QPoint(0, 0), window()->size());
    const QImage whole = _surface.picture();
    const QImage picture = whole.copy(stage);
    bool blank = !picture.isNull();
    if (blank) {
        const QRgb first = picture.pixel(0, 0);
        for (int y = 0; y < picture.height() && blank; y += 3) {
            for (int x = 0; x < picture.width(); x += 3) {
                if (picture.pixel(x, y) != first) {
                    blank = false;
                    break;
                }
            }
        }
    }
    if (blank)
        _report.fail(screen, {}, QStringLiteral("the screen is blank (one colour only)"));
    return whole;
}

void WalkDriver::shoot(const QString& screen)
{
    QString slug = screen.toLower();
    slug.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    slug = slug.left(60);
    while (slug.endsWith(u'-'))
        slug.chop(1);
    const QString file = QStringLiteral("%1-%2.png").arg(++_shots, 2, 10, QLatin1Char('0')).arg(slug);
    _surface.picture().save(QDir(_gallery).filePath(file));
}

QList<QWidget*> WalkDriver::popups() const
{
    QList<QWidget*> out;
    for (auto* layer : _client.findChildren<ui::PopupLayer*>()) {
        if (!layer->isVisible())
            continue;
        for (QWidget* p : layer->popups()) {
            if (p->isVisible() && p != _client.loggingView())
                out << p;
        }
    }
    return out;
}

bool WalkDriver::closePopup(QWidget* popup, const QString& screen)
{
    QPointer<QWidget> guard(popup);
    const auto gone = [&] { return !guard || !guard->isVisible() || !popups().contains(guard.data()); };
    static const QList<QRegularExpression> closers = {
        QRegularExpression(QStringLiteral("close|cancel|dismiss|\\bx\\b|\\x{00d7}"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("\\b(ok|done|confirm|no|back)\\b"), QRegularExpression::CaseInsensitiveOption),
    };
    for (const QRegularExpression& closer : closers) {
        if (gone())
            return true;
        // A closer drawn greyed out does nothing (a window's own × beside
        // the closing picture it shows instead); a picture says what it
        // does in its tip.
        std::optional<Control> button;
        for (const Control& k : controls(popup)) {
            if (k.widget && k.widget->isEnabled()
                && (closer.match(k.name).hasMatch() || closer.match(k.widget->toolTip()).hasMatch())) {
                button = k;
                break;
            }
        }
        if (button) {
            setStep(screen, QStringLiteral("closing with ") + button->name);
            press(*button);
            // A window that sends a call as it closes (a chat's leaving)
            // goes once the loading veil lifts.
            waitUntil([&] { return gone() || !veil().isEmpty(); }, 1500);
            waitUntil([&] { return gone() || veil().isEmpty(); }, VEIL_BOUND_MS);
            waitUntil(gone, 1000);
        }
    }
    if (!gone()) {
        key(Qt::Key_Escape);
        waitUntil(gone, 1000);
    }
    // An overlay without a closing button goes with a tap on it.
    if (!gone()) {
        setStep(screen, QStringLiteral("tapping the popup to close it"));
        press(toWindow(guard, QPointF(guard->rect().center())));
        waitUntil(gone, 1500);
    }
    return gone();
}

QString WalkDriver::keyOf(const QWidget* widget)
{
    return ancestry(widget);
}

QString WalkDriver::describe(const QWidget* widget)
{
    QString text = shortClass(widget);
    const QString shown = shownText(widget);
    if (!shown.trimmed().isEmpty())
        text += u' ' + quoted(shown);
    if (!widget->objectName().isEmpty())
        text += QStringLiteral(" #") + widget->objectName();
    return text;
}

} // namespace vx::walk
