#pragma once

#include "common/infra/view/components/ComponentsStyle.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

namespace vx::infra {

class SparkClickableImage;

// The search field of the forum header: a text field with a clear button.
// Enter in the field, and clearing it, dispatch ENTER.
class SearchTextInput : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* ENTER = "enter";

    explicit SearchTextInput(QWidget* parent = nullptr,
                             const SearchTextInputStyle& style = SearchTextInputStyle::standard());
    ~SearchTextInput() override;

    QString text() const;
    void setText(const QString& text);
    void setPrompt(const QString& prompt);

    // Empties the text, dispatches ENTER as if Enter had been pressed and
    // hides the clear button.
    void clearText();

    QLineEdit* textDisplay() const { return _field; }
    SparkClickableImage* searchClearButton() const { return _clear; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const SearchTextInputStyle _st; // first: the parts are made from it
    QLineEdit* _field;
    SparkClickableImage* _clear;
};

} // namespace vx::infra
