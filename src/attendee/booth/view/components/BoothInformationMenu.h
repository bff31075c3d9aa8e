#pragma once

#include "attendee/booth/view/components/BoothStyle.h"
#include "platform/ui/Component.h"
#include "platform/ui/PaintedText.h"

#include <QList>
#include <QPointer>
#include <memory>

namespace vx::flashproxy::booth {
struct BoothLabelFDTO;
}

namespace vx::attendee::booth {

// One row of the booth's information list: the label's text; a tap anywhere
// sends BoothMenuButtonEvent::CLICKED with the text, the label type and the
// label record, bubbling.
class BoothInformationMenuItemRenderer : public platform::ui::Component, public platform::ui::PaintsTexts {
    Q_OBJECT
public:
    using Label = std::shared_ptr<flashproxy::booth::BoothLabelFDTO>;

    explicit BoothInformationMenuItemRenderer(QWidget* parent = nullptr,
                                              const BoothInformationMenuStyle& style =
                                                  BoothInformationMenuStyle::standard());

    void setData(const Label& label);
    const Label& data() const { return _label; }
    // What the row shows; empty without a record.
    QString text() const;
    void tap();

    QSize sizeHint() const override;
    const QList<platform::ui::PaintedText>& paintedTexts() const override { return _texts.texts(); }
    QStringList textsToShow() const override { return {text()}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const BoothInformationMenuStyle& _st;
    Label _label;
    bool _pressed = false;
    platform::ui::PaintedTexts _texts;
};

// The list of the booth's information labels, in their order, that the
// template booth shows in place of its Information button on template 101.
class BoothInformationMenu : public platform::ui::Component {
    Q_OBJECT
public:
    using Labels = QList<BoothInformationMenuItemRenderer::Label>;

    explicit BoothInformationMenu(QWidget* parent = nullptr,
                                  const BoothInformationMenuStyle& style = BoothInformationMenuStyle::standard());

    void setDataProvider(const Labels& labels);
    QList<BoothInformationMenuItemRenderer*> rows() const;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    const BoothInformationMenuStyle& _st;
    QList<QPointer<BoothInformationMenuItemRenderer>> _rows;
};

} // namespace vx::attendee::booth
