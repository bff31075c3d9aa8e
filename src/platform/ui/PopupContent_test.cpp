#include "platform/ui/PopupContent.h"

#include <QLayout>
#include <QWidget>

#include <gtest/gtest.h>

using vx::platform::ui::Box;
using vx::platform::ui::PopupContent;

namespace {

// A part of a fixed size, as a label or a button answers.
class Part : public QWidget {
public:
    Part(QWidget* parent, QSize size) : QWidget(parent), _size(size) {}
    QSize sizeHint() const override { return _size; }
    QSize minimumSizeHint() const override { return _size; }

private:
    QSize _size;
};

const Box body{.padding = QMargins(10, 8, 12, 6), .spacing = 5};

// Gives the host the size its content asks and lays the content out in it.
void settle(QWidget& host)
{
    host.resize(host.sizeHint());
    host.layout()->activate();
}

} // namespace

// A confirmation: a text at the top, Cancel and OK at the foot's end.
TEST(PopupContent, PutsThePartsInAColumnAndTheButtonsAtTheFootsEnd)
{
    QWidget host;
    auto* text = new Part(&host, {100, 20});
    auto* cancel = new Part(&host, {40, 16});
    auto* ok = new Part(&host, {30, 16});
    PopupContent(&host, body, 300).add(text).buttons({cancel, ok});
    settle(host);

    EXPECT_EQ(host.width(), 300);
    EXPECT_EQ(text->geometry(), QRect(10, 8, 300 - 10 - 12, 20));
    EXPECT_EQ(ok->geometry().right(), 300 - 12 - 1) << "the last button ends at the padding";
    EXPECT_EQ(ok->x() - cancel->geometry().right() - 1, 5) << "the buttons are apart by the spacing";
    EXPECT_EQ(cancel->y(), 8 + 20 + 5);
    EXPECT_EQ(host.height(), 8 + 20 + 5 + 16 + 6);
}

// A notice with one Close button under its line, in the middle.
TEST(PopupContent, CentresTheFootsButtons)
{
    QWidget host;
    auto* icon = new Part(&host, {20, 20});
    auto* line = new Part(&host, {80, 20});
    auto* close = new Part(&host, {50, 16});
    PopupContent content(&host, body, 222);
    content.row().add(icon).fill(line);
    content.centredButtons({close});
    settle(host);

    const int inner = 222 - 10 - 12;
    EXPECT_EQ(line->x() - icon->geometry().right() - 1, 5) << "a row's parts are apart by the spacing";
    EXPECT_EQ(line->geometry().right(), 10 + inner - 1) << "the filling part takes the rest of the row";
    EXPECT_EQ(close->x() - 10, (inner - 50) / 2);
}

// Without a width the content is as wide as its parts ask.
TEST(PopupContent, LeavesTheWidthFreeWithoutOne)
{
    QWidget host;
    auto* text = new Part(&host, {140, 20});
    PopupContent(&host, body).add(text);
    settle(host);
    EXPECT_EQ(host.width(), 10 + 140 + 12);
    EXPECT_EQ(host.maximumWidth(), QWIDGETSIZE_MAX);
}
