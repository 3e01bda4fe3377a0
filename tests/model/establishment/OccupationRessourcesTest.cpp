// Occupancy checks of resources and the place proposed to a child course inside its father.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsGrille.h"
#include "model/OutilsRelations.h"
#include "model/establishment/OccupationRessources.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"

using namespace brevanor;

namespace brevanor::test {
namespace {

using TDH = TypeDomaineHebdomadaire;

// Cells set by (genre, resource, week, place); the calls recorded; the father's taken steps.
class TFausseOccupation : public IOccupationRessources {
 public:
  explicit TFausseOccupation(std::uint32_t places) : Places(places) {}
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::map<std::pair<std::int32_t, std::uint32_t>, std::uint32_t>>
      Cellules;
  std::vector<std::uint32_t> PrisA, PrisB;
  struct Appel {
    std::uint8_t genre;
    std::uint32_t ressource;
    bool avecLiees;
    std::uint32_t exclu;
  };
  std::vector<Appel> Appels;
  std::vector<std::uint32_t> OccupationAnnuelle(std::uint8_t genre, std::uint32_t ressource, bool avecLiees,
                                                const TDH&, std::uint32_t coursExclu) override {
    Appels.push_back({genre, ressource, avecLiees, coursExclu});
    std::vector<std::uint32_t> cases(53 * static_cast<std::size_t>(Places), 0);
    for (const auto& [cle, cellule] : Cellules[{genre, ressource}])
      cases[static_cast<std::size_t>(cle.first) * Places + cle.second] = cellule;
    return cases;
  }
  void OccupationFilsDuPere(std::uint32_t, std::vector<std::uint32_t>& a, std::vector<std::uint32_t>& b) override {
    a = PrisA;
    b = PrisB;
  }
  std::uint32_t Places;
};

class OccupationRessourcesEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    grille.Valeur = GrilleDeBase(base);
    TDH impaires, paires;
    for (std::int32_t w = 1; w <= 52; ++w) (w % 2 != 0 ? impaires : paires).Inclure(w);
    grille.Valeur.DomainesFrequences = {TDH::AnneeEntiere(), impaires, paires};
    ServicesParametres(contexte, 0).Grille = &grille;
    occupation = std::make_unique<TFausseOccupation>(TCours::NonPlace(base));
    InstallerOccupationRessources(contexte, 0, occupation.get());
    salle = AjouterRessource(GenreSalle);
    prof = AjouterRessource(GenreProfesseur);
    classe = AjouterRessource(GenreClasse);
    ressources.Simultanes[{GenreSalle, salle}] = 2;
  }
  void TearDown() override {
    InstallerOccupationRessources(contexte, 0, nullptr);
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseRelationsEssai::TearDown();
  }
  void Occuper(std::uint8_t genre, std::uint32_t r, std::int32_t semaine, std::uint32_t place, std::uint32_t cellule) {
    occupation->Cellules[{genre, r}][{semaine, place}] = cellule;
  }
  std::uint32_t CreerPere(std::uint32_t place, std::uint32_t duree, std::uint8_t periode = PS_SemaineAB) {
    TypeCours m = Modele(place, duree);
    m.Parente = PC_CoursPere;
    m.Periode = periode;
    return CreerCours(m);
  }
  TGrilleFixe grille;
  std::unique_ptr<TFausseOccupation> occupation;
  std::uint32_t salle = 0, prof = 0, classe = 0;
};

TEST_F(OccupationRessourcesEssai, ARoomTakingTwoCoursesIsFreeWithOneAndTakenWithTwo) {
  const std::uint32_t cours = CreerCours(Modele(3, 2));
  const TDH semaines = Semaines(5, 6);
  struct Cas {
    std::uint32_t compte;
    bool libre;
  };
  for (const Cas k : {Cas{0, true}, Cas{1, true}, Cas{2, false}, Cas{0xFFFFFF, false}}) {
    Occuper(GenreSalle, salle, 6, 4, k.compte);  // the second step of the course
    EXPECT_EQ(RessourceLibrePourCours(base, cours, GenreSalle, salle, PS_SemaineAB, true, 0, semaines, 2, 3), k.libre)
        << k.compte;
  }
  // A week outside those asked, or a step past the duration, is not read.
  Occuper(GenreSalle, salle, 6, 4, 0);
  Occuper(GenreSalle, salle, 7, 4, 2);
  Occuper(GenreSalle, salle, 5, 5, 2);
  EXPECT_TRUE(RessourceLibrePourCours(base, cours, GenreSalle, salle, PS_SemaineAB, true, 0, semaines, 2, 3));
  // A teacher (one course at once) is taken by one course; the course left out is handed on,
  // and a group's occupancy is read without its related resources.
  Occuper(GenreProfesseur, prof, 5, 3, 1);
  EXPECT_FALSE(RessourceLibrePourCours(base, cours, GenreProfesseur, prof, PS_SemaineAB, false, cours, semaines, 2, 3));
  ASSERT_FALSE(occupation->Appels.empty());
  EXPECT_EQ(occupation->Appels.back().exclu, cours);
  EXPECT_TRUE(occupation->Appels.back().avecLiees);
  const std::uint32_t groupe = AjouterRessource(GenreGroupe);
  EXPECT_TRUE(RessourceLibrePourCours(base, cours, GenreGroupe, groupe, PS_SemaineAB, false, 0, semaines, 2, 3));
  EXPECT_FALSE(occupation->Appels.back().avecLiees);
}

TEST_F(OccupationRessourcesEssai, AnUnavailablePlaceConflictsOnlyWithTheTestOnAndARelatedResourceCounts) {
  const std::uint32_t cours = CreerCours(Modele(3, 1));
  const TDH semaines = Semaines(1, 52);
  Occuper(GenreSalle, salle, 10, 3, 1 | 0x20000000u);
  EXPECT_TRUE(RessourceLibrePourCours(base, cours, GenreSalle, salle, PS_SemaineAB, false, 0, semaines, 1, 3));
  EXPECT_FALSE(RessourceLibrePourCours(base, cours, GenreSalle, salle, PS_SemaineAB, true, 0, semaines, 1, 3));
  Occuper(GenreSalle, salle, 10, 3, 0x40000000u);
  EXPECT_FALSE(RessourceLibrePourCours(base, cours, GenreSalle, salle, PS_SemaineAB, true, 0, semaines, 1, 3));
  // Bit 28 (availabilities of kind 0) is not an unavailability here.
  Occuper(GenreSalle, salle, 10, 3, 0x10000000u);
  EXPECT_TRUE(RessourceLibrePourCours(base, cours, GenreSalle, salle, PS_SemaineAB, true, 0, semaines, 1, 3));
  // The class's part is taken: the class is not free.
  const std::uint32_t partie = AjouterPartieDeClasse(classe);
  ressources.Liees[{GenreClasse, classe}] = {{GenrePartieDeClasse, partie}};
  Occuper(GenrePartieDeClasse, partie, 10, 3, 7);
  EXPECT_FALSE(RessourceLibrePourCours(base, cours, GenreClasse, classe, PS_SemaineAB, false, 0, semaines, 1, 3));
  // Q has no week: nothing is read.
  EXPECT_TRUE(RessourceLibrePourCours(base, cours, GenreClasse, classe, PS_SemaineQ, false, 0, semaines, 1, 3));
}

TEST_F(OccupationRessourcesEssai, ACourseNotPlacedConflictsOnlyWithAResourceItHoldsAsOftenAsItCanTake) {
  const std::uint32_t nonPlace = TCours::NonPlace(base);
  TypeCours m = Modele(nonPlace, 1);
  m.Etat = EC_NonPlace;
  const std::uint32_t cours = CreerCours(m);
  const TDH annee = TDH::AnneeEntiere();
  Occuper(GenreProfesseur, prof, 3, 0, 1);
  AjouterRelation(cours, GenreProfesseur, prof);
  EXPECT_TRUE(RessourceLibrePourCours(base, cours, GenreProfesseur, prof, PS_SemaineAB, true, 0, annee, 1, nonPlace));
  AjouterRelation(cours, GenreSalle, salle);
  EXPECT_TRUE(CapaciteRessourceNonAtteinte(base, cours, GenreSalle, salle));
  EXPECT_TRUE(RessourceLibrePourCours(base, cours, GenreSalle, salle, PS_SemaineAB, true, 0, annee, 1, nonPlace));
  AjouterRelation(cours, GenreSalle, salle);
  EXPECT_FALSE(CapaciteRessourceNonAtteinte(base, cours, GenreSalle, salle));
  EXPECT_FALSE(RessourceLibrePourCours(base, cours, GenreSalle, salle, PS_SemaineAB, true, 0, annee, 1, nonPlace));
  EXPECT_TRUE(occupation->Appels.empty());
}

TEST_F(OccupationRessourcesEssai, AResourceIsAddableUnlessHeldSiblingsTakeItOrItsPlaceIsTaken) {
  const std::uint32_t pere = CreerPere(2, 4);
  const std::uint32_t a = CreerFils(pere, 0);
  const std::uint32_t b = CreerFils(pere, 0);
  const std::uint32_t c = CreerFils(pere, 2);
  const TDH annee = TDH::AnneeEntiere();
  AjouterRelation(a, GenreProfesseur, prof);
  // Already in the course; in an overlapping sibling (one course at once); not in a sibling
  // at other steps.
  EXPECT_FALSE(RessourceAjoutableAuCours(base, a, GenreProfesseur, prof, annee, false));
  EXPECT_TRUE(RessourceDansCoursFreres(base, b, GenreProfesseur, prof));
  EXPECT_FALSE(RessourceAjoutableAuCours(base, b, GenreProfesseur, prof, annee, false));
  EXPECT_FALSE(RessourceDansCoursFreres(base, c, GenreProfesseur, prof));
  EXPECT_TRUE(RessourceAjoutableAuCours(base, c, GenreProfesseur, prof, annee, false));
  // The child's absolute place (father 2 + 2) is taken for the teacher.
  Occuper(GenreProfesseur, prof, 1, 4, 1);
  EXPECT_FALSE(RessourceAjoutableAuCours(base, c, GenreProfesseur, prof, annee, true));
  EXPECT_EQ(occupation->Appels.back().exclu, c);

  // A room of two at once held once by the father: one sibling at the step takes it all.
  AjouterRelation(pere, GenreSalle, salle);
  AjouterRelation(a, GenreSalle, salle);
  EXPECT_TRUE(RessourcePriseParCoursFreres(base, b, GenreSalle, salle, annee));
  EXPECT_FALSE(RessourceAjoutableAuCours(base, b, GenreSalle, salle, annee, false));
  EXPECT_FALSE(RessourcePriseParCoursFreres(base, c, GenreSalle, salle, annee));
  EXPECT_TRUE(RessourceAjoutableAuCours(base, c, GenreSalle, salle, annee, false));
  // Held twice by the father, it takes a second sibling at that step.
  AjouterRelation(pere, GenreSalle, salle);
  EXPECT_FALSE(RessourcePriseParCoursFreres(base, b, GenreSalle, salle, annee));
  EXPECT_TRUE(RessourceAjoutableAuCours(base, b, GenreSalle, salle, annee, false));
}

TEST_F(OccupationRessourcesEssai, SiblingsOfWeekAAndBShareAStepOnlyInTheirOwnWeek) {
  const std::uint32_t pere = CreerPere(0, 2);
  const std::uint32_t a = CreerFils(pere, 0);
  const std::uint32_t b = CreerFils(pere, 0);
  TypeCours ca = Lire(a);
  ca.Periode = PS_SemaineA;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), a, &ca));
  TypeCours cb = Lire(b);
  cb.Periode = PS_SemaineB;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), b, &cb));
  AjouterRelation(pere, GenreSalle, salle);
  AjouterRelation(a, GenreSalle, salle);
  EXPECT_FALSE(RessourceDansCoursFreres(base, b, GenreSalle, salle));
  EXPECT_FALSE(RessourcePriseParCoursFreres(base, b, GenreSalle, salle, TDH::AnneeEntiere()));
  EXPECT_TRUE(RessourcePriseParCoursFreres(base, a, GenreSalle, salle, TDH::AnneeEntiere()));
}

TEST_F(OccupationRessourcesEssai, AChildGetsTheFirstFreeStretchOfItsFather) {
  const std::uint32_t pere = CreerPere(0, 5);
  const std::uint32_t fils = CreerFils(pere, 0);
  struct Cas {
    std::vector<std::uint32_t> a, b;
    std::optional<std::uint32_t> debut;
    std::uint32_t longueur;
    std::uint8_t alternance;
  };
  const Cas cas[] = {
      {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, std::nullopt, 0, 2},  // taken at every step in both weeks
      {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0u, 5, 2},
      {{1, 1, 0, 0, 1}, {1, 1, 0, 0, 0}, 2u, 2, 2},
      // free in week B only: alternation 1, stopped by the first step taken in week B
      {{1, 1, 1, 1, 1}, {1, 0, 0, 1, 0}, 1u, 2, 1},
      {{1, 0, 0, 1, 0}, {1, 1, 1, 1, 1}, 1u, 2, 0},
  };
  for (const Cas& k : cas) {
    occupation->PrisA = k.a;
    occupation->PrisB = k.b;
    const TPropositionPlaceFils p = ProposerPlaceCoursFils(base, fils);
    EXPECT_EQ(p.Debut, k.debut);
    EXPECT_EQ(p.Longueur, k.longueur);
    EXPECT_EQ(p.Alternance, k.alternance);
    EXPECT_EQ(p.Etat, Lire(fils).Etat);
  }
  // A father of week A looks at week A only; a father and child both Q get no start.
  TypeCours pa = Lire(pere);
  pa.Periode = PS_SemaineA;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), pere, &pa));
  occupation->PrisA = {1, 0, 0, 0, 1};
  occupation->PrisB = {1, 1, 1, 1, 1};
  TPropositionPlaceFils p = ProposerPlaceCoursFils(base, fils);
  EXPECT_EQ(p.Debut, std::optional<std::uint32_t>(1));
  EXPECT_EQ(p.Longueur, 3u);
  EXPECT_EQ(p.Alternance, PS_SemaineA);
  pa.Periode = PS_SemaineQ;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), pere, &pa));
  TypeCours cf = Lire(fils);
  cf.Periode = PS_SemaineQ;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), fils, &cf));
  p = ProposerPlaceCoursFils(base, fils);
  EXPECT_FALSE(p.Debut);
  EXPECT_EQ(p.Longueur, 0u);
}

// With nothing installed for the base every step of a father reads as free: the child gets the
// whole father, in both weeks.
TEST_F(OccupationRessourcesEssai, WithoutTheDailyLayerEveryStepOfTheFatherIsFree) {
  const std::uint32_t fils = CreerFils(CreerPere(0, 4), 0);
  InstallerOccupationRessources(contexte, 0, nullptr);
  const TPropositionPlaceFils p = ProposerPlaceCoursFils(base, fils);
  EXPECT_EQ(p.Debut, std::optional<std::uint32_t>(0));
  EXPECT_EQ(p.Longueur, 4u);
  EXPECT_EQ(p.Alternance, 2);
}

TEST_F(OccupationRessourcesEssai, AChildHasOwnSettingsByItsSubjectAndResourcesAndSeveralTeachersByItsSiblings) {
  const std::uint32_t pere = CreerPere(0, 4);
  const std::uint32_t fils = CreerFils(pere, 0);
  const std::uint32_t frere = CreerFils(pere, 2);
  occupation->PrisA.assign(4, 0);
  occupation->PrisB.assign(4, 0);
  // No teacher: neither flag.
  TPropositionPlaceFils p = ProposerPlaceCoursFils(base, fils);
  EXPECT_FALSE(p.ReglagesPropres);
  EXPECT_FALSE(p.PlusieursProfesseurs);
  // One teacher, the father's subject, nothing after the teacher.
  AjouterRelation(fils, GenreProfesseur, prof);
  const std::uint32_t neutre = ServicesEmploiDuTemps(contexte, 0).References->PonderationNeutre();
  TypeCours cf = Lire(fils);
  cf.Ponderation = neutre;
  cf.Alternance = AlternanceAttendueCoursFils(base, fils);
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), fils, &cf));
  p = ProposerPlaceCoursFils(base, fils);
  EXPECT_FALSE(p.ReglagesPropres);
  EXPECT_FALSE(p.PlusieursProfesseurs);
  // A room after the teacher; the teacher in a second child.
  AjouterRelation(fils, GenreSalle, salle);
  AjouterRelation(frere, GenreProfesseur, prof);
  p = ProposerPlaceCoursFils(base, fils);
  EXPECT_TRUE(p.ReglagesPropres);
  EXPECT_TRUE(p.PlusieursProfesseurs);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

TEST_F(OccupationRessourcesEssai, AResourceHasACourseInAPeriodWhenANormalCourseNotAChildLiesInIt) {
  TResultatParCode* r = nullptr;
  std::uint32_t periode = 0;
  ASSERT_TRUE(CreerPeriode(base, "P1", TDH::Intervalle(1, 10), &r, 0, &periode)) << TexteResultat(r);
  Liberer(r);
  TypeRelationAlternancePeriodeCalendrier lien;
  lien.NumeroAlternance = 77;
  lien.NumeroPeriode = periode;
  ASSERT_NE(Ajouter(GenreRelationAlternancePeriodeCalendrier, &lien), 0u);
  const auto cours = [&](std::uint8_t statut, std::uint8_t parente, const TDH& semaines, std::uint32_t pere = 0) {
    TypeCours m = Modele(3, 1);
    m.StatutCours = statut;
    m.Parente = parente;
    m.CoursPere = pere;
    m.DomainePotentiel = semaines;
    m.DomaineCours = semaines;
    return CreerCours(m);
  };
  const std::uint32_t partie = AjouterPartieDeClasse(classe);
  ressources.Liees[{GenreClasse, classe}] = {{GenrePartieDeClasse, partie}};
  // A council, a course off the period, a child: none counts.
  AjouterRelation(cours(1, PC_CoursSimple, TDH::Intervalle(1, 10)), GenreClasse, classe);
  AjouterRelation(cours(0, PC_CoursSimple, TDH::Intervalle(20, 30)), GenreClasse, classe);
  const std::uint32_t pere = cours(0, PC_CoursPere, TDH::Intervalle(1, 10));
  AjouterRelation(cours(0, PC_CoursFils, TDH::Intervalle(1, 10), pere), GenrePartieDeClasse, partie);
  EXPECT_FALSE(RessourceACoursDansPeriode(base, GenreClasse, classe, periode, false));
  // A study hall of the part in the period: the class has a course there, unless the user shows
  // the class alone.
  AjouterRelation(cours(4, PC_CoursSimple, TDH::Intervalle(2, 3)), GenrePartieDeClasse, partie);
  EXPECT_TRUE(RessourceACoursDansPeriode(base, GenreClasse, classe, periode, false));
  EXPECT_FALSE(RessourceACoursDansPeriode(base, GenreClasse, classe, periode, true));
  EXPECT_TRUE(RessourceACoursDansPeriode(base, GenrePartieDeClasse, partie, periode, true));
  EXPECT_FALSE(RessourceACoursDansPeriode(base, GenreClasse, 0, periode, false));
}

}  // namespace
}  // namespace brevanor::test
