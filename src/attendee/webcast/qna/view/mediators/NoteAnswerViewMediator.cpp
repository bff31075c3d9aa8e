/*
 * Fills the reply popup in one pass from the payload it was opened with. The question is reduced
 * to plain text, while the answer keeps its markup with one font name swapped; on phones the
 * subtitle also names the sender.
 */
#include "attendee/webcast/qna/view/mediators/NoteAnswerViewMediator.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/StringUtils.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"

namespace vx::attendee::webcast {

void NoteAnswerViewMediator::init(platform::ui::Event*)
{
    NoteAnswerView* view = noteAnswerView();
    const auto& reply = payload();
    if (view && reply) {
        if (reply->note)
            view->question()->setText(infra::StringUtils::extractTextFromHTML(reply->note->text));
        if (reply->reply) {
            QString answer = reply->reply->text;
            // Both constants end in the closing quote of the attribute, so a name matches just
            // where the quoted value ends, in any letter case.
            answer.replace(VARIANT_FONT, EMBEDDED_FONT, Qt::CaseInsensitive);
            view->answerText()->setText(answer);
        }
        if (platform::runtime::RunningDevice::isPhone()) {
            // Any link of this chain may be null; the subtitle is then still set, with empty
            // names.
            const auto sender = reply->reply && reply->reply->senderInfo && reply->reply->senderInfo->userInfo
                                    ? reply->reply->senderInfo->userInfo->userInfo
                                    : nullptr;
            view->subTitle()->setText(infra::CaptionDictionary::instance().translate(
                                          QStringLiteral("lecture.office.new.message"), QStringLiteral("New message from"))
                                      + QLatin1Char(' ') + (sender ? sender->firstName : QString()) + QLatin1Char(' ')
                                      + (sender ? sender->lastName : QString()));
        }
    }
    // Outside the check, so a popup without a payload finishes its start too.
    initDone();
}

} // namespace vx::attendee::webcast
