#pragma once

#include "common/announcements/view/components/AnnouncementsStyle.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Scale.h"

namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::common::announcements {

// One announcement: its text, cut to a few lines in "small" with a line
// inviting to read more (a tap on the window then asks for MORE_CLICKED), the
// whole HTML in "big"; a Visit button when the announcement has a link.
class AnnouncementWindowView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString VISIT_CLICKED =
        QStringLiteral("visit_clicked_com.kestrova.attendee.announcements.view.components.AnnouncementWindowView");
    static inline const QString MORE_CLICKED =
        QStringLiteral("more_clicked_com.kestrova.attendee.announcements.view.components.AnnouncementWindowView");
    static inline const QString STATE_SMALL = QStringLiteral("small");
    static inline const QString STATE_BIG = QStringLiteral("big");

    explicit AnnouncementWindowView(bool displayVisitButton, QWidget* parent = nullptr,
                                    const AnnouncementWindowStyle& style = AnnouncementWindowStyle::standard());
    ~AnnouncementWindowView() override;

    bool displayVisitButton() const { return _displayVisitButton; }
    void setAnnouncementText(const QString& html);
    const QString& announcementText() const { return _text; }
    void enlargeWindow();

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;

    infra::BaseHTMLText* announcementLabel() const { return _label; }
    platform::ui::Label* moreLabel() const { return _moreLabel; }
    infra::BaseHTMLText* announcementHTMLContent() const { return _html; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showText();
    void updateMore();

    const AnnouncementWindowStyle& _st;
    bool _displayVisitButton = false;
    QString _text;
    QString _plain;
    int _clampedWidth = -1; // the label's width the shown cut was made for
    QWidget* _picture = nullptr;
    infra::BaseHTMLText* _label = nullptr;
    platform::ui::Label* _moreLabel = nullptr;
    infra::BaseHTMLText* _html = nullptr;
};

} // namespace vx::common::announcements
