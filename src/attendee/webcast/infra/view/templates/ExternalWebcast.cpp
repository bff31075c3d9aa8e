/*
 * Builds the information page for a webcast that plays outside the client, and opens that
 * webcast's own page in a browser. Lecture data from the proxy supplies both the post text shown
 * here and the stored address. A tap on the text only dispatches an event; whoever handles it can
 * call the static openExternalPage, which needs no page widget. That call goes through
 * externalPage, so an address reaches the browser only after the gate and the scheme check have
 * accepted it.
 */
#include "attendee/webcast/infra/view/templates/ExternalWebcast.h"

#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/logging/Log.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/ui/Icon.h"
#include "platform/ui/IconView.h"
#include "platform/ui/RichTextView.h"
#include "proxy/flashproxy/features/eventsummary/pub/EventSummaryRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace vx::attendee::webcast {


namespace {

// The page's own picture: a screen with a play mark, leading elsewhere.
QWidget* externalPicture(QWidget* parent)
{
    const WebcastTemplateStyle& st = WebcastTemplateStyle::standard();
    auto* picture = new platform::ui::IconView(st.externalScreen, {.size = st.externalPicture}, parent);
    picture->setObjectName(QStringLiteral("externalPicture"));
    return picture;
}

} // namespace

ExternalWebcast::ExternalWebcast(QWidget* parent)
    : BaseWebcastTemplate(parent), _postText(new infra::BaseHTMLText), _speakersList(speakerColumn(this))
{
    setObjectName(QStringLiteral("ExternalWebcast"));

    QWidget* centre = group(QStringLiteral("externalContent"), this);
    QVBoxLayout* content = column(centre);
    content->setContentsMargins(_st.externalPadding);
    content->setSpacing(_st.externalSpacing);
    content->addWidget(externalPicture(centre), 0, Qt::AlignHCenter);
    _postText->setParent(centre);
    _postText->setObjectName(QStringLiteral("postText"));
    _postText->setCursor(Qt::PointingHandCursor);
    content->addWidget(_postText);
    // Takes up the spare height, so the picture and the text stay together at the top.
    content->addStretch(1);
    // A tap on the text asks for the page; the text view takes the taps.
    _postText->textView()->installEventFilter(this);

    buildInformationFrame(_speakersList, centre);
}

ExternalWebcast::~ExternalWebcast() = default;

// window() is the top-level widget around this page, so the whole window leaves full screen, not
// just this template. A window in another display state is left as it is.
void ExternalWebcast::createChildren()
{
    // Also in a course activity: the page shows in the normal display.
    if (window()->isFullScreen())
        window()->showNormal();
}

// The type is tested before the cast, since other event classes pass through here too. Acting on
// the release gives one request per click, and the event still goes on to the base class instead
// of being consumed here.
bool ExternalWebcast::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _postText->textView() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        dispatchEvent(OPEN_EXTARNAL_LINK, true);
    return BaseWebcastTemplate::eventFilter(watched, event);
}

// Each link from the proxy to the text record may be null. If one is missing, the text view and
// _postTextTextFlow keep what they had.
void ExternalWebcast::setWebcastProxy(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy)
{
    BaseWebcastTemplate::setWebcastProxy(proxy);
    const auto init = proxy ? proxy->lectureInit() : nullptr;
    const auto info = init ? init->externalWebcastInfo : nullptr;
    if (info && info->externalEventTextUrl) {
        _postTextTextFlow = info->externalEventTextUrl->displayName;
        _postText->setText(_postTextTextFlow);
    }
}

void ExternalWebcast::setSpeakers(const QList<QWidget*>& speakers)
{
    appendCards(_speakersList, speakers);
}

namespace {

const platform::logging::Logger& log()
{
    static const platform::logging::Logger logger =
        platform::logging::Log::getLogger(QStringLiteral("com.kestrova.attendee.webcast.infra.view.templates.ExternalWebcast"));
    return logger;
}

} // namespace

// Returns nothing for a null proxy, missing lecture data, an empty address, a gate refusal or a
// scheme other than http and https. One decoding turns a stored %252F into %2F, which stays part
// of the address; a second would make it a slash.
std::optional<platform::runtime::GatedAddress>
ExternalWebcast::externalPage(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy)
{
    const auto init = proxy ? proxy->lectureInit() : nullptr;
    const QString stored = init && init->externalWebcastInfo ? init->externalWebcastInfo->externalEventUrl : QString();
    if (stored.isEmpty())
        return std::nullopt;
    // Decoded once, by the gate: a second decoding would turn an escaped
    // character inside the address into a real one.
    std::optional<platform::runtime::GatedAddress> page = platform::runtime::AddressGate::admit(stored);
    // A refusal by the gate leaves the scheme empty, so it ends in the same branch as a wrong
    // scheme such as mailto. The log line there leaves the address out.
    const QString scheme = page ? QUrl(page->toString()).scheme().toLower() : QString();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        log().warn(QStringLiteral("External link refused: not a web page"));
        return std::nullopt;
    }
    // Only the host: the address may carry the attendee's ticket.
    log().debug(QStringLiteral("External link open request - ") + QUrl(page->toString()).host());
    // Hands on the gated value itself rather than a string, so the caller opens exactly what was
    // checked.
    return page;
}

// False covers both cases: no acceptable address, where the gate's open is not called, and an open
// that itself reports failure.
bool ExternalWebcast::openExternalPage(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy)
{
    const std::optional<platform::runtime::GatedAddress> page = externalPage(proxy);
    if (!page)
        return false;
    return platform::runtime::AddressGate::open(*page, QStringLiteral("_blank"));
}

} // namespace vx::attendee::webcast
