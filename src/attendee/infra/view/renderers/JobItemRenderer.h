#pragma once

#include "attendee/infra/view/renderers/ContentListRow.h"

namespace vx::flashproxy::job {
struct JobFDTO;
struct QualificationFDTO;
} // namespace vx::flashproxy::job
namespace vx::infra {
class BaseRichText;
}

namespace vx::attendee {

class CheckBoxAttendee;

// One job (a JobWrapperData): picture, title, description, the applied date,
// the kind label of mixed lists and the apply, briefcase and delete buttons.
// A tap on the row, or on the apply picture, views the job.
class JobItemRenderer : public ContentListItemRow {
    Q_OBJECT
public:
    static inline const QString DELETE_EVENT =
        QStringLiteral("deleteEvent_com.kestrova.attendee.infra.view.renderers.JobItemRenderer");
    static inline const QString ADD_TO_BRIEFCASE_ICON = QStringLiteral("add_to_briefcase");
    static inline const QString IN_BRIEFCASE_ICON = QStringLiteral("in_briefcase");
    static inline const QString APPLY_ICON = QStringLiteral("apply");
    static inline const QString DELETE_ICON = QStringLiteral("delete");

    explicit JobItemRenderer(QWidget* parent = nullptr, const ContentListRowStyle& style = ContentListRowStyle::standard());

    const std::shared_ptr<flashproxy::job::JobFDTO>& job() const { return _job; }
    bool isApplied() const { return _isApplied; }
    bool isInBriefcase() const { return _isInBriefcase; }

    infra::BaseRichText* description() const { return _description; }
    QWidget* appliedIndicationGroup() const { return _appliedGroup; }
    platform::ui::Label* appliedLabel() const { return _appliedLabel; }
    RowIconButton* applyBtn() const { return _applyBtn; }
    RowIconButton* addtobriefcaseBtn() const { return _briefcaseBtn; }
    RowIconButton* deleteBtn() const { return _deleteBtn; }

    void updateApplyIcon();
    void updateBriefcaseIcon();
    void updateDeleteIcon();

    void tapped() override;

protected:
    void createChildren() override;
    void apply() override;

private:
    std::shared_ptr<flashproxy::job::JobFDTO> _job;
    bool _isApplied = false;
    bool _isInBriefcase = false;
    bool _isDeleteEnabled = false;
    bool _isBriefcaseEnabled = false;
    bool _isSearchContentAllResults = false;
    infra::BaseRichText* _description = nullptr;
    RowIconButton* _icon = nullptr;
    QWidget* _appliedGroup = nullptr;
    platform::ui::Label* _appliedLabel = nullptr;
    RowIconButton* _applyBtn = nullptr;
    RowIconButton* _briefcaseBtn = nullptr;
    RowIconButton* _deleteBtn = nullptr;
};

// One qualification of a job in the job popup, with its check box. The tick
// is written into the record, which is the job's own object.
class JobQualificationItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    explicit JobQualificationItemRenderer(QWidget* parent = nullptr);

    // A null record leaves the row as it was.
    void setData(std::shared_ptr<flashproxy::job::QualificationFDTO> qualification);
    const std::shared_ptr<flashproxy::job::QualificationFDTO>& data() const { return _qualification; }
    CheckBoxAttendee* flagCheckBox() const { return _box; }

private:
    std::shared_ptr<flashproxy::job::QualificationFDTO> _qualification;
    CheckBoxAttendee* _box = nullptr;
};

} // namespace vx::attendee
