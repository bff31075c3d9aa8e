/*
 * Copies a base style, turns its text into a bold link, and hands the mobile or standard result to
 * a new list with one translated entry.
 */
#include "attendee/networking/view/skins/LinkedInLogOutDropDown.h"

#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/style/Derive.h"

namespace vx::attendee::networking {

namespace {

DropDownStyle linkStyle(const DropDownStyle& base)
{
    return platform::ui::derive(base, [&](DropDownStyle& st) {
        st.text.color = infra::attendeePalette().link;
        st.text.font.setBold(true);
    });
}

} // namespace

const DropDownStyle& LinkedInLogOutDropDown::style()
{
    // Built on the first call and then reused, so the palette's link colour is read here just
    // once.
    static const DropDownStyle style = linkStyle(DropDownStyle::standard());
    return style;
}

const DropDownStyle& LinkedInLogOutDropDownForMobile::style()
{
    static const DropDownStyle style = linkStyle(DropDownStyle::mobile());
    return style;
}

DropDownListAttendee* createLinkedInLogOutDropDown(QWidget* parent, bool forMobile)
{
    // Qt's parent-child rule makes the parent delete the list; with a null parent that falls to
    // the caller. The style reference stays valid because both styles are function statics.
    auto* list = new DropDownListAttendee(
        parent, forMobile ? LinkedInLogOutDropDownForMobile::style() : LinkedInLogOutDropDown::style());
    list->setObjectName(QStringLiteral("linkedInLogOut"));
    list->setCursor(Qt::PointingHandCursor);
    list->setItems({infra::CaptionDictionary::instance().translate(QStringLiteral("attendee.networking.linked.in.log.out"),
                                                                    QStringLiteral("Log out"))});
    return list;
}

} // namespace vx::attendee::networking
