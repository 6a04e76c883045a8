#pragma once

#include "bake/error.h"
#include "bake/workshop.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace bake {

/// A test with sources, data and a cache of its own.
class scratch_workshop : public testing::Test {
protected:
    scratch_folder folder;
    workshop shop{folder.path(), folder.path() / "data", folder.path() / "ids",
                  cache(folder.path() / "cache")};
};

/// Matches a call that fails the bake with a message that holds all these words.
auto fails_with(auto... words) {
    return testing::ThrowsMessage<error>(testing::AllOf(testing::HasSubstr(words)...));
}

} // namespace bake
