#pragma once

#include "attendee/topbar/view/TopBarAttendeeInterface.h"
#include "attendee/topbar/view/TopBarButtonData.h"
#include "attendee/topbar/view/TopBarStyle.h"
#include "attendee/topbar/view/components/SearchTopBarButton.h"
#include "attendee/topbar/view/components/TopBarButtons.h"
#include "platform/ui/Component.h"

#include <QPointer>

namespace vx::platform::ui {
class Effect;
}

namespace vx::attendee::topbar {

// The tablet frame's top bar: the venue's fill or background picture, the
// logo, a busy indicator, the hideable row of feature buttons and the fixed
// row (search, support, settings). While the search box is open the bar is
// in its search state and the hideable row is masked away. It re-dispatches
// its buttons' events and the chosen menu entries as its own events, and
// opens link entries itself.
class TopBarAttendeeView : public platform::ui::Component, public TopBarAttendeeInterface {
    Q_OBJECT
public:
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString SEARCH_STATE = QStringLiteral("search");
    static inline const QString CLOSE_SUGGESTIONS_POPUP =
        QStringLiteral("close_suggestions_popup_com.kestrova.attendee.topbar.view.TopBarAttendeeView");
    // A click on the logo; does not bubble.
    static constexpr const char* LOGO_CLICK = "logoClick";

    explicit TopBarAttendeeView(const TopBarStyle& style = TopBarStyle::standard(), QWidget* parent = nullptr);
    ~TopBarAttendeeView() override;

    platform::ui::Component* component() override { return this; }
    SearchTopBarButton* searchButton() const override { return _searchButton; }
    SettingsButtonList* settingsButton() const override { return _settingsButton; }
    TopBarAttendeeButton* whatsNewButton() const override { return _whatsNewButton; }
    BriefcaseTopBarButton* briefcaseButton() const override { return _briefcaseButton; }
    TopBarAttendeeButton* nowLiveButton() const override { return _nowLiveButton; }
    QWidget* preLoader() const override { return _preLoader; }
    platform::ui::ImageView* backgroundImage() const override { return _backgroundImage; }
    platform::ui::ImageView* logoImage() const override { return _logoImage; }
    QWidget* logoWrapper() const override { return _logoWrapper; }
    void setButtons(const QList<TopBarButtonData>& buttons) override;
    void setWhatsNewVisible(bool visible) override;
    void setColorFill(const QColor& colour) override;
    QColor colorFill() const { return _fill; }
    QIcon builtInIcon(const QString& name) const override;

    QString barState() const { return _state; }
    QWidget* hideableButtons() const { return _hideableButtons; }
    QWidget* buttonsBox() const { return _buttonsBox; }
    // The width of the hideable row left on screen: the row's own width in
    // the normal state, 0 in the search state, and in between while the
    // mask resizes from one to the other.
    int maskWidth() const;

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeButton(const TopBarButtonData& data);
    void searchChanged();
    void settingsChanged();
    void layoutBar();
    void layoutRow(QWidget* row);
    void resizeMask();
    void fadeNowLive(bool in);

    TopBarStyle _st;
    QColor _fill;
    QString _state = NORMAL_STATE;
    platform::ui::ImageView* _backgroundImage = nullptr;
    QWidget* _logoWrapper = nullptr;
    platform::ui::ImageView* _logoImage = nullptr;
    QWidget* _preLoader = nullptr;
    QWidget* _allButtonsGroup = nullptr;
    QWidget* _hideableButtons = nullptr;
    QWidget* _buttonsBox = nullptr;
    QPointer<SearchTopBarButton> _searchButton;
    QPointer<SettingsButtonList> _settingsButton;
    QPointer<TopBarAttendeeButton> _whatsNewButton;
    QPointer<BriefcaseTopBarButton> _briefcaseButton;
    QPointer<TopBarAttendeeButton> _nowLiveButton;
    // The mask's resize: from the width shown when it started to the
    // state's, at the effect's progress.
    QPointer<platform::ui::Effect> _a_mask;
    int _maskFrom = 0;
    qreal _maskProgress = 1.0;
    // Now Live fades out as the search opens and in as it closes.
    QPointer<platform::ui::Effect> _nowLiveFadeIn;
    QPointer<platform::ui::Effect> _nowLiveFadeOut;
};

} // namespace vx::attendee::topbar
