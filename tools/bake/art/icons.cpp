/*
 * Renders each SVG icon once per size into a theme folder, writes the drawing itself beside them,
 * and collects every path written.
 */
#include "bake/art/icons.h"

#include "bake/art/still.h"
#include "bake/error.h"

#include <fmt/core.h>

#include <array>

namespace bake {
namespace {

constexpr std::array icon_sizes{16, 32, 48, 64, 128, 256};
constexpr std::string_view theme = "icons/hicolor";

} // namespace

std::vector<path> bake_icons(const workshop& shop) {
    std::vector<path> made;
    for (const path& file : files_under(shop.assets / "icons", ".svg")) {
        const std::string drawing = read_file(file);
        const std::string name = file.stem().string();
        for (const int size : icon_sizes) {
            image icon(size, size);
            within(file.string(), [&] { rasterise(drawing, icon); });
            const path png = shop.data / theme / fmt::format("{0}x{0}", size) / "apps" / (name + ".png");
            // The path is recorded as it is written, since `remove_others` needs the complete list
            // of this run's files at the end.
            write_file(made.emplace_back(png), to_png(icon));
        }
        write_file(made.emplace_back(shop.data / theme / "scalable/apps" / (name + ".svg")), drawing);
    }
    remove_others(shop.data / "icons", made);
    return made;
}

} // namespace bake
