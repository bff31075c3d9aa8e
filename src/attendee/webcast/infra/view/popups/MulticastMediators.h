#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "platform/amf/Value.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Component.h"

class QTableWidget;

namespace vx::platform::ui {
class Label;
class RichTextView;
} // namespace vx::platform::ui

namespace vx::attendee::webcast {

// A multicast notice's content: its message, laid out by the notice, over
// the window's one button.
class MulticastNotice : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit MulticastNotice(QWidget* parent = nullptr);
    platform::ui::RichTextView* messageText() const { return _messageText; }

private:
    platform::ui::RichTextView* _messageText = nullptr;
};

// Asks the attendee to allow the peer-assisted connection.
class MulticastApprovalRequest : public MulticastNotice {
    Q_OBJECT
public:
    static inline const QString CONTINUE_CLICKED = QStringLiteral("continueClicked");
    explicit MulticastApprovalRequest(QWidget* parent = nullptr);
    QList<infra::TitleWindowButtonObject> popupButtons() const override;
};

// Tells the attendee the group refused the client and offers to try again.
class MulticastApprovalRetry : public MulticastNotice {
    Q_OBJECT
public:
    static inline const QString RETRY_CLICKED = QStringLiteral("retryClicked");
    explicit MulticastApprovalRetry(QWidget* parent = nullptr);
    QList<infra::TitleWindowButtonObject> popupButtons() const override;
};

// One row of the statistics table.
struct MulticastDataRow {
    QString parameter;
    QString value;
    int index = 5;
};

// The peer-assisted group's current statistics as a two-column table; a
// label in its place when there are none. Ctrl+C copies the selected rows.
class MulticastDataView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit MulticastDataView(QWidget* parent = nullptr);
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QTableWidget* dataDisplay() const { return _dataDisplay; }
    platform::ui::Label* noDataLabel() const { return _noDataLabel; }
    void setRows(const QList<MulticastDataRow>& rows);
    // The selected rows as text, in the grid's selection order.
    QString selectionText() const;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* _dataDisplay = nullptr;
    platform::ui::Label* _noDataLabel = nullptr;
};

// A multicast notice: a message and one button whose press acts. Its
// registry name is Self's qualified class name.
template <typename Self, typename View>
class MulticastNoticeMediator : public infra::BaseMediator {
public:
    static inline const QString NAME = QString::fromLatin1(Self::QUALIFIED_NAME);

    using BaseMediator::BaseMediator;
    static std::shared_ptr<Self> create(const infra::EntityPK& pk, QWidget* container = nullptr, bool isPopup = false,
                                        const std::any& = {})
    {
        return registered(construct<Self>(pk, Self::NAME, new View, container, isPopup));
    }
    void execute(const platform::mvc::Notification&) override {}

protected:
    View* noticeView() const { return qobject_cast<View*>(view()); }
    void setupPrivileged() override { this->setupUnprivileged(); }
};

// Continue starts the multicast stream and closes the request.
class MulticastApprovalRequestMediator
    : public MulticastNoticeMediator<MulticastApprovalRequestMediator, MulticastApprovalRequest> {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::MULTICAST_APPROVAL_MEDIATOR)
public:
    using MulticastNoticeMediator::MulticastNoticeMediator;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

// Try Again restarts the application.
class MulticastApprovalRetryMediator : public MulticastNoticeMediator<MulticastApprovalRetryMediator, MulticastApprovalRetry> {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::MULTICAST_RETRY_MEDIATOR)
public:
    using MulticastNoticeMediator::MulticastNoticeMediator;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

// Fills the table from the model's statistics and follows every new set.
class MulticastDataViewMediator
    : public infra::NotificationTableMediator<MulticastDataViewMediator, infra::BaseMediator> {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::MULTICAST_DATA_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using NotificationTableMediator::NotificationTableMediator;
    static std::shared_ptr<MulticastDataViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                             bool isPopup = false, const std::any& data = {});

    // The rows of a statistics object, sorted by group.
    static QList<MulticastDataRow> prepareDataProvider(const platform::amf::Value& data);

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    friend NotificationTableMediator;
    static const platform::mvc::NotificationTable<MulticastDataViewMediator>& notifications();
    void refresh();
};

} // namespace vx::attendee::webcast
