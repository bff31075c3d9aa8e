#pragma once

#include "attendee/exhibition/view/ExhibitionHallStyle.h"
#include "platform/ui/Component.h"
#include "platform/ui/TapArea.h"

#include <QList>

namespace vx::attendee::exhibition {

// A page dot of the booth strip: its data is a page number, shown while the
// pointer is over it; a selected dot is filled white and shows no hand.
class ExhibitionNavigationItemRenderer : public platform::ui::TapArea {
    Q_OBJECT
public:
    static inline const QString NAVIGATE_EVENT =
        QStringLiteral("navigateEvent_com.kestrova.attendee.exhibition.view.renderers.ExhibitionNavigationItemRenderer");

    explicit ExhibitionNavigationItemRenderer(QWidget* parent = nullptr,
                                              const PageDotStyle& style = PageDotStyle::standard());

    int data() const { return _page; }
    void setData(int page);
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    // The label's left padding: 1 for numbers above 19.
    int labelPaddingLeft() const { return _page > 19 ? _st.wideNumberPadding : 0; }

    QSize sizeHint() const override;
    // Raises NAVIGATE_EVENT and tapped().
    void tap() override;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PageDotStyle& _st;
    int _page = 0;
    bool _selected = false;
};

// The strip's row of page dots (navigationButtonsList). Choosing a dot
// selects it and dispatches CHANGE; selecting from code does not.
class ExhibitionNavigationList : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* CHANGE = "change";

    explicit ExhibitionNavigationList(QWidget* parent = nullptr, int spacing = 0);

    // New dots, none selected.
    void setDataProvider(const QList<int>& pages);
    QList<int> dataProvider() const;
    int selectedIndex() const { return _selected; }
    void setSelectedIndex(int index);
    QList<ExhibitionNavigationItemRenderer*> dots() const { return _dots; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    int _spacing;
    int _selected = -1;
    QList<ExhibitionNavigationItemRenderer*> _dots;
};

} // namespace vx::attendee::exhibition
