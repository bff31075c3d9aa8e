// Every vector of the independent implementation through our codec: the bytes
// decode to the vector's value, and the value encodes back to the bytes.
#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/CanonicalJson.h"

#include "platform/amf/TestVectors.h"

#include <gtest/gtest.h>

#include <set>

using namespace vx::platform::amf;
using vx::platform::amf::test::TestVector;
using vx::platform::amf::test::vectors;

namespace {

// Vectors whose bytes hold a choice our encoder makes differently; their
// decoding is still checked.
const std::set<std::string> NOT_REPRODUCIBLE = {
    "amf0.ecma-array",  // the advisory count: that encoder wrote 0, we write the entry count
    "amf0.unsupported", // the unsupported marker decodes to null, which is written as null (0x05)
};

class Conformance : public ::testing::TestWithParam<TestVector> {};

std::string show(const Json& j) { return j.serialize().toStdString(); }

} // namespace

// The vector file is found through the path given by the build.
TEST(ConformanceVectors, AreFound)
{
    EXPECT_GT(vectors().size(), 100u) << "vectors expected at " << VX_AMF_VECTORS;
}

// Decoding the bytes, without any record class, gives exactly the canonical value.
TEST_P(Conformance, DecodesToTheCanonicalValue)
{
    const TestVector& v = GetParam();
    const Registry generic;
    Json decoded;
    if (isPacketJson(v.value))
        decoded = toCanonicalJson(decodePacket(v.bytes, generic));
    else if (v.amf3)
        decoded = toCanonicalJson(decodeAmf3(v.bytes, generic));
    else
        decoded = toCanonicalJson(decodeAmf0(v.bytes, generic));
    EXPECT_EQ(decoded, v.value) << "decoded:  " << show(decoded) << "\nexpected: " << show(v.value);
}

// Encoding the canonical value (identity preserved, so references come out as
// references) gives the vector's bytes.
TEST_P(Conformance, EncodesToTheVectorBytes)
{
    const TestVector& v = GetParam();
    if (NOT_REPRODUCIBLE.count(v.name))
        GTEST_SKIP() << "the vector's bytes reflect another encoder's free choice";
    QByteArray encoded;
    if (isPacketJson(v.value))
        encoded = encodePacket(packetFromCanonicalJson(v.value));
    else if (v.amf3)
        encoded = encodeAmf3(valueFromCanonicalJson(v.value));
    else
        encoded = encodeAmf0(valueFromCanonicalJson(v.value));
    EXPECT_EQ(encoded.toHex().toStdString(), v.bytes.toHex().toStdString());
}

// Every strict prefix of the bytes is a clean decode error, never a crash or a value.
TEST_P(Conformance, EveryTruncationIsADecodeError)
{
    const TestVector& v = GetParam();
    const Registry generic;
    for (qsizetype n = 0; n < v.bytes.size(); ++n) {
        const QByteArrayView prefix(v.bytes.constData(), n);
        if (isPacketJson(v.value))
            EXPECT_THROW(decodePacket(prefix, generic), DecodeError) << n << " bytes";
        else if (v.amf3)
            EXPECT_THROW(decodeAmf3(prefix, generic), DecodeError) << n << " bytes";
        else
            EXPECT_THROW(decodeAmf0(prefix, generic), DecodeError) << n << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Vectors, Conformance, ::testing::ValuesIn(vectors()),
                         [](const ::testing::TestParamInfo<TestVector>& info) {
                             std::string name;
                             for (char c : info.param.name) {
                                 if (c == '-')
                                     name += "minus";
                                 else if (c == '+')
                                     name += "plus";
                                 else
                                     name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });
