#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"

#include <QColor>
#include <QMargins>
#include <QSize>

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Button;
}

namespace vx::common::whiteBoard {

// The look of the text area of the board's input box.
struct WhiteBoardInputLabelSkin {
    // Also the padding of every text label the text tool places on the board.
    static constexpr int TEXT_PADDING = 3;

    QColor bgFill;
    QColor border;
    QMargins padding;
    qreal disabledAlpha = 0.5; // "disabled" and "disabledWithPrompt"
    QString prompt;
    QMargins frame; // around the text field and its buttons
    int spacing = 0;
    QSize inputMinimum;
    int top = 0; // the box's distance from the top of the view that holds the board

    static const WhiteBoardInputLabelSkin& standard();
};

// The box in which a text for the board is typed: a text area over a
// background, and a cancel and an accept button. It neither checks nor
// changes the text; the text tool does.
class MobileInputLabel : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* USE_TEXT = "USE_TEXT";
    static constexpr const char* CANCEL_TEXT = "CANCEL_TEXT";

    explicit MobileInputLabel(const WhiteBoardInputLabelSkin& skin = WhiteBoardInputLabelSkin::standard(),
                              QWidget* parent = nullptr);
    ~MobileInputLabel() override;

    QString text() const;
    void setText(const QString& text);
    void setFocus();
    // The text tool's colour and font size.
    void setTextColor(QColor color);
    void setFontSize(int size);
    QColor textColor() const { return _color; }
    int fontSize() const { return _fontSize; }

    platform::ui::Button* cancelButton() const { return _cancel; }
    platform::ui::Button* acceptButton() const { return _accept; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLook();

    const WhiteBoardInputLabelSkin& _st;
    QPlainTextEdit* _textInput = nullptr;
    platform::ui::Button* _cancel = nullptr;
    platform::ui::Button* _accept = nullptr;
    QColor _color = infra::attendeePalette().whiteBoardInk;
    int _fontSize = 12;
};

} // namespace vx::common::whiteBoard
