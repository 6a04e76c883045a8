#include "game/attacks/concept_growth.h"

namespace nilo {

void credit_concept(game& /*played*/, concept_kind /*family*/) {
    // TODO(attacks): the experience step, once the banners exist.
}

} // namespace nilo
