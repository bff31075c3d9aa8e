/*
 * Draws a list that opens over the window, through three cooperating classes. The list holds the
 * items, the selected index and the open flag; its skin draws the closed face and builds the
 * pop-up; a row renderer serves both as pop-up row and as closed face. Opening or closing changes
 * the flag and invalidates the skin state, and the skin answers the new state by creating or
 * deleting the pop-up. A tap on a row goes back through the skin to choose(), which stores the
 * index, closes the list, and raises CHANGE if the index is a new one. The face follows
 * selectionChanged, so code that changes the selection has to emit it.
 */
#include "common/whiteBoard/view/controls/DropDownListWhiteBoard.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/whiteBoard/model/WhiteBoardConstants.h"
#include "common/whiteBoard/view/skins/WhiteBoardButtonSkins.h"
#include "platform/ui/Scale.h"
#include "platform/ui/PaintedWidget.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace vx::common::whiteBoard {

using platform::ui::Button;
using platform::ui::SkinClass;
using platform::ui::SkinPartInfo;

DropDownListWhiteBoardItemRenderer::DropDownListWhiteBoardItemRenderer(QWidget* parent)
    : Component(parent), _st(dropDownListWhiteBoardItemStyle())
{
}

QString DropDownListWhiteBoardItemRenderer::sizeCaption(int size)
{
    // A size that matches none of the four constants is still shown, as its digits, so an
    // unexpected number does not leave the row blank.
    const auto& captions = infra::CaptionDictionary::instance();
    switch (size) {
    case WhiteBoardConstants::SMALL:
        return captions.translate(QStringLiteral("brenmoor.whiteboard.controls.small"), QStringLiteral("Small"));
    case WhiteBoardConstants::MEDIUM:
        return captions.translate(QStringLiteral("brenmoor.whiteboard.controls.medium"), QStringLiteral("Medium"));
    case WhiteBoardConstants::LARGE:
        return captions.translate(QStringLiteral("brenmoor.whiteboard.controls.large"), QStringLiteral("Large"));
    case WhiteBoardConstants::HUGE:
        return captions.translate(QStringLiteral("brenmoor.whiteboard.controls.huge"), QStringLiteral("Huge"));
    default:
        return QString::number(size);
    }
}

// Sorts the item into one of three looks: picture, size caption or nothing. The caption size is
// worked out here from _isDrawLine, so setIsDrawLine() has to be called before this method; a
// later call does not recompute it.
void DropDownListWhiteBoardItemRenderer::setItem(const DropListItem& item, int index, int ownerCount)
{
    _item = item;
    _index = index;
    bool whole = false;
    int number = 0;
    if (item && item->data.isValid()) {
        const double value = item->data.toDouble(&whole);
        // A number counts as a size only without a fraction: 12.0 passes, while 12.5 becomes 12 in
        // the cast, differs from the original and is refused. Data that does not convert leaves
        // whole false.
        whole = whole && value == double(int(value));
        number = int(value);
    }
    // The picture is tested first because an item may have both. A line size carries a width in
    // its data as well as an icon, and is to appear as the icon, not as a number.
    const bool picture = item && !item->image.isNull();
    if (picture) {
        _imageShown = true;
        _caption.clear();
        _captionShown = false;
        _fillsWidth = true;
    } else if (whole) {
        _caption = sizeCaption(number);
        _imageShown = false;
        _captionShown = true;
        _fillsWidth = false;
        // The 0 marks "no size of its own" and makes both font size methods fall back to the
        // style's caption size, which keeps the closed face at one size whatever is selected.
        _captionSize = _isDrawLine ? number * WhiteBoardConstants::FACTOR : 0;
    } else {
        // Reached for no item at all, as when the selection is -1, and for an item with neither an
        // image nor a whole number. The row then stays empty but keeps its height.
        _imageShown = _captionShown = _fillsWidth = false;
        _caption.clear();
    }
    // Only picture rows rule themselves off; the last one does not.
    if (_isDrawLine && ownerCount >= 0 && picture)
        _separatorShown = index != ownerCount - 1;
    // A picture row takes the full width so that its image is centred in the list; a caption row
    // asks for no more than its text needs. The height is fixed in both cases, so the layout does
    // not stretch rows.
    setSizePolicy(_fillsWidth ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

// Gives the size before scaling; painting and measuring use paintedCaptionSize() instead.
int DropDownListWhiteBoardItemRenderer::captionFontSize() const
{
    return _isDrawLine && _captionSize > 0 ? _captionSize : _st.captionFontSize;
}

int DropDownListWhiteBoardItemRenderer::paintedCaptionSize() const
{
    // The sizes of the open list are design units; the label's own is a stage size.
    return _isDrawLine && _captionSize > 0 ? platform::ui::scaled(_captionSize) : _st.captionFontSize;
}

// The caption is measured with the same pixel size that paintEvent() uses. If the two differed, a
// pop-up sized to its contents would cut the text off or leave a gap.
QSize DropDownListWhiteBoardItemRenderer::sizeHint() const
{
    int width = _st.padding.left() + _st.padding.right();
    if (_imageShown) {
        width += _st.imageSize.width();
    } else if (_captionShown) {
        QFont font = this->font();
        font.setPixelSize(paintedCaptionSize());
        width += QFontMetrics(font).horizontalAdvance(_caption);
    }
    return QSize(width, _st.rowHeight);
}

void DropDownListWhiteBoardItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The closed list's face lies over its open button, which draws the ground.
    if (_isDrawLine)
        p.fillRect(rect(), _st.bgFill);
    const QRect content = rect().marginsRemoved(_st.padding);
    if (_imageShown && _item) {
        QRect image(QPoint(), _st.imageSize);
        image.moveCenter(content.center());
        _item->image.paint(&p, image);
    }
    if (_captionShown) {
        QFont font = p.font();
        font.setPixelSize(paintedCaptionSize());
        p.setFont(font);
        p.setPen(_st.caption);
        p.drawText(content, Qt::AlignVCenter | Qt::AlignLeft, _caption);
    }
    // The line takes the bottom pixel row, height() - 1, and ignores the padding, so it spans the
    // row from edge to edge.
    if (_separatorShown) {
        p.setPen(_st.separator);
        p.drawLine(0, height() - 1, width(), height() - 1);
    }
}

// Qt sends the release to the widget that got the press, even when the pointer has since left it.
// The test lets the user drag off a row to call the choice off.
void DropDownListWhiteBoardItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        dispatchEvent(QString::fromLatin1(ROW_CLICK));
}

DropDownListWhiteBoard::DropDownListWhiteBoard(QWidget* parent) : SkinnableComponent(parent)
{
    setCursor(Qt::PointingHandCursor);
}

DropDownListWhiteBoard::~DropDownListWhiteBoard() = default;

QList<SkinPartInfo> DropDownListWhiteBoard::skinParts() const
{
    return {{QStringLiteral("openButton"), true}, {QStringLiteral("selectedItemDisplay"), true}};
}

SkinClass DropDownListWhiteBoard::defaultSkinClass() const
{
    return SkinClass::of<DropDownListWhiteBoardSkin>();
}

// Disabled wins over open, so a list disabled while its pop-up is showing reports "disabled" and
// the skin takes the pop-up down.
QString DropDownListWhiteBoard::getCurrentSkinState() const
{
    if (!isEnabled())
        return QStringLiteral("disabled");
    return _open ? QStringLiteral("open") : QStringLiteral("normal");
}

// The open button belongs to the skin, so it can be wired only when the skin hands it over as a
// part. The click is stopped here, so that listeners further up do not take it for a click of
// their own.
void DropDownListWhiteBoard::partAdded(const QString& name, QObject* part)
{
    if (name != QLatin1String("openButton"))
        return;
    if (auto* button = qobject_cast<Button*>(part))
        button->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](platform::ui::Event& e) {
            e.stopPropagation();
            _open ? closeDropDown() : openDropDown();
        });
}

void DropDownListWhiteBoard::changeEvent(QEvent* event)
{
    // Clears the flag without closeDropDown(), since a disabled list reports "disabled" in either
    // case. Left set, it would make the list report "open" again as soon as it is enabled.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        _open = false;
    SkinnableComponent::changeEvent(event);
}

// Replaces the items and raises no CHANGE, since the user chose nothing. With index 3, a new list
// of four items keeps 3, a list of two falls back to 0 and an empty list gives -1.
void DropDownListWhiteBoard::setDataProvider(const QList<DropListWhiteBoardItemObject>& items)
{
    _items = items;
    if (_selectedIndex < 0 || _selectedIndex >= _items.size())
        _selectedIndex = _items.isEmpty() ? -1 : 0;
    // Both signals go out even when the index stays the same, because the item at that index may
    // be a different one and the closed face has to be redrawn.
    emit dataProviderChanged();
    emit selectionChanged();
}

void DropDownListWhiteBoard::setSelectedIndex(int index)
{
    // -1 is accepted and clears the selection. An index outside the list is ignored, leaving the
    // old selection in place.
    if (index < -1 || index >= _items.size() || index == _selectedIndex)
        return;
    _selectedIndex = index;
    emit selectionChanged();
}

DropListItem DropDownListWhiteBoard::selectedItem() const
{
    if (_selectedIndex < 0 || _selectedIndex >= _items.size())
        return std::nullopt;
    return _items[_selectedIndex];
}

void DropDownListWhiteBoard::setPopUpWidthMatchesAnchorWidth(bool match)
{
    if (match == _matchWidth)
        return;
    _matchWidth = match;
    emit popUpWidthChanged();
}

void DropDownListWhiteBoard::openDropDown()
{
    if (_open || !isEnabled())
        return;
    _open = true;
    invalidateSkinState();
}

void DropDownListWhiteBoard::closeDropDown()
{
    if (!_open)
        return;
    _open = false;
    invalidateSkinState();
}

void DropDownListWhiteBoard::choose(int index)
{
    // A row passes the index it was built with, and the items may have been replaced since, so the
    // index is checked against the present list.
    if (index < 0 || index >= _items.size())
        return;
    // The comparison has to come before the assignment. Choosing the selected item again closes
    // the list but raises no CHANGE; for a new item the index is already stored when CHANGE goes
    // out, so listeners can read selectedItem().
    const bool changed = index != _selectedIndex;
    _selectedIndex = index;
    closeDropDown();
    emit selectionChanged();
    if (changed)
        dispatchEvent(QString::fromLatin1(CHANGE));
}

// The display is created after the button and so lies above it among the children. Its _isDrawLine
// is turned off before the first item arrives, which gives the face no ground, no separator and
// the style's own caption size.
DropDownListWhiteBoardSkin::DropDownListWhiteBoardSkin(QWidget* parent)
    : Skin(parent), _st(dropDownListWhiteBoardStyle()), _openButton(new Button(this)),
      _selectedItemDisplay(new DropDownListWhiteBoardItemRenderer(this))
{
    _openButton->setSkinClass(SkinClass::of<DropDownListButtonWhiteBoardSkin>());
    _selectedItemDisplay->setIsDrawLine(false);
    // Taps on the face open the list as the button does.
    _selectedItemDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    registerPart(QStringLiteral("openButton"), _openButton);
    registerPart(QStringLiteral("selectedItemDisplay"), _selectedItemDisplay);
}

DropDownListWhiteBoardSkin::~DropDownListWhiteBoardSkin()
{
    // The pop-up is a child of the window, not of the skin, and would outlive it. If the window
    // has already deleted it, the QPointer is null and the delete does nothing.
    delete _popUp.data();
}

DropDownListWhiteBoard* DropDownListWhiteBoardSkin::host() const
{
    return qobject_cast<DropDownListWhiteBoard*>(hostComponent());
}

QSize DropDownListWhiteBoardSkin::sizeHint() const
{
    return _st.closedSize;
}

void DropDownListWhiteBoardSkin::resizeEvent(QResizeEvent* event)
{
    _openButton->setGeometry(rect());
    // The right end, twice the icon's width, is kept free for the button's arrow: with an icon 10
    // wide, the face ends 20 pixels before the button does.
    const int arrowRoom = dropDownListButtonWhiteBoardStyle().iconSize.width() * 2;
    _selectedItemDisplay->setGeometry(rect().adjusted(0, 0, -arrowRoom, 0));
    Skin::resizeEvent(event);
}

void DropDownListWhiteBoardSkin::showSelected()
{
    if (DropDownListWhiteBoard* list = host())
        _selectedItemDisplay->setItem(list->selectedItem(), list->selectedIndex(), list->dataProvider().size());
}

void DropDownListWhiteBoardSkin::skinStateChanged(const QString& oldState, const QString& newState)
{
    // The host is looked up here rather than in the constructor, and the flag keeps a later state
    // change from connecting a second time. The direct showSelected() catches up on a selection
    // made before the connection existed.
    if (!_connected && host()) {
        _connected = true;
        connect(host(), &DropDownListWhiteBoard::selectionChanged, this, [this] { showSelected(); });
        connect(host(), &DropDownListWhiteBoard::popUpWidthChanged, this, [this] { placePopUp(); });
        showSelected();
    }
    auto* fade = new QGraphicsOpacityEffect(this);
    fade->setOpacity(newState == QLatin1String("disabled") ? _st.disabledAlpha : 1.0);
    // The widget takes ownership of the effect and deletes the one it had, so a new effect on each
    // state change does not pile up.
    setGraphicsEffect(fade);
    if (newState == QLatin1String("open"))
        createPopUp();
    else if (oldState == QLatin1String("open"))
        destroyPopUp();
}

// Builds the pop-up from the items as they are at this moment; setDataProvider() does not alter
// rows that are already showing.
void DropDownListWhiteBoardSkin::createPopUp()
{
    DropDownListWhiteBoard* list = host();
    if (!list)
        return;
    destroyPopUp();
    QWidget* top = list->window();
    // Parented to the window so that the rows can hang below the tool bar; a child of the list
    // would be clipped to the list's own rectangle.
    auto* popUp = new QWidget(top);
    popUp->setObjectName(QStringLiteral("popUp"));
    // The open list's frame: its border and background behind the rows.
    auto* dropDown = new platform::ui::PaintedWidget(
        [fill = _st.bgFill, border = _st.borderStroke](QPainter& p, const QRect& r) {
            p.fillRect(r, fill);
            p.setPen(border);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        },
        popUp);
    dropDown->setObjectName(QStringLiteral("dropDown"));
    auto* outer = new QVBoxLayout(popUp);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(dropDown);
    auto* dataGroup = new QVBoxLayout(dropDown);
    dataGroup->setContentsMargins(_st.padding);
    dataGroup->setSpacing(_st.rowGap);
    const auto& items = list->dataProvider();
    for (int i = 0; i < items.size(); ++i) {
        auto* row = new DropDownListWhiteBoardItemRenderer(dropDown);
        row->setItem(items[i], i, items.size());
        // The index is captured by value, as the loop variable is gone by the time of a tap, and
        // the host is looked up again at that time.
        row->addEventListener(QString::fromLatin1(DropDownListWhiteBoardItemRenderer::ROW_CLICK), this,
                              [this, i](platform::ui::Event&) {
                                  if (DropDownListWhiteBoard* owner = host())
                                      owner->choose(i);
                              });
        dataGroup->addWidget(row);
    }
    // Has to be stored before placePopUp(), which returns at once while _popUp is null.
    _popUp = popUp;
    registerPart(QStringLiteral("popUp"), popUp);
    registerPart(QStringLiteral("dropDown"), dropDown);
    placePopUp();
    popUp->show();
    popUp->raise();
}

// Puts the pop-up directly under the list, in the window's coordinates: a list 30 high whose top
// is at 40 gets its pop-up at 70. It also runs when the width setting changes, and does nothing
// while the list is closed.
void DropDownListWhiteBoardSkin::placePopUp()
{
    DropDownListWhiteBoard* list = host();
    if (!_popUp || !list)
        return;
    _popUp->adjustSize();
    const int width = list->popUpWidthMatchesAnchorWidth() ? list->width() : _popUp->sizeHint().width();
    const QPoint below = list->mapTo(list->window(), QPoint(0, list->height()));
    _popUp->setGeometry(QRect(below, QSize(width, _popUp->sizeHint().height())));
}

void DropDownListWhiteBoardSkin::destroyPopUp()
{
    // Deleting the pop-up takes its rows along and resets the QPointer to null, so a repeated call
    // is harmless and rows() then returns an empty list.
    delete _popUp.data();
}

QList<DropDownListWhiteBoardItemRenderer*> DropDownListWhiteBoardSkin::rows() const
{
    return _popUp ? _popUp->findChildren<DropDownListWhiteBoardItemRenderer*>() : QList<DropDownListWhiteBoardItemRenderer*>();
}

} // namespace vx::common::whiteBoard
