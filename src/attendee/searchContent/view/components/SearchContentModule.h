#pragma once

#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/BaseModule.h"
#include "common/infra/view/components/search/SearchContentOptionData.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/collections/ListCollection.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace vx::infra {
class SearchTitle;
class SmartModuleLoader;
} // namespace vx::infra
namespace vx::platform::ui {
class Effect;
class WidgetList;
} // namespace vx::platform::ui
namespace vx::platform::collections {
class ListCollectionModel;
}

namespace vx::attendee::searchContent {

struct SearchContentModuleStyle {
    QSize size;           // the window's content
    QMargins padding;
    int spacing = 0;
    int sectionsWidth = 0;
    int sectionHeight = 0;
    int rule = 0;         // the separator's width
    int pagingHeight = 0;
    int pageWidth = 0;    // one page number
    int arrow = 0;        // the previous and next icons
    int fadeMs = 0;
    qreal disabledOpacity = 0; // a disabled previous or next label
    platform::ui::LabelStyle section;
    platform::ui::LabelStyle sectionSelected;
    platform::ui::LabelStyle status;
    platform::ui::LabelStyle paging;
    QColor background;
    QColor separator;
    QColor selectedSection;
    platform::ui::Icon previous;
    platform::ui::Icon next;

    static const SearchContentModuleStyle& standard();
};

// The sections of the answer, one row each with its label; a tap selects
// the row. Every commit of a value (data or selection) is reported.
class SearchContentSectionsList : public platform::ui::Component {
    Q_OBJECT
public:
    explicit SearchContentSectionsList(const SearchContentModuleStyle& style, QWidget* parent = nullptr);

    void setSections(const QList<infra::SearchContentOptionData>& sections);
    const QList<infra::SearchContentOptionData>& sections() const { return _sections; }
    int selectedIndex() const { return _selected; }
    // -1 for none.
    void setSelectedIndex(int index);
    const infra::SearchContentOptionData* selectedItem() const;
    platform::ui::Label* rowLabel(int index) const;

    std::function<void()> onCommit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();

    const SearchContentModuleStyle& _st;
    QList<infra::SearchContentOptionData> _sections;
    QList<platform::ui::Label*> _rows;
    int _selected = -1;
};

// The search window's content: the search title, the view states, the
// sections, the result rows with their fades, their sort and their pages.
class SearchContentModule : public BaseModule {
    Q_OBJECT
public:
    static inline const QString EMPTY = QStringLiteral("empty");
    static inline const QString SEARCHING = QStringLiteral("searching");
    static inline const QString RESULTS = QStringLiteral("results");
    static inline const QString NO_RESULTS = QStringLiteral("no_results");
    static inline const QString SECTIONS_LIST_UPDATED =
        QStringLiteral("sections_list_updated_com.kestrova.attendee.searchContent.view.components.SearchContentModule");
    static constexpr int ITEMS_PER_PAGE = 20;

    // The row of one record; none for a record of no known kind.
    using RowView = std::function<QWidget*(const std::shared_ptr<ContentListRecord>&)>;
    // Whether a record is of the kind a section keeps.
    using RowKind = std::function<bool(const ContentListRecord&)>;

    explicit SearchContentModule(QWidget* parent = nullptr,
                                 const SearchContentModuleStyle& style = SearchContentModuleStyle::standard());
    ~SearchContentModule() override;

    void setLabel(const QString& label);
    // Shows a section of the rows: those of the kind (all without one) and,
    // with a label type, of that labelType; one row view for all, or the
    // chooser's per record.
    void updateListSettings(const RowView& rowView, platform::collections::ListCollection* rows, const RowKind& kind,
                            const QString& labelType, const RowView& chooser);
    // Sorts the rows and, when paging, shows page 1.
    void updateSort(platform::collections::ListCollection* rows, platform::collections::ListCollection::CompareFunction sort);

    const QString& viewState() const { return _state; }
    void setViewState(const QString& state);

    bool isShowingAllResults() const { return _isShowingAllResults; }
    bool isPagingResults() const { return _isPagingResults; }
    bool isFading() const { return _fading; }
    int pageCount() const;
    int currentPage() const { return _page; }
    // 1 to pageCount.
    void selectPage(int page);

    infra::SearchTitle* searchTitle() const { return _searchTitle; }
    SearchContentSectionsList* sectionsList() const { return _sectionsList; }
    platform::ui::WidgetList* itemsList() const { return _itemsList; }
    platform::ui::Component* itemsPagesNavigation() const { return _paging; }
    platform::ui::Label* pagesPreviousLabel() const { return _previousLabel; }
    platform::ui::Label* pagesNextLabel() const { return _nextLabel; }
    platform::ui::Label* statusLabel() const { return _status; }
    QList<QWidget*> pageNumbers() const;
    // The loader the module stands in, for the address it was opened with.
    infra::SmartModuleLoader* moduleLoader() const;

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fadeOutEnded();
    void showRows(platform::collections::ListCollection* rows);
    void applyState();
    void buildPages();
    QWidget* makeRow(const QVariant& item) const;

    const SearchContentModuleStyle& _st;
    infra::SearchTitle* _searchTitle = nullptr;
    platform::ui::Label* _status = nullptr;
    SearchContentSectionsList* _sectionsList = nullptr;
    QWidget* _sectionsSeparator = nullptr;
    platform::ui::WidgetList* _itemsList = nullptr;
    platform::ui::Component* _paging = nullptr;
    platform::ui::Label* _previousIcon = nullptr;
    platform::ui::Label* _previousLabel = nullptr;
    platform::ui::Label* _nextLabel = nullptr;
    platform::ui::Label* _nextIcon = nullptr;
    QWidget* _pagesList = nullptr;
    QList<QWidget*> _pages;
    platform::ui::Effect* _fadeIn = nullptr;
    platform::ui::Effect* _fadeOut = nullptr;
    platform::collections::ListCollectionModel* _model = nullptr;
    QPointer<platform::collections::ListCollection> _currentRows;
    std::unique_ptr<platform::collections::ListCollection> _currentPageRows;
    RowView _pendingRowView;
    RowView _pendingRowChooser;
    RowView _rowView;
    RowView _rowChooser;
    QString _label;
    QString _state = SEARCHING;
    bool _fading = false;
    bool _isShowingAllResults = false;
    bool _isPagingResults = false;
    int _page = 0;
};

// The popup's content: the module loader that holds the search module. No window buttons.
class SearchContentModuleLoader : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit SearchContentModuleLoader(QWidget* parent = nullptr);

    infra::SmartModuleLoader* moduleLoader() const { return _moduleLoader; }
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

private:
    infra::SmartModuleLoader* _moduleLoader;
};

} // namespace vx::attendee::searchContent
