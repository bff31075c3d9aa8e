#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

QT_BEGIN_NAMESPACE
class QGridLayout;
QT_END_NAMESPACE

namespace vx::common::systemlang {

// One row: a supported locale.
struct SystemLanguageData {
    QString displayName;
    QString locale; // language "_" country
    bool selected = false;
};

struct SystemLanguageStyle {
    platform::ui::Box body;
    platform::ui::Box row;
    int dot = 0;
    int dotStroke = 0;
    QColor dotBorder;
    QColor dotFill;
    QColor mark;
    platform::ui::Icon selectedDot; // in the mark's colour
    platform::ui::LabelStyle label;
    int tabletWidth = 0; // per column

    static const SystemLanguageStyle& standard();
};

// A radio button and the language's name; a tap anywhere on the row
// chooses it.
class SystemLanguageSelectionItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    SystemLanguageSelectionItemRenderer(const SystemLanguageData& data, QWidget* parent,
                                        const SystemLanguageStyle& style = SystemLanguageStyle::standard());
    const SystemLanguageData& data() const { return _data; }
    void setMarked(bool marked);
    std::function<void()> onChosen;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const SystemLanguageStyle& _st;
    SystemLanguageData _data;
};

// The supported locales as one radio group (tiles on tablets, one column on
// phones) with Select (and on tablets Cancel) as window buttons.
class SystemLanguageSelection : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString SELECT_EVENT =
        QStringLiteral("select_com.kestrova.common.systemlang.view.components.SystemLanguageSelection");
    static inline const QString CANCEL_EVENT =
        QStringLiteral("cancel_com.kestrova.common.systemlang.view.components.SystemLanguageSelection");

    explicit SystemLanguageSelection(bool phone, QWidget* parent = nullptr,
                                     const SystemLanguageStyle& style = SystemLanguageStyle::standard());
    ~SystemLanguageSelection() override;

    // The rows, and the one chosen (-1: none).
    void setRows(const QList<SystemLanguageData>& rows, int selected);
    int rowCount() const { return int(_rows.size()); }
    SystemLanguageSelectionItemRenderer* row(int index) const { return _rows.value(index); }
    // The chosen row's locale; empty when none is chosen.
    QString selectedValue() const;
    int columns() const { return _columns; }
    // Tablets lay the rows in 1 column up to 8 rows, 2 from 9 on; phones in one.
    void setColumns(int columns);
    bool hasTileLayout() const { return !_phone; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    void choose(int index);
    void place();

    const SystemLanguageStyle& _st;
    bool _phone = false;
    QGridLayout* _grid = nullptr;
    QList<SystemLanguageSelectionItemRenderer*> _rows;
    int _selected = -1;
    int _columns = 1;
};

} // namespace vx::common::systemlang
