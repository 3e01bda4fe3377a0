// The distribution's unavailability test over a school built through the orders: two teachers
// of a course have a common time when one day, over its worked half-days, holds as many places
// free of both their hard unavailabilities as the course lasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "containers/TypesIndex.h"
#include "core/services/Qo.h"
#include "engine/placement/IndisponibilitesRepartitionMoteur.h"
#include "model/courses/Ressources.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsProfMatiere.h"
#include "model/forecast/repartition/CalculRepartition.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/orders/ResultatParCode.h"
#include "model/courses/Cours.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {
namespace {

class IndisponibilitesRepartitionEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "indisponibilites.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(12, 2, 3, 2, 2), ecole))
        << ecole.Erreur;
    grille = GrilleDeBase(base);
    pj = grille.PasParJour;
    a = ecole.Professeurs[0];
    b = ecole.Professeurs[1];
    // The longest course, of two steps at least.
    for (const std::uint32_t n : ecole.Cours) {
      TypeCours c;
      if (TCours::Lire(base, n, c) && c.Duree > duree) {
        cours = n;
        duree = c.Duree;
      }
    }
    ASSERT_GE(duree, 2u);
    // Three days worked whole, and mornings and afternoons long enough for the course.
    for (std::uint32_t j = 0; j < grille.NombreJours; ++j)
      if (grille.Ouvree(j, 0) && grille.Ouvree(j, 1)) jours.push_back(j);
    ASSERT_GE(jours.size(), 3u);
    ASSERT_GE(grille.FinMatin, duree + 1);
    ASSERT_GE(pj - grille.DebutApresMidi, duree);
  }
  // Unavailable every week over the places, both ends included.
  void Indisponible(std::uint32_t prof, std::uint32_t premiere, std::uint32_t derniere) {
    ASSERT_NE(essai::CreerIndisponibiliteDure(base, GA_Professeur, prof, premiere, derniere, ecole), 0u) << ecole.Erreur;
  }
  // Unavailable everywhere but the places [debut, debut + n) of each day listed.
  void LibreSeulement(std::uint32_t prof, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& jourEtNombre,
                      std::uint32_t debut = 0) {
    std::uint32_t place = 0;
    const std::uint32_t fin = grille.NombreJours * pj;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> libres;
    for (const auto& [jour, n] : jourEtNombre) libres.emplace_back(jour * pj + debut, jour * pj + debut + n);
    std::sort(libres.begin(), libres.end());
    for (const auto& [d, f] : libres) {
      if (d > place) Indisponible(prof, place, d - 1);
      place = f;
    }
    if (place < fin) Indisponible(prof, place, fin - 1);
  }
  bool Commun() {
    TIndisponibilitesRepartitionMoteur test(base);
    return test.TempsCommun(cours, a, b);
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TGrilleSemaine grille;
  std::uint32_t pj = 0, a = 0, b = 0, cours = 0, duree = 0;
  std::vector<std::uint32_t> jours;  // the days worked whole
};

TEST_F(IndisponibilitesRepartitionEssai, FreePlacesCountOnOneDayAndAtTheSamePlaces) {
  EXPECT_TRUE(Commun());
  // a is free one place short of the course on days 0 and 1: together they would hold it, but
  // no day does.
  LibreSeulement(a, {{jours[0], duree - 1}, {jours[1], duree - 1}});
  EXPECT_FALSE(Commun());
}

TEST_F(IndisponibilitesRepartitionEssai, TheOtherTeachersUnavailabilitiesOnTheOnlyFreeDayLeaveNoTime) {
  LibreSeulement(a, {{jours[2], duree}});
  EXPECT_TRUE(Commun());
  // b unavailable on one of those places: the day counts one too few.
  Indisponible(b, jours[2] * pj + duree - 1, jours[2] * pj + duree - 1);
  EXPECT_FALSE(Commun());
}

TEST_F(IndisponibilitesRepartitionEssai, AClosedHalfDayIsNotScanned) {
  // a is free only on the afternoon of a day worked whole; once that afternoon is closed it no
  // longer counts.
  LibreSeulement(a, {{jours[1], duree}}, grille.DebutApresMidi);
  EXPECT_TRUE(Commun());
  TypeInfosBase* infos = InfosBases(contexte, 0);
  ASSERT_NE(infos, nullptr);
  ASSERT_TRUE(ReglageReussi(SetDemiJourneeLibre(contexte, *infos, 1, jours[1], true)));
  ASSERT_FALSE(GrilleDeBase(base).Ouvree(jours[1], 1));
  EXPECT_FALSE(Commun());
}

struct TSuiviMuetEssai final : ISuiviCalculRepartition {
  void DefinirEtape(std::uint8_t) override {}
  void DefinirNombreEtapes(std::int32_t) override {}
  void AvancerProgression() override {}
  void AfficherTotaux(double, double, double) override {}
  bool Interrompu() const override { return false; }
};

// The course is a's, locked on his service; a second service of another subject on the same
// course can go to b or c. a is free only on one day, on which b is unavailable: with the
// option on, b is excluded for it (cause 7) and c takes the service, or, once c is unavailable
// on that day too, it fails with that cause; with the option off, b, recorded first, takes it.
TEST_F(IndisponibilitesRepartitionEssai, ADistributionWithTheOptionKeepsATeacherWithoutCommonTimeOffTheCourse) {
  const std::uint32_t c = ecole.Professeurs[2];
  const std::uint32_t autre = ecole.Matieres[0] != TCours::GetMatiere(base, cours) ? ecole.Matieres[0] : ecole.Matieres[1];
  LibreSeulement(a, {{jours[0], pj}});
  Indisponible(b, jours[0] * pj, jours[0] * pj + pj - 1);
  TResultatParCode* r = nullptr;
  const auto service = [&](std::uint32_t matiere, std::uint8_t etat, std::uint32_t prof) {
    TypeServiceRepartition s;
    InitialiserServiceRepartition(base, s);
    s.Matiere = matiere;
    s.DureeService = 1.0 / 24;
    s.EtatService = etat;
    s.Professeur = prof;
    EXPECT_TRUE(ExecuterCreerServiceRepartitionSurModele(base, s, &r));
    const std::uint32_t n = TypeQo::ArticleCourant(TableServicesRepartition(base)->Curseur());
    TypeTableauIndices classes;
    AjouterClassesDuCours(base, cours, classes);
    for (std::uint32_t i = 0; i < classes.Nombre(); ++i)
      EXPECT_TRUE(CreerLien(GenreRelationServiceRepartClasse, base, n, classes.Elements()[i], 0, &r, 0));
    TypeRelationServiceRepartCours l;
    l.ServiceRepart = n;
    l.Cours = cours;
    l.DureeCours = s.DureeService;
    l.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
    EXPECT_TRUE(ExecuterCreerRelationServiceRepartCoursSurModele(base, l, &r));
    return n;
  };
  (void)service(TCours::GetMatiere(base, cours), EtatVerrouilleRepart, a);
  const std::uint32_t second = service(autre, EtatNonAttribue, 0);
  for (const std::uint32_t p : {b, c})
    if (RelationProfMatiere(base, p, autre) == 0) ASSERT_TRUE(CreerRelationProfMatiere(base, p, autre, &r));
  TIndisponibilitesRepartitionMoteur test(base);
  InstallerTestIndisponibilitesRepartition(contexte, 0, &test);
  TCalculRepartitionServices calcul;
  TSuiviMuetEssai suivi;
  const auto donne = [&] {
    TypeServiceRepartition s;
    EXPECT_TRUE(LireServiceRepartition(base, second, s));
    return s;
  };
  (void)calcul.Calculer(base, suivi, false);
  EXPECT_EQ(donne().Professeur, b) << "without the option";
  (void)calcul.Calculer(base, suivi, true);
  EXPECT_EQ(donne().Professeur, c) << "with the option";
  Indisponible(c, jours[0] * pj, jours[0] * pj + pj - 1);
  (void)calcul.Calculer(base, suivi, true);
  EXPECT_EQ(donne().Professeur, 0u);
  EXPECT_EQ(donne().EtatService, EtatEnEchecRepart);
  EXPECT_EQ(donne().CauseEchec, CauseIncompatibiliteIndispProfs);
  InstallerTestIndisponibilitesRepartition(contexte, 0, nullptr);
  Liberer(r);
}

}  // namespace
}  // namespace brevanor
