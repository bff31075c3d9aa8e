#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Scale.h"

#include <QColor>

namespace vx::attendee::conferenceHall {

struct WebcastTypeButtonStyle {
    QColor live = infra::attendeePalette().liveStatus;     // a started webcast
    QColor notLive = infra::attendeePalette().webcastNotLive;  // every other status
    QColor glyph = infra::attendeePalette().webcastTypeGlyph;
    platform::ui::Icon chat;      // the kinds' glyphs, in the glyph colour
    platform::ui::Icon speaker;
    qreal glyphShare = 0.55;   // of the shorter side
    int radius = platform::ui::scaled(3);

    static const WebcastTypeButtonStyle& standard();
};

// The badge of a webcast row: its kind (chat or speaker icon) on green while
// live, on blue otherwise. It has no action: taps reach the row holding it.
class WebcastTypeButton : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString CHAT_ICON = QStringLiteral("assets/attendee/conferenceHall/chat_icon.png");
    static inline const QString SPEAKER_ICON = QStringLiteral("assets/attendee/conferenceHall/speaker_icon.png");

    explicit WebcastTypeButton(QWidget* parent = nullptr,
                               const WebcastTypeButtonStyle& style = WebcastTypeButtonStyle::standard());
    ~WebcastTypeButton() override;

    void setType(const QString& locationType, const QString& eventStatus);

    const QColor& rectColor() const { return _rectColor; }
    const QString& buttonIcon() const { return _buttonIcon; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const WebcastTypeButtonStyle& _st;
    QColor _rectColor;
    QString _buttonIcon;
};

} // namespace vx::attendee::conferenceHall
