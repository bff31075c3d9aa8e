#pragma once
// The features the client is built with, as their libraries declared them
// with vx_feature(); defined in the source vx_link_features writes.

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::app {

// Calls every declared library's registration function, in declaration
// order, handing each the client's context.
void registerBuiltFeatures(platform::mvc::ClientContext& context);

} // namespace vx::app
