#pragma once

#include "attendee/infra/view/components/ItemPopupsStyle.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::flashproxy::job {
struct JobFDTO;
}
namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee {

class JobQualificationItemRenderer;

// The job popup's content: the job's description beside the check boxes of
// its qualifications, and the window buttons Add to Briefcase (when
// isDisplayingBriefcaseButton is set before the window opens) and Apply.
// The buttons raise JobsEvent's SEND_TO_BRIEFCASE_EVENT and APPLY_EVENT on
// the view, without a job and without bubbling: its mediator knows the job.
class JobDisplay : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit JobDisplay(QWidget* parent = nullptr, const JobDisplayStyle& style = JobDisplayStyle::standard());

    bool isDisplayingBriefcaseButton = false;

    // The description, and the job's own qualification records as check
    // boxes (ticks are written into them); without qualifications the
    // description takes the whole width.
    void setJob(const std::shared_ptr<flashproxy::job::JobFDTO>& job);

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override { return _st.size; }

    QWidget* descriptionScroller() const { return _descriptionScroller; }
    infra::BaseHTMLText* description() const { return _description; }
    QWidget* qualificationsSeparator() const { return _separator; }
    QWidget* qualificationsGroup() const { return _qualificationsGroup; }
    QWidget* qualificationsList() const { return _qualificationsList; }
    platform::ui::Label* descriptionLabel() const { return _descriptionLabel; }
    platform::ui::Label* qualificationsLabel() const { return _qualificationsLabel; }
    QList<JobQualificationItemRenderer*> qualificationRows() const;

private:
    const JobDisplayStyle& _st;
    QWidget* _descriptionScroller;
    platform::ui::Label* _descriptionLabel;
    infra::BaseHTMLText* _description;
    QWidget* _separator;
    QWidget* _qualificationsGroup;
    platform::ui::Label* _qualificationsLabel;
    QWidget* _qualificationsList;
    QWidget* _qualificationRows;
};

} // namespace vx::attendee
