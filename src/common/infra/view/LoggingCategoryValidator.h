#pragma once

#include <QList>
#include <QString>

namespace vx::infra {

// One failed check of a validated text.
struct ValidationResult {
    QString code;
    QString message;

    bool operator==(const ValidationResult&) const = default;
};

// Checks a category filter typed by the user: the field is not required, so
// an empty text passes; characters that the logging framework refuses in
// categories and filters do not.
class LoggingCategoryValidator {
public:
    static inline const QString HAS_ILLEGAL_CHARACTERS = QStringLiteral("hasIllegalCharacters");
    static inline const QString ILLEGAL_CHARACTERS_MESSAGE = QStringLiteral("filter has illegal characters");

    // The errors of the text; empty when it is valid.
    QList<ValidationResult> validate(const QString& text) const;
};

} // namespace vx::infra
