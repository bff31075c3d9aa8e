/*
 * Fits live widgets to the placeholders of a template layer, and helps with colouring clips,
 * shortening text and showing tooltips. The template's record is fetched through the layer on each
 * call, and the layer is held by a guarded pointer, so a layer deleted first simply reads as none.
 * The two flags gate placement: a measurements call has no effect until its flag has been set to
 * true. Positions stay real numbers until a widget is moved or resized.
 */
#include "attendee/infra/view/templates/BaseAdapter.h"

#include "attendee/infra/view/templates/TemplateLayer.h"
#include "attendee/infra/view/templates/TemplateRecords.h"
#include "attendee/infra/view/templates/TemplateToolTip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <climits>
#include <cmath>

namespace vx::attendee {

namespace {

// Rounds to the nearest pixel, halves away from zero: 100.4 gives 100 and 50.6 gives 51. Sizes
// that are NaN must be sorted out before the call, as NaN has no whole number to round to.
int pixels(qreal value)
{
    return int(std::lround(value));
}

// Where the text would overflow the field: wider than the field, or, for a
// field that wraps, taller.
bool overflows(const QLabel& field, const QString& text)
{
    const QFontMetrics metrics(field.font());
    const QRect area = field.contentsRect();
    if (!field.wordWrap())
        return metrics.horizontalAdvance(text) > area.width();
    // The height is practically unlimited, so the text is measured in full and not cut to the
    // field. Lines break only between words, so one long word can still be wider than the area.
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, area.width(), INT_MAX / 2), Qt::TextWordWrap, text);
    return laidOut.width() > area.width() || laidOut.height() > area.height();
}

} // namespace

BaseAdapter::BaseAdapter(TemplateLayer* templateLayer, QObject* parent)
    : QObject(parent), EventDispatcher(this), _template(templateLayer)
{
}

BaseAdapter::~BaseAdapter()
{
    // The tooltip belongs to the window, or to nobody when there was none, so it would outlive the
    // adapter. If the window has already deleted it, the guarded pointer is null and this does
    // nothing.
    delete _toolTip.data();
}

std::shared_ptr<BaseRefData> BaseAdapter::refData() const
{
    return _template ? _template->refData() : nullptr;
}

void BaseAdapter::setHasGreeting(bool hasGreeting)
{
    _hasGreeting = hasGreeting;
    // True only records the flag; parts hidden by an earlier false are not shown again here.
    if (hasGreeting)
        return;
    if (const std::shared_ptr<BaseRefData> record = refData()) {
        if (record->greetingBtnMC)
            record->greetingBtnMC->hide();
        if (record->greetingBtnText)
            record->greetingBtnText->hide();
    }
}

void BaseAdapter::setHasJumbotron(bool hasJumbotron)
{
    _hasJumbotron = hasJumbotron;
    if (const std::shared_ptr<BaseRefData> record = refData(); record && record->jumbotronGFX)
        record->jumbotronGFX->setVisible(hasJumbotron);
}

void BaseAdapter::setJumbotronMeasurements(QWidget* component)
{
    const std::shared_ptr<BaseRefData> record = refData();
    if (record && record->jumbotronPH && _hasJumbotron)
        placeUIcomponent(record->jumbotronPH, component);
}

void BaseAdapter::setGreetingMeasurements(QWidget* component)
{
    const std::shared_ptr<BaseRefData> record = refData();
    if (record && record->greetingPH && _hasGreeting)
        placeUIcomponent(record->greetingPH, component);
}

void BaseAdapter::setBrandingColors(const QString&, const QString&) {}

QWidget* BaseAdapter::createButtonByLinkage(const QString&, const QString&)
{
    return nullptr;
}

QWidget* BaseAdapter::createMovieClipByLinkage(const QString&)
{
    return nullptr;
}

void BaseAdapter::placeUIcomponent(MovieClipBase* placeholder, QWidget* component, bool resize)
{
    if (!placeholder || !component)
        return;
    // Nothing is mapped between parents, so this hits the placeholder only where both parents
    // share an origin. centerToUIcomponent copes with different ones.
    component->move(pixels(placeholder->x()), pixels(placeholder->y()));
    // An unset width is no number and never resizes; an unset height
    // leaves the component's own.
    if (resize && placeholder->width() > 0) {
        const qreal height = placeholder->height();
        component->resize(pixels(placeholder->width()), std::isfinite(height) ? pixels(height) : component->height());
    }
}

// Example: a 200 by 100 placeholder at (20, 30) in a layer at (100, 50) starts at (120, 80) in the
// window, which is (110, 70) in a container at (10, 10). A 40 by 20 component then moves to (110 +
// 100 - 20, 70 + 50 - 10) = (190, 110).
void BaseAdapter::centerToUIcomponent(MovieClipBase* placeholder, QWidget* component)
{
    if (!placeholder || !component)
        return;
    QPointF origin(placeholder->x(), placeholder->y());
    // The placeholder's x and y count from its parent, so the parent does the mapping. Without one
    // they are taken as screen coordinates.
    if (QWidget* owner = placeholder->parentWidget())
        origin = owner->mapToGlobal(origin);
    if (QWidget* owner = component->parentWidget())
        origin = owner->mapFromGlobal(origin);
    // An unset size counts as 0, which centres the component on the placeholder's origin.
    const auto size = [](qreal value) { return std::isfinite(value) ? value : 0.0; };
    component->move(pixels(origin.x() + size(placeholder->width()) / 2 - component->width() / 2.0),
                    pixels(origin.y() + size(placeholder->height()) / 2 - component->height() / 2.0));
}

MovieClipBase* BaseAdapter::getMovieClipFromPath(QWidget* root, const QString& path) const
{
    QWidget* clip = root;
    for (const QString& name : path.split(QLatin1Char('.'))) {
        if (!clip || name.isEmpty())
            return nullptr;
        clip = clip->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    }
    // A miss on the last step arrives here as null, which the cast passes through.
    return qobject_cast<MovieClipBase*>(clip);
}

void BaseAdapter::setBrandingColor(const QList<MovieClipBase*>& clips, quint32 color)
{
    for (MovieClipBase* clip : clips) {
        if (!clip)
            continue;
        ColorTransform transform;
        // With multipliers of 0 the old colour drops out and the offsets alone remain: 0xFF8000
        // gives 255, 128 and 0.
        transform.redMultiplier = transform.greenMultiplier = transform.blueMultiplier = 0;
        transform.redOffset = (color >> 16) & 0xff;
        transform.greenOffset = (color >> 8) & 0xff;
        transform.blueOffset = color & 0xff;
        transform.alphaMultiplier = clip->colorTransform().alphaMultiplier;
        transform.alphaOffset = 0;
        clip->setColorTransform(transform);
    }
}

bool BaseAdapter::truncate(QLabel* field, bool, const QString& suffix)
{
    if (!field)
        return false;
    const QString full = field->text();
    if (!overflows(*field, full))
        return false;
    // Tries "Exhibitors...", then "Exhibitor...", and so on, always cutting the original text. The
    // field itself is not changed until a fit is found.
    QString text = full;
    // Stops at nothing: a field too narrow for the suffix alone shows it.
    while (!text.isEmpty() && overflows(*field, text + suffix))
        text = full.left(text.size() - 1);
    field->setText(text + suffix);
    return text.size() < full.size();
}

TemplateToolTip* BaseAdapter::showTemplateToolTip(const QString& text, qreal x, qreal y)
{
    // The earlier tooltip is deleted at once, so a plain pointer kept from the last call no longer
    // points to anything.
    delete _toolTip.data();
    QWidget* application = _template ? _template->window() : QApplication::activeWindow();
    auto* toolTip = new TemplateToolTip(text, application);
    int applicationWidth = application ? application->width() : 0;
    if (!application && QGuiApplication::primaryScreen())
        applicationWidth = QGuiApplication::primaryScreen()->geometry().width();
    // Only the right edge is guarded: at 1900 in a window 2048 wide, a tooltip of 300 moves to
    // 1748. One wider than the window starts left of it, and y is used as given.
    qreal left = x;
    if (left + toolTip->width() > applicationWidth)
        left = applicationWidth - toolTip->width();
    toolTip->move(pixels(left), pixels(y));
    toolTip->show();
    toolTip->raise();
    _toolTip = toolTip;
    return toolTip;
}

} // namespace vx::attendee
