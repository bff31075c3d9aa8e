#pragma once

#include <QString>

#define VX_WHITE_BOARD_POSTFIX "_com.kestrova.common.whiteBoard.WhiteBoardNotificationNames"

namespace vx::common::whiteBoard {

// What the whiteboard hears and announces.
class WhiteBoardNotificationNames {
public:
    // Body: a WhiteBoardTypeConstants value (QString), the user's own action.
    static inline const QString WHITE_BOARD_CONTROL_CLICKED =
        QStringLiteral("white_board_control_clicked" VX_WHITE_BOARD_POSTFIX);
    // No body: the board is emptied before a replay.
    static inline const QString CLEAR_DUE_TO_SEEK = QStringLiteral("clear_due_to_seek" VX_WHITE_BOARD_POSTFIX);
    // Body: a colour (double, 0xRRGGBB).
    static inline const QString COLOR_CHANGE = QStringLiteral("color_change" VX_WHITE_BOARD_POSTFIX);
    // Body: a size (double).
    static inline const QString SIZE_CHANGED = QStringLiteral("size_changed" VX_WHITE_BOARD_POSTFIX);
    static inline const QString WHITE_BOARD_ENABLED = QStringLiteral("white_board_enabled" VX_WHITE_BOARD_POSTFIX);
    static inline const QString WHITE_BOARD_DISABLED = QStringLiteral("white_board_disabled" VX_WHITE_BOARD_POSTFIX);
    // Body: std::shared_ptr<WhiteBoardFDTO>, a received action; may come without one.
    static inline const QString CUE_POINT = QStringLiteral("cue_point" VX_WHITE_BOARD_POSTFIX);
    static inline const QString WHITE_SCREEN_ON = QStringLiteral("white_board_on" VX_WHITE_BOARD_POSTFIX);
    static inline const QString WHITE_SCREEN_OFF = QStringLiteral("white_board_off" VX_WHITE_BOARD_POSTFIX);
    // Body: std::shared_ptr<RestoreColorAndSizePayload>.
    static inline const QString RESTORE_COLOR_AND_SIZE =
        QStringLiteral("restore_color_and_size" VX_WHITE_BOARD_POSTFIX);
};

} // namespace vx::common::whiteBoard
