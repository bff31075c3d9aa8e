/*
 * Turns typed text into a label on the board and draws recorded text the same way. A press stores
 * the origin, and the release opens the one input box centred over the view that holds the board.
 * The box then leads to accept(), which places the label, closes the box and publishes the event,
 * or to removeInput(), which drops the text. The box's parent doubles as the open flag, so opening
 * and closing must go through setParent.
 */
#include "common/whiteBoard/view/strategies/MobileWriteTextStrategy.h"

#include "common/whiteBoard/model/WhiteBoardConstants.h"
#include "common/whiteBoard/view/WhiteBoardShapes.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "common/whiteBoard/view/components/MobileInputLabel.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <cmath>

namespace vx::common::whiteBoard {

using flashproxy::WhiteBoardTypeConstants;

MobileWriteTextStrategy::MobileWriteTextStrategy(WhiteBoardView* canvas)
    : BaseDrawStrategy(canvas, WhiteBoardTypeConstants::WRITE_TEXT), _input(new MobileInputLabel)
{
    _input->hide();
    setSize(WhiteBoardConstants::MEDIUM);
    setLine(size(), color());
}

// The box has no parent while closed, so nothing else would free it. If a parent destroyed it
// first, the QPointer is null and the delete does nothing.
MobileWriteTextStrategy::~MobileWriteTextStrategy()
{
    delete _input.data();
}

void MobileWriteTextStrategy::setLine(double size, quint32 color)
{
    setSize(size);
    setColor(color);
    if (_input) {
        _input->setTextColor(QColor::fromRgb(color));
        // Only whole steps count: a size of 2.9 gives the same font as 2.
        _input->setFontSize(int(std::floor(size)) * WhiteBoardConstants::FACTOR);
    }
}

bool MobileWriteTextStrategy::isInputShown() const
{
    return _input && _input->parentWidget();
}

void MobileWriteTextStrategy::mouseDownHandler(const BoardPointerEvent& event)
{
    // While the box is open the origin stays put, so a further press can't move the text being
    // typed.
    if (isInputShown())
        return;
    originX = event.position.x();
    originY = event.position.y();
}

void MobileWriteTextStrategy::mouseMoveHandler(const BoardPointerEvent&) {}

void MobileWriteTextStrategy::drawOnCanvas(QPointF) {}

void MobileWriteTextStrategy::mouseUpHandler(const BoardPointerEvent&)
{
    if (!_canvas || !_input || isInputShown())
        return;
    // The view that holds the board takes the box.
    QWidget* document = _canvas->parentWidget() ? _canvas->parentWidget() : _canvas.data();
    // In Qt, setParent hides a widget, so show() has to follow it. The size is settled before
    // centring: a 300 wide box in an 800 wide view lands at x = 250.
    _input->setParent(document);
    _input->adjustSize();
    _input->move((document->width() - _input->width()) / 2, WhiteBoardInputLabelSkin::standard().top);
    _input->show();
    _input->raise();
    // The lambda holds a QPointer, so a box deleted before the call runs is skipped.
    _input->callLater([input = _input] {
        if (input)
            input->setFocus();
    });
    _input->addEventListener(QString::fromLatin1(MobileInputLabel::USE_TEXT), _input, [this](platform::ui::Event&) {
        accept();
    });
    _input->addEventListener(QString::fromLatin1(MobileInputLabel::CANCEL_TEXT), _input,
                             [this](platform::ui::Event&) { removeInput(); });
    targetX = _canvas->initialWidth();
    targetY = _canvas->initialHeight();
}

void MobileWriteTextStrategy::accept()
{
    if (!_canvas || !_input)
        return;
    const QString text = _input->text();
    if (text.trimmed().isEmpty())
        return; // the box stays open
    // A board that takes no more shapes drops the text and closes the box.
    if (!_canvas->takesShape()) {
        removeInput();
        return;
    }
    const QString id = _canvas->pushAction(_actionName);
    QPointer<TextLabel> label = _canvas->generateLabel(id);
    styleLabel(*label, QPointF(originX, originY), color(), size());
    label->setText(text);
    // The label outlives the box, so the size is taken by value here and applied later, if the
    // label still exists.
    const QSize box = _input->size();
    _input->callLater([label, box] {
        if (label)
            label->setSize(box);
    });
    // The target corner carries the box size: origin (40, 30) with a 200 by 50 box gives target
    // (240, 80), from which drawByAction gets 200 by 50 back.
    DrawEvent event(_actionName, id, originX, originY, originX + box.width(), originY + box.height(),
                    _canvas->initialHeight(), _canvas->initialWidth(), {}, {}, color(), size(), text);
    removeInput();
    publish(event);
}

void MobileWriteTextStrategy::removeInput()
{
    if (!_input)
        return;
    _input->setText({});
    // Each opening adds both listeners again, so leftovers would make one tap run accept() twice.
    _input->removeEventListeners(_input);
    _input->hide();
    _input->setParent(nullptr);
}

void MobileWriteTextStrategy::stop(bool)
{
    // The flush flag is ignored: text still in the box is discarded, not published.
    if (isInputShown())
        removeInput();
}

void MobileWriteTextStrategy::styleLabel(TextLabel& label, QPointF origin, quint32 color, double size)
{
    label.setPosition(origin);
    label.setColor(QColor::fromRgb(color));
    label.setFontSize(int(std::floor(size)) * WhiteBoardConstants::FACTOR * platform::ui::FACTOR);
    label.setFontFamily(QStringLiteral("arial"));
    const int pad = WhiteBoardInputLabelSkin::TEXT_PADDING;
    label.setPadding(QMargins(pad, pad, 0, pad));
}

void MobileWriteTextStrategy::drawByAction(const RecordedAction& action)
{
    if (!_canvas)
        return;
    originX = action.originX;
    originY = action.originY;
    // A record whose shape is already on the board isn't drawn twice; one without an id skips this
    // check.
    if (!action.id.isEmpty() && _canvas->isShapeExists(action.id))
        return;
    if (!_canvas->takesShape())
        return;
    const QString id = _canvas->pushAction(_actionName, action.id);
    // setLine changes the tool and its input box, so the user's own colour and size are kept here
    // and put back after the label is drawn.
    const quint32 ownColor = color();
    const double ownSize = size();
    setLine(receivedSize(action.size, MAX_RECEIVED_SIZE, WhiteBoardConstants::MEDIUM), action.color);
    TextLabel* label = _canvas->generateLabel(id);
    label->setSize(QSizeF(std::abs(action.targetX - action.originX), std::abs(action.targetY - action.originY)));
    styleLabel(*label, QPointF(originX, originY), color(), size());
    label->setText(_canvas->textKept(action.text));
    setLine(ownSize, ownColor);
}

} // namespace vx::common::whiteBoard
