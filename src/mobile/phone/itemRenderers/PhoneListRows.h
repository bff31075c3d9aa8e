#pragma once

#include "mobile/phone/VO/LabelIconEventVO.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::flashproxy::event {
struct SpeakerFDTO;
}
namespace vx::flashproxy::location {
struct SponsorFDTO;
}
namespace vx::flashproxy::files {
struct FileFDTO;
}
namespace vx::platform::ui {
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::mobile {

// The rows of the phone webcast's information lists. Each is filled from its
// entry and its place in the list (first, last), which its look reads; a tap
// ends in a bubbling event. Sizes are plain units, as the phone lists use them.
class PhoneListRow : public platform::ui::Component {
    Q_OBJECT
public:
    using Component::Component;

    bool isFirst() const { return _isFirst; }
    bool isLast() const { return _isLast; }
    void setPlace(bool first, bool last);
    // A row that leads nowhere neither lights up under a finger nor counts
    // as something to press.
    virtual bool takesTaps() const { return true; }
    bool isPressed() const { return _pressed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    virtual void tapped() {}

private:
    bool _isFirst = false;
    bool _isLast = false;
    bool _pressed = false;
};

// A speaker, or the "more" row that stands for the speakers a short list leaves out.
class SpeakerItemRenderer : public PhoneListRow {
    Q_OBJECT
public:
    static inline const QString SHOW_MORE_CLICK_EVENT = QStringLiteral("SHOW_MORE_CLICK_EVENT");

    // staticBase: the static content base address that completes the speaker's picture.
    explicit SpeakerItemRenderer(QString staticBase, QWidget* parent = nullptr);
    // A speaker draws the speaker; none the "more" row.
    void setData(const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker, bool first, bool last);

    std::shared_ptr<flashproxy::event::SpeakerFDTO> speaker() const { return _speaker; }
    QWidget* speakerGroup() const { return _hgroup; }
    QWidget* moreGroup() const { return _showMore; }
    platform::ui::ImageView* image() const { return _image; }
    platform::ui::Label* nameLabel() const { return _spname; }
    platform::ui::Label* titleLabel() const { return _title; }
    QWidget* openArrow() const { return _openArrow; }

    bool takesTaps() const override;

protected:
    void tapped() override;

private:
    const QString _staticBase;
    std::shared_ptr<flashproxy::event::SpeakerFDTO> _speaker;
    QWidget* _hgroup;
    platform::ui::ImageView* _image;
    platform::ui::Label* _spname;
    platform::ui::Label* _title;
    QWidget* _openArrow;
    QWidget* _showMore;
    platform::ui::Label* _moreLabel;
};

// A sponsor's logo tile.
class SponsorsItemRenderer : public PhoneListRow {
    Q_OBJECT
public:
    // staticBase: the static content base address that completes the logo's.
    explicit SponsorsItemRenderer(QString staticBase, QWidget* parent = nullptr);
    void setData(std::shared_ptr<flashproxy::location::SponsorFDTO> sponsor);
    platform::ui::ImageView* image() const { return _image; }

protected:
    void tapped() override;

private:
    const QString _staticBase;
    std::shared_ptr<flashproxy::location::SponsorFDTO> _sponsor;
    platform::ui::ImageView* _image;
};

// A social entry: its icon and label; a tap raises the entry's event.
class SocialItemRenderer : public PhoneListRow {
    Q_OBJECT
public:
    explicit SocialItemRenderer(QWidget* parent = nullptr);
    void setData(std::shared_ptr<const LabelIconEventVO> entry, bool first, bool last);
    platform::ui::Label* label() const { return _ladel; }
    platform::ui::ImageView* image() const { return _image; }

protected:
    void tapped() override;

private:
    std::shared_ptr<const LabelIconEventVO> _entry;
    platform::ui::ImageView* _image;
    platform::ui::Label* _ladel;
};

// A webcast file: its type's icon and its title; a tap raises VIEW_FILE_EVENT.
class FileItemRenderer : public PhoneListRow {
    Q_OBJECT
public:
    explicit FileItemRenderer(QWidget* parent = nullptr);
    void setData(std::shared_ptr<flashproxy::files::FileFDTO> file, bool first, bool last);
    // The type the icon is chosen by: "mpeg" for a file that carries a video.
    static QString displayType(const flashproxy::files::FileFDTO& file);
    const QString& iconSource() const { return _iconSource; }
    platform::ui::Label* label() const { return _ladel; }

protected:
    void tapped() override;

private:
    std::shared_ptr<flashproxy::files::FileFDTO> _file;
    QString _iconSource;
    platform::ui::ImageView* _image;
    platform::ui::Label* _ladel;
};

} // namespace vx::mobile
