#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

namespace vx::flashproxy::visit {
struct RuntimeOnlineVisitorFDTO;
struct RepFDTO;
} // namespace vx::flashproxy::visit

namespace vx::infra {
class CheckArrayCollection;
}

namespace vx::common::networking {

// The visitors and booth representatives present at the event, as lists of
// session suffixes, with their last records and the visitor counts. The lists
// are filled while at least one view uses them.
class NetworkingVisitorRepositoryI {
public:
    virtual ~NetworkingVisitorRepositoryI() = default;

    // Asks for the counts and starts following the visit service's messages.
    virtual void initialize() = 0;
    // True from the first counts answer, or its refusal, on.
    virtual bool isInitialized() const = 0;
    virtual qint32 numOfVenueVisitors() const = 0;
    virtual qint32 numOfLocationVisitors() const = 0;

    // Counts a view that shows visitors; the first starts a reset of the lists.
    virtual void addUsingComponent(const QObject* view) = 0;
    // Uncounts it; when none is left the lists are emptied.
    virtual void removeUsingComponent(const QObject* view) = 0;
    // The next 100 location and venue visitors after those held.
    virtual void getNextChunk() = 0;

    // Session suffixes; the collections belong to the repository.
    virtual infra::CheckArrayCollection* onlineVisitorsDataProvider() const = 0;
    virtual infra::CheckArrayCollection* allVisitorsDataProvider() const = 0;
    virtual infra::CheckArrayCollection* repsDataProvider() const = 0;

    // None when no record was received for the suffix.
    virtual std::shared_ptr<flashproxy::visit::RuntimeOnlineVisitorFDTO> getVisitorBySessionSuffix(double sessionSuffix) const = 0;
    virtual std::shared_ptr<flashproxy::visit::RepFDTO> getRepBySessionSuffix(double sessionSuffix) const = 0;
    virtual bool isVisitorOnLocationBySessionSuffix(double sessionSuffix) const = 0;

    virtual void putAllOnLocationFirst() = 0;
    virtual void flushOfflines() = 0;
    virtual void refreshRepsByLocation() = 0;
    virtual void refreshCount() = 0;

    virtual bool inviteToChatEnabled() const = 0;
    // Whether the key is the signed-in user's.
    virtual bool isMyUser(const QString& userPK) const = 0;
    virtual void updateLinkedInData() = 0;
    // Whether the id is among the connections last received.
    virtual bool isLinkedInFirst(const QString& linkedInId) const = 0;
};

} // namespace vx::common::networking
