/*
 * Builds the forum window's header row and turns what the user does there into two forum events.
 * The child widgets come from createChildren and not from the constructor, so code that touches
 * them has to make sure of initialization first, as setText does. A click on the search button is
 * sent through the search box, which leaves one listener to raise the search event.
 */
#include "attendee/forum/view/components/AttendeeForumHeader.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/skins/AttendeeButtonSkins.h"
#include "common/forum/view/components/Forum.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/SparkClickableImage.h"
#include "common/infra/view/components/search/SearchTextInput.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

#include <QLineEdit>

namespace vx::attendee::forum {

using namespace platform::ui;

// Built on the first call and kept, so the scale and the palette are read once; a later change to
// either does not reach this style.
const AttendeeForumHeaderStyle& AttendeeForumHeaderStyle::standard()
{
    static const AttendeeForumHeaderStyle style{
        .height = scaled(36),
        .spacing = scaled(6),
        .searchWidth = scaled(300),
        .searchIcon = scaled(20),
        .buttonWidth = scaled(130),
        .searchTint = infra::attendeePalette().searchIcon,
        .search = Icon(QStringLiteral(":/assets/attendee/forum/search.svg"), infra::attendeePalette().searchIcon),
        .windowIconSource = QStringLiteral(":/assets/attendee/forum/forum.svg"),
    };
    return style;
}

// The style is kept by reference, so one passed in must outlive the header. The default lives
// until the program ends.
AttendeeForumHeader::AttendeeForumHeader(QWidget* parent, const AttendeeForumHeaderStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("attendeeForumHeader"));
    setFixedHeight(_st.height);
}

AttendeeForumHeader::~AttendeeForumHeader() = default;

void AttendeeForumHeader::createChildren()
{
    _searchBox = new infra::SearchTextInput(this);
    _searchBox->setObjectName(QStringLiteral("_searchBox"));
    _searchBox->setFixedWidth(_st.searchWidth);
    _searchBox->setPrompt(infra::CaptionDictionary::instance().translate(QStringLiteral("common.forum.search.prompt"),
                                                                         QStringLiteral("Search the forum")));
    _searchButton = new infra::SparkClickableImage(this);
    _searchButton->setObjectName(QStringLiteral("searchButton"));
    _searchButton->setFixedSize(_st.searchIcon, _st.searchIcon);
    _searchButton->setImage(
        _st.search.image(QSize(_st.searchIcon, _st.searchIcon)));
    _searchButton->show();
    auto* group = new QWidget(this);
    _newThreadButton = new ButtonAttendee(this);
    _newThreadButton->setObjectName(QStringLiteral("newThreadButton"));
    _newThreadButton->setLabel(infra::CaptionDictionary::instance().translate(QStringLiteral("common.forum.new.thread"),
                                                                              QStringLiteral("New thread")));
    _newThreadButton->setSkinClass(SkinClass::of<ButtonAttendeeSkin>());
    _newThreadButton->setFixedWidth(_st.buttonWidth);
    // The empty group takes the width left over and pushes the new-thread button to the far end.
    // At a scale of 1 in a row 800 wide, the widgets use 300 + 20 + 130 and the three gaps 18,
    // which leaves 332 for the group.
    Stack::row(this, {.padding = {}, .spacing = _st.spacing, .align = Qt::AlignVCenter})
        .add(_searchBox, Qt::AlignVCenter)
        .add(_searchButton, Qt::AlignVCenter)
        .fill(group)
        .add(_newThreadButton, Qt::AlignVCenter);

    // The event carries no search text; the text stays in the input, which searchBox() hands out.
    _searchBox->addEventListener(QString::fromLatin1(infra::SearchTextInput::ENTER), this, [this](Event&) {
        dispatchEvent(common::forum::Forum::SEARCH_FORUM, true);
    });
    // The button takes the input's own path.
    _searchButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        // The click ends here, so the widgets above get the search event and not a stray click as
        // well.
        e.stopPropagation();
        _searchBox->dispatchEvent(QString::fromLatin1(infra::SearchTextInput::ENTER));
    });
    _newThreadButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        dispatchEvent(common::forum::Forum::NEW_THREAD_POPUP, true);
    });
}

void AttendeeForumHeader::setText(const QString& text)
{
    // The text can be set before the header has been shown. Without this call _searchBox could
    // still be null.
    initialize();
    _searchBox->setText(text);
}

} // namespace vx::attendee::forum
