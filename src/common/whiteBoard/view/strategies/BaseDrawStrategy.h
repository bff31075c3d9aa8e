#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "common/whiteBoard/model/DrawEvent.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "platform/ui/Event.h"

#include <QPointF>
#include <QPointer>

namespace vx::common::whiteBoard {


// The values of one recorded action, as a tool draws it.
struct RecordedAction {
    QString id;
    double originX = 0;
    double originY = 0;
    double targetX = 0;
    double targetY = 0;
    quint32 color = 0;
    // As sent: the tool that draws it bounds it (receivedSize).
    double size = 0;
    QList<platform::amf::Value> points;
    QList<platform::amf::Value> commands;
    QString text;

    static RecordedAction of(const WhiteBoardFDTO& record);
};

// A drawing tool: draws one kind of action on the board, from a record or
// live from the pointer, and reports each finished action as a DrawEvent.
// Everything is in board units; the board scales itself.
class BaseDrawStrategy : public platform::ui::EventDispatcher {
public:
    static inline const quint32 DEFAULT_COLOR = infra::attendeePalette().whiteBoardPen.rgb() & RGB_MASK;
    static constexpr double DEFAULT_SIZE = 2;
    // The widest line a received shape is drawn with: the tools offer up to
    // 8, and a pen's paint costs with its width.
    static constexpr double MAX_RECEIVED_SIZE = 32;

    // The one colour and size of the four outline shapes.
    static inline quint32 shapesColor = DEFAULT_COLOR;
    static inline double shapesSize = DEFAULT_SIZE;

    BaseDrawStrategy(WhiteBoardView* canvas, QString actionName);
    ~BaseDrawStrategy() override;

    virtual quint32 color() const { return _color; }
    virtual void setColor(quint32 color) { _color = color; }
    virtual double size() const { return _size; }
    virtual void setSize(double size) { _size = size; }

    virtual void setLine(double size, quint32 color);
    virtual void mouseDownHandler(const BoardPointerEvent& event);
    virtual void mouseUpHandler(const BoardPointerEvent& event);
    virtual void mouseMoveHandler(const BoardPointerEvent& event);
    virtual void flushDrawing();
    virtual void drawByAction(const RecordedAction& action);
    virtual void clear(bool notify = false, bool onlyWhenDirty = true);
    virtual void stop(bool flush = false);
    virtual void undo(bool notify = false, const QString& shapeId = {});
    virtual void drawByFDTO(const WhiteBoardFDTO& record);

    const QString& actionName() const { return _actionName; }
    VectorShape* currentShape() const { return _currentShape; }
    WhiteBoardView* canvas() const { return _canvas; }

    double originX = 0;
    double originY = 0;
    double targetX = 0;
    double targetY = 0;

protected:
    virtual void drawOnCanvas(QPointF pointer);
    // Restyles the current shape and draws it to the pointer.
    void redraw(QPointF pointer);
    void startShape(QPointF at);
    void publish(DrawEvent& event);
    // Drawing a record: the origin, the test for a record already drawn,
    // its action and shape, and its colour and size for the time being.
    // False when the board already shows it or takes no more shapes.
    bool beginRecordedShape(const RecordedAction& action, int points = 0);
    // The shape is finished and the tool takes its own settings back.
    void endRecordedShape();

    QPointer<WhiteBoardView> _canvas;
    QPointer<VectorShape> _currentShape;
    QString _actionName;

private:
    quint32 _color = DEFAULT_COLOR;
    double _size = DEFAULT_SIZE;
    quint32 _ownColor = DEFAULT_COLOR;
    double _ownSize = DEFAULT_SIZE;
};

// Reads a number that may come as a number or as its text.
double numberOf(const platform::amf::Value& value);

// A received size as a tool draws it: one that is no number or below zero is
// the tool's default, one past the bound is the bound.
double receivedSize(double size, double bound, double byDefault = BaseDrawStrategy::DEFAULT_SIZE);

} // namespace vx::common::whiteBoard
