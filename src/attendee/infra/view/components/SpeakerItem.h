#pragma once

#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::flashproxy::event {
struct SpeakerFDTO;
}
namespace vx::platform::ui {
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::attendee {

// One speaker of a webcast: picture, name and title, in the attendee's
// pages (dark text on a light ground) or in the webcast screen (white text
// on a dark ground). A tap is the toolkit's bubbling click; owners listen
// for it and read the speaker back.
class SpeakerItem : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString ATTENDEE_MODE = QStringLiteral("AttendeeMode");
    static inline const QString WEBCAST_MODE = QStringLiteral("WebcastMode");

    explicit SpeakerItem(QWidget* parent = nullptr, const SpeakerItemStyle& style = SpeakerItemStyle::standard());
    ~SpeakerItem() override;

    // Null changes nothing; the picture is the static base, "/" and the
    // logo's path, or none without a logo.
    void setData(const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker, const QString& staticBaseUrl);
    void setAttendeeMode(bool on);
    const std::shared_ptr<flashproxy::event::SpeakerFDTO>& getRawData() const { return _data; }

    platform::ui::ImageView* image() const { return _image; }
    platform::ui::Label* spname() const { return _spname; }
    platform::ui::Label* title() const { return _title; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintLabels();

    const SpeakerItemStyle _st;
    std::shared_ptr<flashproxy::event::SpeakerFDTO> _data;
    platform::ui::ImageView* _image;
    platform::ui::Label* _spname;
    platform::ui::Label* _title;
};

} // namespace vx::attendee
