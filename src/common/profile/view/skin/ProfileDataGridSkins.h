// The two looks of the profile's details grid: the profile's, with row
// backgrounds, separators and touch highlights, and the business card's,
// with none of them.
#pragma once

#include <QColor>
#include <QRect>
#include <QVariantList>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace vx::common::profile {

// The grid's styles that the skins read anew at every drawing.
struct ProfileGridStyles {
    QVariantList alternatingRowColors; // numbers 0xRRGGBB or colour names
    QColor rollOverColor;
    QColor selectionColor;
    QColor caretColor;
};

class ProfileDataGridSkin {
public:
    virtual ~ProfileDataGridSkin() = default;
    // Draws one row's background and highlights; hovered and selected as the grid knows them.
    virtual void paintRow(QPainter& p, const QRect& row, int rowIndex, bool hovered, bool selected, bool caret,
                          const ProfileGridStyles& styles) const = 0;
    // The line under a row, when the skin draws one.
    virtual void paintSeparator(QPainter& p, const QRect& row) const = 0;
};

class MobileProfileDataGridSkin : public ProfileDataGridSkin {
public:
    static constexpr int MIN_WIDTH = 89;
    static constexpr int MIN_HEIGHT = 84;

    // The row background: the alternating colours by row index (names turned
    // into numbers in place), white without any.
    static QColor rowBackgroundFillColor(QVariantList& alternatingRowColors, int rowIndex);

    void paintRow(QPainter& p, const QRect& row, int rowIndex, bool hovered, bool selected, bool caret,
                  const ProfileGridStyles& styles) const override;
    void paintSeparator(QPainter& p, const QRect& row) const override;
};

class BusinessCardDataGridSkin : public ProfileDataGridSkin {
public:
    void paintRow(QPainter&, const QRect&, int, bool, bool, bool, const ProfileGridStyles&) const override {}
    void paintSeparator(QPainter&, const QRect&) const override {}
};

} // namespace vx::common::profile
