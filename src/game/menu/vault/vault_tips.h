#pragma once

namespace rt {
class canvas;
}

namespace nilo {

class menu_context;

/// Explains the marks and fusion, where a vault has no item to show.
void draw_vault_tips(rt::canvas& target, const menu_context& menu);

} // namespace nilo
