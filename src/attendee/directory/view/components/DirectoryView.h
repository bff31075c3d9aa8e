#pragma once

#include "attendee/directory/view/components/DirectoryViewInterface.h"

namespace vx::attendee::directory {

// The tablet panel: the venue list above the Back and Home buttons and the
// personal-map button. It starts closed ("tabletMinimized", out of the way of
// the location) and opens to "tabletNormal"; a state it does not have is ignored.
class DirectoryView : public DirectoryViewInterface {
    Q_OBJECT
public:
    explicit DirectoryView(QWidget* parent = nullptr);
    ~DirectoryView() override;

    platform::ui::Button* backBtn() const override { return _backBtn; }
    platform::ui::Button* homeBtn() const override { return _homeBtn; }
    QWidget* personalMapButtonGroup() const override { return _personalMapButtonGroup; }
    platform::ui::Button* personalMapButton() const override { return _personalMapButton; }

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    std::shared_ptr<DirectoryMobileItemRenderer> makeRenderer(infra::FlatTreeArrayList* list) const override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutParts();

    platform::ui::Button* _backBtn = nullptr;
    platform::ui::Button* _homeBtn = nullptr;
    QWidget* _personalMapButtonGroup = nullptr;
    platform::ui::Button* _personalMapButton = nullptr;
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
    std::shared_ptr<DirectoryMobileItemRenderer> makeRenderer(infra::FlatTreeArrayList* list) const override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* _title = nullptr;
};

} // namespace vx::attendee::directory
