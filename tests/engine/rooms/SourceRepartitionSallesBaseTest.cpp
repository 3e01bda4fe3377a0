// The room distributor over an open base: the members of a group come in their priority
// order, two courses at one place get the group's two rooms, a lone course one of them, every
// week is found, and the base's positions are kept.
#include <gtest/gtest.h>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/placement/OutilsPlacement.h"
#include "engine/rooms/RepartiteurSalles.h"
#include "engine/rooms/SourceRepartitionSallesBase.h"
#include "model/people/RelationSalles.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class RepartitionBaseEssai : public PlacementEssai {
 protected:
  void Membre(std::uint32_t groupe, std::uint32_t salle, std::uint32_t priorite) {
    TypeRelationSalles membre;
    membre.NumeroGroupe = groupe;
    membre.NumeroSalle = salle;
    membre.Priorite = priorite;
    Ajouter(GenreRelationSalles, &membre);
  }
  // A course of the teacher placed at the place, and its relation to the room or group.
  std::uint32_t RelationPlacee(std::uint32_t enseignant, std::uint32_t salle, std::uint32_t place) {
    const std::uint32_t c = Cours(1, {{GenreProfesseur, enseignant}});
    const std::uint32_t r = AjouterRelation(c, GenreSalle, salle);
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, place)));
    return r;
  }
};

}  // namespace

TEST_F(RepartitionBaseEssai, LeRepartiteurDonneUneSalleParCoursSurUneBaseOuverte) {
  const std::uint32_t premiere = AjouterRessource(GenreSalle), seconde = AjouterRessource(GenreSalle);
  const std::uint32_t groupe = AjouterNombre(GenresRessourcesEssai[GenreSalle], 2);
  // The second room comes first in the group's order.
  Membre(groupe, premiere, 2);
  Membre(groupe, seconde, 1);
  const std::uint32_t a = RelationPlacee(prof, groupe, 3), b = RelationPlacee(prof2, groupe, 3);
  const std::uint32_t seule = RelationPlacee(prof, groupe, 12);

  TSourceRepartitionSallesBase source(contexte, 0);
  EXPECT_EQ(source.MembresParPriorite(groupe), (std::vector<std::uint32_t>{seconde, premiere}));
  const TGrilleRepartition g = source.Grille();
  EXPECT_EQ(g.PasParJour, 10);
  EXPECT_EQ(g.PlacesParSemaine, 20);
  EXPECT_EQ(source.SemainePartenaire(5), 0);
  EXPECT_FALSE(source.Periodes().empty());

  const std::uint32_t position = TCours::Courant(base);
  TRepartiteurSalles repartiteur(moteurBase->Source(), source);
  repartiteur.DefinirPriorite(0, {});
  TypeDomaineHebdomadaire trouvees;
  const std::optional<TSubstitutionRessources> s =
      repartiteur.Repartir(groupe, TypeDomaineHebdomadaire::AnneeEntiere(), 0, trouvees);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(trouvees, TypeDomaineHebdomadaire::AnneeEntiere());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t sa = s->RemplacantSurDomaine(a, annee), sb = s->RemplacantSurDomaine(b, annee);
  EXPECT_TRUE((sa == premiere && sb == seconde) || (sa == seconde && sb == premiere)) << sa << " " << sb;
  const std::uint32_t ss = s->RemplacantSurDomaine(seule, annee);
  EXPECT_TRUE(ss == premiere || ss == seconde) << ss;
  EXPECT_EQ(TCours::Courant(base), position);
}
