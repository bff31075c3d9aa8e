#pragma once

#include "common/infra/view/components/ComponentsStyle.h"
#include "platform/ui/Component.h"

#include <optional>

namespace vx::platform::ui {
class Label;
}

namespace vx::infra {

class SearchComponent;
class SparkClickableImage;

// The head of a search popup: its title, close button, the area by which the
// popup is dragged, and the search component. A tap on the close button
// dispatches CLOSE on the title; owners close their popup on it.
class SearchTitle : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* CLOSE = "close";

    explicit SearchTitle(QWidget* parent = nullptr, const SearchTitleStyle& style = SearchTitleStyle::standard());
    ~SearchTitle() override;

    // Set before the title is created, these take effect on the next frame.
    void setLabel(const QString& label);
    void setSearchText(const QString& text);
    QString searchText() const;
    void setHasMoreResults(bool hasMore);

    // Made with the title's children; owners put the popup's drag area here.
    platform::ui::Component* moveArea() const { return _moveArea; }
    platform::ui::Label* titleLabel() const { return _titleLabel; }
    SearchComponent* searchComponent() const { return _search; }
    SparkClickableImage* closeButton() const { return _closeButton; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLabel();
    void applySearchText();
    void layoutParts();

    const SearchTitleStyle _st; // first: the parts are made from it
    platform::ui::Label* _titleLabel = nullptr;
    platform::ui::Component* _moveArea = nullptr;
    SparkClickableImage* _closeButton = nullptr;
    SearchComponent* _search = nullptr;
    platform::ui::Component* _showOnMapGroup = nullptr;
    QString _label;
    QString _searchText;
    std::optional<bool> _hasMoreResults;
};

} // namespace vx::infra
