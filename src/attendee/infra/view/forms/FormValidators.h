#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>

QT_BEGIN_NAMESPACE
class QObject;
class QWidget;
QT_END_NAMESPACE

namespace vx::attendee {

// Checks one property of a source control and shows its message on a
// listener control (the source unless told otherwise): the message goes into
// the listener's "errorString" property and its tooltip, and is cleared when
// the answer is valid. A disabled validator checks nothing.
class FormValidator {
public:
    enum class Result { VALID, INVALID };

    virtual ~FormValidator();

    QPointer<QObject> source;
    QString property;
    QPointer<QWidget> listener;
    bool enabled = true;
    bool required = true;
    QString requiredFieldError;

    // The source's property, or the value given; without events the
    // listener is left as it is.
    Result validate(const std::optional<QVariant>& value = std::nullopt, bool suppressEvents = false);
    // The message of the last run; empty when it was valid.
    const QString& lastError() const { return _lastError; }

protected:
    // The message of an invalid value, or an empty text. Empty values have
    // been handled: check sees only present ones.
    virtual QString check(const QVariant& value) const = 0;
    virtual bool isEmpty(const QVariant& value) const;

private:
    QString _lastError;
};

// A required text.
class AttendeeStringValidator : public FormValidator {
public:
    AttendeeStringValidator();

protected:
    QString check(const QVariant& value) const override;
};

// A number in the attendee's locale.
class AttendeeNumberValidator : public FormValidator {
public:
    AttendeeNumberValidator();

    QString invalidCharError;
    QString decimalPointCountError;
    QString separationError;

protected:
    QString check(const QVariant& value) const override;
};

// An e-mail address, each kind of failure with its own message.
class AttendeeEmailValidator : public FormValidator {
public:
    AttendeeEmailValidator();

    QString invalidCharError;
    QString invalidDomainError;
    QString invalidIPDomainError;
    QString invalidPeriodsInDomainError;
    QString missingAtSignError;
    QString missingPeriodInDomainError;
    QString missingUsernameError;
    QString tooManyAtSignsError;

protected:
    QString check(const QVariant& value) const override;
};

// A required choice of a drop-down: its selected index, 0 or more.
class AttendeeDropDownListValidator : public FormValidator {
public:
    AttendeeDropDownListValidator();

protected:
    QString check(const QVariant& value) const override;
    bool isEmpty(const QVariant& value) const override;
};

} // namespace vx::attendee
