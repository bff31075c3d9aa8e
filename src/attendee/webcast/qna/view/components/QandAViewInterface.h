#pragma once

#include "common/infra/view/popup/BaseTitleWindowI.h"

#include <QList>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::attendee::webcast {

class QandATextComponent;
class EnhancedQandATextComponent;

// A questions panel as its mediator drives it: the tablet panel beside the
// video, or the phone's popup. Both are components, raising THANK_COMPLETE
// and ENHANCED_ASKING of the tablet panel.
class QandAViewInterface {
public:
    virtual ~QandAViewInterface() = default;

    virtual QWidget* widget() = 0;
    virtual QandATextComponent* textComponent() const = 0;
    virtual EnhancedQandATextComponent* enhancedTextComponent() const = 0;
    virtual bool isEnhanced() const = 0;
    virtual void setIsEnhanced(bool enhanced) = 0;
    // Lifts the question box for typing, and puts it back.
    virtual void onFocusIn() = 0;
    virtual void onFocusOut() = 0;
    // Opens or closes the question box of an enhanced panel.
    virtual void changeTextComponentVisibility(bool visible) = 0;
    // The thank-you, then THANK_COMPLETE.
    virtual void showThanks() = 0;
    virtual QList<infra::TitleWindowButtonObject> enhancedButtons() const = 0;
    virtual QList<infra::TitleWindowButtonObject> qandATextButtons() const = 0;
    virtual bool isEnhancedOpen() const = 0;
    virtual void setIsEnhancedOpen(bool open) = 0;
    virtual bool isSideBySide() const = 0;
    virtual void setIsSideBySide(bool sideBySide) = 0;
    virtual void showHideNoQuestionLable(bool visible) = 0;
    // The left offset of the shown component's title; a panel not created yet
    // takes it on the next frame.
    virtual void setTitlePadding(int padding) = 0;
};

} // namespace vx::attendee::webcast
