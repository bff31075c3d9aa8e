#pragma once

#include <QString>

namespace vx::infra {

// Drops the address token parameter before an address leaves the client.
class URLTokenCleaner {
public:
    URLTokenCleaner() = delete;

    // Removes the token parameter with its value and its "&", then one
    // trailing "&" and one trailing "?".
    static QString removeTokemFromURL(const QString& url);
};

} // namespace vx::infra
