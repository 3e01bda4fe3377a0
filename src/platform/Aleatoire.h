#pragma once
// The system's secure random source (the kernel's generator).
#include <cstddef>
#include <cstdint>

namespace platform {

// Fills the buffer with random bytes from the kernel.
void OctetsAleatoires(void* tampon, std::size_t taille);
// A uniform draw in [0, n); 0 when n is 0.
std::uint32_t TirageUniforme(std::uint32_t n);

}  // namespace platform
