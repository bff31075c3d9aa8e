/*
 * Stacks a back link, a separator line and a scrolling form. layoutParts places the link and the
 * form and leaves a gap between them, into which paintEvent draws the line, so both have to use
 * the same spacing. The two user actions leave by different ways: the window's button dispatches
 * from the view, while a tap on the link is caught by the event filter and dispatched from the
 * link.
 */
#include "attendee/networking/view/components/search/AdvancedSearchView.h"

#include "attendee/infra/view/forms/DynamicRegForm.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScroller>

namespace vx::attendee::networking {

using namespace platform::ui;

const AdvancedSearchViewStyle& AdvancedSearchViewStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    // Built once, on the first call; later calls return the same colours and sizes.
    static const AdvancedSearchViewStyle style = [&] {
        LabelStyle back = LabelStyle::text(textRamp().subtitle(), p.advancedBackLink);
        back.font.setUnderline(true);
        return AdvancedSearchViewStyle{
            .padding = scaled(QMargins(10, 8, 10, 8)),
            .spacing = scaled(6),
            .separator = 1,
            .searchIconSize = scaled(QSize(12, 12)),
            .preferred = scaled(QSize(600, 400)),
            .separatorColour = p.separator,
            .backLink = back,
            .searchIcon = Icon(QStringLiteral(":/assets/attendee/networking/people/search.svg"), p.text),
        };
    }();
    return style;
}

// Only a reference to the style is kept, so it must live longer than the view.
AdvancedSearchView::AdvancedSearchView(QWidget* parent, const AdvancedSearchViewStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("advancedSearchView"));
}

AdvancedSearchView::~AdvancedSearchView() = default;

void AdvancedSearchView::createChildren()
{
    _backLink = new Label(infra::caption("attendee.networking.advanced.search.back", "Back to people"), this);
    _backLink->setObjectName(QStringLiteral("backLink"));
    _backLink->setStyle(_st.backLink);
    _backLink->setCursor(Qt::PointingHandCursor);
    _backLink->installEventFilter(this);
    _scroller = new QScrollArea(this);
    _scroller->setObjectName(QStringLiteral("formScroller"));
    _scroller->setFrameShape(QFrame::NoFrame);
    // The form follows the viewport's width down to its own minimum, so it needs no horizontal
    // bar.
    _scroller->setWidgetResizable(true);
    _scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This gesture reacts to touch only; dragging with a mouse doesn't scroll the form.
    QScroller::grabGesture(_scroller->viewport(), QScroller::TouchGesture);
    // Made without a parent because setWidget takes ownership: the form is deleted with the scroll
    // area.
    _searchForm = new DynamicRegForm;
    _searchForm->setObjectName(QStringLiteral("searchForm"));
    _scroller->setWidget(_searchForm);
    layoutParts();
}

bool AdvancedSearchView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _backLink && event->type() == QEvent::MouseButtonRelease) {
        _backLink->dispatchEvent(BACK_LINK_CLICKED);
        // The release ends here and doesn't reach the label; all other events take the usual way.
        return true;
    }
    return Component::eventFilter(watched, event);
}

QList<infra::TitleWindowButtonObject> AdvancedSearchView::popupButtons() const
{
    // The cast lets a const method hand out a callback that dispatches. It captures a bare
    // pointer, so the view must still exist when the button is clicked.
    auto* self = const_cast<AdvancedSearchView*>(this);
    return {infra::TitleWindowButtonObject(
        infra::caption("attendee.networking.advanced.search.search.button", "Search"),
        _st.searchIcon.toQIcon(_st.searchIconSize), [self](Event&) { self->dispatchEvent(SEARCH_CLICKED_EVENT); })};
}

QSize AdvancedSearchView::sizeHint() const
{
    return _st.preferred;
}

void AdvancedSearchView::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

void AdvancedSearchView::layoutParts()
{
    if (!_backLink)
        return;
    const QRect inner = rect().marginsRemoved(_st.padding);
    const int h = _backLink->sizeHint().height();
    _backLink->setGeometry(inner.left(), inner.top(), _backLink->sizeHint().width(), h);
    // Room for the line with equal spacing above and below. Unscaled, with a link 20 high: 8 + 20
    // + 6 + 1 + 6 = 41 is the top of the form, and the line lies at 34.
    const int top = inner.top() + h + _st.spacing + _st.separator + _st.spacing;
    // In a view too low for the form the height stops at 0 and doesn't turn negative.
    _scroller->setGeometry(inner.left(), top, inner.width(), std::max(0, inner.bottom() + 1 - top));
}

void AdvancedSearchView::paintEvent(QPaintEvent*)
{
    if (!_backLink)
        return;
    // The separator line under the back link.
    QPainter p(this);
    // Taken from the link's placed geometry, so layoutParts must have run for the line to fall
    // into the gap.
    const int y = _backLink->geometry().bottom() + 1 + _st.spacing;
    p.fillRect(QRect(_st.padding.left(), y, width() - _st.padding.left() - _st.padding.right(), _st.separator),
               _st.separatorColour);
}

} // namespace vx::attendee::networking
