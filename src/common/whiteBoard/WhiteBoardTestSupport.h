#pragma once

// Shared by the whiteboard's tests: the virtual clock, a board in a pane,
// records of received actions and a capture of warnings.

#include "common/whiteBoard/model/DrawEvent.h"
#include "common/whiteBoard/view/WhiteBoardShapes.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "platform/logging/Log.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace vx::common::whiteBoard::test {

using flashproxy::WhiteBoardTypeConstants;

// A drawing record as the presenter's board publishes it.
inline WhiteBoardAction record(const QString& type, const QString& id, QRectF from = {10, 20, 100, 50},
                               quint32 color = 0x0000FF, double size = 5, QSize board = {800, 450})
{
    auto action = std::make_shared<WhiteBoardFDTO>();
    action->actionType = type;
    action->id = id;
    action->originX = from.left();
    action->originY = from.top();
    action->targetX = from.right();
    action->targetY = from.bottom();
    action->color = color;
    action->size = size;
    action->boardWidth = board.width();
    action->boardHeight = board.height();
    return action;
}

inline WhiteBoardAction stroke(const QString& id, QList<platform::amf::Value> points,
                               QList<platform::amf::Value> commands)
{
    auto action = record(WhiteBoardTypeConstants::DRAW_FREE_HAND, id);
    action->points = std::move(points);
    action->commands = std::move(commands);
    return action;
}

// The warnings logged while it lives.
struct WarningCapture : platform::logging::LogTarget {
    QStringList lines;
    void logEvent(const platform::logging::LogEvent& event) override
    {
        if (event.level >= platform::logging::LogLevel::Warn)
            lines << event.message;
    }
};

// A board of the default size in a pane, on the virtual clock.
class BoardFixture : public ::testing::Test {
protected:
    BoardFixture()
    {
        warnings->setLevel(platform::logging::LogLevel::Debug);
        platform::logging::Log::addTarget(warnings);
        pane.resize(800, 450);
        pane.show();
        board = new WhiteBoardView(&pane);
        board->initialize();
    }
    ~BoardFixture() override { platform::logging::Log::removeTarget(warnings); }

    // The next frame and everything it posts.
    void frames()
    {
        QCoreApplication::processEvents();
        clock.runPending();
    }
    QStringList shapeNames() const
    {
        QStringList names;
        for (QObject* child : board->canvas()->children())
            names << child->objectName();
        return names;
    }
    VectorShape* shape(const QString& id) const { return qobject_cast<VectorShape*>(board->getShape(id)); }
    TextLabel* label(const QString& id) const { return qobject_cast<TextLabel*>(board->getShape(id)); }

    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<WarningCapture> warnings = std::make_shared<WarningCapture>();
    QWidget pane;
    WhiteBoardView* board = nullptr;
};

} // namespace vx::common::whiteBoard::test
