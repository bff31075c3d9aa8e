#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class Button;
}

namespace vx::common::support {

struct SupportViewStyle {
    int width = 0;
    platform::ui::Box body;
    int picture = 0;
    QColor pictureFill;
    QColor pictureMark;
    platform::ui::Icon lifeRing; // the support picture
    platform::ui::LabelStyle heading;
    platform::ui::LabelStyle text;
    platform::ui::LabelStyle link;
    int messageHeight = 0;
    QColor messageBorder;

    static const SupportViewStyle& standard();
};

// Where to get help: a picture and captions, the event's own message when it
// has one, the FAQ link and the button that opens a support case.
class SupportView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString CLOSE_CLICKED =
        QStringLiteral("close_clicked_com.kestrova.common.support.window.components.SupportView");
    static inline const QString FAQ_CLICKED =
        QStringLiteral("faq_clicked_com.kestrova.common.support.window.components.SupportView");
    static inline const QString OPEN_CASE_CLICKED =
        QStringLiteral("open_case_clicked_com.kestrova.common.support.window.components.SupportView");

    explicit SupportView(QWidget* parent = nullptr, const SupportViewStyle& style = SupportViewStyle::standard());
    ~SupportView() override;

    // Empty hides the message group, which then takes no room.
    void setCustomMessage(const QString& html);
    QWidget* customMessageGroup() const { return _messageGroup; }
    infra::BaseHTMLText* customMessage() const { return _message; }
    platform::ui::Component* faqLabel() const { return _faq; }
    platform::ui::Button* openCaseBtn() const { return _openCase; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;

private:
    const SupportViewStyle& _st;
    QWidget* _picture = nullptr;
    QWidget* _messageGroup = nullptr;
    infra::BaseHTMLText* _message = nullptr;
    platform::ui::Component* _faq = nullptr;
    platform::ui::Button* _openCase = nullptr;
};

} // namespace vx::common::support
