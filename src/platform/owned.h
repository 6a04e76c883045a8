#pragma once

#include <memory>

namespace platform {

template <auto Release>
struct release_with {
    template <class T>
    void operator()(T* resource) const {
        Release(resource);
    }
};

/// Owns a resource of a C library, which `Release` gives back.
template <class T, auto Release>
using owned = std::unique_ptr<T, release_with<Release>>;

} // namespace platform
