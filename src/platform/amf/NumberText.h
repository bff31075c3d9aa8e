// A number as text the way the Flash runtime writes it, which is what the
// server parses and what stored launch keys hold.
#pragma once

#include <QtCore/QString>

namespace vx::platform::amf {

// Shortest digits that read back to the same double; integers without ".0";
// plain notation from 1e-6 up to below 1e21, exponent form ("1e+21",
// "1.5e-7") outside it; "NaN", "Infinity", "-Infinity"; -0 is "0".
QString numberText(double value);

} // namespace vx::platform::amf
