/*
 * Makes damaged variants of a text, either by editing its parsed JSON tree or by editing its raw
 * bytes. Both ways make a few random edits, each at a spot drawn from what the earlier edits left,
 * and stop once nothing is left to edit. They share one random source, so adding or reordering a
 * draw changes the later results for a seed.
 */
#include "mutator.h"

#include <nlohmann/json.hpp>

namespace fuzz {
namespace {

using json = nlohmann::json;

constexpr int most_changes = 8;
constexpr std::size_t longest_run = 64;
constexpr int most_repeats = 50;
constexpr std::size_t deep_nesting = 20000;

const json& awkward_values() {
    static const json values = json::parse(R"([
        null, true, false, 0, -0.0, -1, -2, 0.5, 1, 3, 5, 11, 13, 24, 38, 1e-320, 1e308, -1e308, 2147483648,
        -2147483649, 18446744073709551615, "", "3", "../../x", "plate", "mobile", "nor_swords", "\u0000\u00e9\"",
        [], [[]], [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], [-1, 99, "x"], {}, {"next_ids": [0, 0]}])");
    return values;
}

} // namespace

std::string mutator::damage_values(const std::string& json_text) {
    json root = json::parse(json_text);
    const auto any_child = [this](json& parent) {
        return std::next(parent.begin(), static_cast<std::ptrdiff_t>(below(parent.size())));
    };
    const auto has_children = [](const json& node) { return node.is_structured() && !node.empty(); };

    for (int left = random_.integer(1, most_changes); left > 0 && has_children(root); --left) {
        json* parent = &root;
        auto child = any_child(root);
        // Stops at a leaf or an empty container, or one time in eight at each level, so that whole
        // subtrees are hit too.
        while (has_children(*child) && !one_in(most_changes)) {
            parent = &*child;
            child = any_child(*parent);
        }

        // Only arrays can take an insert at a position. It is given a copy because a vector may
        // not insert a reference to its own element.
        if (one_in(6))
            parent->erase(child);
        else if (parent->is_array() && one_in(6))
            parent->insert(child, below(most_repeats), json(*child));
        else
            *child = awkward_values()[below(awkward_values().size())];
    }
    return root.dump();
}

std::string mutator::damage_bytes(std::string bytes) {
    enum class change { overwrite, cut, repeat, truncate, nest };
    for (int left = random_.integer(1, 3); left > 0 && !bytes.empty(); --left) {
        const std::size_t at = below(bytes.size());
        switch (random_.choose({change::overwrite, change::overwrite, change::cut, change::repeat,
                                change::truncate, change::nest})) {
        case change::overwrite: bytes[at] = static_cast<char>(below(256)); break;
        case change::cut: bytes.erase(at, below(longest_run)); break;
        case change::repeat: bytes.insert(at, bytes.substr(at, below(longest_run))); break;
        case change::truncate: bytes.resize(at); break;
        case change::nest:
            // Goes in just after the bracket with a comma behind it: at a depth of one, [1] would
            // become [[],1].
            if (const std::size_t list = bytes.find('[', at); list != std::string::npos)
                bytes.insert(list + 1, std::string(deep_nesting, '[') + std::string(deep_nesting, ']') + ',');
            break;
        }
    }
    return bytes;
}

// The limit must be at least 1 and fit an int, so callers rule out empty input first.
std::size_t mutator::below(std::size_t limit) {
    return static_cast<std::size_t>(random_.integer(0, static_cast<int>(limit) - 1));
}

} // namespace fuzz
