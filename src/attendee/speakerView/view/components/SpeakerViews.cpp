/*
 * Builds the speaker popup's content for both device kinds. A style is computed once per kind and
 * held by reference in the view, whose createChildren lays out a scrolling body with the biography
 * and the link. The phone view first builds a header row and then calls the shared createChildren,
 * which places that header above the scroller. Biography and link start hidden and are revealed
 * from outside once there is something to show; a tap on the link leaves the view only as a
 * LINK_CLICKED event.
 */
#include "attendee/speakerView/view/components/SpeakerViews.h"

#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Divider.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

namespace vx::attendee::speakerView {

using namespace platform::ui;

namespace {

// The link label: a tap raises LINK_CLICKED on the view.
class LinkLabel : public Label {
public:
    LinkLabel(BaseSpeakerView* view, QWidget* parent) : Label(parent), _view(view)
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Only a left-button release that is still inside the label counts, so dragging off the
        // link before letting go cancels the tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _view->dispatchEvent(BaseSpeakerView::LINK_CLICKED);
    }

private:
    BaseSpeakerView* _view;
};

// Works out all sizes and fonts for one device kind. The text styles form a chain: the job title
// derives from the name, and the link from the job title. A change to the name's style can
// therefore reach the other two, and the link inherits the job title's font and word wrap,
// differing only in colour.
SpeakerViewStyle makeStyle(bool phone)
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    LabelStyle name = LabelStyle::text(phone ? textRamp().headline(QFont::Bold) : textRamp().title(QFont::Bold), p.text);
    const LabelStyle jobTitle = derive(name, [&](LabelStyle& st) {
        st.font = phone ? textRamp().subtitle() : textRamp().caption();
        st.wordWrap = true;
    });
    const LabelStyle link = derive(jobTitle, [&](LabelStyle& st) { st.color = p.link; });
    return SpeakerViewStyle{
        .width = scaled(400),
        .bodyHeight = scaled(180),
        .body = {.padding = phone ? unscaled(QMargins(20, 20, 20, 20)) : scaled(QMargins(10, 8, 10, 8)),
                 .spacing = phone ? unscaled(16) : scaled(6),
                 .align = {}},
        .picture = phone ? unscaled(120) : scaled(50),
        .name = name,
        .jobTitle = jobTitle,
        .link = link,
        .separator = p.separator,
    };
}

QString displayName(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

} // namespace

const SpeakerViewStyle& SpeakerViewStyle::tablet()
{
    // A function-local static, so the palette and the scaling are read at the first call and later
    // changes to them do not reach this style. It lives until the program ends, which lets the
    // views keep a plain reference to it.
    static const SpeakerViewStyle style = makeStyle(false);
    return style;
}

const SpeakerViewStyle& SpeakerViewStyle::phone()
{
    static const SpeakerViewStyle style = makeStyle(true);
    return style;
}

BaseSpeakerView::BaseSpeakerView(bool phone, const SpeakerViewStyle& style, QWidget* parent)
    : Component(parent), _phone(phone), _st(style)
{
    setObjectName(phone ? QStringLiteral("speakerViewPhone") : QStringLiteral("speakerView"));
    setAutoFillBackground(true);
}

QSize BaseSpeakerView::sizeHint() const
{
    // On phones the view asks for its parent's whole area; without a parent it falls back to the
    // fixed width and body height, as tablets do.
    if (_phone && parentWidget())
        return parentWidget()->size();
    return {_st.width, _st.bodyHeight};
}

void BaseSpeakerView::createChildren()
{
    // Created without a parent, because the scroll area takes ownership of it in setWidget below.
    auto* body = new Component;
    _bioContainer = new QWidget(body);
    _bioContainer->setObjectName(QStringLiteral("speakerBioContainer"));
    _bio = new infra::BaseHTMLText(_bioContainer);
    _bio->setObjectName(QStringLiteral("speakerBio"));
    Stack::column(_bioContainer).add(_bio);
    // Hidden until there is a biography, so a speaker without one shows no empty block.
    _bioContainer->hide();
    auto* link = new LinkLabel(this, nullptr);
    link->setObjectName(QStringLiteral("speakerLink"));
    link->setSkinClass(SkinClass::of<LabelSkin>(_st.link));
    link->hide();
    _link = link;
    auto column = Stack::column(body, _st.body);
    column.add(_bioContainer);
    // The phone puts the link straight into the body, while the tablet wraps it in a group. On
    // tablets both the group and the link are hidden, so whoever reveals the link has to show
    // both.
    if (_phone) {
        link->setParent(body);
        column.add(link);
    } else {
        _linkGroup = new QWidget(body);
        _linkGroup->setObjectName(QStringLiteral("speakerLinkGroup"));
        link->setParent(_linkGroup);
        Stack::column(_linkGroup).add(link);
        _linkGroup->hide();
        column.add(_linkGroup);
    }
    column.rest();
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, so with the horizontal bar off a long biography
    // scrolls vertically only.
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(body);
    auto outer = Stack::column(this, {.padding = {}, .spacing = 1, .align = {}});
    // Set only when a subclass created its header before calling this method.
    if (_header)
        outer.add(_header);
    outer.fill(scroller);
}

void BaseSpeakerView::paintEvent(QPaintEvent*)
{
    // Phones draw no separator, and before createChildren has installed a layout there is nothing
    // to separate.
    if (_phone || !layout())
        return;
    // The separator line above the body.
    QPainter painter(this);
    platform::ui::paintRule(painter, rect(), _st.separator, Qt::TopEdge);
}

SpeakerViewPhone::SpeakerViewPhone(QWidget* parent) : BaseSpeakerView(true, SpeakerViewStyle::phone(), parent) {}

void SpeakerViewPhone::createChildren()
{
    _header = new QWidget(this);
    _header->setObjectName(QStringLiteral("speakerHeader"));
    _image = new ImageView(_header);
    _image->setObjectName(QStringLiteral("image"));
    _image->setFixedSize(_st.picture, _st.picture);
    _image->setFillMode(ImageView::FillMode::Fit);
    _name = new Label(_header);
    _name->setObjectName(QStringLiteral("spname"));
    _name->setSkinClass(SkinClass::of<LabelSkin>(_st.name));
    _jobTitle = new Label(_header);
    _jobTitle->setObjectName(QStringLiteral("jobTitle"));
    _jobTitle->setSkinClass(SkinClass::of<LabelSkin>(_st.jobTitle));
    auto row = Stack::row(_header, _st.body);
    row.add(_image);
    row.column({.padding = {}, .spacing = _st.body.spacing / 2, .align = Qt::AlignVCenter}).add(_name).add(_jobTitle);
    // Must come last: the shared method reads _header while building the outer column, and a
    // header assigned afterwards would never be added to it.
    BaseSpeakerView::createChildren();
}

void SpeakerViewPhone::setSpeaker(const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker,
                                  const QString& pictureUrl)
{
    // The labels and the image are null until createChildren has run, so the view is initialized
    // before they are touched. A null speaker blanks both texts.
    initialize();
    _name->setText(speaker ? displayName(speaker->name) : QString());
    _jobTitle->setText(speaker ? displayName(speaker->title) : QString());
    _image->setSource(pictureUrl);
}

} // namespace vx::attendee::speakerView
