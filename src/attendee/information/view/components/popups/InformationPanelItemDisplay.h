#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"

#include <QSize>

namespace vx::infra {
class BaseHTMLText;
class UserImageSmartLoader;
} // namespace vx::infra
namespace vx::platform::ui {
class Label;
}

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::attendee::information {

struct ItemPopupStyle {
    int width = 0;
    int picture = 0;      // the picture's column
    int height = 0;       // the kiosk's and a little more, before the button row is taken off
    int buttonRow = 0;    // what the window's button row takes off the height
    QMargins padding;
    int spacing = 0;
    QSize request;        // the request popup
    int textBoxHeight = 0;
    platform::ui::LabelStyle message;
    int titleGapSize = 0; // the font size of the empty line the description's markup writes under the title
    static const ItemPopupStyle& standard();
};

// The item popup's content: a product's, partner's or presentation's picture
// and its HTML description; its window buttons are Open Link and Request
// Information, as the two flags set before it is shown say.
class InformationPanelItemDisplay : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
#define VX_ITEM_DISPLAY_CLASS "_com.kestrova.attendee.booth.view.components.InformationPanelItemDisplay"
    static inline const QString LINK_EVENT = QStringLiteral("link" VX_ITEM_DISPLAY_CLASS);
    static inline const QString REQUEST_EVENT = QStringLiteral("request" VX_ITEM_DISPLAY_CLASS);
#undef VX_ITEM_DISPLAY_CLASS

    explicit InformationPanelItemDisplay(QWidget* parent = nullptr, const ItemPopupStyle& style = ItemPopupStyle::standard());

    bool isDisplayingOpenLinkButton = false;
    bool isDisplayingRfpButton = false;

    infra::UserImageSmartLoader* picture() const { return _picture; }
    infra::BaseHTMLText* description() const { return _description; }

    // Also fixes the view's height: shorter by the button row when there are buttons.
    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    const ItemPopupStyle& _st;
    int _height;
    infra::UserImageSmartLoader* _picture = nullptr;
    infra::BaseHTMLText* _description = nullptr;
};

// The request popup's content: what the request is about, a note on
// customised solutions and a box for a personal message; its one window
// button is Submit.
class RequestForProposal : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString SUBMIT_EVENT =
        QStringLiteral("submit_com.kestrova.attendee.booth.view.components.RequestForProposal");

    explicit RequestForProposal(QWidget* parent = nullptr, const ItemPopupStyle& style = ItemPopupStyle::standard());

    platform::ui::Label* requestMainMessage() const { return _main; }
    platform::ui::Label* requestSecondaryMessage() const { return _secondary; }
    QPlainTextEdit* requestText() const { return _text; }
    // The message to send: the box's text, or one blank when it holds nothing of the attendee's.
    QString message() const;

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override { return _st.request; }

protected:
    void createChildren() override;

private:
    const ItemPopupStyle& _st;
    platform::ui::Label* _main = nullptr;
    platform::ui::Label* _secondary = nullptr;
    QPlainTextEdit* _text = nullptr;
};

} // namespace vx::attendee::information
