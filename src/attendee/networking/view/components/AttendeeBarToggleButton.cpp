/*
 * Turns counts and a text into a phrase spread over text parts of the skin. The setters drop
 * values that test false, format the rest and hand them to write(), which waits for the button's
 * creation and then looks the part up by name. Those names must match the ones skinParts()
 * declares, or the text reaches no part.
 */
#include "attendee/networking/view/components/AttendeeBarToggleButton.h"

#include <algorithm>
#include <cmath>

namespace vx::attendee::networking {

using platform::ui::SkinPartInfo;
using platform::ui::TextPart;

namespace {

// A count below zero, as a server may send it, is shown as zero.
QString number(double value)
{
    value = std::max(value, 0.0);
    // A whole number gets no decimals: 12.0 becomes "12".
    return QString::number(value, 'f', std::trunc(value) == value ? 0 : -1);
}

bool testsFalse(double value)
{
    return value == 0 || std::isnan(value);
}

} // namespace

AttendeeBarToggleButton::AttendeeBarToggleButton(QWidget* parent) : ToggleButton(parent) {}

AttendeeBarToggleButton::~AttendeeBarToggleButton() = default;

QList<SkinPartInfo> AttendeeBarToggleButton::skinParts() const
{
    return ToggleButton::skinParts() << SkinPartInfo{QStringLiteral("amountLabelDisplay"), false}
                                     << SkinPartInfo{QStringLiteral("outOfLabelDisplay"), false}
                                     << SkinPartInfo{QStringLiteral("totalLabelDisplay"), false};
}

void AttendeeBarToggleButton::setAmount(double amount)
{
    // -3 passes this test and shows as "0", while 0 itself changes nothing.
    if (!testsFalse(amount))
        write(QStringLiteral("amountLabelDisplay"), number(amount));
}

void AttendeeBarToggleButton::setTotal(double total)
{
    if (!testsFalse(total))
        write(QStringLiteral("totalLabelDisplay"), QLatin1Char(' ') + number(total));
}

void AttendeeBarToggleButton::setOutOfLabel(const QString& text)
{
    if (!text.isEmpty())
        write(QStringLiteral("outOfLabelDisplay"), QLatin1Char(' ') + text);
}

void AttendeeBarToggleButton::setCornerRadius(int radius)
{
    _cornerRadius = radius;
    update();
    if (auto* s = skin())
        s->update();
}

void AttendeeBarToggleButton::write(const QString& partName, const QString& text)
{
    if (!isCreationComplete()) {
        // Both strings are captured by value, as the arguments are gone when the call runs. It
        // tests for creation again then and may wait once more.
        callLater([this, partName, text] { write(partName, text); });
        return;
    }
    // A skin without this part drops the text.
    if (auto* part = findPart<TextPart>(partName)) {
        part->setText(text);
        updateGeometry();
    }
}

} // namespace vx::attendee::networking
