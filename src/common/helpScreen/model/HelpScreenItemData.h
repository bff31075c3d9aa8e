#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace vx::common::helpScreen {

// One text laid over a help page, placed in the page's base units; NaN leaves a side unset.
struct HelpScreenLabelData {
    static constexpr double NOT_SET = std::numeric_limits<double>::quiet_NaN();

    explicit HelpScreenLabelData(QString text, QString styleName = QString(), double left = NOT_SET,
                                 double right = NOT_SET, double top = NOT_SET, double bottom = NOT_SET,
                                 double width = NOT_SET, bool setPercentWidth = true)
        : text(std::move(text)), styleName(std::move(styleName)), left(left), right(right), top(top),
          bottom(bottom), width(width), setPercentWidth(setPercentWidth)
    {
    }

    QString text;      // may hold line breaks
    QString styleName; // style names separated by blanks; null for the default text style
    double left;
    double right;
    double top;
    double bottom;
    double width;          // a fixed width; NaN for none
    bool setPercentWidth;  // spans what the side distances leave free, unless a width is fixed
};

// One help page: a picture built into the client and the texts over it, in drawing order.
struct HelpScreenItemData {
    explicit HelpScreenItemData(QImage imageSource, std::optional<QList<HelpScreenLabelData>> labels = std::nullopt)
        : imageSource(std::move(imageSource)), labels(std::move(labels))
    {
    }
    // A page whose picture is a file: the overlay reads it while the page
    // shows, at the size it is drawn, and lets it go when the help hides.
    static HelpScreenItemData fromFile(QString imageFile, std::optional<QList<HelpScreenLabelData>> labels = std::nullopt)
    {
        HelpScreenItemData page(QImage(), std::move(labels));
        page.imageFile = std::move(imageFile);
        return page;
    }

    QImage imageSource; // of a page from a file: null while the help is hidden
    QString imageFile;
    std::optional<QList<HelpScreenLabelData>> labels; // none: the picture alone
};

using HelpScreenPages = QList<HelpScreenItemData>;

} // namespace vx::common::helpScreen
