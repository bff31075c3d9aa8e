#pragma once

#include "attendee/directory/view/components/DirectoryViewInterface.h"

#include <QPointer>

namespace vx::attendee::directory {

// The tablet panel: the venue list above the Back and Home buttons and the
// personal-map button. It starts closed ("tabletMinimized", out of the way of
// the location) and opens to "tabletNormal"; a state it does not have is
// ignored. Its parts slide down into place on opening and up out of sight on
// closing; the panel hides once closed.
class DirectoryView : public DirectoryViewInterface {
    Q_OBJECT
public:
    explicit DirectoryView(QWidget* parent = nullptr);
    ~DirectoryView() override;

    platform::ui::Button* backBtn() const override { return _backBtn; }
    platform::ui::Button* homeBtn() const override { return _homeBtn; }
    QWidget* personalMapButtonGroup() const override { return _personalMapButtonGroup; }
    platform::ui::Button* personalMapButton() const override { return _personalMapButton; }
    QWidget* relatedEventsGroup() const override { return _relatedEventsGroup; }
    QWidget* relatedEventGroup() const override { return _relatedEventGroup; }
    platform::ui::Label* relatedEventName() const override { return _relatedEventName; }
    platform::ui::ImageView* relatedEventImage() const override { return _relatedEventImage; }
    platform::ui::Button* relatedEventsPreviousBtn() const override { return _relatedEventsPreviousBtn; }
    platform::ui::Button* relatedEventsNextBtn() const override { return _relatedEventsNextBtn; }
    QWidget* relatedEventsRadioButtonsGroup() const override { return _relatedEventsRadioButtonsGroup; }
    RelatedEventsButtonsGroup* relatedEventsButtonsGroup() const override { return _relatedEventsButtonsGroup; }
    platform::ui::Effect* fadeIn() const override { return _fadeIn; }
    platform::ui::Effect* fadeOut() const override { return _fadeOut; }

    // The carousel's fades.
    static constexpr int FADE_MS = 300;
    // The slide between the closed and the open position.
    static constexpr int SLIDE_MS = 300;

    // How far open the panel is: 0 closed, 1 open, in between while it slides.
    qreal openness() const { return _openness; }
    void finishAnimating() override;

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    std::shared_ptr<DirectoryMobileItemRenderer> makeRenderer(infra::FlatTreeArrayList* list,
                                                              const DirectoryRowSources& sources) const override;
    void resizeEvent(QResizeEvent* event) override;
    // A ground of its own: the panel lies over the location, whose picture
    // would show through under its related events.
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void stateChanged(const QString& oldState, const QString& newState) override;

private:
    void layoutParts();
    void createRelatedEvents();
    void slideTo(qreal openness);

    platform::ui::Button* _backBtn = nullptr;
    platform::ui::Button* _homeBtn = nullptr;
    QWidget* _personalMapButtonGroup = nullptr;
    platform::ui::Button* _personalMapButton = nullptr;
    QWidget* _relatedEventsGroup = nullptr;
    QWidget* _relatedEventGroup = nullptr;
    platform::ui::Label* _relatedEventName = nullptr;
    platform::ui::ImageView* _relatedEventImage = nullptr;
    platform::ui::Button* _relatedEventsPreviousBtn = nullptr;
    platform::ui::Button* _relatedEventsNextBtn = nullptr;
    QWidget* _relatedEventsRadioButtonsGroup = nullptr;
    RelatedEventsButtonsGroup* _relatedEventsButtonsGroup = nullptr;
    platform::ui::Effect* _fadeIn = nullptr;
    platform::ui::Effect* _fadeOut = nullptr;
    QPointer<platform::ui::Effect> _slide;
    qreal _openness = 0.0;
    QPoint _pressedAt;
    bool _pressed = false;
};

// The phone's location list in the slide-out menu: a title above the venue
// list; no states and none of the tablet parts.
class PhoneDirectoryView : public DirectoryViewInterface {
    Q_OBJECT
public:
    explicit PhoneDirectoryView(QWidget* parent = nullptr);
    ~PhoneDirectoryView() override;

protected:
    void createChildren() override;
    std::shared_ptr<DirectoryMobileItemRenderer> makeRenderer(infra::FlatTreeArrayList* list,
                                                              const DirectoryRowSources& sources) const override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* _title = nullptr;
};

} // namespace vx::attendee::directory
