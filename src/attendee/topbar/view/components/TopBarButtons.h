#pragma once

#include "attendee/topbar/view/TopBarButtonData.h"
#include "attendee/topbar/view/TopBarStyle.h"
#include "platform/ui/Button.h"

#include <QPointer>

namespace vx::attendee {
class UnreadMessagesCounter;
}

namespace vx::attendee::topbar {

// A captioned button with an icon that raises its event (not bubbling) after
// a click; nothing while the event name is empty.
class TopBarAttendeeButton : public platform::ui::Button {
    Q_OBJECT
public:
    explicit TopBarAttendeeButton(QWidget* parent = nullptr);

    const QString& eventName() const { return _eventName; }
    void setEventName(const QString& name) { _eventName = name; }

protected:
    platform::ui::SkinClass defaultSkinClass() const override;
    void clicked() override;

private:
    QString _eventName;
};

// The briefcase button with its badge of unread notes. A positive count
// shows as a number without cap; zero or less hides the badge.
class BriefcaseTopBarButton : public platform::ui::Component {
    Q_OBJECT
public:
    explicit BriefcaseTopBarButton(const TopBarStyle& style = TopBarStyle::standard(), QWidget* parent = nullptr);

    TopBarAttendeeButton* button() const { return _button; }
    UnreadMessagesCounter* messagesCounter() const { return _messagesCounter; }

    const QString& eventName() const { return _button->eventName(); }
    void setEventName(const QString& name) { _button->setEventName(name); }
    int count() const { return _count; }
    void setCount(int count);
    void setLabel(const QString& label);
    void setIcon(const QIcon& icon);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeBadge();

    TopBarStyle _st;
    TopBarAttendeeButton* _button;
    UnreadMessagesCounter* _messagesCounter;
    int _count = 0;
};

// The visible part of the settings drop-down: the attendee's picture and a
// chevron. Its icon is the address of that picture.
class SettingsTopBarButton : public platform::ui::Button {
    Q_OBJECT
public:
    explicit SettingsTopBarButton(QWidget* parent = nullptr);

    const QString& iconSource() const { return _iconSource; }
    // Applied at once, or when the picture part is attached.
    void setIconSource(const QString& source);

protected:
    platform::ui::SkinClass defaultSkinClass() const override;
    QList<platform::ui::SkinPartInfo> skinParts() const override;
    void partAdded(const QString& name, QObject* part) override;

private:
    QString _iconSource;
};

class SettingsButtonListItemRenderer;

// The settings drop-down: the control, and while open the menu under it with
// one row per entry. Choosing a row selects its entry and dispatches CHANGE;
// the owner acts and clears the selection. A press on the control while the
// menu is open closes it and the click that ends the press is ignored; a
// press outside both closes it without a choice.
class SettingsButtonList : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* CHANGE = "change"; // does not bubble
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString OPEN = QStringLiteral("open");

    explicit SettingsButtonList(const TopBarStyle& style = TopBarStyle::standard(), QWidget* parent = nullptr);
    ~SettingsButtonList() override;

    SettingsTopBarButton* openButton1() const { return _openButton1; }
    void setEntries(const QList<SettingsMenuEntry>& entries) { _entries = entries; }
    const QList<SettingsMenuEntry>& entries() const { return _entries; }
    void setIcon(const QString& source);
    QString icon() const;

    int selectedIndex() const { return _selectedIndex; }
    // Setting it from code dispatches nothing.
    void setSelectedIndex(int index) { _selectedIndex = index; }
    const SettingsMenuEntry* selectedItem() const;

    bool isOpen() const { return _popUp != nullptr; }
    QWidget* popUp() const { return _popUp; }
    QList<SettingsButtonListItemRenderer*> rows() const;
    void closeMenu();

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void controlClicked();
    void openMenu();
    void rowChosen(int index);

    TopBarStyle _st;
    SettingsTopBarButton* _openButton1;
    QList<SettingsMenuEntry> _entries;
    int _selectedIndex = -1;
    QPointer<QWidget> _popUp;
    bool _ignoreNextClick = false;
};

// One row of the settings menu: the entry's label inset from both edges, a
// separator on the second and the last row, a pressed background.
class SettingsButtonListItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    SettingsButtonListItemRenderer(const TopBarStyle& style, const SettingsMenuEntry& entry, int index, bool isLast,
                                   QWidget* parent = nullptr);

    const SettingsMenuEntry& data() const { return _entry; }
    bool separatorVisible() const { return _separator; }
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    bool isDown() const { return _down; }

    QSize sizeHint() const override;

signals:
    void chosen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TopBarStyle _st;
    SettingsMenuEntry _entry;
    bool _separator = false;
    bool _selected = false;
    bool _down = false;
    bool _hovered = false;
};

} // namespace vx::attendee::topbar
