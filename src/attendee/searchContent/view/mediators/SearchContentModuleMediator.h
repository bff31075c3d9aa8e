#pragma once

#include "attendee/information/view/contentLists/ContentListFacets.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/contentLists/ListItemBaseFacet.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "attendee/searchContent/view/components/SearchContentModule.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

#include <memory>

namespace vx::infra {
struct ChangeLocationPayload;
}

namespace vx::attendee::searchContent {

// The text the window was opened with.
struct SearchContentText {
    QString text;
};

// The search window's popup: it holds the module loader, builds the search
// module in it with the text in the loader's address, closes on
// CLOSE_SEARCH_CONTENT_WINDOW and steps aside while a background shadow shows.
class SearchContentModuleLoaderMediator
    : public infra::PopupMediator<SearchContentModuleLoaderMediator, SearchContentModuleLoader, SearchContentText> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::SEARCH_CONTENT_MODULE_LOADER_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // Where the module stands; only the query after it matters.
    static inline const QString MODULE_ADDRESS = QStringLiteral("attendee/searchContent/SearchContentModule");

    using PopupMediator::PopupMediator;

    SearchContentModuleLoader* loader() const { return typedView(); }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void onRemove() override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override {}

private:
    // Each name the loader answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<SearchContentModuleLoaderMediator>& notifications();
    // The title window the loader stands in, if any.
    QWidget* titleWindow() const;
};

// The search results: sends the text to the server, spreads the answer over
// one aspect per kind, builds "All Results" and a section per kind found,
// and handles a new search, Clear and Close. Only the answer of the latest
// search shows, and none after Clear.
class SearchContentModuleMediator : public MainApplicationProxyUsingMediator {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::SEARCH_CONTENT_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    SearchContentModuleMediator(infra::EntityPK pk, SearchContentModule* module);
    ~SearchContentModuleMediator() override;

    static std::shared_ptr<SearchContentModuleMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                             SearchContentModule* module);

    SearchContentModule* module() const;
    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    const QString& searchString() const { return _searchString; }
    const QList<infra::SearchContentOptionData>& sections() const { return _sectionsArray; }
    platform::collections::ListCollection* allItems() const { return _allItemsArray.get(); }
    const ListItemBaseAspect::Aspects& aspects() const { return _lists.all; }
    // The sort options a section offers now.
    QList<infra::SearchContentOptionData> getSortOptions(const QString& sectionType) const;

    // The answer of the search with that number.
    void searchContentAnswered(int search, const std::shared_ptr<flashproxy::user::ContentSearchResultFDTO>& result);

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    static const platform::mvc::NotificationTable<SearchContentModuleMediator>& ownNotifications();
    // A result's location asked for, and reached: the window makes way.
    void locationAsked(const std::shared_ptr<infra::ChangeLocationPayload>& payload);
    void locationChanged();
    bool isResultLocation(const QString& locationPK) const;
    void start();
    void searchContent(const QString& text);
    void applySection();
    void sort();
    void clearResults();
    void setup();

    QString _searchString;
    QString _lastSelectedItemType;
    bool _isRatingEnabled = false;
    bool _isContentRatingVisible = false;
    bool _isWebcastsRatingVisible = false;
    bool _isBriefcaseEnabled = false;
    bool _isSetUp = false;
    bool _aspectsSetUp = false;
    bool _answerHasRatedContent = false; // files, videos or products in the current answer
    bool _answerHasWebcasts = false;
    int _search = 0; // the number of the latest search; a Clear counts as one
    QString _resultLocation; // the result's location asked for last, until it is reached
    QList<infra::SearchContentOptionData> _sectionsArray;
    std::unique_ptr<platform::collections::ListCollection> _allItemsArray;
    std::unique_ptr<platform::collections::ListCollection> _previousItems; // may still be on screen while fading
    ContentListFacets _lists;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace vx::attendee::searchContent
