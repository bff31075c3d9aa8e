#pragma once

#include "attendee/booth/view/components/BoothStyle.h"
#include "platform/ui/Component.h"

#include <QList>
#include <QPointer>
#include <memory>

namespace vx::flashproxy::messageboard {
struct MessageFDTO;
}
namespace vx::platform::ui {
class Effect;
class Label;
} // namespace vx::platform::ui

namespace vx::attendee::booth {

// A booth's one-line news ticker: its phrases as one text that enters at the
// right edge, travels until its end has passed the left edge and starts
// again, without end.
class BoothTicker : public platform::ui::Component {
    Q_OBJECT
public:
    using Messages = QList<std::shared_ptr<flashproxy::messageboard::MessageFDTO>>;

    // Between two phrases.
    static inline const QString SEPARATOR = QStringLiteral("\t\t\t\t\t\t");
    // Milliseconds per pixel of travel at speed 1.
    static constexpr int MS_PER_PIXEL = 20;
    // Between the end of a pass and the next.
    static constexpr int RESTART_DELAY_MS = 16;

    explicit BoothTicker(QWidget* parent = nullptr, const BoothTickerStyle& style = BoothTickerStyle::standard());
    ~BoothTicker() override;

    // The phrases' texts in order, joined by SEPARATOR; a phrase without a text counts as empty.
    void setMessages(const Messages& messages);
    void setText(const QString& text);
    const QString& text() const { return _text; }
    // A speed of 0 or less, or not a number, runs at 1.
    void setSpeed(double speed);
    double speed() const { return _speed; }
    // A colour text ("#333333", "0x333333" or bare digits); anything else keeps the style's colour.
    void setColor(const QString& color);
    void start();

    bool isPrepared() const { return _prepared; }
    bool isMoving() const;
    int duration() const { return _duration; }
    int startX() const { return _startX; }
    int endX() const { return _endX; }
    platform::ui::Label* movingText() const { return _movingText; }

protected:
    void createChildren() override;

private:
    void applyText();
    void computeMovement();
    void computeDuration();
    void play();

    const BoothTickerStyle& _st;
    platform::ui::LabelStyle _textStyle;
    QString _text;
    double _speed = 1;
    bool _prepared = false;
    bool _playing = false;
    bool _startWanted = false;
    int _startX = 0;
    int _endX = 0;
    int _duration = 0;
    platform::ui::Label* _movingText = nullptr;
    QPointer<platform::ui::Effect> _moveEffect;
};

} // namespace vx::attendee::booth
