/*
 * Builds the header with its two buttons and slides the panel in and out of its parent frame.
 * State changes drive the movement: stateChanged() stops the opposite slide, makes a new one and
 * plays it, and its end either emits slideInEnded() or hides the panel. Outside a slide
 * followFrame() sets size and position, first from createChildren() and then whenever the parent
 * resizes, which the panel notices through an event filter.
 */
#include "common/mobileStageWebView/view/MobileStageWebView.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/mobileStageWebView/view/MobileStageWebViewStyle.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Effect.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/PopupManager.h"
#include "platform/ui/Icon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace vx::common::mobileStageWebView {

namespace {

using infra::caption;

// Both header buttons are made here, so they share one skin and icon size and differ in name, icon
// and label.
attendee::ButtonAttendee* control(const QString& name, const platform::ui::Icon& icon, const QString& label, QWidget* parent)
{
    const MobileStageWebViewStyle& st = MobileStageWebViewStyle::standard();
    auto* button = new attendee::ButtonAttendee(parent);
    button->setObjectName(name);
    button->setSkinClass(platform::ui::SkinClass::of<platform::ui::ButtonSkin>(st.control));
    button->setIcon(icon.toQIcon(st.control.iconSize));
    button->setLabel(label);
    return button;
}

} // namespace

MobileStageWebView::MobileStageWebView(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("mobileStageWebView"));
    addState(platform::ui::State{ACTIVE});
    addState(platform::ui::State{OFFLINE});
}

MobileStageWebView::~MobileStageWebView() = default;

void MobileStageWebView::createChildren()
{
    const MobileStageWebViewStyle& st = MobileStageWebViewStyle::standard();
    _isVisible = !platform::runtime::RunningDevice::isPhone();
    _header = new QWidget(this);
    _header->setObjectName(QStringLiteral("header"));
    _header->setFixedHeight(st.headerHeight);
    _closeButton = control(QStringLiteral("closeButton"), st.close,
                           caption("common.mobileStageWebView.close", "Close"), _header);
    _openInBrowserBtn =
        control(QStringLiteral("openInBrowserBtn"), st.openInBrowser,
                caption("common.mobileStageWebView.open.in.browser", "Open in Browser"), _header);
    auto* row = new QHBoxLayout(_header);
    row->setContentsMargins(st.headerPadding);
    row->setSpacing(st.headerSpacing);
    row->addWidget(_closeButton);
    // The stretch takes up the spare width and keeps the two buttons at opposite ends of the
    // header.
    row->addStretch(1);
    row->addWidget(_openInBrowserBtn);
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    setCurrentState(OFFLINE);
    followFrame();
    // Out of sight beyond the edge; shown while it slides and stays in.
    hide();
}

void MobileStageWebView::setSurveyMode(bool surveyMode)
{
    _surveyMode = surveyMode;
    // The button does not exist before createChildren(), so a call that early only stores the
    // flag.
    if (_openInBrowserBtn)
        _openInBrowserBtn->setVisible(!surveyMode);
}

void MobileStageWebView::followFrame()
{
    QWidget* frame = parentWidget();
    if (!frame)
        return;
    const bool active = currentState() == ACTIVE;
    const bool sliding = (_moveToActive && _moveToActive->isPlaying()) || (_moveToOffline && _moveToOffline->isPlaying());
    resize(frame->size());
    // No layout holds the header within the panel, so its width has to be set by hand on each
    // resize.
    if (_header)
        _header->setFixedWidth(frame->width());
    // During a slide the effect owns the position, and a move here would make the panel jump. At
    // rest in a frame 1200 wide, x is 0 when active and 1200 when offline.
    if (!sliding)
        move(active ? 0 : frame->width(), 0);
}

bool MobileStageWebView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followFrame();
    return Component::eventFilter(watched, event);
}

void MobileStageWebView::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    QWidget* frame = parentWidget();
    // The first state is entered from an empty one and does not slide; followFrame() puts the
    // panel in place instead.
    if (!frame || oldState.isEmpty())
        return;
    const int slideMs = MobileStageWebViewStyle::standard().slideMs;
    if (newState == ACTIVE) {
        // The opposite slide is stopped first, or two effects would pull the panel both ways.
        if (_moveToOffline)
            _moveToOffline->stop();
        // The effect is a child of the panel, so the last one is deleted here rather than piling
        // up with each opening.
        delete _moveToActive.data();
        show();
        raise();
        // Over the content, under the popups of the frame (the help overlay among them).
        if (auto* popups = platform::ui::PopupManager::of(frame); popups->hasLayer())
            stackUnder(popups->layer());
        _moveToActive = platform::ui::Effect::move(this, std::nullopt, QPoint(0, 0), slideMs, this);
        connect(_moveToActive.data(), &platform::ui::Effect::finished, this, [this] {
            // The state may have changed again by the time the slide ends; a panel on its way out
            // must not have a page loaded.
            if (currentState() == ACTIVE)
                emit slideInEnded();
        });
        _moveToActive->play();
    } else if (newState == OFFLINE) {
        if (_moveToActive)
            _moveToActive->stop();
        delete _moveToOffline.data();
        _moveToOffline = platform::ui::Effect::move(this, std::nullopt, QPoint(frame->width(), 0), slideMs, this);
        connect(_moveToOffline.data(), &platform::ui::Effect::finished, this, [this] {
            // A panel that has become active again must stay visible.
            if (currentState() == OFFLINE)
                hide();
        });
        _moveToOffline->play();
    }
}

void MobileStageWebView::finishAnimating()
{
    // Either pointer is null until its state has been entered with a slide.
    for (platform::ui::Effect* slide : {_moveToActive.data(), _moveToOffline.data()})
        if (slide && slide->isPlaying())
            slide->end();
    Component::finishAnimating();
}

void MobileStageWebView::paintEvent(QPaintEvent*)
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    QPainter painter(this);
    const int headerHeight = MobileStageWebViewStyle::standard().headerHeight;
    painter.fillRect(QRect(0, 0, width(), headerHeight), p.webViewHeader);
    // The ground starts where the header band ends: with a header of 50 in a panel 800 high, it
    // fills the lower 750.
    painter.fillRect(QRect(0, headerHeight, width(), height() - headerHeight), p.webViewGround);
}

} // namespace vx::common::mobileStageWebView
