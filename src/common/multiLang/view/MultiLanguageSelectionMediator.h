#pragma once

#include "common/infra/view/popup/BaseMediator.h"

namespace vx::common::multiLang {

class MultiLanguageSelection;

// Fills the content-language popup from the event's locales and the stored
// ticks (the first locale always ticked and fixed); saving stores every
// row's tick, announces the change and closes the popup.
class MultiLanguageSelectionMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.view.mediators.MultiLanguageSelectionMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    MultiLanguageSelectionMediator(infra::EntityPK pk, MultiLanguageSelection* view, QWidget* container, bool isPopup);

    static std::shared_ptr<MultiLanguageSelectionMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                                  bool isPopup = false, const std::any& data = {});
    MultiLanguageSelection* selection() const;
    void execute(const platform::mvc::Notification&) override {}

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    void save();
};

// The registry names of mediators this client shares with the presenters'
// tool, as far as it uses them.
class DromletMediatorNameConstants {
public:
    static inline const QString MULTI_LANGUAGE_SELECTION = MultiLanguageSelectionMediator::NAME;
};

} // namespace vx::common::multiLang
