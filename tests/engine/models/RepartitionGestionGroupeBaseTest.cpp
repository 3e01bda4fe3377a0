// The room-group display's distribution over an open base: the courses to distribute, the
// enclosing group to distribute first, the arrangements that would be lost, the periods and
// the substitutions applied.
#include <gtest/gtest.h>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/models/RepartitionGestionGroupeBase.h"
#include "engine/placement/OutilsPlacement.h"
#include "model/people/RelationSalles.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/OrdresRessourcesCours.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class RepartitionGroupeBaseEssai : public PlacementEssai {
 protected:
  void MembreDe(std::uint32_t groupe, std::uint32_t salle, std::uint32_t priorite) {
    TypeRelationSalles membre;
    membre.NumeroGroupe = groupe;
    membre.NumeroSalle = salle;
    membre.Priorite = priorite;
    Ajouter(GenreRelationSalles, &membre);
  }
  std::uint32_t CoursPlace(std::uint32_t enseignant, std::uint32_t salle, std::uint32_t place,
                           std::uint8_t statut = SC_EnseignementNormal) {
    const std::uint32_t c = Cours(1, {{GenreProfesseur, enseignant}}, statut);
    const std::uint32_t r = AjouterRelation(c, GenreSalle, salle);
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, place)));
    return r;
  }
};

}  // namespace

TEST_F(RepartitionGroupeBaseEssai, ChecksBeforeARunAndTheSubstitutionsApplied) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t s1 = AjouterRessource(GenreSalle), s2 = AjouterRessource(GenreSalle);
  const std::uint32_t g = AjouterNombre(GenresRessourcesEssai[GenreSalle], 2);
  const std::uint32_t p = AjouterNombre(GenresRessourcesEssai[GenreSalle], 4);
  MembreDe(g, s1, 1);
  MembreDe(g, s2, 2);
  MembreDe(p, g, 1);
  TRepartitionGestionGroupeBase r(contexte, 0, moteurBase->Source());
  EXPECT_FALSE(r.ACoursARepartir(g, annee, false));

  const std::uint32_t a = CoursPlace(prof, g, 3), b = CoursPlace(prof2, g, 3);
  EXPECT_TRUE(r.ACoursARepartir(g, annee, false));
  EXPECT_FALSE(r.ACoursARepartir(g, annee, true));  // none is extracted
  EXPECT_FALSE(r.ACoursARepartir(g, TypeDomaineHebdomadaire{}, false));
  EXPECT_FALSE(r.ACoursARepartir(p, annee, false));
  EXPECT_EQ(r.GroupeEnglobantARepartir(g, annee, false), 0u);
  EXPECT_FALSE(r.AmenagementsPerdus(g, annee));

  // A cancelled course in a room of the family (the outer group's) would be lost.
  (void)CoursPlace(prof, s2, 12, SC_Annule);
  EXPECT_TRUE(r.AmenagementsPerdus(g, annee));
  EXPECT_TRUE(r.AmenagementsPerdus(p, annee));
  // A course of the outer group: it is to be distributed first.
  (void)CoursPlace(prof, p, 7);
  EXPECT_EQ(r.GroupeEnglobantARepartir(g, annee, false), p);

  // The periods by name, in the table's order.
  ASSERT_TRUE(CreerPeriode(base, "T2", TypeDomaineHebdomadaire::Intervalle(21, 52)));
  ASSERT_TRUE(CreerPeriode(base, "T1", TypeDomaineHebdomadaire::Intervalle(1, 20)));
  std::vector<std::string> noms;
  for (const TPeriodeNommee& n : r.Periodes()) noms.push_back(n.first);
  EXPECT_EQ(noms, (std::vector<std::string>{"T2", "T1"}));
  EXPECT_EQ(r.Periodes().back().second, TypeDomaineHebdomadaire::Intervalle(1, 20));

  // One attempt over the base, applied: each course's relation takes a room of the group.
  r.DefinirPriorite(0, {});
  TypeDomaineHebdomadaire trouvees;
  const std::optional<TSubstitutionRessources> s = r.Repartir(g, annee & r.SemainesRepresentatives(), 0, trouvees, nullptr);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(trouvees, annee);
  const std::uint32_t sa = s->RemplacantSurDomaine(a, annee), sb = s->RemplacantSurDomaine(b, annee);
  EXPECT_TRUE((sa == s1 && sb == s2) || (sa == s2 && sb == s1)) << sa << " " << sb;
  // Without the week-by-week layer's applicator the order fails, and says so.
  EXPECT_EQ(r.AppliquerSubstitutions(*s), TexteModele("FicAffSalleGestionGroupeEchecApplication"));
  struct TApplicateurEssai : IApplicateurSubstitutionRessources {
    bool Appliquer(const TSubstitutionRessources& x) override {
      Recue = x;
      return true;
    }
    TSubstitutionRessources Recue;
  } applicateur;
  InstallerApplicateurSubstitutionRessources(contexte, 0, &applicateur);
  EXPECT_EQ(r.AppliquerSubstitutions(*s), "");
  InstallerApplicateurSubstitutionRessources(contexte, 0, nullptr);
  EXPECT_EQ(applicateur.Recue.RemplacantSurDomaine(a, annee), sa);
  r.RafraichirGroupe(g);
}
