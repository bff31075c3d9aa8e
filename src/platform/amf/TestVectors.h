// Test helper: the conformance vectors of the independent implementation.
#pragma once

#include "platform/amf/OrderedJson.h"

#include <QtCore/QFile>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace vx::platform::amf::test {

struct TestVector {
    std::string name;
    bool amf3 = false;
    QByteArray bytes;
    Json value;
};

// gtest shows a vector by its name.
inline void PrintTo(const TestVector& v, std::ostream* os) { *os << v.name; }

inline const std::vector<TestVector>& vectors()
{
    static const std::vector<TestVector> all = [] {
        std::vector<TestVector> result;
        QFile f(QStringLiteral(VX_AMF_VECTORS));
        // A missing file must fail the run, not leave the parameterised
        // conformance tests without cases.
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read the AMF vectors at %s\n", VX_AMF_VECTORS);
            std::abort();
        }
        const Json json = Json::parse(f.readAll());
        for (const Json& v : json.items) {
            TestVector vec;
            vec.name = v.find(u"name")->string.toStdString();
            vec.amf3 = v.find(u"encoding")->string == QLatin1String("amf3");
            vec.bytes = QByteArray::fromHex(v.find(u"hex")->string.toLatin1());
            vec.value = *v.find(u"value");
            result.push_back(std::move(vec));
        }
        return result;
    }();
    return all;
}

// The bytes of the named vector; empty when there is none.
inline QByteArray vectorBytes(const std::string& name)
{
    for (const TestVector& v : vectors()) {
        if (v.name == name)
            return v.bytes;
    }
    return {};
}

} // namespace vx::platform::amf::test
