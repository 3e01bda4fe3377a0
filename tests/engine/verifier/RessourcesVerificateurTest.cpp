// The verifier's resources and courses (week types, gathering, limits, the best sum of
// linked class parts), the constraint cascade of a frequency domain and the resource run
// with its collector, progress, interruption and error answers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "containers/Tas.h"
#include "engine/verifier/ClasseMatiere.h"
#include "engine/verifier/OutilsVerificateur.h"
#include "engine/verifier/VerificateurAcces.h"
#include "netbase/ContexteApplication.h"

using namespace brevanor;

namespace {

// Runs the verifier's elements against a scripted source of courses, constraints and occupied
// places, mostly with the zone search replaced by a callback that decides which diagnostic sets
// pass. A resource is created, prepared from the source, then verified; a refusal starts the
// cascade of smaller sets and leaves a failure in the verifier. The later tests go through the
// facade, which walks a whole genre and turns the outcome into an answer, progress and collected
// failures. One fixture builds real zones instead, so that subject constraints are tested by
// actual placement. Genres are plain numbers throughout: 0 for teachers, 2 for classes, 4 for
// rooms.
constexpr TypeDiagnostics ressourcesH = TypeDiagnostics::De({DiagIndisponibiliteDureRessource});
constexpr TypeDiagnostics ressourcesC = TypeDiagnostics::De({DiagIndisponibiliteCours});
constexpr TypeDiagnostics ressourcesOccupe = TypeDiagnostics::De({DiagOccupe});
constexpr TypeDiagnostics ressourcesMaxima = TypeDiagnostics::Intervalle(4, 6);

// A verifier with one teacher (number 5) holding one course of 2 steps.
struct TRessourcesEssai {
  essai::TSourceVerificateurEssai Source;
  // Declared after Source so that it is destroyed first: the verifier is given only a pointer to
  // the source.
  std::unique_ptr<essai::TVerificateurSurSource> Verif;
  TRessourcesEssai() {
    Source.Numeros[0] = {5};
    // The arguments are genre, resource number, course number and duration in steps.
    Source.AjouterCours(0, 5, 10, 2);
    Verif = std::make_unique<essai::TVerificateurSurSource>(&Source);
  }
  // Preparation reads the source, so a test must finish changing the teacher's courses, periods
  // and constraints before calling this.
  TVProfesseur* Professeur() {
    auto* p = CreerElement<TVProfesseur>(Verif.get(), 5u);
    EXPECT_TRUE(p->Preparer());
    return p;
  }
};

TEST(RessourcesVerificateur, WeekTypesFollowPeriodBoundariesWithinTheActiveWeeks) {
  TRessourcesEssai e;
  e.Source.PeriodesR[{0, 5}] = {TypeDomaineHebdomadaire::Intervalle(1, 10), TypeDomaineHebdomadaire::Intervalle(5, 20)};
  e.Source.Actives = TypeDomaineHebdomadaire::Intervalle(3, 52);
  TVProfesseur* p = e.Professeur();
  std::vector<TypeDomaineHebdomadaire> types;
  for (std::int32_t i = 0; i < p->ListeDuGenre(genrev::TypesDomaine)->Nombre(); ++i)
    types.push_back(static_cast<TVTypeDomaine*>(p->ElementDuGenre(genrev::TypesDomaine, i))->Semaines());
  // The periods 1-10 and 5-20 overlap, so they are cut at each boundary into 1-4, 5-10 and 11-20.
  // The active weeks 3-52 then trim the first to 3-4. Weeks 21 to 52 are active but lie in no
  // period, so they give no type.
  const std::vector<TypeDomaineHebdomadaire> attendus = {TypeDomaineHebdomadaire::Intervalle(3, 4),
                                                         TypeDomaineHebdomadaire::Intervalle(5, 10),
                                                         TypeDomaineHebdomadaire::Intervalle(11, 20)};
  EXPECT_EQ(attendus, types);
  EXPECT_EQ(TypeDomaineHebdomadaire::Intervalle(3, 20), p->SemainesTypes());

  // A class takes one week type per period of its own calendar.
  e.Source.PeriodesR[{2, 8}] = {TypeDomaineHebdomadaire::Intervalle(1, 10), TypeDomaineHebdomadaire::Intervalle(30, 40)};
  e.Source.AjouterCours(2, 8, 11, 1);
  auto* c = CreerElement<TVClasse>(e.Verif.get(), 8u);
  ASSERT_TRUE(c->Preparer());
  // The calendar's two periods are disjoint and the weeks 11 to 29 between them belong to neither,
  // so the gap adds no third type.
  EXPECT_EQ(2, c->ListeDuGenre(genrev::TypesDomaine)->Nombre());
}

TEST(RessourcesVerificateur, FatherCoursesAreNotGatheredAndAResourceWithoutCoursesIsNotChecked) {
  TRessourcesEssai e;
  e.Source.AjouterCours(0, 5, 12, 3).EstPere = true;
  TCoursRessourceLu& quinzaine = e.Source.AjouterCours(0, 5, 13, 1);
  quinzaine.Periode = 0;
  quinzaine.ChoixSemaine = 2;
  quinzaine.Poids = 3;  // a teacher's courses weigh 1
  TVProfesseur* p = e.Professeur();
  // Three courses are in the source, 10, 12 and 13. The father 12 is left out, which puts 13 at
  // index 1.
  ASSERT_EQ(2, p->ListeDuGenre(genrev::Cours)->Nombre());
  const auto* b = static_cast<TVCours*>(p->ElementDuGenre(genrev::Cours, 1));
  EXPECT_EQ(13u, b->Numero);
  // Period 0 reads back as frequency 1, and the week choice 2 becomes the rank within that
  // frequency.
  EXPECT_EQ(1, b->Frequence);
  EXPECT_EQ(2u, b->RangFrequence());
  EXPECT_EQ(1u, b->Poids());

  auto* vide = CreerElement<TVProfesseur>(e.Verif.get(), 6u);
  // False here means there is nothing to check, and preparation stops before any week type is
  // built.
  EXPECT_FALSE(vide->Preparer());
  EXPECT_EQ(0, vide->ListeDuGenre(genrev::TypesDomaine)->Nombre());
}

TEST(RessourcesVerificateur, LimitsComeFromTheConstraintRecord) {
  TRessourcesEssai e;
  TContraintesRessourceLues c;
  c.MaxHeuresParJour = 6;
  c.MaxMatinsTravailles = 9;
  c.MaxApresMidisTravailles = 3;
  c.TravailEnDemiJournee = 1;
  c.JoursEcourtesMatin = 2;
  c.HeuresEcourteesMatin = 3;
  c.JoursEcourtesApresMidi = 2;  // no steps: no limit
  c.DemiJoursLibresGarantis = 4;
  // The same record goes to a teacher and a class, so any difference between their rows in the
  // table below comes from the kind of resource alone.
  e.Source.ContraintesR[{0, 5}] = c;
  e.Source.ContraintesR[{2, 8}] = c;
  e.Source.AjouterCours(2, 8, 11, 1);
  TParametresVerificateur p = e.Verif->Parametres();
  // The weight maximum belongs to the verifier and not to the constraint record. Only the class
  // applies it: the teacher's row for the same diagnostic stays inactive.
  p.PoidsMatin = 12;
  e.Verif->FixerParametres(p);
  TVProfesseur* prof = e.Professeur();
  auto* classe = CreerElement<TVClasse>(e.Verif.get(), 8u);
  ASSERT_TRUE(classe->Preparer());
  struct TCas {
    TVRessource* Ressource;
    std::uint32_t Diagnostic;
    std::int32_t SousIndice;
    std::uint32_t Valeur;
    bool Active;
  };
  // An inactive limit usually reads 0xFFFFFFFF but sometimes 0, so a caller must go by the flag
  // and not by the value. Short days pack two numbers into one: 2 days of 3 steps give 2 * 10000 +
  // 3 = 20003.
  const TCas cas[] = {
      {prof, DiagMaximumHoraireRessourceJourneeAB, 0, 6, true},
      {prof, DiagMaximumHoraireRessourceMatinAB, 0, 0xFFFFFFFFu, false},  // 0: none
      {prof, DiagDemiJourneeTravaillee, 9, 0xFFFFFFFFu, false},            // above 7: none
      {prof, DiagDemiJourneeTravaillee, 10, 3, true},
      {prof, DiagDemiJourneeTravaillee, 11, 1, true},
      {prof, DiagJoursEcourtesGarantis, 26, 20003, true},
      {prof, DiagJoursEcourtesGarantis, 27, 0, false},
      {prof, DiagPlageHoraireGarantie, 7, 4, true},
      {prof, DiagPlageHoraireGarantie, 9, 0xFFFFFFFFu, false},
      {prof, DiagPoidsPedagogiquesMatin, 0, 0xFFFFFFFFu, false},
      {classe, DiagPoidsPedagogiquesMatin, 0, 12, true},  // the verifier's maximum
      {classe, DiagPoidsPedagogiquesSoir, 0, 0xFFFFFFFFu, false},
      {classe, DiagPlageHoraireGarantie, 7, 0, false},  // a class guarantees no free slot
  };
  for (const TCas& k : cas) {
    // Both outputs start wrong on purpose, 77 and the opposite flag, so that a call which leaves
    // them untouched fails the row.
    std::uint32_t v = 77;
    bool a = !k.Active;
    EXPECT_TRUE(k.Ressource->LireLimite(k.Diagnostic, k.SousIndice, v, a)) << k.Diagnostic;
    EXPECT_EQ(k.Valeur, v) << k.Diagnostic << "/" << k.SousIndice;
    EXPECT_EQ(k.Active, a) << k.Diagnostic << "/" << k.SousIndice;
  }
  std::uint32_t v = 0;
  bool a = true;
  // A diagnostic that carries no limit is refused by the return value, and the flag is still reset
  // to false; it starts true here to prove that.
  EXPECT_FALSE(prof->LireLimite(DiagOccupe, 0, v, a));
  EXPECT_FALSE(a);
}

TEST(RessourcesVerificateur, BestSumOfLinkedPartsSearchesTheCompatibleSelections) {
  // Parts 1, 2, 3 with totals 6, 4, 3: linked pairwise except 2 and 3.
  const auto liees = [](std::uint32_t a, std::uint32_t b) { return !((a == 2 && b == 3) || (a == 3 && b == 2)); };
  TTas tas(true);
  tas.Ajouter(4, 2);
  tas.Ajouter(6, 1);
  tas.Ajouter(3, 3);
  std::vector<std::uint32_t> parties;
  // All three parts would total 13, but 2 and 3 are not linked. Of the pairs that remain, 1 with 2
  // gives 6 + 4 = 10 and 1 with 3 gives 6 + 3 = 9.
  EXPECT_EQ(10u, TVRessource::MeilleurCumul(tas, parties, liees));
  EXPECT_EQ((std::vector<std::uint32_t>{1, 2}), parties);

  TTas vide(true);
  // The selection still holds parts 1 and 2 from the previous call, so this also shows that an
  // empty heap clears it.
  EXPECT_EQ(0u, TVRessource::MeilleurCumul(vide, parties, liees));
  EXPECT_TRUE(parties.empty());
}

TEST(RessourcesVerificateur, ATeacherIsCheckedWithEachClassOfItsServiceAndTheirFailuresCountOnlyWhenItPassesAlone) {
  for (const bool aussiSeul : {false, true}) {
    TRessourcesEssai e;
    // Drops course 10 added by the fixture, leaving one course with class 8 and one with class 9.
    e.Source.CoursR[{0, 5}].clear();
    e.Source.AjouterCours(0, 5, 15, 2).Classes = {8};
    e.Source.AjouterCours(0, 5, 16, 2).Classes = {9};
    TContraintesRessourceLues classe9;
    classe9.MaxHeuresParJour = 3;
    e.Source.ContraintesR[{2, 9}] = classe9;
    e.Verif->FixerEtatParcours(variantev::ProfesseursAvecService, 0, 1);
    std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> vus;  // current class, courses
    // Stands in for the zone search: true means the set fits. Class 9 is refused, and the re-check
    // of the teacher without its class passes or fails according to aussiSeul.
    e.Verif->Zones->Passe = [&](TypeDiagnostics s, TVTypeFrequenceDomaine& d) {
      const auto* p = static_cast<const TVProfesseurAvecService*>(d.Ressource());
      std::vector<std::uint32_t> cours;
      for (std::int32_t i = 0; i < d.Liste(0)->Nombre(); ++i)
        cours.push_back(static_cast<const TVCoursZonal*>(d.Liste(0)->Element(i))->Numero);
      // Sorted because the comparison is about which courses take part, not the order in which the
      // domain lists them.
      std::sort(cours.begin(), cours.end());
      const std::uint32_t classe = p->ClasseCourante() != nullptr ? p->ClasseCourante()->Numero() : 0;
      // Sets of three diagnostics or fewer are the cascade's occupation tests. Leaving them out
      // keeps one entry per class, the full set, while a re-check is recorded whatever its size
      // and marked with class 0.
      if (p->EnReverification() || s.Nombre() > 3) vus.emplace_back(p->EnReverification() ? 0 : classe, cours);
      // Class 9's day maximum binds the teacher's courses with it.
      std::uint32_t v = 0;
      bool a = false;
      if (classe == 9 && !p->EnReverification()) {
        (void)const_cast<TVProfesseurAvecService*>(p)->LireLimite(DiagMaximumHoraireRessourceJourneeAB, 0, v, a);
        EXPECT_TRUE(a);
        // The teacher has no day maximum of its own, so the 3 can only come from class 9's record.
        EXPECT_EQ(3u, v);
      }
      return classe != 9 || (p->EnReverification() && !aussiSeul);
    };
    auto* p = CreerElement<TVProfesseurAvecService>(e.Verif.get(), 5u);
    ASSERT_TRUE(p->Preparer());
    EXPECT_EQ(2, e.Verif->ListeDuGenre(genrev::Classes)->Nombre());
    // When the teacher fails without the class too, the class is not the cause, so this variant
    // reports nothing.
    if (aussiSeul) {
      EXPECT_TRUE(p->Verifier());
      EXPECT_EQ(nullptr, e.Verif->DernierEchec());
      continue;
    }
    EXPECT_FALSE(p->Verifier());
    const std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> attendus = {
        {8, {15}}, {9, {16}}, {0, {15, 16}}};  // the re-check takes every course, without the class
    EXPECT_EQ(attendus, vus);
    const TVEchec* echec = e.Verif->DernierEchec();
    ASSERT_NE(nullptr, echec);
    EXPECT_EQ(5u, echec->Numero);
    // The failure is filed under the teacher, with the class that caused it as a linked resource
    // of genre 2. Class 8 passed and must not be named.
    EXPECT_EQ(2, echec->GenreRessourcesLiees);
    EXPECT_EQ(std::vector<std::uint32_t>{9}, essai::Numeros(*echec->RessourcesLiees));
    p->Vider();
    EXPECT_EQ(nullptr, e.Verif->ElementDuGenre(genrev::Classes, 0));  // the related classes go with it
  }
}

TEST(RessourcesVerificateur, AClassWithItsTeamIsRefusedThePlacesWhereEveryTeamTeacherIsOccupied) {
  for (const bool aussiSeule : {false, true}) {
    TRessourcesEssai e;
    TCoursRessourceLu& a = e.Source.AjouterCours(2, 8, 21, 2);
    a.Professeurs = {51, 52};
    e.Source.AjouterCours(2, 8, 22, 2).Professeurs = {53};
    e.Source.Occupees[{0, 51}] = {0, 1, 2};
    e.Source.Occupees[{0, 52}] = {1, 2, 3};
    e.Source.Occupees[{0, 53}] = {1, 7};
    e.Verif->FixerEtatParcours(variantev::ClassesAvecEquipe, 0, 1);
    std::vector<std::uint32_t> refusees;
    e.Verif->Zones->Passe = [&](TypeDiagnostics, TVTypeFrequenceDomaine& d) {
      const auto* c = static_cast<const TVClasseAvecEquipe*>(d.Ressource());
      // The re-check takes the class without its team. If it passes, the team is to blame; if it
      // fails as well, nothing is recorded.
      if (c->EnReverification()) return !aussiSeule;
      // The callback runs once for each set the cascade tries, so the list is restarted each time
      // to avoid piling up the same places.
      refusees.clear();
      for (std::uint32_t p = 0; p < 20; ++p)
        if ((d.Grille(1)[0][p] & CaseDispoGenre2) != 0) refusees.push_back(p);
      EXPECT_EQ((std::vector<std::uint32_t>{51, 52, 53}), essai::Numeros(c->ProfesseursEnJeu()));
      return false;
    };
    auto* c = CreerElement<TVClasseAvecEquipe>(e.Verif.get(), 8u);
    ASSERT_TRUE(c->Preparer());
    EXPECT_EQ(3, e.Verif->ListeDuGenre(genrev::Professeurs)->Nombre());
    if (aussiSeule) {
      EXPECT_TRUE(c->Verifier());  // the class fails alone too: not the team's failure
      EXPECT_EQ(nullptr, e.Verif->DernierEchec());
      continue;
    }
    EXPECT_FALSE(c->Verifier());
    // Occupied places are intersected across the team: {0, 1, 2}, {1, 2, 3} and {1, 7} share only
    // place 1. A place where one teacher is still free is not refused.
    EXPECT_EQ(std::vector<std::uint32_t>{1}, refusees);
    const TVEchec* echec = e.Verif->DernierEchec();
    ASSERT_NE(nullptr, echec);
    EXPECT_EQ(0, echec->GenreRessourcesLiees);
    EXPECT_EQ((std::vector<std::uint32_t>{51, 52, 53}), essai::Numeros(*echec->RessourcesLiees));
  }
}

TEST(RessourcesVerificateur, GridSettingsGiveTheWeekCountsWeightMaximaAndHalfBoardWindow) {
  TReglagesGrilleVerificateur r;
  r.PasParJour = 10;
  r.DernierJour = 5;
  // Last day and last place are zero-based: six days of 10 steps give places 0 to 59.
  r.DernierePlace = 59;
  r.PlacesParHeure = 2;
  r.PoidsMatin = 3;
  r.PoidsJournee = 7;
  for (std::size_t d = 0; d < 5; ++d) r.MatinTravaille[d] = r.ApresMidiTravaille[d] = true;
  r.ApresMidiTravaille[2] = false;  // Wednesday afternoon off
  r.MatinTravaille[5] = true;       // Saturday morning only
  r.FinGenerale = 9;
  r.DebutGeneral = 3;
  TVerificateur v(1);
  v.LireParametresGrille(r);
  // Monday, Tuesday, Thursday and Friday are whole days, which gives 4. Their 8 half-days plus the
  // Wednesday and Saturday mornings give 10.
  EXPECT_EQ(4, v.Parametres().JourneesTravaillees);
  EXPECT_EQ(10, v.Parametres().DemiJourneesTravaillees);
  // Weights are set per hour and kept per step count, so each is multiplied by the 2 places of an
  // hour: 3 becomes 6 and 7 becomes 14. The afternoon weight was left unset and reads as no limit.
  EXPECT_EQ(6u, v.Parametres().PoidsMatin);
  EXPECT_EQ(0xFFFFFFFFu, v.Parametres().PoidsApresMidi);
  EXPECT_EQ(14u, v.Parametres().PoidsJournee);
  // Without half-board the general values hold; with it, the services in use.
  EXPECT_EQ(9u, v.Parametres().FinDemiPensionAuPlusTot);
  EXPECT_EQ(3u, v.Parametres().DebutDemiPensionAuPlusTard);
  r.DemiPensionActive = true;
  r.Services[0] = {true, 4, 6};
  r.Services[1] = {true, 5, 7};
  r.Services[2] = {false, 8, 2};
  v.LireParametresGrille(r);
  EXPECT_TRUE(v.Parametres().DemiPensionActive);
  // The earliest end among the active services is min(6, 7) = 6 and the latest start is max(4, 5)
  // = 5. The inactive third service would have given 2 and 8, so it must be skipped.
  EXPECT_EQ(6u, v.Parametres().FinDemiPensionAuPlusTot);
  EXPECT_EQ(5u, v.Parametres().DebutDemiPensionAuPlusTard);
  // The two lone half-days (Wednesday and Saturday mornings) go first; beyond them each
  // half-day taken costs a whole day.
  EXPECT_EQ(8, v.DemiJourneesOuvreesRestantes(2));
  EXPECT_EQ(4, v.DemiJourneesOuvreesRestantes(4));
}

TEST(CascadeVerificateur, TeacherWhoseFullSetFailsWhileEveryCombinationPassesLeavesOneFailure) {
  TRessourcesEssai e;
  const TypeDiagnostics complet = e.Verif->EnsembleComplet(genrev::Professeurs);
  // Only the full set is refused, so the cascade finds no smaller culprit and has to run to its
  // end.
  e.Verif->Zones->Passe = [&](TypeDiagnostics s, TVTypeFrequenceDomaine&) { return !(s == complet); };
  TVProfesseur* p = e.Professeur();
  EXPECT_FALSE(p->Verifier());
  // The failure of the full set is the one kept when no combination explains it; the sets that
  // pass add none.
  ASSERT_EQ(1, e.Verif->ListeDuGenre(genrev::Echecs)->Nombre());
  const TVEchec* echec = e.Verif->DernierEchec();
  EXPECT_EQ(complet, echec->Ensemble);
  EXPECT_EQ(5u, echec->Numero);
  EXPECT_EQ(0, echec->GenreRessource);
  EXPECT_EQ(std::vector<std::uint32_t>{10}, essai::Numeros(*echec->Cours));
  // The full set, three occupation tests, then 11 combinations of families, each in 4 forms.
  const std::vector<TypeDiagnostics>& d = e.Verif->Zones->Demandes;
  // The count is 1 + 3 + 11 * 4 = 48. Each family is tried alone, with the resource's
  // unavailabilities, with the courses' and with both, so the first family fills indexes 4 to 7
  // and the last ends at 47. Adding a family or a form changes this total.
  ASSERT_EQ(48u, d.size());
  EXPECT_EQ(ressourcesOccupe, d[1]);
  EXPECT_EQ(ressourcesOccupe | ressourcesH, d[2]);
  EXPECT_EQ(ressourcesOccupe | ressourcesC, d[3]);
  EXPECT_EQ(ressourcesMaxima, d[4]);
  EXPECT_EQ(ressourcesMaxima | ressourcesH | ressourcesC, d[7]);
  EXPECT_EQ(TypeDiagnostics::De({DiagPlageHoraireGarantie, DiagJoursEcourtesGarantis}) | ressourcesH | ressourcesC, d[47]);

  // A teacher whose full set passes records nothing.
  e.Verif->Zones->Passe = nullptr;
  // Clears the failure left by the first check, so that the null answer below can only come from
  // the second one.
  e.Verif->ViderEchecs();
  EXPECT_TRUE(p->Verifier());
  EXPECT_EQ(nullptr, e.Verif->DernierEchec());
}

TEST(CascadeVerificateur, TheFirstFailingCombinationEndsTheCascade) {
  struct TCas {
    const char* Nom;
    std::int32_t Genre;
    std::function<bool(TypeDiagnostics, TypeDiagnostics)> Passe;  // (set, full set)
    // Left empty to mean the full set of a class without its weights. That set has to be asked of
    // a verifier, and the table is built before any exists.
    TypeDiagnostics Dernier;
  };
  const TypeDiagnostics poids = TypeDiagnostics::Intervalle(33, 35);
  const TCas cas[] = {
      // Occupation comes before any family, even when the weights would fail too.
      {"occupation", genrev::Classes, [](TypeDiagnostics s, TypeDiagnostics) { return !s.Contient(DiagOccupe); },
       ressourcesOccupe},
      {"maxima with the courses' unavailabilities", genrev::Professeurs,
       [](TypeDiagnostics s, TypeDiagnostics) {
         return !(s.Rencontre(ressourcesMaxima) && s.Contient(DiagIndisponibiliteCours));
       },
       ressourcesMaxima | ressourcesC},
      // Fits with the weights, not without: the weights family is not tried, and with every
      // combination passing the last failure is the set without the weights.
      {"weights", genrev::Classes, [&](TypeDiagnostics s, TypeDiagnostics f) { return !(s == f - poids); },
       TypeDiagnostics{}},
      {"room", genrev::Salles,
       [](TypeDiagnostics s, TypeDiagnostics f) { return !(s == f || s == (ressourcesOccupe | ressourcesC)); },
       ressourcesOccupe | ressourcesC},
  };
  // Every case gets its own source and verifier, so neither failures nor recorded requests carry
  // over from the case before.
  for (const TCas& k : cas) {
    TRessourcesEssai e;
    e.Source.AjouterCours(2, 8, 11, 1);
    e.Source.AjouterCours(4, 9, 12, 1);
    e.Verif->Zones->Passe = [&](TypeDiagnostics s, TVTypeFrequenceDomaine& d) {
      return k.Passe(s, e.Verif->EnsembleComplet(d.Ressource()->GenreElement()));
    };
    // Stays null for a genre not listed below. A case for another genre needs its own line here
    // and a course in the source, since preparation refuses a resource without courses.
    TVRessource* r = nullptr;
    if (k.Genre == genrev::Classes) r = CreerElement<TVClasse>(e.Verif.get(), 8u);
    if (k.Genre == genrev::Salles) r = CreerElement<TVSalle>(e.Verif.get(), 9u);
    if (k.Genre == genrev::Professeurs) r = CreerElement<TVProfesseur>(e.Verif.get(), 5u);
    ASSERT_TRUE(r->Preparer()) << k.Nom;
    EXPECT_FALSE(r->Verifier()) << k.Nom;
    const TVEchec* echec = e.Verif->DernierEchec();
    ASSERT_NE(nullptr, echec) << k.Nom;
    const TypeDiagnostics attendu =
        k.Dernier.EstVide() ? e.Verif->EnsembleComplet(genrev::Classes) - poids : k.Dernier;
    EXPECT_EQ(attendu, echec->Ensemble) << k.Nom;
    if (k.Dernier.EstVide()) {
      // Apart from the full set itself, no requested set may touch diagnostics 33 to 35, which
      // proves that the weights family was never tried.
      for (TypeDiagnostics s : e.Verif->Zones->Demandes) {
        if (!(s == e.Verif->EnsembleComplet(genrev::Classes))) {
          EXPECT_FALSE(s.Rencontre(poids)) << k.Nom;
        }
      }
    }
  }
}

TEST(CascadeVerificateur, ClassesTestGuaranteedFreeSlotsInTheSubjectVariantOnly) {
  essai::TSourceVerificateurEssai source;
  essai::TVerificateurSurSource v(&source);
  EXPECT_FALSE(v.EnsembleComplet(genrev::Classes).Contient(DiagPlageHoraireGarantie));
  EXPECT_TRUE(v.EnsembleComplet(genrev::Classes).Contient(DiagPoidsPedagogiquesSoir));
  EXPECT_TRUE(v.EnsembleComplet(genrev::Professeurs).Contient(DiagPlageHoraireGarantie));
  // The full set depends on the current variant at each call: the same verifier left free slots
  // out for classes a moment ago and now includes them.
  v.FixerEtatParcours(variantev::ClassesMatieres, 0, 1);
  EXPECT_TRUE(v.EnsembleComplet(genrev::Classes).Contient(DiagPlageHoraireGarantie));
  EXPECT_EQ(TypeDiagnostics::De({DiagIndisponibiliteCours, DiagIndisponibiliteDureRessource, DiagOccupe}),
            v.EnsembleComplet(genrev::Salles));
  // Courses are not checked through this cascade, so their full set is empty.
  EXPECT_TRUE(v.EnsembleComplet(genrev::Cours).EstVide());
}

// Teachers 5, 6 and 7, each with one course; the zone set fails the courses listed.
struct TParcoursEssai {
  essai::TSourceVerificateurEssai Source;
  // Borrowed: the facade owns the verifier once the constructor has moved it in, and this pointer
  // only lets tests look inside.
  essai::TVerificateurSurSource* Verif;
  std::unique_ptr<TVerificateurAcces> Acces;
  std::vector<std::int32_t> Progression;
  std::vector<std::uint32_t> Echouent;
  TParcoursEssai() {
    Source.Numeros[0] = {5, 6, 7};
    // Course numbers are the teacher's plus 10, so 15, 16 and 17 in the tests' lists mean teachers
    // 5, 6 and 7.
    for (std::uint32_t n : {5u, 6u, 7u}) Source.AjouterCours(0, n, 10 + n, 2);
    auto v = std::make_unique<essai::TVerificateurSurSource>(&Source);
    Verif = v.get();
    // The callback keeps this, so the fixture must stay where it was built. It reads the list at
    // each call, which lets a test choose the failing courses after construction.
    Verif->Zones->Passe = [this](TypeDiagnostics, TVTypeFrequenceDomaine& d) {
      const auto* c = static_cast<const TVCoursZonal*>(d.Liste(0)->Element(0));
      return std::find(Echouent.begin(), Echouent.end(), c->Numero) == Echouent.end();
    };
    Acces = std::make_unique<TVerificateurAcces>(std::move(v));
  }
};

TEST(ParcoursVerificateur, ARunStopsAtTheFirstFailureWithoutCollector) {
  TParcoursEssai e;
  e.Echouent = {16, 17};
  e.Acces->DefinirRappels([&](std::int32_t p) { e.Progression.push_back(p); }, nullptr);
  EXPECT_EQ(TReponseVerification::Echec, e.Acces->VerifierRessources(0));
  // The cursor is the zero-based position in the genre's list: teacher 6 comes second, and teacher
  // 7 is not reached although its course would fail too.
  EXPECT_EQ(1, e.Verif->Curseur());
  ASSERT_NE(nullptr, e.Verif->DernierEchec());
  EXPECT_EQ(6u, e.Verif->DernierEchec()->Numero);
  EXPECT_EQ(1, e.Verif->DernierEchec()->Curseur);
  EXPECT_EQ(variantev::RessourcesSeules, e.Verif->DernierEchec()->Variante);
  // Progress is the truncated share of resources done: 0, 100/3 = 33, 200/3 = 66. The failing
  // resource counts as done, and a run that stops early does not report 100.
  EXPECT_EQ((std::vector<std::int32_t>{0, 33, 66}), e.Progression);
  ASSERT_NE(nullptr, e.Acces->EchecCourant());
  EXPECT_EQ(6u, e.Acces->EchecCourant()->Numero);

  // The next run discards the failures; one resource; no failure.
  e.Progression.clear();
  // The second argument limits the run to one resource, so progress goes straight from 0 to 100.
  EXPECT_EQ(TReponseVerification::SansEchec, e.Acces->VerifierRessources(0, 5));
  EXPECT_EQ(nullptr, e.Verif->DernierEchec());
  EXPECT_EQ((std::vector<std::int32_t>{0, 100}), e.Progression);
  EXPECT_FALSE(e.Verif->ParcoursEnCours());
  // Nothing to check, or a genre without resources: 100 and no failure.
  e.Progression.clear();
  EXPECT_EQ(TReponseVerification::SansEchec, e.Acces->VerifierRessources(4));
  EXPECT_EQ(TReponseVerification::SansEchec, e.Acces->VerifierRessources(9));
  // Each empty run reports a single 100 with no 0 before it, so a listener still sees the end.
  EXPECT_EQ((std::vector<std::int32_t>{100, 100}), e.Progression);
}

TEST(ParcoursVerificateur, ACollectingRunFilesEveryFailureAndAnInterruptionKeepsWhatItHas) {
  TParcoursEssai e;
  e.Echouent = {15, 17};
  std::unique_ptr<TCollecteEchecs> collecte;
  EXPECT_EQ(TReponseVerification::Echec, e.Acces->CollecterEchecsRessources(0, collecte));
  ASSERT_NE(nullptr, collecte);
  std::vector<std::uint32_t> numeros;
  for (const auto& [type, echecs] : *collecte)
    for (const auto& x : echecs) numeros.push_back(x->Numero);
  // Teacher 7 is found although teacher 5 failed first: with a collector the run goes on to the
  // end of the list.
  EXPECT_EQ((std::vector<std::uint32_t>{5, 7}), numeros);
  // The failures were handed to the collector, and the verifier keeps none of them.
  EXPECT_EQ(nullptr, e.Verif->DernierEchec());

  // Interrupted after the first resource: the answer so far, the state kept.
  std::int32_t questions = 0;
  // Answering true stops the run. The question is first put after teacher 5 has been checked, and
  // its failure is already collected by then.
  e.Acces->DefinirRappels(nullptr, [&] { return ++questions == 1; });
  EXPECT_EQ(TReponseVerification::Echec, e.Acces->CollecterEchecsRessources(0, collecte));
  ASSERT_NE(nullptr, collecte);
  // The collector still held two failures from the run before; one now shows that its content was
  // replaced and not added to.
  EXPECT_EQ(1u, collecte->begin()->second.size());
  EXPECT_EQ(0, e.Verif->Curseur());
  // An interrupted run stays marked as under way, unlike one that has reached its end.
  EXPECT_TRUE(e.Verif->ParcoursEnCours());
}

TEST(ParcoursVerificateur, ACheckThatCannotRunAnswersAnErrorNeverNoFailure) {
  TParcoursEssai e;
  e.Verif->FixerSourceRessources(nullptr);  // no base to read
  // The braces evaluate all four checks in order before the loop starts, so the error text read
  // afterwards is that of the last one.
  for (TReponseVerification r : {e.Acces->VerifierRessources(0), e.Acces->VerifierProfesseursAvecService(),
                                 e.Acces->VerifierClassesMatieres(), e.Acces->VerifierCours()}) {
    EXPECT_EQ(TReponseVerification::Erreur, r);
  }
  EXPECT_NE(std::string::npos, e.Acces->TexteErreur().find("source"));
}

TEST(ParcoursVerificateur, TheFacadeOfABaseReadsItThroughTheSourceInstalledInTheContext) {
  TContexteApplication contexte;
  essai::TSourceVerificateurEssai source;
  source.Numeros[4] = {3};
  TVerificateurAcces sans(contexte, 7);
  EXPECT_EQ(TReponseVerification::Erreur, sans.VerifierRessources(4));
  InstallerSourceVerificateur(contexte, 7, &source);
  EXPECT_EQ(&source, SourceVerificateur(contexte, 7));
  // Sources are kept by base number, so installing one for base 7 leaves base 8 without any.
  EXPECT_EQ(nullptr, SourceVerificateur(contexte, 8));
  TVerificateurAcces avec(contexte, 7);
  EXPECT_EQ(&source, avec.Verificateur()->SourceRessources());
  EXPECT_EQ(7u, avec.Verificateur()->Base());
  EXPECT_EQ(TReponseVerification::SansEchec, avec.VerifierRessources(4));  // a room without courses
  // Installing null takes the source back. The context holds a plain pointer and outlives the
  // local source, which is declared after it, so the entry has to go first.
  InstallerSourceVerificateur(contexte, 7, nullptr);
  EXPECT_EQ(nullptr, SourceVerificateur(contexte, 7));
}

// Class 8 in real zones: five days of two half-days of 4 steps; its courses of 2 steps
// are of subject 101, which may not come twice in a day; the child courses (3 steps) of
// father 30 last 3 steps together.
struct TMatieresReellesEssai {
  essai::TSourceVerificateurEssai Source;
  std::unique_ptr<TVerificateurAcces> Acces;
  explicit TMatieresReellesEssai(std::uint32_t nombreCours, std::uint32_t nombreEnfants = 0) {
    Source.Numeros[2] = {8};
    // Plain courses are numbered from 11 and children from 41, so more than 30 plain courses would
    // collide with the children's numbers.
    for (std::uint32_t i = 0; i < nombreCours; ++i) Source.AjouterCours(2, 8, 11 + i, 2).Matieres = {101};
    for (std::uint32_t i = 0; i < nombreEnfants; ++i) {
      TCoursRessourceLu& c = Source.AjouterCours(2, 8, 41 + i, 3);
      c.Matieres = {101};
      // Each child repeats its father's number and total duration, which is how the three are
      // recognised as one block of 3 steps and not 9.
      c.Pere = 30;
      c.DureePere = 3;
    }
    Source.AjouterContrainteMatiere(1, 8, 101, 101, 1);
    auto v = std::make_unique<TVerificateur>(1);
    TParametresVerificateur p;
    // The grid is stated three times and must agree: 5 days of 8 steps make 40 places, 0 to 39,
    // here, in the engine's dimensions and in the zones below.
    p.PasParJour = 8;
    p.DernierJour = 4;
    p.DernierePlace = 39;
    p.DemiJourneesTravaillees = 10;
    p.JourneesTravaillees = 5;
    p.GrilleMoteur.Dimensions.PlacesParJour = 8;
    p.GrilleMoteur.Dimensions.NombrePlaces = 40;
    v->FixerParametres(p);
    v->FixerSourceRessources(&Source);
    TGrilleZones g;
    g.PasParJour = 8;
    // Equal start and end give a break without width: it only splits the 8 steps into two
    // half-days of 4.
    g.DebutPause = 4;
    g.FinPause = 4;
    g.NombreJours = 5;
    v->ConstruireZones(g);
    // The verifier is fully set up before the move, since v is empty after it.
    Acces = std::make_unique<TVerificateurAcces>(std::move(v));
  }
};

TEST(ParcoursVerificateur, ClassesWithTheirSubjectConstraintsReportTheFailuresTheConstraintsCause) {
  // Five courses: one a day.
  TMatieresReellesEssai cinq(5);
  EXPECT_EQ(TReponseVerification::SansEchec, cinq.Acces->VerifierClassesMatieres());
  // Six courses fit the class's week but not one a day.
  TMatieresReellesEssai six(6);
  // Six courses of 2 steps need only 12 of the 40 places, so the class alone passes. The subject
  // rule allows one a day over five days, which leaves the sixth without a day.
  EXPECT_EQ(TReponseVerification::SansEchec, six.Acces->VerifierRessources(2));
  ASSERT_EQ(TReponseVerification::Echec, six.Acces->VerifierClassesMatieres()) << six.Acces->TexteErreur();
  const TVerificateurEchecAcces* echec = six.Acces->EchecCourant();
  ASSERT_NE(nullptr, echec);
  EXPECT_EQ(8u, echec->Numero);
  EXPECT_EQ(variantev::ClassesMatieres, echec->Variante);
  EXPECT_EQ(std::vector<std::uint32_t>{101}, essai::Numeros(*echec->Matieres));
  EXPECT_EQ(std::vector<std::uint32_t>{1}, essai::Numeros(*echec->Contraintes));
  // Twenty-one courses do not fit even without the constraint: the subject check does not
  // report it, the check of the class alone does.
  TMatieresReellesEssai trop(21);
  // Twenty-one courses need 42 steps and the week has 40, so the failure remains without the
  // constraint and is not blamed on it.
  EXPECT_EQ(TReponseVerification::SansEchec, trop.Acces->VerifierClassesMatieres());
  EXPECT_EQ(TReponseVerification::Echec, trop.Acces->VerifierRessources(2));
  // Three child courses of one father take one half-day of 3 steps together: with four
  // other courses, one a day.
  TMatieresReellesEssai groupe(4, 3);
  // The group counts as one: 4 courses and 1 block fill the five days exactly.
  EXPECT_EQ(TReponseVerification::SansEchec, groupe.Acces->VerifierClassesMatieres()) << groupe.Acces->TexteErreur();
  TMatieresReellesEssai groupeDeTrop(5, 3);
  // With five courses the block becomes a sixth item for five days. The class alone still has
  // room, so the failure is the constraint's.
  EXPECT_EQ(TReponseVerification::SansEchec, groupeDeTrop.Acces->VerifierRessources(2));
  ASSERT_EQ(TReponseVerification::Echec, groupeDeTrop.Acces->VerifierClassesMatieres());
  EXPECT_EQ(std::vector<std::uint32_t>{101}, essai::Numeros(*groupeDeTrop.Acces->EchecCourant()->Matieres));
}

TEST(ParcoursVerificateur, TheCourseRunChecksEachListedCourse) {
  TParcoursEssai e;
  e.Source.CoursListe = {61, 62, 63};
  e.Source.CoursBloques = {62, 63};
  e.Acces->DefinirRappels([&](std::int32_t p) { e.Progression.push_back(p); }, nullptr);
  EXPECT_EQ(TReponseVerification::Echec, e.Acces->VerifierCours());
  ASSERT_NE(nullptr, e.Acces->EchecCourant());
  // Course 61 passes and 62 is the first blocked one, so the run stops there and 63 is not
  // reached.
  EXPECT_EQ(62u, e.Acces->EchecCourant()->Numero);
  EXPECT_EQ(GenreEchecCours, e.Acces->EchecCourant()->GenreRessource);
  EXPECT_EQ(variantev::Cours, e.Acces->EchecCourant()->Variante);
  EXPECT_EQ(1, e.Verif->DernierEchec()->Curseur);
  EXPECT_EQ((std::vector<std::int32_t>{0, 33, 66}), e.Progression);

  std::unique_ptr<TCollecteEchecs> collecte;
  EXPECT_EQ(TReponseVerification::Echec, e.Acces->CollecterEchecsCours(collecte));
  ASSERT_NE(nullptr, collecte);
  std::vector<std::uint32_t> numeros;
  for (const auto& [type, echecs] : *collecte)
    for (const auto& x : echecs) numeros.push_back(x->Numero);
  // The collection is grouped by failure type, so its order need not follow the list of courses.
  std::sort(numeros.begin(), numeros.end());
  EXPECT_EQ((std::vector<std::uint32_t>{62, 63}), numeros);
  EXPECT_EQ(TReponseVerification::SansEchec, e.Acces->VerifierCours(61));
  EXPECT_EQ(TReponseVerification::SansEchec, e.Acces->VerifierCours(99));  // not listed: nothing to check
}

}  // namespace
