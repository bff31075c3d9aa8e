#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::infra {
class BaseRichText;
}

namespace vx::attendee::webcast {

// The call-in information of a live webcast: the audience description,
// scrolling within 500 by 360 pixels, and a Close button.
class OperatorAssistDataView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString CLOSE_CLICKED = QStringLiteral("closeClicked");

    explicit OperatorAssistDataView(QWidget* parent = nullptr);
    ~OperatorAssistDataView() override;

    infra::BaseRichText* descriptionText() const { return _descriptionText; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    QScrollArea* _scroller = nullptr;
    infra::BaseRichText* _descriptionText = nullptr;
};

} // namespace vx::attendee::webcast
