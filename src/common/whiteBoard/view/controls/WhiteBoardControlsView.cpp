/*
 * Lays out the whiteboard's tool bar and turns what the user does in it into events of the bar
 * itself. Each drawing tool has a state; entering it selects the tool's button and adapts the
 * pickers, and leaving it undoes that. Tools, shapes, undo, clear and the white screen are raised
 * as events whose type is the drawing type, while size, colour and closing have events of their
 * own. In the other direction, restoreColorAndSize() and changeWhiteScreenSelection() set the
 * controls from code. The bar starts hidden and follows the size of its parent.
 */
#include "common/whiteBoard/view/controls/WhiteBoardControlsView.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "common/whiteBoard/model/WhiteBoardConstants.h"
#include "common/whiteBoard/view/skins/WhiteBoardIcons.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace vx::common::whiteBoard {

using flashproxy::WhiteBoardTypeConstants;
using platform::ui::Event;

namespace {

// The colours offered, in the palette's order, as the board sends them.
QList<quint32> swatches()
{
    // rgb() returns the colour with an alpha byte on top. The mask brings the swatches and the
    // initial selection to the same form, so that they can be compared as plain numbers.
    const infra::AttendeePalette& p = infra::attendeePalette();
    return {p.whiteBoardSwatch1.rgb() & RGB_MASK, p.whiteBoardSwatch2.rgb() & RGB_MASK,
            p.whiteBoardSwatch3.rgb() & RGB_MASK, p.whiteBoardSwatch4.rgb() & RGB_MASK,
            p.whiteBoardSwatch5.rgb() & RGB_MASK, p.whiteBoardSwatch6.rgb() & RGB_MASK,
            p.whiteBoardSwatch7.rgb() & RGB_MASK, p.whiteBoardSwatch8.rgb() & RGB_MASK};
}

} // namespace

WhiteBoardColorPicker::WhiteBoardColorPicker(QWidget* parent)
    : Component(parent), _st(whiteBoardControlsStyle()),
      _palette(swatches()), _selected(infra::attendeePalette().whiteBoardPen.rgb() & RGB_MASK)
{
    setCursor(Qt::PointingHandCursor);
}

void WhiteBoardColorPicker::setSelectedColor(quint32 color)
{
    // Drops the alpha byte, so 0xFFFF0000 is stored as 0xFF0000 and equals its swatch. A colour
    // that is not in the palette is stored too, but then no swatch is outlined.
    _selected = color & 0xFFFFFF;
    update();
}

// The path of a user's choice: unlike setSelectedColor(), it raises CHANGE, and does so even when
// the colour was already selected.
void WhiteBoardColorPicker::choose(quint32 color)
{
    setSelectedColor(color);
    dispatchEvent(QString::fromLatin1(CHANGE), false, _selected);
}

// Painting and hit testing both use this rectangle, so they cannot drift apart. With swatches 20
// by 20 and a gap of 4, index 2 starts at x = 48, and in a height of 28 its top is at 4.
QRect WhiteBoardColorPicker::swatch(int index) const
{
    const int top = (height() - _st.swatch.height()) / 2;
    return QRect(QPoint(index * (_st.swatch.width() + _st.swatchGap), top), _st.swatch);
}

QSize WhiteBoardColorPicker::sizeHint() const
{
    // Counts a gap after the last swatch too: eight swatches 20 wide with a gap of 4 ask for 192
    // by 28.
    return QSize(int(_palette.size()) * (_st.swatch.width() + _st.swatchGap), _st.swatch.height() + 2 * _st.swatchGap);
}

void WhiteBoardColorPicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < _palette.size(); ++i) {
        const QRect r = swatch(i);
        p.fillRect(r, QColor::fromRgb(_palette[i]));
        const bool chosen = _palette[i] == _selected;
        // The chosen swatch gets a pen as wide as the gap. Qt centres the pen on the outline, so
        // about half of it runs out into the gap and half covers the swatch.
        p.setPen(QPen(chosen ? _st.swatchSelected : _st.swatchBorder, chosen ? _st.swatchGap : 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

// A release in the gap between two swatches, or above or below them, matches no rectangle and
// changes nothing.
void WhiteBoardColorPicker::mouseReleaseEvent(QMouseEvent* event)
{
    for (int i = 0; i < _palette.size(); ++i)
        if (swatch(i).contains(event->position().toPoint())) {
            choose(_palette[i]);
            return;
        }
}

// The eventName is what the bar raises when the shape is chosen. These items carry no size, and
// the first one, the rectangle, is selected until the user picks another.
QList<DropListWhiteBoardItemObject> WhiteBoardControlsView::shapeItems()
{
    using T = WhiteBoardTypeConstants;
    return {
        {QStringLiteral("rect"), T::DRAW_RECT, whiteBoardIcon(QStringLiteral("rectangle_icon")), {}},
        {QStringLiteral("roundRect"), T::DRAW_ROUND_RECT, whiteBoardIcon(QStringLiteral("rounded_rectangle_icon")), {}},
        {QStringLiteral("circle"), T::DRAW_CIRCLE, whiteBoardIcon(QStringLiteral("circle_icon")), {}},
        {QStringLiteral("ellipse"), T::DRAW_ELLIPSE, whiteBoardIcon(QStringLiteral("ellipse_icon")), {}},
    };
}

QList<DropListWhiteBoardItemObject> WhiteBoardControlsView::lineSizeItems()
{
    QList<DropListWhiteBoardItemObject> items;
    for (int i = 0; i < LINE_SIZES.size(); ++i) {
        // Picture names count from 1 while the sizes count from 0, so LINE_SIZES[0] goes with
        // "width_1". A picture is needed for every entry added to LINE_SIZES.
        const QString picture = QStringLiteral("width_%1").arg(i + 1);
        items.append({picture, {}, whiteBoardIcon(picture), LINE_SIZES[i]});
    }
    return items;
}

// These items have no icon, which is what makes the rows show a size caption instead of a picture.
QList<DropListWhiteBoardItemObject> WhiteBoardControlsView::textSizeItems()
{
    QList<DropListWhiteBoardItemObject> items;
    for (int size : {WhiteBoardConstants::SMALL, WhiteBoardConstants::MEDIUM, WhiteBoardConstants::LARGE,
                     WhiteBoardConstants::HUGE})
        items.append({QString::number(size), {}, QIcon(), size});
    return items;
}

WhiteBoardControlsView::WhiteBoardControlsView(QWidget* parent) : Component(parent), _st(whiteBoardControlsStyle())
{
    // The order matters: listenToControls() stores pointers to the controls and registers the
    // states, so the controls have to exist before it and the states before the first
    // setCurrentState().
    createControls();
    listenToControls();
    setCurrentState(FREE_HAND_STATE);
    changeControlsVisibility(false);
    fillParent();
}

// The tools, pickers and actions in one row.
void WhiteBoardControlsView::createControls()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(_st.padding);
    row->setSpacing(_st.spacing);
    const auto toggle = [&](const char* name, const char* picture) {
        auto* button = new ToggleButtonWhiteBoard(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(whiteBoardIcon(QString::fromLatin1(picture)));
        row->addWidget(button);
        return button;
    };
    // Unlike toggle, this leaves adding the button to the row to the caller.
    const auto push = [&](const char* name, const char* picture) {
        auto* button = new ButtonWhiteBoard(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(whiteBoardIcon(QString::fromLatin1(picture)));
        return button;
    };
    const auto caption = [&](const char* name) {
        auto* label = new platform::ui::Label(this);
        label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    freeHandBtn = toggle("freeHandBtn", "pencil_icon");
    markerBtn = toggle("markerBtn", "highlighter_icon");
    writeTextBtn = toggle("writeTextBtn", "text_icon");
    lineBtn = toggle("lineBtn", "line_icon");
    arrowBtn = toggle("arrowBtn", "arrow_icon");
    shapesBtn = toggle("shapesBtn", "shape_icon");
    shapePicker = new DropDownListWhiteBoard(this);
    shapePicker->setObjectName(QStringLiteral("shapePicker"));
    shapePicker->setDataProvider(shapeItems());
    row->addWidget(shapePicker);
    sizeCaption = caption("sizeCaption");
    sizeCaption->setText(QStringLiteral("Line:"));
    row->addWidget(sizeCaption);
    sizePicker = new DropDownListWhiteBoard(this);
    sizePicker->setObjectName(QStringLiteral("sizePicker"));
    sizePicker->setDataProvider(lineSizeItems());
    row->addWidget(sizePicker);
    colorPicker = new WhiteBoardColorPicker(this);
    colorPicker->setObjectName(QStringLiteral("colorPicker"));
    row->addWidget(colorPicker);
    shapesCaption = caption("shapesCaption");
    shapesCaption->setText(QStringLiteral("Outline"));
    row->addWidget(shapesCaption);
    whiteScreenBtn = toggle("whiteScreenBtn", "whitescreen_icon");
    undo = push("undo", "undo_icon");
    row->addWidget(undo);
    clearBtn = push("clearBtn", "delete_icon");
    row->addWidget(clearBtn);
    closeBtn = new BrenmoorBaseButton(this);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setLabel(QStringLiteral("\u00D7"));
    row->addWidget(closeBtn);
    row->addStretch();

    // Outside the shapes state the picker and its caption take no room.
    shapePicker->hide();
    shapesCaption->hide();
}

void WhiteBoardControlsView::listenToControls()
{
    using T = WhiteBoardTypeConstants;
    // The shapes tool has an empty type because its drawing type depends on the shape picker; its
    // state raises that type on entry.
    _tools = {{freeHandBtn, FREE_HAND_STATE, T::DRAW_FREE_HAND}, {markerBtn, MARKER_STATE, T::DRAW_MARKER},
              {writeTextBtn, TEXT_STATE, T::WRITE_TEXT},         {lineBtn, LINE_STATE, T::DRAW_LINE},
              {arrowBtn, ARROW_STATE, T::DRAW_ARROW},            {shapesBtn, SHAPES_STATE, QString()}};
    for (const Tool& tool : std::as_const(_tools)) {
        addToolState(tool);
        // The tool is captured by value, so the listener does not depend on the loop's reference
        // into _tools.
        tool.button->addEventListener(QString::fromLatin1(platform::ui::ToggleButton::CHANGE), this,
                                      [this, tool](Event&) { toolChosen(tool); });
    }

    shapePicker->addEventListener(QString::fromLatin1(DropDownListWhiteBoard::CHANGE), this, [this](Event&) {
        if (const DropListItem item = shapePicker->selectedItem())
            changeDrawType(item->eventName);
    });
    // The same event serves line widths and text sizes. It carries just the number, so a listener
    // has to know which tool is in use to tell them apart.
    sizePicker->addEventListener(QString::fromLatin1(DropDownListWhiteBoard::CHANGE), this, [this](Event&) {
        if (const DropListItem item = sizePicker->selectedItem()) {
            WhiteBoardControlsEvent event(WhiteBoardControlsEvent::CHANGE_SIZE, item->data);
            dispatchEvent(event);
        }
    });
    // The picker's event does not bubble, so it is raised again from the bar with the same colour,
    // and listeners need to know only the bar.
    colorPicker->addEventListener(QString::fromLatin1(WhiteBoardColorPicker::CHANGE), this, [this](Event& e) {
        dispatchEvent(QString::fromLatin1(WhiteBoardColorPicker::CHANGE), false, e.data());
    });
    // The white screen is a switch beside the tools, not one of them: it is missing from _tools,
    // has no state, and leaves the current tool selected.
    whiteScreenBtn->addEventListener(QString::fromLatin1(platform::ui::ToggleButton::CHANGE), this, [this](Event&) {
        changeDrawType(whiteScreenBtn->isSelected() ? T::WHITE_SCREEN_ON : T::WHITE_SCREEN_OFF);
    });
    const auto click = QString::fromLatin1(platform::ui::Button::CLICK);
    // The button's own click ends here; what listeners of the bar receive is the UNDO type. Clear
    // and close work in the same way.
    undo->addEventListener(click, this, [this](Event& e) {
        e.stopPropagation();
        changeDrawType(T::UNDO);
    });
    clearBtn->addEventListener(click, this, [this](Event& e) {
        e.stopPropagation();
        changeDrawType(T::CLEAR);
    });
    closeBtn->addEventListener(click, this, [this](Event& e) {
        e.stopPropagation();
        WhiteBoardControlsEvent event(WhiteBoardControlsEvent::CLOSE);
        dispatchEvent(event);
    });
}

// Moves the event filter from the old parent to the new one. Without the removal, the former
// parent would go on sending its events here. With no parent, the bar keeps its last geometry.
void WhiteBoardControlsView::fillParent()
{
    if (_filled == parentWidget())
        return;
    if (_filled)
        _filled->removeEventFilter(this);
    _filled = parentWidget();
    if (_filled) {
        _filled->installEventFilter(this);
        setGeometry(_filled->rect());
    }
}

bool WhiteBoardControlsView::componentEvent(QEvent* event)
{
    // Qt sends ParentChange after the move, so parentWidget() already returns the new parent.
    if (event->type() == QEvent::ParentChange)
        fillParent();
    return Component::componentEvent(event);
}

bool WhiteBoardControlsView::eventFilter(QObject* watched, QEvent* event)
{
    // The bar fills its parent.
    if (watched == _filled && event->type() == QEvent::Resize)
        setGeometry(_filled->rect());
    return Component::eventFilter(watched, event);
}

WhiteBoardControlsView::~WhiteBoardControlsView() = default;

// Describes what a tool's state does to the controls. Of each pair of functions, the first applies
// on entering the state and the second takes it back on leaving.
void WhiteBoardControlsView::addToolState(const Tool& tool)
{
    platform::ui::State state(tool.state);
    ToggleButtonWhiteBoard* button = tool.button;
    state.apply(
        [button] {
            button->setSelected(true);
            // The button in use lets the mouse through, so a click cannot switch it off and leave
            // the bar without a tool.
            button->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        },
        [button] {
            button->setSelected(false);
            button->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        });
    if (tool.state == MARKER_STATE)
        state.set(sizeCaption, "visible", false).set(sizePicker, "visible", false);
    if (tool.state == TEXT_STATE) {
        state.apply(
            [this] {
                // The picker keeps its position across the swap, so the third line width turns
                // into the third text size, Large. The swap raises no CHANGE_SIZE;
                // restoreColorAndSize() can then select by value.
                sizeCaption->setText(QStringLiteral("Text size:"));
                sizePicker->setDataProvider(textSizeItems());
                // The size captions are drawn larger in the open list than on the closed face, so
                // the pop-up takes its width from the rows instead of from the list.
                sizePicker->setPopUpWidthMatchesAnchorWidth(false);
            },
            [this] {
                sizeCaption->setText(QStringLiteral("Line:"));
                sizePicker->setDataProvider(lineSizeItems());
                sizePicker->setPopUpWidthMatchesAnchorWidth(true);
            });
    }
    if (tool.state == SHAPES_STATE) {
        state.set(shapePicker, "visible", true).set(shapesCaption, "visible", true);
        // The shape last chosen becomes the drawing type again.
        state.apply(
            [this] {
                // After an ellipse was chosen and the line tool used in between, returning to the
                // shapes tool raises DRAW_ELLIPSE without another choice in the picker.
                if (const DropListItem item = shapePicker->selectedItem())
                    changeDrawType(item->eventName);
            },
            [] {});
    }
    addState(std::move(state));
}

// Answers a toggle of a tool button. Going from the pencil to the line tool, the line button
// arrives selected and is cleared, DRAW_LINE is raised, and then the state change releases the
// pencil button and selects the line button.
void WhiteBoardControlsView::toolChosen(const Tool& tool)
{
    // Only a click that selected the button counts; the new state selects it again.
    if (!tool.button->isSelected()) {
        if (currentState() == tool.state)
            tool.button->setSelected(true); // the tool in use, chosen again
        return;
    }
    tool.button->setSelected(false);
    // The drawing type goes out before the state changes, so its listeners still see the previous
    // tool's state. For the shapes tool it is raised while its state is being entered.
    if (!tool.type.isEmpty())
        changeDrawType(tool.type);
    setCurrentState(tool.state);
}

// The drawing type serves directly as the event's type, so a listener registers for the types it
// wants.
void WhiteBoardControlsView::changeDrawType(const QString& type)
{
    dispatchEvent(type);
}

void WhiteBoardControlsView::changeWhiteScreenSelection(bool selected)
{
    whiteScreenBtn->setSelected(selected);
}

// Shows a stored colour and size without reporting them as a user's choice, since neither setter
// raises CHANGE. The size is looked up in the list now in the picker, so the state of the right
// tool has to be set first; a size that is not in that list leaves the selection as it was.
void WhiteBoardControlsView::restoreColorAndSize(const RestoreColorAndSizePayload& payload)
{
    // The step through qint64 gives negative numbers a defined result: -1 becomes 0xFFFFFFFF,
    // which the picker cuts to 0xFFFFFF, white.
    colorPicker->setSelectedColor(quint32(qint64(payload.color)));
    const auto& items = sizePicker->dataProvider();
    for (int i = 0; i < items.size(); ++i)
        if (items[i].data.toDouble() == payload.size)
            sizePicker->setSelectedIndex(i);
}

void WhiteBoardControlsView::changeControlsVisibility(bool visible)
{
    setVisible(visible);
}

void WhiteBoardControlsView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), _st.background);
}

} // namespace vx::common::whiteBoard
