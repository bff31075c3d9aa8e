#pragma once

#include "common/infra/view/components/ComponentsStyle.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Button;
}

namespace vx::infra {

class SparkClickableImage;

// The search box: a text field, a search button and a clear button. It never
// searches itself: it raises SEARCH_CLICKED and CLEAR_CLICKED (bubbling)
// whatever the text, and its owners decide.
class SearchInput : public platform::ui::Component {
    Q_OBJECT
public:
    explicit SearchInput(QWidget* parent = nullptr, const SearchInputStyle& style = SearchInputStyle::standard());
    ~SearchInput() override;

    QLineEdit* searchInput() const { return _field; }
    platform::ui::Button* searchButton() const { return _searchButton; }
    SparkClickableImage* closeButton() const { return _closeButton; }

    void setSearchText(const QString& text);
    void setCloseButtonVisibility(bool visible);
    // What a tap on the search or the clear button does.
    void triggerSearch();
    void triggerClear();
    // Empties the field and hides the clear button, raising nothing.
    void switchToClearState();
    // Shows the clear button, raising nothing.
    void switchToSearchState();

    QSize sizeHint() const override;

signals:
    // A key released in the field.
    void keyReleased(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const SearchInputStyle _st; // first: the parts are made from it
    QLineEdit* _field;
    platform::ui::Button* _searchButton;
    SparkClickableImage* _closeButton;
    QString _prompt;
};

} // namespace vx::infra
