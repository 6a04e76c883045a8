/*
 * Names each result by a digest of its ingredients and keeps it as a file of that name.
 */
#include "bake/cache.h"

#include <glib.h>

#include <memory>

namespace bake {

std::string digest(const std::vector<std::string_view>& ingredients) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                     g_checksum_free);
    const auto add = [&](std::string_view bytes) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
    };
    for (const std::string_view ingredient : ingredients) {
        // Lengths keep {"ab", "c"}, hashed as "2:ab1:c", apart from {"a", "bc"}, hashed as
        // "1:a2:bc".
        add(std::to_string(ingredient.size()) + ':');
        if (!ingredient.empty()) add(ingredient);
    }
    // Copied into the result before `sum` frees it.
    return g_checksum_get_string(sum.get());
}

std::string cache::get(const std::string& key, const std::function<std::string()>& make) const {
    const path file = folder_ / key.substr(0, 2) / key;
    if (std::filesystem::exists(file)) return read_file(file);
    // If this throws, nothing is filed.
    std::string made = make();
    write_file(file, made);
    return made;
}

} // namespace bake
