/*
 * Builds a row of toggle buttons from a list of items and keeps the selection as one index that
 * the buttons mirror. The buttons are made anew when the items are set and when the skin's row
 * part arrives; without that part only the items and the index are kept. A button's own CHANGE
 * leads to the bar, which selects by index and then dispatches its CHANGE. The row places its
 * direct child widgets by itself, so the bar only has to create them as its children.
 */
#include "platform/ui/ButtonBar.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>

namespace vx::platform::ui {

ButtonBarButtonFactory::ButtonBarButtonFactory(Make make, QObject* parent) : QObject(parent), _make(std::move(make)) {}

ToggleButton* ButtonBarButtonFactory::make(QWidget* parent, const ButtonBarItem& item) const
{
    // A factory with an empty function still gives a plain toggle button.
    return _make ? _make(parent, item) : new ToggleButton(parent);
}

ButtonBarDataGroup::ButtonBarDataGroup(int gap, QWidget* parent) : QWidget(parent), _gap(gap) {}

QSize ButtonBarDataGroup::sizeHint() const
{
    // The row wants the sum of the widths, the gaps between them and the greatest height: three
    // buttons 40 wide with a gap of 2 want 124. An empty row wants no width, since the number of
    // gaps is held at zero.
    int width = 0, height = 0, count = 0;
    for (auto* button : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QSize hint = button->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++count;
    }
    return QSize(width + std::max(0, count - 1) * _gap, height);
}

void ButtonBarDataGroup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

bool ButtonBarDataGroup::event(QEvent* event)
{
    // These events change the row without resizing it, so resizeEvent() alone would leave the
    // buttons in their old places.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved
        || event->type() == QEvent::LayoutRequest)
        layoutButtons();
    return QWidget::event(event);
}

void ButtonBarDataGroup::layoutButtons()
{
    const auto buttons = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (buttons.isEmpty())
        return;
    const int count = int(buttons.size());
    // The gaps come off first and the rest is divided in whole pixels. At width 101 with three
    // buttons and a gap of 2, room is 97 and each share 32; the buttons start at 0, 34 and 68, and
    // the last is 33 wide.
    const int room = std::max(0, width() - (count - 1) * _gap);
    int x = 0;
    for (int i = 0; i < count; ++i) {
        // The last button takes what rounding leaves, so the row ends flush.
        const int w = i == count - 1 ? std::max(0, width() - x) : room / count;
        buttons[i]->setGeometry(x, 0, w, height());
        x += w + _gap;
    }
}

ButtonBarSkin::ButtonBarSkin(int gap, qreal disabledOpacity, QWidget* parent)
    : Skin(parent), _dataGroup(new ButtonBarDataGroup(gap, this)), _disabledOpacity(disabledOpacity)
{
    registerPart(QStringLiteral("dataGroup"), _dataGroup);
}

qreal ButtonBarSkin::currentOpacity() const
{
    return skinState() == QLatin1String("disabled") ? _disabledOpacity : 1.0;
}

QSize ButtonBarSkin::sizeHint() const
{
    return _dataGroup->sizeHint();
}

void ButtonBarSkin::skinStateChanged(const QString& oldState, const QString& newState)
{
    Skin::skinStateChanged(oldState, newState);
    // The buttons dim with the bar, each on top of its own dimming.
    if (currentOpacity() < 1.0) {
        // The widget takes ownership of the effect and deletes the one it replaces, so a new one
        // can be made at each change of state, and setting null removes it.
        auto* dim = new QGraphicsOpacityEffect;
        dim->setOpacity(currentOpacity());
        setGraphicsEffect(dim);
    } else {
        setGraphicsEffect(nullptr);
    }
}

void ButtonBarSkin::resizeEvent(QResizeEvent* event)
{
    Skin::resizeEvent(event);
    _dataGroup->setGeometry(rect());
}

ButtonBar::ButtonBar(QWidget* parent) : SkinnableComponent(parent) {}

ButtonBar::~ButtonBar() = default;

void ButtonBar::setItems(QList<ButtonBarItem> items)
{
    _items = std::move(items);
    // An index past the end of the new list is cleared. One still in range stays and now selects
    // the new item at that place.
    if (_selectedIndex >= int(_items.size()))
        _selectedIndex = -1;
    makeButtons();
}

void ButtonBar::setSelectedIndex(int index)
{
    // An index outside the list means no selection and becomes -1, which matches no button in the
    // loop: with three items, 3 and -5 both clear the row.
    _selectedIndex = index >= 0 && index < int(_items.size()) ? index : -1;
    for (int i = 0; i < int(_buttons.size()); ++i) {
        // The pointer is null once its button has been deleted, for instance along with the row
        // that is its parent.
        if (_buttons[i])
            _buttons[i]->setSelected(i == _selectedIndex);
    }
}

QList<ToggleButton*> ButtonBar::buttons() const
{
    QList<ToggleButton*> list;
    for (const auto& button : _buttons)
        list << button.data();
    return list;
}

QList<SkinPartInfo> ButtonBar::skinParts() const
{
    return {{QStringLiteral("dataGroup"), true},
            {QStringLiteral("firstButton"), false},
            {QStringLiteral("middleButton"), false},
            {QStringLiteral("lastButton"), false}};
}

QString ButtonBar::getCurrentSkinState() const
{
    return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void ButtonBar::partAdded(const QString& name, QObject* part)
{
    SkinnableComponent::partAdded(name, part);
    if (name == QLatin1String("dataGroup"))
        makeButtons();
}

void ButtonBar::partRemoved(const QString& name, QObject* part)
{
    // Only the pointers are dropped here; the buttons are children of the row and are left to it.
    if (name == QLatin1String("dataGroup"))
        _buttons.clear();
    SkinnableComponent::partRemoved(name, part);
}

void ButtonBar::makeButtons()
{
    // The old buttons are deleted before new ones are added, so the row never shares its width
    // between both sets.
    for (const auto& button : std::as_const(_buttons))
        delete button.data();
    _buttons.clear();
    Skin* s = skin();
    auto* group = s ? qobject_cast<QWidget*>(s->part(QStringLiteral("dataGroup"))) : nullptr;
    if (!group)
        return;
    const auto factory = [s](const char* name) {
        return qobject_cast<ButtonBarButtonFactory*>(s->part(QString::fromLatin1(name)));
    };
    const int count = int(_items.size());
    for (int i = 0; i < count; ++i) {
        // The first position wins over the last, so a single item gets the "firstButton" maker.
        // Two items use first and last, and the middle maker serves from three items on.
        const ButtonBarButtonFactory* maker = i == 0 ? factory("firstButton")
                                              : i == count - 1 ? factory("lastButton")
                                                               : nullptr;
        if (!maker)
            maker = factory("middleButton");
        ToggleButton* button = maker ? maker->make(group, _items[i]) : new ToggleButton(group);
        // What the maker set from the item's own data stays unless the item says otherwise.
        if (!_items[i].label.isEmpty())
            button->setLabel(_items[i].label);
        if (!_items[i].icon.isNull())
            button->setIcon(_items[i].icon);
        button->setSelected(i == _selectedIndex);
        // The button has flipped itself before its CHANGE arrives, so a tap on the selected one
        // has just switched it off. Selecting by index switches it on again and the others off. As
        // setSelected() dispatches nothing, this does not call itself again.
        button->addEventListener(QString::fromLatin1(ToggleButton::CHANGE), this, [this, i](Event&) {
            // A tap on the selected button keeps it selected.
            setSelectedIndex(i);
            dispatchEvent(QString::fromLatin1(CHANGE));
        });
        // A child created under a parent that is already visible stays hidden until it is shown.
        button->show();
        _buttons << button;
    }
}

} // namespace vx::platform::ui
