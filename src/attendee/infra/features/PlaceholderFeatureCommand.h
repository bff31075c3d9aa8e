#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

// A feature command whose feature is not in the client yet: it keeps its
// place in the init-all order and answers the three passes with nothing.
// Each is replaced by its feature's own command when that feature lands.
#define VX_PLACEHOLDER_FEATURE_COMMAND(ClassName, qualifiedName)                   \
    class ClassName : public ::vx::infra::BaseSimpleCommand {                      \
        VX_QUALIFIED_CLASS(qualifiedName)                                          \
    public:                                                                        \
        void registerProxies() override {}                                         \
        void registerCommands() override {}                                        \
        void registerMediators(QWidget*) override {}                               \
    };

// The same, for a feature whose proxies pass other features rely on: that
// pass is defined in PlaceholderFeaturePasses.cpp, the others do nothing.
#define VX_PLACEHOLDER_FEATURE_COMMAND_WITH_PROXIES(ClassName, qualifiedName)      \
    class ClassName : public ::vx::infra::BaseSimpleCommand {                      \
        VX_QUALIFIED_CLASS(qualifiedName)                                          \
    public:                                                                        \
        void registerProxies() override;                                           \
        void registerCommands() override {}                                        \
        void registerMediators(QWidget*) override {}                               \
    };

// The same, for a phone location screen that is not in the client yet: its
// mediators pass, defined in PlaceholderFeaturePasses.cpp, puts a placeholder
// screen in its place on phones.
#define VX_PLACEHOLDER_PHONE_LOCATION_COMMAND(ClassName, qualifiedName)            \
    class ClassName : public ::vx::infra::BaseSimpleCommand {                      \
        VX_QUALIFIED_CLASS(qualifiedName)                                          \
    public:                                                                        \
        void registerProxies() override {}                                         \
        void registerCommands() override {}                                        \
        void registerMediators(QWidget* applicationFrame) override;                \
    };
