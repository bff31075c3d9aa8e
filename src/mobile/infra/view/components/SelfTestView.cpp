#include "mobile/infra/view/components/SelfTestView.h"

#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/view/components/SelfTest.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QPainter>

namespace vx::mobile {

using platform::ui::Button;
using platform::ui::Event;
using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;
using platform::ui::scaled;

namespace {

constexpr int ICON = scaled(24);
constexpr int ROW = scaled(36);
constexpr int PAD = scaled(12);
constexpr int BUTTON_W = scaled(110);
constexpr int BUTTON_H = scaled(34);
constexpr int BUSY_STEP_MS = 100;

} // namespace

// A tick, a cross, a "not available" dash or a turning busy arc.
class SelfTestView::StatusIcon : public QWidget {
public:
    explicit StatusIcon(QWidget* parent) : QWidget(parent) { setFixedSize(ICON, ICON); }

    void setLook(Look look)
    {
        _look = look;
        _timer.reset();
        if (look == Look::Busy) {
            _timer = platform::runtime::scheduler().createTimer([this] {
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
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
        switch (_look) {
        case Look::Busy:
            p.setPen(QPen(QColor(0x1f, 0x6f, 0xb5), 3));
            p.drawArc(box, -_angle * 16, 270 * 16);
            break;
        case Look::Tick:
            p.setPen(QPen(QColor(0x2e, 0x9b, 0x4f), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawPolyline(QPolygonF({box.bottomLeft() + QPointF(2, -box.height() / 2),
                                      QPointF(box.center().x() - 2, box.bottom() - 2), box.topRight()}));
            break;
        case Look::Cross:
            p.setPen(QPen(QColor(0xc6, 0x28, 0x28), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(box.topLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomLeft());
            break;
        case Look::Unavailable:
            p.setPen(QPen(QColor(0x99, 0x99, 0x99), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
            break;
        }
    }

private:
    Look _look = Look::Busy;
    int _angle = 0;
    std::unique_ptr<platform::runtime::Timer> _timer;
};

namespace {

Label* rowLabel(QWidget* parent, const QString& text)
{
    LabelStyle st = LabelStyle::standard();
    st.font = platform::ui::scaledFont(15);
    st.color = QColor(0x33, 0x33, 0x33);
    auto* label = new Label(text, parent);
    label->setSkinClass(SkinClass::of<LabelSkin>(st));
    return label;
}

} // namespace

SelfTestView::SelfTestView(QWidget* parent) : Component(parent)
{
    _blazeIcon = new StatusIcon(this);
    _streamIcon = new StatusIcon(this);
    _blazeText = rowLabel(this, QStringLiteral("Connection to the event server"));
    _streamText = rowLabel(this, QStringLiteral("Video streaming"));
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
    return ShellSettings::current().plainWebHostAddress(RPC_PATH);
}

void SelfTestView::runTest()
{
    endTest();
    setLooks(Look::Busy, Look::Busy);
    auto* test = new SelfTest(rpcUrl(), this);
    _test = test;
    for (const QString& stage : {SelfTest::TESTING_BLAZEDS, SelfTest::TESTING_STREAM, SelfTest::TESTING_BANDWIDTH,
                                 SelfTest::TEST_BLAZEDS_FAILED, SelfTest::TEST_STREAM_FAILED, SelfTest::TEST_COMPLETE})
        test->addEventListener(stage, this, [this, test](Event& event) {
            if (test == _test)
                stageReached(event.type());
        });
    test->startTest();
}

void SelfTestView::endTest()
{
    if (!_test)
        return;
    SelfTest* test = _test;
    _test = nullptr;
    test->removeEventListeners(this);
    test->destruct();
    test->deleteLater();
}

void SelfTestView::stageReached(const QString& stage)
{
    if (stage == SelfTest::TESTING_STREAM) {
        // The stream check needs the video engine, which this build lacks.
        setLooks(Look::Tick, SelfTest::streamCheckAvailable() ? _streamLook : Look::Unavailable);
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
    _streamText->setText(stream == Look::Unavailable ? QStringLiteral("Video streaming (not available in this version)")
                                                     : QStringLiteral("Video streaming"));
}

QSize SelfTestView::sizeHint() const
{
    return QSize(scaled(360), 2 * ROW + BUTTON_H + 3 * PAD);
}

void SelfTestView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    const int w = width();
    _blazeIcon->move(PAD, PAD + (ROW - ICON) / 2);
    _blazeText->setGeometry(PAD * 2 + ICON, PAD, qMax(0, w - 3 * PAD - ICON), ROW);
    _streamIcon->move(PAD, PAD + ROW + (ROW - ICON) / 2);
    _streamText->setGeometry(PAD * 2 + ICON, PAD + ROW, qMax(0, w - 3 * PAD - ICON), ROW);
    const int y = PAD * 2 + 2 * ROW;
    _tryAgain->setGeometry(w / 2 - PAD / 2 - BUTTON_W, y, BUTTON_W, BUTTON_H);
    _ok->setGeometry(w / 2 + PAD / 2, y, BUTTON_W, BUTTON_H);
}

void SelfTestView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0xd0, 0xd4, 0xda));
    p.setBrush(QColor(0xff, 0xff, 0xff, 0xe6));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), scaled(6), scaled(6));
}

} // namespace vx::mobile
