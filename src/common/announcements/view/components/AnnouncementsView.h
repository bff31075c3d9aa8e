#pragma once

#include "common/announcements/AnnouncementNotificationNames.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class Button;
class WidgetList;
}

namespace vx::common::announcements {

struct AnnouncementsListStyle {
    platform::ui::Box row;
    int separatorWidth = 0;
    QColor separator;
    platform::ui::LabelStyle date;
    platform::ui::LabelStyle empty;
    QSize tabletSize;

    static const AnnouncementsListStyle& standard();
};

// One announcement in the list: its text (links work), its date and, when it
// has a link, a Visit button; a separator above (tablets, not the first row)
// or below (phones, not the last row).
class AnnouncementsViewItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString VISIT_CLICKED =
        QStringLiteral("visit_clicked_com.kestrova.attendee.announcements.view.renderers.AnnouncementsViewItemRenderer");

    AnnouncementsViewItemRenderer(QWidget* parent, const AnnouncementsListStyle& style = AnnouncementsListStyle::standard());

    // Row and length decide the separator.
    void setData(const Announcement& announcement, int row, int length);
    const Announcement& data() const { return _data; }
    platform::ui::Button* visitButton() const { return _visit; }
    bool separatorShown() const { return _separatorShown; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const AnnouncementsListStyle& _st;
    Announcement _data;
    bool _separatorShown = false;
    bool _separatorAbove = true;
    infra::BaseHTMLText* _text = nullptr;
    platform::ui::Label* _date = nullptr;
    platform::ui::Button* _visit = nullptr;
};

// Every announcement received, oldest first; a line of text while there is none.
class AnnouncementsView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString NONE = QStringLiteral("none");
    static inline const QString ANNOUNCEMENTS = QStringLiteral("announcments");

    explicit AnnouncementsView(QWidget* parent = nullptr,
                               const AnnouncementsListStyle& style = AnnouncementsListStyle::standard());
    ~AnnouncementsView() override;

    platform::ui::WidgetList* announcmentsList() const { return _list; }
    platform::ui::Label* emptyLabel() const { return _empty; }
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    const AnnouncementsListStyle& _st;
    platform::ui::WidgetList* _list = nullptr;
    platform::ui::Label* _empty = nullptr;
};

} // namespace vx::common::announcements
