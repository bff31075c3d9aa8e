// The content search in the assembled client: the features registered by
// the generated list main() calls, against the sample server on loopback.
// The search is typed into the top bar's box as a person types it, and a
// result of each kind the sample's answer holds is pressed at its place in
// All Results, where each row names its kind: what it opens must show the
// result, not an empty window.
#include "testsupport/VenueLoopback.h"

#include "app/BuiltFeatures.h"
#include "app/ClientSetup.h"
#include "attendee/infra/view/renderers/ContentListRow.h"
#include "attendee/lounge/view/LoungeModule.h"
#include "attendee/lounge/view/components/LoungeForumsAndChatsList.h"
#include "attendee/searchContent/view/components/SearchContentModule.h"
#include "attendee/topbar/view/components/SearchTopBarButton.h"
#include "attendee/topbar/view/components/TopBarButtons.h"
#include "common/chat/model/ChatServerTestSupport.h"
#include "common/chat/view/components/ChatView.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/TitleWindowTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/Skin.h"
#include "platform/ui/WidgetList.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>

namespace vx::app {
namespace {

using attendee::ContentListRow;
using attendee::searchContent::SearchContentModule;
using platform::ui::Label;

// One kind of result: the kind its row names, the title it shows, and what
// pressing it must bring: a window showing these words, a location, or an
// address handed to the outside browser.
struct ResultKind {
    const char* kind;
    const char* title;
    QStringList shownWords;
    const char* location = "";
    const char* address = "";
};

// The kind's letters, naming its case.
std::string kindName(const char* kind)
{
    std::string name;
    for (const char* c = kind; *c; ++c)
        if (std::isalpha(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

void PrintTo(const ResultKind& kind, std::ostream* os) { *os << kind.kind << " \"" << kind.title << '"'; }

// The assembled client with the search typed by hand and the windows its
// results open found as a person sees them.
class SearchContentClient : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override { registerBuiltFeatures(context); }

    void quiet()
    {
        int idleFrames = 0;
        pump([&] {
            idleFrames = platform::remoting::test::networkIdle() ? idleFrames + 1 : 0;
            return idleFrames > 10;
        });
    }

    // The top bar's box pressed, the text typed on the keyboard and Enter:
    // the search window shows the answer.
    void searchByHand(const QString& text)
    {
        open();
        ASSERT_FALSE(HasFatalFailure());
        onTheStage(); // where a popup at its full size fits, as on the tablet and in the desktop window
        quiet(); // the top bar listens once the attendee's details are in
        auto* box = application->findChild<attendee::topbar::SearchTopBarButton*>();
        ASSERT_TRUE(box);
        ASSERT_TRUE(press(box));
        ASSERT_TRUE(pump([&] { return reachable(box->searchInput()); }));
        ASSERT_TRUE(press(box->searchInput()));
        typeAtPace(text, 150);
        QTest::keyClick(application->windowHandle(), Qt::Key_Return);
        ASSERT_TRUE(pump([&] { return module() && module()->viewState() == SearchContentModule::RESULTS; }))
            << qPrintable(operations().join(QLatin1Char(' ')));
        quiet();
    }
    SearchContentModule* module() const
    {
        const auto modules = application->findChildren<SearchContentModule*>();
        return modules.isEmpty() ? nullptr : modules.first();
    }

    // The title on the row of All Results that names the kind, turning
    // its pages with presses on Next until it shows.
    Label* resultTitle(const QString& kind, const QString& title)
    {
        for (int page = 1;; ++page) {
            platform::ui::WidgetList* list = module()->itemsList();
            for (int i = 0; i < list->rowCount(); ++i) {
                auto* row = qobject_cast<ContentListRow*>(list->rowWidget(i));
                const auto* kindLabel =
                    row ? row->findChild<Label*>(QStringLiteral("searchAllItemTypeLabel")) : nullptr;
                if (!kindLabel || kindLabel->text() != kind)
                    continue;
                for (Label* label : row->findChildren<Label*>())
                    if (label->text() == title)
                        return label;
            }
            if (!module()->isPagingResults() || page >= module()->pageCount())
                return nullptr;
            if (!press(module()->pagesNextLabel()))
                return nullptr;
            quiet();
        }
    }

    // Turns the wheel over the list, as a person scrolls, until the control shows.
    bool scrolledTo(QWidget* control)
    {
        QWidget* viewport = module()->itemsList()->viewport();
        for (int turn = 0; turn < 40 && !reachable(control); ++turn) {
            const QPoint at = viewport->rect().center();
            const bool below = control->mapTo(viewport, QPoint(0, 0)).y() > at.y();
            QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, QPoint(0, below ? -120 : 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(viewport, &wheel);
            QCoreApplication::processEvents();
        }
        return reachable(control);
    }

    // The words a person reads in the window: its title and the text of
    // every label and text shown in it.
    static QStringList wordsIn(QWidget* window)
    {
        QStringList words{infra::test::windowTitleOf(window)};
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window))
                continue;
            if (auto* label = qobject_cast<Label*>(w))
                words << label->text();
            else if (auto* label = qobject_cast<QLabel*>(w))
                words << label->text();
            else if (auto* text = qobject_cast<infra::BaseHTMLText*>(w))
                words << text->text();
        }
        words.removeAll(QString());
        return words;
    }
    // The title windows shown now, but the search's own.
    QList<QWidget*> shownWindows() const
    {
        QList<QWidget*> out;
        QWidget* search = module() ? infra::test::windowOf(module()) : nullptr;
        for (QWidget* w : application->findChildren<QWidget*>())
            if (dynamic_cast<infra::BaseTitleWindowI*>(w) && w != search && w->isVisible())
                out << w;
        return out;
    }
    QStringList shownWords() const
    {
        QStringList out;
        for (QWidget* window : shownWindows())
            out << wordsIn(window);
        return out;
    }
    bool showsAll(const QStringList& words) const
    {
        const QString shown = shownWords().join(QLatin1Char('\n'));
        for (const QString& word : words)
            if (!shown.contains(word))
                return false;
        return true;
    }
};

class AssembledSearchContent : public SearchContentClient, public ::testing::WithParamInterface<ResultKind> {};

// A result pressed at its place opens what it names, with its words.
TEST_P(AssembledSearchContent, AResultOpensWhatItNames)
{
    const ResultKind& kind = GetParam();
    searchByHand(QStringLiteral("security"));
    ASSERT_FALSE(HasFatalFailure());
    Label* title = resultTitle(QString::fromUtf8(kind.kind), QString::fromUtf8(kind.title));
    ASSERT_TRUE(title) << "All Results lists it";
    ASSERT_TRUE(scrolledTo(title));
    server.clearLog();
    ASSERT_TRUE(press(title));
    const QString location = QString::fromUtf8(kind.location);
    if (!location.isEmpty()) {
        EXPECT_TRUE(pump([&] { return currentLocation() == location; }))
            << "at " << qPrintable(currentLocation()) << "; " << qPrintable(operations().join(QLatin1Char(' ')));
        return;
    }
    const QString address = QString::fromUtf8(kind.address).replace(QStringLiteral("${base}"), server.baseUrl());
    if (!address.isEmpty()) {
        EXPECT_TRUE(pump([&] { return !browser.opened.isEmpty(); })) << qPrintable(operations().join(QLatin1Char(' ')));
        EXPECT_TRUE(!browser.opened.isEmpty() && browser.opened.last().url.startsWith(address))
            << qPrintable(browser.opened.isEmpty() ? QString() : browser.opened.last().url);
        return;
    }
    EXPECT_TRUE(pump([&] { return showsAll(kind.shownWords); }))
        << "shown: " << qPrintable(shownWords().join(QStringLiteral(" | "))) << "; calls: "
        << qPrintable(operations().join(QLatin1Char(' ')));
    quiet();
    shoot(application.get(),
          QStringLiteral("search-opened-%1.png").arg(QString::fromUtf8(kind.kind).remove(u'(').remove(u')')));
    // Its close icon takes the window away again.
    for (const QPointer<QWidget> window : shownWindows()) {
        auto* frame = dynamic_cast<platform::ui::SkinnableComponent*>(window.data());
        ASSERT_TRUE(frame);
        ASSERT_TRUE(press(frame->findPart<platform::ui::Button>(QStringLiteral("closeButton"))));
        EXPECT_TRUE(pump([&] { return !window || !window->isVisible(); }));
    }
}

// The kinds of result the sample's answer holds.
std::vector<ResultKind> sampleResults()
{
    return {
        // The forum shows its threads, the popup titled as the caption alone: the row carries no name.
        ResultKind{"(Forum)", "Security questions",
                   {QStringLiteral("Forum"), QStringLiteral("Where do you keep your recovery keys?"),
                    QStringLiteral("Phishing drills for a small team")}},
        ResultKind{"(Booth)", "Product Booth", {}, "BOOTH(1,6,601)"},
        ResultKind{"(Webcast)", "Security in the cloud", {}, "LIVE_WEBCAST(1,5,345)"},
        ResultKind{"(Video)", "Security keynote highlights", {QStringLiteral("Security keynote highlights")}},
        ResultKind{"(File)", "Security checklist", {}, "", "${base}/static/"},
        ResultKind{"(Job)", "Security analyst", {QStringLiteral("Security analyst")}},
        ResultKind{"(Presentation)", "Security in the cloud (slides)",
                   {QStringLiteral("Security in the cloud (slides)")}},
        ResultKind{"(Product)", "Security gateway", {QStringLiteral("Security gateway")}},
        ResultKind{"(Partner)", "Secure Hosting Partners", {QStringLiteral("Secure Hosting Partners")}},
        ResultKind{"(Course)", "Safety Essentials", {}, "COURSE(1,8,901)"},
    };
}

INSTANTIATE_TEST_SUITE_P(
    SampleKinds, AssembledSearchContent, ::testing::ValuesIn(sampleResults()),
    [](const ::testing::TestParamInfo<ResultKind>& info) { return kindName(info.param.kind); });

// How the client ends while a window is still open: the event loop asked
// to quit, or the person closing the client's window; then the window and
// the attendee go in main()'s order.
enum class Ending { Quit, WindowClosed };
// The windows left open: a search result's, the briefcase from the top bar,
// a chat from the lounge's list.
enum class Opened { SearchResult, Briefcase, LoungeChat };

struct OpenAtEnd {
    Opened opened;
    ResultKind result; // for a search result
    Ending ending;
};

void PrintTo(const OpenAtEnd& c, std::ostream* os)
{
    if (c.opened == Opened::SearchResult)
        PrintTo(c.result, os);
    else
        *os << (c.opened == Opened::Briefcase ? "briefcase" : "lounge chat");
    *os << (c.ending == Ending::Quit ? ", quit" : ", window closed");
}

class AssembledClientEnd : public SearchContentClient, public ::testing::WithParamInterface<OpenAtEnd> {
protected:
    // Presses the kind's result and waits until its window shows.
    void openResult(const ResultKind& kind)
    {
        searchByHand(QStringLiteral("security"));
        ASSERT_FALSE(HasFatalFailure());
        Label* title = resultTitle(QString::fromUtf8(kind.kind), QString::fromUtf8(kind.title));
        ASSERT_TRUE(title) << "All Results lists it";
        ASSERT_TRUE(scrolledTo(title));
        ASSERT_TRUE(press(title));
        ASSERT_TRUE(pump([&] { return showsAll(kind.shownWords); }))
            << "shown: " << qPrintable(shownWords().join(QStringLiteral(" | ")));
    }

    void openBriefcase()
    {
        open();
        ASSERT_FALSE(HasFatalFailure());
        quiet(); // the bar answers its buttons once it is built
        auto* badge = application->findChild<attendee::topbar::BriefcaseTopBarButton*>();
        ASSERT_TRUE(badge);
        ASSERT_TRUE(press(badge->button()));
        ASSERT_TRUE(pump([&] { return !shownWindows().isEmpty(); }));
    }

    // The lounge's chats tab, its first row tapped where a finger would.
    void openLoungeChat()
    {
        // The lounge's chats are served by the scripted chat server, where
        // somebody waits in the room.
        ASSERT_NE(chatServer.listen(), 0);
        server.setAnswer(QStringLiteral("ChatServiceInterface"), QStringLiteral("getChatURL"),
                         platform::amf::Value(chatServer.address(QStringLiteral("lounge"))));
        chatServer.joinAsParticipant(QStringLiteral("CHAT_LOUNGE_COFFEE"),
                                     {-1, QStringLiteral("USR_CHAT_LEO"), QStringLiteral("9103"),
                                      QStringLiteral("Leo Lounger"), QStringLiteral("Leo")});
        open();
        ASSERT_FALSE(HasFatalFailure());
        onTheStage();
        quiet(); // the first location's switch has ended
        go(QStringLiteral("LOUNGE(1,4,0)"), QStringLiteral("LOUNGE"), 4);
        attendee::lounge::LoungeModule* lounge = nullptr;
        ASSERT_TRUE(pump([&] {
            lounge = application->findChild<attendee::lounge::LoungeModule*>();
            return lounge && lounge->forumsAndChatsList()->tabs()->buttons().size() > 1
                   && reachable(lounge->forumsAndChatsList()->tabs()->buttons().at(1));
        })) << "at " << qPrintable(currentLocation());
        quiet();
        ASSERT_TRUE(press(lounge->forumsAndChatsList()->tabs()->buttons().at(1)));
        quiet();
        platform::ui::List* list = lounge->forumsAndChatsList()->contentList();
        ASSERT_GT(list->model()->rowCount(), 0);
        const QRect row = list->view()->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_TRUE(pump([&] {
            for (QWidget* window : shownWindows())
                if (window->findChild<common::chat::ChatView*>())
                    return true;
            return false;
        }));
    }

    common::chat::test::ScriptedChatServer chatServer;

    // The client on the desktop window main() shows it in, its loop run
    // until it ends as told, then taken down as main() takes it down.
    void endAsMainDoes(Ending ending)
    {
        quiet();
        auto window = showClient(*application, QGuiApplication::primaryScreen());
        QWidget* top = window->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        bool timedOut = false;
        QTimer::singleShot(0, qApp, [&] {
            if (ending == Ending::Quit)
                QCoreApplication::quit();
            else
                top->windowHandle()->close();
        });
        // A loop the ending did not end fails the case instead of hanging.
        QTimer::singleShot(20000, qApp, [&] {
            timedOut = true;
            QCoreApplication::quit();
        });
        QApplication::exec();
        EXPECT_FALSE(timedOut) << "the loop did not end";
        window.reset();
        application.reset();
        shutdown();
    }
};

// The client ends with a window open over the venue: it ends cleanly,
// without a crash in the windows' teardown. Each case runs in a process of
// its own.
TEST_P(AssembledClientEnd, EndsCleanlyWithAWindowOpen)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const OpenAtEnd& c = GetParam();
    EXPECT_EXIT(
        {
            switch (c.opened) {
            case Opened::SearchResult:
                openResult(c.result);
                break;
            case Opened::Briefcase:
                openBriefcase();
                break;
            case Opened::LoungeChat:
                openLoungeChat();
                break;
            }
            if (!HasFatalFailure())
                endAsMainDoes(c.ending);
            // _Exit skips the fixture's teardown, which would take its storage.
            storage.remove();
            std::_Exit(HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

std::vector<OpenAtEnd> openAtEndCases()
{
    // Every result that opens a window, and the windows opened elsewhere.
    std::vector<std::pair<Opened, ResultKind>> windows;
    for (const ResultKind& result : sampleResults())
        if (!result.shownWords.isEmpty())
            windows.emplace_back(Opened::SearchResult, result);
    windows.emplace_back(Opened::Briefcase, ResultKind{});
    windows.emplace_back(Opened::LoungeChat, ResultKind{});
    std::vector<OpenAtEnd> out;
    for (const auto& [opened, result] : windows)
        for (Ending ending : {Ending::Quit, Ending::WindowClosed})
            out.push_back({opened, result, ending});
    return out;
}

INSTANTIATE_TEST_SUITE_P(OpenWindows, AssembledClientEnd, ::testing::ValuesIn(openAtEndCases()),
                         [](const ::testing::TestParamInfo<OpenAtEnd>& info) {
                             std::string name = info.param.opened == Opened::Briefcase    ? "Briefcase"
                                                : info.param.opened == Opened::LoungeChat ? "LoungeChat"
                                                                                          : "";
                             if (info.param.result.kind)
                                 name += kindName(info.param.result.kind);
                             return name + (info.param.ending == Ending::Quit ? "Quit" : "WindowClosed");
                         });

} // namespace
} // namespace vx::app
