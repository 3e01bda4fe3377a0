// Fuzz target: outside bytes read as a wire record of a declared kind (the first byte picks
// the kind among those registered, the second, for a kind with older layouts, the layout),
// converted to its memory form in a base that holds a table of every kind. A record that
// converts must go back to the wire and come back the same (its working fields as zero, its
// position, for a kind that keeps it, the receiving record's).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Fuzz.h"
#include "model/orders/Genres.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace {

// Made once: a base holding a table of every registered kind.
brevanor::TNetBase* conversionsGenresBase() {
  using namespace brevanor;
  static TNetBase* base = [] {
    auto* contexte = new TContexteApplication;
    auto* b = Creer<TNetBaseZoK>(contexte, 0, "/brevanor-fuzz/genres.ZOK");
    b->DeclarerTablesDe(RegistreGenresTables());
    return b;
  }();
  return base;
}

// A record of an older layout that lacks a required reference holds it at none until its base
// completes it after the read (a student's regimes): until then it does not go back to the wire.
bool conversionsGenresACompleter(const brevanor::TGenreTable& g, const brevanor::TFormeAncienne& forme,
                                 const std::vector<std::uint8_t>& memoire) {
  for (std::size_t i = 0; i < g.Champs.size(); ++i) {
    const brevanor::TChampGenre& c = g.Champs[i];
    if (!c.AucunInconvertible || (i < forme.Decalages.size() && forme.Decalages[i] >= 0)) continue;
    std::uint32_t v = 0;
    std::memcpy(&v, memoire.data() + c.Memoire, sizeof v);
    if (v == c.Aucun) return true;
  }
  // A record its layout marked in a working field (one the base drops after the read).
  for (const brevanor::TChampGenre& c : g.Champs)
    if (c.Reseau == brevanor::SansReseau && forme.Completer != nullptr &&
        std::any_of(memoire.begin() + c.Memoire, memoire.begin() + c.Memoire + c.Octets(),
                    [](std::uint8_t o) { return o != 0; }))
      return true;
  return false;
}

// The layout lacks a reference whose none value no conversion accepts.
bool conversionsGenresReferenceRequiseAbsente(const brevanor::TGenreTable& g, const brevanor::TFormeAncienne& f) {
  for (std::size_t i = 0; i < g.Champs.size() && i < f.Decalages.size(); ++i)
    if (g.Champs[i].AucunInconvertible && f.Decalages[i] < 0) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  const std::vector<const TGenreTable*>& genres = GenresEnregistres();
  if (taille == 0 || genres.empty()) return 0;
  const TGenreTable& g = *genres[donnees[0] % genres.size()];
  // A kind with older layouts: the second byte picks the current one (0) or an older one.
  std::size_t debut = 1;
  const TFormeAncienne* forme = nullptr;
  if (!g.Anciennes.empty() && taille > 1) {
    const std::size_t k = donnees[1] % (g.Anciennes.size() + 1);
    if (k > 0) forme = &g.Anciennes[k - 1];
    debut = 2;
  }
  TNetBase* base = conversionsGenresBase();
  std::vector<std::uint8_t> reseau(forme != nullptr ? forme->TailleReseau : g.TailleReseau, 0);
  std::memcpy(reseau.data(), donnees + debut, std::min<std::size_t>(taille - debut, reseau.size()));
  std::vector<std::uint8_t> memoire(g.TailleMemoire, 0xA5);
  const bool lu = forme != nullptr ? ConvertirVersMemoireDepuis(g, *forme, base, reseau.data(), memoire.data())
                                   : ConvertirVersMemoire(g, base, reseau.data(), memoire.data());
  // A record read in any layout goes back in the current one and comes back the same, but for
  // its working fields, which are held in memory only and read back as zero (and but for a
  // record its base has still to complete).
  if (lu && (forme == nullptr || !conversionsGenresACompleter(g, *forme, memoire))) {
    for (const TChampGenre& c : g.Champs)
      if (c.Reseau == SansReseau) std::fill_n(memoire.begin() + c.Memoire, c.Octets(), std::uint8_t{0});
    std::vector<std::uint8_t> retour(g.TailleReseau, 0xA5);
    std::vector<std::uint8_t> encore(g.TailleMemoire, 0x5A);
    if (!ConvertirVersReseau(g, base, memoire.data(), retour.data())) {
      // A required reference that an older layout lacks is completed from the base once the
      // record is read: until then the record cannot be written.
      if (forme != nullptr && conversionsGenresReferenceRequiseAbsente(g, *forme)) return 0;
      std::abort();
    }
    if (!ConvertirVersMemoire(g, base, retour.data(), encore.data())) std::abort();
    // A kind that keeps the receiving record's position: that position, as it was.
    if (g.PositionGardeeALaLecture) {
      if (std::any_of(encore.begin(), encore.begin() + 4, [](std::uint8_t o) { return o != 0x5A; })) std::abort();
      std::copy_n(memoire.begin(), 4, encore.begin());
    }
    if (encore != memoire) std::abort();
  }
  fuzz::Ramasser();
  return 0;
}
