/*
 * Turns clicks on the top bar into named events, keeps the unread badge beside the briefcase
 * label, and runs the settings menu from opening to choice. The menu is a child of the window,
 * built from the entries each time it opens and deleted when it closes. While it is open an
 * application-wide event filter watches presses, and _popUp being set is what counts as open. A
 * chosen row goes through rowChosen(), which stores the index before it dispatches CHANGE, so that
 * listeners can read selectedItem(). Looks come from the skin classes named by defaultSkinClass()
 * and from the shared style.
 */
#include "attendee/topbar/view/components/TopBarButtons.h"

#include "attendee/infra/view/components/UnreadMessagesCounter.h"
#include "attendee/topbar/view/skins/TopBarSkins.h"
#include "common/infra/view/components/UserImageSmartLoader.h"

#include "platform/ui/StageHost.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::topbar {

using namespace platform::ui;

// ---- TopBarAttendeeButton -------------------------------------------------

TopBarAttendeeButton::TopBarAttendeeButton(QWidget* parent) : Button(parent)
{
    setCursor(Qt::PointingHandCursor);
}

SkinClass TopBarAttendeeButton::defaultSkinClass() const
{
    return SkinClass::of<StandardTopBarButtonSkin>();
}

void TopBarAttendeeButton::clicked()
{
    // The base class handles the click first, so the named event follows it.
    Button::clicked();
    if (!_eventName.isEmpty())
        dispatchEvent(_eventName);
}

// ---- BriefcaseTopBarButton ------------------------------------------------

BriefcaseTopBarButton::BriefcaseTopBarButton(const TopBarStyle& style, QWidget* parent)
    : Component(parent), _st(style), _button(new TopBarAttendeeButton(this)),
      _messagesCounter(new UnreadMessagesCounter(UnreadMessagesCounterStyle::standard(), this))
{
    _button->setObjectName(QStringLiteral("button"));
    _messagesCounter->setObjectName(QStringLiteral("messagesCounter"));
    // The badge lies over the button, so presses on it have to fall through to the button.
    _messagesCounter->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until a positive count comes.
    _messagesCounter->setCount(0);
    _messagesCounter->hide();
}

void BriefcaseTopBarButton::setCount(int count)
{
    _count = count;
    _messagesCounter->setCount(count);
    // Must come before updateGeometry(), because sizeHint() asks isHidden() whether to leave room
    // for the badge. A negative count hides the badge too, but count() still returns it as given.
    _messagesCounter->setVisible(count > 0);
    // The badge's room comes and goes with it, and its width with the digits.
    updateGeometry();
    placeBadge();
}

void BriefcaseTopBarButton::setLabel(const QString& label)
{
    _button->setLabel(label);
    updateGeometry();
}

void BriefcaseTopBarButton::setIcon(const QIcon& icon)
{
    _button->setIcon(icon);
}

QSize BriefcaseTopBarButton::sizeHint() const
{
    QSize hint = _button->sizeHint();
    // isHidden() tells whether the badge itself was hidden, whatever its parents do, so the width
    // is already right before the top bar is first shown.
    if (!_messagesCounter->isHidden())
        hint.rwidth() += _messagesCounter->sizeHint().width() + _st.iconSpacing;
    return hint;
}

void BriefcaseTopBarButton::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    _button->setGeometry(rect());
    placeBadge();
}

// Counts back from the button's size hint, not its actual width, so the badge stays by the
// left-aligned label when the button is stretched. With a hint of 92, separator 1 and padding 10
// the label ends at 81, and a spacing of 5 puts the badge at 86 before badgeOffset is added.
void BriefcaseTopBarButton::placeBadge()
{
    const QSize badge = _messagesCounter->sizeHint();
    // After the label, in the room the button's size hint leaves it, so that
    // it covers neither the icon nor the label.
    const int labelEnd = _button->sizeHint().width() - _st.separatorWidth - _st.buttonPadding;
    _messagesCounter->setGeometry(labelEnd + _st.iconSpacing + _st.badgeOffset.width(),
                                  (height() - badge.height()) / 2 + _st.badgeOffset.height(), badge.width(),
                                  badge.height());
    _messagesCounter->raise();
}

// ---- SettingsTopBarButton -------------------------------------------------

SettingsTopBarButton::SettingsTopBarButton(QWidget* parent) : Button(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

SkinClass SettingsTopBarButton::defaultSkinClass() const
{
    return SkinClass::of<SettingsTopBarButtonSkin>();
}

// The name has to match the one SettingsTopBarButtonSkin registers its picture under.
QList<SkinPartInfo> SettingsTopBarButton::skinParts() const
{
    return Button::skinParts() << SkinPartInfo{QStringLiteral("profileImage"), false};
}

void SettingsTopBarButton::setIconSource(const QString& source)
{
    // Kept even when there is no picture part yet, since partAdded() hands it to the part that
    // comes later.
    _iconSource = source;
    if (auto* picture = findPart<infra::UserImageSmartLoader>(QStringLiteral("profileImage")))
        picture->setSource(source);
}

void SettingsTopBarButton::partAdded(const QString& name, QObject* part)
{
    Button::partAdded(name, part);
    // The cast is unchecked: a skin that registers this name must register a UserImageSmartLoader.
    if (name == QLatin1String("profileImage"))
        static_cast<infra::UserImageSmartLoader*>(part)->setSource(_iconSource);
}

// ---- SettingsButtonList ---------------------------------------------------

SettingsButtonList::SettingsButtonList(const TopBarStyle& style, QWidget* parent)
    : Component(parent), _st(style), _openButton1(new SettingsTopBarButton(this))
{
    _openButton1->setObjectName(QStringLiteral("openButton1"));
    _openButton1->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event&) { controlClicked(); });
    setCursor(Qt::PointingHandCursor);
}

SettingsButtonList::~SettingsButtonList()
{
    // The menu belongs to the window, not to this widget, so it would outlive the control if it
    // were not closed here.
    closeMenu();
}

void SettingsButtonList::setIcon(const QString& source)
{
    _openButton1->setIconSource(source);
}

QString SettingsButtonList::icon() const
{
    return _openButton1->iconSource();
}

// Null while nothing is selected (-1) or when the index lies past the end of the entries. The
// pointer leads into _entries, so don't keep it across setEntries().
const SettingsMenuEntry* SettingsButtonList::selectedItem() const
{
    return _selectedIndex >= 0 && _selectedIndex < _entries.size() ? &_entries[_selectedIndex] : nullptr;
}

QList<SettingsButtonListItemRenderer*> SettingsButtonList::rows() const
{
    return _popUp ? _popUp->findChildren<SettingsButtonListItemRenderer*>(Qt::FindDirectChildrenOnly)
                  : QList<SettingsButtonListItemRenderer*>();
}

QSize SettingsButtonList::sizeHint() const
{
    return QSize(_st.settingsWidth, _st.height);
}

void SettingsButtonList::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    _openButton1->setGeometry(rect());
}

void SettingsButtonList::controlClicked()
{
    // The press that began this click has already closed the menu in eventFilter(). Without the
    // flag isOpen() would be false here and the same click would open it again.
    if (_ignoreNextClick) {
        _ignoreNextClick = false;
        return;
    }
    if (!isOpen())
        openMenu();
}

void SettingsButtonList::openMenu()
{
    // As a child of the window the menu can reach below the top bar without being clipped by it.
    QWidget* host = window();
    auto* menu = new QWidget(host);
    menu->setObjectName(QStringLiteral("popUp"));
    menu->setAutoFillBackground(true);
    QPalette palette = menu->palette();
    palette.setColor(QPalette::Window, _st.menuBackground);
    menu->setPalette(palette);
    int y = 0;
    for (int i = 0; i < _entries.size(); ++i) {
        // Each row copies its entry, so setEntries() on an open menu shows only at the next
        // opening. With five entries the separators fall on rows 1 and 4.
        auto* row = new SettingsButtonListItemRenderer(_st, _entries[i], i, i == _entries.size() - 1, menu);
        row->setGeometry(0, y, _st.menuWidth, _st.menuRowHeight);
        y += _st.menuRowHeight;
        connect(row, &SettingsButtonListItemRenderer::chosen, this, [this, i] { rowChosen(i); });
    }
    // Under the control, its right edge on the control's.
    const QPoint corner = mapTo(host, QPoint(width() - _st.menuWidth, height()));
    // A control 60 wide at x = 1000 with a menu 200 wide gives x = 860, so both end at 1060. At x
    // = 100 the result would be -40 and is held at 0. After the loop y is the height of all rows
    // together.
    menu->setGeometry(std::max(0, corner.x()), corner.y(), _st.menuWidth, y);
    menu->show();
    menu->raise();
    _popUp = menu;
    // The rows show the selection on the next frame; normally there is none.
    callLater([this] {
        // Empty if the menu has closed in the meantime, and then nothing happens. The rows come in
        // the order they were created, so a row's place equals its entry's index.
        const auto all = rows();
        for (SettingsButtonListItemRenderer* row : all)
            row->setSelected(false);
        if (_selectedIndex >= 0 && _selectedIndex < all.size())
            all[_selectedIndex]->setSelected(true);
    });
    // Installed on the application because a press that should close the menu can land on any
    // widget; closeMenu() removes it.
    qApp->installEventFilter(this);
}

// Can be called when the menu is already closed: removing a filter that isn't installed does
// nothing.
void SettingsButtonList::closeMenu()
{
    // The destructor can run after the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
    if (_popUp) {
        _popUp->hide();
        // Deletion is deferred because the call may come from a row's own mouse handler, through
        // chosen() and rowChosen(). Clearing _popUp makes isOpen() false at once.
        _popUp->deleteLater();
        _popUp = nullptr;
    }
}

void SettingsButtonList::rowChosen(int index)
{
    // Set before the dispatch, as listeners look up the chosen entry during CHANGE. Choosing the
    // entry that is already selected dispatches again.
    _selectedIndex = index;
    dispatchEvent(QString::fromLatin1(CHANGE));
    closeMenu();
}

bool SettingsButtonList::eventFilter(QObject* watched, QEvent* event)
{
    // The application filter sees events for windows and other objects as well, hence the widget
    // test before the cast. Once the menu is closed _popUp is null, so the same press passed on to
    // a parent widget is ignored.
    if (event->type() == QEvent::MouseButtonPress && _popUp && watched->isWidgetType()
        && !platform::ui::StageHost::isHostSurface(watched)) {
        auto* target = static_cast<QWidget*>(watched);
        if (target == _openButton1 || _openButton1->isAncestorOf(target)) {
            _ignoreNextClick = true;
            closeMenu();
        } else if (target != _popUp && !_popUp->isAncestorOf(target)) {
            // Reached for presses outside both control and menu. A press on a row matches neither
            // branch and leaves the menu open for the row to handle.
            closeMenu();
        }
    }
    return Component::eventFilter(watched, event);
}

// ---- SettingsButtonListItemRenderer ---------------------------------------

SettingsButtonListItemRenderer::SettingsButtonListItemRenderer(const TopBarStyle& style,
                                                               const SettingsMenuEntry& entry, int index, bool isLast,
                                                               QWidget* parent)
    : Component(parent), _st(style), _entry(entry), _separator(index == 1 || isLast)
{
    // The row paints its label itself; assistive tools read it here.
    setAccessibleName(entry.label);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void SettingsButtonListItemRenderer::setSelected(bool selected)
{
    _selected = selected;
    update();
}

QSize SettingsButtonListItemRenderer::sizeHint() const
{
    return QSize(_st.menuWidth, _st.menuRowHeight);
}

void SettingsButtonListItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The fills are layered: a held row gets the highlight, then the pressed colour, and the label
    // goes on top.
    if (_hovered || _selected || _down)
        p.fillRect(rect(), _st.menuHighlight);
    if (_down)
        p.fillRect(rect(), _st.menuPressed);
    p.setFont(_st.menuFont);
    p.setPen(_st.menuText);
    p.drawText(rect().adjusted(_st.menuRowInset, 0, -_st.menuRowInset, 0), Qt::AlignLeft | Qt::AlignVCenter,
               _entry.label);
    if (_separator)
        p.fillRect(QRect(0, height() - _st.separatorWidth, width(), _st.separatorWidth), _st.menuSeparator);
}

void SettingsButtonListItemRenderer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _down = true;
    update();
}

void SettingsButtonListItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    // The press must have begun on this row and end inside it, so dragging off before letting go
    // cancels the choice. The signal comes last because it leads to the menu being closed.
    const bool wasDown = _down;
    _down = false;
    update();
    if (wasDown && rect().contains(event->position().toPoint()))
        emit chosen();
}

void SettingsButtonListItemRenderer::enterEvent(QEnterEvent*)
{
    _hovered = true;
    update();
}

void SettingsButtonListItemRenderer::leaveEvent(QEvent*)
{
    _hovered = false;
    update();
}

} // namespace vx::attendee::topbar
