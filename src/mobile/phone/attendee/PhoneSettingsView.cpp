/*
 * Builds the phone's settings screen as a column of tappable rows inside a scroll area.
 * createChildren makes the rows, marks which of them open and close a group, and then calls
 * layoutRows, which stacks the rows that are not hidden and sizes the scrolled content to fit. A
 * row uses the same marks to choose its round corners and its divider, so marks and positions must
 * be kept in step. A tap sends the row's event name upwards as a bubbling event, so a listener on
 * the view can hear it.
 */
#include "mobile/phone/attendee/PhoneSettingsView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/phone/PhoneLook.h"
#include "mobile/phone/TriangleFacingRight.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/Shapes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

namespace vx::mobile {

using namespace platform::ui;

const PhoneSettingsStyle& PhoneSettingsStyle::standard()
{
    // Filled on the first call and shared from then on; each view and row takes its own copy.
    static const PhoneSettingsStyle style = [] {
        PhoneSettingsStyle st;
        st.rowHeight = scaled(44);
        st.rowMinimumWidth = scaled(200);
        st.size = scaled(QSize(320, 480));
        st.padding = scaled(10);
        st.groupGap = scaled(16);
        st.radius = scaled(8);
        st.font = textRamp().heading();
        st.text = infra::attendeePalette().phoneSettingsText;
        st.background = phoneLook().eggShell;
        st.row = infra::attendeePalette().phoneSettingsRow;
        st.rowPressed = infra::attendeePalette().phoneSettingsRowPressed;
        st.divider = phoneLook().divideLine;
        return st;
    }();
    return style;
}

// ---- PhoneSettingsRow -------------------------------------------------------

PhoneSettingsRow::PhoneSettingsRow(const PhoneSettingsStyle& style, QString eventName, QWidget* parent)
    : Component(parent), _st(style), _eventName(std::move(eventName)), _label(new Label(this)),
      _chevron(new TriangleFacingRight(this))
{
    // The member is used because the parameter has been moved from. The object name equals the
    // event name, so a row can be found by its event.
    setObjectName(_eventName);
    LabelStyle text = LabelStyle::text(_st.font, _st.text);
    _label->setSkinClass(SkinClass::of<LabelSkin>(text));
    // Presses on the caption or the chevron must reach the row, which does the tap handling and
    // tests the release against its own rectangle.
    _label->setAttribute(Qt::WA_TransparentForMouseEvents);
    _chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PhoneSettingsRow::setIsFirst(bool first)
{
    _isFirst = first;
    update();
}

void PhoneSettingsRow::setIsLast(bool last)
{
    _isLast = last;
    update();
}

QSize PhoneSettingsRow::sizeHint() const
{
    return QSize(_st.rowMinimumWidth, _st.rowHeight);
}

void PhoneSettingsRow::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    const QSize chevron = _chevron->sizeHint();
    _chevron->setGeometry(width() - _st.padding - chevron.width(), (height() - chevron.height()) / 2, chevron.width(),
                          chevron.height());
    // With width 300, padding 10 and a chevron 8 wide, the chevron stands at 282 and the label is
    // 262 wide, ending at 272, one padding before it.
    _label->setGeometry(_st.padding, 0, std::max(0, _chevron->x() - 2 * _st.padding), height());
}

void PhoneSettingsRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    // A row that is both first and last, such as logout, is rounded at both ends; a middle row has
    // square corners.
    p.fillPath(platform::ui::roundedEnds(box, _isFirst ? _st.radius : 0, _isLast ? _st.radius : 0),
               _down ? _st.rowPressed : _st.row);
    // The divider separates rows of one group, so the last row has none. It begins at the
    // caption's left edge.
    if (!_isLast)
        platform::ui::paintRule(p, box.adjusted(_st.padding, 0, 0, 0), _st.divider);
}

void PhoneSettingsRow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The event stays accepted, so Qt sends the matching release to this row even if the pointer
    // has left it by then.
    _down = true;
    update();
}

void PhoneSettingsRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before _down is cleared. Sliding off the row before letting go cancels the tap.
    const bool tapped = _down && rect().contains(event->position().toPoint());
    _down = false;
    update();
    // Sent last, so listeners find the row already back in its released state.
    if (tapped)
        dispatchEvent(_eventName, true);
}

// ---- PhoneSettingsView ------------------------------------------------------

PhoneSettingsView::PhoneSettingsView(const PhoneSettingsStyle& style, QWidget* parent) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("PhoneSettingsView"));
}

PhoneSettingsView::~PhoneSettingsView() = default;

void PhoneSettingsView::createChildren()
{
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scroller"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // layoutRows sets the content's size itself; a resizable widget would be sized by the scroll
    // area instead.
    scroll->setWidgetResizable(false);
    scroll->viewport()->setAutoFillBackground(false);
    // Made without a parent because setWidget takes ownership and moves it into the viewport, a
    // nesting that layoutRows relies on.
    _content = new QWidget;
    scroll->setWidget(_content);
    // Set after setWidget, which fills the widget's background.
    _content->setAutoFillBackground(false);
    const auto& captions = infra::CaptionDictionary::instance();
    const auto row = [&](const QString& event, const char* key, const char* text) {
        auto* r = new PhoneSettingsRow(_st, event, _content);
        // Rows with a null key start without a caption; touLabel and ppLable give access to their
        // labels.
        if (key)
            r->label()->setText(captions.translate(QString::fromLatin1(key), QString::fromUtf8(text)));
        return r;
    };
    _support = row(PHONE_OPEN_SUPPORT_EVENT, "phone.settings.support", "Support");
    _announcements = row(PHONE_OPEN_ANNOUNCEMENTS__EVENT, "phone.settings.announcements", "Announcements");
    _changeLang = row(PHONE_OPEN_CHANGE_LANGUAGES_EVENT, "phone.settings.language", "Language");
    _help = row(PHONE_OPEN_HELP_EVENT, "phone.settings.help", "Help");
    _about = row(PHONE_OPEN_ABOUT_EVENT, "phone.settings.about", "About");
    _refresh = row(PHONE_OPEN_REFRESH_EVENT, "phone.settings.refresh", "Refresh");
    _tou = row(PHONE_OPEN_TOU, nullptr, "");
    _privcyPolicy = row(PHONE_OPEN_PRIVACY_POLICY, nullptr, "");
    _logout = row(PHONE_OPEN_LOGOUT_EVENT, "phone.settings.logout", "Logout");
    // Groups: support to language, help to refresh, the two documents, logout.
    for (PhoneSettingsRow* first : {_support, _help, _tou, _logout})
        first->setIsFirst(true);
    for (PhoneSettingsRow* last : {_changeLang, _refresh, _privcyPolicy, _logout})
        last->setIsLast(true);
    layoutRows();
}

Label* PhoneSettingsView::touLabel() const
{
    // Null until createChildren has made the rows.
    return _tou ? _tou->label() : nullptr;
}

Label* PhoneSettingsView::ppLable() const
{
    return _privcyPolicy ? _privcyPolicy->label() : nullptr;
}

QList<PhoneSettingsRow*> PhoneSettingsView::rows() const
{
    return {_support, _announcements, _changeLang, _help, _about, _refresh, _tou, _privcyPolicy, _logout};
}

void PhoneSettingsView::setSupportShown(bool shown)
{
    // The rows are null before createChildren has run, so the view is initialized before they are
    // touched.
    initialize();
    _support->setVisible(shown);
    _announcements->setIsFirst(!shown);
    _announcements->update();
    layoutRows();
}

QSize PhoneSettingsView::sizeHint() const
{
    return _st.size;
}

void PhoneSettingsView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    layoutRows();
}

void PhoneSettingsView::layoutRows()
{
    // A resize can come before the children exist.
    if (!_content)
        return;
    // The content's parent is the viewport, and the viewport's parent is the scroll area.
    auto* scroll = static_cast<QScrollArea*>(_content->parentWidget()->parentWidget());
    scroll->setGeometry(rect());
    // The rows take the screen's width; the column scrolls only up and down.
    const int width = std::max(0, this->width() - 2 * _st.padding);
    int y = _st.padding;
    for (PhoneSettingsRow* r : rows()) {
        // A hidden row leaves no gap, so the rows below move up.
        if (r->isHidden())
            continue;
        // The topmost group gets no gap above it. With padding 10, rows of 44 and a gap of 16, the
        // first three rows start at 10, 54 and 98, and help at 142 + 16 = 158.
        if (r->isFirst() && y > _st.padding)
            y += _st.groupGap;
        r->setGeometry(_st.padding, y, width, _st.rowHeight);
        y += _st.rowHeight;
    }
    _content->resize(width + 2 * _st.padding, y + _st.padding);
}

void PhoneSettingsView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), _st.background);
}

} // namespace vx::mobile
