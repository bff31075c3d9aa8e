#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"

#include <QFont>
#include <QMargins>
#include <QSize>

QT_BEGIN_NAMESPACE
class QStringListModel;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Label;
class WidgetList;
} // namespace vx::platform::ui

namespace vx::mobile {

struct PhoneHallStyle {
    QColor background = infra::attendeePalette().phoneMainhallBackground;
    QColor rowFill = infra::attendeePalette().phoneMainhallRow;
    QColor rowBorder = infra::attendeePalette().phoneMainhallRowBorder;
    int radius = 12;
    QMargins padding{20, 0, 20, 20};
    int titleTopPadding = 30; // 15 design pixels
    int rowHeight = 88;
    QMargins rowPadding{24, 0, 24, 0};
    int rowSpacing = 16; // between a row's parts
    QMargins rowTexts{0, 8, 0, 8}; // the column of a row's texts
    QSize rowIcon{48, 48};
    int rowMinimumWidth = 400;
    int spacing = 20; // between the title, the filter and the list
    QFont titleFont;
    QFont rowFont;
    // A webcast row of the conference hall: its title, status and date.
    QFont webcastTitleFont;
    QFont webcastStatusFont;
    QFont webcastDateFont;
    QColor text = infra::attendeePalette().phoneMainhallText;

    static const PhoneHallStyle& standard();
};

// A row of a phone location screen's list. The rows read as one block: only
// the first and the last row round their outer corners.
class PhoneLocationRow : public platform::ui::Component {
    Q_OBJECT
public:
    void setRow(int index, int count);
    bool isFirst = false;
    bool isLast = false;

protected:
    PhoneLocationRow(QWidget* parent, const PhoneHallStyle& style);

    void paintEvent(QPaintEvent* event) override;

    const PhoneHallStyle& _st;
};

// The view of a phone location screen: the location's title over the list of
// its rows, one an item, on the hall's background. The screen lays the two
// out with its own parts; it makes and fills its rows (the one hook).
class PhoneLocationView : public platform::ui::Component {
    Q_OBJECT
public:
    ~PhoneLocationView() override;

    platform::ui::Label* title() const { return _title; }
    platform::ui::WidgetList* datagroup() const { return _datagroup; }
    void setTitleTopPadding(int pixels);

protected:
    PhoneLocationView(QWidget* parent, const PhoneHallStyle& style, const QString& objectName);

    // The row of the item at index: a new one when row is null, else row
    // filled again; count is the number of items.
    virtual QWidget* itemRow(QWidget* row, int index, int count) = 0;
    // One name an item, in the items' order: the list's rows.
    void setItemNames(const QStringList& names);
    // Fills the row of the item at index again.
    void refreshRow(int index);

    void paintEvent(QPaintEvent* event) override;

    const PhoneHallStyle& _st;

private:
    platform::ui::Label* _title;
    platform::ui::WidgetList* _datagroup;
    QStringListModel* _model;
};

} // namespace vx::mobile
