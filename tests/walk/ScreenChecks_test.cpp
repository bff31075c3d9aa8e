// The walk's eye on a small screen built here, once clean and once with each
// fault a walk must not let pass: a button without effect, a popup with
// nothing in it, a control outside the window, text in its background's
// colour, text cut by its box (or by the view that paints it, or left out
// by it), and a video that is covered, black or still.
#include "ScreenChecks.h"

#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/PaintedText.h"

#include "platform/media/VideoView.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace vx::walk {
namespace {

const QColor PAPER(240, 240, 236);
const QColor INK(30, 30, 40);

// The faults a copy of the screen gets.
enum class Fault {
    None, DeadButton, EmptyPopup, ControlOutside, TextAsBackground, CutText, CoveredVideo, BlackVideo, StillVideo,
    PaintedCut, PaintedLeftOut, PaintedAsBackground, RowCut, RowLeftOut
};

// A list's row as the client's renderers paint one: its name, elided at its
// box, through the row's state.
class HallRow : public platform::ui::ItemRenderer {
public:
    explicit HallRow(Fault fault) : _fault(fault) {}
    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override
    {
        if (_fault == Fault::RowLeftOut && index.row() == 1)
            return;
        painter.setPen(INK);
        QRect box = state.rect.adjusted(4, 0, -4, 0);
        if (_fault == Fault::RowCut)
            box.setWidth(24);
        platform::ui::drawRowText(painter, state, box, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString(),
                                  Qt::ElideRight);
    }
    int heightForWidth(const QModelIndex&, int) const override { return 24; }

private:
    Fault _fault;
};

// Two tabs that paint their own names, as a phone's tab bar does.
class PaintedTabs : public QWidget, public platform::ui::PaintsTexts {
public:
    PaintedTabs(Fault fault, QWidget* parent) : QWidget(parent), _fault(fault) {}
    const QList<platform::ui::PaintedText>& paintedTexts() const override { return _texts.texts(); }
    QStringList textsToShow() const override { return NAMES; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        _texts.begin();
        p.setPen(_fault == Fault::PaintedAsBackground ? PAPER.darker(104) : INK);
        for (int i = 0; i < NAMES.size(); ++i) {
            const QRect cell(i * width() / 2, 0, width() / 2, height());
            const QString& name = NAMES[i];
            if (_fault == Fault::PaintedLeftOut && i == 1)
                continue;
            const QString drawn = _fault == Fault::PaintedCut ? p.fontMetrics().elidedText(name, Qt::ElideRight, 24) : name;
            _texts.draw(p, cell, Qt::AlignCenter, drawn, name);
        }
    }

private:
    static inline const QStringList NAMES{QStringLiteral("About"), QStringLiteral("Speakers")};
    Fault _fault;
    platform::ui::PaintedTexts _texts;
};

// A screen of the kind the client shows: a title, a button that changes
// the title, one that opens a popup, one that opens a menu window, and a
// playing video.
class Screen : public QWidget {
public:
    explicit Screen(Fault fault) : _fault(fault)
    {
        resize(480, 360);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, PAPER);
        p.setColor(QPalette::WindowText, INK);
        p.setColor(QPalette::Button, PAPER);
        p.setColor(QPalette::ButtonText, INK);
        setPalette(p);

        title = new QLabel(QStringLiteral("Welcome to the hall"), this);
        title->setGeometry(10, 10, 260, 24);
        if (fault == Fault::TextAsBackground) {
            QPalette lp = title->palette();
            lp.setColor(QPalette::WindowText, PAPER.darker(104));
            title->setPalette(lp);
        }
        if (fault == Fault::CutText)
            title->setGeometry(10, 10, 60, 24);
        tabs = new PaintedTabs(fault, this);
        tabs->setGeometry(10, 300, 240, 30);
        // A ticker whose text is coming in at its right edge: only the blank
        // lead of its first letter shows yet.
        auto* ticker = new QWidget(this);
        ticker->setGeometry(260, 300, 200, 30);
        auto* moving = new QLabel(QStringLiteral("  Spring news"), ticker);
        moving->resize(moving->sizeHint().width(), 30);
        moving->move(ticker->width() - 5, 0);
        // A list of halls taller than its place, which scrolls.
        halls = new platform::ui::List(this);
        halls->setGeometry(340, 100, 130, 60);
        hallNames.setStringList({QStringLiteral("Hall A"), QStringLiteral("Hall B"), QStringLiteral("Hall C"),
                                 QStringLiteral("Hall D"), QStringLiteral("Hall E")});
        halls->setModel(&hallNames);
        halls->setItemRenderer(std::make_shared<HallRow>(fault));

        change = new QPushButton(QStringLiteral("Next"), this);
        change->setGeometry(10, 50, 100, 30);
        if (fault != Fault::DeadButton)
            QObject::connect(change, &QPushButton::clicked, this, [this] { title->setText(QStringLiteral("The next session starts soon")); });

        open = new QPushButton(QStringLiteral("Details"), this);
        open->setGeometry(120, 50, 100, 30);
        QObject::connect(open, &QPushButton::clicked, this, [this] { showPopup(); });

        menu = new QPushButton(QStringLiteral("More"), this);
        menu->setGeometry(fault == Fault::ControlOutside ? 500 : 230, 50, 100, 30);
        QObject::connect(menu, &QPushButton::clicked, this, [this] {
            auto* m = new QMenu(this);
            m->setAttribute(Qt::WA_DeleteOnClose);
            m->addAction(QStringLiteral("Share"));
            m->addAction(QStringLiteral("Bookmark"));
            m->popup(this->menu->mapToGlobal(QPoint(0, this->menu->height())));
        });

        video = new platform::media::VideoView(this);
        video->setGeometry(10, 100, 320, 180);
        if (fault == Fault::CoveredVideo) {
            auto* cover = new QLabel(this);
            cover->setAutoFillBackground(true);
            cover->setGeometry(video->geometry());
        }
        // The placeholder a webcast's layout leaves over the video's middle:
        // the rest of the video shows, and is what counts.
        auto* middle = new QWidget(this);
        middle->setGeometry(110, 150, 120, 80);
        _frames.setInterval(40);
        QObject::connect(&_frames, &QTimer::timeout, this, [this] { nextFrame(); });
        _frames.start();
        nextFrame();
    }

    void showPopup()
    {
        popup = new QFrame(this);
        popup->setAutoFillBackground(true);
        popup->setFrameShape(QFrame::Box);
        popup->setGeometry(60, 60, 300, 200);
        if (_fault != Fault::EmptyPopup) {
            auto* layout = new QVBoxLayout(popup);
            layout->addWidget(new QLabel(QStringLiteral("Keynote at 10:00 in hall A"), popup));
            layout->addWidget(new QLabel(QStringLiteral("Chair: the host"), popup));
        }
        popup->show();
    }

    void nextFrame()
    {
        QImage frame(160, 90, QImage::Format_RGB32);
        if (_fault == Fault::BlackVideo) {
            frame.fill(QColor(0, 0, 0));
        } else {
            frame.fill(QColor(40, 90, 160));
            QPainter p(&frame);
            p.fillRect((_tick % 8) * 20, 0, 20, 90, QColor(250, 200, 40));
        }
        if (_fault != Fault::StillVideo || _tick == 0)
            video->setFrame(frame);
        ++_tick;
    }

    QLabel* title;
    PaintedTabs* tabs;
    platform::ui::List* halls;
    QStringListModel hallNames;
    QPushButton* change;
    QPushButton* open;
    QPushButton* menu;
    QFrame* popup = nullptr;
    platform::media::VideoView* video;

private:
    Fault _fault;
    QTimer _frames;
    int _tick = 0;
};

class ScreenChecksTest : public ::testing::Test {
protected:
    void show(Fault fault)
    {
        screen = std::make_unique<Screen>(fault);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        surface = std::make_unique<Surface>(screen.get());
        watch = std::make_unique<PressWatch>(*surface);
        // As the walk does: a video moves on its own, whatever is pressed.
        watch->ignore(surface->toWindow(screen->video, QRectF(screen->video->rect())).toAlignedRect());
        watch->learnNoise(500);
    }

    void TearDown() override
    {
        for (QWidget* w : otherWindows(screen.get()))
            w->close();
        screen.reset();
    }

    // A press as the walk makes it: the pointer over the control first,
    // then a click on whatever lies at its middle; the effect it had.
    QString press(QWidget* control)
    {
        const QPoint at = control->mapTo(screen.get(), control->rect().center());
        QTest::mouseMove(screen->windowHandle(), at);
        QTest::qWait(50);
        watch->before(control, surface->toWindow(control, QRectF(control->rect())));
        QWidget* hit = screen->childAt(at);
        if (!hit)
            return QStringLiteral("(nothing there)");
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(screen.get(), at));
        QTest::qWait(200);
        return watch->after();
    }

    QStringList textFaults()
    {
        QStringList out;
        for (const TextFault& f : unreadableTexts(*surface, surface->picture()))
            out << f.text + u' ' + f.what;
        return out;
    }

    QString videoCheck()
    {
        const QImage first = surface->picture();
        QTest::qWait(400);
        return videoFault(*surface, screen->video, first, surface->picture());
    }

    std::unique_ptr<Screen> screen;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<PressWatch> watch;
};

TEST_F(ScreenChecksTest, aCleanScreenPassesEveryCheck)
{
    show(Fault::None);
    EXPECT_TRUE(textFaults().isEmpty()) << textFaults().join(u'\n').toStdString();
    for (QWidget* control : {static_cast<QWidget*>(screen->change), static_cast<QWidget*>(screen->open), static_cast<QWidget*>(screen->menu)})
        EXPECT_EQ(outsideWindow(*surface, surface->toWindow(control, QRectF(control->rect()))), QString());
    EXPECT_EQ(videoCheck(), QString());
    // The video moves all along: that is no effect of a press.
    EXPECT_NE(press(screen->change), QString());
    EXPECT_NE(press(screen->open), QString());
    ASSERT_NE(screen->popup, nullptr);
    EXPECT_TRUE(hasContent(surface->picture(), surface->toWindow(screen->popup, QRectF(screen->popup->rect())).toRect()));
    screen->popup->hide();
    const QString menu = press(screen->menu);
    EXPECT_TRUE(menu.contains(QStringLiteral("window"))) << menu.toStdString();
    ASSERT_EQ(watch->opened().size(), 1);
    const QWidget* opened = watch->opened().first();
    EXPECT_TRUE(hasContent(Surface::pictureOf(opened), opened->rect()));
}

TEST_F(ScreenChecksTest, aButtonWithoutEffectIsNamedAsSuch)
{
    show(Fault::DeadButton);
    EXPECT_EQ(press(screen->change), QString());
    // Its neighbour still shows its effect.
    EXPECT_NE(press(screen->open), QString());
}

TEST_F(ScreenChecksTest, aDisabledButtonShowsWhyItDoesNothing)
{
    show(Fault::DeadButton);
    screen->change->setEnabled(false);
    EXPECT_TRUE(press(screen->change).contains(QStringLiteral("disabled")));
}

TEST_F(ScreenChecksTest, aPopupWithNothingInItHasNoContent)
{
    show(Fault::EmptyPopup);
    // The popup's opening is an effect; what it shows is not there.
    EXPECT_NE(press(screen->open), QString());
    ASSERT_NE(screen->popup, nullptr);
    EXPECT_FALSE(hasContent(surface->picture(), surface->toWindow(screen->popup, QRectF(screen->popup->rect())).toRect()));
}

// A window that says only that it found nothing has that to show; a
// status line hidden or empty says nothing.
TEST_F(ScreenChecksTest, aPopupThatSaysItFoundNothingSaysWhereItStands)
{
    QWidget popup;
    auto* status = new platform::ui::Label(QStringLiteral("No results found"), &popup);
    status->setObjectName(QStringLiteral("status"));
    auto* other = new platform::ui::Label(QStringLiteral("Search"), &popup);
    other->setObjectName(QStringLiteral("searchTitleLabel"));
    popup.show();
    EXPECT_TRUE(saysWhereItStands(&popup));
    status->setText(QStringLiteral(" "));
    EXPECT_FALSE(saysWhereItStands(&popup));
    status->setText(QStringLiteral("Searching..."));
    status->hide();
    EXPECT_FALSE(saysWhereItStands(&popup)) << "a hidden status says nothing; a title is no status";
}

// A window's title bar is no content, but a list's rows named as headers
// (a forum's collapsed threads, each only its header) are what it shows.
TEST_F(ScreenChecksTest, aListOfHeadersIsContentAndTheTitleBarIsNot)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    window.resize(400, 300);
    auto* layout = new QVBoxLayout(&window);
    auto* title = new QLabel(QStringLiteral("Forum"));
    title->setObjectName(QStringLiteral("titleDisplay"));
    layout->addWidget(title);
    auto* list = new QScrollArea;
    list->setFrameShape(QFrame::NoFrame);
    auto* rows = new QWidget;
    rows->setAutoFillBackground(true);
    rows->setPalette(QPalette(Qt::white));
    auto* rowsLayout = new QVBoxLayout(rows);
    for (const QString& text : {QStringLiteral("Hello from the walk"), QStringLiteral("RE: Hello from the walk"),
                                QStringLiteral("Sam Sample Jan 5, 2027")}) {
        auto* header = new QWidget;
        header->setObjectName(QStringLiteral("header"));
        auto* headerLayout = new QVBoxLayout(header);
        headerLayout->addWidget(new QLabel(text));
        rowsLayout->addWidget(header);
    }
    list->setWidget(rows);
    list->setWidgetResizable(true);
    layout->addWidget(list, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QList<const QWidget*> bars = titleBars(&window);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first(), title);
    QList<QRect> besides;
    for (const QWidget* bar : bars)
        besides << QRect(bar->mapTo(&window, QPoint()), bar->size());
    EXPECT_TRUE(hasContent(Surface::pictureOf(&window), window.rect(), besides));
    title->hide();
    EXPECT_TRUE(titleBars(&window).isEmpty()) << "a hidden title bar hides nothing";
}

TEST_F(ScreenChecksTest, aControlOutsideTheWindowIsFound)
{
    show(Fault::ControlOutside);
    const QString where = outsideWindow(*surface, surface->toWindow(screen->menu, QRectF(screen->menu->rect())));
    EXPECT_TRUE(where.startsWith(QStringLiteral("lies outside the window"))) << where.toStdString();
    screen->menu->move(420, 50);
    const QString cut = outsideWindow(*surface, surface->toWindow(screen->menu, QRectF(screen->menu->rect())));
    EXPECT_TRUE(cut.startsWith(QStringLiteral("is cut off by the window"))) << cut.toStdString();
}

TEST_F(ScreenChecksTest, textInNearlyItsBackgroundsColourIsUnreadable)
{
    show(Fault::TextAsBackground);
    const QStringList faults = textFaults();
    ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults.first().contains(QStringLiteral("background's colour"))) << faults.first().toStdString();
}

// A fade the client plays (a window sliding in, then fading in) is read only
// once it has ended: while it plays, its texts read pale or not at all.
TEST_F(ScreenChecksTest, aFadeNotYetEndedIsSeenUntilItEnds)
{
    show(Fault::None);
    EXPECT_FALSE(fadingPart(screen.get()));
    auto* fade = platform::ui::Effect::fade(screen->title, 0.0, 1.0, 300, screen.get());
    fade->play();
    EXPECT_TRUE(fadingPart(screen.get()));
    // Halfway, the title is drawn in nearly the paper's colour.
    fade->stop();
    qobject_cast<QGraphicsOpacityEffect*>(screen->title->graphicsEffect())->setOpacity(0.15);
    EXPECT_TRUE(fadingPart(screen.get()));
    EXPECT_FALSE(textFaults().isEmpty());
    fade->play();
    fade->end();
    EXPECT_FALSE(fadingPart(screen.get()));
    EXPECT_TRUE(textFaults().isEmpty()) << textFaults().join(u'\n').toStdString();
    // A faded part that is not shown is not waited for.
    platform::ui::Effect::fade(screen->title, 0.0, 0.0, 0, screen.get())->play();
    EXPECT_TRUE(fadingPart(screen.get()));
    screen->title->hide();
    EXPECT_FALSE(fadingPart(screen.get()));
}

TEST_F(ScreenChecksTest, textWiderThanItsBoxIsCut)
{
    show(Fault::CutText);
    const QStringList faults = textFaults();
    ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults.first().contains(QStringLiteral("cut by its box"))) << faults.first().toStdString();
}

// A view that paints its own names is read as a label is: a name drawn
// cut, left out or in nearly the background's colour is a fault.
TEST_F(ScreenChecksTest, textAViewPaintsItselfIsReadLikeALabels)
{
    struct Case {
        Fault fault;
        QString text;
        QString what;
    };
    const Case cases[] = {
        {Fault::PaintedCut, QStringLiteral("About"), QStringLiteral("is drawn cut to 'A")},
        {Fault::PaintedLeftOut, QStringLiteral("Speakers"), QStringLiteral("is drawn nowhere")},
        {Fault::PaintedAsBackground, QStringLiteral("About"), QStringLiteral("is drawn in nearly its background's colour")},
        {Fault::RowCut, QStringLiteral("Hall A"), QStringLiteral("is drawn cut to '")},
        {Fault::RowLeftOut, QStringLiteral("Hall B"), QStringLiteral("is drawn nowhere")},
    };
    for (const Case& c : cases) {
        show(c.fault);
        const QStringList faults = textFaults();
        const bool found = std::any_of(faults.cbegin(), faults.cend(), [&](const QString& f) {
            return f.startsWith(c.text + u' ' + c.what);
        });
        EXPECT_TRUE(found) << int(c.fault) << ": " << faults.join(u'\n').toStdString();
        TearDown();
    }
}

// A list scrolled after its rows were painted reads each where it shows now.
TEST_F(ScreenChecksTest, aScrolledListIsReadWhereItsRowsShow)
{
    show(Fault::None);
    QScrollBar* bar = screen->halls->view()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QTest::qWait(100);
    const QStringList shown = screen->halls->textsToShow();
    EXPECT_EQ(shown, QStringList({QStringLiteral("Hall C"), QStringLiteral("Hall D"), QStringLiteral("Hall E")}));
    // The row half out of sight tells its text where the row shows now.
    const QRect row = screen->halls->view()->visualRect(screen->hallNames.index(2));
    const auto& painted = screen->halls->paintedTexts();
    const auto c = std::find_if(painted.cbegin(), painted.cend(), [](const auto& t) { return t.whole == QStringLiteral("Hall C"); });
    ASSERT_NE(c, painted.cend());
    EXPECT_EQ(c->box.top(), row.top());
    const QStringList faults = textFaults();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(ScreenChecksTest, aVideoThatDoesNotPlayIsNamed)
{
    const struct {
        Fault fault;
        const char* what;
    } cases[] = {
        {Fault::CoveredVideo, "the video is covered"},
        {Fault::BlackVideo, "the picture is black"},
        {Fault::StillVideo, "the picture did not move"},
    };
    for (const auto& c : cases) {
        show(c.fault);
        const QString fault = videoCheck();
        EXPECT_TRUE(fault.startsWith(QString::fromLatin1(c.what))) << c.what << ": " << fault.toStdString();
    }
}

TEST_F(ScreenChecksTest, theVideoCountsWhereNothingCoversIt)
{
    show(Fault::None);
    const QList<QPointF> points = uncoveredPoints(*surface, screen->video);
    const QRectF all = surface->toWindow(screen->video, QRectF(screen->video->rect()));
    ASSERT_FALSE(points.isEmpty());
    for (const QPointF& p : points)
        EXPECT_FALSE(QRect(110, 150, 120, 80).contains(p.toPoint())) << p.x() << "," << p.y();
    EXPECT_LT(points.size(), int(all.width() / 8) * int(all.height() / 8));
}

// A holder laid over a screen that takes presses only where its window is
// (a mask) draws that window at the window's own place, not at the holder's
// top left, so that what covers a control is judged where it covers it.
TEST(OwnPicture, drawsEachPartAtItsPlaceInAMaskedHolderToo)
{
    const struct {
        const char* name;
        bool masked;
    } cases[] = {{"a plain holder", false}, {"a holder masked to its window", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget holder;
        holder.resize(300, 200);
        auto* window = new QLabel(QStringLiteral("window"), &holder);
        window->setStyleSheet(QStringLiteral("background: white"));
        window->setGeometry(180, 120, 100, 60);
        if (c.masked)
            holder.setMask(QRegion(window->geometry()));
        holder.show();
        const QImage own = ownPicture(&holder);
        ASSERT_EQ(own.size(), holder.size());
        EXPECT_NE(qAlpha(own.pixel(window->geometry().center())), 0) << "the window drawn at its place";
        EXPECT_EQ(qAlpha(own.pixel(40, 30)), 0) << "nothing drawn at the holder's top left";
    }
}

} // namespace
} // namespace vx::walk
