/*
 * Declares a row widget that takes its record through setData and gives it back through data()
 * once a click is heard. The record goes straight to the child widgets or, while they do not exist
 * yet, waits in _pending. Hover and press state are kept apart from the record and affect the
 * background alone.
 */
#pragma once

#include "platform/ui/Component.h"

#include <memory>

namespace vx::flashproxy::chat {
struct ChatParticipantFDTO;
}
namespace vx::infra {
class UserImageSmartLoader;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::common::chat {

struct ChatViewStyle;

// One participant of a chat: picture, name and company. A tap anywhere on the
// row sends CLICK_EVENT, bubbling; the listener reads the participant from
// data(). Given no participant the row keeps what it shows.
class ChatParticipantItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString CLICK_EVENT =
        QStringLiteral("click_event_com.kestrova.common.chat.view.renderers.ChatParticipantItemRenderer");

    explicit ChatParticipantItemRenderer(QWidget* parent = nullptr);
    ~ChatParticipantItemRenderer() override;

    void setData(const std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>& participant);
    // Null until a first record has been shown, even while one waits in _pending.
    const std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>& data() const { return _data; }

    // This and the next two accessors return null until createChildren has run.
    infra::UserImageSmartLoader* image() const { return _image; }
    platform::ui::Label* nameText() const { return _nameText; }
    platform::ui::Label* companyText() const { return _companyText; }

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void show(const std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>& participant);

    // Held by reference, so the style must outlive the row.
    const ChatViewStyle& _st;
    infra::UserImageSmartLoader* _image = nullptr;
    platform::ui::Label* _nameText = nullptr;
    platform::ui::Label* _companyText = nullptr;
    std::shared_ptr<flashproxy::chat::ChatParticipantFDTO> _data;
    std::shared_ptr<flashproxy::chat::ChatParticipantFDTO> _pending;
    bool _over = false;
    // Set by a left press; a press of another button or any release clears it.
    bool _pressed = false;
};

} // namespace vx::common::chat
