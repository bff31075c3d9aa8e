#pragma once

#include "platform/ui/Button.h"

#include <any>
#include <functional>

namespace vx::platform::ui {

// One button of a button bar: its caption, icon and the item it stands for.
struct ButtonBarItem {
    QString label;
    QIcon icon;
    std::any data;

    // The item as exactly T; null when it is another kind of item, or none.
    template <typename T>
    const T* dataAs() const
    {
        return std::any_cast<T>(&data);
    }
};

// A skin part of a button bar that makes the bar's buttons of one position
// (first, middle, last). The maker gives the button its skin and reads what
// it needs of the item; the bar sets label and icon and places it.
class ButtonBarButtonFactory : public QObject {
    Q_OBJECT
public:
    using Make = std::function<ToggleButton*(QWidget* parent, const ButtonBarItem& item)>;

    ButtonBarButtonFactory(Make make, QObject* parent = nullptr);
    ToggleButton* make(QWidget* parent, const ButtonBarItem& item) const;

private:
    Make _make;
};

// The skin part that holds a bar's buttons: it lines them up from left to
// right, sharing its width out evenly with the gap between them.
class ButtonBarDataGroup : public QWidget {
    Q_OBJECT
public:
    explicit ButtonBarDataGroup(int gap, QWidget* parent = nullptr);
    int gap() const { return _gap; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void layoutButtons();

    int _gap;
};

// The base of a button bar's skins: the row of buttons ("dataGroup") over
// the whole skin, its size the row's; in "disabled" the whole bar is dimmed
// to the given opacity. Subclasses add the makers of the buttons.
class ButtonBarSkin : public Skin {
    Q_OBJECT
public:
    ButtonBarSkin(int gap, qreal disabledOpacity, QWidget* parent = nullptr);

    ButtonBarDataGroup* dataGroup() const { return _dataGroup; }
    qreal currentOpacity() const;
    QSize sizeHint() const override;

protected:
    void skinStateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ButtonBarDataGroup* _dataGroup;
    qreal _disabledOpacity;
};

// A row of toggle buttons of which at most one is selected: the selected
// item. Its skin gives the row ("dataGroup") and the makers of its first,
// middle and last buttons ("firstButton", "middleButton", "lastButton"); a
// maker the skin lacks is stood in for by the middle one, then by a plain
// toggle button. A tap on a button selects its item and dispatches CHANGE;
// selecting from code dispatches nothing. The skin states are "normal" and
// "disabled".
class ButtonBar : public SkinnableComponent {
    Q_OBJECT
public:
    static constexpr const char* CHANGE = "change"; // does not bubble

    explicit ButtonBar(QWidget* parent = nullptr);
    ~ButtonBar() override;

    const QList<ButtonBarItem>& items() const { return _items; }
    void setItems(QList<ButtonBarItem> items);
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    // In item order; none before the skin's row exists.
    QList<ToggleButton*> buttons() const;

protected:
    QList<SkinPartInfo> skinParts() const override;
    QString getCurrentSkinState() const override;
    void partAdded(const QString& name, QObject* part) override;
    void partRemoved(const QString& name, QObject* part) override;

private:
    void makeButtons();

    QList<ButtonBarItem> _items;
    QList<QPointer<ToggleButton>> _buttons;
    int _selectedIndex = -1;
};

} // namespace vx::platform::ui
