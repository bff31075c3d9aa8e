#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <QSize>

namespace vx::platform::ui {
class WidgetList;
}
namespace vx::platform::collections {
class ListCollection;
}

namespace vx::attendee::briefcase {

struct MessageViewStyle {
    int width = 0;
    int maxHeight = 0; // a plain 400: longer conversations scroll inside the list
    QMargins padding;
    int spacing = 0;

    static const MessageViewStyle& standard();
};

// The conversation popup's content: its notes, oldest at the top, one
// NoteItemRenderer each, and Reply in the window's buttons for a
// conversation of notes.
class MessageView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString REPLY_EVENT =
        QStringLiteral("replyEvent_com.kestrova.attendee.briefcase.view.components.MessageView");

    explicit MessageView(QWidget* parent = nullptr, const MessageViewStyle& style = MessageViewStyle::standard());
    ~MessageView() override;

    // Set when the view is made: the conversation is one of notes.
    bool isDisplayingReplyButton = false;
    // Set when the view is made: only another attendee can be answered; a
    // booth's conversation shows Reply drawn disabled.
    bool isReplyEnabled = true;

    platform::ui::WidgetList* itemsList() const { return _list; }
    // myUserPk is the attendee's user key: the notes of that user are the attendee's own.
    void setDataProvider(platform::collections::ListCollection* notes, const QString& myUserPk);
    // Whether the list ends scrolled to its newest note.
    bool isScrolledToMax() const;

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    // After the list's update, on the next frame: the newest note in view.
    void scrollToMaxLater();

    const MessageViewStyle& _st;
    platform::ui::WidgetList* _list = nullptr;
    QString _myUserPk;
};

} // namespace vx::attendee::briefcase
