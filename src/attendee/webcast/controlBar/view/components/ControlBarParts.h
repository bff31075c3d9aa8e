#pragma once

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "platform/ui/Button.h"
#include "platform/ui/Component.h"
#include "platform/ui/PaintedWidget.h"

#include <QPointer>

#include <functional>
#include <memory>

class QSlider;

namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Label;
}
namespace vx::infra {
class ProgressBar;
}

namespace vx::attendee::webcast {

// The bitrate badge: the quality of the stream now playing and an HD mark
// for the two highest.
class MultiBitRateDisplay : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString SUFFIX = QStringLiteral("_com.kestrova.attendee.webcast.controlBar.view.components.MultiBitRateDisplay");
    static inline const QString BITRATE_1080P = QStringLiteral("1080p") + SUFFIX;
    static inline const QString BITRATE_720P = QStringLiteral("720p") + SUFFIX;
    static inline const QString BITRATE_480P = QStringLiteral("480p") + SUFFIX;
    static inline const QString BITRATE_360P = QStringLiteral("360p") + SUFFIX;
    static inline const QString BITRATE_240P = QStringLiteral("240p") + SUFFIX;
    static inline const QString AUDIO_ONLY = QStringLiteral("audio_only") + SUFFIX;

    explicit MultiBitRateDisplay(QWidget* parent = nullptr);
    void setBitrate(const QString& value);
    platform::ui::Label* bitrateLabel() const { return _bitrateLabel; }
    platform::ui::Label* hdLabel() const { return _hdLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    platform::ui::Label* _bitrateLabel;
    platform::ui::Label* _hdLabel;
};

// A pop-up volume control: an icon that mutes and un-mutes, a slider from 0
// to 10 over a filled track. Hidden until its owner shows it.
class VolumeSlider : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString HIDDEN_STATE = QStringLiteral("hidden");
    static inline const QString MUTE_STATE = QStringLiteral("mute");
    static inline const QString AUDIBLE_STATE = QStringLiteral("audible");
    static constexpr int ROLL_MS = 1000;
    static constexpr int START_POSITION = 7;

    explicit VolumeSlider(QWidget* parent = nullptr);
    ~VolumeSlider() override;

    QSlider* slider() const { return _slider; }
    infra::ProgressBar* track() const { return _track; }
    platform::ui::Button* icon() const { return _icon; }
    double lastVol() const { return _lastVol; }
    const QString& lastVisibleState() const { return _lastVisibleState; }

    void goTolLastVisibleState();
    // What a drag to the position does.
    void dragTo(int position);

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void applyLevel();
    void iconTapped();

    QSlider* _slider = nullptr;
    infra::ProgressBar* _track = nullptr;
    platform::ui::Button* _icon = nullptr;
    std::unique_ptr<platform::runtime::Timer> _rollTimer;
    double _lastVol = 0;
    QString _lastVisibleState;
};

// A factory of callouts that a callout button's skin offers as "dropDown".
class CalloutFactoryPart : public QObject {
    Q_OBJECT
public:
    explicit CalloutFactoryPart(QObject* parent = nullptr) : QObject(parent) {}
    std::function<platform::ui::Component*()> make;
};

// A button whose content opens in a callout below it, over the window.
// OPEN and CLOSE are raised on the button as the callout opens and closes.
class CalloutButtonAttendeeMobile : public ButtonAttendee {
    Q_OBJECT
public:
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";

    explicit CalloutButtonAttendeeMobile(QWidget* parent = nullptr);
    ~CalloutButtonAttendeeMobile() override;

    // Owned from now on; it moves into the callout when that opens.
    void setCalloutContent(QWidget* content, QSize size);
    QWidget* calloutContent() const { return _content; }
    platform::ui::Component* callout() const { return _callout; }
    bool isOpen() const;
    void openDropDown();
    void closeDropDown();

protected:
    // The colourable callout skin, unless a skin class is set.
    platform::ui::SkinClass defaultSkinClass() const override;
    void clicked() override;

private:
    QPointer<QWidget> _content;
    QSize _contentSize;
    QPointer<platform::ui::Component> _callout;
};

// A full-height vertical divider of two thin lines.
class Seperator : public platform::ui::PaintedWidget {
    Q_OBJECT
public:
    explicit Seperator(QWidget* parent = nullptr);
    QSize sizeHint() const override;
};

} // namespace vx::attendee::webcast
