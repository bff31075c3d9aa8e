#pragma once

#include "attendee/infra/view/components/BoothMenuButtonData.h"
#include "attendee/information/model/InformationPanelTreeDataObject.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/information/view/components/InformationPanelStyle.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Component.h"

#include <QIcon>
#include <QPointer>

#include <functional>

namespace vx::infra {
class BaseHTMLText;
class FlatTreeArrayList;
class TreeList;
class UserImageSmartLoader;
} // namespace vx::infra
namespace vx::platform::collections {
class ListCollection;
class ListCollectionModel;
} // namespace vx::platform::collections
namespace vx::platform::ui {
class Effect;
class Label;
class WidgetList;
} // namespace vx::platform::ui
namespace vx::attendee {
class ButtonAttendee;
class CommunicationPanel;
class ToggleButtonAttendee;
} // namespace vx::attendee

namespace vx::attendee::information {

class InformationPanelItemRenderer;
class MediaWallBreadcrumbsItemRenderer;
class MediaWallItemRenderer;

// The media wall's tiles, a given number to a row; its selected item is the
// tile tapped last.
class MediaWallTileList : public platform::ui::Component {
    Q_OBJECT
public:
    explicit MediaWallTileList(QWidget* parent = nullptr, const InformationPanelStyle& style = InformationPanelStyle::standard());

    void setColumns(int columns);
    int columns() const { return _columns; }
    void setItems(const InformationPanelTreeDataObject::Children& items);
    const InformationPanelTreeDataObject::Children& items() const { return _items; }
    QList<MediaWallItemRenderer*> tiles() const { return _tiles; }
    const InformationPanelTreeDataObject::Ptr& selectedItem() const { return _selected; }
    void setSelectedItem(const InformationPanelTreeDataObject::Ptr& node) { _selected = node; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    const InformationPanelStyle& _st;
    int _columns = 3;
    InformationPanelTreeDataObject::Children _items;
    QList<MediaWallItemRenderer*> _tiles;
    InformationPanelTreeDataObject::Ptr _selected;
};

// The crumbs of the media wall in a row; the selected one is the last.
class MediaWallBreadcrumbsList : public platform::ui::Component {
    Q_OBJECT
public:
    explicit MediaWallBreadcrumbsList(QWidget* parent = nullptr, const InformationPanelStyle& style = InformationPanelStyle::standard());

    void setCrumbs(const InformationPanelTreeDataObject::Children& crumbs);
    const InformationPanelTreeDataObject::Children& crumbs() const { return _crumbs; }
    bool hasData() const { return !_crumbs.isEmpty(); }
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    QList<MediaWallBreadcrumbsItemRenderer*> renderers() const { return _renderers; }
    int indexOf(const QObject* crumb) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    const InformationPanelStyle& _st;
    InformationPanelTreeDataObject::Children _crumbs;
    QList<MediaWallBreadcrumbsItemRenderer*> _renderers;
    int _selectedIndex = -1;
};

// The information kiosk's view: the kiosk form (the resource tree beside a
// list or a text), the media wall (tiles under crumbs) or the wide media wall
// (four tiles to a row and the communication menu). It holds no resources
// and no rules about them: the kiosk mediator calls its operations, and it
// swaps content behind short fades and reports every action as an event.
class InformationPanel : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString LIST_STATE = QStringLiteral("list");
    static inline const QString TEXT_STATE = QStringLiteral("text");
    static inline const QString MEDIA_WALL_STATE = QStringLiteral("mediaWall");
    static inline const QString MEDIA_WALL_LIST_STATE = QStringLiteral("mediaWallList");
    static inline const QString MEDIA_WALL_TEXT_STATE = QStringLiteral("mediaWallText");
    static inline const QString MEDIA_WALL_WIDE_STATE = QStringLiteral("mediaWallWide");
    static inline const QString MEDIA_WALL_WIDE_LIST_STATE = QStringLiteral("mediaWallWideList");
    static inline const QString MEDIA_WALL_WIDE_TEXT_STATE = QStringLiteral("mediaWallWideText");
    static inline const QString LIST_STATES_GROUP = QStringLiteral("listStates");
    static inline const QString TEXT_STATES_GROUP = QStringLiteral("textStates");
    static inline const QString MEDIA_WALL_STATES_GROUP = QStringLiteral("mediaWallStates");
    static inline const QString MEDIA_WALL_WIDE_STATES_GROUP = QStringLiteral("mediaWallWideStates");

#define VX_INFORMATION_PANEL_CLASS "_com.kestrova.attendee.information.view.components.InformationPanel"
    static inline const QString TEXT_MESSAGE_BUTTON_CLICK_EVENT =
        QStringLiteral("textMessageButtonClicked" VX_INFORMATION_PANEL_CLASS);
    static inline const QString REP_CHAT_CLICK_EVENT = QStringLiteral("repChatClickEvent" VX_INFORMATION_PANEL_CLASS);
    static inline const QString MEDIA_WALL_ITEM_CLICK_EVENT =
        QStringLiteral("mediaWallItemClicked" VX_INFORMATION_PANEL_CLASS);
    static inline const QString BREADCRUMBS_ITEM_CLICK_EVENT =
        QStringLiteral("breadcrumbsItemClicked" VX_INFORMATION_PANEL_CLASS);
    static inline const QString MEDIA_WALL_BACK_CLICK_EVENT =
        QStringLiteral("mediaWallBackClicked" VX_INFORMATION_PANEL_CLASS);
    static inline const QString READY_EVENT = QStringLiteral("readyEvent" VX_INFORMATION_PANEL_CLASS);
    static inline const QString REMOVED_EVENT = QStringLiteral("removedEvent" VX_INFORMATION_PANEL_CLASS);
    // The attendee tapped a row: one that the tap selects, or the selected one
    // again (moves by the keys come as TREE_KEY_DOWN_EVENT only).
    static inline const QString TREE_CHANGE_EVENT = QStringLiteral("treeChange" VX_INFORMATION_PANEL_CLASS);
    // A key on the tree; data: the key (int). Up and Down have moved the selection already.
    static inline const QString TREE_KEY_DOWN_EVENT = QStringLiteral("treeKeyDown" VX_INFORMATION_PANEL_CLASS);
#undef VX_INFORMATION_PANEL_CLASS
    // The booth's stand event for a chosen communication entry (bubbling;
    // data: std::shared_ptr<const BoothMenuButtonData>).
    static inline const QString& BOOTH_EVENT_CLICK = BoothMouseEventNames::CLICK;
    // The communication menu's width in design pixels.
    static constexpr int COMMUNICATION_PAANEL_WIDTH = 175;

    // Makes the row of an item.
    using RowChooser = std::function<QWidget*(const QVariant& item)>;
    // Every item in one kind of content-list row.
    template <typename Row>
    static RowChooser rowKind();

    explicit InformationPanel(QWidget* parent = nullptr, const InformationPanelStyle& style = InformationPanelStyle::standard());
    ~InformationPanel() override;

    // The items (not owned) in the content list, in the row kind or by the
    // chooser (the chooser wins); neither keeps the rows' kind.
    void updateListSettings(RowChooser rowKind, platform::collections::ListCollection* items,
                            RowChooser rowChooser = {});
    void updateTextSettings(const QString& text, const QString& header = {}, const QString& buttonLabel = {},
                            const QIcon& buttonIcon = {});
    void updateMediaWallListSettings(const InformationPanelTreeDataObject::Children& items, bool wide = false);
    void updateMediaWallBreadcrumbsListSettings(const InformationPanelTreeDataObject::Children& crumbs,
                                                bool isNew = false);
    void updateChatWithRepVisibility(bool online, const QString& repImageAddress);

    // The tree's data, or none.
    infra::FlatTreeArrayList* flatList() const;
    // Gives the tree its data (not owned) and its rows.
    void setTreeData(infra::FlatTreeArrayList* list);
    // A selection made by the kiosk, not the attendee: no TREE_CHANGE_EVENT.
    void setTreeSelection(const InformationPanelTreeDataObject::Ptr& node);
    InformationPanelTreeDataObject::Ptr treeSelection() const;
    // Shows the selected row; scrolls only while the tree's scroll bar shows.
    void scrollTreeToSelection();
    // Whether the tree is on the screen (the kiosk form).
    bool isTreeShown() const;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

    infra::TreeList* tree() const { return _tree; }
    QWidget* leftSideControlsGroup() const { return _leftSide; }
    QWidget* chatWithRepGroup() const { return _chatWithRepGroup; }
    infra::UserImageSmartLoader* repImage() const { return _repImage; }
    ButtonAttendee* chatButton() const { return _chatButton; }
    platform::ui::WidgetList* itemsList() const { return _itemsList; }
    QWidget* textMessageGroup() const { return _textMessageGroup; }
    platform::ui::Label* textMessageHeader() const { return _textMessageHeader; }
    infra::BaseHTMLText* textMessage() const { return _textMessage; }
    QWidget* textMessageButtonArea() const { return _textMessageButtonArea; }
    ButtonAttendee* textMessageButton() const { return _textMessageButton; }
    MediaWallBreadcrumbsList* mediaWallBreadcrumbsList() const { return _crumbs; }
    platform::ui::Label* mediaWallBackLink() const { return _backLink; }
    MediaWallTileList* mediaWallList() const { return _tiles; }
    ToggleButtonAttendee* communicationPanelButton() const { return _communicationButton; }
    QWidget* communicationPanelPopupAnchor() const { return _communicationAnchor; }
    CommunicationPanel* communicationPanel() const { return _communicationPanel; }
    QWidget* communicationPanelSeparator() const { return _communicationSeparator; }
    bool isCommunicationMenuOpen() const;
    // Taken out of the layout when the booth has no communication entries.
    void setCommunicationMenuAvailable(bool available);

    // The crumb the attendee chose last, which is the level shown.
    int newMediaWallBreadcrumbsListSelectedIndex = 0;
    // Set: the next completed fade-in or state change dispatches READY_EVENT.
    bool isFirst = false;

    // The content the calls have given and not yet applied.
    platform::collections::ListCollection* tempDataArrayCollection() const { return _tempItems; }
    const InformationPanelTreeDataObject::Children& tempTiles() const { return _tempTiles; }

    void finishAnimating() override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The panel's parts, in the order they are made.
    void createLeftSide();
    void createItemsList();
    void createTextMessage();
    void createMediaWall();
    void createCommunication();
    void addStates();
    void enter(const QString& state);
    void updateList(bool fadeIn);
    void updateTiles(bool fadeIn);
    void updateText(bool fadeIn);
    void fadeOut(QWidget* target, std::function<void()> ended);
    void fadeIn(QWidget* target);
    void completed();
    void applyCrumbs(bool isNew);
    void openCommunicationMenu(bool open);
    void place();
    QSize stateSize() const;

    const InformationPanelStyle& _st;
    QWidget* _body = nullptr;
    QWidget* _leftSide = nullptr;
    infra::TreeList* _tree = nullptr;
    std::shared_ptr<InformationPanelItemRenderer> _renderer;
    platform::collections::ListCollectionModel* _treeModel = nullptr;
    QWidget* _chatWithRepGroup = nullptr;
    infra::UserImageSmartLoader* _repImage = nullptr;
    ButtonAttendee* _chatButton = nullptr;
    QWidget* _separator = nullptr;
    platform::ui::WidgetList* _itemsList = nullptr;
    platform::collections::ListCollectionModel* _itemsModel = nullptr;
    RowChooser _rows;
    QWidget* _textMessageGroup = nullptr;
    platform::ui::Label* _textMessageHeader = nullptr;
    infra::BaseHTMLText* _textMessage = nullptr;
    QWidget* _textMessageButtonArea = nullptr;
    ButtonAttendee* _textMessageButton = nullptr;
    MediaWallBreadcrumbsList* _crumbs = nullptr;
    platform::ui::Label* _backLink = nullptr;
    MediaWallTileList* _tiles = nullptr;
    ToggleButtonAttendee* _communicationButton = nullptr;
    QWidget* _communicationAnchor = nullptr;
    CommunicationPanel* _communicationPanel = nullptr;
    QWidget* _communicationSeparator = nullptr;
    bool _communicationAvailable = true;
    bool _selecting = false;
    // The row pressed while it was the selected one: its release is a tap
    // that changes no selection, told to the kiosk all the same.
    int _pressedSelectedRow = -1;

    // Pending content.
    QPointer<platform::collections::ListCollection> _tempItems;
    bool _hasTempItems = false;
    RowChooser _tempItemRenderer;
    RowChooser _tempItemRendererFunction;
    InformationPanelTreeDataObject::Children _tempTiles;
    QString _tempTextFlow;
    QString _tempTextHeader;
    QString _tempTextButtonLabel;
    QIcon _tempTextIconDisplaySource;
    InformationPanelTreeDataObject::Children _pendingCrumbs;
    bool _crumbsPending = false;

    QPointer<platform::ui::Effect> _fade;
    QPointer<platform::ui::Effect> _transition;
};

template <typename Row>
InformationPanel::RowChooser InformationPanel::rowKind()
{
    return [](const QVariant& item) -> QWidget* {
        auto* row = new Row;
        row->initialize();
        row->setListData(platform::collections::itemObject<ContentListRecord>(item));
        return row;
    };
}

} // namespace vx::attendee::information
