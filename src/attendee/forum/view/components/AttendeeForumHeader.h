#pragma once

#include "common/forum/ForumNotificationNames.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"

namespace vx::infra {
class SparkClickableImage;
}

namespace vx::attendee {
class ButtonAttendee;
}

namespace vx::attendee::forum {

// The looks of the forum header row.
struct AttendeeForumHeaderStyle {
    int height = 0;
    int spacing = 0;
    int searchWidth = 0;
    int searchIcon = 0;
    int buttonWidth = 0;
    QColor searchTint;
    platform::ui::Icon search;         // the search button's picture, in the search tint
    QString windowIconSource;          // the forum window's title-bar picture

    static const AttendeeForumHeaderStyle& standard();
};

// The forum window's header: the search input with its search button and
// the new-thread button. Enter in the search input (or the button) raises
// the forum's SEARCH_FORUM; the new-thread button its NEW_THREAD_POPUP.
class AttendeeForumHeader : public platform::ui::Component, public common::forum::ForumHeaderInterface {
    Q_OBJECT
public:
    explicit AttendeeForumHeader(QWidget* parent = nullptr,
                                 const AttendeeForumHeaderStyle& style = AttendeeForumHeaderStyle::standard());
    ~AttendeeForumHeader() override;

    void setText(const QString& text) override;
    infra::SearchTextInput* searchBox() const override { return _searchBox; }
    QWidget* asWidget() override { return this; }

    infra::SparkClickableImage* searchButton() const { return _searchButton; }
    ButtonAttendee* newThreadButton() const { return _newThreadButton; }

protected:
    void createChildren() override;

private:
    const AttendeeForumHeaderStyle& _st;
    infra::SearchTextInput* _searchBox = nullptr;
    infra::SparkClickableImage* _searchButton = nullptr;
    ButtonAttendee* _newThreadButton = nullptr;
};

} // namespace vx::attendee::forum
