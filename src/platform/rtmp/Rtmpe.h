// What the encrypted handshake is made of (rtmpe, rtmpte): a Diffie-Hellman
// exchange in the 1024-bit group, handshake blocks that carry the public key
// and an HMAC-SHA256 digest at places their own bytes point to, and the two
// RC4 streams whose keys come from the shared secret. Session puts them
// together.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <memory>

namespace vx::platform::rtmp::rtmpe {

inline constexpr int KEY_SIZE = 128;   // a 1024-bit public key or secret
inline constexpr int DIGEST_SIZE = 32; // HMAC-SHA256
inline constexpr quint8 VERSION = 6;   // C0 and S0 of the encrypted handshake

QByteArray hmacSha256(QByteArrayView key, QByteArrayView data);

// The handshake keys: the player's and the server's, each a 30- or 36-byte
// text followed by 32 fixed bytes; the short form is the text alone.
QByteArray playerKey(bool full);
QByteArray serverKey(bool full);

class DiffieHellman {
public:
    DiffieHellman(); // a fresh private key
    ~DiffieHellman();
    DiffieHellman(const DiffieHellman&) = delete;
    DiffieHellman& operator=(const DiffieHellman&) = delete;

    QByteArray publicKey() const; // KEY_SIZE bytes, big-endian
    // The shared secret, KEY_SIZE bytes; a peer key outside 2 .. p-2 throws ProtocolError.
    QByteArray sharedSecret(QByteArrayView peerPublicKey) const;

private:
    struct Numbers;
    std::unique_ptr<Numbers> _n;
};

class Rc4 {
public:
    explicit Rc4(QByteArrayView key);
    ~Rc4();
    Rc4(const Rc4&) = delete;
    Rc4& operator=(const Rc4&) = delete;

    void apply(char* data, qsizetype size);
    QByteArray apply(QByteArrayView data);

private:
    struct State;
    std::unique_ptr<State> _s;
};

// Where a block's digest and public key lie under layout (schema) 0 or 1.
int digestOffset(QByteArrayView block, int schema);
int publicKeyOffset(QByteArrayView block, int schema);

// A handshake block (time, version, random bytes) with the public key and
// the digest, keyed by `digestKey`, in place.
QByteArray makeBlock(const QByteArray& version, QByteArrayView publicKey, int schema, QByteArrayView digestKey);
// The schema under which the block's digest checks out with `digestKey`, or -1.
int findSchema(QByteArrayView block, QByteArrayView digestKey);
QByteArray digestOf(QByteArrayView block, int schema);
QByteArray publicKeyOf(QByteArrayView block, int schema);

// C2 and S2: random bytes closed by a digest keyed by the HMAC of the peer's digest.
QByteArray makeAnswer(QByteArrayView peerDigest, QByteArrayView answerKey);
bool checkAnswer(QByteArrayView answer, QByteArrayView ownDigest, QByteArrayView answerKey);

// The RC4 key for one direction: the secret's HMAC over a public key, cut to 16 bytes.
QByteArray streamKey(QByteArrayView secret, QByteArrayView publicKey);

} // namespace vx::platform::rtmp::rtmpe
