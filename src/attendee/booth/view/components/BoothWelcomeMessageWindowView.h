/*
 * Declares a pop-up content view that offers its window up to two buttons and reports a press as
 * an event of its own. The owner sets the two flags and fills message(), then listens for the two
 * event names.
 */
#pragma once

#include "attendee/booth/BoothPayloads.h"
#include "attendee/booth/view/components/BoothStyle.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::infra {
class BaseHTMLText;
}

#define VX_BOOTH_WELCOME_VIEW_POSTFIX "_com.kestrova.attendee.booth.view.components.BoothWelcomeMessageWindowView"

namespace vx::attendee::booth {

// The welcome window's content: the booth's welcome text, read only, its
// links opening outside the client; its buttons offer the booth chat and a
// chat with a representative.
class BoothWelcomeMessageWindowView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString BOOTH_CHAT_EVENT = QStringLiteral("booth_chat_event" VX_BOOTH_WELCOME_VIEW_POSTFIX);
    static inline const QString REP_CHAT_EVENT = QStringLiteral("rep_chat_event" VX_BOOTH_WELCOME_VIEW_POSTFIX);
    static inline const QString STYLE_NAME = QStringLiteral("wideListPopup");

    explicit BoothWelcomeMessageWindowView(QWidget* parent = nullptr,
                                           const BoothWelcomeStyle& style = BoothWelcomeStyle::standard());

    // Read when popupButtons() is called, so they have to be set before the window asks; a later
    // change does not alter a list already handed out. With both false there are no buttons.
    bool isBoothChatEnabled = false;
    bool isRepChatEnabled = false;

    // Null until createChildren() has run, so the text can be set only after that.
    infra::BaseHTMLText* message() const { return _message; }
    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const BoothWelcomeStyle& _st;
    QScrollArea* _scroller = nullptr;
    infra::BaseHTMLText* _message = nullptr;
};

} // namespace vx::attendee::booth
