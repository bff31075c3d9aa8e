#pragma once

#include "attendee/booth/view/components/BoothStyle.h"
#include "attendee/infra/view/components/BoothMenuButtonData.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Component.h"

#include <QPointer>
#include <optional>

namespace vx::attendee::booth {

class BoothMenu;

// The look of a booth menu button: its gradient turns over under the
// pointer, and a disabled button is drawn at half opacity.
class BoothMenuButtonSkin : public platform::ui::ButtonSkin {
    Q_OBJECT
public:
    explicit BoothMenuButtonSkin(QWidget* parent = nullptr);
    static const platform::ui::ButtonStyle& buttonStyle();
};

// One entry of a booth menu: a tap sends BoothMenuButtonEvent::CLICKED with
// its label, code and value, bubbling; an entry with sub-entries shows them
// in a sub-menu beside itself while the pointer is over it (or over the
// sub-menu), and sends on the sub-menu's taps as its own.
class BoothMenuButton : public platform::ui::Button {
    Q_OBJECT
public:
    explicit BoothMenuButton(QWidget* parent = nullptr, const BoothMenuStyle& style = BoothMenuStyle::standard());
    ~BoothMenuButton() override;

    QString eventName;
    std::optional<BoothMenuButtonData::Children> childMenuData;
    QString dataId;

    // The sub-menu, made on the first pointer entry of a button with sub-entries.
    BoothMenu* subMenu() const { return _subMenu; }
    // Whether the anchor shows the sub-menu now.
    bool isSubMenuShown() const;

protected:
    void clicked() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillSubMenu();
    void showSubMenu(bool shown);

    const BoothMenuStyle& _st;
    QPointer<BoothMenu> _subMenu;
    bool _overSubMenu = false;
};

// A vertical menu of booth entries with no gap between the buttons.
class BoothMenu : public platform::ui::Component {
    Q_OBJECT
public:
    using Entries = BoothMenuButtonData::Children;

    explicit BoothMenu(QWidget* parent = nullptr, const BoothMenuStyle& style = BoothMenuStyle::standard());

    // Replaces every button of the menu.
    void setBoothButtonMenuData(const Entries& entries);
    QList<BoothMenuButton*> buttons() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    const BoothMenuStyle& _st;
    QList<QPointer<BoothMenuButton>> _buttons;
};

// The bordered box of the template's forum sub-menu: its children stacked.
class BoothSubmenuContainer : public platform::ui::Component {
    Q_OBJECT
public:
    explicit BoothSubmenuContainer(QWidget* parent = nullptr, const BoothMenuStyle& style = BoothMenuStyle::standard());

    void addChild(QWidget* child);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const BoothMenuStyle& _st;
    QList<QPointer<QWidget>> _children;
};

} // namespace vx::attendee::booth
