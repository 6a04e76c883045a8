#pragma once

namespace rt {
class registry;
}

namespace nilo {

/// Aldro Vremo, who greets the contestant and asks a question at every hold.
void register_quiz_host(rt::registry& kinds);

} // namespace nilo
