/*
 * Drives the phone's questions popup through its mediator without a server: the fixture opens it
 * by notification, and the tests feed it pages and raise the view's events by hand. The popup's
 * button labels serve as the sign of its mode, because the mediator swaps them when it moves
 * between reading and writing. The device and the effect duration have to be set before the popup
 * opens, since the mediator's factory picks the view by device.
 */
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/qna/view/components/QandATextComponent.h"
#include "attendee/webcast/qna/view/components/QandAViewPhone.h"
#include "attendee/webcast/qna/view/mediators/QandAViewMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"
#include "testsupport/ScopedDevice.h"

namespace vx::attendee::webcast {
namespace {

// Used both as the popup's key and as the tail of the mediator's registered name.
const QString LOCATION = QStringLiteral("ONDEMAND_WEBCAST(1,5,346)");

// The phone's questions popup as the popup framework opens it, for a guest of
// an on-demand webcast.
class QandAPhoneTest : public infra::test::PopupFixture {
protected:
    // As a member it is built before the constructor body runs, so it exists before the device is
    // switched to a phone.
    vx::test::ScopedDevice device; // put back when the test ends
    QandAPhoneTest()
    {
        platform::runtime::RunningDevice::setIsPhone(true);
        platform::ui::Effect::setZeroDuration(true);
        registerSession(QStringLiteral("Attendee"), true);
        auto application = std::make_shared<AttendeeMainApplicationProxy>();
        application->setLocationPK(LOCATION);
        facade->registerProxy(application);
        model = std::make_shared<KestrovaWebcastProxy>();
        facade->registerProxy(model);
        // Recorded notifications land in sent, which the classic test compares as a whole.
        record(KestrovaWebcastNotificationNames::TAKE_FOCUS);
    }

    // The mode is given twice on purpose: the mediator asks the lecture for it first, while the
    // view gets the flag from the popup's data when it is created.
    std::shared_ptr<QandAViewMediator> open(bool enhanced)
    {
        auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        lecture->enhancedQna = enhanced;
        model->setLectureInit(lecture);
        auto payload = std::make_shared<infra::PopupNotificationPayload>();
        payload->pk = infra::EntityPK(LOCATION);
        payload->mediatorClass = infra::MediatorClass::of<QandAViewMediator>();
        payload->mediatorClassName = QandAViewMediator::NAME;
        payload->data = enhanced;
        send(infra::InfraControlNotificationNames::OPEN_POPUP, payload);
        frames();
        return mediator<QandAViewMediator>(QandAViewMediator::NAME + LOCATION);
    }
    // Labels in the window's order; widgets that are not platform buttons are skipped.
    QStringList buttonLabels(const std::shared_ptr<QandAViewMediator>& m)
    {
        QStringList labels;
        for (QWidget* b : m->titleWindow()->buttons())
            if (auto* button = qobject_cast<platform::ui::Button*>(b))
                labels << button->label();
        return labels;
    }

    std::shared_ptr<KestrovaWebcastProxy> model;
};

// Reading offers Ask; Ask turns to writing without asking for rights; Cancel
// empties the box and goes back to reading.
TEST_F(QandAPhoneTest, EnhancedPopupSwitchesBetweenReadingAndWriting)
{
    const auto m = open(true);
    ASSERT_TRUE(m);
    auto chunk = std::make_shared<flashproxy::questions::AttendeeViewChunkFDTO>();
    // In the enhanced mode the mediator finishes its start on the first page, and an empty chunk
    // without metadata is enough for that.
    m->getAttendeeViewListHandleReturn(chunk);
    auto* view = static_cast<QandAViewPhone*>(m->qandAView());
    EXPECT_EQ(buttonLabels(m), QStringList({"Ask"}));
    // The handler raises ASK, which means "start writing" while the stream is open and "send" once
    // it is not.
    view->textComponent()->sendBtn_clickHandler();
    EXPECT_FALSE(view->isEnhancedOpen());
    EXPECT_TRUE(view->textComponent()->isVisibleTo(view));
    EXPECT_EQ(buttonLabels(m), QStringList({"Send", "Cancel"}));

    // The box needs some text here, or the check for an empty box after Cancel would prove
    // nothing.
    view->textComponent()->setText(QStringLiteral("draft"));
    view->dispatchEvent(QandAViewPhone::CANCEL_CLICKED);
    EXPECT_TRUE(view->isEnhancedOpen());
    EXPECT_TRUE(view->textComponent()->text().isEmpty());
    EXPECT_EQ(buttonLabels(m), QStringList({"Ask"}));
}

// Classic: Send with an empty box does nothing; Cancel gives the focus back and
// closes the popup.
TEST_F(QandAPhoneTest, ClassicPopupCancelCloses)
{
    const auto m = open(false);
    ASSERT_TRUE(m);
    auto* view = static_cast<QandAViewPhone*>(m->qandAView());
    EXPECT_EQ(buttonLabels(m), QStringList({"Send", "Cancel"}));
    // The classic popup opens in writing, so ASK goes straight to sending, which stops at the
    // blank text; the state stays at base and no thanks appear.
    view->textComponent()->sendBtn_clickHandler();
    EXPECT_EQ(view->currentState(), QStringLiteral("base"));
    view->dispatchEvent(QandAViewPhone::CANCEL_CLICKED);
    // Lets the closing popup run to its end before the mediator's registration is checked.
    frames();
    EXPECT_EQ(sent, QStringList({KestrovaWebcastNotificationNames::TAKE_FOCUS}));
    EXPECT_FALSE(facade->hasMediator(QandAViewMediator::NAME + LOCATION));
}

// The phone popup reading the stream, and writing a question.
TEST_F(QandAPhoneTest, Gallery)
{
    const auto m = open(true);
    ASSERT_TRUE(m);
    auto chunk = std::make_shared<flashproxy::questions::AttendeeViewChunkFDTO>();
    // Two entries with ids 1 and 2, each carrying a question and its answer, so the picture shows
    // both kinds of text.
    for (int i = 1; i <= 2; ++i) {
        auto entry = std::make_shared<flashproxy::questions::QuestionAnswerFDTO>();
        entry->answerId = i;
        entry->editedQuestion = QStringLiteral("Question %1 from the audience").arg(i);
        entry->text = QStringLiteral("Answer %1 from the presenters.").arg(i);
        chunk->questions << entry;
    }
    m->getAttendeeViewListHandleReturn(chunk);
    // Pending layout and paint requests are handled first, so the picture shows the filled stream.
    QCoreApplication::sendPostedEvents();
    renderToGallery(windows().value(0), QStringLiteral("webcast_qna_phone_stream"));
    auto* view = static_cast<QandAViewPhone*>(m->qandAView());
    // Same popup, now turned to writing, for the second picture.
    view->textComponent()->sendBtn_clickHandler();
    view->textComponent()->setText(QStringLiteral("Can we get the slides?"));
    QCoreApplication::sendPostedEvents();
    renderToGallery(windows().value(0), QStringLiteral("webcast_qna_phone_ask"));
}

} // namespace
} // namespace vx::attendee::webcast
