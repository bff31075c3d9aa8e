/*
 * Declares the single-line variant of the tap-to-edit wrapper, whose overrides the base calls once
 * a tap opens the field.
 */
#pragma once

#include "common/mobileInput/MobileTextWrapper.h"

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

namespace vx::common::mobileInput {

// The wrapper with a single-line field.
class MobileTextInput : public MobileTextWrapper {
    Q_OBJECT
public:
    explicit MobileTextInput(QWidget* parent = nullptr,
                             const MobileTextWrapperStyle& style = MobileTextWrapperStyle::standard());
    ~MobileTextInput() override;

    QLineEdit* field() const { return _field; }

protected:
    QWidget* createField() override;
    QString fieldText() const override;
    void setFieldText(const QString& text) override;

private:
    // Null until createField() has run; fieldText() and setFieldText() use it directly and so need
    // that call first.
    QLineEdit* _field = nullptr;
};

} // namespace vx::common::mobileInput
