// The cancellations of courses: their creation's refusals, one cancellation per course and
// cause grown and shrunk by the week-by-week operations, the labels of the weeks a course
// really gets back, and the check that removes a temporary cancellation left behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/OutilsCours.h"
#include "model/OutilsVerification.h"
#include "model/absences/AnnulationsCours.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/EtiquetteCours.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "netbase/DeclarationsTables.h"

namespace brevanor::test {
namespace {

TypeDomaineHebdomadaire Semaines(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (std::int32_t s : semaines) d.Inclure(s);
  return d;
}

class AnnulationsCours : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    ASSERT_NE(TableAnnulationCours(base), nullptr);
    cours = CreerCours(Modele(3));
    ASSERT_NE(cours, 0u);
  }
  // The class of the error of a refused creation; empty when created.
  std::string Creer(std::uint32_t c, std::int32_t cause, const TypeDomaineHebdomadaire& semaines) {
    TResultat* r = CreerAnnulationCours(base, c, cause, semaines);
    const std::string classe = r != nullptr ? std::string(r->NomClasse()) : std::string();
    Liberer(r);
    return classe;
  }
  std::uint32_t Nombre() { return TableAnnulationCours(base)->NombreArticles(); }

  std::uint32_t cours = 0;
};

}  // namespace

TEST_F(AnnulationsCours, ACreationNeedsItsCourseItsAbsenceAndWeeks) {
  EXPECT_EQ(Creer(cours, 0, {}), "TErreurArgumentsInvalides");
  EXPECT_EQ(Creer(999, 0, Semaines({4})), "TErreurArticleInexistant");
  EXPECT_EQ(Creer(cours, 3, Semaines({4})), "TErreurArticleInexistant");  // no absence 3
  EXPECT_EQ(Nombre(), 0u);
  EXPECT_EQ(Creer(cours, -1, Semaines({4})), "");
  EXPECT_EQ(Creer(cours, -1, Semaines({5})), "TErreurCreation");
  EXPECT_EQ(Nombre(), 1u);
  EXPECT_EQ(DomaineAnnulation(base, cours, -1), Semaines({4}));
}

// Cancelling twice with one cause grows the one cancellation and answers the weeks it added;
// restoring answers the weeks given back; the last week's restoring deletes it. One order that
// adds and removes a week keeps it.
TEST_F(AnnulationsCours, OneCancellationPerCauseGrowsAndShrinks) {
  EXPECT_EQ(AnnulerSurDomaine(base, cours, 0, Semaines({4, 5})), Semaines({4, 5}));
  EXPECT_EQ(AnnulerSurDomaine(base, cours, 0, Semaines({5, 6})), Semaines({6}));
  EXPECT_EQ(AnnulerSurDomaine(base, cours, 0, Semaines({5})), TypeDomaineHebdomadaire{});
  EXPECT_EQ(AnnulerSurDomaine(base, cours, -1, Semaines({9})), Semaines({9}));
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_EQ(DomaineAnnuleDuCours(base, cours), Semaines({4, 5, 6, 9}));
  EXPECT_TRUE(DomaineAnnuleParAbsence(base, cours).EstVide());
  EXPECT_FALSE(EstAnnuleParAbsenceSemaine(base, cours, 4));
  const std::uint32_t parMain = ChercherAnnulationCours(base, cours, 0);
  ASSERT_EQ(ModifierDomainesAnnulationCours(base, {parMain}, Semaines({5}), Semaines({5})), nullptr);
  EXPECT_EQ(DomaineAnnulation(base, cours, 0), Semaines({4, 5, 6}));
  EXPECT_EQ(RetablirSurDomaine(base, cours, 0, Semaines({3, 4})), Semaines({4}));
  EXPECT_EQ(RetablirSurDomaine(base, cours, 7, Semaines({4})), TypeDomaineHebdomadaire{});
  EXPECT_EQ(RetablirSurDomaine(base, cours, 0, TypeDomaineHebdomadaire::AnneeEntiere()), Semaines({5, 6}));
  EXPECT_EQ(ChercherAnnulationCours(base, cours, 0), 0u);
  EXPECT_EQ(AnnulationsDuCours(base, cours).size(), 1u);
  TResultat* r = ModifierDomainesAnnulationCours(base, {parMain}, Semaines({5}), {});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(std::string(r->NomClasse()), "TErreurArticleInexistant");
  Liberer(r);
}

// A course cancelled on weeks 5 and 6, labelled on both: an order taking 5 and 6 off and giving
// 6 back leaves 6 cancelled; only week 5, really given back, loses its label.
TEST_F(AnnulationsCours, OnlyTheWeeksReallyGivenBackLoseTheirLabels) {
  TResultatParCode* rc = nullptr;
  ASSERT_TRUE(CreerEtiquettesCoursParDefaut(base, &rc)) << Codes(rc);
  const std::uint32_t etiquette = ListeEtiquettesCours(base).at(0).second;
  for (std::uint32_t semaine : {5u, 6u}) {
    ASSERT_TRUE(CreerRelationCoursEtiquette(base, cours, etiquette, semaine, &rc)) << Codes(rc);
  }
  ASSERT_EQ(AnnulerSurDomaine(base, cours, 0, Semaines({5, 6})), Semaines({5, 6}));
  ASSERT_EQ(ModifierDomainesAnnulationCours(base, {ChercherAnnulationCours(base, cours, 0)}, Semaines({5, 6}),
                                            Semaines({6})),
            nullptr);
  EXPECT_EQ(DomaineAnnulation(base, cours, 0), Semaines({6}));
  EXPECT_EQ(ChercherRelationCoursSemaine(base, cours, 5), 0u);
  EXPECT_NE(ChercherRelationCoursSemaine(base, cours, 6), 0u);
  EXPECT_NE(RetablirSurDomaine(base, cours, 0, Semaines({6})), TypeDomaineHebdomadaire{});
  EXPECT_EQ(ChercherRelationCoursSemaine(base, cours, 6), 0u);
}

// A temporary cancellation (-2) left in a base, and one on weeks its course does not have, are
// reported; the correction deletes the first and narrows the second.
TEST_F(AnnulationsCours, TheCheckRemovesTemporaryCancellationsAndNarrowsTheWeeks) {
  TNetGenre* t = TableAnnulationCours(base);
  TypeAnnulationCours a;
  a.Cours = cours;
  a.CauseAnnulation = CauseAnnulationTemporaireRestante;
  a.DomaineAnnulation = Semaines({4});
  std::uint32_t temporaire = 0;
  Liberer(t->Creer(&a, temporaire));
  ASSERT_NE(temporaire, 0u);
  TypeCours m = Modele(7);
  m.DomaineCours = Semaines({1, 2, 3});
  const std::uint32_t court = CreerCours(m);
  a.Cours = court;
  a.CauseAnnulation = 0;
  a.DomaineAnnulation = Semaines({3, 4});
  std::uint32_t large = 0;
  Liberer(t->Creer(&a, large));
  ASSERT_NE(large, 0u);
  const std::string rapport = VerifierTableGenre(t, true);
  EXPECT_NE(rapport.find("Annulation temporaire restée dans la base"), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("Domaine incorrecte pour l'AnnulationCours "), std::string::npos) << rapport;
  EXPECT_EQ(ChercherAnnulationCours(base, cours, CauseAnnulationTemporaireRestante), 0u);
  EXPECT_EQ(DomaineAnnulation(base, court, 0), Semaines({3}));
  EXPECT_EQ(VerifierTableGenre(t, false), "");
}

namespace {

// Two shares of a deleted course's dependants that write down what they are asked; the first
// may refuse the cancellations.
struct TJournalParts {
  static inline std::vector<std::string> Appels;
  static inline bool RefuserA = false;
};
template <char Nom>
class TPartJournal : public TPartLiensExternesCours {
 public:
  TResultat* SupprimerAnnulations(std::uint32_t cours) override {
    TJournalParts::Appels.push_back(std::string(1, Nom) + std::to_string(cours));
    return Nom == 'A' && TJournalParts::RefuserA ? Creer<TResultatParCode>(3u, 9u, cours) : nullptr;
  }
  std::string NomGroupeServicesGEP(std::uint32_t) override { return Nom == 'A' ? "" : std::string(1, Nom); }
};
template <char Nom>
std::unique_ptr<TPartLiensExternesCours> CreerPartJournal(TContexteApplication&, std::int32_t) {
  return std::make_unique<TPartJournal<Nom>>();
}
const char cleA = 0, cleB = 0;

}  // namespace

// Each share is asked once, in the order of registration, whoever registers it again; a
// refusal stops the others; a stand-in answers in place of the list until the links go.
TEST_F(AnnulationsCours, TheSharesOfADeletedCoursesDependantsAreAskedOnceEach) {
  constexpr std::int32_t autreBase = 7;
  TJournalParts::Appels.clear();
  TJournalParts::RefuserA = false;
  EXPECT_EQ(LiensExternesCours(contexte, autreBase), nullptr);
  InscrirePartLiensExternesCours(contexte, autreBase, &cleA, &CreerPartJournal<'A'>);
  InscrirePartLiensExternesCours(contexte, autreBase, &cleB, &CreerPartJournal<'B'>);
  InscrirePartLiensExternesCours(contexte, autreBase, &cleA, &CreerPartJournal<'A'>);
  ILiensExternesCours* liens = LiensExternesCours(contexte, autreBase);
  ASSERT_NE(liens, nullptr);
  EXPECT_EQ(liens->SupprimerAnnulations(4), nullptr);
  EXPECT_EQ(TJournalParts::Appels, (std::vector<std::string>{"A4", "B4"}));
  EXPECT_EQ(liens->NomGroupeServicesGEP(4), "B");

  TJournalParts::Appels.clear();
  TJournalParts::RefuserA = true;
  TResultat* refus = liens->SupprimerAnnulations(5);
  ASSERT_NE(refus, nullptr);
  Liberer(refus);
  EXPECT_EQ(TJournalParts::Appels, (std::vector<std::string>{"A5"}));

  TPartJournal<'C'> remplacant;
  InstallerLiensExternesCours(contexte, autreBase, &remplacant);
  EXPECT_EQ(LiensExternesCours(contexte, autreBase), &remplacant);
  InstallerLiensExternesCours(contexte, autreBase, nullptr);
  EXPECT_EQ(LiensExternesCours(contexte, autreBase), nullptr);
  TJournalParts::RefuserA = false;
}

// The tables of the base declared a second time, every share still runs once when a course is
// deleted, and the course's cancellations go with it, whatever their cause.
TEST_F(AnnulationsCours, ADeletedCourseTakesItsCancellationsAfterTheTablesAreDeclaredAgain) {
  TJournalParts::Appels.clear();
  InscrirePartLiensExternesCours(contexte, 0, &cleB, &CreerPartJournal<'B'>);
  base->DeclarerTablesDe(RegistreGenresTables());
  InscrirePartLiensExternesCours(contexte, 0, &cleB, &CreerPartJournal<'B'>);
  ASSERT_NE(TableAnnulationCours(base), nullptr);
  const std::uint32_t autre = CreerCours(Modele(7));
  ASSERT_EQ(Creer(cours, 0, Semaines({4})), "");
  ASSERT_EQ(Creer(cours, -1, Semaines({5, 6})), "");
  ASSERT_EQ(Creer(autre, 0, Semaines({4})), "");
  ASSERT_EQ(operationscours::SupprimerDependances(base, cours), nullptr);
  EXPECT_TRUE(AnnulationsDuCours(base, cours).empty());
  EXPECT_EQ(AnnulationsDuCours(base, autre).size(), 1u);
  EXPECT_EQ(TJournalParts::Appels, (std::vector<std::string>{"B" + std::to_string(cours)}));
}

}  // namespace brevanor::test
