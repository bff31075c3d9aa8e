#include "platform/ui/Turn.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

// A red card on a white stage.
class Turning : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.resize(300, 200);
        stage.setAutoFillBackground(true);
        QPalette white;
        white.setColor(QPalette::Window, Qt::white);
        stage.setPalette(white);
        card = new QWidget(&stage);
        card->setGeometry(50, 50, 200, 100);
        card->setAutoFillBackground(true);
        QPalette red;
        red.setColor(QPalette::Window, Qt::red);
        card->setPalette(red);
        stage.show();
    }
    QImage seen() { return stage.grab().toImage(); }

    QWidget stage;
    QWidget* card = nullptr;
};

} // namespace

// The card turns as a picture over it: face on it looks as before, edge on
// it is gone (the stage shows through where it stood), and once finished
// the card itself shows again with no effect left on it.
TEST_F(Turning, ThePictureTurnsOverTheUnseenCard)
{
    QPointer<TurnOverlay> turn = TurnOverlay::over(card);
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->geometry(), card->geometry());
    EXPECT_EQ(seen().pixelColor(150, 100), QColor(Qt::red)) << "face on";
    turn->setTurn(90, 0.9);
    EXPECT_EQ(seen().pixelColor(150, 100).rgb(), QColor(Qt::white).rgb()) << "edge on, the card unseen";
    turn->setTurn(45, 0.9);
    const QImage half = seen();
    EXPECT_EQ(half.pixelColor(150, 100), QColor(Qt::red)) << "the middle still covered";
    EXPECT_EQ(half.pixelColor(55, 100).rgb(), QColor(Qt::white).rgb()) << "narrower than the card";
    turn->finish();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(turn);
    EXPECT_EQ(card->graphicsEffect(), nullptr);
    EXPECT_EQ(seen().pixelColor(55, 100), QColor(Qt::red));
}

// The new face is taken again between the halves.
TEST_F(Turning, RetakeShowsTheNewFace)
{
    TurnOverlay* turn = TurnOverlay::over(card);
    ASSERT_TRUE(turn);
    QPalette blue;
    blue.setColor(QPalette::Window, Qt::blue);
    card->setPalette(blue);
    EXPECT_EQ(seen().pixelColor(150, 100), QColor(Qt::red)) << "the old picture until taken again";
    turn->retake();
    EXPECT_EQ(seen().pixelColor(150, 100), QColor(Qt::blue));
    turn->finish();
}

// A card that cannot turn gets no picture; one closed as it turns takes its
// picture with it.
TEST_F(Turning, WhatCannotTurnAndWhatGoesMidTurn)
{
    QWidget alone;
    EXPECT_EQ(TurnOverlay::over(&alone), nullptr) << "no parent";
    card->setGraphicsEffect(new QGraphicsOpacityEffect(card));
    EXPECT_EQ(TurnOverlay::over(card), nullptr) << "an effect of its own stays untouched";
    card->setGraphicsEffect(nullptr);
    QPointer<TurnOverlay> turn = TurnOverlay::over(card);
    ASSERT_TRUE(turn);
    delete card;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(turn);
}
