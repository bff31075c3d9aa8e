/*
 * Connects the booth mediator's interface to the widgets of one template. Calls come in through
 * BoothAdapterI and create, place or update widgets; taps go out as events on the adapter itself,
 * which is its own dispatcher. The template number affects only the setters called after it, so it
 * is given before the information labels and caption. Widgets are held through QPointers and can
 * be gone while the adapter still lives.
 */
#pragma once

#include "attendee/booth/view/BoothAdapterI.h"
#include "attendee/booth/view/components/BoothInformationMenu.h"
#include "attendee/booth/view/components/BoothMenu.h"
#include "attendee/booth/view/components/BoothStyle.h"
#include "attendee/infra/view/templates/BaseAdapter.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <QPointer>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::attendee {
class CommunicationPanel;
struct BoothRefData;
} // namespace vx::attendee

namespace vx::attendee::booth {


// Binds one booth to its template: adds the slogan, the Information button
// (or on template 101 the information list) and the communication panel to
// the template, puts the module's logo box, ticker and jumbotron on their
// placeholders, and turns taps into the events the booth mediator hears.
class BoothAdapter : public BaseAdapter, public BoothAdapterI {
    Q_OBJECT
public:
    static constexpr int LIST_MENU_TEMPLATE = 101;

    explicit BoothAdapter(TemplateLayer* templateLayer, const BoothAdapterStyle& style = BoothAdapterStyle::standard(),
                          QObject* parent = nullptr);
    // Defined out of line because Timer is only forward declared here: destroying the unique_ptr
    // needs the complete type, which an inline destructor would not have.
    ~BoothAdapter() override;

    platform::ui::EventDispatcher& events() override { return *this; }
    BaseAdapter* greetingControls() override { return this; }

    void setGreetingButton(const QString& caption) override;
    void greetingPlayClickHandler() override;
    void setForumButtons(const Entries& forums, QWidget* anchor) override;
    void setIsRepEnabled(bool enabled) override;
    void setIsRepOnline(bool online) override;
    void setSloganText(const QString& text) override;
    bool isInformationOnLeft() const override;
    bool isInformationMenuOpen() const override;
    bool isWideMediaWall() const override;
    std::shared_ptr<BaseRefData> refData() const override;
    // Stores the number and rebuilds nothing, so it has to come before setInformationButtons and
    // setInformationBtn: with 101 set in time they give a list, with 21 a button.
    void setTemplateId(int templateId) override { _templateId = templateId; }
    void setInformationButtons(const Labels& labels, QWidget* group) override;
    void setInformationBtn(const QString& caption) override;
    void setLogo(const QString& address, infra::UserImageSmartLoader* box) override;
    void setTicker(const Messages& messages, BoothTicker* ticker) override;
    void setComStandButtons(const Entries& entries, BoothMenu* menu) override;
    void repImage(const QString& address) override;
    void setForumButtonsBrandingColors(const QString& primary, const QString& secondary) override;
    void setInformationButtonsBrandingColors(const QString&, const QString&) override {}
    // The BaseAdapter:: qualifier is needed here and in the forwards below: without it the
    // override would call itself without end.
    void setHasGreeting(bool hasGreeting) override { BaseAdapter::setHasGreeting(hasGreeting); }
    void setHasJumbotron(bool hasJumbotron) override { BaseAdapter::setHasJumbotron(hasJumbotron); }
    void setJumbotronMeasurements(QWidget* player) override { BaseAdapter::setJumbotronMeasurements(player); }
    void setBrandingColors(const QString& primary, const QString& secondary) override
    {
        BaseAdapter::setBrandingColors(primary, secondary);
    }

    // The hover delay of the forum sub-menu.
    void rollOverTimerHandler();
    void rollOutTimerHandler();

    CommunicationPanel* mobileCommunicationPanel();
    QWidget* communicationPanelHolder() const { return _holder; }
    platform::ui::Label* sloganLabel() const { return _slogan; }
    // Null on the list template, without labels, or when the record has no information
    // placeholder, so callers test it first.
    platform::ui::Button* informationButton() const { return _informationButton; }
    BoothInformationMenu* informationMenu() const { return _informationMenu; }
    BoothSubmenuContainer* forumSubmenu() const { return _forumSubmenu; }
    bool isForumSubmenuShown() const;

private:
    std::shared_ptr<BoothRefData> boothRefData() const;
    QWidget* host() const;
    void timerTick();

    // A reference, not a copy: the style object has to outlive the adapter.
    const BoothAdapterStyle& _st;
    QPointer<QWidget> _forumAnchor;
    QPointer<BoothSubmenuContainer> _forumSubmenu;
    QPointer<platform::ui::Label> _slogan;
    QPointer<platform::ui::Button> _informationButton;
    QPointer<BoothInformationMenu> _informationMenu;
    QPointer<CommunicationPanel> _panel;
    QPointer<QWidget> _holder;
    // Zero is not LIST_MENU_TEMPLATE, so an adapter that was never given a number does not count
    // as the list template.
    int _templateId = 0;
    bool _informationVisible = false;
    bool _repsEnabled = true;
    std::unique_ptr<platform::runtime::Timer> _hoverTimer;
};

} // namespace vx::attendee::booth
