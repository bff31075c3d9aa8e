#pragma once

#include "platform/ui/Component.h"

#include <memory>

namespace vx::attendee {

struct BaseRefData;

// A loaded template's layer: a transparent container with no picture of its
// own whose children are the placeholders, carrying the template's record.
// Parts of the record that are not in the layer (a booth's slogan field and
// information button) live in a hidden holder that the layer owns, so that
// they die with it.
class TemplateLayer : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* QUALIFIED_NAME = "com.kestrova.attendee.infra.view.TemplateLayer";

    explicit TemplateLayer(QWidget* parent = nullptr);
    ~TemplateLayer() override;

    // Null when the template gave no record.
    const std::shared_ptr<BaseRefData>& refData() const { return _refData; }
    void setRefData(std::shared_ptr<BaseRefData> refData);

    // The parent for what the record holds outside the layer; never shown.
    QWidget* offstage();

private:
    std::shared_ptr<BaseRefData> _refData;
    std::unique_ptr<QWidget> _offstage;
};

} // namespace vx::attendee
