// The courses not held over a week of ten one-hour steps a day, Monday to Friday worked: the
// causes (their order, status, label and the resources they concern), and the computation of
// the steps not held and of the issues from absences and substitute courses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/notheld/CausesCoursNonAssures.h"
#include "daily/notheld/UtilitairesCoursNonAssure.h"
#include "model/OutilsGrille.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"

namespace brevanor::test {

class CoursNonAssures : public BaseRelationsEssai {
 protected:
  static constexpr std::uint32_t S = 10;
  static constexpr double Debut = 45537;  // the first Monday of the year
  static constexpr std::uint32_t Y(std::int32_t w, std::uint32_t jour, std::uint32_t pas) {
    return static_cast<std::uint32_t>(w - 1) * 7 * S + jour * S + pas;
  }
  static TypeDomaineHebdomadaire Semaine(std::int32_t w) {
    TypeDomaineHebdomadaire d;
    d.Inclure(w);
    return d;
  }
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    grille.Valeur = GrilleEssai(60, S, {0, 1, 2, 3, 4}, 2, Debut, Debut + 52 * 7);
    ServicesParametres(contexte, 0).Grille = &grille;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << Codes(r);
    for (std::uint32_t n : NumerosSelonIndex(TableMotifAbsence(base), 0)) {
      TypeMotifAbsence m;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == 1) maladie = n;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == 11) sortie = n;
    }
    professeur = AjouterRessource(GA_AbsProfesseur);
    classe = AjouterRessource(GA_AbsClasse);
    autreClasse = AjouterRessource(GA_AbsClasse);
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseRelationsEssai::TearDown();
  }
  std::uint32_t Absence(std::uint8_t genre, std::uint32_t ressource, std::uint32_t motif, std::uint32_t debut,
                        std::uint32_t fin) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerAbsence(base, genre, ressource, motif, debut, fin, false, &r, 0, &n)) << Codes(r);
    return n;
  }
  // The teacher's Tuesday 8:00 course of two steps with the class (and the other class).
  std::uint32_t Cours(bool deuxClasses = false, std::int32_t semaineSansCours = 0) {
    TypeCours m = Modele(S, 2);
    m.DomaineCours.Exclure(semaineSansCours);
    const std::uint32_t c = CreerCours(m);
    AjouterRelation(c, GA_AbsProfesseur, professeur);
    AjouterRelation(c, GA_AbsClasse, classe);
    if (deuxClasses) AjouterRelation(c, GA_AbsClasse, autreClasse);
    return c;
  }
  // A substitute of the course on week W at the place for the duration with the resources.
  std::uint32_t Substitut(std::uint32_t cours, std::int32_t w, std::uint32_t place, std::uint32_t duree,
                          std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources,
                          std::uint8_t statut = SC_Remplacement) {
    TypeCours m = Modele(place, duree);
    m.StatutCours = statut;
    m.DomaineCours = m.DomainePotentiel = Semaine(w);
    const std::uint32_t s = CreerCours(m);
    for (const auto& [g, n] : ressources) AjouterRelation(s, g, n, Semaine(w));
    EXPECT_EQ(CreerRelationCoursSubstitut(base, cours, s, Semaine(w)), nullptr);
    return s;
  }
  // The causes of each step, as (reason, genre, resource) triples.
  static std::vector<std::vector<TypeCauseCoursNonAssure>> Causes(const TUtilitairesCoursNonAssure& u,
                                                                  std::uint32_t duree = 2) {
    std::vector<std::vector<TypeCauseCoursNonAssure>> r(duree);
    for (std::uint32_t k = 0; k < duree; ++k) r[k] = u.CausesParPas.Valeur(k).VersTableauDynamique();
    return r;
  }
  static std::vector<std::pair<std::uint8_t, std::string>> Issues(const TUtilitairesCoursNonAssure& u) {
    std::vector<std::pair<std::uint8_t, std::string>> r;
    for (std::int32_t i = 0; i < u.Issues.Nombre(); ++i) r.emplace_back(u.Issues[i].Genre, u.Issues[i].Texte);
    return r;
  }
  TypeCauseCoursNonAssure Cause(std::int32_t motif, std::uint8_t genre, std::uint32_t ressource) const {
    TypeCauseCoursNonAssure c;
    c.Initialiser(motif, genre, ressource);
    return c;
  }

  TGrilleFixe grille;
  std::uint32_t maladie = 0, sortie = 0, professeur = 0, classe = 0, autreClasse = 0;
};

// A cause by hand sorts after every cause with a reason whatever its genre and resource, has
// status 0, colour 0 and the label "Manuel"; so has a reason whose status for the genre is 0.
// A class's cause concerns the class and each of its parts, not another class; a part's cause
// its part only. An equal cause is not added twice.
TEST_F(CoursNonAssures, ACauseByHandComesLastAndACauseOfAClassConcernsItsParts) {
  TEnsembleCausesCoursNonAssures causes;
  EXPECT_TRUE(causes.Ajouter(Cause(MotifCauseManuelle, GA_AbsProfesseur, 1)));
  EXPECT_TRUE(causes.Ajouter(Cause(static_cast<std::int32_t>(maladie), GA_AbsSalle, 900)));
  EXPECT_TRUE(causes.Ajouter(Cause(static_cast<std::int32_t>(sortie), GA_AbsClasse, classe)));
  EXPECT_FALSE(causes.Ajouter(Cause(static_cast<std::int32_t>(maladie), GA_AbsSalle, 900)));
  ASSERT_EQ(causes.Nombre(), 3);
  EXPECT_EQ(causes[2].Motif, MotifCauseManuelle);
  EXPECT_EQ(causes[2].Statut(base), 0);
  EXPECT_EQ(causes[2].Couleur(base), 0u);
  EXPECT_EQ(causes[2].Libelle(base), "Manuel");

  const TypeCauseCoursNonAssure maladieProf = Cause(static_cast<std::int32_t>(maladie), GA_AbsProfesseur, professeur);
  EXPECT_NE(maladieProf.Statut(base), 0);
  EXPECT_EQ(maladieProf.Libelle(base), LibelleMotifAbsence(base, maladie));
  const std::uint8_t statut = StatutMotifPourGenre(base, maladie, GA_AbsSalle);
  EXPECT_EQ(Cause(static_cast<std::int32_t>(maladie), GA_AbsSalle, 900).Libelle(base),
            statut == 0 ? "Manuel" : LibelleMotifAbsence(base, maladie));

  const std::uint32_t partie = AjouterPartieDeClasse(classe), autrePartie = AjouterPartieDeClasse(classe);
  const TypeCauseCoursNonAssure deClasse = Cause(static_cast<std::int32_t>(sortie), GA_AbsClasse, classe);
  EXPECT_TRUE(deClasse.ConcerneRessource(base, GA_AbsClasse, classe));
  EXPECT_TRUE(deClasse.ConcerneRessource(base, GA_AbsPartie, partie));
  EXPECT_TRUE(deClasse.ConcerneRessource(base, GA_AbsPartie, autrePartie));
  EXPECT_FALSE(deClasse.ConcerneRessource(base, GA_AbsClasse, autreClasse));
  const TypeCauseCoursNonAssure dePartie = Cause(static_cast<std::int32_t>(sortie), GA_AbsPartie, partie);
  EXPECT_TRUE(dePartie.ConcerneRessource(base, GA_AbsPartie, partie));
  EXPECT_FALSE(dePartie.ConcerneRessource(base, GA_AbsPartie, autrePartie));
  EXPECT_FALSE(dePartie.ConcerneRessource(base, GA_AbsClasse, classe));

  TMappingPasCausesCoursNonAssures parPas;
  EXPECT_EQ(parPas.Valeur(3).Nombre(), 0);
  EXPECT_FALSE(parPas.CreerIterateurCles()->Suivant());
  EXPECT_FALSE(parPas.CreerIterateurCles(false, true)->Suivant());
}

// The course of a week with neither absence nor substitute is cancelled by hand on every
// step; on a public holiday, or a week it does not stand on, it has no cause and no issue.
TEST_F(CoursNonAssures, ACourseWithoutSubstituteIsCancelledByHandUnlessItsDayIsOff) {
  const std::uint32_t c = Cours(false, 8);
  ASSERT_TRUE(CreerJourFerie(base, Debut + 7 * 5 + 1, Debut + 7 * 5 + 1));  // Tuesday of week 6
  struct TCas {
    std::int32_t Semaine;
    bool NonAssure;
  };
  for (const TCas cas : {TCas{4, true}, TCas{6, false}, TCas{8, false}}) {
    for (const auto& [genre, ressource] : {std::pair{GA_AbsProfesseur, professeur}, std::pair{GA_AbsClasse, classe}}) {
      TUtilitairesCoursNonAssure u(base, c, cas.Semaine, genre, ressource);
      u.Calculer(true);
      SCOPED_TRACE(cas.Semaine);
      if (cas.NonAssure) {
        const std::vector<TypeCauseCoursNonAssure> manuelle{Cause(MotifCauseManuelle, genre, ressource)};
        EXPECT_EQ(Causes(u), (std::vector{manuelle, manuelle}));
        EXPECT_EQ(Issues(u), (std::vector<std::pair<std::uint8_t, std::string>>{{IC_Annulation, ""}}));
        EXPECT_TRUE(u.ContientIssue(GenreIssue(IC_Annulation)));
        EXPECT_TRUE(u.ExisteCause(1u << 0));
      } else {
        EXPECT_EQ(u.CausesParPas.Nombre(), 0);
        EXPECT_EQ(u.Issues.Nombre(), 0);
      }
    }
  }
}

// A substitute identical but for the teacher: the replaced teacher's steps are by hand, and so
// are the class's (the teachers differ); the one issue is the replacement naming the new
// teacher. Two substitutes that split the course with its resources hold it; when their
// durations do not add up to the course's, the steps are by hand and the duration changes.
TEST_F(CoursNonAssures, ASubstituteDecidesWhetherTheStepsWithoutAbsenceAreHeld) {
  const std::uint32_t martin = AjouterRessource(GA_AbsProfesseur);
  const std::uint32_t c = Cours();
  (void)Substitut(c, 4, S, 2, {{GA_AbsProfesseur, martin}, {GA_AbsClasse, classe}});
  for (const auto& [genre, ressource] : {std::pair{GA_AbsProfesseur, professeur}, std::pair{GA_AbsClasse, classe}}) {
    TUtilitairesCoursNonAssure u(base, c, 4, genre, ressource);
    u.Calculer(true);
    const std::vector<TypeCauseCoursNonAssure> manuelle{Cause(MotifCauseManuelle, genre, ressource)};
    EXPECT_EQ(Causes(u), (std::vector{manuelle, manuelle})) << int{genre};
    EXPECT_EQ(Issues(u), (std::vector<std::pair<std::uint8_t, std::string>>{
                             {IC_Remplacement, TAccesProfesseurs::GetNomFormate(base, martin, 3)}}));
  }
  TUtilitairesCoursNonAssure nouveau(base, c, 4, GA_AbsProfesseur, martin);
  nouveau.Calculer(false);
  EXPECT_EQ(nouveau.CausesParPas.Nombre(), 0) << "the replacing teacher holds the course";

  const std::uint32_t d = Cours();
  const std::vector<std::pair<std::uint8_t, std::uint32_t>> siennes{{GA_AbsProfesseur, professeur},
                                                                    {GA_AbsClasse, classe}};
  (void)Substitut(d, 5, S, 1, siennes);
  (void)Substitut(d, 5, S + 1, 1, siennes);
  TUtilitairesCoursNonAssure partage(base, d, 5, GA_AbsProfesseur, professeur);
  partage.Calculer(true);
  EXPECT_EQ(partage.CausesParPas.Nombre(), 0);
  EXPECT_EQ(partage.Substituts.Nombre(), 2);

  const std::uint32_t e = Cours();
  (void)Substitut(e, 5, S, 1, siennes);
  TUtilitairesCoursNonAssure court(base, e, 5, GA_AbsProfesseur, professeur);
  court.Calculer(true);
  EXPECT_TRUE(court.EstPasNonAssure(0));
  EXPECT_TRUE(court.EstPasNonAssure(1));
  std::string uneHeure;
  TOutilDuree::FormaterDuree(contexte, TOutilDuree::PasVersDuree(contexte, 1), uneHeure);
  EXPECT_EQ(Issues(court), (std::vector<std::pair<std::uint8_t, std::string>>{{IC_Duree, uneHeure}}));
}

// A teacher's course with two classes, one of them out on a trip while the teacher is ill:
// each step carries the class's cause and the teacher's; with both classes out, the teacher's
// absence adds nothing. A class part whose class is out and which is away itself carries its
// own cause only. The lost duration counts causes, not steps.
TEST_F(CoursNonAssures, TheAbsencesOfTheClassesComeBeforeTheTeachers) {
  const std::uint32_t c = Cours(true);
  const std::uint32_t trip = Absence(GA_AbsClasse, classe, sortie, Y(4, 1, 0), Y(4, 1, 9));
  const std::uint32_t ill = Absence(GA_AbsProfesseur, professeur, maladie, Y(4, 0, 0), Y(4, 4, 9));
  ASSERT_NE(trip, 0u);
  ASSERT_NE(ill, 0u);
  const TypeCauseCoursNonAssure deClasse = Cause(static_cast<std::int32_t>(sortie), GA_AbsClasse, classe);
  const TypeCauseCoursNonAssure duProf = Cause(static_cast<std::int32_t>(maladie), GA_AbsProfesseur, professeur);
  TUtilitairesCoursNonAssure u(base, c, 4, GA_AbsProfesseur, professeur);
  u.Calculer(false);
  EXPECT_EQ(Causes(u), (std::vector<std::vector<TypeCauseCoursNonAssure>>{{duProf, deClasse}, {duProf, deClasse}}));
  const TStatutsCoursNonAssures tous = 0xFF;
  EXPECT_EQ(u.DureeNonAssuree(tous), TOutilDuree::PasVersDuree(contexte, 4));
  EXPECT_EQ(u.DureeNonAssureeMotif(static_cast<std::int32_t>(maladie), true), TOutilDuree::PasVersDuree(contexte, 2));
  std::uint32_t pas = 9;
  EXPECT_TRUE(u.PremierPasNonAssure(tous, pas));
  EXPECT_EQ(pas, 0u);
  EXPECT_TRUE(u.DernierPasNonAssure(tous, pas));
  EXPECT_EQ(pas, 1u);
  EXPECT_FALSE(u.PremierPasNonAssure(1u << 7, pas));
  EXPECT_EQ(pas, 0u);
  EXPECT_FALSE(u.DernierPasNonAssure(1u << 7, pas));
  EXPECT_EQ(pas, 0u);

  (void)Absence(GA_AbsClasse, autreClasse, sortie, Y(4, 1, 0), Y(4, 1, 9));
  TUtilitairesCoursNonAssure deux(base, c, 4, GA_AbsProfesseur, professeur);
  deux.Calculer(false);
  const TypeCauseCoursNonAssure autre = Cause(static_cast<std::int32_t>(sortie), GA_AbsClasse, autreClasse);
  EXPECT_EQ(Causes(deux), (std::vector<std::vector<TypeCauseCoursNonAssure>>{{deClasse, autre}, {deClasse, autre}}));

  const std::uint32_t partie = AjouterPartieDeClasse(classe);
  const std::uint32_t p = CreerCours(Modele(S, 2));
  AjouterRelation(p, GA_AbsPartie, partie);
  (void)Absence(GA_AbsPartie, partie, maladie, Y(4, 1, 0), Y(4, 1, 9));
  TUtilitairesCoursNonAssure dePartie(base, p, 4, GA_AbsPartie, partie);
  dePartie.Calculer(false);
  const TypeCauseCoursNonAssure propre = Cause(static_cast<std::int32_t>(maladie), GA_AbsPartie, partie);
  EXPECT_EQ(Causes(dePartie), (std::vector<std::vector<TypeCauseCoursNonAssure>>{{propre}, {propre}}));
}

// The classes a substitute brings are named classes first, then class parts, ", " between them
// and never before the first.
TEST_F(CoursNonAssures, TheClassesBroughtBySubstitutesAreNamedClassesFirst) {
  const std::uint32_t troisieme = AjouterRessource(GA_AbsClasse);
  const std::uint32_t partie = AjouterPartieDeClasse(troisieme);
  const auto nomClasse = [&](std::uint32_t c) { return TAccesClasses::GetNom(base, c); };
  const auto nomPartie = [&](std::uint32_t p) { return TAccesPartiesDeClasse::GetNomFormate(base, p, 2); };
  struct TCas {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> Apportees;
    std::string Texte;
  };
  const TCas cas[] = {
      {{{GA_AbsPartie, partie}, {GA_AbsClasse, autreClasse}, {GA_AbsClasse, troisieme}},
       nomClasse(autreClasse) + ", " + nomClasse(troisieme) + ", " + nomPartie(partie)},
      {{{GA_AbsPartie, partie}}, nomPartie(partie)},
  };
  std::int32_t w = 10;
  for (const TCas& c : cas) {
    const std::uint32_t cours = Cours();
    std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources{{GA_AbsProfesseur, professeur}, {GA_AbsClasse, classe}};
    ressources.insert(ressources.end(), c.Apportees.begin(), c.Apportees.end());
    (void)Substitut(cours, w, S, 2, ressources);
    TUtilitairesCoursNonAssure u(base, cours, w++, GA_AbsProfesseur, professeur);
    u.CalculerIssues();
    EXPECT_EQ(u.CausesParPas.Nombre(), 0);
    EXPECT_EQ(Issues(u), (std::vector<std::pair<std::uint8_t, std::string>>{{IC_Classe, c.Texte}}));
  }
}

// What one substitute tells of the course in its week, for the course's teacher: given another
// subject, given a room too (kept, with the room brought), or sent to study hall.
TEST_F(CoursNonAssures, EachSubstituteShapeGivesItsIssues) {
  const std::uint32_t salle = AjouterRessource(GA_AbsSalle);
  const std::uint32_t autreMatiere = AjouterMatiere("Musique");
  using Issues_ = std::vector<std::pair<std::uint8_t, std::string>>;
  struct TCas {
    std::uint32_t Place;
    std::uint32_t Matiere;  // 0: the course's
    bool AvecSalle;
    std::uint8_t Statut;
    Issues_ Attendues;
  };
  const std::vector<TCas> cas{
      {S, autreMatiere, false, SC_Remplacement, {{IC_Matiere, TMatiere::LibelleDe(base, autreMatiere)}}},
      {S, 0, true, SC_Remplacement, {{IC_Maintenu, ""}, {IC_Salle, TAccesSalles::GetNom(base, salle)}}},
      {S, 0, false, SC_Permanence, {{IC_Permanence, ""}}},
  };
  std::int32_t w = 20;
  for (const TCas& c : cas) {
    SCOPED_TRACE(w);
    const std::uint32_t cours = Cours();
    std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources{{GA_AbsProfesseur, professeur}, {GA_AbsClasse, classe}};
    if (c.AvecSalle) ressources.emplace_back(GA_AbsSalle, salle);
    const std::uint32_t s = Substitut(cours, w, c.Place, 2, ressources, c.Statut);
    if (c.Matiere != 0) {
      TypeCours article;
      ASSERT_TRUE(TCours::Lire(base, s, article));
      article.Matiere = c.Matiere;
      ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), s, &article));
    }
    TUtilitairesCoursNonAssure u(base, cours, w++, GA_AbsProfesseur, professeur);
    u.CalculerIssues();
    EXPECT_EQ(Issues(u), c.Attendues);
  }
}

}  // namespace brevanor::test
