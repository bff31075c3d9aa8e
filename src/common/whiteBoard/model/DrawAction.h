#pragma once

#include <QString>

namespace vx::common::whiteBoard {

// One action on the board's stack: its type and the name of the shape or
// label that shows it.
struct DrawAction {
    static inline const QString DRAW_CIRCLE = QStringLiteral("draw_circle");
    static inline const QString DRAW_ELLIPSE = QStringLiteral("draw_ellipse");
    static inline const QString DRAW_RECT = QStringLiteral("draw_rect");
    static inline const QString DRAW_ROUND_RECT = QStringLiteral("draw_round_rect");
    static inline const QString DRAW_LINE = QStringLiteral("draw_line");
    static inline const QString DRAW_FREE_HAND = QStringLiteral("draw_free_hand");
    static inline const QString WRITE_TEXT = QStringLiteral("write_text");
    static inline const QString DRAW_ARROW = QStringLiteral("draw_arrow");
    static inline const QString DRAW_TRIANGLE = QStringLiteral("draw_triangle");
    static inline const QString DRAW_MARKER = QStringLiteral("draw_marker");
    static inline const QString UNDO = QStringLiteral("undo");
    static inline const QString CLEAR = QStringLiteral("clear");

    // Every action but "undo" and "clear" gets a shape id: the given one, or
    // "shape_<suffix>_<now in ms>" (two actions of one user in the same
    // millisecond share it).
    explicit DrawAction(QString type, double sessionSuffix = -1, QString shapeId = {});

    QString type;
    QString shapeId;
    double sessionSuffix = -1;
};

} // namespace vx::common::whiteBoard
