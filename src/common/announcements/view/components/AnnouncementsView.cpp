#include "common/announcements/view/components/AnnouncementsView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QAbstractItemModel>
#include <QLayout>
#include <QPainter>

namespace vx::common::announcements {

using namespace platform::ui;

const AnnouncementsListStyle& AnnouncementsListStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    LabelStyle date = LabelStyle::text(textRamp().tiny(), p.grip);
    LabelStyle empty = derive(LabelStyle::standard(), [&](LabelStyle& st) {
        st.alignment = Qt::AlignCenter;
        st.wordWrap = true;
    });
    static const AnnouncementsListStyle style{
        .row = {.padding = scaled(QMargins(8, 6, 8, 6)), .spacing = scaled(4), .align = {}},
        .separatorWidth = scaled(1),
        .separator = p.separator,
        .date = date,
        .empty = empty,
        .tabletSize = scaled(QSize(300, 340)),
    };
    return style;
}

AnnouncementsViewItemRenderer::AnnouncementsViewItemRenderer(QWidget* parent, const AnnouncementsListStyle& style)
    : Component(parent), _st(style)
{
    _text = new infra::BaseHTMLText(this);
    _date = new Label(this);
    _date->setSkinClass(SkinClass::of<LabelSkin>(_st.date));
    _visit = new Button(this);
    _visit->setLabel(infra::CaptionDictionary::instance().translate(QStringLiteral("attendee.announcements.visit.button"),
                                                                    QStringLiteral("Visit")));
    _visit->addEventListener(QString::fromLatin1(Button::CLICK), _visit, [this](Event& e) {
        e.stopPropagation();
        dispatchEvent(VISIT_CLICKED, true, _data);
    });
    Stack::column(this, _st.row).add(_text).add(_date).add(_visit, Qt::AlignLeft);
}

void AnnouncementsViewItemRenderer::setData(const Announcement& announcement, int row, int length)
{
    _data = announcement;
    const bool phone = platform::runtime::RunningDevice::isPhone();
    _separatorAbove = !phone;
    _separatorShown = phone ? row < length - 1 : row > 0;
    QMargins padding = _st.row.padding;
    if (_separatorShown && _separatorAbove)
        padding.setTop(padding.top() + _st.separatorWidth);
    else if (_separatorShown)
        padding.setBottom(padding.bottom() + _st.separatorWidth);
    layout()->setContentsMargins(padding);
    _text->setText(announcement && announcement->messageText ? announcement->messageText->displayName : QString());
    _date->setText(announcement && announcement->messageDate ? announcement->messageDate->dateDisplayName : QString());
    _visit->setVisible(announcement && announcement->messageLink);
    updateGeometry();
}

int AnnouncementsViewItemRenderer::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

QSize AnnouncementsViewItemRenderer::sizeHint() const
{
    return layout()->totalSizeHint();
}

void AnnouncementsViewItemRenderer::paintEvent(QPaintEvent*)
{
    if (!_separatorShown)
        return;
    QPainter painter(this);
    const int y = _separatorAbove ? 0 : height() - _st.separatorWidth;
    painter.fillRect(QRect(0, y, width(), _st.separatorWidth), _st.separator);
}

AnnouncementsView::AnnouncementsView(QWidget* parent, const AnnouncementsListStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("announcementsView"));
    setProperty("styleName", QStringLiteral("wideListPopup"));
}

AnnouncementsView::~AnnouncementsView() = default;

QSize AnnouncementsView::sizeHint() const
{
    if (platform::runtime::RunningDevice::isPhone() && parentWidget())
        return parentWidget()->size();
    return _st.tabletSize;
}

void AnnouncementsView::createChildren()
{
    _empty = new Label(infra::CaptionDictionary::instance().translate(QStringLiteral("attendee.announcements.none"),
                                                                      QStringLiteral("No announcements yet.")),
                       this);
    _empty->setSkinClass(SkinClass::of<LabelSkin>(_st.empty));
    _list = new WidgetList(this);
    _list->setObjectName(QStringLiteral("announcmentsList"));
    // One poll answer may carry hundreds of announcements.
    _list->setChangesTakenTogether(true);
    Stack::column(this).fill(_empty).fill(_list);
    addState(State(NONE).apply(
        [this] {
            _list->hide();
            _empty->show();
        },
        [] {}));
    addState(State(ANNOUNCEMENTS).apply(
        [this] {
            _empty->hide();
            _list->show();
        },
        [] {}));
    setCurrentState(NONE);
}

} // namespace vx::common::announcements
