// The selection entries on a school built through the product's orders: the password's
// validation and capitals, one confirmation for two elements or more (none for one), the orders'
// effects with the texts cut, only a hash stored for the password, the refusal shown and rolled
// back, the re-sort request, nothing in consultation, the room entry's starting value.
#include <gtest/gtest.h>

#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Salles.h"
#include "ui/coursedialogs/models/SaisiesSelection.h"
#include "ui/coursedialogs/models/SaisiesSelectionEssai.h"

namespace brevanor {
namespace {

// Joins the shared school to a gtest fixture. K holds pointers to the fixture's own Reglages and
// Affichages, so it is valid only as long as the fixture. gtest builds a new one for each TEST_F,
// so selections, scripted answers and recorded questions start empty.
class SaisiesSelectionEssai : public ::testing::Test, public essai::EcoleSaisiesSelection {
 protected:
  // Preparer has to come before any use of K: it builds the school first, then gives K the
  // resulting base.
  void SetUp() override { Preparer(); }
  void TearDown() override { Liberer(); }
  // Reads the record again from the base on each call, so a test sees what was stored. The check
  // is EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
  std::string InfosProf(std::uint32_t p) {
    TypeProfesseur t;
    EXPECT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
    return LireTexteCourt(&t.Infos);
  }
  std::string AbreviationProf(std::uint32_t p) {
    TypeProfesseur t;
    EXPECT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
    return LireTexteCourt(&t.AbreviationNom);
  }
};

TEST(SaisiesSelectionRegles, PasswordNeedsSixCharactersAndIsEnteredInCapitals) {
  struct Cas {
    std::uint8_t Mode;
    const char* Texte;
    bool Valide;
    const char* Valeur;
  };
  // Spaces at both ends go before the length is judged: "  abcde  " has nine characters but counts
  // as five and is refused. Over-long text is cut, not refused: sixteen letters become twelve for
  // a password, and "Dupontel" keeps five as a short name.
  const Cas cas[] = {
      {modesaisie::MotDePasse, "abcde", false, "ABCDE"},
      {modesaisie::MotDePasse, "abcdef", true, "ABCDEF"},
      {modesaisie::MotDePasse, "  abcde  ", false, "ABCDE"},
      {modesaisie::MotDePasse, " été12x ", true, "ÉTÉ12X"},
      {modesaisie::MotDePasse, "abcdefghijklmnop", true, "ABCDEFGHIJKL"},
      {modesaisie::Abreviation, "", true, ""},
      {modesaisie::Abreviation, "Dupontel", true, "Dupon"},
      {modesaisie::InfoLibre, "x", true, "x"},
  };
  // The value is computed even when validation fails ("abcde" still gives "ABCDE"), so a value
  // alone does not show that the entry was accepted.
  for (const Cas& c : cas) {
    EXPECT_EQ(ValidationSaisieRenseignementPossible(c.Mode, c.Texte), c.Valide) << c.Texte;
    EXPECT_EQ(ValeurSaisieRenseignement(c.Mode, c.Texte), c.Valeur) << c.Texte;
  }
  // One é and 45 e make 46 characters; 40 remain, the é counting as one of them.
  const std::string longue(45, 'e');
  EXPECT_EQ(ValeurSaisieRenseignement(modesaisie::InfoLibre, "é" + longue), "é" + std::string(39, 'e'));
  EXPECT_EQ(DescriptionSaisieRenseignement(7).CleTitre, DescriptionSaisieRenseignement(0).CleTitre);
  EXPECT_TRUE(DescriptionSaisieRenseignement(modesaisie::MotDePasse).MotDePasse);
  // The maximum itself is accepted and one more is refused.
  EXPECT_TRUE(ValeurSaisieSalleAdmise(false, NombreDOccurencesMaxSalle));
  EXPECT_FALSE(ValeurSaisieSalleAdmise(false, NombreDOccurencesMaxSalle + 1));
  EXPECT_FALSE(ValeurSaisieSalleAdmise(true, -1));
}

TEST_F(SaisiesSelectionEssai, InformationAsksOnceForSeveralElementsAndNotForOne) {
  const std::uint32_t p0 = ecole.Professeurs[0], p1 = ecole.Professeurs[1], p2 = ecole.Professeurs[2];
  Reglages.CritereTriProfesseurs = 30;
  Selectionner(genreaffichage::Professeurs, {p0, p1});
  // The first question consumes this No. The queue is then empty, so the same entry repeated below
  // gets the default Yes.
  Affichages.Reponses = {false};
  EXPECT_FALSE(AppliquerSaisieRenseignement(K, modesaisie::InfoLibre, "remplaçant"));
  EXPECT_EQ(InfosProf(p0), "");
  EXPECT_EQ(Reglages.ReTriProfesseursAFaire, 0);
  ASSERT_EQ(Affichages.Questions.size(), 1u);
  // Traduction returns its key unchanged, so the question is compared with the key, not with a
  // translated text.
  EXPECT_EQ(Affichages.Questions[0], "FicSaisieRenseignementConfirmerModifInfoLibre");

  EXPECT_TRUE(AppliquerSaisieRenseignement(K, modesaisie::InfoLibre, "remplaçant"));
  EXPECT_EQ(InfosProf(p0), "remplaçant");
  EXPECT_EQ(InfosProf(p1), "remplaçant");
  EXPECT_EQ(InfosProf(p2), "");
  EXPECT_EQ(Reglages.ReTriProfesseursAFaire, 1);
  EXPECT_EQ(Affichages.Actualisations.back(), 1);

  // Earlier questions are cleared so that an empty list proves this single-element entry asked
  // nothing.
  Selectionner(genreaffichage::Professeurs, {p2});
  Affichages.Questions.clear();
  EXPECT_TRUE(AppliquerSaisieRenseignement(K, modesaisie::Abreviation, "DURANDAL"));
  EXPECT_TRUE(Affichages.Questions.empty());
  EXPECT_EQ(AbreviationProf(p2), "DURAN");

  // Confirmations off: the question is not shown and the answer is Yes.
  K.AfficherConfirmations = false;
  Selectionner(genreaffichage::Classes, {ecole.Classes[0], ecole.Classes[1]});
  // This No is never consumed: with the question not shown, Question returns true before it looks
  // at the script.
  Affichages.Reponses = {false};
  EXPECT_TRUE(AppliquerSaisieRenseignement(K, modesaisie::InfoLibre, std::string(50, 'c')));
  EXPECT_EQ(Affichages.Questions.back(), "FicSaisieRenseignementConfirmerModifInfoLibre (non montree)");
  // Checks the second class, to show that the entry reached beyond the first element; 50
  // characters are cut to 40.
  EXPECT_EQ(TAccesClasses::TexteInfos(base, ecole.Classes[1]), std::string(40, 'c'));
  Selectionner(genreaffichage::Salles, {ecole.Salles[2]});
  EXPECT_TRUE(AppliquerSaisieRenseignement(K, modesaisie::InfoLibre, "labo"));
  EXPECT_EQ(TAccesSalles::GetInfos(base, ecole.Salles[2]), "labo");
  // The short name is the teachers' only.
  EXPECT_FALSE(AppliquerSaisieRenseignement(K, modesaisie::Abreviation, "X"));
}

TEST_F(SaisiesSelectionEssai, PasswordStoresOnlyTheHashOfTheCapitalsOnTeachersWithARecord) {
  const std::uint32_t p0 = ecole.Professeurs[0], p1 = ecole.Professeurs[1], p3 = ecole.Professeurs[3];
  // Only p0 and p1 get a record. p3 stays without one, for which ChercherParProfesseur returns 0.
  ASSERT_TRUE(CreerInfosProfesseur(base, p0));
  ASSERT_TRUE(CreerInfosProfesseur(base, p1));
  const std::uint32_t i0 = TInfosProfesseur::ChercherParProfesseur(base, p0);
  const std::uint32_t i1 = TInfosProfesseur::ChercherParProfesseur(base, p1);
  ASSERT_NE(i0, 0u);
  ASSERT_EQ(TInfosProfesseur::ChercherParProfesseur(base, p3), 0u);
  Selectionner(genreaffichage::Professeurs, {p0, p1, p3});
  // Five characters are refused before the confirmation, hence no question and no stored hash.
  EXPECT_FALSE(AppliquerSaisieRenseignement(K, modesaisie::MotDePasse, "abcde"));
  EXPECT_TRUE(Affichages.Questions.empty());
  EXPECT_FALSE(TMotDePasseHache::EstDefini(base, ProprietaireMotDePasse::InfosProfesseur, i0));

  EXPECT_TRUE(AppliquerSaisieRenseignement(K, modesaisie::MotDePasse, " abcdef "));
  EXPECT_EQ(Affichages.Questions.size(), 1u);
  for (const std::uint32_t i : {i0, i1}) {
    // Verifier distinguishes case, so the password must be put in capitals before it is checked;
    // the text as typed in small letters fails.
    EXPECT_TRUE(TMotDePasseHache::Verifier(base, ProprietaireMotDePasse::InfosProfesseur, i, "ABCDEF"));
    EXPECT_FALSE(TMotDePasseHache::Verifier(base, ProprietaireMotDePasse::InfosProfesseur, i, "abcdef"));
    const std::string h = TMotDePasseHache::Hachage(base, ProprietaireMotDePasse::InfosProfesseur, i);
    EXPECT_EQ(h.find("ABCDEF"), std::string::npos);
    TypeInfosProfesseur a;
    ASSERT_TRUE(TInfosProfesseur::LireArticle(base, i, a));
    // The string is built with an explicit size so that the search covers the whole record and
    // does not stop at a zero byte.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&a), sizeof a).find("ABCDEF"), std::string::npos);
  }
  // No record is made for the teacher without one.
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, p3), 0u);
}

TEST_F(SaisiesSelectionEssai, RefusedOrderIsShownAndChangesNothing) {
  // p0 is valid and comes first in the selection, so its information staying empty shows that the
  // refusal leaves no partial change.
  const std::uint32_t p0 = ecole.Professeurs[0];
  // A selected element whose teacher is gone: the teachers' order refuses the array.
  Selectionner(genreaffichage::Professeurs, {p0, 9999});
  EXPECT_FALSE(AppliquerSaisieRenseignement(K, modesaisie::InfoLibre, "perdu"));
  EXPECT_EQ(InfosProf(p0), "");
  ASSERT_EQ(Affichages.Informations.size(), 1u);
  EXPECT_FALSE(Affichages.Informations[0].empty());
}

TEST_F(SaisiesSelectionEssai, NothingInConsultationAndRoomEntryStartsFromTheCurrentRoom) {
  Affichages.Consultation = true;
  // Two elements would normally bring up a confirmation; the empty question list shows that
  // consultation stops the entry before that point.
  Selectionner(genreaffichage::Professeurs, {ecole.Professeurs[0], ecole.Professeurs[1]});
  EXPECT_FALSE(AppliquerSaisieRenseignement(K, modesaisie::InfoLibre, "x"));
  EXPECT_TRUE(Affichages.Questions.empty());
  EXPECT_EQ(InfosProf(ecole.Professeurs[0]), "");

  Affichages.Consultation = false;
  // With no room selected yet, the starting value is 0.
  EXPECT_EQ(ValeurInitialeSaisieSalle(K, true), 0u);
  // Only the rooms' selection is filled; the current display is still the teachers', so the room
  // entry does not depend on it.
  Affichages.Selections[genreaffichage::Salles] = {ecole.Salles[1], ecole.Salles[0]};
  EXPECT_EQ(SallesSelectionSaisie(K), (std::vector<std::uint32_t>{ecole.Salles[1], ecole.Salles[0]}));
  // The selection keeps its order, and its first room, Salles[1], supplies the starting capacity.
  EXPECT_EQ(ValeurInitialeSaisieSalle(K, true), TAccesSalles::GetCapacite(base, ecole.Salles[1]));
  EXPECT_EQ(ValeurInitialeSaisieSalle(K, false), 1u);
}

}  // namespace
}  // namespace brevanor
