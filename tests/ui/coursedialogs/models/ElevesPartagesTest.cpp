// Students shared by unlinked class parts, on a school built through the product's orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/OutilsOrdres.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/coursedialogs/models/ElevesPartages.h"

namespace brevanor {
namespace {

// Holds three part numbers: a and b are the first two parts of the school built by the parent, c
// is a part added in SetUp. A test typically assigns students, unlinks parts, and then builds the
// model, in that order, since the model works on the sharing it finds when constructed.
class ElevesPartagesEssai : public ::testing::Test, public essai::EcolePrecisions {
 protected:
  void SetUp() override {
    Construire();
    a = ecole.Parties[0];
    b = ecole.Parties[1];
    // A third part of the first class, in a partition of its own.
    TypePartition p;
    essai::detail::ecoleOrdresZero(p);
    TPartition::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 12, "Langues");
    p.Classe = ecole.Classes[0];
    const std::uint32_t partition = essai::detail::ecoleOrdresCreer(base, "PARTITION", "TOrdreCreerPartitionSurModele", p, ecole);
    TypePartieDeClasse m;
    essai::detail::ecoleOrdresZero(m);
    TAccesPartiesDeClasse::InitialiserArticle(m);
    EcrireTexteCourt(&m.Nom, LongueurNomPartieDeClasse, "LV");
    m.Classe = ecole.Classes[0];
    m.Partition = partition;
    c = essai::detail::ecoleOrdresCreer(base, "PARTIEDECLASSE", "TOrdreCreerPartieDeClasseSurModele", m, ecole);
    // A fatal failure in SetUp makes the test body be skipped, so no test runs with c at 0.
    ASSERT_NE(c, 0u) << ecole.Erreur;
  }
  void TearDown() override { Liberer(); }
  // Assigning a student to two parts links them, so this call is what creates an unlinked sharing:
  // after Eleve("Adam", {a, b}) and Delier(a, b), Adam is still in both parts but no link joins
  // them.
  void Delier(std::uint32_t x, std::uint32_t y) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(DelierLesParties(base, x, y, &r));
    brevanor::Liberer(r);
  }
  // Reads the base and not the model, so a box unticked in the model shows here after validation,
  // not before.
  bool Dans(std::uint32_t eleve, std::uint32_t partie) {
    return TRelationRessourceEleve::Numero(base, GenrePartieDeClasse, partie, eleve) != 0;
  }
  // The pair row of (x, y).
  std::size_t Paire(const TElevesPartages& m, std::uint32_t x, std::uint32_t y) {
    // The order of the parts counts: a pair stored as (a, b) is not found when asked for as (b,
    // a).
    for (std::size_t i = 0; i < m.Paires_().size(); ++i)
      if (m.Paires_()[i].Partie1 == x && m.Paires_()[i].Partie2 == y) return i;
    ADD_FAILURE() << "no pair " << x << " " << y;
    // 0 is also a valid index, so the recorded failure is the sign that nothing was found.
    return 0;
  }
  std::size_t Ligne(const TElevesPartages& m, std::size_t paire, std::uint32_t eleve) {
    // A student has a row in each pair that concerns him, so the search stays within one pair. The
    // result is an index into Eleves_(), not a position within the pair.
    for (const std::size_t i : m.ElevesDePaire(paire))
      if (m.Eleves_()[i].Eleve == eleve) return i;
    ADD_FAILURE() << "no row of " << eleve;
    return 0;
  }
  std::uint32_t a = 0, b = 0, c = 0;
};

TEST_F(ElevesPartagesEssai, LinkedOrNotSharingPartsGiveNoRow) {
  (void)Eleve("Adam", {a});
  (void)Eleve("Blanc", {b});
  (void)Eleve("Colin", {a, c});  // shared, but the assignment linked the parts
  const TElevesPartages m(base);
  EXPECT_FALSE(m.FenetreNecessaire());
  EXPECT_TRUE(m.Paires_().empty());
}

TEST_F(ElevesPartagesEssai, PairsStudentsAndStatesOfAnUnlinkedSharing) {
  const std::uint32_t s1 = Eleve("Adam", {a, b}), s2 = Eleve("Blanc", {a}), s3 = Eleve("Colin", {b});
  Delier(a, b);
  TElevesPartages m(base);
  ASSERT_TRUE(m.FenetreNecessaire());
  // Two rows for one pair: row 0 stands for the class and the other for (a, b). This is why the
  // pair's index is searched for rather than assumed.
  ASSERT_EQ(m.Paires_().size(), 2u);
  EXPECT_TRUE(m.Paires_()[0].EstClasse());
  const std::size_t p = Paire(m, a, b);
  EXPECT_EQ(m.Paires_()[p].Etat, PartageSansLien);
  // Part 2 only, part 1 only, then both.
  const std::vector<std::size_t> lignes = m.ElevesDePaire(p);
  ASSERT_EQ(lignes.size(), 3u);
  // Colin is in b, Blanc in a and Adam in both, so lignes[2] is the shared student in all the
  // steps below.
  EXPECT_EQ(m.Eleves_()[lignes[0]].Eleve, s3);
  EXPECT_EQ(m.Eleves_()[lignes[1]].Eleve, s2);
  EXPECT_EQ(m.Eleves_()[lignes[2]].Eleve, s1);
  EXPECT_EQ(m.NombreDansLesDeux(p), 1u);
  // Adam is still in two unlinked parts, which is enough to block the validation.
  EXPECT_FALSE(m.ValidationPossible());
  EXPECT_FALSE(m.EnNoir(lignes[2]));
  // The second argument names the box: 2 for the pair's first part, 3 for its second. Colin has
  // nothing shared to give up, so the toggle is refused.
  EXPECT_FALSE(m.BasculerAppartenance(lignes[0], 2)) << "a student in one part only";

  // Restoring the link: validation possible, the shared student in black; undoing it again.
  ASSERT_TRUE(m.BasculerLien(p));
  EXPECT_TRUE(m.ValidationPossible());
  EXPECT_TRUE(m.EnNoir(lignes[2]));
  ASSERT_TRUE(m.BasculerLien(p));
  EXPECT_EQ(m.Paires_()[p].Etat, PartageSansLien);

  // Unticking part 2 for the shared student resolves the pair.
  ASSERT_TRUE(m.BasculerAppartenance(lignes[2], 3));
  EXPECT_EQ(m.Paires_()[p].Etat, PartageResolu);
  EXPECT_TRUE(m.ValidationPossible());
  // The row stays in place after the unticking, so the same index ticks the part again and brings
  // the conflict back.
  ASSERT_TRUE(m.BasculerAppartenance(lignes[2], 3));
  EXPECT_EQ(m.Paires_()[p].Etat, PartageSansLien);
}

TEST_F(ElevesPartagesEssai, UntickingAPartChangesTheStudentInEveryPairSharingIt) {
  const std::uint32_t s = Eleve("Adam", {a, b, c});
  Delier(a, b);
  Delier(a, c);
  TElevesPartages m(base);
  const std::size_t ab = Paire(m, a, b), ac = Paire(m, a, c);
  ASSERT_TRUE(m.BasculerAppartenance(Ligne(m, ab, s), 2));  // out of a
  // Out of a, Adam remains in c, the second part of (a, c), so one toggle resolves both pairs. He
  // still shares b and c, but those were not unlinked and do not block the validation.
  EXPECT_EQ(m.Eleves_()[Ligne(m, ac, s)].Appartenance, DansPartie2);
  EXPECT_EQ(m.Paires_()[ac].Etat, PartageResolu);
  EXPECT_TRUE(m.ValidationPossible());
}

TEST_F(ElevesPartagesEssai, ValidationWritesRemovalsAndLinksAndANoKeepsTheStudent) {
  const std::uint32_t s1 = Eleve("Adam", {a, b}), s2 = Eleve("Blanc", {a, b});
  Delier(a, b);
  TElevesPartages m(base);
  const std::size_t p = Paire(m, a, b);
  ASSERT_TRUE(m.BasculerAppartenance(Ligne(m, p, s1), 3));
  ASSERT_TRUE(m.BasculerAppartenance(Ligne(m, p, s2), 3));
  ASSERT_TRUE(m.ValidationPossible());
  // One answer for each of the two removals, used in the order of the questions. The checks below
  // expect Adam to be asked about first (yes, he leaves b) and Blanc second (no, he stays).
  std::vector<bool> reponses{true, false};
  std::size_t question = 0;
  std::vector<std::string> refus;
  ASSERT_TRUE(m.Valider([&](const std::string&) { return reponses[question++]; },
                        [&](const std::string& t) { refus.push_back(t); }));
  EXPECT_EQ(question, 2u);
  EXPECT_TRUE(refus.empty());
  EXPECT_TRUE(Dans(s1, a));
  EXPECT_FALSE(Dans(s1, b));
  EXPECT_TRUE(Dans(s2, b)) << "a No keeps the student in the part";
}

TEST_F(ElevesPartagesEssai, RestoredLinkIsWritten) {
  (void)Eleve("Adam", {a, b});
  Delier(a, b);
  TElevesPartages m(base);
  ASSERT_TRUE(m.BasculerLien(Paire(m, a, b)));
  // No student is taken out and no refusal is expected, so both callbacks can be null.
  ASSERT_TRUE(m.Valider(nullptr, nullptr));
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, b));
  // A new model built from the base proves that the link was stored and not just held in m.
  EXPECT_FALSE(TElevesPartages(base).FenetreNecessaire());
}

TEST_F(ElevesPartagesEssai, RestoringALinkTakesPartTwoOutOfTheGroupsHoldingBoth) {
  (void)Eleve("Adam", {a, b});
  Delier(a, b);
  // A group made of both parts keeps them from being linked.
  TypeGroupe g;
  essai::detail::ecoleOrdresZero(g);
  TAccesGroupes::InitialiserArticle(base, g);
  EcrireTexteCourt(&g.Nom, 16, "Mixte");
  const std::uint32_t groupe = essai::detail::ecoleOrdresCreer(base, "GROUPE", "TOrdreCreerGroupeSurModele", g, ecole);
  ASSERT_NE(groupe, 0u) << ecole.Erreur;
  for (const std::uint32_t partie : {a, b}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, partie, GenrePartieDeClasse, &r));
    brevanor::Liberer(r);
  }
  // Confirms the obstacle exists before the model is asked to restore the link; otherwise the test
  // would pass without exercising the group's change.
  ASSERT_FALSE(TRelationPartiesDeClasse::LienPossible(base, a, b));
  TElevesPartages m(base);
  ASSERT_TRUE(m.BasculerLien(Paire(m, a, b)));
  ASSERT_TRUE(m.Valider(nullptr, nullptr));
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, b));
  EXPECT_TRUE(TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenrePartieDeClasse, a));
  // b is the second part of the pair, so it is the one that leaves the group while a stays.
  EXPECT_FALSE(TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenrePartieDeClasse, b));
  EXPECT_EQ(m.GroupesConcernes, std::set<std::uint32_t>{groupe});
}

TEST_F(ElevesPartagesEssai, ARefusedOrderUndoesTheWholeValidationAndIsTold) {
  const std::uint32_t s = Eleve("Adam", {a, b, c});
  Delier(a, b);
  Delier(a, c);
  TElevesPartages m(base);
  const std::size_t ab = Paire(m, a, b), ac = Paire(m, a, c);
  ASSERT_TRUE(m.BasculerAppartenance(Ligne(m, ab, s), 3));  // out of b
  // Two changes are now pending: Adam's removal from b, which can succeed, and the link between a
  // and c, which is about to become impossible.
  ASSERT_TRUE(m.BasculerLien(ac));
  // Part c goes before validation: its link cannot be restored.
  ASSERT_EQ(test::ExecuterOrdreCodes(OrdreSupprimerPartieDeClasse(base, c, false, true)), test::TTroisCodes{});
  std::vector<std::string> refus;
  EXPECT_FALSE(m.Valider([](const std::string&) { return true; }, [&](const std::string& t) { refus.push_back(t); }));
  EXPECT_EQ(refus.size(), 1u);
  EXPECT_TRUE(Dans(s, b)) << "the removal made before the refusal is undone";
}

TEST_F(ElevesPartagesEssai, ClosingWithoutValidationSwitchesManagementByStudentsOff) {
  // The flag is set directly so that there is something to switch off.
  base->Infos().InfosGestionEleves[0] = 1;
  EXPECT_TRUE(DesactiverGestionParEleves(base));
  EXPECT_EQ(base->Infos().InfosGestionEleves[0], 0);
  // Written through the settings order: the base is marked modified.
  EXPECT_TRUE(base->GetModifiee());
}

TEST_F(ElevesPartagesEssai, ReadOnlyChangesNothing) {
  const std::uint32_t s = Eleve("Adam", {a, b});
  Delier(a, b);
  TElevesPartages m(base);
  // The same setup lets these toggles succeed in the tests above, so the flag alone accounts for
  // the refusals.
  m.LectureSeule = true;
  const std::size_t p = Paire(m, a, b);
  EXPECT_FALSE(m.BasculerLien(p));
  EXPECT_FALSE(m.BasculerAppartenance(Ligne(m, p, s), 3));
  EXPECT_FALSE(m.ValidationPossible());
  EXPECT_FALSE(m.Valider(nullptr, nullptr));
}

}  // namespace
}  // namespace brevanor
