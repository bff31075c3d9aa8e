#pragma once

#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"
#include "attendee/infra/view/components/BoothMenuButtonData.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Event.h"

#include <QPointer>

QT_BEGIN_NAMESPACE
class QStringListModel;
QT_END_NAMESPACE

namespace vx::platform::ui {
class ImageView;
class Label;
class List;
} // namespace vx::platform::ui

namespace vx::attendee {

class SubMenu;

struct CommunicationPanelStyle {
    int width = platform::ui::scaled(200);
    int repHeight = platform::ui::scaled(50);
    int rowHeight = platform::ui::scaled(40);
    int dot = platform::ui::scaled(10);
    int subMenuLeft = platform::ui::scaled(175); // where a submenu opens, right of the panel's left edge
    QSize picture = platform::ui::scaled(QSize(40, 40));
    QMargins padding = platform::ui::scaled(QMargins(8, 4, 8, 4));
    QColor online = infra::attendeePalette().communicationOnline;
    QColor offline = infra::attendeePalette().communicationOffline;
    QColor background = infra::attendeePalette().communicationBackground;
    QColor repBackground = infra::attendeePalette().communicationRepBackground;
    QColor separator = infra::attendeePalette().communicationSeparator;
    QColor pressed = infra::attendeePalette().dropDownSelectedRow;
    QColor border = infra::attendeePalette().dropDownFrame;
    platform::ui::LabelStyle text;

    // The panel's height with the representative's part and a row per entry,
    // inside its border.
    int heightFor(int rows) const { return repHeight + rowHeight * rows + 2 * platform::ui::HAIRLINE; }

    static const CommunicationPanelStyle& standard();
};

// A booth action chosen in the panel or its sub-menu.
class CommunicationPanelClickEvent : public platform::ui::Event {
public:
    static inline const QString MOBILE_COMMNICATION_PANEL_CLICK_EVENT =
        QStringLiteral("MOBILE_COMMNICATION_PANEL_CLICK_EVENT");

    explicit CommunicationPanelClickEvent(std::shared_ptr<const BoothMenuButtonData> data, bool bubbles = false)
        : Event(MOBILE_COMMNICATION_PANEL_CLICK_EVENT, bubbles), data(std::move(data))
    {
    }
    std::shared_ptr<const BoothMenuButtonData> data;
};

// The booth's representative: picture, status dot and status text.
class RepPanel : public platform::ui::Component {
    Q_OBJECT
public:
    explicit RepPanel(QWidget* parent = nullptr, const CommunicationPanelStyle& style = CommunicationPanelStyle::standard());

    void isRepOnline(bool online, const QString& onlineText, const QString& offlineText, bool offlinePicture);
    void repImage(const QString& address);

    platform::ui::ImageView* picture() const { return _picture; }
    QWidget* statusIndicator() const { return _statusIndicator; }
    platform::ui::Label* statusText() const { return _statusText; }
    QColor dotColour() const;
    int pictureLoads() const { return _pictureLoads; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void commitProperties();

    const CommunicationPanelStyle& _st;
    bool _online = false;
    QString _onlineText;
    QString _offlineText;
    bool _offlinePicture = false;
    QString _address;
    bool _dataChanged = false;
    bool _pictureChanged = false;
    int _pictureLoads = 0;
    platform::ui::ImageView* _picture;
    QWidget* _statusIndicator;
    platform::ui::Label* _statusText;
};

// A booth's contact box on tablets: the representative or a notice that none
// is there, and the booth's contact actions; an action with children opens a
// sub-menu beside its row. The chosen action is dispatched on the panel.
class CommunicationPanel : public platform::ui::Component {
    Q_OBJECT
public:
    using Items = BoothMenuButtonData::Children;

    explicit CommunicationPanel(QWidget* parent = nullptr,
                                const CommunicationPanelStyle& style = CommunicationPanelStyle::standard());
    ~CommunicationPanel() override;

    void setDataProvider(const Items& items);
    void isRepOnline(bool online, const QString& onlineText = {}, const QString& offlineText = {},
                     bool offlinePicture = true, bool enabled = true);
    void repImage(const QString& address);

    RepPanel* repPanel() const { return _repPanel; }
    QWidget* notAvailableRepPanel() const { return _notAvailable; }
    platform::ui::List* list1() const { return _list; }
    QWidget* externalBorder() const { return _externalBorder; }
    // The open sub-menu, or none.
    SubMenu* subMenu() const;
    bool isSubMenuOpen() const { return _isSubMenuOpen; }

    // A tap on a row of the panel's list.
    void rowTapped(int row);

    // The row count that every panel row compares its index with.
    static inline int maxElement = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitProperties();
    void openSubMenu(int row);
    void closeSubMenu();

    const CommunicationPanelStyle& _st;
    Items _items;
    QStringListModel* _model;
    bool _online = false;
    bool _enabled = false;
    QString _onlineText;
    QString _offlineText;
    bool _offlinePicture = false;
    QString _address;
    bool _changed = false;
    bool _isSubMenuOpen = false;
    bool _ignoreNextClick = false;
    int _lastTappedRow = -1;
    RepPanel* _repPanel;
    QWidget* _notAvailable;
    QWidget* _groupList;
    platform::ui::List* _list;
    QWidget* _externalBorder;
    QPointer<SubMenu> _subMenu;
};

// The children of one panel action, in a list beside its row.
class SubMenu : public platform::ui::Component {
    Q_OBJECT
public:
    explicit SubMenu(QWidget* parent = nullptr, const CommunicationPanelStyle& style = CommunicationPanelStyle::standard());

    void setDataProvider(const BoothMenuButtonData::Children& items);
    platform::ui::List* list2() const { return _list; }
    void rowTapped(int row);

    static inline int maxElement = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CommunicationPanelStyle& _st;
    BoothMenuButtonData::Children _items;
    QStringListModel* _model;
    platform::ui::List* _list;
};

} // namespace vx::attendee
