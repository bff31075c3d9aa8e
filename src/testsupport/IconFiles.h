#pragma once

#include "platform/ui/Icon.h"

#include <QDirIterator>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace vx::test {

// Renders every file of one resource folder of icons and fails on a file that
// is not an SVG, cannot be read or draws nothing. Returns how many it found,
// so that a caller can tell an empty or missing folder from a full one.
inline int renderEveryIconIn(const QString& dir)
{
    int files = 0;
    QDirIterator it(dir, QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        ++files;
        EXPECT_TRUE(file.endsWith(QLatin1String(".svg"))) << file.toStdString();
        const platform::ui::Icon icon(file, QColor(0, 0, 0));
        EXPECT_TRUE(icon.isReadable()) << file.toStdString();
        const QImage image = icon.image();
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn) << file.toStdString();
    }
    return files;
}

} // namespace vx::test
