#pragma once

#include <QString>

namespace vx::common::data {

// The icon picture of a file type.
class FileTypeToIcon {
public:
    FileTypeToIcon() = delete;

    // Matches the type exactly (case-sensitive); unknown types get the
    // general icon.
    static QString getIconForType(const QString& type);
};

} // namespace vx::common::data
