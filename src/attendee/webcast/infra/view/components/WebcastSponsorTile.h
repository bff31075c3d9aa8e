#pragma once

#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::flashproxy::location {
struct SponsorFDTO;
}
namespace vx::infra {
class UserImageSmartLoader;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

// The page rhythm of the sponsor strip; its sizes are in WebcastSideStyle.
class WebcastSponsorsConstans {
public:
    static constexpr int CROSS_FADE_DELAY = 5000;
};

// One sponsor of the strip: its logo, and its level on a coloured band under
// the logo. A tap on a sponsor that has a link raises a bubbling
// SponsorClickedEvent.
class WebcastSponsorTile : public platform::ui::Component {
    Q_OBJECT
public:
    // Declared for the strip's readers; the tile raises SponsorClickedEvent.
    static inline const QString SPONSOR_CLICKED = QStringLiteral("sponsorClicked");

    explicit WebcastSponsorTile(QWidget* parent = nullptr,
                                const SponsorTileStyle& style = SponsorTileStyle::standard());
    ~WebcastSponsorTile() override;

    void initData(const std::shared_ptr<flashproxy::location::SponsorFDTO>& sponsor, const QString& staticBase,
                  const QString& dynamicBase);
    const std::shared_ptr<flashproxy::location::SponsorFDTO>& data() const { return _data; }

    infra::UserImageSmartLoader* sponsorLogo() const { return _sponsorLogo; }
    QWidget* brandingBG() const { return _brandingBG; }
    platform::ui::Label* levelName() const { return _levelName; }
    bool isBandVisible() const { return _bandVisible; }
    QColor bandColour() const { return _bandColour; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool hasLink() const;

    const SponsorTileStyle _st;
    std::shared_ptr<flashproxy::location::SponsorFDTO> _data;
    infra::UserImageSmartLoader* _sponsorLogo;
    QWidget* _brandingBG;
    platform::ui::Label* _levelName;
    bool _bandVisible = false;
    QColor _bandColour;
    bool _pressed = false;
};

} // namespace vx::attendee::webcast
