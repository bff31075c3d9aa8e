// The message container on its own: the author line, the status icon, the
// reply form's subject and width, the nesting limit and the open, close and
// reply states.
#include "common/forum/view/components/MessageContainer.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace vx::common::forum {
namespace {

ForumMessagePtr message(double id, double parent, const QString& subject, const QString& text = QStringLiteral("t"),
                        const QString& first = {}, const QString& last = {}, const QString& date = {})
{
    auto m = std::make_shared<ForumMessage>();
    m->messageId = id;
    m->parnetMessageId = parent;
    m->messageSubject = subject;
    m->messageText = text;
    m->messageOwner = std::make_shared<flashproxy::user::UserInfoFDTO>();
    m->messageOwner->firstName = first;
    m->messageOwner->lastName = last;
    if (!date.isNull()) {
        m->messageDate = std::make_shared<flashproxy::DateFDTO>();
        m->messageDate->dateDisplayName = date;
    }
    return m;
}

MessageContainer* shown(const ForumMessagePtr& m, QWidget* host)
{
    auto* c = new MessageContainer(host);
    m->displayObjectReference = c;
    c->setData(m);
    c->initialize();
    return c;
}

// The author line joins what it has with single blanks; the client formats no date.
TEST(MessageContainer, AuthorLine)
{
    struct Case {
        QString first, last, date, line;
    };
    const Case cases[] = {{"Ada", "Byron", "Oct 1", "Ada Byron Oct 1"},
                          {"Ada", "", "Oct 1", "Ada Oct 1"},
                          {"Ada", "Byron", QString(), "Ada Byron"}};
    QWidget host;
    for (const Case& c : cases) {
        auto* container = shown(message(1, 0, "s", "t", c.first, c.last, c.date), &host);
        EXPECT_EQ(container->author()->text(), c.line) << c.line.toStdString();
    }
}

// Filled marks for messages with text, hollow ones without; threads and replies apart.
TEST(MessageContainer, StatusIcon)
{
    QWidget host;
    auto* first = shown(message(1, 0, "s", ""), &host);
    EXPECT_EQ(first->iconDot()->currentState(), ForumStatusIcon::HOLLOW_BLUE);
    first->addChildMessage([&] {
        auto r = message(2, 1, "r");
        r->displayObjectReference = new MessageContainer;
        return r;
    }());
    ASSERT_EQ(first->childContainers().size(), 1);
    EXPECT_EQ(first->childContainers()[0]->iconDot()->currentState(), ForumStatusIcon::SUB_BLUE);
    EXPECT_EQ(shown(message(3, 0, "s"), &host)->iconDot()->currentState(), ForumStatusIcon::DRAK_BLUE);
}

// Nesting counts the enclosing containers; past five no reply is offered;
// on a narrow stage the reply form takes (450 - 50 x nesting) x 2 pixels.
TEST(MessageContainer, NestingAndReplyForm)
{
    QWidget host;
    host.resize(1024, 768);
    MessageContainer* at = shown(message(1, 0, "RE: Hello"), &host);
    QList<MessageContainer*> chain{at};
    for (int id = 2; id <= 7; ++id) {
        auto r = message(id, id - 1, QStringLiteral("r%1").arg(id));
        r->displayObjectReference = new MessageContainer;
        chain.last()->addChildMessage(r);
        chain << r->displayObjectReference.data();
    }
    EXPECT_EQ(chain[1]->postNesting, 2);
    EXPECT_EQ(chain[4]->postNesting, 5);
    EXPECT_TRUE(chain[4]->allowReply);
    EXPECT_EQ(chain[5]->postNesting, 6);
    EXPECT_FALSE(chain[5]->allowReply);

    at->expandClose();
    at->replyButton()->click();
    ASSERT_NE(at->replyComponent(), nullptr);
    EXPECT_EQ(at->replyComponent()->subjectText()->text(), QStringLiteral("RE: RE: Hello"));
    EXPECT_EQ(at->replyComponent()->newPostWindow()->width(), 900);
    chain[1]->expandClose();
    chain[1]->replyButton()->click();
    EXPECT_EQ(chain[1]->replyComponent()->newPostWindow()->width(), 700);
}

// One announcement per opening; posting leaves the form open with its text
// until the server has taken the reply, which closes the container.
TEST(MessageContainer, OpenCloseAndPost)
{
    QWidget host;
    MessageContainer* c = shown(message(5, 0, "Hi"), &host);
    int announced = 0, posted = 0;
    c->addEventListener(MessageContainer::SHOW_USER, &host, [&](platform::ui::Event&) { ++announced; });
    c->addEventListener(ReplyComponent::REPLY_CLICKED, &host, [&](platform::ui::Event& e) {
        ++posted;
        EXPECT_EQ(static_cast<ReplyEvent&>(e)._reply.parentId, 5);
    });
    EXPECT_FALSE(c->deleteEnabled());
    c->expandClose();
    EXPECT_EQ(c->currentState(), MessageContainer::EXPANDED);
    EXPECT_TRUE(c->deleteButton()->isHidden());
    c->expandClose();
    EXPECT_EQ(c->currentState(), MessageContainer::CLOSED_STATE);
    EXPECT_EQ(announced, 1);
    c->expandClose();
    c->replyButton()->click();
    c->replyComponent()->messageText()->setPlainText(QStringLiteral("typed"));
    QWidget* post = c->replyComponent()->replay();
    QTest::mouseClick(post, Qt::LeftButton, {}, post->rect().center());
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(c->currentState(), MessageContainer::REPLY);
    EXPECT_EQ(c->replyComponent()->messageText()->toPlainText(), QStringLiteral("typed"));
    c->replyTaken();
    EXPECT_EQ(c->currentState(), MessageContainer::CLOSED_STATE);
    EXPECT_TRUE(c->replyComponent()->messageText()->toPlainText().isEmpty());
    EXPECT_EQ(c->replyComponent()->subjectText()->text(), QStringLiteral("RE: Hi"));
    EXPECT_EQ(announced, 2);
}

// A message opens on the release of a press on its own header; a release that
// falls on it after a press elsewhere (the pressed message went as the list
// was built anew) opens nothing.
TEST(MessageContainer, OpensOnlyOnTheReleaseOfItsOwnPress)
{
    QWidget host;
    host.resize(600, 400);
    MessageContainer* pressed = shown(message(1, 0, "Hello"), &host);
    MessageContainer* beneath = shown(message(2, 0, "Slides"), &host);
    host.show();
    const auto header = [](MessageContainer* c) {
        QWidget* h = c->findChild<QWidget*>(QStringLiteral("header"));
        return std::pair{h->parentWidget(), h->geometry().center()};
    };
    const auto [pressedBox, pressedAt] = header(pressed);
    const auto [beneathBox, beneathAt] = header(beneath);
    QTest::mousePress(pressedBox, Qt::LeftButton, {}, pressedAt);
    QTest::mouseRelease(beneathBox, Qt::LeftButton, {}, beneathAt);
    EXPECT_EQ(beneath->currentState(), MessageContainer::CLOSED_STATE);
    EXPECT_EQ(pressed->currentState(), MessageContainer::CLOSED_STATE);

    QTest::mouseClick(pressedBox, Qt::LeftButton, {}, pressedAt);
    EXPECT_EQ(pressed->currentState(), MessageContainer::EXPANDED);
    EXPECT_EQ(beneath->currentState(), MessageContainer::CLOSED_STATE);
}

} // namespace
} // namespace vx::common::forum
