#pragma once

#include "attendee/infra/view/renderers/ContentListRow.h"

namespace vx::infra {
class UserImageSmartLoader;
}
namespace vx::attendee::conferenceHall {
class WebcastTypeButton;
}

namespace vx::attendee {

// The rows of the search results, the exhibitors lists and what's new: one
// booth, one forum, one webcast. Their events bubble and carry no record.

class BasicBoothItemRenderer : public ContentListItemRow {
    Q_OBJECT
public:
    static inline const QString VISIT_EVENT =
        QStringLiteral("visitEvent_com.kestrova.attendee.infra.view.renderers.BasicBoothItemRenderer");

    explicit BasicBoothItemRenderer(QWidget* parent = nullptr,
                                    const ContentListRowStyle& style = ContentListRowStyle::standard());

    infra::UserImageSmartLoader* boothLogoImage() const { return _logo; }
    RowIconButton* visitBoothBtn() const { return _visit; }

    void tapped() override;

protected:
    void createChildren() override;
    void apply() override;

private:
    infra::UserImageSmartLoader* _logo = nullptr;
    RowIconButton* _visit = nullptr;
};

class SearchContentForumItemRenderer : public ContentListItemRow {
    Q_OBJECT
public:
    static inline const QString VIEW_EVENT =
        QStringLiteral("viewEvent_com.kestrova.attendee.searchContent.view.renderers.SearchContentForumItemRenderer");

    explicit SearchContentForumItemRenderer(QWidget* parent = nullptr,
                                            const ContentListRowStyle& style = ContentListRowStyle::standard());

    QWidget* logoGroup() const { return _logoGroup; }

    void tapped() override;

protected:
    void createChildren() override;
    void apply() override;

private:
    QWidget* _logoGroup = nullptr;
};

class SearchContentWebcastItemRenderer : public ContentListItemRow {
    Q_OBJECT
public:
    // The suffix names the top bar's package of rows.
    static inline const QString VIEW_EVENT =
        QStringLiteral("viewEvent_com.kestrova.attendee.topbar.view.renderers.SearchContentWebcastItemRenderer");
    static inline const QString MORE_DETAILS_EVENT =
        QStringLiteral("moreDetailsEvent_com.kestrova.attendee.topbar.view.renderers.SearchContentWebcastItemRenderer");

    explicit SearchContentWebcastItemRenderer(QWidget* parent = nullptr,
                                              const ContentListRowStyle& style = ContentListRowStyle::standard());

    platform::ui::Label* dateLabel() const { return _date; }
    conferenceHall::WebcastTypeButton* typeButton() const { return _type; }
    platform::ui::Label* liveIndicator() const { return _live; }
    platform::ui::Label* onDemandIndicator() const { return _onDemand; }
    platform::ui::Label* moreDetailsLink() const { return _moreDetails; }

    void tapped() override;
    // What a tap on the more-details link does, also for tests.
    void moreDetailsTapped();

protected:
    void createChildren() override;
    void apply() override;

private:
    platform::ui::Label* _date = nullptr;
    conferenceHall::WebcastTypeButton* _type = nullptr;
    platform::ui::Label* _live = nullptr;
    platform::ui::Label* _onDemand = nullptr;
    platform::ui::Label* _moreDetails = nullptr;
};

// A page number of the search results' page list; the current page's is bold.
class NavigationPageItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    explicit NavigationPageItemRenderer(QWidget* parent = nullptr,
                                        const ContentListRowStyle& style = ContentListRowStyle::standard());
    void setData(int page);
    void setSelected(bool selected);
    platform::ui::Label* labelItem() const { return _label; }

private:
    const ContentListRowStyle& _st;
    platform::ui::Label* _label;
};

// A section title between the groups of a mixed list; it reacts to no tap.
class ListSectionTitleItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    explicit ListSectionTitleItemRenderer(QWidget* parent = nullptr,
                                          const ContentListRowStyle& style = ContentListRowStyle::standard());
    void setData(const QString& title);
    platform::ui::Label* titleLabel() const { return _label; }

private:
    platform::ui::Label* _label;
};

// One label: the record's `label` text.
class DefaultListItemRendererAttendee : public platform::ui::Component {
    Q_OBJECT
public:
    explicit DefaultListItemRendererAttendee(QWidget* parent = nullptr,
                                             const ContentListRowStyle& style = ContentListRowStyle::standard());
    // A null record leaves the row as it was.
    void setData(const std::shared_ptr<ForumWrapperData>& item);
    platform::ui::Label* labelField() const { return _label; }

private:
    platform::ui::Label* _label;
};

} // namespace vx::attendee
