#include "common/infra/utils/NumberUtils.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace vx::infra {

quint32 NumberUtils::getColorFromString(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QStringView digits(text);
    if (digits.startsWith(QLatin1Char('#')))
        digits = digits.mid(1);
    else if (digits.startsWith(QLatin1String("0x")))
        digits = digits.mid(2);
    if (digits.isEmpty())
        return 0;
    // Accumulating in 32 bits keeps exactly the value modulo 2^32.
    quint32 value = 0;
    for (const QChar c : digits) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (digit < 0)
            return 0;
        value = (value << 4) | static_cast<quint32>(digit);
    }
    return value;
}

QString NumberUtils::getStringFromColor(quint32 color)
{
    return QString::number(color, 16).rightJustified(6, QLatin1Char('0'));
}

quint32 NumberUtils::getValidatedColorFromString(const QString& text, const QString& fallback)
{
    static const QRegularExpression sixDigits(QStringLiteral("^#?[0-9a-fA-F]{6}$"));
    return getColorFromString(sixDigits.match(text).hasMatch() ? text : fallback);
}

QString NumberUtils::formatNumber(double number)
{
    if (number == 0 || std::isnan(number))
        return QStringLiteral("0");
    return QString::number(number, 'f', 1);
}

double NumberUtils::randomInRange(double min, double max)
{
    return min + QRandomGenerator::global()->generateDouble() * (max - min);
}

double NumberUtils::getVersionFromString(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QStringList pieces = text.split(QLatin1Char('.'));
    bool ok = false;
    const double major = pieces.first().toDouble(&ok);
    if (!ok)
        return 0;
    if (pieces.size() == 1)
        return major;
    const double version = (pieces.at(0) + QLatin1Char('.') + pieces.at(1)).toDouble(&ok);
    return ok ? version : std::numeric_limits<double>::quiet_NaN();
}

} // namespace vx::infra
