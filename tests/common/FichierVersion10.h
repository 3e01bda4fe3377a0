#pragma once
// Writes a base file of the version-10 layouts: the preamble (word 0xBDED, header length 276,
// parameter length), the version record and the block count (one more than the blocks), the
// parameter block, one 208-byte header per block, then each block's chunks in order, chained
// from the first. The tests and the fuzz corpus read what it writes.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/objects/Version.h"

namespace brevanor::test {

struct TBlocVersion10 {
  std::string Nom;  // the table's network name
  // Each chunk: its records one after the other, in the table's record size.
  std::vector<std::vector<std::uint8_t>> Chunks;
};

inline void EcrireU32Version10(std::vector<std::uint8_t>& o, std::size_t position, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) o[position + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The offset of each block header is 20 + 276 + the parameter size + 208 × its rank.
inline std::vector<std::uint8_t> FichierVersion10(const TVersionLogiciel& version,
                                                  const std::vector<TBlocVersion10>& blocs,
                                                  const std::vector<std::uint8_t>& parametres = {}) {
  constexpr std::size_t preambule = 20, entete = 276, enteteBloc = 208;
  std::vector<std::uint8_t> o(preambule + entete + parametres.size() + enteteBloc * blocs.size(), 0);
  o[0] = 0xED;
  o[1] = 0xBD;
  o[2] = 10;
  EcrireU32Version10(o, 4, entete);
  EcrireU32Version10(o, 8, static_cast<std::uint32_t>(parametres.size()));
  std::memcpy(o.data() + preambule, &version, TVersionLogiciel::Taille);
  EcrireU32Version10(o, preambule + TVersionLogiciel::Taille, static_cast<std::uint32_t>(blocs.size() + 1));
  std::copy(parametres.begin(), parametres.end(), o.begin() + static_cast<std::ptrdiff_t>(preambule + entete));
  for (std::size_t b = 0; b < blocs.size(); ++b) {
    const std::size_t tete = preambule + entete + parametres.size() + enteteBloc * b;
    const std::string& nom = blocs[b].Nom;
    o[tete] = static_cast<std::uint8_t>(nom.size());
    std::memcpy(o.data() + tete + 1, nom.data(), nom.size());
    std::size_t precedent = tete + 136;  // where the offset of the next chunk goes
    for (const auto& chunk : blocs[b].Chunks) {
      const std::size_t debut = o.size();
      EcrireU32Version10(o, precedent, static_cast<std::uint32_t>(debut));
      o.resize(debut + 8 + chunk.size(), 0);
      EcrireU32Version10(o, debut, static_cast<std::uint32_t>(8 + chunk.size()));
      std::copy(chunk.begin(), chunk.end(), o.begin() + static_cast<std::ptrdiff_t>(debut + 8));
      precedent = debut + 4;
    }
  }
  return o;
}

}  // namespace brevanor::test
