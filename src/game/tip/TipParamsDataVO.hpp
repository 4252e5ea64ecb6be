#pragma once

#include "game/view/ui/TutorialPopupDataVO.hpp"

namespace boxcar {

/// The request for a tip's bubble: the body of `ADD_TIP_POPUP_ON_QUEUE`.
struct TipParamsDataVO : TutorialPopupDataVO {
    /// The tip's id, which is also the id of its entry in the popup queue.
    std::string id;
};

} // namespace boxcar
