#pragma once

#include "attendee/topbar/view/TopBarStyle.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

#include <QPointer>

namespace vx::attendee {
class DropDownListAttendee;
}

namespace vx::platform::ui {
class Button;
class Effect;
class Label;
} // namespace vx::platform::ui

namespace vx::attendee::topbar {

// The top bar's search control. Collapsed it is a strip with an icon and a
// caption; a press widens it into a text field beside the kind list. Enter or
// a tap on the icon asks for a search of the chosen kind when the text is not
// blank, and the box folds up on the next frame. While the kind is visitors
// every released key but Escape asks for people suggestions. Each change of
// state widens or narrows the box over the style's transition; the field
// and the kind list show once it has widened.
class SearchTopBarButton : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString EXPANDED = QStringLiteral("expanded");
    static constexpr const char* CHANGE = "change"; // does not bubble
    // Bubble.
    static inline const QString SEARCH_CONTENT_EVENT =
        QStringLiteral("search_content_com.kestrova.attendee.topbar.view.components.SearchTopBarButton");
    static inline const QString SEARCH_VISITORS_EVENT =
        QStringLiteral("search_visitors_com.kestrova.attendee.topbar.view.components.SearchTopBarButton");
    static inline const QString SEARCH_USER_SUGGESTIONS_EVENT = QStringLiteral(
        "search_user_suggestions_event_com.kestrova.attendee.topbar.view.components.SearchTopBarButton");
    // The kinds' places in the kind list.
    static constexpr int CONTENT = 0;
    static constexpr int VISITORS = 1;

    explicit SearchTopBarButton(const TopBarStyle& style = TopBarStyle::standard(), QWidget* parent = nullptr);
    ~SearchTopBarButton() override;

    void setLabel(const QString& label);
    QString label() const;
    int expandedWidth() const { return _expandedWidth; }
    void setExpandedWidth(int width);
    // Read once, when the box is created.
    void setIsVisitorsSearchEnabled(bool enabled) { _visitorsEnabled = enabled; }
    bool isVisitorsSearchEnabled() const { return _visitorsEnabled; }

    bool selected() const { return _selected; }
    bool isExpanded() const { return currentStateName() == EXPANDED; }
    QString currentStateName() const { return _selected ? EXPANDED : NORMAL; }
    QString searchString() const;

    QLineEdit* searchInput() const { return _searchInput; }
    // The kind list: content, or content and visitors; with one kind it is
    // disabled and shows no open arrow.
    DropDownListAttendee* searchSelection() const { return _searchSelection; }
    platform::ui::Button* searchIcon() const { return _searchIcon; }
    platform::ui::Label* caption() const { return _caption; }

    void collapse();
    // A click anywhere: outside the box, with the kind list closed, collapses it.
    void stageClickHandler(const QPoint& globalPosition);
    // Whether a press on the widget belongs to the box: on the box or a part
    // of it, or on a part that hands its keyboard focus to the box (the
    // people suggestions under it, which take the press themselves).
    bool ownsPress(const QWidget* target) const;

    QSize sizeHint() const override;
    void finishAnimating() override;
    bool isResizing() const;
    // The roll-over highlight's opacity: 0 while hidden.
    qreal highlightOpacity() const { return _highlight; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void expand();
    void search();
    void keyReleased(int key);
    void showParts();
    void layoutParts();
    // The width the state asks for.
    QSize stateSize() const;
    void animateWidth();
    void fadeHighlight(qreal to);

    TopBarStyle _st;
    platform::ui::Button* _searchIcon = nullptr;
    platform::ui::Label* _caption = nullptr;
    QLineEdit* _searchInput = nullptr;
    DropDownListAttendee* _searchSelection = nullptr;
    QString _pendingLabel;
    int _expandedWidth = 0;
    bool _visitorsEnabled = false;
    bool _selected = false;
    // While the width animates: the width shown, and the field's background
    // shown and the separator hidden for the whole animation.
    QPointer<platform::ui::Effect> _a_width;
    int _shownWidth = -1;
    bool _fieldBackground = false;
    bool _separatorShown = true;
    QPointer<platform::ui::Effect> _a_highlight;
    qreal _highlight = 0.0;
};

} // namespace vx::attendee::topbar
