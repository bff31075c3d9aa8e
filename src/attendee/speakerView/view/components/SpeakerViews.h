#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <memory>

namespace vx::flashproxy::event {
struct SpeakerFDTO;
}
namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class ImageView;
}

namespace vx::attendee::speakerView {

struct SpeakerViewStyle {
    int width = 0;
    int bodyHeight = 0;
    platform::ui::Box body;
    int picture = 0;
    platform::ui::LabelStyle name;
    platform::ui::LabelStyle jobTitle;
    platform::ui::LabelStyle link;
    QColor separator;

    static const SpeakerViewStyle& tablet();
    static const SpeakerViewStyle& phone();
};

// What the speaker mediator needs of a speaker view. The biography block
// and the link start hidden.
class SpeakerViewInterface : public infra::PopableComponentI {
public:
    // Name, job title and picture, where the view shows them.
    virtual void setSpeaker(const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker, const QString& pictureUrl) = 0;
    virtual QWidget* speakerBioContainer() const = 0;
    virtual infra::BaseHTMLText* speakerBio() const = 0;
    virtual platform::ui::Label* speakerLink() const = 0;
    // None on the phone.
    virtual QWidget* speakerLinkGroup() const = 0;
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
};

// The shared body: the biography and the link in one scroller; the phone
// puts the picture, the name and the job title above it.
class BaseSpeakerView : public platform::ui::Component, public SpeakerViewInterface {
    Q_OBJECT
public:
    static inline const QString LINK_CLICKED =
        QStringLiteral("link_clicked_com.kestrova.attendee.speakerView.view.components.SpeakerView");

    QWidget* speakerBioContainer() const override { return _bioContainer; }
    infra::BaseHTMLText* speakerBio() const override { return _bio; }
    platform::ui::Label* speakerLink() const override { return _link; }
    QSize sizeHint() const override;

protected:
    BaseSpeakerView(bool phone, const SpeakerViewStyle& style, QWidget* parent);
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;

    const bool _phone;
    const SpeakerViewStyle& _st;
    QWidget* _header = nullptr;
    QWidget* _linkGroup = nullptr;

private:
    QWidget* _bioContainer = nullptr;
    infra::BaseHTMLText* _bio = nullptr;
    platform::ui::Label* _link = nullptr;
};

// Tablets: the title bar carries name, job title and picture.
class SpeakerView : public BaseSpeakerView {
    Q_OBJECT
public:
    explicit SpeakerView(QWidget* parent = nullptr) : BaseSpeakerView(false, SpeakerViewStyle::tablet(), parent) {}
    void setSpeaker(const std::shared_ptr<flashproxy::event::SpeakerFDTO>&, const QString&) override {}
    QWidget* speakerLinkGroup() const override { return _linkGroup; }
};

// Phones: full width and height, with the speaker's row on top.
class SpeakerViewPhone : public BaseSpeakerView {
    Q_OBJECT
public:
    explicit SpeakerViewPhone(QWidget* parent = nullptr);
    void setSpeaker(const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker, const QString& pictureUrl) override;
    QWidget* speakerLinkGroup() const override { return nullptr; }

    platform::ui::ImageView* image() const { return _image; }
    platform::ui::Label* spname() const { return _name; }
    platform::ui::Label* jobTitle() const { return _jobTitle; }

protected:
    void createChildren() override;

private:
    platform::ui::ImageView* _image = nullptr;
    platform::ui::Label* _name = nullptr;
    platform::ui::Label* _jobTitle = nullptr;
};

} // namespace vx::attendee::speakerView
