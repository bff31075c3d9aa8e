/*
 * Fits the booth's native widgets to a scripted movie by reading the movie's named parts and
 * values. A part serves as placeholder: its position or size is copied to the logo, ticker, menu
 * or jumbotron player handed in. The movie is looked up anew on each access, and without it the
 * lookups give null or an empty value, which the setters take as a missing placeholder. The
 * adapter keeps none of the widgets it is given.
 */
#include "attendee/booth/scripted/BoothFullyCustomizedScriptedAdapter.h"

#include "attendee/booth/scripted/BoothScriptedStyle.h"
#include "attendee/booth/scripted/ScriptedMovie.h"
#include "attendee/booth/view/components/BoothMenu.h"
#include "attendee/booth/view/components/BoothTicker.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/templates/MovieClipBase.h"
#include "common/infra/view/components/UserImageSmartLoader.h"

#include <cmath>

namespace vx::attendee::booth {

BoothFullyCustomizedScriptedAdapter::BoothFullyCustomizedScriptedAdapter(ScriptedMovie* movie, QObject* parent)
    : BaseAdapter(movie, parent)
{
}

BoothFullyCustomizedScriptedAdapter::~BoothFullyCustomizedScriptedAdapter() = default;

// Null when there is no template or when it is not a ScriptedMovie, so every caller has to check.
ScriptedMovie* BoothFullyCustomizedScriptedAdapter::movie() const
{
    return qobject_cast<ScriptedMovie*>(_template.data());
}

MovieClipBase* BoothFullyCustomizedScriptedAdapter::part(const char* name) const
{
    const ScriptedMovie* m = movie();
    return m ? m->part(QLatin1String(name)) : nullptr;
}

QVariant BoothFullyCustomizedScriptedAdapter::value(const char* name) const
{
    const ScriptedMovie* m = movie();
    return m ? m->value(QLatin1String(name)) : QVariant();
}

std::optional<QVariantMap> BoothFullyCustomizedScriptedAdapter::movieRecord() const
{
    const ScriptedMovie* m = movie();
    return m ? m->refData() : std::nullopt;
}

void BoothFullyCustomizedScriptedAdapter::setLogo(const QString& address, infra::UserImageSmartLoader* logo)
{
    MovieClipBase* placeholder = part("BOOTH_LOGO_PH");
    if (!placeholder || !logo)
        return;
    logo->setStretch(false);
    // The loader keeps its place; only its box follows the placeholder.
    const qreal width = placeholder->width();
    const qreal height = placeholder->height();
    const QSize fallback = BoothScriptedStyle::standard().logo;
    // Width and height fall back separately. A placeholder 100.6 wide with height 0 gives a box
    // 101 wide with the style's height.
    logo->resize(std::isfinite(width) && width != 0 ? qRound(width) : fallback.width(),
                 std::isfinite(height) && height != 0 ? qRound(height) : fallback.height());
    // Set after the box has its size.
    logo->setSource(address);
}

void BoothFullyCustomizedScriptedAdapter::setTicker(const Messages& messages, BoothTicker* ticker)
{
    MovieClipBase* scroller = part("TXT_SCROLLER");
    if (!scroller || !ticker)
        return;
    // Zero counts as not set for the position as well as the size, so a scroller whose x is
    // exactly 0 is treated as unplaced.
    const auto set = [](qreal v) { return std::isfinite(v) && v != 0; };
    if (!set(scroller->x()) || !set(scroller->y()) || !set(scroller->width()) || !set(scroller->height())) {
        // An unplaced scroller shows nothing, neither in the movie nor here.
        scroller->hide();
        ticker->hide();
        return;
    }
    // A negative width cannot serve as a size; the ticker then takes the position and keeps its
    // own dimensions.
    if (scroller->width() > 0)
        ticker->setGeometry(qRound(scroller->x()), qRound(scroller->y()), qRound(scroller->width()),
                            qRound(scroller->height()));
    else
        ticker->move(qRound(scroller->x()), qRound(scroller->y()));
    const QVariant colour = value("tickerColor");
    // A colour that is not a string is ignored and the ticker keeps the one it has.
    if (colour.typeId() == QMetaType::QString)
        ticker->setColor(colour.toString());
    ticker->setMessages(messages);
    // A speed the ticker cannot run at (none, zero, below zero, not a
    // number) is the default one.
    const QVariant speed = value("SCROLL_SPEED");
    // Text does not count as a number, even if it reads like one: 2.5 is used as it is, while 0,
    // -3 and the string "2" all end as 1.
    const bool isNumber = speed.typeId() == QMetaType::Double || speed.typeId() == QMetaType::Int
                          || speed.typeId() == QMetaType::LongLong;
    const double given = isNumber ? speed.toDouble() : 0;
    ticker->setSpeed(std::isfinite(given) && given > 0 ? given : 1);
    // Started last, when place, messages and speed are all set.
    ticker->start();
}

void BoothFullyCustomizedScriptedAdapter::setComStandButtons(const Entries& entries, BoothMenu* menu)
{
    if (!menu)
        return;
    // The entries are handed over even when the movie has no place for the menu, which is then
    // merely hidden.
    menu->setBoothButtonMenuData(entries);
    if (MovieClipBase* placeholder = part("COMMUNICATION_PH")) {
        menu->move(qRound(placeholder->x()), qRound(placeholder->y()));
        menu->show();
    } else {
        menu->hide();
    }
}

void BoothFullyCustomizedScriptedAdapter::setIsRepEnabled(bool enabled)
{
    if (MovieClipBase* sign = part("REP_STATUS"))
        sign->setVisible(enabled);
}

void BoothFullyCustomizedScriptedAdapter::setJumbotronMeasurements(QWidget* player)
{
    MovieClipBase* placeholder = part("JUMBOTRON");
    if (!placeholder || !player)
        return;
    const qreal width = placeholder->width();
    const qreal height = placeholder->height();
    const QSize fallback = BoothScriptedStyle::standard().jumbotron;
    // Sizes of zero or below take the style's fallback, and so does NaN, because it compares false
    // with 0. The position is used without such a check.
    player->setGeometry(qRound(placeholder->x()), qRound(placeholder->y()),
                        width > 0 ? qRound(width) : fallback.width(),
                        height > 0 ? qRound(height) : fallback.height());
    player->show();
}

bool BoothFullyCustomizedScriptedAdapter::answer(const char* name, bool& last) const
{
    const ScriptedMovie* m = movie();
    // Without a movie or its record the answer is false, and the remembered value is left
    // untouched.
    if (!m || !m->hasRecord())
        return false;
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::Bool && v.toBool())
        last = true;
    return last;
}

bool BoothFullyCustomizedScriptedAdapter::isInformationOnLeft() const
{
    return answer("isInformationOnLeft", _lastInformationOnLeft);
}

bool BoothFullyCustomizedScriptedAdapter::isInformationMenuOpen() const
{
    return answer("isInformationMenuOpen", _lastInformationMenuOpen);
}

// Passes the click on as the adapter's own PLAY event; the playing itself is left to whoever
// listens.
void BoothFullyCustomizedScriptedAdapter::greetingPlayClickHandler()
{
    dispatchEvent(PlayerComponentEventNames::PLAY);
}

} // namespace vx::attendee::booth
