#pragma once

#include "platform/mvc/Notifier.h"

#include <any>
#include <memory>

namespace vx::platform::mvc {

// Holds model state under a registry name.
class Proxy : public Notifier {
public:
    explicit Proxy(QString proxyName = {}, std::any data = {});

    const QString& getProxyName() const { return _proxyName; }
    const std::any& getData() const { return _data; }
    // The data as the type it was given as; null when it holds none or another.
    template <typename T>
    const T* dataAs() const
    {
        return std::any_cast<T>(&_data);
    }
    void setData(std::any data) { _data = std::move(data); }

    virtual void onRegister() {}
    virtual void onRemove() {}

protected:
    void setProxyName(QString name) { _proxyName = std::move(name); }

private:
    QString _proxyName;
    std::any _data;
};

using ProxyPtr = std::shared_ptr<Proxy>;

} // namespace vx::platform::mvc
