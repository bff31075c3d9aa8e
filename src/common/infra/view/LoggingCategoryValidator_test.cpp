/*
 * Runs a table of filter texts through the validator and compares each result list with either an
 * empty list or the single expected error.
 */
#include "common/infra/view/LoggingCategoryValidator.h"

#include <gtest/gtest.h>

using namespace vx::infra;

// Empty texts, full categories and prefixes pass; any character the logging
// framework refuses yields the one error.
TEST(LoggingCategoryValidatorTest, RefusesIllegalCharacters)
{
    // Spelled out instead of taken from the constants, so a change to either text fails here.
    const QList<ValidationResult> refused{{"hasIllegalCharacters", "filter has illegal characters"}};
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case c : {Case{"", true}, Case{"com.kestrova.*", true}, Case{"*", true},
                         Case{"com.kestrova.common.infra.model.proxies.BaseProxy", true},
                         Case{"com.kestrova.(x)", false}, Case{"com,kestrova", false}, Case{"a b#", false},
                         Case{"com/kestrova", false}, Case{"a@b", false}}) {
        const auto results = LoggingCategoryValidator().validate(QString::fromUtf8(c.text));
        // Comparing whole lists also checks the count: the two parentheses in "com.kestrova.(x)"
        // give one error.
        EXPECT_EQ(results, c.valid ? QList<ValidationResult>{} : refused) << c.text;
    }
}
