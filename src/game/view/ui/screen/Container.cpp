#include "game/view/ui/screen/Container.hpp"

#include "utils/ClassRegistration.hpp"

namespace boxcar {

Container::Container() : _assetProxy(proxy<AssetProxy>()) {}

void Container::onCreate() {
    ClassRegistration::registerClass(this);
}

} // namespace boxcar
