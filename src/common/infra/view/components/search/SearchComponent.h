#pragma once

#include "common/infra/view/components/search/SearchContentOptionData.h"
#include "common/infra/view/components/ComponentsStyle.h"
#include "platform/ui/Component.h"

#include <QList>

QT_BEGIN_NAMESPACE
class QComboBox;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Button;
class Label;
}

namespace vx::infra {

class SearchInput;
class SparkClickableImage;

// The search box in a row with, by state, the advanced-search link, the sort
// drop-down and the more-results label. It follows its box's search and clear
// to the results and plain states before the owners hear of them.
class SearchComponent : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString VISITORS_STATE = QStringLiteral("visitors");
    static inline const QString VISITORS_RESULTS_STATE = QStringLiteral("visitorsResults");
    static inline const QString CONTENT_STATE = QStringLiteral("content");
    static inline const QString CONTENT_RESULTS_STATE = QStringLiteral("contentResults");
    static inline const QString VISITOR_STATES_GROUP = QStringLiteral("visitorsGroup");
    static inline const QString CONTENT_STATES_GROUP = QStringLiteral("contentGroup");
    static inline const QString RESULTS_STATES_GROUP = QStringLiteral("resultsGroup");

    explicit SearchComponent(QWidget* parent = nullptr,
                             const SearchComponentStyle& style = SearchComponentStyle::standard());
    ~SearchComponent() override;

    SearchInput* attendeeSearchInput() const { return _input; }
    // Made the first time the component enters a state that shows them.
    platform::ui::Component* advancedSearchGroup() const { return _advancedGroup; }
    SparkClickableImage* advanceSearchImage() const { return _advancedImage; }
    platform::ui::Button* advanceSearchLink() const { return _advancedLink; }
    platform::ui::Component* sortGroup() const { return _sortGroup; }
    QComboBox* sortDropDownList() const { return _sortList; }
    platform::ui::Label* hasMoreResultsLabel() const { return _moreLabel; }

    // Empty before the first choice.
    const QString& currentSortType() const { return _sortType; }
    // Selects the first option and handles it as a choice.
    void setSortOptions(const QList<SearchContentOptionData>& options);
    // Take effect once their part exists, and hold while the component changes state.
    void setAdvancedSearchVisibility(bool visible);
    void changeHasMoreResultsLabelVisibility(bool visible);
    void enableDispatchEachCharacter(bool on) { _eachCharacter = on; }

    // To the plain or results state of the current group, and the box with
    // it, raising nothing.
    void switchToClearState();
    void switchToSearchState();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void stateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createAdvancedGroup();
    void createSortGroup();
    void createMoreLabel();
    void fillSortList();
    void sortChosen(int index);
    void updateParts();
    void layoutParts();

    const SearchComponentStyle _st; // first: the parts are made from it
    SearchInput* _input;
    platform::ui::Component* _advancedGroup = nullptr;
    SparkClickableImage* _advancedImage = nullptr;
    platform::ui::Button* _advancedLink = nullptr;
    platform::ui::Component* _sortGroup = nullptr;
    platform::ui::Label* _sortLabel = nullptr;
    QComboBox* _sortList = nullptr;
    platform::ui::Label* _moreLabel = nullptr;
    QList<SearchContentOptionData> _sortOptions;
    QString _sortType;
    bool _advancedVisible = true;
    bool _moreVisible = false;
    bool _eachCharacter = false;
};

} // namespace vx::infra
