#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Label.h"

#include <QHash>

#include <memory>

namespace vx::flashproxy::course {
struct CourseActivitySummaryFDTO;
}

namespace vx::attendee::courseOverview {

struct CourseActivityRowStyle {
    QMargins padding;
    int spacing = 0;
    int indentStep = 0;
    int height = 0;
    QSize icon;
    QSize smallIcon;
    platform::ui::LabelStyle name;
    platform::ui::LabelStyle date;
    QColor highlight;
    QColor separator;
    QColor iconTint;
    // The marks' files, drawn in the tints above.
    QString live;
    QString upcoming;
    QString disclosureOpen;
    QString disclosureClosed;
    QString currentActivity;
    QString complete;
    QHash<QString, QString> typePictures; // by the activity type the server names

    static const CourseActivityRowStyle& standard();
};

// One activity of the activities tab's tree: its name, type, the attendee's
// state in it, its availability date or a webcast's live or upcoming mark;
// a lesson shows its open or closed mark and opens or closes on a press.
class CourseActivityItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    using Node = std::shared_ptr<flashproxy::course::CourseActivitySummaryFDTO>;

    // Set from the course state: while the course is expired only passed
    // activities can be opened and none is current.
    static inline bool isCourseExpired = false;

    explicit CourseActivityItemRenderer(QWidget* parent = nullptr,
                                        const CourseActivityRowStyle& style = CourseActivityRowStyle::standard());

    void setData(const Node& node, int depth, bool open);
    const Node& data() const { return _node; }
    void refresh() { setData(_node, _depth, _open); }
    bool isBranch() const;
    bool isRowEnabled() const;
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }

    platform::ui::Label* labelField() const { return _labelField; }
    platform::ui::Label* availableLabel() const { return _availableLabel; }
    platform::ui::Label* upcomingLabel() const { return _upcomingLabel; }
    QWidget* nowLiveBox() const { return _nowLiveBox; }
    QWidget* upcomingBox() const { return _upcomingBox; }
    QWidget* indentationSpacer() const { return _indentationSpacer; }
    // The paths of the pictures shown: type or disclosure mark, state mark.
    QString typeIconPath() const { return _typeIcon; }
    QString stateIconPath() const { return _stateIcon; }
    bool isNameBold() const;

    // The grey a disabled row draws its marks in.
    static QColor grayscale(const QColor& colour);

signals:
    void pressed();

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyLook();

    const CourseActivityRowStyle& _st;
    Node _node;
    int _depth = 1;
    bool _open = false;
    bool _selected = false;
    bool _hovered = false;
    QString _typeIcon;
    QString _stateIcon;
    QWidget* _indentationSpacer = nullptr;
    class Mark;
    Mark* _typeMark = nullptr;
    Mark* _stateMark = nullptr;
    platform::ui::Label* _labelField = nullptr;
    QWidget* _availableBox = nullptr;
    platform::ui::Label* _availableLabel = nullptr;
    QWidget* _nowLiveBox = nullptr;
    QWidget* _upcomingBox = nullptr;
    platform::ui::Label* _upcomingLabel = nullptr;
};

} // namespace vx::attendee::courseOverview
