/*
 * Implements three multicast popups: a request to continue, a prompt to try again and a table of
 * statistics. In the first two, a title window button raises an event on the view, and the
 * mediator turns it into a notification for the rest of the application. Statistics travel the
 * other way: on opening and on each UPDATE_MULTICAST_DATA the mediator reads the data from the
 * webcast proxy, converts it to sorted rows and replaces the table's contents.
 */
#include "attendee/webcast/infra/view/popups/MulticastMediators.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/popups/WebcastPopupsStyle.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/utils/StringUtils.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vx::attendee::webcast {

using infra::CaptionDictionary;
using infra::TitleWindowButtonObject;

namespace {

using vx::infra::caption;

// Makes a button whose click raises the given event on the view. The callers are const methods,
// while dispatching is not const, hence the cast. QPointer turns null when the view is deleted, so
// a button that outlives its view does nothing.
template <typename View>
TitleWindowButtonObject dispatchingButton(const View* view, const QString& label, const QString& id, const QString& event)
{
    QPointer<View> self(const_cast<View*>(view));
    return TitleWindowButtonObject(label, QIcon(), [self, event](platform::ui::Event&) {
        if (self) self->dispatchEvent(event);
    }, id);
}

// Numbers are written with up to 15 significant digits and no trailing zeros: 1234567 gives
// "1234567" and 0.25 gives "0.25".
QString valueText(const platform::amf::Value& v)
{
    if (v.isNumber()) return QString::number(v.toDouble(), 'g', 15);
    if (v.kind() == platform::amf::Value::Kind::Bool) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return v.toString();
}

// Accepts an object or the named entries of an array. Other kinds of value give an empty list,
// which ends up as the "no statistics" label.
QList<std::pair<QString, platform::amf::Value>> membersOf(const platform::amf::Value& data)
{
    if (const auto object = data.object()) return object->members;
    if (const auto array = data.array()) return array->assoc;
    return {};
}

} // namespace

// Creates the text without a layout, because a widget can have just one and each subclass installs
// its own.
MulticastNotice::MulticastNotice(QWidget* parent) : Component(parent)
{
    _messageText = new platform::ui::RichTextView(this);
    _messageText->setObjectName(QStringLiteral("messageText"));
    _messageText->setMinimumWidth(WebcastPopupsStyle::standard().multicastTextMinimumWidth);
}

MulticastApprovalRequest::MulticastApprovalRequest(QWidget* parent) : MulticastNotice(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignHCenter);
    column->addWidget(messageText());
}

QList<TitleWindowButtonObject> MulticastApprovalRequest::popupButtons() const
{
    return {dispatchingButton(this, caption("lecture.multicast.continue", "Continue"), QStringLiteral("continueBtn"),
                              CONTINUE_CLICKED)};
}

MulticastApprovalRetry::MulticastApprovalRetry(QWidget* parent) : MulticastNotice(parent)
{
    auto* row = new QHBoxLayout(this);
    row->addWidget(messageText(), 1);
}

QList<TitleWindowButtonObject> MulticastApprovalRetry::popupButtons() const
{
    return {dispatchingButton(this, caption("chat.window.tooltip.try.again", "Try Again"), QStringLiteral("retryBtn"),
                              RETRY_CLICKED)};
}

MulticastDataView::MulticastDataView(QWidget* parent) : Component(parent)
{
    auto* column = new QVBoxLayout(this);
    _dataDisplay = new QTableWidget(0, 2, this);
    _dataDisplay->setObjectName(QStringLiteral("dataDisplay"));
    _dataDisplay->setHorizontalHeaderLabels({QStringLiteral("Parameter"), QStringLiteral("Value")});
    _dataDisplay->verticalHeader()->hide();
    _dataDisplay->horizontalHeader()->setStretchLastSection(true);
    _dataDisplay->setSelectionBehavior(QAbstractItemView::SelectRows);
    _dataDisplay->setSelectionMode(QAbstractItemView::ExtendedSelection);
    _dataDisplay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Key events go to the table while it has the focus, so the view has to filter them there to
    // see the copy shortcut.
    _dataDisplay->installEventFilter(this);
    _noDataLabel = new platform::ui::Label(QStringLiteral("No statistics yet."), this);
    _noDataLabel->setObjectName(QStringLiteral("noDataLabel"));
    column->addWidget(_dataDisplay);
    column->addWidget(_noDataLabel);
    // Puts the view into its empty state, with the label showing and the table hidden, until the
    // first data arrives.
    setRows({});
}

QSize MulticastDataView::sizeHint() const
{
    return WebcastPopupsStyle::standard().multicastData;
}

// Replaces the whole contents. The row count is set first so that each setItem() falls inside the
// table, and a shorter list drops the surplus rows.
void MulticastDataView::setRows(const QList<MulticastDataRow>& rows)
{
    _dataDisplay->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        auto* name = new QTableWidgetItem(rows[i].parameter);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        auto* value = new QTableWidgetItem(rows[i].value);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the items and deletes those they replace, so repeated
        // refreshes do not pile up.
        _dataDisplay->setItem(i, 0, name);
        _dataDisplay->setItem(i, 1, value);
    }
    _dataDisplay->resizeColumnToContents(0);
    // The table and the label exclude each other, both decided by whether there are rows.
    _dataDisplay->setVisible(!rows.isEmpty());
    _noDataLabel->setVisible(rows.isEmpty());
}

// Gives one line per selected row, with a tab between the cells and CR LF at the end, for example
// "Buffer Length:", a tab, then "2 secs.". Both cells can be read without a null test because
// setRows() fills both columns of each row.
QString MulticastDataView::selectionText() const
{
    QString text;
    for (const QModelIndex& index : _dataDisplay->selectionModel()->selectedRows()) {
        const int row = index.row();
        text += _dataDisplay->item(row, 0)->text() + QLatin1Char('\t') + _dataDisplay->item(row, 1)->text()
                + QStringLiteral("\r\n");
    }
    return text;
}

bool MulticastDataView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _dataDisplay && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Reacts to the release of C while Ctrl is still held, and returns true so that the table
        // does not handle that event as well. Other events go on to the base class.
        if (key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier)) {
            QApplication::clipboard()->setText(selectionText());
            return true;
        }
    }
    return Component::eventFilter(watched, event);
}

void MulticastApprovalRequestMediator::init(platform::ui::Event*)
{
    if (auto* view = noticeView())
        view->messageText()->setHtml(
            QStringLiteral("<p>")
            + caption("lecture.multicast.request",
                      "To enable the webcast, if the following message will be displayed, please click <span "
                      "color='0x087909'>Allow</span>")
            + QStringLiteral("</p>"));
    initDone();
}

void MulticastApprovalRequestMediator::setupUnprivileged()
{
    if (auto* view = noticeView())
        view->addEventListener(MulticastApprovalRequest::CONTINUE_CLICKED, weak_from_this(),
                               guarded([this](platform::ui::Event&) {
                                   // The notification goes out while the popup is still open;
                                   // closing comes last because it ends this mediator's work.
                                   sendNotification(KestrovaWebcastNotificationNames::CONTINUE_MULTICAST);
                                   closePopupHandler();
                               }));
}

void MulticastApprovalRetryMediator::init(platform::ui::Event*)
{
    if (auto* view = noticeView())
        view->messageText()->setPlainText(
            caption("lecture.multicast.retry", "Sorry, the webcast was not enabled. Please click to try again."));
    initDone();
}

// Asks for a restart of the application and leaves the popup open, unlike the request popup, which
// closes itself after its click.
void MulticastApprovalRetryMediator::setupUnprivileged()
{
    if (auto* view = noticeView())
        view->addEventListener(MulticastApprovalRetry::RETRY_CLICKED, weak_from_this(), guarded([this](platform::ui::Event&) {
                                   sendNotification(infra::InfraControlNotificationNames::RESTART_APPLICATION);
                               }));
}

// Creates the view along with its mediator; the unnamed last argument is accepted but has no
// effect here.
std::shared_ptr<MulticastDataViewMediator> MulticastDataViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                           bool isPopup, const std::any&)
{
    return registered(construct<MulticastDataViewMediator>(pk, NAME, new MulticastDataView, container, isPopup));
}

const platform::mvc::NotificationTable<MulticastDataViewMediator>& MulticastDataViewMediator::notifications()
{
    using Self = MulticastDataViewMediator;
    // The handler takes no argument: the notification is just a signal, and refresh() fetches the
    // data from the proxy.
    static const auto table = platform::mvc::NotificationTable<Self>().on(
        KestrovaWebcastNotificationNames::UPDATE_MULTICAST_DATA, &Self::refresh);
    return table;
}

void MulticastDataViewMediator::init(platform::ui::Event*)
{
    // Fills the table before setup is reported as done, so statistics already in the model show
    // when the popup opens.
    refresh();
    initDone();
}

void MulticastDataViewMediator::refresh()
{
    // The local variable hides the method of the same name, so the call needs this->. A view of
    // another type gives null and is left alone.
    auto* view = qobject_cast<MulticastDataView*>(this->view());
    const auto model = facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(infra::InfraModelProxiesNames::WEBCAST_PROXY);
    // Without a proxy the view gets an empty list and shows its label instead of stale rows.
    if (view) view->setRows(model ? prepareDataProvider(model->multicastData()) : QList<MulticastDataRow>{});
}

// Turns each named statistic into a labelled row with a unit and a sort index. The order of the
// tests matters: a name with "Bytes Per Second" also contains "Bytes" and would otherwise be shown
// as an amount instead of a rate.
QList<MulticastDataRow> MulticastDataViewMediator::prepareDataProvider(const platform::amf::Value& data)
{
    // Rounds halves upward, as the statistics are shown.
    const auto kilo = [](const platform::amf::Value& v) { return QString::number(std::floor(v.toDouble() / 1000 + 0.5), 'f', 0); };
    QList<MulticastDataRow> rows;
    for (const auto& [member, value] : membersOf(data)) {
        MulticastDataRow row;
        // The colon is added before the tests below, which is why the exact comparisons include
        // it.
        row.parameter = infra::StringUtils::variableNameToReadableString(member) + QLatin1Char(':');
        row.value = valueText(value);
        const QString perSecond = QStringLiteral(" Bytes Per Second");
        if (row.parameter.contains(perSecond)) {
            row.parameter.remove(perSecond);
            // A rate of 12500 gives floor(12.5 + 0.5) = 13, shown as "13 Kbps", and the label
            // loses its " Bytes Per Second" but keeps the colon.
            row.value = kilo(value) + QStringLiteral(" Kbps");
            row.index = 1;
        } else if (row.parameter.contains(QLatin1String("Bytes"))) {
            // Replaces the first "Bytes" alone, five characters long. A label "Received Bytes:"
            // with the value 2499 becomes "Received Data:" with "2 Kb", since 2.499 + 0.5 is still
            // below 3.
            row.parameter.replace(row.parameter.indexOf(QLatin1String("Bytes")), 5, QStringLiteral("Data"));
            row.value = kilo(value) + QStringLiteral(" Kb");
            row.index = 4;
        } else if (row.parameter == QLatin1String("Buffer Length:")) {
            row.value += QStringLiteral(" secs.");
            row.index = 2;
        } else if (row.parameter.contains(QLatin1String("Count"))) {
            row.index = 3;
        }
        // Left out of the table altogether, whatever its value.
        if (row.parameter == QLatin1String("Session Suffix:")) continue;
        rows.append(row);
    }
    // Rates (1) come before the buffer length (2), counts (3) and amounts (4). The sort is stable,
    // so rows with the same index keep the order they had in the data and do not change places
    // between refreshes.
    std::stable_sort(rows.begin(), rows.end(), [](const MulticastDataRow& a, const MulticastDataRow& b) { return a.index < b.index; });
    return rows;
}

} // namespace vx::attendee::webcast
