// Fuzz target: outside bytes read as a stored record of a base's users (the first byte picks the
// user, the usage profile or the assignment), put in a base's table as the base file's read puts
// it, then the pass that ends the read (a password an older program scrambled in a user's record
// becomes its hash, the default records). A user's record must then hold no password bytes, and
// go back to the wire with its password field empty.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Fuzz.h"
#include "core/services/Qo.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/people/Utilisateurs.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "platform/MotsDePasse.h"

namespace {

brevanor::TNetBase* utilisateursBaseFuzz() {
  using namespace brevanor;
  static TNetBase* base = [] {
    platform::DefinirCoutsHachage(platform::CoutsHachageMinimaux());
    auto* contexte = new TContexteApplication;
    auto* b = Creer<TNetBaseZoK>(contexte, 0, "/brevanor-fuzz/utilisateurs.ZOK");
    b->DeclarerTablesDe(RegistreGenresTables());
    return b;
  }();
  return base;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  const fuzz::TEntree entree(donnees, taille);
  if (taille == 0) return 0;
  TNetBase* base = utilisateursBaseFuzz();
  const std::array<const TGenreTable*, 3> genres{&GenreUtilisateur, &GenreGroupeUtilisateurs,
                                                 &GenreAffectationUtilisateur};
  for (const TGenreTable* g : {&GenreUtilisateur, &GenreGroupeUtilisateurs, &GenreAffectationUtilisateur,
                               &GenreMotDePasse})
    TypeQo::Vider(TableDuGenre(base, g->Nom)->Curseur());
  const TGenreTable& g = *genres[entree.Choix % genres.size()];
  std::vector<std::uint8_t> reseau(g.TailleReseau, 0);
  std::memcpy(reseau.data(), entree.Reste.data(), std::min(entree.Reste.size(), reseau.size()));
  std::vector<std::uint8_t> memoire(g.TailleMemoire, 0);
  TNetGenre* table = TableDuGenre(base, g.Nom);
  if (ConvertirVersMemoire(g, base, reseau.data(), memoire.data())) {
    std::uint32_t numero = 0;
    Liberer(table->Creer(memoire.data(), numero));
  }
  GenreUtilisateur.ApresChargement(TableDuGenre(base, GenreUtilisateur.Nom));
  TNetGenre* utilisateurs = TableDuGenre(base, GenreUtilisateur.Nom);
  for (std::uint32_t p = 1; p <= utilisateurs->NombreArticles(); ++p) {
    TypeUtilisateur u;
    const std::uint32_t n = TypeQo::LireALaPosition(utilisateurs->Curseur(), 0, p, &u);
    if (std::any_of(std::begin(u.MotDePasseAncien), std::end(u.MotDePasseAncien), [](std::uint8_t o) { return o != 0; }))
      std::abort();
    std::vector<std::uint8_t> sortie(GenreUtilisateur.TailleReseau, 0xA5);
    if (!ConvertirVersReseau(GenreUtilisateur, base, &u, sortie.data())) std::abort();
    if (std::any_of(sortie.begin() + 72, sortie.begin() + 89, [](std::uint8_t o) { return o != 0; })) std::abort();
    const std::string hachage = TMotDePasseHache::Hachage(base, ProprietaireMotDePasse::Utilisateur, n);
    if (!hachage.empty() && !platform::EstHachage(hachage)) std::abort();
  }
  fuzz::Ramasser();
  return 0;
}
