/*
 * Leaves the character check to the logging framework and returns at most one result, however many
 * characters are refused.
 */
#include "common/infra/view/LoggingCategoryValidator.h"

#include "platform/logging/Log.h"

namespace vx::infra {

QList<ValidationResult> LoggingCategoryValidator::validate(const QString& text) const
{
    QList<ValidationResult> results;
    if (platform::logging::Log::hasIllegalCharacters(text))
        results.append({HAS_ILLEGAL_CHARACTERS, ILLEGAL_CHARACTERS_MESSAGE});
    return results;
}

} // namespace vx::infra
