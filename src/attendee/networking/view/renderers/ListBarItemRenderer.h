#pragma once

#include "attendee/networking/view/skins/NetworkingBarStyle.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::common::networking {
class NetworkingVisitorRepositoryI;
}
namespace vx::infra {
class UserImageSmartLoader;
}

namespace vx::attendee::networking {

// One person of the networking strip: the picture of the visitor or
// representative whose session suffix is its data, with a LinkedIn mark for
// a visitor who is a LinkedIn member. A tap sends ROLLED_OVER and the pointer
// leaving sends ROLLED_OUT, both bubbling; nothing sends MORE_CLICKED.
class ListBarItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString MORE_CLICKED =
        QStringLiteral("more_clicked_com.kestrova.attendee.networking.view.renderers.ListBarItemRenderer");
    static inline const QString ROLLED_OVER =
        QStringLiteral("rolled_over_com.kestrova.attendee.networking.view.renderers.ListBarItemRenderer");
    static inline const QString ROLLED_OUT =
        QStringLiteral("rolled_out_com.kestrova.attendee.networking.view.renderers.ListBarItemRenderer");

    // The repository is where the row looks its person up; not owned.
    explicit ListBarItemRenderer(std::weak_ptr<common::networking::NetworkingVisitorRepositoryI> repository,
                                 const NetworkingViewStyle& style = NetworkingViewStyle::standard(),
                                 QWidget* parent = nullptr);
    ~ListBarItemRenderer() override;

    // A session suffix; 0 or not-a-number clears the row. Before the row is
    // created it is applied once it is.
    void setData(double sessionSuffix);
    double data() const { return _data; }

    infra::UserImageSmartLoader* itemImage() const { return _itemImage; }
    QWidget* linkedInLoader() const { return _linkedInLoader; }

    QSize sizeHint() const override { return _st.tileSize; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void apply();

    std::weak_ptr<common::networking::NetworkingVisitorRepositoryI> _repository;
    NetworkingViewStyle _st;
    double _data = 0;
    infra::UserImageSmartLoader* _itemImage = nullptr;
    QWidget* _linkedInLoader = nullptr;
};

} // namespace vx::attendee::networking
