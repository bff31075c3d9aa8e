/*
 * Gives MobileTextWrapper a QPlainTextEdit through three overrides and reports typing, but not
 * seeded text, as an edit.
 */
#pragma once

#include "common/mobileInput/MobileTextWrapper.h"

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::common::mobileInput {

// The wrapper with a multi-line field.
class MobileTextArea : public MobileTextWrapper {
    Q_OBJECT
public:
    explicit MobileTextArea(QWidget* parent = nullptr,
                            const MobileTextWrapperStyle& style = MobileTextWrapperStyle::standard());
    ~MobileTextArea() override;

    // Null until createField has run.
    QPlainTextEdit* field() const { return _field; }

protected:
    QWidget* createField() override;
    QString fieldText() const override;
    void setFieldText(const QString& text) override;

private:
    QPlainTextEdit* _field = nullptr;
    // True only while setFieldText writes, so that textChanged reports no edit.
    bool _seeding = false;
};

} // namespace vx::common::mobileInput
