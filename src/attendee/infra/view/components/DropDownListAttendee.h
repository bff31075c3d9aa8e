#pragma once

#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"
#include "platform/ui/Component.h"

#include <QStringList>

QT_BEGIN_NAMESPACE
class QStringListModel;
QT_END_NAMESPACE

namespace vx::platform::ui {
class List;
}

namespace vx::attendee {

// The client's drop-down: the chosen item's label; a tap opens the list
// of every item below it, over the window, and a choice closes the list,
// selects the item and dispatches CHANGE. A press outside the list closes
// it; a press on the face of the open list closes it and its tap opens
// nothing. One frame after each opening the list marks the row of the last
// change, and no longer the row it left. Backspace clears the selection
// without a CHANGE.
class DropDownListAttendee : public platform::ui::Component {
    Q_OBJECT
    // What a form validator reads.
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex)
public:
    static constexpr const char* CHANGE = "change";

    explicit DropDownListAttendee(QWidget* parent = nullptr, const DropDownStyle& style = DropDownStyle::standard());
    ~DropDownListAttendee() override;

    void setItems(const QStringList& labels);
    const QStringList& items() const { return _labels; }
    // -1 for none; setting it dispatches nothing.
    int selectedIndex() const { return _selected; }
    void setSelectedIndex(int index);

    // Shown while nothing is chosen.
    const QString& prompt() const { return _prompt; }
    void setPrompt(const QString& prompt);

    void open();
    void close();
    bool isOpen() const;
    platform::ui::List* list() const { return _list; }
    // The indices of the last CHANGE: the row it left and the row it chose.
    int oldIndex() const { return _oldIndex; }
    int newIndex() const { return _newIndex; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chosen(int row);
    void updateSelected();
    // At once, or a frame later in the mobile look.
    void closeHandler();

    const DropDownStyle& _st;
    QStringList _labels;
    QString _prompt;
    int _selected = -1;
    int _oldIndex = -1;
    int _newIndex = -1;
    bool _ignoreNextClick = false;
    QStringListModel* _model;
    platform::ui::List* _list;
};

} // namespace vx::attendee
