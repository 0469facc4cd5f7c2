#include "archive/key_figures.h"

namespace vkt {

KeyFigures KeyFiguresOf(const tMyBaseArray<LevelRecord>&) {
    return {};
}

} // namespace vkt
