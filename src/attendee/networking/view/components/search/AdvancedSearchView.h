#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QMargins>
#include <QSize>

QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::attendee {
class DynamicRegForm;
}

namespace vx::attendee::networking {

struct AdvancedSearchViewStyle {
    QMargins padding;
    int spacing = 0;
    int separator = 0;        // the line under the back link
    QSize searchIconSize;
    QSize preferred;          // the size it asks for
    QColor separatorColour;
    platform::ui::LabelStyle backLink;
    platform::ui::Icon searchIcon;

    static const AdvancedSearchViewStyle& standard();
};

// The advanced people search: a back link over the event's search form (a
// registration form the owner fills); the window's one button, Search,
// dispatches SEARCH_CLICKED_EVENT. A tap on the back link dispatches
// BACK_LINK_CLICKED on the link.
class AdvancedSearchView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString SEARCH_CLICKED_EVENT =
        QStringLiteral("SEARCH_CLICKED_EVENT_com.kestrova.attendee.networking.view.components.AdvancedSearchView");
    static inline const QString BACK_LINK_CLICKED = QStringLiteral("click");

    explicit AdvancedSearchView(QWidget* parent = nullptr,
                                const AdvancedSearchViewStyle& style = AdvancedSearchViewStyle::standard());
    ~AdvancedSearchView() override;

    DynamicRegForm* searchForm() const { return _searchForm; }
    platform::ui::Label* backLink() const { return _backLink; }
    const platform::ui::Icon& searchIcon() const { return _st.searchIcon; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();

    const AdvancedSearchViewStyle& _st;
    platform::ui::Label* _backLink = nullptr;
    QScrollArea* _scroller = nullptr;
    DynamicRegForm* _searchForm = nullptr;
};

} // namespace vx::attendee::networking
