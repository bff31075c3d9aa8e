/*
 * Draws one agenda row and turns taps on it into bubbling events. The constructor builds the whole
 * widget tree once; setData() then stores a row and draw() fills, shows or hides the existing
 * parts from it. Taps on the small areas go to their own callbacks, and taps elsewhere on the row
 * end in tapRow(). Hover, press and the my-agenda highlight meet in the component's current state,
 * which paintEvent() reads to choose the fill. Whether the description is open is kept in the
 * row's data, not in the widget.
 */
#include "attendee/agenda/view/renderers/AgendaEventItemRenderer.h"

#include "attendee/agenda/model/AgendaEventData.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/agenda/pub/AgendaRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::agenda {

using namespace platform::ui;

namespace {

QString caption(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

// A missing text gives an empty string, so callers can set labels without a null check.
QString shown(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

// Takes the style by value, so recolouring never touches the shared row style it was copied from.
LabelStyle coloured(LabelStyle style, const QColor& colour)
{
    style.color = colour;
    return style;
}

// A tappable part of the row; its taps do not reach the row.
class TapArea : public Component {
public:
    // Without an icon callback the area paints nothing itself and serves only as a tap target
    // around its label.
    TapArea(QWidget* parent, std::function<void()> onTap, std::function<void(QPainter&, const QRect&)> icon = {})
        : Component(parent), _onTap(std::move(onTap)), _icon(std::move(icon))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Accepting the press stops Qt from passing it up to the row, and makes this widget the one
    // that gets the release.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        // Qt sends the release here even when the pointer has left the area, so the position check
        // lets a user cancel a tap by dragging off it.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
            _onTap();
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!_icon)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The icon is a square at the left edge, centred vertically and never taller than the
        // area. With a height of 20 and an icon size of 12, side is 12 and the top is (20 - 12) /
        // 2 = 4.
        const int side = qMin(height(), AgendaRowStyle::standard().icon);
        _icon(painter, QRect(0, (height() - side) / 2, side, side));
    }

private:
    std::function<void()> _onTap;
    std::function<void(QPainter&, const QRect&)> _icon;
};


} // namespace

// Built on the first call and shared from then on, so palette colours and scaled sizes are those
// in force at that moment. The dot and dotPitch members are not set here and keep their defaults
// of 1 and 4.
const AgendaRowStyle& AgendaRowStyle::standard()
{
    static const AgendaRowStyle style = [] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        LabelStyle base = LabelStyle::text(textRamp().footnote(), p.agendaText, false);
        const LabelStyle group = derive(base, [&](LabelStyle& st) {
            st.font = textRamp().caption(QFont::Bold);
            st.color = p.text;
        });
        const LabelStyle title = derive(base, [&](LabelStyle& st) { st.font = textRamp().bold(); });
        const LabelStyle button = derive(base, [&](LabelStyle& st) { st.wordWrap = false; st.color = p.link; });
        return AgendaRowStyle{
            .padding = scaled(QMargins(8, 6, 8, 6)),
            .spacing = scaled(4),
            .timeColumn = scaled(80),
            .buttonWidth = scaled(110),
            .icon = scaled(12),
            .group = group,
            .time = base,
            .title = title,
            .text = base,
            .button = button,
            .timeText = p.agendaText,
            .titleOver = p.agendaTitleOver,
            .live = p.agendaLive,
            .normalFill = p.agendaRowFill,
            .overFill = p.agendaRowOver,
            .selectedFill = p.agendaRowSelected,
            .dots = p.agendaDots,
            .iconAdd = p.agendaAdd,
            .iconRemove = p.agendaRemove,
            .add = Icon({{QStringLiteral(":/assets/attendee/agenda/sign_ground.svg"), p.agendaAdd},
                         {QStringLiteral(":/assets/attendee/agenda/plus.svg"), p.agendaMarkGlyph}}),
            .remove = Icon({{QStringLiteral(":/assets/attendee/agenda/sign_ground.svg"), p.agendaRemove},
                            {QStringLiteral(":/assets/attendee/agenda/minus.svg"), p.agendaMarkGlyph}}),
            .bell = Icon(QStringLiteral(":/assets/attendee/agenda/bell.svg"), button.color),
        };
    }();
    return style;
}

// The style is kept by reference, not copied, so one passed in by a caller must outlive the row.
AgendaEventItemRenderer::AgendaEventItemRenderer(QWidget* parent, const AgendaRowStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("agendaEventItemRenderer"));
    // These names are compared as plain strings in paintEvent(); a state it does not recognise
    // gets the normal fill.
    addState(State(QStringLiteral("normal")));
    addState(State(QStringLiteral("hovered")));
    addState(State(QStringLiteral("selected")));
    setCurrentState(QStringLiteral("normal"));

    const auto label = [this](const LabelStyle& st, const char* name, QWidget* parent) {
        auto* l = new Label(parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setSkinClass(SkinClass::of<LabelSkin>(st));
        // Labels let the mouse through, so a tap on a caption lands on the tap area or the row
        // beneath it.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    _groupHeader = label(_st.group, "groupHeaderLabel", this);
    _body = new QWidget(this);
    // The body itself stays open to the mouse, since its tap areas need it. A plain QWidget
    // ignores presses, so those on empty space move on to the row.
    _body->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    _scheduleGroup = new QWidget(_body);
    _scheduleGroup->setObjectName(QStringLiteral("scheduleGroup"));
    _scheduleGroup->setFixedWidth(_st.timeColumn);
    _scheduleGroup->setAttribute(Qt::WA_TransparentForMouseEvents);
    _schedule = label(_st.time, "scheduleLabel", _scheduleGroup);
    _status = label(_st.time, "scheduleStatusLabel", _scheduleGroup);
    _title = label(_st.title, "titleLabel", _body);
    _speakers = label(_st.text, "speakersLabel", _body);
    _track = label(_st.text, "trackLabel", _body);
    _description = new infra::BaseHTMLText(_body);
    _description->setObjectName(QStringLiteral("descriptionLabel"));
    _moreDetails = new TapArea(_body, [this] { toggleDescription(); });
    _moreDetails->setObjectName(QStringLiteral("moreDetails"));
    _moreDetailsLabel = label(_st.button, "moreDetailsLabel", _moreDetails);
    Stack::row(_moreDetails).add(_moreDetailsLabel).rest();
    // The icon callback reads _inMyAgendaIcon at paint time, so whoever changes that string must
    // also repaint the button.
    _inMyAgendaButton = new TapArea(_body, [this] { dispatchEvent(MY_AGENDA_CHANGE_EVENT, true); },
                                    [this](QPainter& p, const QRect& r) {
                                        const bool remove = _inMyAgendaIcon == ICON_REMOVE;
                                        (remove ? _st.remove : _st.add).paint(p, QRectF(r));
                                    });
    _inMyAgendaButton->setObjectName(QStringLiteral("inMyAgendaButton"));
    _inMyAgendaLabel = label(_st.button, "inMyAgendaLabel", _inMyAgendaButton);
    // The left padding keeps the label clear of the painted icon: before scaling, 12 for the icon
    // plus 4 of spacing puts the text at 16.
    Stack::row(_inMyAgendaButton, {.padding = QMargins(_st.icon + _st.spacing, 0, 0, 0), .spacing = 0, .align = {}})
        .add(_inMyAgendaLabel)
        .rest();
    _reminderButton = new TapArea(_body, [this] { dispatchEvent(REMINDER_EVENT, true); },
                                  [this](QPainter& p, const QRect& r) { _st.bell.paint(p, QRectF(r)); });
    _reminderButton->setObjectName(QStringLiteral("reminderButton"));
    auto* reminderLabel = label(_st.button, "reminderLabel", _reminderButton);
    reminderLabel->setText(caption(QStringLiteral("agenda.button.reminder"), QStringLiteral("Reminder")));
    Stack::row(_reminderButton, {.padding = QMargins(_st.icon + _st.spacing, 0, 0, 0), .spacing = 0, .align = {}})
        .add(reminderLabel)
        .rest();

    Stack::column(_scheduleGroup, {.padding = {}, .spacing = _st.spacing, .align = Qt::AlignTop}).add(_schedule).add(_status);
    auto row = Stack::row(_body, {.padding = {}, .spacing = _st.spacing * 2, .align = {}});
    row.add(_scheduleGroup);
    row.column({.padding = {}, .spacing = _st.spacing, .align = Qt::AlignTop})
        .add(_title)
        .add(_speakers)
        .add(_track)
        .add(_moreDetails)
        .add(_description);
    row.add(fixedWidth(new QWidget(_body), 0));
    auto buttons = row.column({.padding = {}, .spacing = _st.spacing, .align = Qt::AlignTop});
    buttons.add(fixedWidth(_inMyAgendaButton, _st.buttonWidth)).add(fixedWidth(_reminderButton, _st.buttonWidth));
    Stack::column(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}}).add(_groupHeader).add(_body);
}

// Before creation is complete the drawing is put off. The deferred call reads _data when it runs,
// so if setData() is called twice by then, the later row is the one shown.
void AgendaEventItemRenderer::setData(const std::shared_ptr<AgendaEventData>& data)
{
    _data = data;
    if (isCreationComplete())
        draw();
    else
        callLater([this] { draw(); });
}

void AgendaEventItemRenderer::draw()
{
    // Without a row or its agenda item nothing is touched, and the labels keep their last
    // contents.
    if (!_data || !_data->agendaItem)
        return;
    const auto& item = *_data->agendaItem;
    _groupHeader->setText(shown(item.groupName));
    _groupHeader->setVisible(_data->isFirstInGroup);
    _schedule->setText(item.schedule);
    _schedule->setVisible(!item.schedule.isEmpty());
    _scheduleGroup->layout()->setAlignment(item.schedule.isEmpty() ? Qt::AlignVCenter : Qt::AlignTop);
    // The status is optional. When it is absent the label is only hidden, and its old text stays
    // unseen until a later row replaces it.
    _status->setVisible(bool(item.agendaStatus));
    if (item.agendaStatus) {
        _status->setText(item.agendaStatus->displayName);
        // The colour is set on every draw, because the same renderer may have shown a live item
        // before.
        _status->setSkinClass(SkinClass::of<LabelSkin>(coloured(_st.time, item.nowLive ? _st.live : _st.timeText)));
    }
    _speakers->setText(shown(item.speakerNames));
    _speakers->setVisible(bool(item.speakerNames));
    // The reminder is offered only for items that have an outlookParam.
    _reminderButton->setVisible(!item.outlookParam.isEmpty());
    _title->setText(shown(item.title));
    _track->setText(shown(item.track));
    _track->setVisible(bool(item.track));
    const QString description = shown(item.description);
    // An empty description hides the toggle, and showDescription() below keeps the text closed
    // even if the row is marked as expanded.
    _moreDetails->setVisible(!description.isEmpty());
    if (!description.isEmpty())
        _description->setText(description);
    showDescription();
    // Only an item in the user's agenda can look selected, and then only while the row asks for
    // the highlight.
    if (item.inMyAgenda) {
        _inMyAgendaIcon = ICON_REMOVE;
        _inMyAgendaLabel->setText(caption(QStringLiteral("agenda.button.label.remove.agenda"), QStringLiteral("Remove")));
        _selectedLook = _data->isMyAgendaHighlighted;
    } else {
        _inMyAgendaIcon = ICON_ADD;
        _inMyAgendaLabel->setText(
            caption(QStringLiteral("agenda.button.label.add.agenda"), QStringLiteral("Add to my agenda")));
        _selectedLook = false;
    }
    // Selected wins over hovered, and hovered over normal: a highlighted row stays selected with
    // the pointer on it, while an ordinary one under the pointer is redrawn as hovered.
    setCurrentState(_selectedLook ? QStringLiteral("selected") : (_over ? QStringLiteral("hovered") : QStringLiteral("normal")));
    // The button picks plus or minus while painting, so it needs its own repaint after the icon
    // string changes.
    _inMyAgendaButton->update();
    update();
}

// Brings the text, the chevron and the toggle's caption in line with the row's data. Both draw()
// and toggleDescription() go through here, so a toggle needs no full redraw. It copes with a
// missing row or item by showing the closed form.
void AgendaEventItemRenderer::showDescription()
{
    const bool has = _data && _data->agendaItem && !shown(_data->agendaItem->description).isEmpty();
    const bool open = has && _data->isDescriptionExpanded;
    _description->setVisible(open);
    _chevron = open ? CHEVRON_UP : CHEVRON_DOWN;
    // The visible arrow is a character at the end of the caption; _chevron only records the
    // matching asset path.
    _moreDetailsLabel->setText(open ? caption(QStringLiteral("agenda.button.collapse"), QStringLiteral("Collapse")) + QStringLiteral(" \u25B4")
                                    : caption(QStringLiteral("attendee.agenda.more.details"), QStringLiteral("More Details")) + QStringLiteral(" \u25BE"));
}

// The flag is flipped in the shared row data, so the description is still open when the same row
// is drawn again, in this renderer or another.
void AgendaEventItemRenderer::toggleDescription()
{
    if (!_data)
        return;
    _data->isDescriptionExpanded = !_data->isDescriptionExpanded;
    showDescription();
}

void AgendaEventItemRenderer::tapRow()
{
    dispatchEvent(VIEW_EVENT, true);
}


void AgendaEventItemRenderer::setRollover(bool over)
{
    // Remembered so that a draw() under a resting pointer can restore the hovered look.
    _over = over;
    // Restyled in place: a new skin would hide and show under the pointer.
    _title->setStyle(coloured(_st.title, over ? _st.titleOver : _st.timeText));
    // A selected row keeps its fill during rollover; only its title changes colour.
    if (!_selectedLook)
        setCurrentState(over ? QStringLiteral("hovered") : QStringLiteral("normal"));
    update();
}

void AgendaEventItemRenderer::enterEvent(QEnterEvent* event)
{
    setRollover(true);
    Component::enterEvent(event);
}

void AgendaEventItemRenderer::leaveEvent(QEvent* event)
{
    setRollover(false);
    Component::leaveEvent(event);
}

// Gets the presses that no tap area has accepted. Accepting them here keeps them from the row's
// parents and brings the release back to this row.
void AgendaEventItemRenderer::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!_selectedLook)
        setCurrentState(QStringLiteral("hovered"));
}

void AgendaEventItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // As in the tap areas, a release outside the row cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tapRow();
}

void AgendaEventItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QString state = currentState();
    painter.fillRect(rect(), state == QLatin1String("selected") ? _st.selectedFill
                             : state == QLatin1String("hovered") ? _st.overFill
                                                                 : _st.normalFill);
    // The dotted rule under the row.
    painter.setPen(Qt::NoPen);
    // With no pen, drawRect() fills exactly the given rectangle and adds no outline to the dots.
    painter.setBrush(_st.dots);
    // With a dot of 1 and a pitch of 4, a row 10 wide gets dots at x = 1, 5 and 9 on its bottom
    // pixel line. The pitch must be above zero, or the loop would not end.
    for (int x = _st.dot; x < width(); x += _st.dotPitch)
        painter.drawRect(QRect(x, height() - _st.dot, _st.dot, _st.dot));
}

} // namespace vx::attendee::agenda
