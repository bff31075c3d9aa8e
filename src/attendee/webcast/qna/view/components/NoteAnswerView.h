#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

// A presenter's reply to one of the attendee's notes: the note as plain text,
// the reply as rich text, and on phones a line naming the sender. It has no
// buttons; the window's close control closes it.
class NoteAnswerView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit NoteAnswerView(QWidget* parent = nullptr);
    ~NoteAnswerView() override;

    platform::ui::Label* subTitle() const { return _subTitle; }
    platform::ui::Label* question() const { return _question; }
    infra::BaseHTMLText* answerText() const { return _answerText; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    QScrollArea* _scroller = nullptr;
    platform::ui::Label* _subTitle = nullptr;
    platform::ui::Label* _questionHeading = nullptr;
    platform::ui::Label* _question = nullptr;
    platform::ui::Label* _answerHeading = nullptr;
    infra::BaseHTMLText* _answerText = nullptr;
};

} // namespace vx::attendee::webcast
