#pragma once

#include "attendee/networking/view/components/search/PeopleGrid.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QFont>
#include <QPointer>
#include <QMargins>
#include <QSize>
#include <functional>
#include <optional>

#include "common/infra/model/CheckArrayCollection.h"

namespace vx::attendee {
class DropDownListAttendee;
}
namespace vx::infra {
class CheckArrayCollection;
class SearchTitle;
class SparkClickableImage;
}
namespace vx::platform::ui {
class Effect;
class ImageView;
}

namespace vx::attendee::networking {

struct SearchVisitorsViewStyle {
    QMargins padding;
    int spacing = 0;
    int linkedInTop = 0;        // above the LinkedIn row (10 x FACTOR)
    int linkedInSpacing = 0;
    QSize linkedInIconSize;
    QSize arrow;
    int tileHeight = 0;
    int tileGap = 0;
    int columns = 0;            // the tile layout's requested column count
    int preferredWidth = 0;
    int titleHeight = 0;        // before the title exists
    int bottomRoom = 0;
    int suggestionsMaxHeight = 0; // the people type-ahead's popup under the search box
    int suggestionsWidth = 0;
    platform::ui::LabelStyle noResults;
    platform::ui::LabelStyle linkedInText;
    platform::ui::LabelStyle linkedInLink;
    platform::ui::Icon linkedInIcon;
    platform::ui::Icon previous;
    platform::ui::Icon next;

    static const SearchVisitorsViewStyle& standard();
};

// The people search: the search title with its box over a grid of people
// tiles that scrolls sideways by pages, a no-results line, and in the
// LinkedIn states a LinkedIn row (a sign-in link, or the log-out list). It
// shows what its owners give it and reports what the attendee does.
class SearchVisitorsView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString INVITE_CLICKED =
        QStringLiteral("invite_clicked_com.kestrova.common.infra.view.components.search.SearchVisitorsView");
    static inline const QString REACHING_END_OF_LIST =
        QStringLiteral("reaching_end_of_list_com.kestrova.common.infra.view.components.search.SearchVisitorsView");
    static inline const QString LOGIN_CLICKED =
        QStringLiteral("login_com.kestrova.common.infra.view.components.search.SearchVisitorsView");
    static inline const QString LOG_OUT_CLICKED =
        QStringLiteral("log_out_com.kestrova.common.infra.view.components.search.SearchVisitorsView");
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString PRE_LOGIN_STATE = QStringLiteral("preLogin");
    static inline const QString LOGGED_IN_STATE = QStringLiteral("loggedIn");
    static inline const QString LINKED_IN_STATES = QStringLiteral("linkedInStates");
    static constexpr double REACHING_END_THRESHOLD = 2.0 / 3.0;

    explicit SearchVisitorsView(QWidget* parent = nullptr,
                                const SearchVisitorsViewStyle& style = SearchVisitorsViewStyle::standard());
    ~SearchVisitorsView() override;

    bool isInviteButtonDisplayed = true;
    bool isListSelectionDisabled = false;

    // Before the view is created these act on the next frame, until it is.
    void setLabel(const QString& label);
    void setSearchText(const QString& text);
    QString searchText() const;
    void triggerSearch();
    void triggerClear();
    void switchToClearState();
    void switchToSearchState();

    // The people (not owned); a new list plays a short fade.
    void setDataProvider(infra::CheckArrayCollection* people);
    infra::CheckArrayCollection* dataProvider() const;
    void setItemRenderer(std::shared_ptr<const PeopleTileRenderer> renderer);

    // Shows the no-results line (taking room) or hides it (taking none).
    void setNoResultsVisible(bool visible);

    // The end-of-list check: arrows by the scroll position, the end of list
    // reported past two thirds, and with showNextWhenLong a hidden next
    // arrow shown when the list holds more than a page.
    void setNextPrevVisibility(bool showNextWhenLong = false);
    // Runs the check on the next frame (contents changed) or at once.
    void listChangeHandler(bool collectionChange);

    infra::SearchTitle* searchTitle() const { return _searchTitle; }
    PeopleGrid* list() const { return _list; }
    PeopleTileLayout* tileLayout() const { return _list ? &_list->tileLayout() : nullptr; }
    platform::ui::Label* noResultsLabel() const { return _noResultsLabel; }
    platform::ui::Component* linkedInGroup() const { return _linkedInGroup; }
    platform::ui::Label* linkedInLoginLabel() const { return _loginLabel; }
    DropDownListAttendee* linkedInLogOut() const { return _linkedInLogOut; }
    infra::SparkClickableImage* prevBtn() const { return _prevBtn; }
    infra::SparkClickableImage* nextBtn() const { return _nextBtn; }
    bool isPrevVisible() const { return _prevVisible; }
    bool isNextVisible() const { return _nextVisible; }
    platform::ui::Effect* dataProviderChange() const { return _fade; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void whenCreated(std::function<void()> call);
    void layoutParts();
    void updateArrows();

    const SearchVisitorsViewStyle& _st;
    infra::SearchTitle* _searchTitle = nullptr;
    PeopleGrid* _list = nullptr;
    platform::ui::Label* _noResultsLabel = nullptr;
    platform::ui::Component* _linkedInGroup = nullptr;
    platform::ui::Label* _linkedInText = nullptr;
    platform::ui::ImageView* _linkedInPicture = nullptr;
    platform::ui::Label* _loginLabel = nullptr;
    DropDownListAttendee* _linkedInLogOut = nullptr;
    infra::SparkClickableImage* _prevBtn = nullptr;
    infra::SparkClickableImage* _nextBtn = nullptr;
    platform::ui::Effect* _fade = nullptr;
    bool _prevVisible = false;
    bool _nextVisible = false;
    std::shared_ptr<const PeopleTileRenderer> _renderer;
    QPointer<infra::CheckArrayCollection> _pendingData;
    bool _hasPendingData = false;
};

} // namespace vx::attendee::networking
