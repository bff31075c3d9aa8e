#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"

#include <QMargins>
#include <memory>

namespace vx::flashproxy::user {
struct UserQuickSearchResultFDTO;
}
namespace vx::infra {
class UserImageSmartLoader;
}
namespace vx::platform::ui {
class WidgetList;
}
namespace vx::platform::collections {
class ListCollection;
}

namespace vx::attendee::searchUserSuggestions {

struct SearchUserSuggestionsStyle {
    QMargins padding;   // the popup's
    QMargins rowPadding;
    int picture = 0;
    int gap = 0;        // between the picture and the names
    int rowHeight = 0;
    int minimumWidth = 0;
    platform::ui::LabelStyle name;
    platform::ui::LabelStyle company;
    QColor background;
    QColor rule;        // between the rows

    static const SearchUserSuggestionsStyle& standard();
};

// One suggested person: the picture, the first and last name, the company
// beneath, no online mark. A tap anywhere sends PROFILE_IMAGE_CLICKED,
// bubbling; the listener reads person() of the row.
class SearchVisitorsSuggestionRow : public platform::ui::Component {
    Q_OBJECT
public:
    explicit SearchVisitorsSuggestionRow(QWidget* parent = nullptr,
                                         const SearchUserSuggestionsStyle& style = SearchUserSuggestionsStyle::standard());

    // A null person leaves the row as it was.
    void setPerson(std::shared_ptr<flashproxy::user::UserQuickSearchResultFDTO> person);
    const std::shared_ptr<flashproxy::user::UserQuickSearchResultFDTO>& person() const { return _person; }
    platform::ui::Label* nameLabel() const { return _name; }
    platform::ui::Label* companyLabel() const { return _company; }
    infra::UserImageSmartLoader* picture() const { return _picture; }
    void tap();

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();

    const SearchUserSuggestionsStyle& _st;
    std::shared_ptr<flashproxy::user::UserQuickSearchResultFDTO> _person;
    infra::UserImageSmartLoader* _picture = nullptr;
    platform::ui::Label* _name = nullptr;
    platform::ui::Label* _company = nullptr;
};

// The suggestion popup's content: the list of the type-ahead's people. It
// never takes the keyboard focus, so that the search box keeps it while the
// attendee types on. No window buttons.
class SearchUserSuggestionsView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit SearchUserSuggestionsView(QWidget* parent = nullptr,
                                       const SearchUserSuggestionsStyle& style = SearchUserSuggestionsStyle::standard());
    ~SearchUserSuggestionsView() override;

    platform::ui::WidgetList* resultsList() const { return _list; }
    // Shows the collection itself: a narrowing of it shows at once.
    void setDataProvider(platform::collections::ListCollection* collection);
    void setLimits(int maxHeight, int width);
    // The field the attendee types into, the popup's focus proxy: every
    // request for the popup's focus goes to it, so the keyboard stays there,
    // and a search box that owns the field counts a press on the popup as
    // one of its own. Null or a part of the popup changes nothing.
    void setField(QWidget* field);
    // Whether a press on the widget is one into the field.
    bool isFieldPress(const QWidget* target) const;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const SearchUserSuggestionsStyle& _st;
    platform::ui::WidgetList* _list = nullptr;
    int _maxHeight = 0;
    int _width = 0;
};

} // namespace vx::attendee::searchUserSuggestions
