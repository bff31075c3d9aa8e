#pragma once

#include "attendee/coursesHall/view/popups/CourseMoreDetailsView.h"
#include "platform/ui/Label.h"

#include <QList>
#include <memory>

namespace vx::flashproxy::course {
struct CourseCreditTypeFDTO;
}
namespace vx::platform::ui {
class WidgetList;
}

namespace vx::attendee::coursesHall {

using CreditTypes = QList<std::shared_ptr<flashproxy::course::CourseCreditTypeFDTO>>;

// One credit type: its name, and its amounts after "Credits: ", separated by
// ", "; a line above every row but the first.
class CourseMultiCreditsPopupItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    explicit CourseMultiCreditsPopupItemRenderer(QWidget* parent = nullptr,
                                                 const CourseDetailsPopupsStyle& style = CourseDetailsPopupsStyle::standard());

    // None leaves the row as it was.
    void setData(const std::shared_ptr<flashproxy::course::CourseCreditTypeFDTO>& type, int itemIndex);
    platform::ui::Label* creditName() const { return _creditName; }
    platform::ui::Label* creditPoints() const { return _creditPoints; }
    QWidget* separator() const { return _separator; }

    // The amounts line of a type.
    static QString pointsText(const flashproxy::course::CourseCreditTypeFDTO& type);

protected:
    void createChildren() override;

private:
    void apply();

    const CourseDetailsPopupsStyle& _st;
    std::shared_ptr<flashproxy::course::CourseCreditTypeFDTO> _type;
    int _index = 0;
    platform::ui::Label* _creditName = nullptr;
    platform::ui::Label* _creditPoints = nullptr;
    QWidget* _separator = nullptr;
};

// The "Available Credits" popup's body: the credit types in the order given;
// "Close" in the window's bar.
class CourseMultiCreditsPopupView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString CLOSE_CLICKED =
        QStringLiteral("close_clicked_com.kestrova.attendee.coursesHall.view.popups.CourseMultiCreditsPopupView");

    explicit CourseMultiCreditsPopupView(QWidget* parent = nullptr,
                                         const CourseDetailsPopupsStyle& style = CourseDetailsPopupsStyle::standard());
    ~CourseMultiCreditsPopupView() override;

    platform::ui::WidgetList* creditsList() const { return _creditsList; }
    void setDataProvider(const CreditTypes& types);
    const CreditTypes& dataProvider() const { return _types; }
    CourseMultiCreditsPopupItemRenderer* row(int index) const;

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    void closeClicked();
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    class Rows;

    const CourseDetailsPopupsStyle& _st;
    CreditTypes _types;
    platform::ui::WidgetList* _creditsList = nullptr;
    Rows* _rows = nullptr;
};

} // namespace vx::attendee::coursesHall
