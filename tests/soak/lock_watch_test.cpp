#include "soak/run.h"

#include "ids/rooms.h"
#include "playtest/driver.h"

#include <gmock/gmock.h>

namespace soak {
namespace {

// The bar for a lock is all that differs: a run that waits for no frame at all must see one where the same
// run with the real bar sees none.
TEST(lock_watch, a_state_without_control_past_the_bar_is_a_lock) {
    const rt::catalogue assets = playtest::driver().assets(); // The baked ones.
    const plan usual{.seed = 3, .start = rm::gui_s_00_00, .frames = 3000};
    const outcome played = play(usual, assets);
    EXPECT_EQ(played.fault, std::nullopt);
    EXPECT_GT(played.checks, 0);

    plan impatient = usual;
    impatient.lock_after = 0;
    const outcome locked = play(impatient, assets);
    ASSERT_TRUE(locked.fault);
    EXPECT_THAT(*locked.fault, testing::StartsWith("a lock: 0 frames with the input released"));
}

} // namespace
} // namespace soak
