#pragma once

namespace karvo::platform {

// Hands memory the allocator keeps after a large job (a check's buffers, freed on its worker threads' arenas)
// back to the system, so that the window process does not stay at its largest size between checks.
void returnFreedMemory();

} // namespace karvo::platform
