#include "platform/Aleatoire.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

namespace platform {

void OctetsAleatoires(void* tampon, std::size_t taille) {
  auto* p = static_cast<unsigned char*>(tampon);
  std::size_t fait = 0;
  while (fait < taille) {
    const ssize_t n = ::getrandom(p + fait, taille - fait, 0);
    if (n > 0) {
      fait += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      // No getrandom on this kernel: the library's device reads the same source.
      std::random_device source;
      for (; fait < taille; ++fait) p[fait] = static_cast<unsigned char>(source());
    }
  }
}

std::uint32_t TirageUniforme(std::uint32_t n) {
  if (n == 0) return 0;
  // Draws at or above the largest multiple of n are drawn again, so every value is as likely.
  const std::uint32_t limite = static_cast<std::uint32_t>((std::uint64_t{1} << 32) / n * n);
  for (;;) {
    std::uint32_t v = 0;
    OctetsAleatoires(&v, sizeof v);
    if (static_cast<std::uint64_t>(v) < limite || limite == 0) return v % n;
  }
}

}  // namespace platform
