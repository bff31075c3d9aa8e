/*
 * Shows the progress of a SelfTest as two rows, each an icon beside a text, above two buttons.
 * runTest replaces the current test with a new one and listens to its stages; stageReached turns
 * them into looks, and setLooks hands these to the icons. endTest detaches and discards a test,
 * and is used by both buttons, by a completed run and by the destructor. The layout and
 * heightForWidth share rowHeight, so the height asked for matches what resizeEvent places.
 */
#include "mobile/infra/view/components/SelfTestView.h"

#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/view/components/SelfTest.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QPainter>

namespace vx::mobile {

using platform::ui::Button;
using platform::ui::Event;
using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::SkinClass;

namespace {

// At 30 degrees a step, a full turn takes twelve steps, or 1.2 seconds.
constexpr int BUSY_STEP_MS = 100;

} // namespace

// A tick, a cross, a "not available" dash or a turning busy arc.
class SelfTestView::StatusIcon : public QWidget {
public:
    StatusIcon(const SelfTestStyle& st, QWidget* parent) : QWidget(parent), _st(st) { setFixedSize(st.icon, st.icon); }

    // Dropping the timer first means that a tick or a cross has none running, and that a new busy
    // look starts with a fresh one.
    void setLook(Look look)
    {
        _look = look;
        _timer.reset();
        if (look == Look::Busy) {
            _timer = platform::runtime::scheduler().createTimer([this] {
                // Stays within 0 to 330: after 330 comes 360 % 360 = 0.
                _angle = (_angle + 30) % 360;
                update();
            });
            _timer->start(BUSY_STEP_MS, true);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRectF box(rect());
        switch (_look) {
        case Look::Busy:
            // The open ring turns a step at each tick of the timer.
            p.translate(box.center());
            // The painter rotates about its origin, so the origin is moved to the icon's centre
            // for the turn and back again for drawing.
            p.rotate(_angle);
            p.translate(-box.center());
            _st.busyIcon.tinted(_st.busy).paint(p, box);
            break;
        case Look::Tick:
            _st.passedIcon.tinted(_st.passed).paint(p, box);
            break;
        case Look::Cross:
            _st.failedIcon.tinted(_st.failed).paint(p, box);
            break;
        }
    }

private:
    const SelfTestStyle& _st;
    Look _look = Look::Busy;
    int _angle = 0;
    std::unique_ptr<platform::runtime::Timer> _timer;
};

namespace {

Label* rowLabel(const SelfTestStyle& st, QWidget* parent, const QString& text)
{
    auto* label = new Label(text, parent);
    label->setSkinClass(SkinClass::of<LabelSkin>(st.label));
    return label;
}

} // namespace

SelfTestView::SelfTestView(const ShellSettings& shell, QWidget* parent, const SelfTestStyle& style)
    : Component(parent), _st(style), _shell(shell)
{
    _blazeIcon = new StatusIcon(_st, this);
    _streamIcon = new StatusIcon(_st, this);
    _blazeText = rowLabel(_st, this, QStringLiteral("Connection to the event server"));
    _streamText = rowLabel(_st, this, QStringLiteral("Video streaming"));
    _tryAgain = new Button(this);
    _tryAgain->setObjectName(QStringLiteral("_tryAgain"));
    _tryAgain->setLabel(QStringLiteral("Try again"));
    _ok = new Button(this);
    _ok->setObjectName(QStringLiteral("_ok"));
    _ok->setLabel(QStringLiteral("OK"));
    _tryAgain->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
        event.stopPropagation();
        endTest();
        runTest();
    });
    _ok->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
        event.stopPropagation();
        endTest();
        dispatchEvent(CLOSE_EVENT);
    });
    // The fields already say Busy, but the icons have no "set" property yet, so this call reaches
    // them and starts their timers.
    setLooks(Look::Busy, Look::Busy);
}

SelfTestView::~SelfTestView()
{
    endTest();
}

QString SelfTestView::rpcUrl() const
{
    if (!_rpcUrl.isEmpty())
        return _rpcUrl;
    return _shell.plainWebHostAddress(RPC_PATH);
}

void SelfTestView::runTest()
{
    endTest();
    setLooks(Look::Busy, Look::Busy);
    // The address is read here, so a change through setRpcUrl takes effect with the next run, not
    // the current one.
    auto* test = new SelfTest(rpcUrl(), _shell, this);
    // Set before the start, because the listeners below drop events from a test that is not the
    // current one.
    _test = test;
    for (const QString& stage : {SelfTest::TESTING_BLAZEDS, SelfTest::TESTING_STREAM, SelfTest::TESTING_BANDWIDTH,
                                 SelfTest::TEST_BLAZEDS_FAILED, SelfTest::TEST_STREAM_FAILED, SelfTest::TEST_COMPLETE})
        test->addEventListener(stage, this, [this, test](Event& event) {
            if (test == _test)
                stageReached(event.type());
        });
    // Comes after the listeners: startTest dispatches its first stages before it returns.
    test->startTest();
}

void SelfTestView::endTest()
{
    if (!_test)
        return;
    SelfTest* test = _test;
    // Cleared first, so that an event still coming from the old test fails the comparison in
    // runTest's listener.
    _test = nullptr;
    test->removeEventListeners(this);
    test->destruct();
    // Deferred, because on TEST_COMPLETE this runs inside the test's own dispatch, and deleting it
    // there would pull the object from under its caller.
    test->deleteLater();
}

// Changes one icon per stage and passes the other's look through. Stages without a branch, such as
// TESTING_BLAZEDS, change nothing. After a failure the test object stays until a button, a new run
// or the destructor ends it.
void SelfTestView::stageReached(const QString& stage)
{
    if (stage == SelfTest::TESTING_STREAM) {
        setLooks(Look::Tick, _streamLook);
    } else if (stage == SelfTest::TEST_BLAZEDS_FAILED) {
        setLooks(Look::Cross, _streamLook);
    } else if (stage == SelfTest::TEST_STREAM_FAILED) {
        setLooks(_blazeLook, Look::Cross);
    } else if (stage == SelfTest::TEST_COMPLETE) {
        setLooks(_blazeLook, Look::Tick);
        endTest();
    }
}

void SelfTestView::setLooks(Look blaze, Look stream)
{
    // An unchanged look is skipped, so an arc that is already turning keeps its timer. The
    // property lets the very first look through even when it equals the field's default.
    if (blaze != _blazeLook || !_blazeIcon->property("set").toBool()) {
        _blazeIcon->setLook(blaze);
        _blazeIcon->setProperty("set", true);
    }
    if (stream != _streamLook || !_streamIcon->property("set").toBool()) {
        _streamIcon->setLook(stream);
        _streamIcon->setProperty("set", true);
    }
    _blazeLook = blaze;
    _streamLook = stream;
}

int SelfTestView::rowHeight(const Label* text, int width) const
{
    // The three paddings are left of the icon, between icon and text, and right of the text. With
    // a padding of 8 and an icon of 24, a width of 300 leaves 300 - 24 - 24 = 252 for the text.
    const int textWidth = qMax(0, width - 3 * _st.padding - _st.icon);
    return qMax(_st.row, text->heightForWidth(textWidth));
}

int SelfTestView::heightForWidth(int width) const
{
    // One padding above the rows, one between rows and buttons, one below; resizeEvent must keep
    // to the same sum.
    return rowHeight(_blazeText, width) + rowHeight(_streamText, width) + _st.button.height() + 3 * _st.padding;
}

QSize SelfTestView::sizeHint() const
{
    return QSize(_st.width, heightForWidth(_st.width));
}

void SelfTestView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    const int w = width();
    const int icon = _st.icon;
    const int pad = _st.padding;
    const int buttonW = _st.button.width();
    const int buttonH = _st.button.height();
    const int textX = pad * 2 + icon;
    const int textW = qMax(0, w - 3 * pad - icon);
    const int blazeRow = rowHeight(_blazeText, w);
    const int streamRow = rowHeight(_streamText, w);
    _blazeIcon->move(pad, pad + (blazeRow - icon) / 2);
    _blazeText->setGeometry(textX, pad, textW, blazeRow);
    _streamIcon->move(pad, pad + blazeRow + (streamRow - icon) / 2);
    _streamText->setGeometry(textX, pad + blazeRow, textW, streamRow);
    const int y = pad * 2 + blazeRow + streamRow;
    // The buttons stand either side of the middle, one padding apart: for a width of 300, a
    // padding of 8 and buttons 100 wide, they start at 46 and 154.
    _tryAgain->setGeometry(w / 2 - pad / 2 - buttonW, y, buttonW, buttonH);
    _ok->setGeometry(w / 2 + pad / 2, y, buttonW, buttonH);
}

void SelfTestView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(_st.border);
    p.setBrush(_st.fill);
    // Half a pixel inwards, so that the one-pixel border lies on whole pixels and is not cut at
    // the widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _st.radius, _st.radius);
}

} // namespace vx::mobile
