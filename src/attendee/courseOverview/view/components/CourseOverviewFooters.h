#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

namespace vx::infra {
class ProgressBar;
}

namespace vx::attendee {
class ButtonAttendee;
}

namespace vx::attendee::courseOverview {

struct CourseFooterStyle {
    QMargins padding;
    int spacing = 0;
    int ruleHeight = 0;
    QSize progressSize;
    QSize checkSize;
    platform::ui::Icon passed; // the enrolled mark
    int buttonWidth = 0;
    platform::ui::LabelStyle text;
    platform::ui::LabelStyle title;
    QColor rule;

    static const CourseFooterStyle& standard();
};

// The body row of both footers.
class CourseOverviewFooterBaseGroup : public QWidget {
    Q_OBJECT
public:
    explicit CourseOverviewFooterBaseGroup(QWidget* parent = nullptr);
};

// The footer of the overview and activities tabs: the standing, the
// progress and the one action the course state allows. Its view state is
// set by its tab; the button raises CONTINUE, BEGIN or ENROLL by state.
class CourseOverviewFooterView : public platform::ui::Component {
    Q_OBJECT
public:
    explicit CourseOverviewFooterView(QWidget* parent = nullptr, const CourseFooterStyle& style = CourseFooterStyle::standard());

    ButtonAttendee* button() const { return _button; }
    platform::ui::Label* statusText() const { return _statusText; }
    platform::ui::Label* statusTitleLabel() const { return _statusTitleLabel; }
    platform::ui::Label* beginNoteLabel() const { return _beginNoteLabel; }
    QWidget* progressGroup() const { return _progressGroup; }
    infra::ProgressBar* progressBar() const { return _progressBar; }
    platform::ui::Label* completeActivitiesNumber() const { return _complete; }
    platform::ui::Label* totalActivitiesNumber() const { return _total; }
    QWidget* enrolledGroup() const { return _enrolledGroup; }

    // The holders' status text and its colour; a state's own text wins while it lasts.
    void setStatus(const QString& text, const QColor& colour = {});
    void setProgress(int complete, int total);
    bool isProgressState() const;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();

    const CourseFooterStyle& _st;
    ButtonAttendee* _button = nullptr;
    platform::ui::Label* _statusText = nullptr;
    platform::ui::Label* _statusTitleLabel = nullptr;
    platform::ui::Label* _beginNoteLabel = nullptr;
    QWidget* _progressGroup = nullptr;
    infra::ProgressBar* _progressBar = nullptr;
    platform::ui::Label* _complete = nullptr;
    platform::ui::Label* _total = nullptr;
    QWidget* _progressTrailerGroup = nullptr;
    QWidget* _enrolledGroup = nullptr;
    QWidget* _buttonSlot = nullptr;
    QString _baseText;
    QColor _baseColour;
};

// The certificate tab's footer: the certificate or claim button by the
// completion state, or the generation indicator while one is made.
class CourseOverviewCertificateFooterView : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString NO_CERTIFICATE = QStringLiteral("noCertificate");
    static inline const QString GET_CERTIFICATE_STATE = QStringLiteral("getCertificate");
    static inline const QString CLAIM_CREDITS_STATE = QStringLiteral("claimCredits");

    explicit CourseOverviewCertificateFooterView(QWidget* parent = nullptr,
                                                 const CourseFooterStyle& style = CourseFooterStyle::standard());

    void updateCompletionState(const QString& completionState);
    void showGeneration(bool generating);

    ButtonAttendee* button() const { return _button; }
    platform::ui::Label* certificateMessageLabel() const { return _message; }
    QWidget* certificateGenerationGroup() const { return _generationGroup; }
    QWidget* row() const { return _row; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const CourseFooterStyle& _st;
    QWidget* _row = nullptr;
    ButtonAttendee* _button = nullptr;
    platform::ui::Label* _message = nullptr;
    QWidget* _generationGroup = nullptr;
    bool _generating = false;
};

} // namespace vx::attendee::courseOverview
