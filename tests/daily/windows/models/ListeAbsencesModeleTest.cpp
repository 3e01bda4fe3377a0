// The list of absences and the detail lines of replacement courses over the daily lists' base: the rows an absence gives, what they count, their
// deployment and orders, and the detail lines' weeks and keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "daily/windows/models/DetailCoursNonAssures.h"
#include "daily/windows/models/EssaiQuotidien.h"
#include "daily/windows/models/ListeAbsencesImpression.h"
#include "daily/windows/models/ListeAbsencesModele.h"
#include "daily/windows/models/SaisieAbsenceModele.h"
#include "daily/windows/models/ListeAbsencesGrilleModele.h"
#include "model/absences/OutilSubstitut.h"
#include "model/reference/classparts/PartiesDeClasse.h"

namespace brevanor::test {

class ListeAbsencesEssai : public BaseQuotidienneEssai {
 protected:
  void SetUp() override {
    BaseQuotidienneEssai::SetUp();
    professeur = AjouterRessource(GA_AbsProfesseur);
    autreProfesseur = AjouterRessource(GA_AbsProfesseur);
    classe = AjouterRessource(GA_AbsClasse);
  }
  std::vector<TypeAffichageListeAbsence> Visibles(const TInfosAffichageListeAbsences& infos) {
    std::vector<TypeAffichageListeAbsence> r;
    for (std::uint32_t k = 1; k <= infos.NombreLignesVisibles(); ++k) {
      TypeAffichageListeAbsence l;
      EXPECT_TRUE(infos.LireLigne(k, l));
      r.push_back(l);
    }
    return r;
  }

  std::uint32_t professeur = 0, autreProfesseur = 0, classe = 0;
};

// One absence of a whole Tuesday hitting a two-step course: one absence row holding the two
// steps under its status, folded; deploying shows exactly its course row, deploying again hides
// it. With the course replaced its replaced hours reach the course row, the absence row and the
// total. A run not replaced, with the courses without replacement left out, has no course row
// but still counts in its absence row and in the totals. An absence on the Saturday alone
// gives no row.
TEST_F(ListeAbsencesEssai, AnAbsenceCountsItsRunsShownOrNotAndDeploysExactlyItsCourses) {
  const std::uint32_t remplace = Cours({{GA_AbsProfesseur, professeur}, {GA_AbsClasse, classe}});
  const std::uint32_t seul = Cours({{GA_AbsProfesseur, professeur}}, S + 4);
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(3, 1, 0), Y(3, 1, 9));
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(4, 5, 0), Y(4, 5, 9));  // a Saturday
  (void)Substitut(remplace, 3, S, 2, {{GA_AbsProfesseur, autreProfesseur}, {GA_AbsClasse, classe}});
  const std::uint8_t statut = StatutMotifPourGenre(base, maladie, GA_AbsProfesseur);
  ASSERT_NE(statut, 0);

  for (const bool sansRemplacement : {true, false}) {
    SCOPED_TRACE(sansRemplacement);
    TInfosAffichageListeAbsences infos(base);
    infos.AvecCoursSansRemplacement = sansRemplacement;
    infos.Calculer({{GA_AbsProfesseur, professeur}}, false);
    EXPECT_EQ(infos.Lignes().Nombre(), sansRemplacement ? 3u : 2u);
    auto lignes = Visibles(infos);
    ASSERT_EQ(lignes.size(), 1u);
    const TypeAffichageListeAbsence& tete = lignes[0];
    EXPECT_EQ(tete.Niveau, 0);
    EXPECT_EQ(tete.DateDebut, Debut + 14 + 1);
    EXPECT_EQ(tete.PasDebut, 0);
    EXPECT_EQ(tete.PasFin, 9);
    EXPECT_DOUBLE_EQ(tete.DureesParStatut[statut].Valeur(), Pas(4));
    EXPECT_DOUBLE_EQ(SommeStatuts(tete.DureesParStatut, TousStatutsAbsence).Valeur(), Pas(4));
    EXPECT_DOUBLE_EQ(tete.DureeRemplacement.Valeur(), Pas(2));
    EXPECT_DOUBLE_EQ(infos.TotauxParStatut[statut].Valeur(), Pas(4));
    EXPECT_DOUBLE_EQ(infos.TotalRemplacement.Valeur(), Pas(2));
    EXPECT_EQ(TexteHeuresListeAbsence(base, tete, 1u << 0), "-");
    EXPECT_TRUE(EstDeployableListeAbsence(tete));

    ASSERT_TRUE(infos.BasculerDeploiement(1));
    lignes = Visibles(infos);
    std::vector<std::uint32_t> cours;
    for (const auto& l : lignes) cours.push_back(l.Niveau == 1 ? l.Cours : 0);
    EXPECT_EQ(cours, sansRemplacement ? (std::vector<std::uint32_t>{0, remplace, seul})
                                      : (std::vector<std::uint32_t>{0, remplace}));
    for (const auto& l : lignes)
      if (l.Cours == remplace) {
        EXPECT_DOUBLE_EQ(l.DureeRemplacement.Valeur(), Pas(2));
        EXPECT_EQ(l.Substituts.Nombre(), 1);
      }
    ASSERT_TRUE(infos.BasculerDeploiement(1));
    EXPECT_EQ(infos.NombreLignesVisibles(), 1u);
    // A course row is not deployable.
    EXPECT_FALSE(infos.BasculerDeploiement(2));
  }
}

// A class absence reaching a course through class parts: the course row stays under the class
// while one part is not absent on its own; once every part is, that run is listed under the
// parts' absences only.
TEST_F(ListeAbsencesEssai, AClassAbsenceLeavesOutTheRunsItsPartsAreAbsentFromOnTheirOwn) {
  const std::uint32_t p1 = AjouterPartieDeClasse(classe), p2 = AjouterPartieDeClasse(classe);
  ressources.Liees[{GA_AbsClasse, classe}] = {{GA_AbsPartie, p1}, {GA_AbsPartie, p2}};
  const std::uint32_t c = Cours({{GA_AbsProfesseur, professeur}, {GA_AbsPartie, p1}, {GA_AbsPartie, p2}});
  (void)Absence(GA_AbsClasse, classe, sortie, Y(3, 1, 0), Y(3, 1, 9));
  const auto coursSousLaClasse = [&]() {
    TInfosAffichageListeAbsences infos(base);
    infos.Calculer({{GA_AbsClasse, classe}}, false);
    std::uint32_t n = 0;
    auto it = infos.Lignes().CreerIterateur();
    while (it->Suivant()) {
      const TypeAffichageListeAbsence* l = infos.Lignes().Article(it->Numero());
      if (l != nullptr && l->Niveau == 1 && l->Cours == c) ++n;
    }
    return n;
  };
  EXPECT_EQ(coursSousLaClasse(), 1u);
  (void)Absence(GA_AbsPartie, p1, sortie, Y(3, 1, 0), Y(3, 1, 5));
  EXPECT_EQ(coursSousLaClasse(), 1u);
  (void)Absence(GA_AbsPartie, p2, sortie, Y(3, 0, 0), Y(3, 1, 3));
  EXPECT_EQ(coursSousLaClasse(), 0u);
}

// The display order by each hours column sorts on the sum its cell shows: an absence whose
// hours are all of a reason without status ranks by those hours under "HeuresTotales", and as 0
// under the hours of a status. Each course row stays under its absence row.
TEST(ListeAbsencesOrdre, TheHoursColumnsSortOnTheSumTheirCellsShow) {
  TAffichageListeAbsence table;
  const auto tete = [&](const char* nom, std::size_t statut, double heures) {
    TypeAffichageListeAbsence l;
    l.Visible = true;
    l.NomRessource = nom;
    l.DureesParStatut[statut] = TDuree(heures);
    std::uint32_t p = 0;
    EXPECT_TRUE(table.Ajouter(l, p));
    l.LigneAbsence = p;
    EXPECT_TRUE(table.Modifier(p, l));
    l.Niveau = 1;
    l.Cours = p;
    EXPECT_TRUE(table.Ajouter(l, p));
  };
  tete("A", 0, 3.0 / 24);  // three hours without status
  tete("B", 1, 1.0 / 24);
  tete("C", 2, 2.0 / 24);
  struct TCas {
    std::uint8_t Colonne;
    std::string Ordre;
  };
  for (const TCas& cas : {TCas{CLA_HeuresTotales, "BbCcAa"}, TCas{CLA_HeuresAdmistratives, "AaCcBb"},
                          TCas{CLA_NomRessource, "AaBbCc"}, TCas{CLA_HeuresPersonnelles, "AaBbCc"}}) {
    table.TypeTri = cas.Colonne;
    ASSERT_TRUE(table.IndexAffichage->Reconstruire());
    std::string ordre;
    for (std::uint32_t k = 1; k <= table.IndexAffichage->Nombre(); ++k) {
      const TypeAffichageListeAbsence* l = table.Article(table.IndexAffichage->NumeroALaPosition(k));
      ordre += l->Niveau == 0 ? l->NomRessource : std::string(1, static_cast<char>(l->NomRessource[0] + 32));
    }
    EXPECT_EQ(ordre, cas.Ordre) << NomsColonnesListeAbsences[cas.Colonne];
  }
}

// The columns shown: the status columns go in consultation access without the authorisation to
// see reasons whatever the country, and in the country 2 without it; a sort asked on
// "Remplacant" keeps the previous column.
TEST(ListeAbsencesColonnes, TheStatusColumnsNeedTheReasonsAuthorisationAndTheReplacementColumnIsNoSort) {
  struct TCas {
    bool Consultation, VoirMotifs;
    std::int32_t Pays;
    bool Attendu;
  };
  for (const TCas& c : {TCas{true, false, 1, false}, TCas{true, false, 2, false}, TCas{true, true, 2, true},
                        TCas{false, false, 2, false}, TCas{false, false, 1, true}, TCas{false, true, 2, true}})
    EXPECT_EQ(AvecColonnesStatutListeAbsences(c.Consultation, c.VoirMotifs, c.Pays), c.Attendu)
        << c.Consultation << c.VoirMotifs << c.Pays;
  EXPECT_EQ(ColonnesAffichees(false, 0, false),
            (std::vector<std::uint8_t>{CLA_NomRessource, CLA_Dates, CLA_HeuresTotales, CLA_HeuresRemplacees,
                                       CLA_Remplacant}));
  EXPECT_EQ(ColonnesAffichees(true, 0, true),
            (std::vector<std::uint8_t>{CLA_NomRessource, CLA_Dates, CLA_Statut, CLA_Motif, CLA_HeuresAdminEtAccomp,
                                       CLA_HeuresPersonnelles, CLA_HeuresRemplacees, CLA_Remplacant}));
  EXPECT_EQ(ColonneTriEffective(CLA_Remplacant, CLA_Dates), CLA_Dates);
  EXPECT_EQ(ColonneTriEffective(CLA_Motif, CLA_Dates), CLA_Motif);
  EXPECT_EQ(IndexDeColonneListeAbsences("HeuresRemplacees"), CLA_HeuresRemplacees);
  EXPECT_EQ(IndexDeColonneListeAbsences("Autre"), 0);
}

// A course placed on one week shows that week's date whatever week is given; a course on every
// week the given one's. Two additions under one key add up, the later lines first among equal
// keys; the lines of another key stay
// apart; rank 0 and ranks beyond the key's lines answer false.
TEST_F(ListeAbsencesEssai, DetailLinesTakeTheCoursesOwnWeekAndStayUnderTheirKey) {
  const std::uint32_t c = Cours({{GA_AbsProfesseur, professeur}});
  const std::uint32_t s = Substitut(c, 5, S + 2, 3, {{GA_AbsProfesseur, autreProfesseur}});
  TInfosAffichageDetailCoursNonAssures detail(base);
  detail.AjouterCours(1, 7, {s, c}, 9);
  detail.AjouterCours(1, 3, {c}, 2);
  detail.AjouterCours(1, 7, {c}, 10);
  EXPECT_EQ(detail.NombreLignes(7), 3u);
  EXPECT_EQ(detail.NombreLignes(3), 1u);
  TypeLigneDetailCoursNonAssures l;
  EXPECT_FALSE(detail.LireLigne(7, 0, l));
  EXPECT_FALSE(detail.LireLigne(7, 4, l));
  EXPECT_FALSE(detail.LireLigne(5, 1, l));
  struct TCas {
    std::uint32_t Cle, Rang, Cours;
    std::int32_t Semaine;
    std::int32_t PasDebut, PasFin;
  };
  for (const TCas& cas : {TCas{7, 1, c, 10, 0, 1}, TCas{7, 2, c, 9, 0, 1}, TCas{7, 3, s, 5, 2, 4},
                          TCas{3, 1, c, 2, 0, 1}}) {
    SCOPED_TRACE(cas.Rang);
    ASSERT_TRUE(detail.LireLigne(cas.Cle, cas.Rang, l));
    EXPECT_EQ(l.Cours, cas.Cours);
    EXPECT_EQ(l.Semaine, cas.Semaine);
    EXPECT_EQ(l.Date, Debut + 7 * (cas.Semaine - 1) + 1);
    EXPECT_EQ(l.PasDebut, cas.PasDebut);
    EXPECT_EQ(l.PasFin, cas.PasFin);
    EXPECT_EQ(l.Salles, "");
    EXPECT_EQ(l.Tronques, 0);
  }
  detail.Vider();
  EXPECT_EQ(detail.NombreLignes(7), 0u);
}

// The print's copy: a new model under the display's settings lists each absence followed by its
// course rows, its hours in minutes by status, its totals; the detail lines of a replaced course
// are those of its substitute.
TEST_F(ListeAbsencesEssai, ThePrintsCopyListsEachAbsenceThenItsCoursesInMinutes) {
  const std::uint32_t remplace = Cours({{GA_AbsProfesseur, professeur}});
  (void)Cours({{GA_AbsProfesseur, autreProfesseur}});
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(3, 1, 0), Y(3, 1, 9));
  (void)Absence(GA_AbsProfesseur, autreProfesseur, maladie, Y(5, 1, 0), Y(5, 1, 1));
  const std::uint32_t s = Substitut(remplace, 3, S, 2, {{GA_AbsProfesseur, autreProfesseur}});
  const std::uint8_t statut = StatutMotifPourGenre(base, maladie, GA_AbsProfesseur);
  TInfosAffichageListeAbsences affichage(base);
  affichage.SetColonneTri(CLA_Dates);
  TListeAbsencesPourImpression display(affichage);
  const std::unique_ptr<IInfosAffichageListeAbsences> copie = display.NouveauModele();
  EXPECT_EQ(copie->Reglages().Tri, CLA_Dates);
  copie->Vider();
  copie->DefinirRessources({{GA_AbsProfesseur, professeur}, {GA_AbsProfesseur, autreProfesseur}});
  copie->ConstruireLignes();
  copie->Trier();
  const auto& lignes = copie->Lignes();
  ASSERT_EQ(lignes.size(), 4u);
  std::vector<int> niveaux;
  for (const auto& l : lignes) niveaux.push_back(l.Niveau);
  EXPECT_EQ(niveaux, (std::vector<int>{0, 1, 0, 1}));
  const int heure = static_cast<int>(std::lround(Pas(1) * 24 * 60));
  EXPECT_EQ(lignes[0].Heures[statut], 2 * heure);
  EXPECT_EQ(lignes[0].MinutesRemplacees, 2 * heure);
  EXPECT_EQ(lignes[1].Cours, (std::vector<std::uint32_t>{s}));
  EXPECT_EQ(copie->Totaux().Heures[statut], 4 * heure);
  EXPECT_EQ(copie->Totaux().MinutesRemplacees, 2 * heure);

  const auto detail = copie->CreerDetailCours(3, 0);
  detail->AjouterCours(1, lignes[1].Cours, lignes[1].RessourceCours);
  ASSERT_EQ(detail->NombreLignes(1), 1);
  EXPECT_FALSE(detail->Ligne(1, 1).Place.empty());
  EXPECT_TRUE(detail->Ligne(1, 2).Place.empty());
}

// The absence grid's replacement state of a teacher's course over the chosen weeks: kept in
// place on week 3 (a substitute with the same teacher, in another room), in study hall on week 4; either week alone
// gives its state, both weeks together the varying state (-1).
TEST_F(ListeAbsencesEssai, ACourseMaintainedOneWeekAndInStudyHallAnotherVariesOverBoth) {
  const std::uint32_t p = AjouterRessource(GA_AbsProfesseur);
  const std::uint32_t c = Cours({{GA_AbsProfesseur, p}});
  // Kept with its teacher and its students in another room.
  (void)Substitut(c, 3, S, 2, {{GA_AbsProfesseur, p}, {GA_AbsSalle, AjouterRessource(GA_AbsSalle)}});
  TypeCours m = Modele(S, 2);
  m.StatutCours = SC_Permanence;
  m.DomaineCours = m.DomainePotentiel = Semaine(4);
  const std::uint32_t permanence = CreerCours(m);
  AjouterRelation(permanence, GA_AbsProfesseur, p, Semaine(4));
  ASSERT_EQ(CreerRelationCoursSubstitut(base, c, permanence, Semaine(4)), nullptr);
  const struct {
    std::vector<std::int32_t> semaines;
    std::int32_t etat;
  } cas[] = {{{3}, RemplacementMaintenuPlace}, {{4}, RemplacementEnPermanence}, {{3, 4}, RemplacementVariable},
             {{5}, 0}};
  for (const auto& k : cas) {
    TypeDomaineHebdomadaire semaines;
    for (const std::int32_t w : k.semaines) semaines.Inclure(w);
    TInfosGrilleAbsence infos;
    infos.Remplir(base, {{GA_AbsProfesseur, p}}, semaines);
    EXPECT_EQ(infos.EtatRemplacementPlace(S, c), k.etat) << k.semaines.size() << " week(s) from " << k.semaines[0];
  }
  EXPECT_EQ(RemplacementVariable, -1);
}

// Under the absence grid, the subject of a replaced course row goes to its substitute (one
// transaction); refused in consultation and on a row nobody replaces.
TEST_F(ListeAbsencesEssai, TheSubjectChosenForAReplacedRowGoesToItsSubstitute) {
  const std::uint32_t p = AjouterRessource(GA_AbsProfesseur), q = AjouterRessource(GA_AbsProfesseur);
  const std::uint32_t c = Cours({{GA_AbsProfesseur, p}});
  (void)Absence(GA_AbsProfesseur, p, maladie, Y(3, 1, 0), Y(3, 1, 9), true);
  TListeAbsencesGrilleModele m(base);
  m.Remplir({{GA_AbsProfesseur, p}});
  ASSERT_EQ(m.NombreVisibles(), 1u);
  ASSERT_TRUE(m.BasculerDeploiement(0));
  ASSERT_EQ(m.NombreVisibles(), 2u);
  const std::uint32_t detail = m.NumeroLigne(1);
  const std::uint32_t autre = AjouterMatiere("Autre matière");
  EXPECT_FALSE(m.MatiereModifiable(detail)) << "nobody replaces yet";
  EXPECT_FALSE(m.ChangerMatiereLigne(detail, autre, false));
  // A replacement by q on that week, the course's own weeks and place.
  TypeCours r = Modele(S, 2);
  r.StatutCours = SC_Remplacement;
  const std::uint32_t s = CreerCours(r);
  AjouterRelation(s, GA_AbsProfesseur, q, Semaine(3));
  ASSERT_EQ(CreerRelationCoursSubstitut(base, c, s, Semaine(3)), nullptr);
  m.Remplir({{GA_AbsProfesseur, p}});
  const std::uint32_t d = m.NumeroLigne(1);
  ASSERT_TRUE(m.MatiereModifiable(d));
  EXPECT_FALSE(m.ChangerMatiereLigne(d, autre, true)) << "consultation";
  ASSERT_TRUE(m.ChangerMatiereLigne(d, autre, false));
  std::set<std::uint32_t> matieres;
  for (const std::uint32_t x : SubstitutsDuCours(base, c, Semaine(3), SansSubstitutsAnnules))
    matieres.insert(TCours::GetMatiere(base, x));
  EXPECT_EQ(matieres, std::set<std::uint32_t>{autre});
}

// The accompanying teachers of a class outing chosen from its row under the grid: the teacher
// chosen gets the outing's absence, and loses it when no longer chosen; refused in consultation.
TEST_F(ListeAbsencesEssai, TheAccompanyingTeachersOfAClassOutingFollowTheChoice) {
  const std::uint32_t sortante = AjouterRessource(GA_AbsClasse), q = AjouterRessource(GA_AbsProfesseur);
  const std::uint32_t sortieClasse = Absence(GA_AbsClasse, sortante, sortie, Y(3, 1, 0), Y(3, 1, 9));
  TListeAbsencesGrilleModele m(base);
  m.Remplir({{GA_AbsClasse, sortante}});
  ASSERT_EQ(m.NombreVisibles(), 1u);
  const std::uint32_t ligne = m.NumeroLigne(0);
  EXPECT_EQ(m.Ligne(0)->Absence, sortieClasse);
  EXPECT_FALSE(m.ChangerAccompagnateursLigne(ligne, {q}, true)) << "consultation";
  EXPECT_TRUE(AbsencesDeRessource(base, GA_AbsProfesseur, q).empty());
  ASSERT_TRUE(m.ChangerAccompagnateursLigne(ligne, {q}, false));
  EXPECT_EQ(ProfesseursAccompagnateurs(base, sortieClasse), std::vector<std::uint32_t>{q});
  ASSERT_TRUE(m.ChangerAccompagnateursLigne(ligne, {}, false));
  EXPECT_TRUE(ProfesseursAccompagnateurs(base, sortieClasse).empty());
}

}  // namespace brevanor::test

