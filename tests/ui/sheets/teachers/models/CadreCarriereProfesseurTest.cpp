// The teacher career frame's model on a school built through the product's orders: loading
// creates nothing; item 0 of every list stores the kind's empty article; the picker's proposal
// taken back on an empty date keeps it empty, another date sets the flag of its own record; the
// texts are cut to 60 characters; a mark that is no number is refused; in consultation nothing
// changes; the orders create the administrative record only when it changed; the support's text.
#include <gtest/gtest.h>

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/administration/ListesLibellees.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Grades.h"
#include "platform/Dates.h"
#include "ui/sheets/teachers/models/CadreCarriereProfesseur.h"
#include "ui/sheets/teachers/models/EcoleFichesProfesseurs.h"

namespace brevanor::test {
namespace {

using L = ListeCarriere;
using D = DateCarriere;

// Drives the career model against a real base: a test loads a teacher, edits through Choisir,
// SaisirDate, SaisirTexte or SaisirNote, then reads back the shown values and the two flags in
// Copies. Edits stay in Copies, split between the teacher's record and the administrative one,
// until Enregistrer turns them into orders. SetUp gives the grade, assignment, service and
// discipline lists an article of their own, so that item 1 can be chosen in each.
// AttendreBaseInchangee compares with the last Sauver, so whatever prepares the base has to come
// before that call.
class CadreCarriereProfesseurTest : public ::testing::Test, protected TEcoleFichesProfesseurs {
 protected:
  void SetUp() override {
    Monter();
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerGrade(base, "Certifié", &r));
    // Each creation hands its result back through r, which is freed here before the next call
    // writes over the pointer.
    Liberer(r);
    ASSERT_TRUE(TListeLibellee::Creer(GenreModaliteAffectation, base, "Mutation", &r));
    Liberer(r);
    ASSERT_TRUE(TListeLibellee::Creer(GenreModaliteService, base, "Service essai", &r));
    Liberer(r);
    ASSERT_TRUE(CreerDiscipline(base, "MATHS", &r));
    Liberer(r);
    // Monter has already saved once, but the four creations changed the base since. Without this
    // second save the modified mark and the kept bytes would be out of date, and
    // AttendreBaseInchangee would fail in tests that store nothing.
    Sauver();
  }
  void TearDown() override { Demonter(); }
  // The orders are built from the copies at the moment of the call, so edits made to the model
  // afterwards need another call. False means that the transaction was refused.
  bool Enregistrer(const TModeleCarriereProfesseur& m) {
    TTransactionCadre transaction(base);
    return transaction.Enregistrer(EnvoisCarriereProfesseur(base, m.Copies), TexteProfesseurExistant());
  }
};

// One model goes through all five lists, each taken from item 0 to item 1 and back, so the flags
// read after the loop are the sum of ten choices.
TEST_F(CadreCarriereProfesseurTest, LItemZeroDeChaqueListeStockeLArticleVide) {
  TModeleCarriereProfesseur m(base, false);
  m.Charger(Professeur(0));
  EXPECT_EQ(m.Copies.NumeroInfos, 0u);
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, Professeur(0)), 0u);
  // The first item and the empty article of each list.
  const struct {
    L Liste;
    std::string Aucun;
    std::uint32_t Vide;
  } cas[] = {
      {L::Grade, TraduireOuCle("FicAffInfosProfesseurIdentAucun"), NumeroGradeVide()},
      {L::Echelon, " ", 0},
      {L::Discipline, TraduireOuCle("FicAffInfosProfesseurIdentAucune"), TDiscipline::NumeroVide(base)},
      {L::ModaliteAffectation, TraduireOuCle("FicAffInfosProfesseurIdentAucune"),
       TListeLibellee::NumeroVide(GenreModaliteAffectation, base)},
      {L::ModaliteService, TraduireOuCle("FicAffInfosProfesseurIdentAucune"),
       TListeLibellee::NumeroVide(GenreModaliteService, base)},
  };
  // The empty discipline is an article with a number of its own. Storing a plain 0 for "none"
  // would therefore differ from c.Vide, and the loop would catch it.
  ASSERT_NE(TDiscipline::NumeroVide(base), 0u);
  for (const auto& c : cas) {
    SCOPED_TRACE("liste " + std::to_string(static_cast<int>(c.Liste)));
    const TListeGenre& items = m.Items(c.Liste);
    // Stops the test before items[1] is read from a list that holds nothing but its none item.
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0].first, c.Aucun);
    EXPECT_EQ(m.Item(c.Liste), 0);
    m.Choisir(c.Liste, 1);
    EXPECT_EQ(m.Valeur(c.Liste), items[1].second);
    EXPECT_NE(m.Valeur(c.Liste), c.Vide);
    EXPECT_EQ(m.Item(c.Liste), 1);
    m.Choisir(c.Liste, 0);
    EXPECT_EQ(m.Valeur(c.Liste), c.Vide);
    EXPECT_EQ(m.Item(c.Liste), 0);
  }
  // The blank item and eleven steps. The step list has no articles behind it: its item number is
  // itself the value stored, so item 7 stores 7.
  EXPECT_EQ(m.Items(L::Echelon).size(), 12u);
  // The grades in name order after the none item.
  const TListeGenre& grades = m.Items(L::Grade);
  // The none item keeps the first place whatever its text, so the order is checked from the second
  // item on.
  EXPECT_TRUE(std::is_sorted(grades.begin() + 1, grades.end()));
  EXPECT_TRUE(std::any_of(grades.begin() + 1, grades.end(), [](const auto& g) { return g.first == "Certifié"; }));
  // The discipline shown as name, blanks and label.
  EXPECT_EQ(m.Items(L::Discipline)[1].first.find(TDiscipline::GetNom(base, m.Items(L::Discipline)[1].second)), 0u);
  // Every list is back on its empty article, yet the flag and Validate stay set: a choice counts
  // as a change even when a later one undoes it. All five values belong to the administrative
  // record, hence no change on the teacher's.
  EXPECT_TRUE(m.Copies.InfosModifiees);
  EXPECT_FALSE(m.Copies.ProfesseurModifie);
  EXPECT_TRUE(m.Validation.Active);
  AttendreBaseInchangee();
}

// The time of day in maintenant (0.4) makes it differ from any whole date, so a picked day cannot
// be mistaken for the proposal. On an empty date the model proposes maintenant; once 1 September
// 2021 is stored, it proposes that day instead.
TEST_F(CadreCarriereProfesseurTest, LesDatesDuSelecteur) {
  const double maintenant = platform::EncoderDate(2026, 12, 30) + 0.4;
  const double jour = platform::EncoderDate(2021, 9, 1);
  const struct {
    D Date;
    bool SurProfesseur;
  } cas[] = {{D::Grade, false}, {D::Echelon, true}, {D::Affectation, false}, {D::Inspection, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Date));
    // A new model for each date, since a flag set by the previous case would hide which record
    // this one touches.
    TModeleCarriereProfesseur m(base, false);
    m.Charger(Professeur(1));
    EXPECT_EQ(m.DateProposee(c.Date, maintenant), maintenant);
    // The proposal taken back unchanged on an empty date: still no date, nothing changed.
    m.SaisirDate(c.Date, maintenant, maintenant);
    EXPECT_EQ(m.Date(c.Date), 0);
    EXPECT_FALSE(m.Validation.Active);
    EXPECT_EQ(m.TexteDate(c.Date), "");
    m.SaisirDate(c.Date, jour, maintenant);
    EXPECT_EQ(m.Date(c.Date), jour);
    EXPECT_EQ(m.DateProposee(c.Date, maintenant), jour);
    EXPECT_EQ(m.Copies.ProfesseurModifie, c.SurProfesseur);
    EXPECT_EQ(m.Copies.InfosModifiees, !c.SurProfesseur);
    EXPECT_EQ(m.TexteDate(c.Date), platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, jour));
    EXPECT_NE(std::string(TModeleCarriereProfesseur::CleTitre(c.Date)).find("WinAffVSProfesseurTitreSaisie"), std::string::npos);
  }
}

TEST_F(CadreCarriereProfesseurTest, TextesCoupesEtNote) {
  TModeleCarriereProfesseur m(base, false);
  m.Charger(Professeur(2));
  // 61 characters, the Z being the one too many. The accent shows that the cut counts characters:
  // where é takes two bytes, a cut at 60 bytes would also lose the last a.
  const std::string long61 = "é" + std::string(59, 'a') + "Z";
  m.SaisirTexte(TexteCarriere::Diplome, long61);
  EXPECT_EQ(m.Texte(TexteCarriere::Diplome), "é" + std::string(59, 'a'));
  m.SaisirTexte(TexteCarriere::NomInspecteur, "M. Martin");
  EXPECT_EQ(m.Texte(TexteCarriere::NomInspecteur), "M. Martin");
  EXPECT_TRUE(m.Copies.ProfesseurModifie);
  EXPECT_FALSE(m.Copies.InfosModifiees);

  EXPECT_EQ(m.TexteNote(), "0.00");
  EXPECT_FALSE(m.SaisirNote("1a.5"));
  EXPECT_EQ(m.Copies.Professeur.NoteInspection, 0);
  // The comma is accepted as the decimal mark, while the text shown has a point and two decimals.
  // 12.5 has an exact binary form, so comparing for equality holds.
  EXPECT_TRUE(m.SaisirNote("12,5"));
  EXPECT_EQ(m.Copies.Professeur.NoteInspection, 12.5);
  EXPECT_EQ(m.TexteNote(), "12.50");
  EXPECT_EQ(m.TexteEditionNote(), "12.50");

  // Stored by the teacher's order alone: no administrative record is made.
  ASSERT_TRUE(Enregistrer(m));
  TypeProfesseur lu;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, Professeur(2), lu));
  EXPECT_EQ(LireTexteCourt(&lu.Diplome), "é" + std::string(59, 'a'));
  EXPECT_EQ(lu.NoteInspection, 12.5);
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, Professeur(2)), 0u);
}

// The second constructor argument puts the model in consultation. Each value given here would be
// accepted in edition, 1000 differing from the proposal 2000 and "10" being a number, so the mode
// alone explains that nothing is kept.
TEST_F(CadreCarriereProfesseurTest, EnConsultationRienNeChange) {
  TModeleCarriereProfesseur m(base, true);
  m.Charger(Professeur(0));
  m.Choisir(L::Grade, 1);
  m.Choisir(L::Echelon, 4);
  m.SaisirDate(D::Echelon, 1000, 2000);
  m.SaisirTexte(TexteCarriere::Diplome, "Agrégation");
  EXPECT_FALSE(m.SaisirNote("10"));
  EXPECT_EQ(m.Valeur(L::Grade), 0u);
  EXPECT_EQ(m.Valeur(L::Echelon), 0u);
  EXPECT_EQ(m.Date(D::Echelon), 0);
  EXPECT_EQ(m.Texte(TexteCarriere::Diplome), "");
  EXPECT_FALSE(m.Copies.ProfesseurModifie);
  EXPECT_FALSE(m.Copies.InfosModifiees);
  EXPECT_FALSE(m.Validation.Active);
  // Nothing to store: no order, the base as saved.
  EXPECT_TRUE(EnvoisCarriereProfesseur(base, m.Copies).empty());
  AttendreBaseInchangee();
}

// Grade and service mode store the number of the article behind the chosen item, whereas the step
// stores 7 itself. The assignment mode is not chosen and must come back on item 0.
TEST_F(CadreCarriereProfesseurTest, LesOrdresCreentLaFicheAdministrativeEtLaRelisent) {
  const std::uint32_t p = Professeur(2);
  TModeleCarriereProfesseur m(base, false);
  m.Charger(p);
  m.Choisir(L::Grade, 1);
  m.Choisir(L::Echelon, 7);
  m.Choisir(L::ModaliteService, 1);
  ASSERT_TRUE(Enregistrer(m));
  const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, p);
  ASSERT_NE(n, 0u);
  TypeInfosProfesseur a;
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, n, a));
  EXPECT_EQ(a.Grade, m.Items(L::Grade)[1].second);
  EXPECT_EQ(a.EchelonGrade, 7u);
  EXPECT_EQ(a.ModaliteService, m.Items(L::ModaliteService)[1].second);
  // Loaded again, the frame shows what is stored.
  TModeleCarriereProfesseur relu(base, false);
  relu.Charger(p);
  EXPECT_EQ(relu.Copies.NumeroInfos, n);
  EXPECT_EQ(relu.Item(L::Grade), 1);
  EXPECT_EQ(relu.Item(L::Echelon), 7);
  EXPECT_EQ(relu.Item(L::ModaliteService), 1);
  EXPECT_EQ(relu.Item(L::ModaliteAffectation), 0);
}

TEST(TexteSupportTest, PrincipalSecondaireGele) {
  EXPECT_EQ(TexteSupport(0), TraduireOuCle("WinAffVSProfesseurPrincipal"));
  EXPECT_EQ(TexteSupport(1), TraduireOuCle("WinAffVSProfesseurSecondaire"));
  EXPECT_EQ(TexteSupport(2), TraduireOuCle("WinAffVSProfesseurGele"));
  // Values beyond 2 give the same text as 2.
  EXPECT_EQ(TexteSupport(5), TraduireOuCle("WinAffVSProfesseurGele"));
  // Makes sure the first two texts really differ; the equalities above would also hold if both
  // keys gave one text.
  EXPECT_NE(TexteSupport(0), TexteSupport(1));
}

}  // namespace
}  // namespace brevanor::test
