#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace vx::platform::ui {
class WidgetList;
}

namespace vx::common::multiLang {

// One row of the selection.
struct MultiLanguageSelectionData {
    QString id;           // the locale key: language "_" country
    bool selected = false;
    QString languageName;
    bool enabled = true;  // whether the tick may change
};

struct MultiLanguageSelectionStyle {
    QSize size;
    platform::ui::Box row;
    int box = 0;          // the check box's side
    int boxStroke = 0;
    QColor boxBorder;
    QColor boxFill;
    QColor tick;
    platform::ui::Icon tickIcon; // in the tick's colour
    qreal disabledOpacity = 1;
    platform::ui::LabelStyle label;

    static const MultiLanguageSelectionStyle& standard();
};

// A check box and the language's name; a tap on the box flips the row's
// tick at once, nothing is stored yet.
class MultiLanguageSelectionItem : public platform::ui::Component {
    Q_OBJECT
public:
    explicit MultiLanguageSelectionItem(QWidget* parent = nullptr,
                                        const MultiLanguageSelectionStyle& style = MultiLanguageSelectionStyle::standard());

    void setData(MultiLanguageSelectionData* data);
    MultiLanguageSelectionData* data() const { return _data; }
    QRect boxRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const MultiLanguageSelectionStyle& _st;
    MultiLanguageSelectionData* _data = nullptr;
    platform::ui::Label* _label = nullptr;
};

// The content-language popup: one row per locale of the event and a
// "Save Changes" button that dispatches SAVE_CHANGES_EVENT.
class MultiLanguageSelection : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString SAVE_CHANGES_EVENT =
        QStringLiteral("save_changes_com.kestrova.common.infra.view.components.multilang.MultiLanguageSelection");

    explicit MultiLanguageSelection(QWidget* parent = nullptr,
                                    const MultiLanguageSelectionStyle& style = MultiLanguageSelectionStyle::standard());
    ~MultiLanguageSelection() override;

    // The rows, shown in order; the view keeps them.
    void setRows(QList<MultiLanguageSelectionData> rows);
    QList<MultiLanguageSelectionData>& rows() { return _rows; }
    platform::ui::WidgetList* list() const { return _list; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override { return _st.size; }

protected:
    void createChildren() override;

private:

    const MultiLanguageSelectionStyle& _st;
    platform::ui::WidgetList* _list = nullptr;
    QList<MultiLanguageSelectionData> _rows;
    class Rows;
    Rows* _model = nullptr;
};

} // namespace vx::common::multiLang
