#pragma once

#include "common/whiteBoard/view/components/MobileInputLabel.h"
#include "common/whiteBoard/view/strategies/BaseDrawStrategy.h"

namespace vx::common::whiteBoard {

class TextLabel;

// Text on the board: typed into its input box over the view that holds the
// board, or drawn from a record as a label.
class MobileWriteTextStrategy : public BaseDrawStrategy {
public:
    // The largest text size a received text is drawn at: the tools offer 1
    // to 4 steps.
    static constexpr double MAX_RECEIVED_SIZE = 8;

    explicit MobileWriteTextStrategy(WhiteBoardView* canvas);
    ~MobileWriteTextStrategy() override;

    void setLine(double size, quint32 color) override;
    void mouseDownHandler(const BoardPointerEvent& event) override;
    void mouseUpHandler(const BoardPointerEvent& event) override;
    void mouseMoveHandler(const BoardPointerEvent& event) override;
    void drawByAction(const RecordedAction& action) override;
    void stop(bool flush = false) override;

    MobileInputLabel* input() const { return _input; }
    bool isInputShown() const;

    // A label's look: at the origin, in the colour, 12 board units per step
    // of text size, padded at the top, bottom and left.
    static void styleLabel(TextLabel& label, QPointF origin, quint32 color, double size);

protected:
    void drawOnCanvas(QPointF pointer) override;

private:
    void accept();
    void removeInput();

    QPointer<MobileInputLabel> _input;
};

} // namespace vx::common::whiteBoard
