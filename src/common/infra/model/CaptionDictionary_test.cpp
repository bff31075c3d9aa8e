#include "common/infra/model/CaptionDictionary.h"

#include <gtest/gtest.h>

using vx::infra::CaptionDictionary;
using vx::infra::CaptionEntry;

namespace {

// The dictionary is one per process and never forgets, so every case uses
// keys of its own.
struct TranslateCase {
    const char* name;
    const char* stored; // nullptr: the key is not in the dictionary
    const char* defaultText;
    QVariantList params;
    const char* expected;
};

class CaptionTranslate : public ::testing::TestWithParam<TranslateCase> {};

} // namespace

// Each case: the stored text (or none), the default and the arguments give
// the caption exactly.
TEST_P(CaptionTranslate, BuildsTheCaption)
{
    const TranslateCase& c = GetParam();
    const QString key = QStringLiteral("test.translate.") + QLatin1String(c.name);
    if (c.stored)
        CaptionDictionary::instance().loadDictionary({{key, QString::fromUtf8(c.stored)}});
    EXPECT_EQ(CaptionDictionary::instance().translate(key, QString::fromUtf8(c.defaultText), c.params),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionTranslate,
    ::testing::Values(
        TranslateCase{"missingKeyGivesDefault", nullptr, "Hello", {}, "Hello"},
        TranslateCase{"blankTextCountsAsMissing", "   ", "Default", {}, "Default"},
        TranslateCase{"emptyTextCountsAsMissing", "", "Default", {}, "Default"},
        TranslateCase{"storedTextKeepsItsBlanks", " Hi ", "Default", {}, " Hi "},
        TranslateCase{"argumentsFillTheDefault", nullptr, "{0} out of {1}", {3, 5}, "3 out of 5"},
        TranslateCase{"argumentsFillTheStoredText", "{1} / {0}", "{0} out of {1}", {3, 5}, "5 / 3"},
        TranslateCase{"everyOccurrenceIsFilled", nullptr, "{0} and {0}", {"x"}, "x and x"},
        TranslateCase{"placeholderBeyondTheArgumentsStays", nullptr, "{0} {1}", {"x"}, "x {1}"},
        TranslateCase{"noArgumentsLeavePlaceholders", nullptr, "{0}", {}, "{0}"},
        TranslateCase{"laterArgumentFillsWhatAnEarlierBroughtIn", nullptr, "{0}-{1}", {"{1}", "y"}, "y-y"},
        TranslateCase{"ampersandEntityBecomesAmpersand", "Q&amp;A", "", {}, "Q&A"},
        TranslateCase{"ampersandReplacementDoesNotOverlap", nullptr, "&amp;amp;", {}, "&amp;"},
        TranslateCase{"ampersandInArgumentIsReplacedToo", nullptr, "{0}", {"R&amp;D"}, "R&D"},
        TranslateCase{"numbersReadAsTheirText", nullptr, "{0}%", {12.5}, "12.5%"},
        TranslateCase{"emptyDefaultShowsThatNoCaptionExists", nullptr, "", {}, ""}),
    [](const ::testing::TestParamInfo<TranslateCase>& info) { return std::string(info.param.name); });

// Keys match exactly: another case is another key.
TEST(CaptionDictionary, KeysAreCaseSensitive)
{
    CaptionDictionary::instance().loadDictionary({{"test.Case.key", "Upper"}});
    EXPECT_EQ(CaptionDictionary::instance().translate("test.case.key", "lower"), "lower");
    EXPECT_EQ(CaptionDictionary::instance().translate("test.Case.key", "lower"), "Upper");
}

// A later entry replaces an earlier one; a later load without the key keeps
// it; a null value is stored and reads as missing.
TEST(CaptionDictionary, LoadingReplacesButNeverRemoves)
{
    CaptionDictionary& dictionary = CaptionDictionary::instance();
    dictionary.loadDictionary({{"test.load.k", "A"}, {"test.load.k", "B"}});
    EXPECT_EQ(dictionary.translate("test.load.k", "D"), "B");
    dictionary.loadDictionary({{"test.load.other", "O"}});
    EXPECT_EQ(dictionary.translate("test.load.k", "D"), "B");
    dictionary.loadDictionary({{"test.load.k", QString()}});
    EXPECT_EQ(dictionary.translate("test.load.k", "D"), "D");
}
