/*
 * Shows a booth's resources in a panel whose named state decides its size, its visible controls
 * and its layout. Callers hand over rows, tiles or a text; the panel keeps them as pending, then
 * either fades the old content out and swaps at the end, or enters another state, swaps at once
 * and fades in. stateChanged sets what is visible and place derives the geometry from that, so
 * place has to run after it. User input leaves as events, while selections made by code are kept
 * quiet through _selecting. The first completed fade-in reports the panel as ready.
 */
#include "attendee/information/view/components/InformationPanel.h"

#include "attendee/information/view/renderers/InformationPanelItemRenderer.h"
#include "attendee/information/view/renderers/MediaWallBreadcrumbsItemRenderer.h"
#include "attendee/information/view/renderers/MediaWallItemRenderer.h"
#include "attendee/information/view/skins/CommunicationMenuButtonSkins.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CommunicationPanel.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/TreeList.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintedWidget.h"
#include "platform/ui/WidgetList.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <utility>

namespace vx::attendee::information {

using platform::collections::ListCollection;
using platform::collections::ListCollectionModel;
using platform::ui::Effect;
using platform::ui::Event;
using Node = InformationPanelTreeDataObject;

namespace {

using infra::caption;

// The back link: underlined under the pointer, a tap is its click.
class LinkLabel : public platform::ui::Label {
public:
    // The style is held by reference and read again at each hover, so it has to outlive the label.
    LinkLabel(const InformationPanelStyle& style, QWidget* parent) : Label(parent), _st(style)
    {
        setStyle(_st.backLink);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
    std::function<void()> clicked;

protected:
    void enterEvent(QEnterEvent* event) override
    {
        Label::enterEvent(event);
        setStyle(_st.backLinkOver);
    }
    void leaveEvent(QEvent* event) override
    {
        Label::leaveEvent(event);
        setStyle(_st.backLink);
    }
    // A release outside the label does nothing, so a press can still be dragged off and called
    // off. An unset clicked is skipped.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (rect().contains(event->position().toPoint()) && clicked)
            clicked();
    }

private:
    const InformationPanelStyle& _st;
};

} // namespace

// ---- the tile wall

MediaWallTileList::MediaWallTileList(QWidget* parent, const InformationPanelStyle& style)
    : Component(parent), _st(style)
{
    // The tapped tile is the selected item before the panel hears of it.
    addEventListener(MediaWallItemRenderer::ITEM_CLICK_EVENT, this, [this](Event& event) {
        if (auto* tile = qobject_cast<MediaWallItemRenderer*>(event.target()))
            _selected = tile->data();
    });
}

void MediaWallTileList::setColumns(int columns)
{
    // At least one column, because place divides by this count: 0 becomes 1.
    _columns = std::max(1, columns);
    place();
}

// Matches the number of tiles to the number of items before filling them: going from 5 tiles to 3
// items deletes the last 2, going from 3 to 5 creates and initialises 2. Tile i then shows item i.
void MediaWallTileList::setItems(const Node::Children& items)
{
    _items = items;
    // Tiles are reused for other nodes; spare ones go.
    while (_tiles.size() > _items.size())
        delete _tiles.takeLast();
    while (_tiles.size() < _items.size()) {
        auto* tile = new MediaWallItemRenderer(this, _st.tile);
        tile->initialize();
        tile->show();
        _tiles << tile;
    }
    for (int i = 0; i < _items.size(); ++i) {
        // A reused tile may still be marked from the node it showed before, so the mark goes
        // before the new data comes.
        _tiles[i]->setSelected(false);
        _tiles[i]->setData(_items[i]);
    }
    place();
}

void MediaWallTileList::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    place();
}

void MediaWallTileList::place()
{
    // Gaps stand only between columns, one fewer than there are columns. With a width of 620, 3
    // columns and a gap of 10, each tile is (620 - 20) / 3 = 200 wide and the columns start at 0,
    // 210 and 420. Pixels lost in the integer division stay free at the right, and a width too
    // small for the gaps gives 0 instead of a negative size.
    const int tileWidth = std::max(0, (width() - _st.tileGap * (_columns - 1)) / _columns);
    const int tileHeight = _st.tile.size.height();
    for (int i = 0; i < _tiles.size(); ++i) {
        // Cells fill row by row: with 3 columns, index 5 lands in row 1, column 2, the third place
        // of the second row.
        const int row = i / _columns;
        const int column = i % _columns;
        _tiles[i]->setGeometry(column * (tileWidth + _st.tileGap), row * (tileHeight + _st.tileGap), tileWidth,
                               tileHeight);
    }
}

// ---- the crumbs

MediaWallBreadcrumbsList::MediaWallBreadcrumbsList(QWidget* parent, const InformationPanelStyle& style)
    : Component(parent), _st(style)
{
}

void MediaWallBreadcrumbsList::setCrumbs(const Node::Children& crumbs)
{
    _crumbs = crumbs;
    while (_renderers.size() > _crumbs.size())
        delete _renderers.takeLast();
    while (_renderers.size() < _crumbs.size()) {
        auto* crumb = new MediaWallBreadcrumbsItemRenderer(this, _st.crumb);
        crumb->initialize();
        crumb->show();
        _renderers << crumb;
    }
    for (int i = 0; i < _crumbs.size(); ++i)
        _renderers[i]->setData(_crumbs[i]);
    // Fewer crumbs pull the selection back to the last one: index 4 with 2 crumbs left becomes 1,
    // and an empty list gives -1, which marks none. The call also lays the crumbs out again, as
    // new data can change the width they ask for.
    setSelectedIndex(std::min(_selectedIndex, int(_crumbs.size()) - 1));
}

// Dispatches nothing itself, so showing a level is not mistaken for a tap on its crumb. An index
// without a crumb, such as -1, leaves them all unmarked.
void MediaWallBreadcrumbsList::setSelectedIndex(int index)
{
    _selectedIndex = index;
    for (int i = 0; i < _renderers.size(); ++i)
        _renderers[i]->setSelected(i == index);
    place();
}

// Compares addresses only, so an event's target can be passed whatever its type; -1 means that it
// is none of the crumbs.
int MediaWallBreadcrumbsList::indexOf(const QObject* crumb) const
{
    for (int i = 0; i < _renderers.size(); ++i)
        if (_renderers[i] == crumb)
            return i;
    return -1;
}

void MediaWallBreadcrumbsList::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    place();
}

void MediaWallBreadcrumbsList::place()
{
    int x = 0;
    for (auto* crumb : std::as_const(_renderers)) {
        // Crumbs take the width they want from the left until it runs out. In 100 pixels with a
        // spacing of 10, two crumbs that want 60 each get 60 and the remaining 30; a third would
        // start at 110 and gets a width of 0.
        const int w = std::min(crumb->sizeHint().width(), std::max(0, width() - x));
        crumb->setGeometry(x, 0, w, height());
        x += w + _st.crumb.spacing;
    }
}

// ---- the panel

InformationPanel::InformationPanel(QWidget* parent, const InformationPanelStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("informationPanel"));
    // No size of its own: the window around it takes the panel's preferred
    // size for its state, as the booth centres the window from it.
    addStates();
}

InformationPanel::~InformationPanel()
{
    // The application filter is on while the communication menu is open, and a panel destroyed at
    // that moment has to take it off. qApp is null once the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

// A state names a form and a content, and its groups let code ask for either. The wide states are
// not in MEDIA_WALL_STATES_GROUP, so code that means any media wall has to test both wall groups.
void InformationPanel::addStates()
{
    using platform::ui::State;
    addState(State(LIST_STATE, {LIST_STATES_GROUP}));
    addState(State(TEXT_STATE, {TEXT_STATES_GROUP}));
    addState(State(MEDIA_WALL_STATE, {MEDIA_WALL_STATES_GROUP}));
    addState(State(MEDIA_WALL_LIST_STATE, {MEDIA_WALL_STATES_GROUP, LIST_STATES_GROUP}));
    addState(State(MEDIA_WALL_TEXT_STATE, {TEXT_STATES_GROUP, MEDIA_WALL_STATES_GROUP}));
    addState(State(MEDIA_WALL_WIDE_STATE, {MEDIA_WALL_WIDE_STATES_GROUP}));
    addState(State(MEDIA_WALL_WIDE_LIST_STATE, {MEDIA_WALL_WIDE_STATES_GROUP, LIST_STATES_GROUP}));
    addState(State(MEDIA_WALL_WIDE_TEXT_STATE, {MEDIA_WALL_WIDE_STATES_GROUP, TEXT_STATES_GROUP}));
    // The child widgets do not exist yet at this point; createChildren applies the state to them
    // at its end.
    setCurrentState(LIST_STATE);
}

// Only the form counts: a wall keeps its size whether it shows tiles, a list or a text.
QSize InformationPanel::stateSize() const
{
    if (isCurrentStateIn(MEDIA_WALL_WIDE_STATES_GROUP))
        return _st.mediaWallWide;
    if (isCurrentStateIn(MEDIA_WALL_STATES_GROUP))
        return _st.mediaWall;
    return _st.kiosk;
}

QSize InformationPanel::sizeHint() const { return stateSize(); }

// The order matters: the body comes first because the create methods build on it, and the closing
// stateChanged call comes last because it touches the tree side, the list, the text, the crumbs,
// the tiles and the communication controls.
void InformationPanel::createChildren()
{
    _body = new QWidget(this);
    _body->setObjectName(QStringLiteral("body"));
    createLeftSide();
    // A rule that stands or lies as the layout turns it.
    _separator = platform::ui::PaintedWidget::filled(_st.ruleColour, _body);
    _separator->setObjectName(QStringLiteral("separator"));
    createItemsList();
    createTextMessage();
    createMediaWall();
    createCommunication();
    stateChanged({}, currentState());
}

// The tree of the booth's contents, and the chat with its representative.
void InformationPanel::createLeftSide()
{
    _leftSide = new QWidget(_body);
    _leftSide->setObjectName(QStringLiteral("leftSideControlsGroup"));
    _tree = new infra::TreeList(_leftSide);
    _tree->setObjectName(QStringLiteral("tree"));
    // The viewport receives the mouse events and the view receives the keys, so eventFilter has to
    // watch both.
    _tree->view()->viewport()->installEventFilter(this);
    _tree->view()->installEventFilter(this);
    // Code that moves the selection sets _selecting meanwhile, so that only the user's own choice
    // is passed on.
    _tree->addEventListener(QString::fromLatin1(platform::ui::List::CHANGE), this, [this](Event&) {
        if (!_selecting)
            dispatchEvent(TREE_CHANGE_EVENT);
    });
    _chatWithRepGroup = new QWidget(_leftSide);
    _chatWithRepGroup->setObjectName(QStringLiteral("chatWithRepGroup"));
    _repImage = new infra::UserImageSmartLoader(_chatWithRepGroup);
    _repImage->setObjectName(QStringLiteral("repImage"));
    _chatButton = new ButtonAttendee(_chatWithRepGroup);
    _chatButton->setObjectName(QStringLiteral("chatButton"));
    _chatButton->setLabel(caption("attendee.information.panel.chat.with.rep", "Chat"));
    // The button's click ends here and leaves as the panel's own event, so listeners outside need
    // not know the button.
    _chatButton->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this, [this](Event& event) {
        event.stopPropagation();
        dispatchEvent(REP_CHAT_CLICK_EVENT);
    });
    // Stays hidden until updateChatWithRepVisibility reports a representative online.
    _chatWithRepGroup->hide();
}

void InformationPanel::createItemsList()
{
    _itemsList = new platform::ui::WidgetList(_body);
    _itemsList->setObjectName(QStringLiteral("itemsList"));
    // The rows draw no ground of their own: the panel's shows through.
    QPalette ground = _itemsList->palette();
    ground.setColor(QPalette::Window, _st.background);
    ground.setColor(QPalette::Base, _st.background);
    _itemsList->setPalette(ground);
    // The factory looks up _rows whenever a row is built, so updateList can exchange the chooser
    // without installing another factory.
    _itemsList->setRowFactory([this](const QModelIndex& index) -> QWidget* {
        const QVariant item = index.data(ListCollectionModel::ItemRole);
        // An item the rows cannot show (handed over by a late fade) gets an empty row.
        QWidget* row = _rows ? _rows(item) : nullptr;
        return row ? row : new QWidget;
    });
}

// A text in place of the list, with a button under it when the text has one.
void InformationPanel::createTextMessage()
{
    _textMessageGroup = new QWidget(_body);
    _textMessageGroup->setObjectName(QStringLiteral("textMessageGroup"));
    _textMessageHeader = new platform::ui::Label(_textMessageGroup);
    _textMessageHeader->setObjectName(QStringLiteral("textMessageHeader"));
    _textMessageHeader->setStyle(_st.header);
    _textMessage = new infra::BaseHTMLText(_textMessageGroup);
    _textMessage->setObjectName(QStringLiteral("textMessage"));
    _textMessageButtonArea = new QWidget(_textMessageGroup);
    _textMessageButtonArea->setObjectName(QStringLiteral("textMessageButtonArea"));
    _textMessageButton = new ButtonAttendee(_textMessageButtonArea);
    _textMessageButton->setObjectName(QStringLiteral("textMessageButton"));
    _textMessageButton->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this, [this](Event& event) {
        event.stopPropagation();
        dispatchEvent(TEXT_MESSAGE_BUTTON_CLICK_EVENT);
    });
    _textMessageButtonArea->hide();
}

// The media wall's levels, its back link and its tiles.
void InformationPanel::createMediaWall()
{
    _crumbs = new MediaWallBreadcrumbsList(_body, _st);
    _crumbs->setObjectName(QStringLiteral("mediaWallBreadcrumbsList"));
    _crumbs->addEventListener(MediaWallBreadcrumbsItemRenderer::ITEM_CLICK_EVENT, this, [this](Event& event) {
        event.stopPropagation();
        const int index = _crumbs->indexOf(event.target());
        // The selection stays on the level shown until the kiosk shows the chosen one.
        if (index < 0 || index == newMediaWallBreadcrumbsListSelectedIndex)
            return;
        // Set before the event goes out, so that a listener can already read the chosen level. A
        // second tap on the same crumb then stops at the test above.
        newMediaWallBreadcrumbsListSelectedIndex = index;
        dispatchEvent(BREADCRUMBS_ITEM_CLICK_EVENT);
    });
    auto* back = new LinkLabel(_st, _body);
    back->setObjectName(QStringLiteral("mediaWallBackLink"));
    back->setText(caption("attendee.information.panel.back", "Back"));
    back->clicked = [this] { dispatchEvent(MEDIA_WALL_BACK_CLICK_EVENT); };
    _backLink = back;

    _tiles = new MediaWallTileList(_body, _st);
    _tiles->setObjectName(QStringLiteral("mediaWallList"));
    _tiles->addEventListener(MediaWallItemRenderer::ITEM_CLICK_EVENT, this, [this](Event& event) {
        event.stopPropagation();
        dispatchEvent(MEDIA_WALL_ITEM_CLICK_EVENT);
    });
}

// The "Contact Us" button and the menu it opens.
void InformationPanel::createCommunication()
{
    _communicationSeparator = platform::ui::PaintedWidget::filled(_st.ruleColour, _body);
    _communicationSeparator->setObjectName(QStringLiteral("communicationPanelSeparator"));
    _communicationButton = new ToggleButtonAttendee(_body);
    _communicationButton->setObjectName(QStringLiteral("communicationPanelButton"));
    _communicationButton->setSkinClass(platform::ui::SkinClass::of<CommunicationMenuButtonOfflineSkin>());
    _communicationButton->setLabel(caption("attendee.information.panel.communication", "Contact Us"));
    _communicationButton->addEventListener(QString::fromLatin1(platform::ui::ToggleButton::CHANGE), this,
                                           [this](Event&) { openCommunicationMenu(_communicationButton->isSelected()); });
    // A child of the panel and not of the body, so the menu takes no part in the body's fades and
    // can be raised above it.
    _communicationAnchor = new QWidget(this);
    _communicationAnchor->setObjectName(QStringLiteral("communicationPanelPopupAnchor"));
    _communicationPanel = new CommunicationPanel(_communicationAnchor);
    _communicationPanel->setObjectName(QStringLiteral("communicationPanel"));
    _communicationPanel->addEventListener(
        CommunicationPanelClickEvent::MOBILE_COMMNICATION_PANEL_CLICK_EVENT, this, [this](Event& event) {
            event.stopPropagation();
            // The choice is taken from the event first. The menu closes before the button is
            // deselected, so a change reported by the button finds it closed already and
            // openCommunicationMenu returns at once.
            const auto chosen = static_cast<CommunicationPanelClickEvent&>(event).data;
            openCommunicationMenu(false);
            _communicationButton->setSelected(false);
            Event click(BOOTH_EVENT_CLICK, true, chosen);
            dispatchEvent(click);
        });
    _communicationPanel->externalBorder()->show();
    _communicationAnchor->hide();
}

// Brings the visible controls in line with the state and only then lays them out, since place
// reads their visibility. Besides state changes, createChildren calls it once to catch up with the
// state set before the widgets existed.
void InformationPanel::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    // Only a panel without a parent sizes itself; inside one, updateGeometry tells the surrounding
    // layout that the size hint has changed.
    if (!parentWidget())
        resize(stateSize());
    updateGeometry();
    if (!_body)
        return;
    const bool wall = isCurrentStateIn(MEDIA_WALL_STATES_GROUP) || isCurrentStateIn(MEDIA_WALL_WIDE_STATES_GROUP);
    const bool wide = isCurrentStateIn(MEDIA_WALL_WIDE_STATES_GROUP);
    _leftSide->setVisible(!wall);
    // The rule is missing only where a wall shows tiles: MEDIA_WALL_LIST_STATE has it,
    // MEDIA_WALL_STATE has not.
    _separator->setVisible(!wall || isCurrentStateIn(LIST_STATES_GROUP) || isCurrentStateIn(TEXT_STATES_GROUP));
    _itemsList->setVisible(isCurrentStateIn(LIST_STATES_GROUP));
    _textMessageGroup->setVisible(isCurrentStateIn(TEXT_STATES_GROUP));
    _crumbs->setVisible(wall);
    // Tested by name, because the wall groups also hold the list and text states, in which the
    // tiles have to be away.
    _tiles->setVisible(newState == MEDIA_WALL_STATE || newState == MEDIA_WALL_WIDE_STATE);
    _tiles->setColumns(wide ? 4 : 3);
    _communicationButton->setVisible(wide && _communicationAvailable);
    _communicationSeparator->setVisible(wide && _communicationAvailable);
    // The menu belongs to a button that only the wide form shows; left open, it would cover the
    // other forms with no button to close it.
    if (!wide)
        openCommunicationMenu(false);
    // The media wall names the level by its crumbs; the header is the kiosk form's.
    if (newState != TEXT_STATE)
        _textMessageHeader->hide();
    _backLink->setVisible(wall && _crumbs->selectedIndex() > 0);
    // Applies the crumbs handed over last; false leaves the index chosen by a tap as it is.
    applyCrumbs(false);
    place();
}

void InformationPanel::enter(const QString& state)
{
    setCurrentState(state);
}

void InformationPanel::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    place();
}

void InformationPanel::place()
{
    if (!_body)
        return;
    _body->setGeometry(rect());
    const QRect all = rect();
    // isVisibleTo tells whether a widget would be visible once its parent is. isVisible would be
    // false for all of them until the panel is on screen, and a layout made before then would come
    // out wrong.
    const bool wall = !_leftSide->isVisibleTo(_body) && _crumbs->isVisibleTo(_body);
    const bool wide = isCurrentStateIn(MEDIA_WALL_WIDE_STATES_GROUP);
    QRect content;
    if (!wall) {
        _leftSide->setGeometry(0, 0, _st.treeWidth, all.height());
        // A hidden chat group counts as height 0 and leaves the whole column to the tree. With a
        // panel 500 high and a chat of 60, the tree gets 440 and the chat starts at y 440.
        const int chat = _chatWithRepGroup->isVisibleTo(_leftSide) ? _st.chatWithRepHeight : 0;
        _tree->setGeometry(0, 0, _st.treeWidth, all.height() - chat);
        _chatWithRepGroup->setGeometry(0, all.height() - chat, _st.treeWidth, chat);
        const int pad = _st.padding.left();
        _repImage->setGeometry(pad, (chat - _st.repImage) / 2, _st.repImage, _st.repImage);
        // Padding stands before the image, between image and button, and after the button, which
        // is why the width gives up three of them.
        _chatButton->setGeometry(pad * 2 + _st.repImage, (chat - _st.buttonHeight) / 2,
                                 std::max(0, _st.treeWidth - pad * 3 - _st.repImage), _st.buttonHeight);
        _separator->setGeometry(_st.treeWidth, 0, _st.rule, all.height());
        content = QRect(_st.treeWidth + _st.rule, 0, all.width() - _st.treeWidth - _st.rule, all.height())
                      .marginsRemoved(_st.padding);
    } else {
        // The right-hand column is taken off only when it is really shown; otherwise the wall's
        // content runs on to the panel's edge.
        const int right = wide && _communicationAvailable ? _st.communicationWidth : 0;
        const QRect area = QRect(0, 0, all.width() - right, all.height()).marginsRemoved(_st.padding);
        const int backWidth = _backLink->sizeHint().width();
        _crumbs->setGeometry(area.x(), area.y(), std::max(0, area.width() - backWidth - _st.tileGap), _st.crumbsHeight);
        // QRect::right() is the last pixel inside the rectangle, hence the + 1. An area from x 10
        // that is 100 wide has its right at 109; a link 30 wide then starts at 80 and ends on 109.
        _backLink->setGeometry(area.right() - backWidth + 1, area.y(), backWidth, _st.crumbsHeight);
        _separator->setGeometry(area.x(), area.y() + _st.crumbsHeight, area.width(), _st.rule);
        // What the top gives up is also taken off the height, so the lower edge stays put. An area
        // at y 10 and 400 high, with crumbs of 30, a rule of 1 and a padding of 10, leaves content
        // at y 51 and 359 high; both end at 410.
        content = QRect(area.x(), area.y() + _st.crumbsHeight + _st.rule + _st.padding.top(), area.width(),
                        area.height() - _st.crumbsHeight - _st.rule - _st.padding.top());
        if (wide && _communicationAvailable) {
            const int x = all.width() - right;
            _communicationSeparator->setGeometry(x, 0, _st.rule, all.height());
            _communicationButton->setGeometry(x + _st.padding.left(), _st.padding.top(),
                                              right - _st.padding.left() - _st.padding.right(),
                                              _st.communicationButtonHeight);
            // The drop-down takes the column below the button.
            const int top = _communicationButton->geometry().bottom() + 1;
            _communicationAnchor->setGeometry(_communicationButton->x(), top, _communicationButton->width(),
                                              std::max(0, all.height() - top - _st.padding.bottom()));
            // The column's width, not the panel's own: wider, its rows' ends
            // would lie past the column's edge, cut off.
            _communicationPanel->setFixedWidth(_communicationAnchor->width());
            _communicationPanel->setGeometry(QRect(QPoint(), _communicationAnchor->size()));
        }
    }
    // The three share one rectangle because each state shows exactly one of them.
    _itemsList->setGeometry(content);
    _tiles->setGeometry(content);
    _textMessageGroup->setGeometry(content);
    const QRect text(QPoint(), content.size());
    const bool header = _textMessageHeader->isVisibleTo(_textMessageGroup);
    const bool button = _textMessageButtonArea->isVisibleTo(_textMessageGroup);
    // A hidden header or button leaves its height to the text. In a group 300 high, a header of 30
    // and a button part of 50 leave the text 220, starting at y 30.
    const int top = header ? _st.headerHeight : 0;
    const int bottom = button ? _st.buttonHeight + _st.padding.top() : 0;
    _textMessageHeader->setGeometry(0, 0, text.width(), top);
    _textMessage->setGeometry(0, top, text.width(), std::max(0, text.height() - top - bottom));
    _textMessageButtonArea->setGeometry(0, text.height() - bottom, text.width(), bottom);
    // The button is as wide as its label asks, but at least a third of the text and at most all of
    // it. For a text 300 wide, a hint of 80 gives 100, a hint of 150 stays 150 and a hint of 400
    // is cut to 300.
    const int buttonWidth = std::max(_textMessageButton->sizeHint().width(), text.width() / 3);
    _textMessageButton->setGeometry(0, _st.padding.top(), std::min(buttonWidth, text.width()), _st.buttonHeight);
}

void InformationPanel::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), _st.background); }

// ---- content

void InformationPanel::updateListSettings(RowChooser rowKind, ListCollection* items, RowChooser rowChooser)
{
    // Comes first because the lines below use the child widgets, and content may be handed over
    // before the panel is ever shown.
    initialize();
    _tempItems = items;
    _hasTempItems = true;
    _tempItemRenderer = std::move(rowKind);
    _tempItemRendererFunction = std::move(rowChooser);
    // While a list is up, its old rows fade out before updateList swaps them. The new items wait
    // in the _temp fields until then, and another call in the meantime overwrites them, so the
    // last one wins.
    if (isCurrentStateIn(LIST_STATES_GROUP)) {
        fadeOut(_itemsList, [this] { updateList(true); });
        return;
    }
    if (isCurrentStateIn(MEDIA_WALL_STATES_GROUP))
        enter(MEDIA_WALL_LIST_STATE);
    else if (isCurrentStateIn(MEDIA_WALL_WIDE_STATES_GROUP))
        enter(MEDIA_WALL_WIDE_LIST_STATE);
    else
        enter(LIST_STATE);
    // Coming from other content, there are no old rows to fade out, so the swap is immediate and
    // the whole body fades in. False keeps the list from getting a fade of its own inside the
    // body's.
    updateList(false);
    fadeIn(_body);
}

void InformationPanel::updateList(bool withFadeIn)
{
    // When both choosers are given, the row chooser wins over the row kind; with neither, the
    // present one stays. The sources are cleared by hand, as a move need not leave them empty. All
    // this has to precede setModel, because the rows of the new model are built through _rows.
    if (_tempItemRendererFunction) {
        _rows = std::move(_tempItemRendererFunction);
        _tempItemRendererFunction = {};
        _tempItemRenderer = {};
    } else if (_tempItemRenderer) {
        _rows = std::move(_tempItemRenderer);
        _tempItemRenderer = {};
    }
    auto* old = _itemsModel;
    // Null items leave the list without a model. The old model is deleted only after the list has
    // been given the new one, so that the list never points to a deleted model.
    _itemsModel = _tempItems ? new ListCollectionModel(_tempItems, this) : nullptr;
    _itemsList->setModel(_itemsModel);
    delete old;
    _hasTempItems = false;
    if (withFadeIn)
        fadeIn(_itemsList);
}

void InformationPanel::updateTiles(bool withFadeIn)
{
    _tiles->setItems(_tempTiles);
    if (withFadeIn)
        fadeIn(_tiles);
}

void InformationPanel::updateTextSettings(const QString& text, const QString& header, const QString& buttonLabel,
                                          const QIcon& buttonIcon)
{
    initialize();
    _tempTextFlow = text;
    _tempTextHeader = header;
    _tempTextButtonLabel = buttonLabel;
    _tempTextIconDisplaySource = buttonIcon;
    // A text already on show fades out first, as a list does. Otherwise the state is entered
    // before updateText runs, because updateText reads it to decide about the header.
    if (isCurrentStateIn(TEXT_STATES_GROUP)) {
        fadeOut(_textMessageGroup, [this] { updateText(true); });
        return;
    }
    if (isCurrentStateIn(MEDIA_WALL_STATES_GROUP))
        enter(MEDIA_WALL_TEXT_STATE);
    else if (isCurrentStateIn(MEDIA_WALL_WIDE_STATES_GROUP))
        enter(MEDIA_WALL_WIDE_TEXT_STATE);
    else
        enter(TEXT_STATE);
    updateText(false);
    fadeIn(_body);
}

void InformationPanel::updateText(bool withFadeIn)
{
    _textMessageHeader->setVisible(!_tempTextHeader.isEmpty() && currentState() == TEXT_STATE);
    _textMessageHeader->setText(_tempTextHeader);
    // Server HTML: the rich-text view shows only what its sanitiser lets through.
    _textMessage->setText(_tempTextFlow);
    // An empty label means a text without a button.
    _textMessageButtonArea->setVisible(!_tempTextButtonLabel.isEmpty());
    _textMessageButton->setLabel(_tempTextButtonLabel);
    _textMessageButton->setIcon(_tempTextIconDisplaySource);
    // The header and the button area may have come or gone just now, and their heights decide how
    // much room the text gets.
    place();
    if (withFadeIn)
        fadeIn(_textMessageGroup);
}

void InformationPanel::updateMediaWallListSettings(const Node::Children& items, bool wide)
{
    initialize();
    _tempTiles = items;
    // Choosers still waiting for a list are dropped. Should that list's fade-out end later,
    // updateList finds none and keeps the rows it has.
    _tempItemRenderer = {};
    _tempItemRendererFunction = {};
    // Tiles already on show keep their form, so wide counts only when the wall is entered from a
    // list, a text or the kiosk.
    if (currentState() == MEDIA_WALL_STATE || currentState() == MEDIA_WALL_WIDE_STATE) {
        fadeOut(_tiles, [this] { updateTiles(true); });
        return;
    }
    enter(wide ? MEDIA_WALL_WIDE_STATE : MEDIA_WALL_STATE);
    updateTiles(false);
    fadeIn(_body);
}

void InformationPanel::updateMediaWallBreadcrumbsListSettings(const Node::Children& crumbs, bool isNew)
{
    // Works before the child widgets exist: the crumbs are stored here, and the stateChanged call
    // at the end of createChildren applies them.
    _pendingCrumbs = crumbs;
    _crumbsPending = true;
    applyCrumbs(isNew);
}

void InformationPanel::applyCrumbs(bool isNew)
{
    if (!_crumbsPending || !_crumbs)
        return;
    // A new path makes its last level the chosen one, so 3 crumbs give index 2. Otherwise the
    // index set by a tap is left alone.
    if (isNew)
        newMediaWallBreadcrumbsListSelectedIndex = int(_pendingCrumbs.size()) - 1;
    _crumbs->setCrumbs(_pendingCrumbs);
    // The last crumb is the level on show and gets the mark. The back link needs a level above it:
    // one crumb gives index 0 and no crumbs give -1, and in both cases the link stays hidden.
    const int last = int(_pendingCrumbs.size()) - 1;
    _crumbs->setSelectedIndex(last);
    const bool wall = isCurrentStateIn(MEDIA_WALL_STATES_GROUP) || isCurrentStateIn(MEDIA_WALL_WIDE_STATES_GROUP);
    _backLink->setVisible(wall && _crumbs->selectedIndex() > 0);
}

// The form decides where the representative appears: in the communication menu of the wide wall,
// nowhere in the narrower wall, and in the chat group below the tree in the kiosk. The call acts
// on the form of the moment, so a state has to be entered before it.
void InformationPanel::updateChatWithRepVisibility(bool online, const QString& repImageAddress)
{
    initialize();
    if (isCurrentStateIn(MEDIA_WALL_WIDE_STATES_GROUP)) {
        _communicationButton->setSkinClass(online ? platform::ui::SkinClass::of<CommunicationMenuButtonOnlineSkin>()
                                                  : platform::ui::SkinClass::of<CommunicationMenuButtonOfflineSkin>());
        _communicationPanel->repImage(repImageAddress);
        _communicationPanel->isRepOnline(online, caption("booth.repOnLine", "Rep Online"),
                                         caption("booth.contact.us", "Contact Us"), false);
        return;
    }
    if (isCurrentStateIn(MEDIA_WALL_STATES_GROUP))
        return; // the booth shows the representative itself there
    // The picture is loaded only for a representative who is online. place then takes the group's
    // height from the tree or gives it back.
    _chatWithRepGroup->setVisible(online);
    if (online)
        _repImage->setSource(repImageAddress);
    place();
}

// ---- fades and readiness

void InformationPanel::fadeOut(QWidget* target, std::function<void()> ended)
{
    // Only the latest fade-out is tracked, and an earlier one is stopped before the next begins.
    // Fade-ins are not tracked here.
    if (_fade)
        _fade->stop();
    auto* fade = Effect::fade(target, std::nullopt, 0.0, _st.fadeMs, this);
    _fade = fade;
    // The state is tested when the fade ends, not when it starts. If a text arrives while a list
    // fades out, updateTextSettings has already entered a text state, and the end of the fade then
    // shows the text instead of swapping rows.
    connect(fade, &Effect::finished, this, [this, fade, ended = std::move(ended)] {
        // Deleted later, because the effect is still sending its finished signal here and must not
        // be destroyed in the middle of it.
        fade->deleteLater();
        // The latest call's content: a text when the panel shows texts now,
        // else the pending items for the control that faded out.
        if (isCurrentStateIn(TEXT_STATES_GROUP))
            updateText(true);
        else
            ended();
    });
    fade->play();
}

// Only fade-ins end in completed; the end of a fade-out merely swaps content that is still to be
// faded in.
void InformationPanel::fadeIn(QWidget* target)
{
    auto* fade = Effect::fade(target, 0.0, 1.0, _st.fadeMs, this);
    connect(fade, &Effect::finished, this, [this, fade] {
        fade->deleteLater();
        completed();
    });
    fade->play();
}

void InformationPanel::completed()
{
    if (!isFirst)
        return;
    // Cleared before the dispatch, so that a listener whose work completes another fade-in does
    // not set off a second READY_EVENT.
    isFirst = false;
    dispatchEvent(READY_EVENT);
}

void InformationPanel::finishAnimating()
{
    Effect::finishAll();
    Component::finishAnimating();
}

void InformationPanel::hideEvent(QHideEvent* event)
{
    Component::hideEvent(event);
    // A spontaneous hide comes from the window system, for instance when the window is minimised;
    // only a hide made by the program counts as a removal.
    if (!event->spontaneous())
        dispatchEvent(REMOVED_EVENT);
}

// ---- the tree

infra::FlatTreeArrayList* InformationPanel::flatList() const { return _tree ? _tree->dataProvider() : nullptr; }

void InformationPanel::setTreeData(infra::FlatTreeArrayList* list)
{
    initialize();
    // The renderer is kept because eventFilter asks it where a row's disclosure mark lies.
    // Exchanging the list can disturb the selection, and _selecting keeps that from going out as
    // the user's choice.
    _renderer = std::make_shared<InformationPanelItemRenderer>(list, _st.row);
    _tree->setItemRenderer(_renderer);
    _selecting = true;
    _tree->setDataProvider(list);
    _selecting = false;
}

void InformationPanel::setTreeSelection(const Node::Ptr& node)
{
    _selecting = true;
    _tree->setSelectedItem(node ? node->treeNode() : nullptr);
    _selecting = false;
}

// None before the tree is built, and none when the selected node does not stand for a living
// record.
Node::Ptr InformationPanel::treeSelection() const
{
    return _tree ? Node::of(_tree->selectedItem()) : nullptr;
}

void InformationPanel::scrollTreeToSelection()
{
    QListView* view = _tree->view();
    // Without a visible scroll bar there is nothing to scroll, and a view that has not been given
    // a model yet has no selection model either.
    if (!view->verticalScrollBar()->isVisible() || !view->selectionModel())
        return;
    view->scrollTo(view->selectionModel()->currentIndex());
}

bool InformationPanel::isTreeShown() const { return _tree && _leftSide->isVisibleTo(_body); }

// For the tree, this adds what the list's own change event does not cover: a tap on a disclosure
// mark, a repeated tap on the selected row, and the keys. Returning true keeps an event from the
// view; the rest goes on to the base class.
bool InformationPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (_tree && watched == _tree->view()->viewport() && event->type() == QEvent::MouseButtonPress && flatList()) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A press beside the rows gives an invalid index and so no node; it neither opens nor
        // closes anything.
        const QModelIndex index = _tree->view()->indexAt(at);
        const auto node = index.isValid() ? Node::of(flatList()->nodeAt(index.row())) : nullptr;
        if (node && _renderer) {
            const auto content = InformationPanelItemRenderer::contentFor(node, *flatList(), _st.row);
            if (_renderer->disclosureRect(_tree->view()->visualRect(index), content).contains(at)) {
                if (content.disclosure == InformationPanelItemRenderer::Disclosure::Open)
                    flatList()->closeItem(node->treeNode());
                else
                    flatList()->openItem(node->treeNode());
                _tree->view()->viewport()->update();
                return true; // opening or closing never selects the row
            }
        }
        // The filter runs before the view handles the press, so selectedIndex is still the old
        // one. With row 3 selected, a press on row 3 stores 3, and its release reports the row
        // again although the selection has not changed. A press on row 5 stores -1, as the list's
        // change event reports that one.
        _pressedSelectedRow = index.isValid() && index.row() == _tree->selectedIndex() ? index.row() : -1;
    }
    if (_tree && watched == _tree->view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // Read and reset in one step, so that one press answers for one release at most.
        const int pressed = std::exchange(_pressedSelectedRow, -1);
        const QModelIndex index = _tree->view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (pressed >= 0 && index.isValid() && index.row() == pressed && pressed == _tree->selectedIndex())
            dispatchEvent(TREE_CHANGE_EVENT);
    }
    if (_tree && watched == _tree->view() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int rows = _tree->model() ? _tree->model()->rowCount() : 0;
            const int now = _tree->selectedIndex();
            // The step stops at both ends: with 5 rows, Down on row 4 gives 5 and is clamped to 4.
            // The inner max keeps the upper bound from dropping below the lower one when there are
            // no rows, which std::clamp does not allow.
            const int next = std::clamp(now + (key == Qt::Key_Down ? 1 : -1), 0, std::max(0, rows - 1));
            // The key event alone reports this step, so the change event is held back meanwhile.
            // With nothing selected, now is -1 and either key picks row 0. The selection moves
            // before the dispatch, so listeners see the new row.
            _selecting = true;
            if (rows > 0)
                _tree->setSelectedIndex(now < 0 ? 0 : next);
            _selecting = false;
            dispatchEvent(TREE_KEY_DOWN_EVENT, false, key);
            // Consumed, or the view would move the selection a second time.
            return true;
        }
        dispatchEvent(TREE_KEY_DOWN_EVENT, false, key);
        // Enter ends here once it is reported; other keys still reach the view.
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (watched == qApp && event->type() == QEvent::MouseButtonPress && isCommunicationMenuOpen()) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const bool inMenu = _communicationAnchor->rect().contains(_communicationAnchor->mapFromGlobal(global));
        const bool onButton = _communicationButton->rect().contains(_communicationButton->mapFromGlobal(global));
        if (!inMenu) {
            openCommunicationMenu(false);
            // A press on the button leaves it to the button's own tap.
            if (!onButton)
                _communicationButton->setSelected(false);
        }
    }
    return Component::eventFilter(watched, event);
}

// ---- the communication menu

bool InformationPanel::isCommunicationMenuOpen() const
{
    return _communicationAnchor && _communicationAnchor->isVisibleTo(this);
}

void InformationPanel::openCommunicationMenu(bool open)
{
    // Asking for the state the menu is already in does nothing. This pairs each installing of the
    // application filter with one removal, and lets stateChanged close the menu without checking
    // first.
    if (!_communicationAnchor || open == isCommunicationMenuOpen())
        return;
    _communicationAnchor->setVisible(open);
    if (open) {
        _communicationAnchor->raise();
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
    place();
}

void InformationPanel::setCommunicationMenuAvailable(bool available)
{
    initialize();
    // Remembered because stateChanged shows the button from it when the wide form is entered
    // later; in the other forms the button stays hidden for now.
    _communicationAvailable = available;
    const bool wide = isCurrentStateIn(MEDIA_WALL_WIDE_STATES_GROUP);
    _communicationButton->setVisible(wide && available);
    _communicationSeparator->setVisible(wide && available);
    if (!available)
        openCommunicationMenu(false);
    // The communication column's width is now taken from the content or given back to it.
    place();
}

} // namespace vx::attendee::information
