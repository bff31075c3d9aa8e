// Open-addressing tables from strings or addresses to indices, for the
// writers' reference tables. They hash with a cheap mix: writers hash every
// string they write, and their input is our own data, not the network's.
#pragma once

#include <QtCore/QString>

#include <cstring>
#include <vector>

namespace vx::platform::amf {

struct StringKey {
    static quint64 hash(const QString& s)
    {
        const char* p = reinterpret_cast<const char*>(s.constData());
        std::size_t n = static_cast<std::size_t>(s.size()) * 2;
        constexpr quint64 M = 0x9E3779B97F4A7C15ull;
        // Four independent lanes, so that long strings hash at memory speed.
        quint64 a = n, b = M, c = ~n, d = M >> 1;
        for (; n >= 32; p += 32, n -= 32) {
            quint64 w[4];
            std::memcpy(w, p, 32);
            a = (a ^ w[0]) * M;
            b = (b ^ w[1]) * M;
            c = (c ^ w[2]) * M;
            d = (d ^ w[3]) * M;
            a ^= a >> 29;
            b ^= b >> 29;
            c ^= c >> 29;
            d ^= d >> 29;
        }
        quint64 h = a ^ (b << 1) ^ (c << 2) ^ (d << 3);
        for (; n >= 8; p += 8, n -= 8) {
            quint64 w;
            std::memcpy(&w, p, 8);
            h = (h ^ w) * 0xff51afd7ed558ccdull;
            h ^= h >> 32;
        }
        quint64 w = 0;
        std::memcpy(&w, p, n);
        h = (h ^ w) * 0xc4ceb9fe1a85ec53ull;
        return h ^ (h >> 29);
    }
    static bool equal(const QString& a, const QString& b)
    {
        return a.size() == b.size()
               && (a.constData() == b.constData() || std::memcmp(a.constData(), b.constData(), a.size() * 2) == 0);
    }
};

struct AddressKey {
    static quint64 hash(const void* p)
    {
        const quint64 h = reinterpret_cast<quintptr>(p) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 31);
    }
    static bool equal(const void* a, const void* b) { return a == b; }
};

template <class K, class Key> class FlatIndex {
public:
    // The index stored for `key`; when there is none, stores `index` and returns -1.
    int findOrInsert(const K& key, int index)
    {
        if ((_size + 1) * 4 > static_cast<qsizetype>(_slots.size()) * 3)
            grow();
        const quint64 h = Key::hash(key);
        const quint32 tag = static_cast<quint32>(h >> 32);
        std::size_t i = h & _mask;
        for (;;) {
            Slot& s = _slots[i];
            if (s.key < 0) {
                s.tag = tag;
                s.key = static_cast<int>(_keys.size());
                _keys.push_back({key, index, h});
                ++_size;
                return -1;
            }
            if (s.tag == tag && Key::equal(_keys[s.key].key, key))
                return _keys[s.key].index;
            i = (i + 1) & _mask;
        }
    }
    qsizetype size() const { return _size; }
    void clear()
    {
        _slots.clear();
        _keys.clear();
        _size = 0;
        _mask = 0;
    }

private:
    // Probing touches only these 8-byte slots; keys are looked at on a tag match.
    struct Slot {
        quint32 tag = 0;
        int key = -1;
    };

    void grow()
    {
        const std::size_t capacity = _slots.empty() ? 1024 : _slots.size() * 2;
        _slots.assign(capacity, Slot());
        _mask = capacity - 1;
        for (std::size_t k = 0; k < _keys.size(); ++k) {
            const quint64 h = _keys[k].hash;
            std::size_t i = h & _mask;
            while (_slots[i].key >= 0)
                i = (i + 1) & _mask;
            _slots[i] = {static_cast<quint32>(h >> 32), static_cast<int>(k)};
        }
    }

    struct Entry {
        K key;
        int index;
        quint64 hash;
    };

    std::vector<Slot> _slots;
    std::vector<Entry> _keys;
    qsizetype _size = 0;
    std::size_t _mask = 0;
};

} // namespace vx::platform::amf
