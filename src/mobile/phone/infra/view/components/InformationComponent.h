#pragma once

#include "attendee/webcast/infra/data/InformationEventNames.h"
#include "mobile/phone/VO/LabelIconEventVO.h"
#include "platform/ui/Component.h"
#include "platform/ui/PaintedText.h"

#include <QList>
#include <memory>

QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::attendee::webcast {
class KestrovaWebcastProxyInterface;
}
namespace vx::infra {
class FlashVarsProxyI;
}
namespace vx::platform::ui {
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::mobile {

class FilesComponent;
class InformationTabBar;
class PostWebcastComponent;
class PreWebcastComponent;
class SocialComponent;
class SpeakersComponent;
class SponsorsComponent;
class SummaryComponent;

// The information area of the phone webcast screen: what the webcast is, who
// speaks, the social entries, and before and after the webcast the countdown
// and the pre- and post-webcast panels. Five view states switch the sections;
// in the live or on-demand states a tab bar moves between About, Speakers and
// the social list. It never calls the server: the webcast layout hands it the
// model, and taps leave it as bubbling events.
class InformationComponent : public platform::ui::Component {
    Q_OBJECT
public:
    // The events the area raises; defined once, beside the webcast's names.
    static inline const QString& TWITTER_CLICKED_EVENT = attendee::webcast::InformationEventNames::TWITTER_CLICKED_EVENT;
    static inline const QString& YAMMER_CLICKED_EVENT = attendee::webcast::InformationEventNames::YAMMER_CLICKED_EVENT;
    static inline const QString& QA_CLICKED_EVENT = attendee::webcast::InformationEventNames::QA_CLICKED_EVENT;
    static inline const QString& CONTINUE_READING_EVENT = attendee::webcast::InformationEventNames::CONTINUE_READING_EVENT;
    static inline const QString PRE_STATE = QStringLiteral("PreState");
    static inline const QString POST_STATE = QStringLiteral("PostState");
    static inline const QString ABOUT_STATE = QStringLiteral("AboutState");
    static inline const QString SPEAKER_STATE = QStringLiteral("SpeakersState");
    static inline const QString SOCIAL_STATE = QStringLiteral("SocialState");
    static inline const QString PRE_POST_GROUP = QStringLiteral("PrePostGroup");
    static inline const QString ON_AIR_GROUP = QStringLiteral("OnAirGroup");
    static inline const QString SPEAKERS_SOCIAL_GROUP = QStringLiteral("SpeakersSocialGroup");

    explicit InformationComponent(QWidget* parent = nullptr);
    ~InformationComponent() override;

    void setData(std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface> model,
                 std::shared_ptr<infra::FlashVarsProxyI> vars);
    void fillAboutInformation();

    // The tab entries now listed, and whether the tab bar shows them.
    const QList<std::shared_ptr<const LabelIconEventVO>>& tabBarDataProvider() const { return _tabs; }
    bool tabBarShowsTabs() const;
    // Chooses a tab as a tap on it does.
    void selectTab(int index);
    int selectedTab() const;
    bool hasSpeakers() const { return _hasSpeakers; }
    bool hasSocial() const { return _hasSocial; }
    bool isTitleCentred() const { return _titleCentred; }

    QWidget* tabbarGroup() const { return _tabbarGroup; }
    InformationTabBar* buttonBar() const { return _buttonBar; }
    QWidget* tabStrip() const { return _tabStrip; }
    platform::ui::Label* webcastNameLabel() const { return _webCastNameLable; }
    QWidget* eventImageGroup() const { return _eventImageGroup; }
    platform::ui::ImageView* eventImage() const { return _eventImage; }
    PreWebcastComponent* preWebcastComponent() const { return _pre; }
    PostWebcastComponent* postWebcastComponent() const { return _post; }
    SummaryComponent* summaryComponent() const { return _summary; }
    SpeakersComponent* speakersComponent() const { return _speakers; }
    SocialComponent* socialComponent() const { return _social; }
    FilesComponent* filesComponent() const { return _files; }
    SponsorsComponent* sponsorsComponent() const { return _sponsors; }

protected:
    void stateChanged(const QString& oldState, const QString& newState) override;

private:
    void buildTabBarDataProvider();
    // The session's static content base address, which completes the rows' pictures.
    QString staticBase() const;
    void buildSocialDataProvider();
    void setTabStrip();
    void setTitleAlign();
    void alignTitle(bool centred);
    void tabChosen(int index);
    void applyState();
    QString eventImageAddress() const;

    std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface> _data;
    std::shared_ptr<infra::FlashVarsProxyI> _flashVarsProxy;
    bool _ready = false;
    bool _hasSpeakers = false;
    bool _hasSocial = false;
    bool _isExists = false;
    bool _tabsGiven = false;
    bool _titleCentred = true;
    QList<std::shared_ptr<const LabelIconEventVO>> _tabs;

    QWidget* _tabbarGroup;
    InformationTabBar* _buttonBar;
    QWidget* _tabStrip;
    platform::ui::Label* _webCastNameLable;
    QWidget* _eventImageGroup;
    platform::ui::ImageView* _eventImage;
    QScrollArea* _scroller;
    PreWebcastComponent* _pre;
    PostWebcastComponent* _post;
    SummaryComponent* _summary;
    SpeakersComponent* _speakers;
    SocialComponent* _social;
    FilesComponent* _files;
    SponsorsComponent* _sponsors;
};

// The area's tab bar: one button per entry of the list it is given, the
// chosen one drawn selected.
class InformationTabBar : public platform::ui::Component, public platform::ui::PaintsTexts {
    Q_OBJECT
public:
    explicit InformationTabBar(QWidget* parent = nullptr);
    void setDataProvider(const QList<std::shared_ptr<const LabelIconEventVO>>* list);
    bool hasDataProvider() const { return _list != nullptr; }
    // The entries it shows: none until it is given the list.
    int count() const { return _list ? int(_list->size()) : 0; }
    int selectedIndex() const { return _selected; }
    // Sets the selection from code: no change is reported.
    void setSelectedIndex(int index);
    // A tap: changes the selection and reports it.
    void choose(int index);
    void setOnChange(std::function<void(int)> onChange) { _onChange = std::move(onChange); }
    void refresh() { update(); }
    const QList<platform::ui::PaintedText>& paintedTexts() const override { return _texts.texts(); }
    QStringList textsToShow() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QList<std::shared_ptr<const LabelIconEventVO>>* _list = nullptr;
    int _selected = -1;
    std::function<void(int)> _onChange;
    platform::ui::PaintedTexts _texts;
};

} // namespace vx::mobile
