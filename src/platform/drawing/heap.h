#pragma once

namespace platform {

/// Makes big buffers go back to the system as soon as they are freed. A decoded atlas page is up to 16 MiB
/// and lives only until it is handed to the graphics driver, but glibc raises its bar for mapping such
/// buffers after the first is freed, and keeps the later ones in its heap. Call it before anything is loaded.
void give_back_big_buffers();

} // namespace platform
