#pragma once

#include "attendee/webcast/controlBar/model/ControlsBarInterface.h"
#include "platform/ui/Component.h"
#include "platform/ui/List.h"
#include "platform/ui/Skin.h"

#include <QPointer>

class QHBoxLayout;
class QStringListModel;

namespace vx::attendee::webcast {

class CalloutButtonAttendeeMobile;
class MobileProgressBar;
class Seperator;

// What the tablet and the phone bar share: the three states, the
// play/pause button, the progress bar and its relayed events, the chapters
// and captions callouts with their lists, the bitrate badge and the
// full-screen button. Views raise plain events; the mediator reads the
// selection through the accessors while it handles them.
class ControlsBarBase : public platform::ui::Component, public ControlsBarInterface {
    Q_OBJECT
public:
    ~ControlsBarBase() override;

    platform::ui::Component* component() override { return this; }
    TimeLineMarkDataObjectPtr selectedChapterItem() const override;
    platform::ui::SkinnableComponent* fullscreenBtn() override;
    bool basicControlsVisible() const override { return _basicControlsVisible; }
    void setBasicControlsVisible(bool visible) override;
    QList<SubtitlesItemPtr> subtitles() const override { return _subtitles; }
    void setSubtitles(const QList<SubtitlesItemPtr>& items) override;
    SubtitlesItemPtr selectedSubtitleItem() override;
    int selectedSubtitleIndex() const override { return _subtitleIndex; }
    void setSelectedSubtitleIndex(int index) override;
    QList<TimeLineMarkDataObjectPtr> chapters() const override { return _chapters; }
    void setChapters(const QList<TimeLineMarkDataObjectPtr>& items) override;
    platform::ui::List* chaptersList() override;
    void setSelectedChapterIndex(int index) override;
    QString webcastMode() const override { return _webcastMode; }
    void setWebcastMode(const QString& mode) override { _webcastMode = mode; }
    void setWebcastProxy(std::shared_ptr<KestrovaWebcastProxyInterface> proxy) override { _webcastProxy = std::move(proxy); }
    QString currentState() const override { return Component::currentState(); }
    void setCurrentState(const QString& state) override;
    WebcastProgresBarInterface* progressBar() override;
    void setCaptionButtonON(bool on) override;
    QWidget* chaptersContainer() override;
    QWidget* captionContainer() override;
    QWidget* multiBitrateContainer() override;
    MultiBitRateDisplay* multiBitrateDisplay() override;
    QList<UserMenuItem> userMenuDataProvider() const override { return _userMenu; }
    void setUserMenuDataProvider(const QList<UserMenuItem>& items) override { _userMenu = items; }

    // The parts, for the look and for tests.
    platform::ui::SkinnableComponent* playPauseBtn() const;
    CalloutButtonAttendeeMobile* chaptersCallout() const { return _chaptersBtn; }
    CalloutButtonAttendeeMobile* captionsCallout() const { return _subsButton; }
    platform::ui::List* subtitlesList() const { return _subsList; }
    QWidget* divider() const;
    // A tap on a row of a callout's list, as the attendee makes it.
    void tapChapter(int row);
    void tapSubtitle(int row);

protected:
    explicit ControlsBarBase(QWidget* parent);
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;

    // The device's own parts.
    virtual bool hasDivider() const = 0;
    virtual platform::ui::SkinClass playSkin() const = 0;
    virtual platform::ui::SkinClass pauseSkin() const = 0;
    virtual platform::ui::SkinClass captionSkin() const = 0;
    virtual QColor background() const = 0;
    // Added after the full-screen button.
    virtual void addTrailingParts(QHBoxLayout*) {}
    // The phone bar reports its callouts and the presses on its progress bar.
    virtual bool reportsWork() const { return false; }

    QHBoxLayout* row() const { return _row; }

private:
    QHBoxLayout* _row = nullptr;
    QPointer<platform::ui::SkinnableComponent> _playPauseBtn;
    QPointer<MobileProgressBar> _progressBar;
    QPointer<Seperator> _divider;
    QPointer<QWidget> _chaptersContainer;
    QPointer<CalloutButtonAttendeeMobile> _chaptersBtn;
    QPointer<platform::ui::List> _chaptersList;
    QStringListModel* _chaptersModel = nullptr;
    QPointer<QWidget> _captionContainer;
    QPointer<CalloutButtonAttendeeMobile> _subsButton;
    QPointer<platform::ui::List> _subsList;
    QStringListModel* _subsModel = nullptr;
    QPointer<QWidget> _multiBitrateContainer;
    QPointer<MultiBitRateDisplay> _multiBitrateDisplay;
    QPointer<platform::ui::SkinnableComponent> _fullscreenBtn;

    bool _basicControlsVisible = false;
    QString _webcastMode;
    std::shared_ptr<KestrovaWebcastProxyInterface> _webcastProxy;
    QList<SubtitlesItemPtr> _subtitles;
    int _subtitleIndex = -1;
    QList<TimeLineMarkDataObjectPtr> _chapters;
    int _chapterIndex = -1;
    QList<UserMenuItem> _userMenu;
};

// The webcast control bar on tablets.
class MobileControlsBar : public ControlsBarBase {
    Q_OBJECT
public:
    explicit MobileControlsBar(QWidget* parent = nullptr);

    ToggleButtonAttendee* qnaBtn() override;
    ToggleButtonAttendee* socialBtn() override;
    void setIsYammer(bool yammer) override;
    ButtonAttendee* contentOneOptionBtn() override;
    QWidget* contentBtnGroup() override;
    QWidget* menuButtons() override;
    std::optional<UserMenuItem> selectedContentMenuItem() const override;
    void setUserMenuDataProvider(const QList<UserMenuItem>& items) override;

    CalloutButtonAttendeeMobile* contentCallout() const { return _contentBtn; }
    void tapUserMenu(int row);
    // The social toggle's picture, empty while it shows its own.
    const QString& socialIcon() const { return _socialIcon; }

protected:
    bool hasDivider() const override { return true; }
    platform::ui::SkinClass playSkin() const override;
    platform::ui::SkinClass pauseSkin() const override;
    platform::ui::SkinClass captionSkin() const override;
    QColor background() const override;
    void addTrailingParts(QHBoxLayout* row) override;

private:
    QPointer<QWidget> _menuButtons;
    QPointer<ToggleButtonAttendee> _qnaBtn;
    QPointer<ToggleButtonAttendee> _socialBtn;
    QPointer<QWidget> _contentBtnGroup;
    QPointer<CalloutButtonAttendeeMobile> _contentBtn;
    QPointer<platform::ui::List> _userMenuList;
    QStringListModel* _userMenuModel = nullptr;
    QPointer<ButtonAttendee> _contentOneOptionBtn;
    int _menuIndex = -1;
    QString _socialIcon;
};

// The webcast control bar on phones: no menu row, and it tells when the
// attendee works with it (callouts open, finger on the progress bar).
class PhoneControlsBar : public ControlsBarBase {
    Q_OBJECT
public:
    explicit PhoneControlsBar(QWidget* parent = nullptr);

    ToggleButtonAttendee* qnaBtn() override { return nullptr; }
    ToggleButtonAttendee* socialBtn() override { return nullptr; }
    void setIsYammer(bool) override {}
    ButtonAttendee* contentOneOptionBtn() override { return nullptr; }
    QWidget* contentBtnGroup() override { return nullptr; }
    QWidget* menuButtons() override { return nullptr; }
    std::optional<UserMenuItem> selectedContentMenuItem() const override { return std::nullopt; }

protected:
    bool hasDivider() const override { return false; }
    platform::ui::SkinClass playSkin() const override;
    platform::ui::SkinClass pauseSkin() const override;
    platform::ui::SkinClass captionSkin() const override;
    QColor background() const override;
    bool reportsWork() const override { return true; }
    int resizeGetHeight(int newWidth) override;
};

} // namespace vx::attendee::webcast
