#pragma once

#include "attendee/webcast/infra/view/templates/BaseWebcastTemplate.h"
#include "platform/runtime/OutsideBrowser.h"

#include <optional>

namespace vx::infra {
class BaseHTMLText;
}

namespace vx::attendee::webcast {

// The information page of a webcast whose stream plays outside the client:
// title, a picture of an external webcast, its post text, speakers and the
// base template's side places. A tap on the post text raises
// OPEN_EXTARNAL_LINK (bubbling) for the page to be opened again.
class ExternalWebcast : public BaseWebcastTemplate {
    Q_OBJECT
public:
    static inline const QString OPEN_EXTARNAL_LINK = QStringLiteral("OPEN_EXTARNAL_LINK");

    explicit ExternalWebcast(QWidget* parent = nullptr);
    ~ExternalWebcast() override;

    void setWebcastProxy(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy) override;
    void setSpeakers(const QList<QWidget*>& speakers) override;

    const QString& postTextTextFlow() const { return _postTextTextFlow; }
    infra::BaseHTMLText* postText() const { return _postText; }
    QWidget* speakersList() const { return _speakersList; }

    // The external webcast's page: the address as the lecture data stores it
    // (encoded as one address component), decoded once by the gate; none
    // unless it is an http or https page.
    static std::optional<platform::runtime::GatedAddress>
    externalPage(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy);
    // Opens that page in the outside browser; false when nothing opened.
    static bool openExternalPage(const std::shared_ptr<KestrovaWebcastProxyInterface>& proxy);

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString _postTextTextFlow;
    infra::BaseHTMLText* _postText;
    QWidget* _speakersList;
};

} // namespace vx::attendee::webcast
