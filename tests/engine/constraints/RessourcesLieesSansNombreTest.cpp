// The walk of linked resources that leaves the simultaneous numbers out visits the same
// resources in the same order, and stops at the same one, as the walk that reads them.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/OutilsEcole.h"
#include "engine/constraints/Diagnostics.h"

using namespace brevanor;

namespace {
using TVisite = std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, TMotSemaines>;

// The visits of a walk, stopped at the visit `arret` (none: walked whole), and its answer.
std::pair<std::vector<TVisite>, bool> visitesLiees(ISourceCours& source, std::uint8_t genre, std::uint32_t numero,
                                                    std::uint8_t liens, std::size_t arret) {
  std::vector<TVisite> v;
  const bool stoppe = ParcourirRessourcesLiees(source, genre, numero, liens, [&](const TRessourceLiee& r) {
    v.emplace_back(r.Genre, r.Numero, r.NombreSimultane, r.Semaines);
    return v.size() == arret;
  });
  return {v, stoppe};
}
}  // namespace

TEST(RessourcesLieesSansNombre, MemesRessourcesDansLeMemeOrdre) {
  essai::TEcoleGeneree g;
  essai::GenererEcole(g, 5, 120);
  essai::TEcole& e = g.Ecole;
  // Room groups nested two deep, and a room of several occurrences in a group.
  const std::uint32_t groupeHaut = e.AjouterRessource(GenreMoteurSalle, 10);
  const std::uint32_t groupeA = e.RessourcesDuGenre(GenreMoteurSalle)[40];
  e.MettreDansGroupe(groupeA, groupeHaut);
  const std::uint32_t multiple = e.RessourcesDuGenre(GenreMoteurSalle)[39];
  e.MettreDansGroupe(multiple, groupeHaut);
  int visites = 0, nombresLus = 0;
  for (std::uint8_t genre : {GenreMoteurProfesseur, GenreMoteurClasse, GenreMoteurPartie, GenreMoteurSalle, GenreMoteurGroupe})
    for (std::uint32_t n : e.RessourcesDuGenre(genre))
      for (std::uint8_t liens = 0; liens < LiensSansNombreSimultane; ++liens)
        for (std::size_t arret : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
          const auto [avec, stoppeAvec] = visitesLiees(e, genre, n, liens, arret);
          const auto [sans, stoppeSans] =
              visitesLiees(e, genre, n, static_cast<std::uint8_t>(liens | LiensSansNombreSimultane), arret);
          ASSERT_EQ(avec.size(), sans.size()) << int(genre) << " " << n << " " << int(liens);
          EXPECT_EQ(stoppeAvec, stoppeSans);
          for (std::size_t i = 0; i < avec.size(); ++i) {
            const auto [ga, na, ca, sa] = avec[i];
            const auto [gs, ns, cs, ss] = sans[i];
            EXPECT_EQ(std::tuple(ga, na, sa), std::tuple(gs, ns, ss));
            EXPECT_EQ(ca, e.NombreSimultane(ga, na));
            EXPECT_EQ(cs, 0u);
            nombresLus += ca > 1 ? 1 : 0;
          }
          visites += static_cast<int>(avec.size());
        }
  EXPECT_GT(visites, 5000);
  EXPECT_GT(nombresLus, 100);
}
