#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "attendee/webcast/qna/view/components/NoteAnswerView.h"
#include "common/infra/view/popup/PopupMediator.h"

namespace vx::flashproxy::office {
struct NewReplyFDTO;
}

namespace vx::attendee::webcast {

// Fills the reply popup from the pushed reply; guests see it as well.
class NoteAnswerViewMediator
    : public infra::PopupMediator<NoteAnswerViewMediator, NoteAnswerView, flashproxy::office::NewReplyFDTO> {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::QNA_ANSWER_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // The embedded font's name as replies name it, and as this client embeds it.
    static inline const QString VARIANT_FONT = QStringLiteral("VidevorozUreridedAveva\"");
    static inline const QString EMBEDDED_FONT = QStringLiteral("HelveticaEmbedded\"");

    using PopupMediator::PopupMediator;

    NoteAnswerView* noteAnswerView() const { return typedView(); }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override {}
};

} // namespace vx::attendee::webcast
