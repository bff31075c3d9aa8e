/*
 * Builds the screens shown before and after a webcast and places text, countdown and picture by
 * hand in the right column. A model enters through setWebcastProxy, which composes the text and
 * passes it to setScreenText; the picture is looked up separately, once a model is there. Changes
 * to text, picture, size or countdown call updateSize, which queues a single measure. That
 * collects the inputs, keeps the result in _measured and lets placeColumn turn it into geometry,
 * so showing or hiding a group takes effect in the column only after a new measurement.
 */
#include "attendee/webcast/infra/view/templates/PrePostWebcast.h"

#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/components/CountDown.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vx::attendee::webcast {

PrePostWebcastScreen::PrePostWebcastScreen(const Kind& kind, QWidget* parent)
    : BaseWebcastTemplate(parent), _kind(kind)
{
    _speakersList = speakerColumn(this);

    _rightContentGroup = group(QStringLiteral("rightContentGroup"), this);
    _textGroup = group(QStringLiteral("textGroup"), _rightContentGroup);
    _counterAndTextGroup = group(QStringLiteral("counterAndTextGroup"), _textGroup);
    // Without a countdown both pointers stay null; measure and placeColumn test _countDown before
    // they give the row any room.
    if (_kind.countDown) {
        _countDown = group(QStringLiteral("countDown"), _counterAndTextGroup);
        _countDownRep = new CountDown(_countDown, CountDownStyle::onLight());
        // The row's height changes with what the countdown shows.
        _countDownRep->installEventFilter(this);
        column(_countDown)->addWidget(_countDownRep);
    }
    _textScroller = new QScrollArea(_counterAndTextGroup);
    _textScroller->setObjectName(QStringLiteral("textScroller"));
    _textScroller->setFrameShape(QFrame::NoFrame);
    // The text follows the viewport's width and wraps there, so with the horizontal bar off it
    // scrolls only up and down.
    _textScroller->setWidgetResizable(true);
    _textScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _textScroller->viewport()->setAutoFillBackground(false);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    _textElement = new infra::BaseHTMLText;
    _textElement->setObjectName(_kind.countDown ? QStringLiteral("preText") : QStringLiteral("postText"));
    _textScroller->setWidget(_textElement);
    _imageGroup = group(QStringLiteral("imageGroup"), _rightContentGroup);
    _contentImage = new platform::ui::ImageView(_imageGroup);
    _contentImage->setObjectName(QStringLiteral("contentImage"));
    _contentImage->setFillMode(platform::ui::ImageView::FillMode::Fit);

    buildInformationFrame(_speakersList, _rightContentGroup);
}

PrePostWebcastScreen::~PrePostWebcastScreen() = default;

bool PrePostWebcastScreen::eventFilter(QObject* watched, QEvent* event)
{
    // A layout request means the countdown's size hint may have changed. The event is only
    // observed here and still goes on to the base class.
    if (watched == _countDownRep && event->type() == QEvent::LayoutRequest)
        updateSize();
    return BaseWebcastTemplate::eventFilter(watched, event);
}

void PrePostWebcastScreen::createChildren()
{
    showImageOnceModelIsThere();
}

void PrePostWebcastScreen::showImageOnceModelIsThere()
{
    // The model may arrive after the widgets are made. Until then each run only queues the next
    // one; the steps below need the model's addresses.
    if (!proxy()) {
        callLater([this] { showImageOnceModelIsThere(); });
        return;
    }
    // window() is the top-level widget around this screen, so the whole window leaves full screen,
    // not just the template.
    if (leavesFullScreen() && window()->isFullScreen())
        window()->showNormal();
    const QString address = imageAddress();
    if (!address.isEmpty()) {
        setImage(address);
        return;
    }
    // The group has just given up its room, so the heights must be worked out again: queued with a
    // countdown, at once without one.
    _imageGroup->hide();
    if (_kind.countDown)
        updateSize();
    else
        measure();
}

void PrePostWebcastScreen::setImage(const QString& address)
{
    // From here on hasImage() is true, even while the picture is still loading, so a measurement
    // already reserves the minimum image height.
    _imageReference = _contentImage;
    _imageGroup->show();
    // Listening starts before setSource, so that a picture that completes at once is not missed.
    _contentImage->addEventListener(QString::fromLatin1(platform::ui::ImageView::COMPLETE), this,
                                    [this](platform::ui::Event&) {
                                        // setFixedHeight resizes the group and pins both its
                                        // limits. The next two lines lift them again, or
                                        // setGeometry in placeColumn could give the group no other
                                        // height.
                                        _imageGroup->setFixedHeight(_kind.minimumImageHeight);
                                        _imageGroup->setMinimumHeight(0);
                                        _imageGroup->setMaximumHeight(QWIDGETSIZE_MAX);
                                        updateSize();
                                    });
    _contentImage->setSource(address);
}

void PrePostWebcastScreen::setScreenText(const QString& text)
{
    // Kept beside the widget because measure needs to know whether there is any text at all.
    _text = text;
    _textElement->setText(text);
    // A pending layout is carried out now, so that the column has its current width when the text
    // is measured.
    if (layout())
        layout()->activate();
    updateSize();
}

void PrePostWebcastScreen::prePostChanged(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy)
{
    // The derived class reads its texts again and ends in setScreenText, which already queues a
    // measurement; the call below joins that one.
    setWebcastProxy(proxy);
    updateSize();
}

void PrePostWebcastScreen::setSpeakers(const QList<QWidget*>& speakers)
{
    appendCards(_speakersList, speakers);
}

void PrePostWebcastScreen::setQna(QWidget* qna)
{
    BaseWebcastTemplate::setQna(qna);
    // The holder takes over the questions' own minimum height, so the layout cannot squeeze them
    // below it.
    if (qna && _payload.qnaHolder)
        _payload.qnaHolder->setMinimumHeight(qna->minimumHeight());
}

void PrePostWebcastScreen::updateSize()
{
    // Further calls before the queued run add nothing: a resize and a new text in the same turn
    // lead to one measurement.
    if (_measureQueued)
        return;
    _measureQueued = true;
    callLater([this] {
        // Cleared before measuring, so that a change caused by the measurement itself can queue
        // another run.
        _measureQueued = false;
        measure();
    });
}

void PrePostWebcastScreen::resizeEvent(QResizeEvent* event)
{
    BaseWebcastTemplate::resizeEvent(event);
    updateSize();
}

void PrePostWebcastScreen::measure()
{
    PrePostMeasurement::Input in;
    // The padding counts above and below, the gap once between text group and image group. The gap
    // comes off even when no image is shown.
    in.innerHeight = _rightContentGroup->height() - 2 * _st.prePostColumnPadding - _st.prePostColumnGap;
    in.groupOverhead = 2 * _st.prePostGroupPadding + _st.prePostGroupGap;
    in.countDownHeight = _countDown ? _countDown->sizeHint().height() : 0;
    in.hasImage = hasImage();
    in.minimumImageHeight = in.hasImage ? _kind.minimumImageHeight : 0;
    const int textWidth = _rightContentGroup->width();
    // isHidden() tells an explicit hide, not a screen that is yet to be shown, so the text is
    // measured before the first show too. Without text the height is 0, but the margin is still
    // passed on.
    in.textHeight = _text.isEmpty() || _textScroller->isHidden() ? 0 : _textElement->heightForWidth(textWidth);
    in.textMargin = _kind.textMargin;
    in.imageNatural = _contentImage->contentSize();
    in.imageGroupWidth = _rightContentGroup->width();
    // With 600 inner height, 30 overhead, 60 countdown and a 280 minimum image, a 2000-high text
    // gets 600 - 30 - 60 - 280 = 230. Its group is then 320 high and the image group 280.
    _measured = PrePostMeasurement::measure(in);
    placeColumn();
}

void PrePostWebcastScreen::placeColumn()
{
    const int width = _rightContentGroup->width();
    int y = _st.prePostColumnPadding;
    if (!_textGroup->isHidden()) {
        // In a very low column the measured height could fall below zero, so it is held at 0 here
        // and for the groups below.
        _textGroup->setGeometry(0, y, width, std::max(0, _measured.textGroupHeight));
        _counterAndTextGroup->setGeometry(_textGroup->rect());
        int inner = _st.prePostGroupPadding;
        if (_countDown) {
            // The same size hint went into the measurement, so the row and the height reserved for
            // it agree.
            const int h = _countDown->sizeHint().height();
            _countDown->setGeometry(0, inner, width, h);
            inner += h + _st.prePostGroupGap;
        }
        _textScroller->setGeometry(0, inner, width, std::max(0, _measured.scrollerHeight));
        // Goes by the height the group really took, which its own size limits may have changed, so
        // the image starts below it.
        y += _textGroup->height() + _st.prePostColumnGap;
    }
    if (!_imageGroup->isHidden()) {
        _imageGroup->setGeometry(0, y, width, std::max(0, _measured.imageGroupHeight));
        const QSize image = _measured.imageSize;
        // Centred across, at the top of its group: a 400-wide image in a 1000-wide column starts
        // at x = 300.
        _contentImage->setGeometry((width - image.width()) / 2, 0, image.width(), image.height());
    }
}

// Kind is filled by position: countdown, minimum image height, text margin, enhancedQnaTop.
PreWebcastMobile::PreWebcastMobile(QWidget* parent)
    : PrePostWebcastScreen(Kind{true, WebcastTemplateStyle::standard().preMinimumImageHeight,
                                WebcastTemplateStyle::standard().preTextMargin,
                                WebcastTemplateStyle::standard().preEnhancedQnaTop},
                           parent)
{
    setObjectName(QStringLiteral("PreWebcastMobile"));
}

void PreWebcastMobile::setWebcastProxy(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy)
{
    BaseWebcastTemplate::setWebcastProxy(proxy);
    QString text;
    if (!proxy) {
        setPreText(text);
        return;
    }
    // Safe to repeat on each reading, since the countdown restarts only for a new start text.
    // Without a start time it keeps what it shows.
    if (const auto schedule = proxy->schedule(); schedule && schedule->startTime)
        countDownRep()->setCountDown(schedule->startTime->dateDisplayName, schedule->timeToStart);
    const auto init = proxy->lectureInit();
    if (const auto summary = init ? init->webcastSummary : nullptr) {
        if (summary->preText)
            text = summary->preText->displayName;
        // The description follows as a paragraph of its own: "Welcome" and "Staff" give
        // "Welcome<p> <br/>Staff</p>". Either part may be missing.
        if (summary->audienceDesc)
            text += QStringLiteral("<p> <br/>") + summary->audienceDesc->displayName + QStringLiteral("</p>");
    }
    // No text: the scroller takes no room; the countdown row stays.
    textScroller()->setVisible(!text.isEmpty());
    setPreText(text);
}

QString PreWebcastMobile::imageAddress() const
{
    return proxy() ? proxy()->preImageURL() : QString();
}

bool PreWebcastMobile::leavesFullScreen() const
{
    // A course activity keeps its full-window display.
    return proxy() && !proxy()->activity();
}

PostWebcast::PostWebcast(QWidget* parent) : PrePostWebcastScreen(Kind{false, WebcastTemplateStyle::standard().postMinimumImageHeight,
                                WebcastTemplateStyle::standard().postTextMargin,
                                WebcastTemplateStyle::standard().postEnhancedQnaTop},
                           parent)
{
    setObjectName(QStringLiteral("PostWebcast"));
}

void PostWebcast::setWebcastProxy(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy)
{
    BaseWebcastTemplate::setWebcastProxy(proxy);
    const auto init = proxy ? proxy->lectureInit() : nullptr;
    const auto summary = init ? init->webcastSummary : nullptr;
    // A missing link anywhere in this chain, like an empty title, gives an empty string and so
    // leads to the notice below.
    const QString title = summary && summary->postText && summary->postText->title
                              ? summary->postText->title->displayName
                              : QString();
    // Without a text of its own the screen still tells that the webcast is
    // over; otherwise it would stand empty but for the questions.
    setPostText(title.isEmpty() ? QStringLiteral("<p>%1</p>").arg(infra::caption("attendee.webcast.post.webcast.ended",
                                                                                     "This webcast has ended.")
                                                                        .toHtmlEscaped())
                                : title);
}

QString PostWebcast::imageAddress() const
{
    return proxy() ? proxy()->postImageURL() : QString();
}

} // namespace vx::attendee::webcast
