#pragma once

#include <QString>
#include <QtGlobal>

namespace vx::infra {

// Colours, versions and rounding.
class NumberUtils {
public:
    NumberUtils() = delete;

    // Hexadecimal after "#" or "0x", or as a whole; 0 for empty or non-hex
    // texts; larger values wrap at 32 bits.
    static quint32 getColorFromString(const QString& text);
    // Lower-case hexadecimal, at least six digits.
    static QString getStringFromColor(quint32 color);
    // The text's colour when it is six hex digits (with or without "#"),
    // otherwise the fallback's.
    static quint32 getValidatedColorFromString(const QString& text, const QString& fallback);
    // One digit after the point; "0" for zero and for NaN.
    static QString formatNumber(double number);
    // Uniform in [min, max).
    static double randomInRange(double min, double max);
    // "major.minor" as a number: '3.91.2' gives 3.91, '3.10' gives 3.1; 0 for
    // empty or a non-numeric major; NaN for a non-numeric minor.
    static double getVersionFromString(const QString& text);
};

} // namespace vx::infra
