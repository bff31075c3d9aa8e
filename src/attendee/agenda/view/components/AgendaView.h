#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace vx::platform::ui {
class ToggleButton;
class WidgetList;
}
namespace vx::platform::collections {
class ListCollection;
class ListCollectionModel;
}

namespace vx::attendee::agenda {

struct AgendaViewStyle {
    QSize size;
    platform::ui::LabelStyle text;
    platform::ui::LabelStyle link;
    platform::ui::LabelStyle empty;
    QColor emptyPicture;
    platform::ui::Icon emptyCalendar; // the empty state's picture, in the colour above
    QSize emptyPictureSize;
    platform::ui::Box body; // the tabs, the time zone and download line, the list
    platform::ui::Box tabs;
    platform::ui::Box topRow; // the time zone and the download link
    platform::ui::Box emptyState; // my agenda's picture and text when it is empty

    static const AgendaViewStyle& standard();
};

// The agenda popup's content: two tabs (every item, my agenda), the
// download link, the time-zone line, my agenda's empty state and the list
// of rows. No window buttons.
class AgendaView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    // Dispatched by the tab bar with the new index (int).
    static inline const QString TAB_CHANGE = QStringLiteral("agendaTabChange");
    // A tap on the download link.
    static inline const QString DOWNLOAD_CLICKED = QStringLiteral("agendaDownloadClicked");

    explicit AgendaView(QWidget* parent = nullptr, const AgendaViewStyle& style = AgendaViewStyle::standard());
    ~AgendaView() override;

    int selectedTab() const { return _selectedTab; }
    // As a tap on the tab does.
    void selectTab(int index);
    QWidget* tabBar() const { return _tabBar; }
    QWidget* downloadAgendaGroup() const { return _downloadGroup; }
    platform::ui::Label* timeZoneLabel() const { return _timeZone; }
    QWidget* myAgendaEmptyImageGroup() const { return _emptyGroup; }
    platform::ui::WidgetList* agendaList() const { return _list; }
    // Shows the collection's rows; each row view is given its row again on every change.
    void setDataProvider(platform::collections::ListCollection* collection);

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    const AgendaViewStyle& _st;
    int _selectedTab = 0;
    QWidget* _tabBar = nullptr;
    platform::ui::ToggleButton* _tabs[2] = {nullptr, nullptr};
    QWidget* _downloadGroup = nullptr;
    platform::ui::Label* _timeZone = nullptr;
    QWidget* _emptyGroup = nullptr;
    platform::ui::WidgetList* _list = nullptr;
    platform::collections::ListCollectionModel* _model = nullptr;
};

} // namespace vx::attendee::agenda
