/*
 * Checks a control's property, or a value handed in, and turns a failure into a message.
 * validate() picks the value, judges an empty one by the required flag, passes a present one to
 * the subclass's check(), keeps the message and, unless events are suppressed, writes it onto the
 * listener or else the source. The message itself is the verdict: an empty text means valid, so a
 * check() rejects only by returning a non-empty one. The constructors choose the property to read,
 * the starting state and the texts, while the caller supplies source and listener.
 */
#include "attendee/infra/view/forms/FormValidators.h"

#include "common/infra/model/CaptionDictionary.h"

#include <QHostAddress>
#include <QLocale>
#include <QObject>
#include <QWidget>

namespace vx::attendee {

namespace {

using vx::infra::caption;

QString requiredText()
{
    return caption("qvr.emailvalidator.requiredfielderror", "This field is required.");
}

// Letters, digits and the marks an address's user name may hold.
bool isUserChar(QChar c)
{
    // The letter test goes by Unicode, so accented and non-Latin letters pass too, here and in the
    // domain.
    return c.isLetterOrNumber() || QStringLiteral("!#$%&'*+-/=?^_`{|}~.").contains(c);
}

bool isDomainChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'.';
}

} // namespace

FormValidator::~FormValidator() = default;

// Text made of blanks only counts as empty. A number is judged by its text, so 0 becomes "0" and
// is present.
bool FormValidator::isEmpty(const QVariant& value) const
{
    return !value.isValid() || value.toString().trimmed().isEmpty();
}

FormValidator::Result FormValidator::validate(const std::optional<QVariant>& value, bool suppressEvents)
{
    // Returns before the listener is touched, so a message shown by an earlier run stays on the
    // control.
    if (!enabled) {
        _lastError.clear();
        return Result::VALID;
    }
    // A given value wins over the source, even if it is an invalid QVariant. With no source, or
    // one already destroyed, the value is invalid and therefore empty, which fails a required
    // field.
    const QVariant checked = value ? *value : (source ? source->property(property.toUtf8().constData()) : QVariant());
    if (isEmpty(checked))
        _lastError = required ? requiredFieldError : QString();
    else
        _lastError = check(checked);
    if (!suppressEvents) {
        // Both pointers become null when their control is destroyed; the source then stands in for
        // a lost listener, and with neither only lastError() tells the outcome.
        QObject* shown = listener ? static_cast<QObject*>(listener.data()) : source.data();
        if (shown) {
            // A control that declares no errorString gets it as a dynamic property, so plain Qt
            // widgets work as well.
            shown->setProperty("errorString", _lastError);
            if (auto* widget = qobject_cast<QWidget*>(shown))
                widget->setToolTip(_lastError);
        }
    }
    // Since the text decides, a required validator needs a non-empty requiredFieldError to reject
    // an empty value.
    return _lastError.isEmpty() ? Result::VALID : Result::INVALID;
}

AttendeeStringValidator::AttendeeStringValidator()
{
    property = QStringLiteral("text");
    enabled = false;
    requiredFieldError = requiredText();
}

// Nothing more to check: the base has already dealt with the empty text, and every other text is
// valid.
QString AttendeeStringValidator::check(const QVariant&) const
{
    return {};
}

AttendeeNumberValidator::AttendeeNumberValidator()
{
    property = QStringLiteral("text");
    enabled = false;
    requiredFieldError = QStringLiteral("This field is required.");
    invalidCharError = caption("common.profile.numericFieldError", "This field must contain numbers only!");
    decimalPointCountError = QStringLiteral("The decimal separator can occur only once.");
    separationError = QStringLiteral("The thousands separator must be followed by three digits.");
}

// Characters are checked first, then the decimal separators, then the whole number, and the first
// failure gives the message. In an English locale "12a" has a wrong character, "1.2.3" has two
// decimal points, and "1,23" passes both scans but is refused by the parser for its grouping.
QString AttendeeNumberValidator::check(const QVariant& value) const
{
    const QLocale locale;
    const QString text = value.toString().trimmed();
    const QChar decimal = locale.decimalPoint().at(0);
    // A null character marks a locale without a group separator and switches the comparison below
    // off.
    const QChar group = locale.groupSeparator().isEmpty() ? QChar() : locale.groupSeparator().at(0);
    int decimals = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit())
            continue;
        if ((c == u'-' || c == u'+') && i == 0)
            continue;
        if (c == decimal) {
            ++decimals;
            continue;
        }
        if (!group.isNull() && c == group)
            continue;
        return invalidCharError;
    }
    if (decimals > 1)
        return decimalPointCountError;
    bool ok = false;
    locale.toDouble(text, &ok);
    if (!ok)
        return separationError;
    return {};
}

AttendeeEmailValidator::AttendeeEmailValidator()
{
    property = QStringLiteral("text");
    enabled = false;
    requiredFieldError = requiredText();
    invalidCharError = caption("qvr.emailvalidator.invalidcharerror", "Your email address contains invalid characters.");
    invalidDomainError = caption("qvr.emailvalidator.invaliddomainerror",
                                 "The domain in your email address is incorrectly formatted.");
    invalidIPDomainError = caption("qvr.emailvalidator.invalidipdmainError",
                                   "The IP domain in your email address is incorrectly formatted.");
    invalidPeriodsInDomainError = caption("qvr.emailvalidator.invalidperiodsindomainerror",
                                          "The domain in your email address has continous periods.");
    missingAtSignError =
        caption("qvr.emailvalidator.missingatsignerror", "An at sign (@) is missing in your email address.");
    missingPeriodInDomainError = caption("qvr.emailvalidator.missingperiodindomainerror",
                                         "The domain in your email address is missing a period.");
    missingUsernameError =
        caption("qvr.emailvalidator.missingusernameerror", "The username in your email address is missing.");
    tooManyAtSignsError =
        caption("qvr.emailvalidator.toomanyatsignserror", "Your email address contains too many @ characters.");
}

// The order of the tests decides which message an address with several faults gets. From the split
// on, exactly one @ is certain.
QString AttendeeEmailValidator::check(const QVariant& value) const
{
    const QString address = value.toString().trimmed();
    const int ats = int(address.count(u'@'));
    if (ats == 0)
        return missingAtSignError;
    if (ats > 1)
        return tooManyAtSignsError;
    const int at = int(address.indexOf(u'@'));
    const QString user = address.left(at);
    const QString domain = address.mid(at + 1);
    if (user.isEmpty())
        return missingUsernameError;
    for (const QChar c : user)
        if (!isUserChar(c))
            return invalidCharError;
    if (domain.startsWith(u'[')) {
        // An address at an IP: [n.n.n.n].
        QHostAddress ip;
        if (!domain.endsWith(u']') || !ip.setAddress(domain.mid(1, domain.size() - 2))
            || ip.protocol() != QAbstractSocket::IPv4Protocol)
            return invalidIPDomainError;
        return {};
    }
    for (const QChar c : domain)
        if (!isDomainChar(c))
            return invalidCharError;
    if (domain.contains(QStringLiteral("..")))
        return invalidPeriodsInDomainError;
    // An empty domain, as in "ada@", gets through the loop above and is caught here.
    if (!domain.contains(u'.'))
        return missingPeriodInDomainError;
    // The part after the last period needs two characters: "example.c" fails with "c", and
    // "example.com." fails with an empty part.
    const QString top = domain.section(u'.', -1);
    if (domain.startsWith(u'.') || domain.startsWith(u'-') || top.size() < 2)
        return invalidDomainError;
    return {};
}

AttendeeDropDownListValidator::AttendeeDropDownListValidator()
{
    property = QStringLiteral("selectedIndex");
    requiredFieldError = requiredText();
}

// Only a missing value is empty here; an index of -1 is present and goes on to check(), which
// rejects it even when the choice is not required.
bool AttendeeDropDownListValidator::isEmpty(const QVariant& value) const
{
    return !value.isValid();
}

QString AttendeeDropDownListValidator::check(const QVariant& value) const
{
    // Nothing chosen is below the lowest value.
    return value.toInt() < 0 ? requiredFieldError : QString();
}

} // namespace vx::attendee
