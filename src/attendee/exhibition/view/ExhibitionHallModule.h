#pragma once

#include "attendee/exhibition/view/ExhibitionHallStyle.h"
#include "attendee/infra/view/BaseModule.h"

namespace vx::infra {
class BackgroundSwfLoader;
class SmartMovieClipLoader;
class TitleWindowAttendee;
} // namespace vx::infra
namespace vx::platform::ui {
class Button;
class Effect;
class Label;
} // namespace vx::platform::ui
namespace vx::attendee {
class MediaWallComponent;
}

namespace vx::attendee::exhibition {

class BoothStrip;
class ExhibitionNavigationList;
class ExhibitorsList;
class ExhibitorsChevron;

// The tablet exhibition hall: the hall picture with its booth strip, the
// strip's page dots and arrows and the exhibitors window (the hall state it
// is made in), or a media wall of the hall's booths.
class ExhibitionHallModule : public BaseModule {
    Q_OBJECT
public:
    // Its registry name and object name.
    static inline const QString NAME = QStringLiteral("ExhibitionHallModule");

    static inline const QString EXHIBITION_HALL = QStringLiteral("exhibitionHall");
    static inline const QString MEDIA_WALL = QStringLiteral("mediaWall");

    explicit ExhibitionHallModule(QWidget* parent = nullptr,
                                  const ExhibitionHallStyle& style = ExhibitionHallStyle::standard());
    ~ExhibitionHallModule() override;

    QWidget* titleGroup() const { return _titleGroup; }
    platform::ui::Label* exhibitionTitleLabel() const { return _exhibitionTitleLabel; }
    // Shows the hall's name, its font lowered by 2 until it fits.
    void setTitle(const QString& name);
    infra::SmartMovieClipLoader* templateLoader() const { return _templateLoader; }
    infra::BackgroundSwfLoader* backgroundImageLoader() const { return _backgroundImageLoader; }
    BoothStrip* boothsList() const { return _boothsList; }
    QWidget* navigationButtonsGroup() const { return _navigationButtonsGroup; }
    platform::ui::Button* prevBtn() const { return _prevBtn; }
    platform::ui::Button* nextBtn() const { return _nextBtn; }
    ExhibitionNavigationList* navigationButtonsList() const { return _navigationButtonsList; }
    MediaWallComponent* mediaWall() const { return _mediaWall; }
    infra::TitleWindowAttendee* exhibitorsListWindow() const { return _exhibitorsListWindow; }
    ExhibitorsList* exhibitorsList() const { return _exhibitorsList; }
    QWidget* exhibitorsListSponsorsGroup() const { return _exhibitorsListSponsorsGroup; }
    ExhibitorsChevron* exhibitorsListChevron() const { return _exhibitorsListChevron; }
    QWidget* sponsors() const { return _sponsors; }

    // Shows the exhibitors window at that height, at the hall's right.
    void showExhibitorsWindow(int height);

    // Aims the scroll at the strip and makes the strip as wide as the hall.
    void boothsList_creationCompleteHandler();
    // The page count N, the dots and the arrows, after each strip update.
    void calculateTotalPages();
    // Goes to the page of the selected dot.
    void navigationButtonsList_changeHandler();
    int currentPage = 0;
    int totalPages() const { return _totalPages; }
    // The scroll's target while it plays, else its place.
    qreal scrollTarget() const { return _scrollTarget; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    void setArrows();
    void scroll();
    void fitTitle();

    const ExhibitionHallStyle& _st;
    int _totalPages = 0;
    qreal _scrollTarget = 0;
    QWidget* _titleGroup = nullptr;
    platform::ui::Label* _exhibitionTitleLabel = nullptr;
    infra::SmartMovieClipLoader* _templateLoader = nullptr;
    infra::BackgroundSwfLoader* _backgroundImageLoader = nullptr;
    BoothStrip* _boothsList = nullptr;
    QWidget* _navigationButtonsGroup = nullptr;
    platform::ui::Button* _prevBtn = nullptr;
    platform::ui::Button* _nextBtn = nullptr;
    ExhibitionNavigationList* _navigationButtonsList = nullptr;
    platform::ui::Effect* _scrollAnimation = nullptr;
    MediaWallComponent* _mediaWall = nullptr;
    infra::TitleWindowAttendee* _exhibitorsListWindow = nullptr;
    ExhibitorsList* _exhibitorsList = nullptr;
    QWidget* _exhibitorsListSponsorsGroup = nullptr;
    ExhibitorsChevron* _exhibitorsListChevron = nullptr;
    QWidget* _sponsors = nullptr;
    int _windowHeight = 0;
    bool _counting = false;
};

// The picture that opens the exhibitors popup: CLICK when tapped, its alpha
// 0.85 while the pointer is over it.
class ExhibitorsChevron : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* CLICK = "click";

    explicit ExhibitorsChevron(QWidget* parent = nullptr);
    qreal alpha() const { return _alpha; }
    void setAlpha(qreal alpha);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qreal _alpha = 1.0;
};

} // namespace vx::attendee::exhibition
