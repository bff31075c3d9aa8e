#pragma once

#include "platform/ui/Icon.h"

#include "platform/ui/Component.h"

#include <memory>

namespace vx::flashproxy::user {
struct UserCommunicationOptionFDTO;
}
namespace vx::platform::ui {
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::common::profile {

struct ProfileCommunicationRowStyle {
    int height = 0;
    int iconSize = 0;
    int spacing = 0;
    QMargins padding;
    platform::ui::Icon linkedIn; // the LinkedIn row's picture, drawn as it is

    static const ProfileCommunicationRowStyle& standard();
};

// One way of contact on a profile: Skype, "Send a message" or the LinkedIn
// profile. A tap anywhere on the row announces the row's event, bubbling.
// A disabled option, or one of another type, shows and announces nothing.
class ProfileViewCommunicationItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* POSTFIX = "_com.kestrova.common.profile.view.renderers.ProfileViewCommunicationItemRenderer";
    static inline const QString LINKED_IN_ITEM = QStringLiteral("linkedin_item");
    static inline const QString SKYPE_CLICKED = QStringLiteral("skype_clicked") + QLatin1String(POSTFIX);
    static inline const QString MESSAGE_CLICKED = QStringLiteral("message_clicked") + QLatin1String(POSTFIX);
    static inline const QString LINKEDIN_CLICKED = QStringLiteral("linkedin_clicked") + QLatin1String(POSTFIX);

    explicit ProfileViewCommunicationItemRenderer(
        QWidget* parent = nullptr, const ProfileCommunicationRowStyle& style = ProfileCommunicationRowStyle::standard());
    ~ProfileViewCommunicationItemRenderer() override;

    // The last row of its list shows no separator.
    void setData(const std::shared_ptr<flashproxy::user::UserCommunicationOptionFDTO>& option, bool isLast);
    // The event a tap announces; empty for none.
    const QString& clickEvent() const { return _event; }

    QWidget* itemGroup() const { return _itemGroup; }
    platform::ui::ImageView* itemImage() const { return _itemImage; }
    platform::ui::Label* itemLabel() const { return _itemLabel; }
    QWidget* separator() const { return _separator; }

    void tap();

protected:
    void createChildren() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fill();

    const ProfileCommunicationRowStyle& _st;
    std::shared_ptr<flashproxy::user::UserCommunicationOptionFDTO> _option;
    QString _event;
    QWidget* _itemGroup = nullptr;
    platform::ui::ImageView* _itemImage = nullptr;
    platform::ui::Label* _itemLabel = nullptr;
    QWidget* _separator = nullptr;
};

} // namespace vx::common::profile
