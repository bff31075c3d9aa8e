#include "attendee/infra/view/components/CommunicationPanel.h"

#include "platform/ui/StageHost.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/List.h"
#include "platform/ui/style/TextRamp.h"

#include <QApplication>
#include <QIcon>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringListModel>

namespace vx::attendee {

namespace ui = platform::ui;

namespace {

// The radius of a row's highlight at the ends of a list, and the sub-menu
// rows' offsets, in plain units.
constexpr int HIGHLIGHT_RADIUS = 5;

void showIn(QWidget* widget, bool visible)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    widget->setSizePolicy(policy);
    widget->setVisible(visible);
}

QPainterPath highlight(const QRectF& box, bool roundTop, bool roundBottom)
{
    QPainterPath path;
    const qreal r = HIGHLIGHT_RADIUS;
    path.moveTo(box.left(), box.top() + (roundTop ? r : 0));
    if (roundTop)
        path.quadTo(box.topLeft(), {box.left() + r, box.top()});
    path.lineTo(box.right() - (roundTop ? r : 0), box.top());
    if (roundTop)
        path.quadTo(box.topRight(), {box.right(), box.top() + r});
    path.lineTo(box.right(), box.bottom() - (roundBottom ? r : 0));
    if (roundBottom)
        path.quadTo(box.bottomRight(), {box.right() - r, box.bottom()});
    path.lineTo(box.left() + (roundBottom ? r : 0), box.bottom());
    if (roundBottom)
        path.quadTo(box.bottomLeft(), {box.left(), box.bottom() - r});
    path.closeSubpath();
    return path;
}

// A row of the panel or of a sub-menu: icon, label, separator, pressed highlight.
class ActionRow : public ui::ItemRenderer {
public:
    ActionRow(const CommunicationPanelStyle& style, const BoothMenuButtonData::Children& items, const int& maxElement,
              bool subMenu)
        : _st(style), _items(items), _max(maxElement), _subMenu(subMenu)
    {
    }

    void paint(QPainter& painter, const ui::ItemState& state, const QModelIndex& index) const override
    {
        const int row = index.row();
        const bool first = row == 0;
        const bool last = row == _max - 1;
        if (state.pressed) {
            QRectF box = state.rect;
            bool roundTop = false;
            bool roundBottom = last;
            if (_subMenu) {
                // A one-row sub-menu is drawn as a first row.
                roundTop = first;
                roundBottom = !first && last;
                if (!first)
                    box.adjust(0, 1, 0, 0);
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(_st.pressed);
            painter.drawPath(highlight(box, roundTop, roundBottom));
        }
        QRect content = state.rect.marginsRemoved(_st.padding);
        const auto& item = _items.value(row);
        if (item && !item->imageUrl.isEmpty()) {
            const QRect icon(content.left(), content.center().y() - _st.dot, _st.dot * 2, _st.dot * 2);
            QIcon(item->imageUrl).paint(&painter, icon);
            content.setLeft(icon.right() + _st.padding.left());
        }
        painter.setFont(_st.text.font);
        painter.setPen(_st.text.color);
        // A label wider than its row goes on to a second line, not past the edge.
        ui::drawRowText(painter, state, content, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, index.data().toString());
        const bool separator = _subMenu ? (first || !last) : !last;
        if (separator) {
            painter.setPen(_st.separator);
            painter.drawLine(state.rect.bottomLeft(), state.rect.bottomRight());
        }
    }
    int heightForWidth(const QModelIndex&, int) const override { return _st.rowHeight; }

private:
    const CommunicationPanelStyle& _st;
    const BoothMenuButtonData::Children& _items;
    const int& _max;
    bool _subMenu;
};

QStringList labelsOf(const BoothMenuButtonData::Children& items)
{
    QStringList labels;
    for (const auto& item : items)
        labels << (item ? item->label : QString());
    return labels;
}

ui::List* actionList(QWidget* parent, QStringListModel* model, std::shared_ptr<const ui::ItemRenderer> renderer)
{
    auto* list = new ui::List(parent);
    list->setModel(model);
    list->setItemRenderer(std::move(renderer));
    list->view()->setFrameShape(QFrame::NoFrame);
    list->view()->setCursor(Qt::PointingHandCursor);
    return list;
}

} // namespace

const CommunicationPanelStyle& CommunicationPanelStyle::standard()
{
    static const CommunicationPanelStyle style = [] {
        CommunicationPanelStyle st;
        st.text.font = ui::textRamp().body();
        st.text.color = infra::attendeePalette().text;
        return st;
    }();
    return style;
}

RepPanel::RepPanel(QWidget* parent, const CommunicationPanelStyle& style)
    : Component(parent),
      _st(style),
      _picture(new ui::ImageView(this)),
      _statusIndicator(new QWidget(this)),
      _statusText(new ui::Label(this))
{
    setObjectName(QStringLiteral("RepPanel"));
    _picture->setObjectName(QStringLiteral("picture"));
    _picture->setFixedSize(_st.picture);
    _statusIndicator->setObjectName(QStringLiteral("statusIndicator"));
    _statusIndicator->setFixedSize(_st.dot, _st.dot);
    _statusIndicator->setAutoFillBackground(false);
    _statusText->setObjectName(QStringLiteral("statusText"));
    _statusText->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(_st.text));
    ui::Stack::row(this, {.padding = _st.padding, .spacing = _st.padding.left(), .align = Qt::AlignVCenter})
        .add(_picture)
        .add(_statusIndicator)
        .fill(_statusText);
    setFixedHeight(_st.repHeight);
}

void RepPanel::isRepOnline(bool online, const QString& onlineText, const QString& offlineText, bool offlinePicture)
{
    _online = online;
    _onlineText = onlineText;
    _offlineText = offlineText;
    _offlinePicture = offlinePicture;
    _dataChanged = true;
    callLater([this] { commitProperties(); });
}

void RepPanel::repImage(const QString& address)
{
    if (address == _address)
        return;
    _address = address;
    _pictureChanged = true;
    callLater([this] { commitProperties(); });
}

QColor RepPanel::dotColour() const
{
    return _online ? _st.online : _st.offline;
}

void RepPanel::commitProperties()
{
    if (_dataChanged) {
        _dataChanged = false;
        _statusText->setText(_online ? _onlineText : _offlineText);
        showIn(_statusIndicator, _online || _offlinePicture);
        showIn(_picture, _online || _offlinePicture);
        update();
    }
    if (_pictureChanged) {
        _pictureChanged = false;
        ++_pictureLoads;
        _picture->setSource(_address);
    }
}

void RepPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), _st.repBackground);
    if (!_statusIndicator->isHidden()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(dotColour());
        painter.drawEllipse(_statusIndicator->geometry());
    }
}

CommunicationPanel::CommunicationPanel(QWidget* parent, const CommunicationPanelStyle& style)
    : Component(parent), _st(style), _model(new QStringListModel(this))
{
    setObjectName(QStringLiteral("CommunicationPanel"));
    _repPanel = new RepPanel(this, _st);
    _notAvailable = new QWidget(this);
    _notAvailable->setObjectName(QStringLiteral("NotAvailableRepPanel"));
    _notAvailable->setFixedHeight(_st.repHeight);
    auto* notice = new ui::Label(QStringLiteral("No representative is available."), _notAvailable);
    notice->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(_st.text));
    ui::Stack::column(_notAvailable, {.padding = _st.padding}).fill(notice);
    _groupList = new QWidget(this);
    _groupList->setObjectName(QStringLiteral("groupList"));
    _list = actionList(_groupList, _model, std::make_shared<ActionRow>(_st, _items, maxElement, false));
    _list->setObjectName(QStringLiteral("list1"));
    ui::Stack::column(_groupList).fill(_list);
    _externalBorder = new QWidget(this);
    _externalBorder->setObjectName(QStringLiteral("externalBorder"));
    ui::Stack::column(this).add(_repPanel).add(_notAvailable).fill(_groupList).add(_externalBorder);
    // Nothing shows for the representative until the first call.
    _repPanel->hide();
    _notAvailable->hide();
    showIn(_externalBorder, false);
    _list->addEventListener(QString::fromLatin1(ui::List::ITEM_CLICK), this, [this](ui::Event& e) {
        rowTapped(static_cast<ui::ListEvent&>(e).row);
    });
    // The rows act as buttons: the list never keeps a selection.
    _list->addEventListener(QString::fromLatin1(ui::List::CHANGE), this, [this](ui::Event& e) {
        if (static_cast<ui::ListEvent&>(e).row >= 0)
            _list->setSelectedIndex(-1);
    });
    setFixedWidth(_st.width);
}

CommunicationPanel::~CommunicationPanel()
{
    closeSubMenu();
}

SubMenu* CommunicationPanel::subMenu() const
{
    return _subMenu;
}

void CommunicationPanel::setDataProvider(const Items& items)
{
    _items = items;
    maxElement = int(items.size());
    _model->setStringList(labelsOf(items));
}

void CommunicationPanel::isRepOnline(bool online, const QString& onlineText, const QString& offlineText,
                                     bool offlinePicture, bool enabled)
{
    _online = online;
    _enabled = enabled;
    _offlinePicture = offlinePicture;
    // An empty text keeps the one given before.
    if (!onlineText.isEmpty())
        _onlineText = onlineText;
    if (!offlineText.isEmpty())
        _offlineText = offlineText;
    _changed = true;
    callLater([this] { commitProperties(); });
}

void CommunicationPanel::repImage(const QString& address)
{
    _address = address;
    _changed = true;
    callLater([this] { commitProperties(); });
}

void CommunicationPanel::commitProperties()
{
    if (!_changed)
        return;
    if (_enabled) {
        _repPanel->show();
        _notAvailable->hide();
        _repPanel->isRepOnline(_online, _onlineText, _offlineText, _offlinePicture);
        _repPanel->repImage(_address);
        _changed = false;
    } else {
        // The mark stays: the notice shows until a representative is enabled.
        _repPanel->hide();
        _notAvailable->show();
    }
}

void CommunicationPanel::rowTapped(int row)
{
    _lastTappedRow = row;
    if (_ignoreNextClick) {
        _ignoreNextClick = false;
        return;
    }
    const auto item = _items.value(row);
    if (!item)
        return;
    if (item->childrenData) {
        openSubMenu(row);
        return;
    }
    CommunicationPanelClickEvent event(item);
    dispatchEvent(event);
}

void CommunicationPanel::openSubMenu(int row)
{
    if (_isSubMenuOpen)
        return;
    const auto item = _items.value(row);
    _isSubMenuOpen = true;
    QWidget* host = window();
    auto* menu = new SubMenu(host, _st);
    menu->setDataProvider(*item->childrenData);
    QPoint at(_st.subMenuLeft, _st.rowHeight * (row + 1));
    if (item->childrenData->size() == 1)
        at.setY(_list->mapTo(this, _list->view()->visualRect(_model->index(row)).topLeft()).y());
    menu->move(mapTo(host, at));
    menu->resize(_st.width, int(std::max<qsizetype>(1, item->childrenData->size())) * _st.rowHeight + 2);
    menu->show();
    menu->raise();
    _subMenu = menu;
    menu->addEventListener(CommunicationPanelClickEvent::MOBILE_COMMNICATION_PANEL_CLICK_EVENT, this,
                           [this](ui::Event& e) {
                               auto& chosen = static_cast<CommunicationPanelClickEvent&>(e);
                               CommunicationPanelClickEvent event(chosen.data);
                               closeSubMenu();
                               dispatchEvent(event);
                           });
    qApp->installEventFilter(this);
}

void CommunicationPanel::closeSubMenu()
{
    if (!_isSubMenuOpen && !_subMenu)
        return;
    _isSubMenuOpen = false;
    qApp->removeEventFilter(this);
    if (_subMenu)
        _subMenu->deleteLater();
    _subMenu.clear();
}

bool CommunicationPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && _subMenu && _isSubMenuOpen
        && !platform::ui::StageHost::isHostSurface(watched)) {
        // A press on the window that draws the stage comes again as a press
        // on the stage widget under it: only that one tells where it lands.
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool inside = widget && (widget == _subMenu || _subMenu->isAncestorOf(widget));
        if (widget && !inside) {
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            closeSubMenu();
            // The press that ends on the row that opened the menu closes it instead of opening it again.
            const QModelIndex under = _list->view()->indexAt(_list->view()->viewport()->mapFromGlobal(global));
            if (isVisible() && under.isValid() && under.row() == _lastTappedRow)
                _ignoreNextClick = true;
        }
    }
    return Component::eventFilter(watched, event);
}

SubMenu::SubMenu(QWidget* parent, const CommunicationPanelStyle& style)
    : Component(parent), _st(style), _model(new QStringListModel(this))
{
    setObjectName(QStringLiteral("SubMenu"));
    _list = actionList(this, _model, std::make_shared<ActionRow>(_st, _items, maxElement, true));
    _list->setObjectName(QStringLiteral("list2"));
    ui::Stack::column(this, {.padding = QMargins(1, 1, 1, 1)}).fill(_list);
    _list->addEventListener(QString::fromLatin1(ui::List::ITEM_CLICK), this, [this](ui::Event& e) {
        rowTapped(static_cast<ui::ListEvent&>(e).row);
    });
}

void SubMenu::setDataProvider(const BoothMenuButtonData::Children& items)
{
    _items = items;
    maxElement = int(items.size());
    _model->setStringList(labelsOf(items));
}

void SubMenu::rowTapped(int row)
{
    if (const auto item = _items.value(row)) {
        CommunicationPanelClickEvent event(item);
        dispatchEvent(event);
    }
}

void SubMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), _st.background);
    painter.setPen(_st.border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vx::attendee
