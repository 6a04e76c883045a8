/*
 * Holds one table that says, for each cell of the status page, where the four directions lead and
 * which rectangle it covers. The cursor, the slot pictures and the rows all take their places from
 * it through area_of(), so moving a cell here moves what is drawn on it too. A second, smaller
 * lookup finds the points row that belongs to a cell.
 */
#include "game/menu/status/status_grid.h"

#include "game/menu/menu_text.h"

#include <algorithm>

namespace nilo {
namespace {

// Links need not run both ways: right from wind leads to everything, but left from everything
// leads to dimensions.
struct grid_row {
    status_cell cell;
    // Indexed by the value of the button, so up, down, left and right have to keep the values 0 to
    // 3.
    std::array<status_cell, 4> neighbours; ///< In the order of the direction buttons.
    rt::rect area;
};

constexpr rt::rect around(rt::vec2 centre, double width, double height) {
    // The body's around({593, 303}, 44, 68) gives left 571, top 269, right 615 and bottom 337.
    return rt::rect{-width / 2, -height / 2, width / 2, height / 2}.moved(centre);
}

/// A concept's icon hangs up and left of its anchor, so that the marks on the anchor cover only its corner.
constexpr rt::rect icon(rt::vec2 anchor, double side) {
    // An anchor of {117, 376} with a side of 28 puts the centre at {110, 370} and the area from
    // {96, 356} to {124, 384}. Adding icon_anchor_offset to the centre gives the anchor back,
    // which the status layer relies on for its lettering.
    return around(anchor - icon_anchor_offset, side, side);
}

using enum status_cell;

// clang-format off
constexpr grid_row grid[] = {
    // cell         up            down          left          right          area
    {body,         {mastery,      feet,         head,         fire},         around({593, 303}, 44, 68)},
    {feet,         {body,         mastery,      neck,         ice},          around({593, 377}, 44, 44)},
    {head,         {mastery,      neck,         options,      body},         around({494, 288}, 44, 44)},
    {neck,         {head,         mastery,      options,      feet},         around({494, 361}, 44, 60)},
    {emptiness,    {everything,   awareness,    ice,          chaos},        icon({117, 376}, 28)},
    {cats,         {swords,       earth,        everything,   options},      icon({184, 345}, 28)},
    {chaos,        {everything,   awareness,    emptiness,    earth},        icon({153, 376}, 28)},
    {darkness,     {awareness,    everything,   fire,         light},        icon({117, 278}, 28)},
    {dimensions,   {fire,         wind,         body,         everything},   icon({86, 309}, 28)},
    {earth,        {cats,         awareness,    chaos,        options},      icon({191, 383}, 28)},
    {fire,         {awareness,    dimensions,   body,         darkness},     icon({79, 271}, 28)},
    {ice,          {wind,         awareness,    feet,         emptiness},    icon({79, 383}, 28)},
    {light,        {awareness,    everything,   darkness,     water},        icon({153, 278}, 28)},
    {swords,       {water,        cats,         everything,   options},      icon({184, 309}, 28)},
    {water,        {awareness,    swords,       light,        options},      icon({191, 271}, 28)},
    {wind,         {dimensions,   ice,          body,         everything},   icon({86, 345}, 28)},
    {everything,   {darkness,     emptiness,    dimensions,   swords},       icon({135, 327}, 42)},
    {awareness,    {ice,          fire,         mastery,      thought_cast}, {50, 176, 208, 218}},
    {intelligence, {options,      thought_cast, awareness,    mastery},      {256, 117, 424, 159}},
    {mastery,      {feet,         head,         thought_cast, awareness},    {472, 176, 630, 218}},
    {thought_cast, {intelligence, options,      awareness,    mastery},      {256, 176, 424, 203}},
    {options,      {thought_cast, intelligence, earth,        neck},         {256, 422, 424, 452}},
};
// clang-format on

const grid_row& grid_row_of(status_cell cell) {
    // The result is used without a test for the end, so a new status_cell needs its row in the
    // grid before anything asks for it. The search goes by cell, so the order of the rows does not
    // matter.
    return *std::find_if(std::begin(grid), std::end(grid),
                         [cell](const grid_row& row) { return row.cell == cell; });
}

} // namespace

status_cell neighbour_of(status_cell from, button way) {
    // Callers test is_direction() first, since another button would index past the four
    // neighbours.
    return grid_row_of(from).neighbours[static_cast<std::size_t>(way)];
}

rt::rect area_of(status_cell cell) {
    return grid_row_of(cell).area;
}

std::string points_row::title() const {
    return in_capitals(name_of(raises)) + " POINTS";
}

// The pointer leads into the constant table points_rows, so it stays valid and nobody has to free
// it. Callers also use a null result to tell the thought and options rows from the points rows.
const points_row* points_row_of(status_cell cell) {
    for (const points_row& row : points_rows)
        if (row.cell == cell) return &row;
    return nullptr;
}

} // namespace nilo
