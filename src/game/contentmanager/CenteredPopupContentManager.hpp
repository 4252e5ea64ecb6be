#pragma once

#include "game/contentmanager/AbstractPopupContentManager.hpp"

namespace boxcar {

/// A presenter that centres its popup on the stage, unless it has been given another layout.
class CenteredPopupContentManager : public AbstractPopupContentManager {
protected:
    void layout() override;
};

} // namespace boxcar
