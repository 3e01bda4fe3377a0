// The list of courses not held over the daily lists' base:
// the resources listed, the tree of rows and its sums, the filters, the folding and the
// recomputation of an occurrence after a change of the timetable.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "daily/windows/models/CoursNonAssuresImpression.h"
#include "daily/windows/models/CoursNonAssuresModele.h"
#include "daily/windows/models/EssaiQuotidien.h"
#include "model/absences/AnnulationsCours.h"

namespace brevanor::test {

class CoursNonAssuresListeEssai : public BaseQuotidienneEssai {
 protected:
  void SetUp() override {
    BaseQuotidienneEssai::SetUp();
    for (auto* p : {&a, &b, &c}) *p = AjouterRessource(GA_AbsProfesseur);
    classe = AjouterRessource(GA_AbsClasse);
  }
  // The teacher's Tuesday absence of week W, its courses cancelled.
  void Absence(std::uint8_t genre, std::uint32_t ressource, std::int32_t w) {
    (void)BaseQuotidienneEssai::Absence(genre, ressource, maladie, Y(w, 1, 0), Y(w, 1, 9), true);
  }
  std::uint32_t Cours(std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources, std::uint8_t etat = EC_Pose) {
    return BaseQuotidienneEssai::Cours(std::move(ressources), S, etat);
  }
  // The rows by level, in tree order, as (level, resource, duration in steps).
  struct TRangee {
    std::uint8_t Niveau;
    std::uint32_t Ressource;
    double Duree;
    friend bool operator==(const TRangee&, const TRangee&) = default;
  };
  std::vector<TRangee> Arbre(const TInfosAffichageCoursNonAssures& infos) {
    std::vector<TRangee> r;
    const auto& cle = *infos.Table().IndexCle;
    for (std::uint32_t k = 1; k <= cle.Nombre(); ++k) {
      const TypeAffichageCoursNonAssure* l = infos.Table().Article(cle.NumeroALaPosition(k));
      r.push_back({l->Niveau, l->Ressource, l->Duree.Valeur() / Pas(1)});
    }
    return r;
  }
  static std::vector<std::uint32_t> Ressources(const TInfosAffichageCoursNonAssures& infos) {
    std::vector<std::uint32_t> r;
    for (const auto& [nom, n] : infos.ListeRessources) r.push_back(n);
    return r;
  }

  std::uint32_t a = 0, b = 0, c = 0, classe = 0;
};

// A course cancelled on two Tuesdays gives one service row summing its two occurrences; a
// teacher whose only cancelled course is in failure is listed without rows. Without the
// cancellation among the issues, the cancelled-only occurrences go but their teachers stay
// listed.
TEST_F(CoursNonAssuresListeEssai, TwoDatesSumIntoTheirServiceAndACourseInFailureListsItsTeacherOnly) {
  (void)Cours({{GA_AbsProfesseur, a}});
  const std::uint32_t enEchec = Cours({{GA_AbsProfesseur, b}}, EC_EnEchec);
  Absence(GA_AbsProfesseur, a, 3);
  Absence(GA_AbsProfesseur, a, 5);
  Absence(GA_AbsProfesseur, b, 3);
  // A course in failure is hit by no absence run: it is cancelled by hand on the week.
  TypeDomaineHebdomadaire semaine3;
  semaine3.Inclure(3);
  ASSERT_EQ(CreerAnnulationCours(base, enEchec, CauseAnnulationSansCause, semaine3), nullptr);
  TInfosAffichageCoursNonAssures infos(base);
  infos.RemplirRessources();
  EXPECT_EQ(Ressources(infos), (std::vector<std::uint32_t>{a, b}));
  infos.Selection = {a, b};
  infos.Recalculer(false);
  EXPECT_EQ(Arbre(infos), (std::vector<TRangee>{{1, a, 4}, {2, a, 4}, {3, a, 2}, {3, a, 2}}));

  infos.SetGenresIssues(2047 & ~GenreIssue(IC_Annulation));
  EXPECT_EQ(Ressources(infos), (std::vector<std::uint32_t>{a, b}));
  infos.Recalculer(false);
  EXPECT_TRUE(Arbre(infos).empty());
}

// In the class mode a course of a class part sits under the part and sums into the class's
// top row, next to the class's own course under the class's own row.
TEST_F(CoursNonAssuresListeEssai, APartsCourseSitsUnderThePartAndSumsIntoItsClass) {
  const std::uint32_t partie = AjouterPartieDeClasse(classe);
  (void)Cours({{GA_AbsProfesseur, a}, {GA_AbsPartie, partie}});
  TypeCours m = Modele(S + 4, 1);
  const std::uint32_t propre = CreerCours(m);
  AjouterRelation(propre, GA_AbsProfesseur, a);
  AjouterRelation(propre, GA_AbsClasse, classe);
  Absence(GA_AbsProfesseur, a, 3);
  TInfosAffichageCoursNonAssures infos(base);
  infos.SetMode(1);
  infos.Selection = {classe};
  infos.Recalculer(false);
  const auto arbre = Arbre(infos);
  EXPECT_EQ(arbre, (std::vector<TRangee>{{0, classe, 3}, {1, classe, 1}, {2, classe, 1}, {3, classe, 1},
                                         {1, partie, 2}, {2, partie, 2}, {3, partie, 2}}));
  // Level buttons: the first shows the classes only, the second their resources folded.
  infos.SetNiveauCourant(1);
  EXPECT_EQ(infos.NombreLignesVisibles(), 1u);
  infos.SetNiveauCourant(2);
  EXPECT_EQ(infos.NombreLignesVisibles(), 3u);
  TypeAffichageCoursNonAssure l;
  ASSERT_TRUE(infos.LireLigneAffichee(3, l));
  EXPECT_EQ(l.Ressource, partie);
  EXPECT_FALSE(l.Partition.empty() && l.Nom.empty());
  ASSERT_TRUE(infos.BasculerLigne(3));
  EXPECT_EQ(infos.NombreLignesVisibles(), 4u);
  ASSERT_TRUE(infos.BasculerLigne(1));
  EXPECT_EQ(infos.NombreLignesVisibles(), 1u);
}

// Deploying a teacher shows its services folded, folding hides the whole subtree. A change
// that gives a shown occurrence an issue outside the filter removes it and its twin under the
// other teacher, and the parents falling to 0 go with them.
TEST_F(CoursNonAssuresListeEssai, AnOccurrenceLeavingTheFilterTakesItsTwinsAndEmptyParentsAway) {
  const std::uint32_t cours = Cours({{GA_AbsProfesseur, a}, {GA_AbsProfesseur, b}});
  Absence(GA_AbsProfesseur, a, 3);
  Absence(GA_AbsProfesseur, b, 3);
  TInfosAffichageCoursNonAssures infos(base);
  infos.GenresIssues = GenreIssue(IC_Annulation);
  infos.Selection = {a, b};
  infos.Recalculer(false);
  ASSERT_EQ(Arbre(infos).size(), 6u);
  infos.SetNiveauCourant(1);
  EXPECT_EQ(infos.NombreLignesVisibles(), 2u);
  ASSERT_TRUE(infos.BasculerLigne(1));
  EXPECT_EQ(infos.NombreLignesVisibles(), 3u);
  ASSERT_TRUE(infos.BasculerLigne(1));
  EXPECT_EQ(infos.NombreLignesVisibles(), 2u);
  infos.SetNiveauCourant(3);
  ASSERT_EQ(infos.NombreLignesVisibles(), 6u);

  // The course replaced by the third teacher on week 3.
  TypeCours m = Modele(S, 2);
  m.StatutCours = SC_Remplacement;
  TypeDomaineHebdomadaire w;
  w.Inclure(3);
  m.DomaineCours = m.DomainePotentiel = w;
  const std::uint32_t s = CreerCours(m);
  AjouterRelation(s, GA_AbsProfesseur, c, w);
  ASSERT_EQ(CreerRelationCoursSubstitut(base, cours, s, w), nullptr);

  std::uint32_t rang = 0;
  for (std::uint32_t k = 1; k <= infos.NombreLignesVisibles() && rang == 0; ++k) {
    TypeAffichageCoursNonAssure l;
    if (infos.LireLigneAffichee(k, l) && l.Niveau == 3) rang = k;
  }
  ASSERT_NE(rang, 0u);
  bool retiree = false;
  infos.ActualiserLigneAffichee(rang, retiree);
  EXPECT_TRUE(retiree);
  EXPECT_TRUE(Arbre(infos).empty());
}

// From 11 chosen resources the computation runs under the waiting window, not with 10.
TEST_F(CoursNonAssuresListeEssai, ElevenResourcesWaitTenDoNot) {
  TInfosAffichageCoursNonAssures infos(base);
  int attentes = 0;
  infos.ExecuterAvecPatience = [&](const char* cle, const std::function<void()>& calcul) {
    EXPECT_STREQ(cle, "FicAssurCalculServices");
    ++attentes;
    calcul();
  };
  for (const std::size_t n : {std::size_t{10}, std::size_t{11}}) {
    infos.Selection.assign(n, a);
    infos.Recalculer(false);
  }
  EXPECT_EQ(attentes, 1);
}

// The print's copy computes its own selection under the display's settings, in tree order, with
// the reasons of each occurrence; an occurrence's detail lines are its substitute's.
TEST_F(CoursNonAssuresListeEssai, ThePrintsCopyComputesItsSelectionAndDetailsTheSubstitutes) {
  const std::uint32_t cours = Cours({{GA_AbsProfesseur, a}});
  Absence(GA_AbsProfesseur, a, 3);
  (void)Substitut(cours, 3, S, 2, {{GA_AbsProfesseur, c}});
  TInfosAffichageCoursNonAssures affichage(base);
  affichage.Statuts = 31;
  TCoursNonAssuresPourImpression display(affichage);
  const auto copie = display.NouveauModele();
  copie->DefinirReglages(display.Reglages());
  EXPECT_EQ(copie->Reglages().FiltreCause, 31);
  copie->DefinirProfondeur(3);
  copie->ViderLignes();
  copie->DefinirSelection({a});
  copie->CalculerLignes();
  const auto& lignes = copie->Lignes();
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0].Genre, 1);
  EXPECT_EQ(lignes[2].Genre, 3);
  EXPECT_EQ(lignes[2].Cours, cours);
  EXPECT_EQ(lignes[2].Minutes, static_cast<int>(std::lround(Pas(2) * 24 * 60)));
  ASSERT_EQ(lignes[2].Motifs.size(), 1u);
  EXPECT_EQ(lignes[2].NombreDonneLieu, 1);
  EXPECT_NE(lignes[0].Cle, lignes[1].Cle);
  const auto detail = copie->CreerDetailCours();
  detail->AjouterCours(2, {lignes[2].Cours}, lignes[2].Ressource);
  ASSERT_EQ(detail->NombreLignes(2), 1);
  EXPECT_FALSE(detail->Ligne(2, 1).Place.empty());
}

}  // namespace brevanor::test
