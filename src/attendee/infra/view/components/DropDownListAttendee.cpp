/*
 * Draws a drop-down's face and runs the list that opens below it. The list is a child of the
 * window, not of the face, so that it can lie over neighbouring widgets. While it is open, an
 * application-wide event filter watches presses to decide when to close it. A row click ends in
 * chosen(), which records the row left and the row taken before it dispatches CHANGE;
 * updateSelected() reads those two a frame after the next opening.
 */
#include "attendee/infra/view/components/DropDownListAttendee.h"

#include "platform/ui/Divider.h"
#include "platform/ui/StageHost.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Icon.h"
#include "platform/ui/List.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QListView>
#include <QPainter>
#include <QStringListModel>

namespace vx::attendee {

namespace {

class DropDownRow : public platform::ui::ItemRenderer {
public:
    // The style is kept by reference here and in the drop-down, so it must outlive both.
    explicit DropDownRow(const DropDownStyle& style) : _st(style) {}

    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override
    {
        QColor fill = _st.contentBackground;
        // The two alphas multiply: 0.5 and 0.5 give 0.25. A selected or hovered row takes its own
        // colour unscaled.
        fill.setAlphaF(fill.alphaF() * _st.contentBackgroundAlpha);
        painter.fillRect(state.rect, state.selected || state.hovered ? _st.selectedRow : fill);
        painter.setFont(_st.text.font);
        painter.setPen(_st.text.color);
        platform::ui::drawRowText(painter, state, state.rect.marginsRemoved(_st.padding), Qt::AlignLeft | Qt::AlignVCenter,
                                  index.data().toString());
    }
    int heightForWidth(const QModelIndex&, int) const override { return _st.rowHeight; }

private:
    const DropDownStyle& _st;
};

} // namespace

DropDownListAttendee::DropDownListAttendee(QWidget* parent, const DropDownStyle& style)
    : Component(parent), _st(style), _model(new QStringListModel(this)), _list(new platform::ui::List)
{
    // Without keyboard focus the Backspace handling would get no key events.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    _list->setObjectName(QStringLiteral("dropDownList"));
    _list->setModel(_model);
    _list->setItemRenderer(std::make_shared<DropDownRow>(_st));
    _list->view()->setFrameShape(QFrame::Box);
    // A fully transparent shadow colour means no effect is installed at all.
    if (_st.dropShadow.alpha() > 0) {
        auto* shadow = new QGraphicsDropShadowEffect(_list);
        shadow->setColor(_st.dropShadow);
        shadow->setBlurRadius(_st.dropShadowBlur);
        shadow->setOffset(0, _st.dropShadowBlur / 3.0);
        _list->setGraphicsEffect(shadow);
    }
    _list->hide();
    _list->addEventListener(platform::ui::List::ITEM_CLICK, this, [this](platform::ui::Event& e) {
        chosen(static_cast<platform::ui::ListEvent&>(e).row);
    });
}

DropDownListAttendee::~DropDownListAttendee()
{
    // Shown over the window, not inside this widget.
    delete _list;
}

void DropDownListAttendee::setItems(const QStringList& labels)
{
    _labels = labels;
    _model->setStringList(labels);
    // An index into the old labels means nothing for the new ones. The indices of the last change
    // stay, and updateSelected() checks them against the new row count.
    _selected = -1;
    update();
}

void DropDownListAttendee::setSelectedIndex(int index)
{
    _selected = index >= 0 && index < _labels.size() ? index : -1;
    update();
}

void DropDownListAttendee::setPrompt(const QString& prompt)
{
    _prompt = prompt;
    update();
}

void DropDownListAttendee::open()
{
    QWidget* host = window();
    if (!host || _labels.isEmpty())
        return;
    // The window is looked up at each opening, as the drop-down may have moved to another one.
    // Reparenting also hides the list, hence the show() below.
    _list->setParent(host);
    const QPoint below = mapTo(host, QPoint(0, height()));
    const int rows = std::min<int>(_labels.size(), _st.maxRows);
    // Rows beyond maxRows do not add height: six labels with maxRows 4 and rowHeight 30 give 120,
    // plus a hairline above and below for the frame.
    _list->setGeometry(QRect(below, QSize(width(), rows * _st.rowHeight + 2 * platform::ui::HAIRLINE)));
    // Built anew: no row is marked until the re-marking a frame later.
    _list->setSelectedIndex(-1);
    _list->show();
    _list->raise();
    qApp->installEventFilter(this);
    // The drop-down may be deleted or the list closed before the callback runs; the pointer and
    // the isOpen() test cover both.
    const QPointer<DropDownListAttendee> self(this);
    platform::runtime::scheduler().callLater([self] {
        if (self && self->isOpen())
            self->updateSelected();
    });
}

// Clears the row left first and marks the row chosen second, so choosing the same row twice still
// marks it. After picks of 2 and 5 it marks 5. The current selection is not consulted, so one set
// in code does not move the mark.
void DropDownListAttendee::updateSelected()
{
    const int rows = int(_labels.size());
    int marked = _list->selectedIndex();
    if (_oldIndex >= 0 && _oldIndex < rows && marked == _oldIndex)
        marked = -1;
    if (_newIndex >= 0 && _newIndex < rows)
        marked = _newIndex;
    _list->setSelectedIndex(marked);
}

void DropDownListAttendee::close()
{
    // The filter sees every event of the application, so it stays installed only while the list is
    // in use.
    qApp->removeEventFilter(this);
    _list->hide();
}

void DropDownListAttendee::closeHandler()
{
    if (!_st.closesNextFrame) {
        close();
        return;
    }
    // The list stays for the rest of the frame in which the closing tap came.
    const QPointer<DropDownListAttendee> self(this);
    platform::runtime::scheduler().callLater([self] {
        if (self)
            self->close();
    });
}

bool DropDownListAttendee::eventFilter(QObject* watched, QEvent* event)
{
    // Objects that are not widgets, and the stage's host surface, are passed over: only a press on
    // an actual widget can be placed against the face and the list.
    if (event->type() == QEvent::MouseButtonPress && isOpen() && watched->isWidgetType()
        && !platform::ui::StageHost::isHostSurface(watched)) {
        // In the window's coordinates: a stage drawn scaled into a window of
        // its own has global positions that do not match its widgets'.
        auto* target = static_cast<QWidget*>(watched);
        QWidget* top = _list->window();
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = target->window() == top ? target->mapTo(top, press->position().toPoint())
                                                  : top->mapFromGlobal(press->globalPosition().toPoint());
        // Face and list are compared in the same top-level coordinates as the press. A press
        // inside the list is left alone, so that its row click can still arrive. The event is not
        // consumed here in either case.
        const QRect face(mapTo(top, QPoint(0, 0)), size());
        const QRect list(_list->mapTo(top, QPoint(0, 0)), _list->size());
        if (face.contains(at)) {
            // Its click comes next and must not open the list again.
            _ignoreNextClick = true;
            closeHandler();
        } else if (!list.contains(at)) {
            closeHandler();
        }
    }
    return Component::eventFilter(watched, event);
}

bool DropDownListAttendee::isOpen() const
{
    // The list's visibility is the only record of being open, so with a delayed close this stays
    // true until the next frame.
    return _list->isVisible();
}

// Closes even for a row out of range, but then changes nothing else. The indices are set before
// the dispatch so that listeners read the new state. A first pick of 2 gives old -1, new 2; a pick
// of 5 after it gives old 2, new 5. Picking the selected row again dispatches too.
void DropDownListAttendee::chosen(int row)
{
    closeHandler();
    if (row < 0 || row >= _labels.size())
        return;
    _oldIndex = _selected;
    _newIndex = row;
    _selected = row;
    update();
    dispatchEvent(QString::fromLatin1(CHANGE));
}

QSize DropDownListAttendee::sizeHint() const
{
    return _st.size;
}

void DropDownListAttendee::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts a one-pixel outline on whole pixels instead of blurring it over
    // two.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(_st.frame);
    painter.setBrush(_st.fill);
    painter.drawRoundedRect(frame, _st.radius, _st.radius);
    // Leaves room for the arrow: at width 200, right padding 8 and arrow 6, the text ends at 180
    // and the arrow drawn below spans 183 to 195.
    QRect text = rect().marginsRemoved(_st.padding).adjusted(0, 0, -_st.arrow * 2, 0);
    if (_st.borderAlpha > 0) {
        // The border by its alpha; the label then spans the whole face.
        painter.save();
        // The opacity applies to the border and its background alone; restore() keeps it off the
        // label and the arrow.
        painter.setOpacity(_st.borderAlpha);
        painter.setPen(_st.border);
        painter.setBrush(_st.borderBackground);
        painter.drawRoundedRect(frame, _st.radius, _st.radius);
        painter.restore();
        text = QRect(_st.padding.left(), 0, width() - _st.padding.left(), height());
    }
    painter.setFont(_st.text.font);
    painter.setPen(_st.text.color);
    // A selection of 0 or more is a valid index, because each place that sets it checks the range
    // or resets it to -1.
    if (_selected >= 0)
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, _labels.at(_selected));
    else if (!_prompt.isEmpty())
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, _prompt);
    // The arrow, pointing down at the right.
    const qreal cx = width() - _st.padding.right() - _st.arrow / 2.0;
    const qreal cy = height() / 2.0;
    _st.arrowIcon.tinted(_st.text.color).paint(painter, QRectF(cx - _st.arrow, cy - _st.arrow, 2.0 * _st.arrow, 2.0 * _st.arrow));
}

void DropDownListAttendee::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // Set by the event filter when the press closed the list; it swallows one release, and the
    // next tap opens again.
    if (_ignoreNextClick) {
        _ignoreNextClick = false;
        return;
    }
    if (!isOpen())
        open();
}

void DropDownListAttendee::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace) {
        // The indices of the last change stay as they are, so the next opening still marks that
        // row.
        setSelectedIndex(-1);
        return;
    }
    Component::keyPressEvent(event);
}

} // namespace vx::attendee
