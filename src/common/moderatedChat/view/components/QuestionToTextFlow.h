#pragma once

#include "common/infra/view/style/AttendeePalette.h"

#include <QString>
#include <memory>

namespace vx::flashproxy::questions {
struct QuestionAnswerFDTO;
}

namespace vx::common::moderatedChat {

// Formats one post, or one question with its answer, as the simple HTML of
// text fields for the post stream. Every text an item carries comes from the
// server or from other attendees: names and texts enter as escaped plain
// text, and only the addresses in them become links.
class QuestionToTextFlow {
public:
    QuestionToTextFlow() = delete;

    static constexpr int titleFontSize = 28;
    static constexpr int bodyFontSize = 30;
    static constexpr int postBlockIndent = 16;
    static constexpr int answerBlockIndent = 36;
    // Views narrower than this indent by the values above, wider ones twice.
    static constexpr int NARROW_WIDTH = 600;
    static inline const QString questionTitleColor =
        infra::attendeePalette().questionTitle.name(QColor::HexRgb).toUpper();
    static inline const QString postTitleColor = questionTitleColor;
    static inline const QString answerTitleColor =
        infra::attendeePalette().answerTitle.name(QColor::HexRgb).toUpper();
    static inline const QString nameColor =
        infra::attendeePalette().chatName.name(QColor::HexRgb).toUpper();
    static inline const QString textColor =
        infra::attendeePalette().chatText.name(QColor::HexRgb).toUpper();

    static QString getStyledQuestionAnswer(const flashproxy::questions::QuestionAnswerFDTO& item, int width);
    // The text of an item as escaped plain text: markup in it is read as
    // text-field HTML through the allow-list and only its text is kept; line
    // feeds become line breaks.
    static QString prepareText(const QString& text);
};

} // namespace vx::common::moderatedChat
