/*
 * Shows the wait before a webcast or chat as one of three things: a will-begin message, a caption
 * with a minutes and seconds clock, or an about-to-begin message. setCountDown() stores the
 * remaining milliseconds and starts a ticker; each tick takes off TICK_MS, chooses what is visible
 * and recomputes four digit strings. The clock widget keeps no digits of its own but fetches those
 * strings through a callback when it paints. The wording follows the component's current state,
 * while the arrangement of caption and clock follows the device and is set up in createChildren().
 */
#include "attendee/webcast/infra/view/components/CountDown.h"

#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintedWidget.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace vx::attendee::webcast {

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;

namespace {

// A number's shortest decimal text, as the digit rule reads its characters.
QString decimalText(double value)
{
    // The 'f' format rules out an exponent, so 12.5 gives "12.5" and its first two characters are
    // the digits to show.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

Label* makeLabel(const LabelStyle& st, const QString& text, QWidget* parent)
{
    auto* label = new Label(text, parent);
    label->setSkinClass(SkinClass::of<LabelSkin>(st));
    return label;
}

// The four digits on their tiles, minutes and seconds apart.
class Clock : public platform::ui::PaintedWidget {
public:
    // The style is kept by reference and has to outlive the clock. The callback runs at each
    // paint, so changed digits need just an update().
    Clock(const CountDownStyle& st, std::function<QStringList()> digits, QWidget* parent)
        : PaintedWidget([this](QPainter& p, const QRect&) { paintDigits(p); }, parent), _st(st), _digits(std::move(digits))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The mode changes both the size and the drawing, so the layout has to ask for the size hint
    // again and the widget has to repaint.
    void setPhone(bool phone)
    {
        _phone = phone;
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const QSize tile = tileSize();
        // Must match the steps in paintDigits(): there is a gap after the first tile, the second
        // tile, the colon and the third tile. With tiles 20 wide and gaps of 4, that is 80 + 16 +
        // 10 = 106; the last tile then starts at 86 and ends at 106.
        return {4 * tile.width() + 4 * gap() + separatorWidth(), tile.height()};
    }

private:
    void paintDigits(QPainter& p) const
    {
        p.setRenderHint(QPainter::Antialiasing);
        const QStringList digits = _digits();
        const QSize tile = tileSize();
        const LabelStyle& text = _phone ? _st.phoneDigit : _st.digit;
        p.setFont(text.font);
        int x = 0;
        for (int i = 0; i < 4; ++i) {
            if (i == 2) {
                p.setPen(_st.digitFace);
                p.drawText(QRect(x, 0, separatorWidth(), tile.height()), Qt::AlignCenter, QStringLiteral(":"));
                x += separatorWidth() + gap();
            }
            const QRect r(x, 0, tile.width(), tile.height());
            p.setPen(Qt::NoPen);
            p.setBrush(_st.digitFace);
            p.drawRoundedRect(r, scale(_st.radius), scale(_st.radius));
            p.setPen(text.color);
            // value() gives an empty string for a missing entry, so a short list leaves a tile
            // blank.
            p.drawText(r, Qt::AlignCenter, digits.value(i));
            x += tile.width() + gap();
        }
    }

    // Phones double the tiles, gaps and corner radius, but the digit font comes from its own style
    // and is not scaled.
    int scale(int v) const { return _phone ? 2 * v : v; }
    QSize tileSize() const { return _phone ? 2 * _st.digitSize : _st.digitSize; }
    int gap() const { return scale(_st.digitGap); }
    int separatorWidth() const { return tileSize().width() / 2; }

    const CountDownStyle& _st;
    std::function<QStringList()> _digits;
    bool _phone = false;
};

} // namespace

// Members are initialised in the order the header declares them, so _countingGroup has to come
// before the caption and the clock that take it as parent.
CountDown::CountDown(QWidget* parent, const CountDownStyle& style)
    : Component(parent), _st(style),
      _willBeginLabel(makeLabel(_st.message, QStringLiteral("The webcast will begin soon."), this)),
      _countingGroup(new QWidget(this)),
      _countLabel(makeLabel(_st.count, QStringLiteral("The webcast starts in"), _countingGroup)),
      _clockGroup(new Clock(
          _st, [this] { return QStringList{_minutesTens, _minutesUnits, _secondsTens, _secondsUnits}; },
          _countingGroup)),
      _aboutToBeginLabel(makeLabel(_st.message, QStringLiteral("The webcast is about to begin."), this))
{
    _willBeginLabel->setObjectName(QStringLiteral("willBeginLabel"));
    _countingGroup->setObjectName(QStringLiteral("countingGroup"));
    _countLabel->setObjectName(QStringLiteral("countLabel"));
    _clockGroup->setObjectName(QStringLiteral("clockGroup"));
    _aboutToBeginLabel->setObjectName(QStringLiteral("aboutToBeginLabel"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A hidden widget takes no room in a box layout, so the three can share one column and the
    // visible one gets the space.
    column->addWidget(_willBeginLabel);
    column->addWidget(_countingGroup, 0, Qt::AlignHCenter);
    column->addWidget(_aboutToBeginLabel);

    // The moderated chat room words the three texts its own way.
    addState(platform::ui::State(WEBCAST_STATE));
    // The second function runs when the state is left and restores the constructor's wording, so a
    // change to those texts has to be made in both places.
    addState(platform::ui::State(MODERATED_CHAT_STATE)
                 .apply(
                     [this] {
                         _countLabel->setText(QStringLiteral("The chat starts in"));
                         _willBeginLabel->setText(QStringLiteral("The chat will begin soon."));
                         _aboutToBeginLabel->setText(QStringLiteral("The chat is about to begin."));
                     },
                     [this] {
                         _countLabel->setText(QStringLiteral("The webcast starts in"));
                         _willBeginLabel->setText(QStringLiteral("The webcast will begin soon."));
                         _aboutToBeginLabel->setText(QStringLiteral("The webcast is about to begin."));
                     }));
    setCurrentState(WEBCAST_STATE);

    // Until the first tick only the will-begin message shows.
    _countingGroup->hide();
    _aboutToBeginLabel->hide();
}

CountDown::~CountDown() = default;

void CountDown::createChildren()
{
    applyDeviceLayout();
}

void CountDown::applyDeviceLayout()
{
    const bool phone = platform::runtime::RunningDevice::isPhone();
    // A widget holds one layout at a time, so the old one must go before a new one can be
    // installed. Deleting it leaves the caption and clock alive, as they belong to _countingGroup.
    delete _countingGroup->layout();
    QBoxLayout* layout;
    if (phone) {
        _vLayout = layout = new QVBoxLayout(_countingGroup);
        _hLayout = nullptr;
        _countLabel->setSkinClass(SkinClass::of<LabelSkin>(_st.phoneCount));
        _willBeginLabel->setSkinClass(SkinClass::of<LabelSkin>(_st.phoneMessage));
        _willBeginLabel->setFixedWidth(_st.phoneMessageWidth);
        _aboutToBeginLabel->setSkinClass(SkinClass::of<LabelSkin>(_st.phoneMessage));
        layout->addWidget(_countLabel);
        layout->addWidget(_clockGroup, 0, Qt::AlignHCenter);
        layout->setSpacing(2 * _st.groupGap);
        // The local variable hides the layout() method, hence this->. The cast relies on the
        // constructor having installed a QVBoxLayout.
        static_cast<QBoxLayout*>(this->layout())->setAlignment(_willBeginLabel, Qt::AlignHCenter);
    } else {
        _hLayout = layout = new QHBoxLayout(_countingGroup);
        _vLayout = nullptr;
        layout->addWidget(_countLabel, 0, Qt::AlignVCenter);
        layout->addWidget(_clockGroup, 0, Qt::AlignVCenter);
        layout->setSpacing(_st.groupGap);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    // The cast holds because the constructor puts a Clock there.
    static_cast<Clock*>(_clockGroup)->setPhone(phone);
    if (this->layout())
        this->layout()->activate();
}

// The start text acts as the key of a countdown: repeating it changes nothing, even with a
// different time, so repeated calls don't reset a running count. A new text replaces the remaining
// time. Labels and digits change with the next tick, not here.
void CountDown::setCountDown(const QString& startText, double timeToStartMs)
{
    if (startText == _startText)
        return;
    _startText = startText;
    _remaining = timeToStartMs;
    if (!_ticker)
        _ticker = platform::runtime::scheduler().createTimer([this] { tick(); });
    // A running ticker keeps its rhythm, so the first tick after a new start text may come sooner
    // than TICK_MS. One that stopped at zero is started again.
    if (!_ticker->isActive())
        _ticker->start(TICK_MS, true);
}

void CountDown::setIsModeratedChat(bool moderatedChat)
{
    setCurrentState(moderatedChat ? MODERATED_CHAT_STATE : WEBCAST_STATE);
}

bool CountDown::isTicking() const
{
    return _ticker && _ticker->isActive();
}

QString CountDown::clockText() const
{
    return _minutesTens + _minutesUnits + QLatin1Char(':') + _secondsTens + _secondsUnits;
}

void CountDown::tick()
{
    // No clock is read: a late tick is not made up.
    _remaining -= TICK_MS;
    // The rest of this last tick still runs, which is what brings up the about-to-begin message.
    if (_remaining <= 0)
        _ticker->stop();
    // A remaining time of exactly COUNTING_LIMIT_MS already counts as counting down.
    if (_remaining > COUNTING_LIMIT_MS) {
        _willBeginLabel->show();
        _countingGroup->hide();
        _aboutToBeginLabel->hide();
    } else {
        _willBeginLabel->hide();
        if (_remaining > 0) {
            _countingGroup->show();
            _aboutToBeginLabel->hide();
            // Sent on each tick of the counting phase, not just on entering it. The digits are
            // updated further down, so clockText() still gives the previous tick's value during
            // the dispatch.
            dispatchEvent(STARTING_COUNTDOWN);
        } else {
            _countingGroup->hide();
            _aboutToBeginLabel->show();
        }
    }
    updateDigits();
}

// Splits the remaining time into four characters. 754,000 ms is 754 s, so 12 minutes and 34
// seconds, shown as 12:34; 65,000 ms gives 01:05. Fractions are cut, not rounded: 5.25 s shows 5.
void CountDown::updateDigits()
{
    const double seconds = _remaining / 1000;
    const double minutes = std::trunc(seconds / 60);
    const double secondPart = std::fmod(seconds, 60);

    // Just below zero, trunc() returns negative zero, which would print with a minus sign; the
    // comparison turns it into a plain 0.
    const QString minuteText = decimalText(minutes == 0 ? 0 : minutes);
    if (minutes < 10) {
        _minutesTens = QStringLiteral("0");
        _minutesUnits = minuteText;
    } else {
        _minutesTens = minuteText.mid(0, 1);
        _minutesUnits = minuteText.mid(1, 1);
    }
    const QString secondText = decimalText(secondPart);
    if (secondPart < 10) {
        _secondsTens = QStringLiteral("0");
        const QString first = secondText.left(1);
        // The last tick can overshoot: at -400 ms the text is "-0.4", and its minus sign is shown
        // as 0.
        _secondsUnits = first == QLatin1String("-") ? QStringLiteral("0") : first;
    } else {
        _secondsTens = secondText.mid(0, 1);
        _secondsUnits = secondText.mid(1, 1);
    }
    _clockGroup->update();
}

} // namespace vx::attendee::webcast
