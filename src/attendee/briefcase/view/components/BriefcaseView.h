#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <QSize>

namespace vx::platform::ui {
class ButtonBar;
class WidgetList;
} // namespace vx::platform::ui
namespace vx::platform::collections {
class ListCollection;
class ListCollectionModel;
} // namespace vx::platform::collections

namespace vx::attendee {
class ButtonAttendee;
class UnreadMessagesCounter;
} // namespace vx::attendee

namespace vx::attendee::briefcase {

struct BriefcaseViewStyle {
    QSize size;       // the window's content on a tablet (a dominant popup)
    QMargins padding;
    int tabBarHeight = 0;
    int columnWidth = 0; // one tab
    int counterInset = 0; // the unread counter stands this far in from its tab's right edge (not scaled)
    int buttonAreaHeight = 0;
    QColor tabFill;
    int titleSize = 0; // the window's title, in pixels of the stage
    QString windowIconSource; // the window's title-bar picture


    static const BriefcaseViewStyle& standard();
};

// The briefcase window's content: the tab bar with the unread counter over
// the Messages tab, the one list whose rows follow the tab and the button
// area at its foot. The list never selects a row. No window buttons.
class BriefcaseView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    // The row kinds of the list.
    enum class RowKind { None, File, Contact, Conversation, Job, Course };

    explicit BriefcaseView(QWidget* parent = nullptr, const BriefcaseViewStyle& style = BriefcaseViewStyle::standard());
    ~BriefcaseView() override;

    platform::ui::ButtonBar* tabBar() const { return _tabBar; }
    QWidget* tbFill() const { return _tbFill; }
    UnreadMessagesCounter* unreadMessagesCounter() const { return _counter; }
    platform::ui::WidgetList* itemsList() const { return _list; }
    QWidget* buttonAreaGroup() const { return _buttonArea; }
    ButtonAttendee* getAllBtn() const { return _getAllBtn; }
    int columnWidth() const { return _st.columnWidth; }
    // The counter's left edge in the tab bar; it stays there as the bar changes.
    void setCounterX(int x);
    int counterX() const { return _counterX; }
    RowKind rowKind() const { return _rowKind; }
    platform::collections::ListCollection* items() const { return _items; }

    void changeButtonAreaVisibility(bool visible);
    // Shows the items (none: no rows) with rows of the kind.
    void updateListSettings(platform::collections::ListCollection* items, RowKind kind);
    // The row of a record of the kind, filled with it.
    static QWidget* makeRow(RowKind kind, const QVariant& item);

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCounter();

    const BriefcaseViewStyle& _st;
    QWidget* _tabArea = nullptr;
    QWidget* _tbFill = nullptr;
    platform::ui::ButtonBar* _tabBar = nullptr;
    UnreadMessagesCounter* _counter = nullptr;
    platform::ui::WidgetList* _list = nullptr;
    QWidget* _buttonArea = nullptr;
    ButtonAttendee* _getAllBtn = nullptr;
    platform::collections::ListCollectionModel* _model = nullptr;
    platform::collections::ListCollection* _items = nullptr;
    RowKind _rowKind = RowKind::None;
    int _counterX = 0;
};

} // namespace vx::attendee::briefcase
