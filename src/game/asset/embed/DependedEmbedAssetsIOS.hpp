#pragma once

namespace boxcar {

/// Where the build for one platform embeds further assets. The desktop has none.
struct DependedEmbedAssetsIOS {};

} // namespace boxcar
