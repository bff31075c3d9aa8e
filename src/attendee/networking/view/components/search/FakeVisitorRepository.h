/*
 * Keeps visitors and reps in memory, keyed by session suffix, and answers lookups from those
 * tables. A test builds a record with visitor(), hands it to add() or addRep(), and may then
 * change the public fields directly. The collections carry bare suffixes, not records, so a
 * consumer takes a suffix from a collection and comes back with it for the person. The flushing,
 * reordering and refreshing calls do nothing, so the data changes only when the test changes it.
 */
#pragma once

#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/networking/model/interfaces/NetworkingVisitorRepositoryI.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "platform/mvc/Proxy.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"

#include <QHash>
#include <QSet>

namespace vx::attendee::networking::test {

// A visitor repository that holds what a test puts in it, registered under
// the repository's name.
class FakeVisitorRepository : public platform::mvc::Proxy, public common::networking::NetworkingVisitorRepositoryI {
    VX_QUALIFIED_CLASS("com.kestrova.test.FakeVisitorRepository")
public:
    FakeVisitorRepository() : Proxy(infra::InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY) {}

    using Visitor = std::shared_ptr<flashproxy::visit::RuntimeOnlineVisitorFDTO>;
    using Rep = std::shared_ptr<flashproxy::visit::RepFDTO>;

    // A visitor record with the fields tiles and cards show.
    static Visitor visitor(double suffix, const QString& name, const QString& company = {},
                           const QString& status = QStringLiteral("ONLINE"), const QString& title = {})
    {
        auto v = std::make_shared<flashproxy::visit::RuntimeOnlineVisitorFDTO>();
        auto info = std::make_shared<flashproxy::user::UserInfoFDTO>();
        auto display = std::make_shared<flashproxy::user::DisplayNameFDTO>();
        display->name = name;
        display->company = company;
        display->title = title;
        info->displayName = display;
        info->onlineStatus = status;
        // Suffix 100 gives the key "user-100"; the session below carries the same key, so the two
        // parts of the record agree.
        info->userPk = QStringLiteral("user-%1").arg(suffix);
        // The part before the at sign is the first word of the name in lower case, so "Ada
        // Lovelace" gives "ada".
        info->email = name.section(QLatin1Char(' '), 0, 0).toLower() + QStringLiteral("@example.com");
        v->summaryInfo = info;
        auto session = std::make_shared<flashproxy::visit::UserSessionFDTO>();
        session->sessionSuffix = suffix;
        session->userPk = info->userPk;
        v->userSession = session;
        // Left at its defaults, but present, so code that reads through eventInfo does not meet a
        // null pointer.
        v->eventInfo = std::make_shared<flashproxy::visit::EventInfoFDTO>();
        return v;
    }

    void add(const Visitor& v, bool onLocation = false)
    {
        // The suffix comes from the record's own session, so v and v->userSession must not be
        // null.
        const double suffix = v->userSession->sessionSuffix;
        visitors.insert(suffix, v);
        if (onLocation)
            onLocationSuffixes.insert(suffix);
        // Comes last, so that a listener reacting to the new suffix already finds the record and
        // its location mark.
        all.addItem(suffix);
    }
    // Fills only the lookup by suffix. The rep shares the info and session of a visitor record
    // that is itself not kept, so the person does not count as a visitor, and repList stays as it
    // is.
    void addRep(double suffix, const QString& name, const QString& status = QStringLiteral("ONLINE"))
    {
        auto rep = std::make_shared<flashproxy::visit::RepFDTO>();
        const Visitor v = visitor(suffix, name, {}, status);
        rep->summaryInfo = v->summaryInfo;
        rep->session = v->userSession;
        reps.insert(suffix, rep);
    }

    void initialize() override {}
    bool isInitialized() const override { return true; }
    qint32 numOfVenueVisitors() const override { return qint32(visitors.size()); }
    qint32 numOfLocationVisitors() const override { return qint32(onLocationSuffixes.size()); }
    void addUsingComponent(const QObject*) override {}
    void removeUsingComponent(const QObject*) override {}
    void getNextChunk() override { ++nextChunks; }
    // The same collection as allVisitorsDataProvider(): status is not looked at, so an OFFLINE
    // visitor is in it too.
    infra::CheckArrayCollection* onlineVisitorsDataProvider() const override { return &all; }
    infra::CheckArrayCollection* allVisitorsDataProvider() const override { return &all; }
    infra::CheckArrayCollection* repsDataProvider() const override { return &repList; }
    // An unknown suffix gives a null pointer, the default of QHash::value().
    Visitor getVisitorBySessionSuffix(double suffix) const override { return visitors.value(suffix); }
    Rep getRepBySessionSuffix(double suffix) const override { return reps.value(suffix); }
    bool isVisitorOnLocationBySessionSuffix(double suffix) const override
    {
        return onLocationSuffixes.contains(suffix);
    }
    void putAllOnLocationFirst() override {}
    void flushOfflines() override {}
    void refreshRepsByLocation() override {}
    void refreshCount() override {}
    bool inviteToChatEnabled() const override { return chatEnabled; }
    bool isMyUser(const QString& userPK) const override { return userPK == myUserPk; }
    void updateLinkedInData() override {}
    bool isLinkedInFirst(const QString& id) const override { return firstDegree.contains(id); }

    QHash<double, Visitor> visitors;
    QHash<double, Rep> reps;
    QSet<double> onLocationSuffixes;
    QSet<QString> firstDegree;
    QString myUserPk;
    bool chatEnabled = true;
    int nextChunks = 0;
    // Mutable because the const getters hand out a non-const pointer to it. The fake owns both
    // collections, so those pointers last only as long as it does.
    mutable infra::CheckArrayCollection all;
    mutable infra::CheckArrayCollection repList;
};

} // namespace vx::attendee::networking::test
