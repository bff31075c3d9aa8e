#pragma once

#include "mobile/phone/PhoneAssets.h"

#include <QString>

namespace vx::mobile {

// An entry of the phone information area's tab bar and of its social list:
// the text, the picture and the event that choosing the entry raises. Made
// whole at once and never changed.
struct LabelIconEventVO {
    LabelIconEventVO(QString label, PictureClass icon, QString eventName)
        : label(std::move(label)), icon(std::move(icon)), eventName(std::move(eventName))
    {
    }

    const QString label;
    const PictureClass icon;
    const QString eventName;
};

} // namespace vx::mobile
