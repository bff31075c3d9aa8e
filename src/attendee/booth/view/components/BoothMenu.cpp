/*
 * Builds the booth's vertical menus and the sub-menus that open beside their buttons on hover.
 * BoothMenu turns entry records into buttons; a button with sub-entries makes a second BoothMenu
 * on the window and sends that menu's taps on as its own. The button's over state and _overSubMenu
 * together decide whether the sub-menu stays open, and hiding is judged a moment later, once both
 * are up to date. BoothSubmenuContainer works apart from this and stacks given widgets in a
 * painted box.
 */
#include "attendee/booth/view/components/BoothMenu.h"

#include "attendee/booth/model/BoothMenuButtonEvent.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/style/Derive.h"

#include <QEnterEvent>
#include <QPainter>

namespace vx::attendee::booth {

// --- Skin -----------------------------------------------------------------

const platform::ui::ButtonStyle& BoothMenuButtonSkin::buttonStyle()
{
    // Built at the first call and shared by every skin after that. The copies into down and
    // disabled have to follow the filling of up, and the opacity comes last so that it dims the
    // disabled state alone.
    static const platform::ui::ButtonStyle style =
        platform::ui::derive(platform::ui::ButtonStyle::standard(), [](platform::ui::ButtonStyle& s) {
            const BoothMenuStyle& menu = BoothMenuStyle::standard();
            s.font = menu.text.font;
            s.padding = QMargins(menu.iconLeft, 0, menu.iconLeft, 0);
            s.radius = 0;
            s.iconSize = menu.icon;
            s.minimumSize = menu.button;
            s.up = {menu.gradientTop, menu.gradientBottom, menu.frame, menu.text.color, 1.0};
            // The gradient turned round: its stops swap.
            s.over = {menu.gradientBottom, menu.gradientTop, menu.frame, menu.text.color, 1.0};
            s.down = s.up;
            s.disabled = s.up;
            s.disabled.opacity = menu.disabledOpacity;
        });
    return style;
}

BoothMenuButtonSkin::BoothMenuButtonSkin(QWidget* parent) : ButtonSkin(buttonStyle(), parent) {}

// --- Button ---------------------------------------------------------------

BoothMenuButton::BoothMenuButton(QWidget* parent, const BoothMenuStyle& style) : Button(parent), _st(style)
{
    setSkinClass(platform::ui::SkinClass::of<BoothMenuButtonSkin>());
}

// The sub-menu is a child of the window, not of this button, so it would stay behind when a menu
// replaces its buttons. The pointer is already null if the window deleted it first.
BoothMenuButton::~BoothMenuButton()
{
    if (_subMenu)
        _subMenu->deleteLater();
}

void BoothMenuButton::clicked()
{
    if (eventName.isEmpty())
        return;
    BoothMenuButtonEvent event(BoothMenuButtonEvent::CLICKED, label(), eventName, true, false, dataId);
    dispatchEvent(event);
}

void BoothMenuButton::enterEvent(QEnterEvent* event)
{
    Button::enterEvent(event);
    if (!childMenuData)
        return;
    fillSubMenu();
    showSubMenu(true);
}

// Qt sends Leave to this button before Enter reaches the sub-menu, so hiding at once would close
// the menu just as the pointer arrives. The deferred check runs when _overSubMenu has been set.
void BoothMenuButton::leaveEvent(QEvent* event)
{
    Button::leaveEvent(event);
    // Kept while the pointer has gone over to the sub-menu.
    callLater([this] {
        if (!isOver() && !_overSubMenu)
            showSubMenu(false);
    });
}

// Fills the sub-menu once per button: later changes to childMenuData do not reach a sub-menu that
// already exists.
void BoothMenuButton::fillSubMenu()
{
    if (_subMenu || !childMenuData || !window())
        return;
    // Beside the button, over everything else of the screen.
    _subMenu = new BoothMenu(window(), _st);
    _subMenu->setObjectName(QStringLiteral("subMenu"));
    _subMenu->setBoothButtonMenuData(*childMenuData);
    _subMenu->installEventFilter(this);
    _subMenu->hide();
    _subMenu->addEventListener(BoothMenuButtonEvent::CLICKED, this, [this](platform::ui::Event& event) {
        auto* clicked = dynamic_cast<BoothMenuButtonEvent*>(&event);
        if (!clicked)
            return;
        // Heard on the outer menu as this button's own.
        event.stopPropagation();
        BoothMenuButtonEvent again = clicked->clone();
        dispatchEvent(again);
        showSubMenu(false);
    });
}

void BoothMenuButton::showSubMenu(bool shown)
{
    if (!_subMenu)
        return;
    if (shown) {
        QWidget* host = _subMenu->parentWidget();
        _subMenu->resize(_subMenu->sizeHint());
        // The sub-menu starts at the button's top right corner in window coordinates: a button 200
        // wide at (30, 40) puts it at (230, 40). mapTo needs a host that is an ancestor of the
        // button, as its window is.
        _subMenu->move(mapTo(host, QPoint(width(), 0)));
        _subMenu->show();
        _subMenu->raise();
    } else {
        _subMenu->hide();
    }
}

bool BoothMenuButton::isSubMenuShown() const
{
    return _subMenu && _subMenu->isVisible();
}

// Follows the pointer over the sub-menu without consuming the events, which go on to
// Button::eventFilter. Leaving is checked late here too, so that going back onto the button keeps
// the menu open.
bool BoothMenuButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _subMenu) {
        if (event->type() == QEvent::Enter) {
            _overSubMenu = true;
        } else if (event->type() == QEvent::Leave) {
            _overSubMenu = false;
            callLater([this] {
                if (!isOver() && !_overSubMenu)
                    showSubMenu(false);
            });
        }
    }
    return Button::eventFilter(watched, event);
}

// --- Menu -----------------------------------------------------------------

BoothMenu::BoothMenu(QWidget* parent, const BoothMenuStyle& style) : Component(parent), _st(style) {}

void BoothMenu::setBoothButtonMenuData(const Entries& entries)
{
    for (const auto& button : std::as_const(_buttons))
        if (button)
            button->deleteLater();
    _buttons.clear();
    for (const auto& entry : entries) {
        if (!entry)
            continue;
        auto* button = new BoothMenuButton(this, _st);
        button->eventName = entry->eventName;
        button->setLabel(entry->label);
        // An entry that opens a sub-menu is no tap target of its own.
        if (entry->childrenData) {
            button->childMenuData = entry->childrenData;
            button->setCursor(Qt::ArrowCursor);
        } else {
            button->setCursor(Qt::PointingHandCursor);
        }
        button->dataId = entry->dataId;
        if (!entry->imageUrl.isEmpty())
            button->setIcon(platform::ui::Icon(entry->imageUrl, _st.text.color).toQIcon(_st.icon));
        button->show();
        _buttons << button;
    }
    place();
    updateGeometry();
}

QList<BoothMenuButton*> BoothMenu::buttons() const
{
    QList<BoothMenuButton*> out;
    for (const auto& button : _buttons)
        if (button)
            out << button;
    return out;
}

QSize BoothMenu::sizeHint() const
{
    return QSize(_st.button.width(), _st.button.height() * static_cast<int>(buttons().size()));
}

void BoothMenu::resizeEvent(QResizeEvent* event)
{
    place();
    Component::resizeEvent(event);
}

// Buttons are as wide as the menu but never narrower than the style: with a style width of 200, a
// menu 150 wide gives 200 and one 260 wide gives 260.
void BoothMenu::place()
{
    int y = 0;
    for (BoothMenuButton* button : buttons()) {
        button->setGeometry(0, y, std::max(width(), _st.button.width()), _st.button.height());
        y += _st.button.height();
    }
}

// --- Sub-menu box ---------------------------------------------------------

BoothSubmenuContainer::BoothSubmenuContainer(QWidget* parent, const BoothMenuStyle& style)
    : Component(parent), _st(style)
{
}

void BoothSubmenuContainer::addChild(QWidget* child)
{
    if (!child)
        return;
    // setParent hides a widget, so show has to follow it. The resize at the end lays the children
    // out through resizeEvent.
    child->setParent(this);
    child->show();
    _children << child;
    resize(sizeHint());
}

// The widest child by the sum of the heights: hints of 200 by 40 and 180 by 60 give 200 by 100.
// Deleted children are skipped, and an empty box is 0 by 0.
QSize BoothSubmenuContainer::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const auto& child : _children) {
        if (!child)
            continue;
        width = std::max(width, child->sizeHint().width());
        height += child->sizeHint().height();
    }
    return QSize(width, height);
}

void BoothSubmenuContainer::resizeEvent(QResizeEvent* event)
{
    int y = 0;
    for (const auto& child : _children) {
        if (!child)
            continue;
        child->setGeometry(0, y, width(), child->sizeHint().height());
        y += child->sizeHint().height();
    }
    Component::resizeEvent(event);
}

void BoothSubmenuContainer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = _st.submenuBackground;
    fill.setAlphaF(_st.submenuBackgroundAlpha);
    p.setBrush(fill);
    p.setPen(_st.submenuBorder);
    // Half a pixel of inset keeps a one-pixel border inside the widget and on whole pixels, where
    // antialiasing would otherwise blur its straight edges.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _st.submenuRadius, _st.submenuRadius);
}

} // namespace vx::attendee::booth
