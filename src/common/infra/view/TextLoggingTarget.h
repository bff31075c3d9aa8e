#pragma once

#include "platform/logging/Log.h"

#include <QPointer>

class QPlainTextEdit;

namespace vx::infra {

// Writes the client's log lines into a text area, keeping it near MAX_CHARS.
class TextLoggingTarget : public platform::logging::LineFormattingTarget {
public:
    static constexpr int MAX_CHARS = 50000;
    static inline const QString SLICED_MARKER = QStringLiteral(" *** logger text sliced ***");

    explicit TextLoggingTarget(QPlainTextEdit* textArea);
    ~TextLoggingTarget() override;

protected:
    void internalLog(const QString& line, const platform::logging::LogEvent& event) override;

private:
    QPointer<QPlainTextEdit> _textArea;
};

} // namespace vx::infra
