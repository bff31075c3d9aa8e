#pragma once

#include "attendee/nowLive/view/NowLiveStyle.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::platform::ui {
class List;
class Label;
}

namespace vx::attendee::nowLive {

class NowLiveAttendeeProxyI;

// What the mediator needs of either window.
class NowLiveAttendeeViewI {
public:
    virtual ~NowLiveAttendeeViewI() = default;
    virtual platform::ui::List* locations() const = 0;
    // The model the rows read besides their record; not owned.
    virtual void setLiveModel(std::weak_ptr<NowLiveAttendeeProxyI> model) = 0;
    virtual void setIsWhatsNewEnabled(bool enabled) = 0;
    // The tappable what's-new link; none in a view without one.
    virtual platform::ui::Component* whatsNewButton() const = 0;
};

// The tablet window: the live webcasts and booths, then the what's-new link
// when the venue offers it. A tap on the link is also the view's own
// WHATS_NEW_CLICK.
class NowLiveAttendeeView : public platform::ui::Component,
                            public NowLiveAttendeeViewI,
                            public infra::PopableComponentI {
    Q_OBJECT
public:
    static constexpr const char* WHATS_NEW_CLICK = "whatsNewClick";

    explicit NowLiveAttendeeView(QWidget* parent = nullptr, const NowLiveStyle& style = NowLiveStyle::standard());
    ~NowLiveAttendeeView() override;

    platform::ui::List* locations() const override { return _locations; }
    void setLiveModel(std::weak_ptr<NowLiveAttendeeProxyI> model) override;
    void setIsWhatsNewEnabled(bool enabled) override;
    platform::ui::Component* whatsNewButton() const override { return _whatsNewButton; }
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }

    QSize sizeHint() const override { return _st.tabletSize; }

protected:
    void createChildren() override;

private:
    const NowLiveStyle& _st;
    platform::ui::List* _locations = nullptr;
    platform::ui::Component* _whatsNewButton = nullptr;
    bool _isWhatsNewEnabled = false;
};

// The phone window: a title over the live webcasts, full width and height.
class NowLiveAttendeeViewPhone : public platform::ui::Component,
                                 public NowLiveAttendeeViewI,
                                 public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit NowLiveAttendeeViewPhone(QWidget* parent = nullptr, const NowLiveStyle& style = NowLiveStyle::standard());
    ~NowLiveAttendeeViewPhone() override;

    platform::ui::List* locations() const override { return _locations; }
    // The phone rows read only their record.
    void setLiveModel(std::weak_ptr<NowLiveAttendeeProxyI>) override {}
    // Kept, with no effect: the phone window has no link.
    void setIsWhatsNewEnabled(bool enabled) override { _isWhatsNewEnabled = enabled; }
    platform::ui::Component* whatsNewButton() const override { return nullptr; }
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    platform::ui::Label* title() const { return _title; }

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;

private:
    const NowLiveStyle& _st;
    platform::ui::Label* _title = nullptr;
    platform::ui::List* _locations = nullptr;
    bool _isWhatsNewEnabled = false;
};

} // namespace vx::attendee::nowLive
