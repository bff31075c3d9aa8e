/*
 * Shows a course's credit types as a scrolling list, each row with a name and its points, and
 * supplies a Close button for the window. setDataProvider stores the types and resets a model that
 * reports little more than their count; the row factory reads each row's data straight from the
 * stored list by index. The popup's height is measured from the row widgets, so new data also
 * calls for a new layout. Close only dispatches an event and leaves the closing to the listeners.
 */
#include "attendee/coursesHall/view/popups/CourseMultiCreditsPopupView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QAbstractListModel>
#include <QLocale>
#include <QPointer>

namespace vx::attendee::coursesHall {

using infra::caption;
using namespace platform::ui;

namespace {

LabelStyle nameStyle()
{
    return LabelStyle::text(platform::ui::textRamp().bold(), infra::attendeePalette().text, true);
}

LabelStyle pointsStyle()
{
    return LabelStyle::text(platform::ui::textRamp().caption(), infra::attendeePalette().listDetail, true);
}

} // namespace

// The style is kept by reference and must outlive the row.
CourseMultiCreditsPopupItemRenderer::CourseMultiCreditsPopupItemRenderer(QWidget* parent,
                                                                         const CourseDetailsPopupsStyle& style)
    : Component(parent), _st(style)
{
}

// Points 1.5 and 2 give "Credits: 1.5, 2" with the default caption. An empty list gives an empty
// text, without the caption.
QString CourseMultiCreditsPopupItemRenderer::pointsText(const flashproxy::course::CourseCreditTypeFDTO& type)
{
    QString text;
    const auto& points = type.creditPointsList;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (i == 0)
            text += caption("attendee.course.overview.multi.credits.text", "Credits") + QStringLiteral(": ");
        // The shortest form that reads back as the same number, so 0.1 shows as 0.1 and 2.0 as 2.
        text += QString::number(points.at(i), 'g', QLocale::FloatingPointShortest);
        if (i + 1 < points.size())
            text += QStringLiteral(", ");
    }
    return text;
}

void CourseMultiCreditsPopupItemRenderer::createChildren()
{
    _separator = new Divider(infra::attendeePalette().separator, this);
    _separator->setObjectName(QStringLiteral("separator"));
    _creditName = new Label(this);
    _creditName->setObjectName(QStringLiteral("creditName"));
    _creditName->setStyle(nameStyle());
    _creditPoints = new Label(this);
    _creditPoints->setObjectName(QStringLiteral("creditPoints"));
    _creditPoints->setStyle(pointsStyle());
    // The outer column has no padding, so the separator spans the row's full width; the inner one
    // insets the two labels.
    Stack column = Stack::column(this, {.padding = {}, .spacing = _st.rowSpacing, .align = {}});
    column.add(_separator);
    column.column({.padding = _st.rowPadding, .spacing = _st.rowSpacing, .align = {}}).add(_creditName).add(_creditPoints);
    apply();
}

void CourseMultiCreditsPopupItemRenderer::setData(const std::shared_ptr<flashproxy::course::CourseCreditTypeFDTO>& type,
                                                  int itemIndex)
{
    // A null type is ignored and the row keeps what it showed.
    if (!type)
        return;
    _type = type;
    _index = itemIndex;
    apply();
}

void CourseMultiCreditsPopupItemRenderer::apply()
{
    // Both createChildren and setData end here, and whichever comes second finds labels and data
    // present. The two may therefore run in either order.
    if (!_creditName || !_type)
        return;
    _creditName->setText(_type->name ? _type->name->displayName : QString());
    _creditPoints->setText(pointsText(*_type));
    // The line belongs above a row, so the first has none: three rows show two separators.
    _separator->setVisible(_index > 0);
}

// Gives the list its row count and a reset signal. data returns nothing because the row factory
// takes the types from the view itself.
class CourseMultiCreditsPopupView::Rows : public QAbstractListModel {
public:
    Rows(const CreditTypes& types, QObject* parent) : QAbstractListModel(parent), _types(types) {}
    // Rows have no children, so a valid parent counts zero.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(_types.size()); }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    // The rows only inform: none is an item to choose.
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::NoItemFlags; }
    // The reset calls are protected in QAbstractItemModel, so the view needs this public way to
    // them.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    // Refers to the view's own list, so the count follows each assignment to it.
    const CreditTypes& _types;
};

CourseMultiCreditsPopupView::CourseMultiCreditsPopupView(QWidget* parent, const CourseDetailsPopupsStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("CourseMultiCreditsPopupView"));
}

CourseMultiCreditsPopupView::~CourseMultiCreditsPopupView() = default;

QSize CourseMultiCreditsPopupView::sizeHint() const
{
    // As tall as its rows, up to the most; the list scrolls beyond.
    int rows = _st.padding.top() + _st.padding.bottom();
    // Before the list exists the loop does not run and only the padding counts.
    for (int i = 0; _creditsList && i < _creditsList->rowCount(); ++i)
        if (const QWidget* row = _creditsList->rowWidget(i))
            rows += row->hasHeightForWidth() ? row->heightForWidth(_st.creditsWidth) : row->sizeHint().height();
    // The least height is a third of the most. With the unscaled figures, 20 of padding and no
    // rows gives 100, two rows of 50 give 120, and ten of them, 520 in all, are cut to 300.
    return {_st.creditsWidth, std::clamp(rows, _st.creditsMaxHeight / 3, _st.creditsMaxHeight)};
}

void CourseMultiCreditsPopupView::createChildren()
{
    _creditsList = new WidgetList(this);
    _creditsList->setObjectName(QStringLiteral("creditsList"));
    // The view is the model's parent and so deletes it.
    _rows = new Rows(_types, this);
    _creditsList->setRowFactory([this](const QModelIndex& index) -> QWidget* {
        auto* row = new CourseMultiCreditsPopupItemRenderer;
        row->initialize();
        // An index beyond the stored types still gets a row widget, but an empty one.
        if (index.row() < _types.size())
            row->setData(_types.at(index.row()), index.row());
        return row;
    });
    _creditsList->setModel(_rows);
    Stack::column(this, {.padding = _st.padding, .spacing = 0, .align = {}}).fill(_creditsList);
}

void CourseMultiCreditsPopupView::setDataProvider(const CreditTypes& types)
{
    // _rows is made in createChildren, so the view must be initialized before the reset below.
    initialize();
    _types = types;
    _rows->reset();
    // Tells a surrounding layout that the size hint may have changed with the rows.
    updateGeometry();
}

CourseMultiCreditsPopupItemRenderer* CourseMultiCreditsPopupView::row(int index) const
{
    // Null before the list exists, or when it has no such row widget at that index.
    return _creditsList ? qobject_cast<CourseMultiCreditsPopupItemRenderer*>(_creditsList->rowWidget(index)) : nullptr;
}

void CourseMultiCreditsPopupView::closeClicked() { dispatchEvent(CLOSE_CLICKED); }

QList<infra::TitleWindowButtonObject> CourseMultiCreditsPopupView::popupButtons() const
{
    // The callback may be kept longer than the view; the QPointer then reads null and the press is
    // ignored.
    QPointer<CourseMultiCreditsPopupView> self(const_cast<CourseMultiCreditsPopupView*>(this));
    return {infra::TitleWindowButtonObject(caption("common.support.window.close", "Close"), QIcon(),
                                           [self](platform::ui::Event&) {
                                               if (self)
                                                   self->closeClicked();
                                           },
                                           "closeBtn", "small", infra::TitleWindowButtonObject::WHITE)};
}

} // namespace vx::attendee::coursesHall
