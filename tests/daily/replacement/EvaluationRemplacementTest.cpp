// The replacement evaluation over a real base and its engine (two days of ten steps): which
// teachers could take a course at a place, the places past the day's end, the replaced teacher
// in the whole-week pass, one evaluation at a time, and a base left as it was.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "daily/replacement/EvaluationRemplacement.h"
#include "daily/replacement/ZonesRemplacement.h"
#include "engine/constraints/MoteurBase.h"
#include "model/FauxMoteur.h"
#include "model/OutilsGrille.h"
#include "model/OutilsRelations.h"
#include "model/OutilsOrdres.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor::test {

class EvaluationRemplacementEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    grille.Valeur = GrilleEssai(60, 10, {0, 1});
    grille.Valeur.FinMatin = grille.Valeur.DebutApresMidi = 5;
    for (auto& jour : grille.Valeur.DemiJourneeOuvree) jour = {true, true};
    ServicesParametres(contexte, 0).Grille = &grille;
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    absent = AjouterRessource(GenreProfesseur);
    libre = AjouterRessource(GenreProfesseur);
    occupe = AjouterRessource(GenreProfesseur);
    classe = AjouterRessource(GenreClasse);
    // The course to replace, Monday steps 2 and 3; the busy teacher's course at step 3.
    cours = CreerCours(Modele(2, 2));
    AjouterRelation(cours, GenreProfesseur, absent);
    AjouterRelation(cours, GenreClasse, classe);
    const std::uint32_t autre = CreerCours(Modele(3, 1));
    AjouterRelation(autre, GenreProfesseur, occupe);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    InstallerServicesMoteur(contexte, 0, nullptr);
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseRelationsEssai::TearDown();
  }
  TEmploiDuTempsParSemaine& Edt() { return TEmploiDuTempsParSemaine::Instance(contexte, 0); }
  // No record of either table carries a negative ident.
  bool SansIdentNegatif() {
    for (TNetGenre* t : {TCours::Table(base), TRelationCoursRessource::Table(base)})
      for (std::uint32_t n = 1; n <= TypeQo::NombreArticles(t->Curseur()); ++n) {
        const std::uint32_t article = TypeQo::ArticleALaPosition(t->Curseur(), n, 0);
        std::uint32_t ident = 0;
        if (t == TCours::Table(base)) ident = TCours::GetIdent(base, article);
        else ident = TRelationCoursRessource::GetIdent(base, article);
        if (ident > 0x7FFFFFFFu) return false;
      }
    return true;
  }
  TypePlaceEtDuree Zone(std::uint32_t place, std::int32_t duree) const {
    return TypePlaceEtDuree{place, duree, PS_SemaineAB, TypeDomaineHebdomadaire::Intervalle(3, 3)};
  }

  TGrilleFixe grille;
  TFauxMoteur moteur;
  std::uint32_t absent = 0, libre = 0, occupe = 0, classe = 0, cours = 0;
};

// Place by place over the course's two steps: the free teacher is a candidate at both, the
// busy one only where he is free; the course's own teacher is no candidate; every candidate
// has its entry, and nothing of the evaluation stays in the base.
TEST_F(EvaluationRemplacementEssai, TheFreeTeachersAreCandidatesWhereTheyAreFree) {
  const std::uint32_t coursAvant = TypeQo::NombreArticles(TCours::Table(base)->Curseur());
  const std::uint32_t relationsAvant = TypeQo::NombreArticles(TRelationCoursRessource::Table(base)->Curseur());
  const std::int32_t niveau = Edt().GetNiveauVerrouCompactage();
  TEvaluationRemplacement e(base);
  ASSERT_TRUE(e.EvaluerSurOccupation(cours, GenreProfesseur, true, false, true, {}, nullptr, Zone(2, 2),
                                     TypeDomaineHebdomadaire::Intervalle(3, 3), absent));
  EXPECT_EQ(e.Diagnostics.Entrees().count(absent), 0u);
  EXPECT_EQ(e.Diagnostics.Entrees().count(libre), 1u);
  // The replacement criteria (a free hour, a day of presence) are the user's to tolerate.
  const TypeDiagnostics criteres = DiagnosticsCriteresRemplacement;
  EXPECT_EQ(e.CandidatsALaPlace(2, criteres, false), (std::vector<std::uint32_t>{libre, occupe}));
  EXPECT_EQ(e.CandidatsALaPlace(3, criteres, false), (std::vector<std::uint32_t>{libre}));
  EXPECT_TRUE(e.Diagnostics.DiagnosticsALaPlace(occupe, 1).Rencontre(DiagnosticsOccupation));
  EXPECT_EQ(e.CandidatsALaPlace(3, criteres | DiagnosticsOccupation, false), (std::vector<std::uint32_t>{libre, occupe}));

  EXPECT_EQ(TypeQo::NombreArticles(TCours::Table(base)->Curseur()), coursAvant);
  EXPECT_EQ(TypeQo::NombreArticles(TRelationCoursRessource::Table(base)->Curseur()), relationsAvant);
  EXPECT_TRUE(SansIdentNegatif());
  EXPECT_EQ(Edt().GetNiveauVerrouCompactage(), niveau);
  EXPECT_FALSE(Edt().EvaluationEnCours());
}

// Over the whole week a course of two steps has no candidate at a day's last step; the
// replaced teacher is a candidate there; where the class is busy the common causes keep every
// candidate out when the caller controls them; a second evaluation asked while one runs (from the
// filter) is refused, the automatic tasks wait meanwhile, and an exception from the filter
// leaves nothing behind, a course it moved put back.
TEST_F(EvaluationRemplacementEssai, TheWholeWeekPassKeepsTheReplacedTeacherAndRefusesASecondEvaluation) {
  // The class has another course at steps 6 and 7: a common cause there, whoever teaches.
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t deLaClasse = CreerCours(Modele(6, 2));
  AjouterRelation(deLaClasse, GenreClasse, classe);
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  TEvaluationRemplacement e(base);
  bool seconde = true, suspendues = false, suspenduesPendant = false;
  InstallerSuspensionTachesEvaluation(contexte, [&](bool s) { suspendues = s; });
  const auto filtre = [&](std::uint8_t, std::uint32_t, std::uint32_t) {
    suspenduesPendant = suspendues;
    TEvaluationRemplacement autre(base);
    seconde = autre.EvaluerSurOccupation(cours, GenreProfesseur, false, false, true, {}, nullptr, Zone(2, 2), {}, 0);
    return true;
  };
  ASSERT_TRUE(e.EvaluerSurSemaine(cours, GenreProfesseur, false, false, {}, filtre, Zone(2, 2),
                                  TypeDomaineHebdomadaire::Intervalle(3, 3), 0, absent));
  EXPECT_FALSE(seconde);
  EXPECT_TRUE(suspenduesPendant) << "the automatic tasks wait while the temporary records stand";
  EXPECT_FALSE(suspendues);
  EXPECT_TRUE(e.CandidatsALaPlace(9, DiagnosticsSouples | DiagnosticsDurs | DiagnosticsCriteresRemplacement, false).empty());
  const std::vector<std::uint32_t> aHuit = e.CandidatsALaPlace(8, DiagnosticsSouples | DiagnosticsCriteresRemplacement, false);
  EXPECT_NE(std::find(aHuit.begin(), aHuit.end(), absent), aHuit.end());
  EXPECT_NE(std::find(aHuit.begin(), aHuit.end(), libre), aHuit.end());
  const TypeDiagnostics tolerance = DiagnosticsSouples | DiagnosticsCriteresRemplacement;
  EXPECT_FALSE(e.DiagnosticsCommuns[6].DansEnsemble(tolerance | DiagnosticsToujoursToleres));
  EXPECT_TRUE(e.CandidatsALaPlace(6, tolerance, true).empty());
  EXPECT_FALSE(e.CandidatsALaPlace(6, tolerance, false).empty());
  EXPECT_FALSE(e.CandidatsALaPlace(8, tolerance, true).empty());

  // With the rooms: a free room at every start that fits the day, none past its end.
  TEvaluationRemplacement avecSalles(base);
  ASSERT_TRUE(avecSalles.EvaluerSurSemaine(cours, GenreProfesseur, false, true, {}, nullptr, Zone(2, 2),
                                           TypeDomaineHebdomadaire::Intervalle(3, 3), 0, absent));
  EXPECT_EQ(avecSalles.SallesALaPlace(8), std::vector<std::uint32_t>{salle});
  EXPECT_TRUE(avecSalles.SallesALaPlace(9).empty());

  TEvaluationRemplacement echec(base);
  EXPECT_THROW((void)echec.EvaluerSurOccupation(cours, GenreProfesseur, false, false, true, {},
                                                [&](std::uint8_t, std::uint32_t, std::uint32_t) -> bool {
                                                  Edt().DeplacerCoursTemporairement(cours, EC_NonPlace, 0, PS_SemaineAB);
                                                  throw std::runtime_error("refus");
                                                },
                                                Zone(2, 2), {}, absent),
               std::runtime_error);
  EXPECT_TRUE(SansIdentNegatif());
  EXPECT_FALSE(Edt().EvaluationEnCours());
  EXPECT_FALSE(Edt().ACoursDeplaces());
  EXPECT_EQ(Lire(cours).Etat, EC_Pose) << "a course moved during the evaluation is put back";
  EXPECT_FALSE(suspendues);
  TEvaluationRemplacement apres(base);
  EXPECT_TRUE(apres.EvaluerSurOccupation(cours, GenreProfesseur, false, false, true, {}, nullptr, Zone(2, 2), {}, 0));
  InstallerSuspensionTachesEvaluation(contexte, nullptr);
}

// A save asked while an evaluation runs (from its filter, with the working copy and its
// relations in the tables and a course moved) stores the base as one taken before, and the
// evaluation goes on from the records it left in memory.
TEST_F(EvaluationRemplacementEssai, ASaveDuringTheEvaluationEqualsOneTakenBefore) {
  const auto avant = OctetsFichiersBase(base);
  std::map<std::string, std::vector<std::uint8_t>> pendant;
  bool temporaires = false, deplace = false;
  const auto filtre = [&](std::uint8_t, std::uint32_t, std::uint32_t) {
    if (pendant.empty()) {
      Edt().DeplacerCoursTemporairement(cours, EC_NonPlace, 0, PS_SemaineAB);
      temporaires = !SansIdentNegatif();
      pendant = OctetsFichiersBase(base);
      deplace = Lire(cours).Etat == EC_NonPlace;
    }
    return true;
  };
  TEvaluationRemplacement e(base);
  ASSERT_TRUE(e.EvaluerSurOccupation(cours, GenreProfesseur, false, false, true, {}, filtre, Zone(2, 2), {}, absent));
  EXPECT_TRUE(temporaires) << "the filter runs while the working records stand";
  EXPECT_TRUE(deplace);
  EXPECT_EQ(pendant, avant);
  EXPECT_FALSE(e.CandidatsALaPlace(2, DiagnosticsSouples | DiagnosticsCriteresRemplacement, false).empty());
  EXPECT_EQ(Lire(cours).Etat, EC_Pose);
  EXPECT_EQ(OctetsFichiersBase(base), avant);
}

// A teacher away at a place is no candidate there unless the absence is tolerated; the class
// of the course away makes the absence a common cause.
TEST_F(EvaluationRemplacementEssai, AnAbsentResourceHasTheAbsenceCauseWhereItIsAway) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << Codes(r);
  const std::uint32_t motif = NumerosSelonIndex(TableMotifAbsence(base), 0).front();
  constexpr std::uint32_t semaine3 = 2 * 70;
  ASSERT_TRUE(CreerAbsence(base, GA_AbsProfesseur, libre, motif, semaine3 + 3, semaine3 + 3, false, &r)) << Codes(r);
  ASSERT_TRUE(CreerAbsence(base, GA_AbsClasse, classe, motif, semaine3 + 2, semaine3 + 2, false, &r)) << Codes(r);
  TEvaluationRemplacement e(base);
  ASSERT_TRUE(e.EvaluerSurOccupation(cours, GenreProfesseur, true, false, true, {}, nullptr, Zone(2, 2),
                                     TypeDomaineHebdomadaire::Intervalle(3, 3), absent));
  const TypeDiagnostics criteres = DiagnosticsCriteresRemplacement;
  EXPECT_EQ(e.CandidatsALaPlace(2, criteres, false), (std::vector<std::uint32_t>{libre, occupe}));
  EXPECT_TRUE(e.CandidatsALaPlace(3, criteres, false).empty());
  EXPECT_EQ(e.CandidatsALaPlace(3, criteres | DiagnosticsOccupation | DiagnosticsDurs, false),
            (std::vector<std::uint32_t>{libre, occupe}));
  EXPECT_TRUE(e.DiagnosticsCommuns[0].Contient(DiagAbsenceRessource));
  EXPECT_FALSE(e.DiagnosticsCommuns[1].Contient(DiagAbsenceRessource));
  EXPECT_TRUE(e.CandidatsALaPlace(2, criteres, true).empty());
}

// The zones of an absence: the runs of the course's places the teacher is away, one zone per
// week, merged over the weeks when they agree; an absence within one week scans that week from
// its first to its last place only.
TEST_F(EvaluationRemplacementEssai, AnAbsenceGivesTheZonesOfTheCoursesItHits) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << Codes(r);
  const std::uint32_t motif = NumerosSelonIndex(TableMotifAbsence(base), 0).front();
  constexpr std::uint32_t semaine = 70;  // seven days of ten steps
  struct TCas {
    std::uint32_t Debut, Fin;
    std::vector<TypePlaceEtDuree> Zones;
  };
  const TCas cas[] = {
      // Monday step 3 of week 3 to step 9 of that day: the course's second step that week.
      {2 * semaine + 3, 2 * semaine + 9, {{3, 1, PS_SemaineAB, TypeDomaineHebdomadaire::Intervalle(3, 3)}}},
      // Monday of week 3 to Tuesday of week 4: the whole course, one zone on both weeks.
      {2 * semaine, 3 * semaine + 19, {{2, 2, PS_SemaineAB, TypeDomaineHebdomadaire::Intervalle(3, 4)}}},
  };
  for (const TCas& c : cas) {
    std::uint32_t n = 0;
    ASSERT_TRUE(CreerAbsence(base, GA_AbsProfesseur, absent, motif, c.Debut, c.Fin, false, &r, 0, &n)) << Codes(r);
    TZonesParCours zones;
    zones.AjouterAbsence(base, GA_AbsProfesseur, absent, ZoneRessourceAbsente, c.Debut, c.Fin);
    EXPECT_EQ(zones.Valeurs(cours), c.Zones) << c.Debut;
    EXPECT_EQ(zones.Toutes().size(), 1u);
    ASSERT_TRUE(SupprimerAbsence(base, n, &r)) << Codes(r);
  }
  TZonesParCours duCours;
  duCours.AjouterCours(base, cours, TypeDomaineHebdomadaire::Intervalle(50, 60));
  EXPECT_EQ(duCours.Valeurs(cours),
            (std::vector<TypePlaceEtDuree>{{2, 2, PS_SemaineAB, TypeDomaineHebdomadaire::Intervalle(50, 52)}}));
}

}  // namespace brevanor::test
