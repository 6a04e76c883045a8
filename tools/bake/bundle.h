#pragma once

#include "bake/image.h"
#include "bake/workshop.h"
#include "runtime/files/assets.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Sprites or fonts with the pages that they lie on: the unit that the cache keeps.
struct bundle {
    rt::asset_lists lists;
    std::vector<std::string> page_files; ///< The bytes of each of `lists.pages`.

    /// Adds pages, named after their group.
    void add_pages(const std::vector<image>& pages, const std::string& group);
    std::vector<image> pages() const;
};

/// The bundle filed under `key`, which `make` supplies the first time.
bundle cached_bundle(const cache& results, const std::string& key, const std::function<bundle()>& make);

/// Writes a bundle's pages to the data folder and adds its assets to `all`.
void ship(const bundle& baked, const path& data, rt::asset_lists& all);

} // namespace bake
