#include "platform/rtmp/Rtmpe.h"

#include "platform/rtmp/Message.h"

#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>

#include <gmp.h>
#include <nettle/arcfour.h>
#include <nettle/hmac.h>

namespace vx::platform::rtmp::rtmpe {

namespace {

constexpr int BLOCK = 1536;

const char* const kPrime = "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DDEF"
                           "9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED"
                           "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFFFFFFFFFFFF";

const QByteArray kCrud = QByteArray::fromHex("f0eec24a8068bee82e00d0d1029e7e576eec5d2d29806fab93b8e636cfeb31ae");

QByteArray randomBytes(qsizetype n)
{
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(QRandomGenerator::system()->bounded(256));
    return b;
}

int sum4(QByteArrayView b, int at)
{
    return quint8(b[at]) + quint8(b[at + 1]) + quint8(b[at + 2]) + quint8(b[at + 3]);
}

QByteArray exportKey(const mpz_t v)
{
    QByteArray out(KEY_SIZE, '\0');
    size_t count = 0;
    QByteArray raw((mpz_sizeinbase(v, 2) + 7) / 8 + 1, '\0');
    mpz_export(raw.data(), &count, 1, 1, 1, 0, v);
    if (count > size_t(KEY_SIZE))
        throw ProtocolError("rtmpe: number too long");
    std::copy(raw.constData(), raw.constData() + count, out.data() + (KEY_SIZE - qsizetype(count)));
    return out;
}

// The block without its digest: what the digest is computed over.
QByteArray withoutDigest(QByteArrayView block, int offset)
{
    QByteArray b;
    b.append(block.first(offset));
    b.append(block.sliced(offset + DIGEST_SIZE));
    return b;
}

} // namespace

QByteArray hmacSha256(QByteArrayView key, QByteArrayView data)
{
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, size_t(key.size()), reinterpret_cast<const uint8_t*>(key.data()));
    hmac_sha256_update(&ctx, size_t(data.size()), reinterpret_cast<const uint8_t*>(data.data()));
    QByteArray out(DIGEST_SIZE, '\0');
    hmac_sha256_digest(&ctx, DIGEST_SIZE, reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

QByteArray playerKey(bool full)
{
    // The handshake's fixed key texts, as bytes: wire constants of the scheme.
    QByteArray k = QByteArray::fromHex("47656e75696e652041646f626520466c61736820506c6179657220303031");
    return full ? k + kCrud : k;
}

QByteArray serverKey(bool full)
{
    QByteArray k = QByteArray::fromHex("47656e75696e652041646f626520466c617368204d656469612053657276657220303031");
    return full ? k + kCrud : k;
}

struct DiffieHellman::Numbers {
    mpz_t p, priv, pub;
    Numbers()
    {
        mpz_inits(p, priv, pub, nullptr);
        mpz_set_str(p, kPrime, 16);
    }
    ~Numbers() { mpz_clears(p, priv, pub, nullptr); }
};

DiffieHellman::DiffieHellman() : _n(std::make_unique<Numbers>())
{
    const QByteArray secret = randomBytes(KEY_SIZE);
    mpz_import(_n->priv, size_t(secret.size()), 1, 1, 1, 0, secret.constData());
    mpz_t g;
    mpz_init_set_ui(g, 2);
    mpz_powm(_n->pub, g, _n->priv, _n->p);
    mpz_clear(g);
}

DiffieHellman::~DiffieHellman() = default;

QByteArray DiffieHellman::publicKey() const { return exportKey(_n->pub); }

QByteArray DiffieHellman::sharedSecret(QByteArrayView peer) const
{
    if (peer.size() != KEY_SIZE)
        throw ProtocolError("rtmpe: peer key of the wrong size");
    mpz_t y, limit, s;
    mpz_inits(y, limit, s, nullptr);
    mpz_import(y, size_t(peer.size()), 1, 1, 1, 0, peer.data());
    mpz_sub_ui(limit, _n->p, 1);
    // A key of 0, 1 or p-1 and above would give away the secret.
    const bool valid = mpz_cmp_ui(y, 1) > 0 && mpz_cmp(y, limit) < 0;
    if (valid)
        mpz_powm(s, y, _n->priv, _n->p);
    QByteArray out = valid ? exportKey(s) : QByteArray();
    mpz_clears(y, limit, s, nullptr);
    if (!valid)
        throw ProtocolError("rtmpe: invalid peer key");
    return out;
}

struct Rc4::State {
    arcfour_ctx ctx;
};

Rc4::Rc4(QByteArrayView key) : _s(std::make_unique<State>())
{
    arcfour_set_key(&_s->ctx, size_t(key.size()), reinterpret_cast<const uint8_t*>(key.data()));
}

Rc4::~Rc4() = default;

void Rc4::apply(char* data, qsizetype size)
{
    arcfour_crypt(&_s->ctx, size_t(size), reinterpret_cast<uint8_t*>(data), reinterpret_cast<const uint8_t*>(data));
}

QByteArray Rc4::apply(QByteArrayView data)
{
    QByteArray b = data.toByteArray();
    apply(b.data(), b.size());
    return b;
}

int digestOffset(QByteArrayView block, int schema)
{
    return schema == 0 ? sum4(block, 8) % 728 + 12 : sum4(block, 772) % 728 + 776;
}

int publicKeyOffset(QByteArrayView block, int schema)
{
    return schema == 0 ? sum4(block, 1532) % 632 + 772 : sum4(block, 768) % 632 + 8;
}

QByteArray makeBlock(const QByteArray& version, QByteArrayView publicKey, int schema, QByteArrayView digestKey)
{
    QByteArray b = randomBytes(BLOCK);
    const auto t = quint32(QDateTime::currentSecsSinceEpoch());
    b[0] = char(t >> 24);
    b[1] = char(t >> 16);
    b[2] = char(t >> 8);
    b[3] = char(t);
    std::copy(version.begin(), version.begin() + 4, b.begin() + 4);
    const int keyAt = publicKeyOffset(b, schema);
    std::copy(publicKey.begin(), publicKey.end(), b.begin() + keyAt);
    const int digestAt = digestOffset(b, schema);
    const QByteArray digest = hmacSha256(digestKey, withoutDigest(b, digestAt));
    std::copy(digest.begin(), digest.end(), b.begin() + digestAt);
    return b;
}

int findSchema(QByteArrayView block, QByteArrayView digestKey)
{
    if (block.size() != BLOCK)
        return -1;
    for (int schema : {0, 1}) {
        const int at = digestOffset(block, schema);
        if (hmacSha256(digestKey, withoutDigest(block, at)) == block.sliced(at, DIGEST_SIZE))
            return schema;
    }
    return -1;
}

QByteArray digestOf(QByteArrayView block, int schema)
{
    return block.sliced(digestOffset(block, schema), DIGEST_SIZE).toByteArray();
}

QByteArray publicKeyOf(QByteArrayView block, int schema)
{
    return block.sliced(publicKeyOffset(block, schema), KEY_SIZE).toByteArray();
}

QByteArray makeAnswer(QByteArrayView peerDigest, QByteArrayView answerKey)
{
    QByteArray b = randomBytes(BLOCK - DIGEST_SIZE);
    b += hmacSha256(hmacSha256(answerKey, peerDigest), b);
    return b;
}

bool checkAnswer(QByteArrayView answer, QByteArrayView ownDigest, QByteArrayView answerKey)
{
    if (answer.size() != BLOCK)
        return false;
    return hmacSha256(hmacSha256(answerKey, ownDigest), answer.first(BLOCK - DIGEST_SIZE))
           == answer.sliced(BLOCK - DIGEST_SIZE);
}

QByteArray streamKey(QByteArrayView secret, QByteArrayView publicKey)
{
    return hmacSha256(secret, publicKey).left(16);
}

} // namespace vx::platform::rtmp::rtmpe
