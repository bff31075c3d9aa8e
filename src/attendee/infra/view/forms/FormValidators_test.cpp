/*
 * Runs the validators on literal values and on real controls. The e-mail table passes each address
 * straight to validate() with events suppressed, so it needs no source or listener and reads the
 * outcome from lastError(). The second test binds validators to a line edit and a drop-down and
 * also follows the message onto the control and off again.
 */
#include "attendee/infra/view/forms/FormValidators.h"

#include "attendee/infra/view/components/DropDownListAttendee.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

struct EmailCase {
    const char* address;
    const char* message; // empty: valid
};

class EmailValidation : public ::testing::TestWithParam<EmailCase> {};

// Each kind of bad address has its own message.
TEST_P(EmailValidation, TellsTheFailuresApart)
{
    AttendeeEmailValidator validator;
    validator.enabled = true;
    // The value is always given, even for the empty address, so the missing source is never asked.
    const auto result = validator.validate(QString::fromUtf8(GetParam().address), true);
    EXPECT_EQ(validator.lastError(), QString::fromUtf8(GetParam().message));
    // The first character of the expected message is the terminator for a valid address, which
    // makes the condition false.
    EXPECT_EQ(result, *GetParam().message ? FormValidator::Result::INVALID : FormValidator::Result::VALID);
}

// Several cases pin the order of the checks: the empty address is reported as required, not as
// lacking an @. An underscore is refused in the domain though a user name may hold one, and 300 is
// too large for a part of an IPv4 address.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmailValidation,
    ::testing::Values(EmailCase{"ada@example.com", ""}, EmailCase{"ada.byron+expo@mail.example.co.uk", ""},
                      EmailCase{"ada@[192.168.0.1]", ""},
                      EmailCase{"", "This field is required."},
                      EmailCase{"ada.example.com", "An at sign (@) is missing in your email address."},
                      EmailCase{"ada@@example.com", "Your email address contains too many @ characters."},
                      EmailCase{"a@b@example.com", "Your email address contains too many @ characters."},
                      EmailCase{"@example.com", "The username in your email address is missing."},
                      EmailCase{"a da@example.com", "Your email address contains invalid characters."},
                      EmailCase{"ada@exa_mple.com", "Your email address contains invalid characters."},
                      EmailCase{"ada@example..com", "The domain in your email address has continous periods."},
                      EmailCase{"ada@localhost", "The domain in your email address is missing a period."},
                      EmailCase{"ada@example.c", "The domain in your email address is incorrectly formatted."},
                      EmailCase{"ada@[300.1.1.1]", "The IP domain in your email address is incorrectly formatted."}));

// Text, number and drop-down checks; disabled validators pass everything;
// optional fields may stay empty; messages reach the listener and go again.
TEST(FormValidators, RequiredNumbersChoicesAndTheListener)
{
    QLineEdit field;
    AttendeeStringValidator text;
    // No listener is set, so the message is expected on the field itself.
    text.source = &field;
    EXPECT_EQ(text.validate(), FormValidator::Result::VALID) << "starts disabled";
    text.enabled = true;
    EXPECT_EQ(text.validate(), FormValidator::Result::INVALID);
    EXPECT_EQ(field.property("errorString").toString(), QStringLiteral("This field is required."));
    field.setText(QStringLiteral("Ada"));
    EXPECT_EQ(text.validate(), FormValidator::Result::VALID);
    EXPECT_TRUE(field.property("errorString").toString().isEmpty());

    AttendeeNumberValidator number;
    number.enabled = true;
    number.required = false;
    // A null QString still makes a valid QVariant; it counts as empty through its text.
    EXPECT_EQ(number.validate(QString()), FormValidator::Result::VALID) << "optional and empty";
    number.required = true;
    EXPECT_EQ(number.validate(QString()), FormValidator::Result::INVALID);
    EXPECT_EQ(number.validate(QStringLiteral("-42")), FormValidator::Result::VALID);
    number.validate(QStringLiteral("12a"));
    EXPECT_EQ(number.lastError(), QStringLiteral("This field must contain numbers only!"));

    DropDownListAttendee list;
    list.setItems({QStringLiteral("One"), QStringLiteral("Two")});
    AttendeeDropDownListValidator choice;
    choice.source = &list;
    EXPECT_TRUE(choice.enabled) << "starts enabled";
    // With items set but none selected, the index read from the list has to be missing or negative
    // for this to fail.
    EXPECT_EQ(choice.validate(), FormValidator::Result::INVALID) << "nothing chosen";
    EXPECT_EQ(choice.lastError(), QStringLiteral("This field is required."));
    // Index 0 is a real choice, the lowest one check() accepts.
    list.setSelectedIndex(0);
    EXPECT_EQ(choice.validate(), FormValidator::Result::VALID);
}

} // namespace
} // namespace vx::attendee
