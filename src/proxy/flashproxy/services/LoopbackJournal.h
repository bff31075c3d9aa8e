// What the loopback tests' recorders write: each handler call with the value it got.
#pragma once

#include "common/infra/model/proxies/BaseRemoteProxy.h"
#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace vx::flashproxy::test {

struct LoopbackJournal {
    QStringList calls;
    // What each call got, as it would travel: the answer, the exception, or null.
    QList<platform::amf::Value> values;

    template <class T>
    void answered(const char* method, const T& result)
    {
        calls << QLatin1String(method);
        values << infra::remote::argument(result);
    }
    void answered(const char* method)
    {
        calls << QLatin1String(method);
        values << platform::amf::Value();
    }
    template <class E>
    void raised(const char* method, const std::shared_ptr<E>& exception)
    {
        calls << QLatin1String(method);
        values << platform::amf::Value(platform::amf::RecordPtr(exception));
    }
    void clear()
    {
        calls.clear();
        values.clear();
    }
};

struct PushedType {
    QString type;
    QString notification;
    QString clears;       // the cached operation it clears first
    QStringList nonEmpty; // the field path of a list the message must hold, or empty
};

// What a fault outside the exception families gives for an operation.
enum class FaultReaction { SoftError, ConnectionLost, CommunicationError };

struct ExceptionCase {
    QString alias;
    QString method; // empty: it reaches no handler
};

struct OperationFacts {
    QString name;
    QList<ExceptionCase> exceptions;
    FaultReaction reaction;
};

} // namespace vx::flashproxy::test
