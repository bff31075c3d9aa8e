#pragma once

#include "attendee/infra/view/renderers/ContentListRow.h"

namespace vx::flashproxy::files {
struct FileFDTO;
}
namespace vx::platform::ui {
class ImageView;
}

namespace vx::attendee {

// One file (a FileWrapperData) of every list of files: type picture, title,
// size, rating, the kind label of mixed lists and the Abstract, briefcase
// and delete buttons the record allows. A tap on the row views the file;
// the buttons and the rating never also count as a tap on the row.
class FileViewItemRenderer : public ContentListItemRow {
    Q_OBJECT
public:
    static inline const QString DELETE_EVENT =
        QStringLiteral("deleteEvent_com.kestrova.attendee.files.view.renderers.FileViewItemRenderer");
    static inline const QString ADD_TO_BRIEFCASE_ICON = QStringLiteral("add_to_briefcase");
    static inline const QString IN_BRIEFCASE_ICON = QStringLiteral("in_briefcase");
    static inline const QString ABSTRACT_ICON = QStringLiteral("abstract");
    static inline const QString DELETE_ICON = QStringLiteral("delete");

    explicit FileViewItemRenderer(QWidget* parent = nullptr,
                                  const ContentListRowStyle& style = ContentListRowStyle::standard());

    const std::shared_ptr<flashproxy::files::FileFDTO>& file() const { return _file; }
    bool isWithDescription() const { return _isWithDescription; }
    bool isInBriefcase() const { return _isInBriefcase; }

    platform::ui::ImageView* icon() const { return _icon; }
    platform::ui::Label* sizeLabel() const { return _size; }
    QWidget* sizeSeparator() const { return _sizeSeparator; }
    RowIconButton* abstractBtn() const { return _abstractBtn; }
    RowIconButton* addtobriefcaseBtn() const { return _briefcaseBtn; }
    RowIconButton* deleteBtn() const { return _deleteBtn; }

    void updateAbstractButton();
    void updateDeleteButton();
    void updateBriefcaseIcon();
    // The separator stands between a size and a rating only.
    void updateRatingValue(const std::shared_ptr<flashproxy::RatingInfoFDTO>& rating) override;

    void tapped() override;

protected:
    void createChildren() override;
    void apply() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void vote(int stars);

    std::shared_ptr<flashproxy::files::FileFDTO> _file;
    bool _isWithDescription = false;
    bool _isInBriefcase = false;
    bool _isDeleteEnabled = false;
    bool _isBriefcaseEnabled = false;
    platform::ui::ImageView* _icon = nullptr;
    platform::ui::Label* _size = nullptr;
    QWidget* _sizeSeparator = nullptr;
    QWidget* _actionButtons = nullptr;
    RowIconButton* _abstractBtn = nullptr;
    RowIconButton* _briefcaseBtn = nullptr;
    RowIconButton* _deleteBtn = nullptr;
};

} // namespace vx::attendee
