// Typing new council people column by column and changing existing ones, on a school built
// through the orders: the identification of homonyms, the field widths, refusals reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "meetings/ui/councils/models/SaisiePersonnesConseil.h"
#include "model/administration/Civilites.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationsRessourceEleve.h"

namespace brevanor {
namespace {

// Stands in for the dialogs that the entry row calls on: both identification calls log the typed
// name in Demandes and return the canned Reponse, and each refusal adds one to Refus_. A test sets
// Reponse, types columns through SaisirNouveau, then reads the returned step, Personne() and the
// stored record. Reponse stays in force until it is replaced, so it must be set before the name is
// typed. A default answer, neither cancelled nor with someone chosen, lets the entry go on to the
// next column.
struct TServicesSaisie : IServicesSaisiePersonnes {
  TIdentificationSaisie Reponse;
  std::vector<std::string> Demandes;
  int Refus_ = 0;
  TIdentificationSaisie IdentifierEleve(TNetBase*, const std::string& nom) override {
    return Demandes.push_back(nom), Reponse;
  }
  TIdentificationSaisie IdentifierResponsable(TNetBase*, const std::string& nom, std::uint32_t) override {
    return Demandes.push_back(nom), Reponse;
  }
  void Refus() override { ++Refus_; }
};

class SaisiePersonnesConseil : public test::EssaiSessionsConseil {
 protected:
  // The base fixture runs first because the school is built by orders on the Base it prepares.
  // ASSERT_TRUE stops here with the builder's own error text, since the next line reads the first
  // student that the builder made.
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.Matieres = 1;
    d.ElevesParClasse = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    // The council's class is taken from a real student, so a student created later can be compared
    // with it.
    Classe = TRelationRessourceEleve::ClasseDEleve(Base, Ecole.Eleves[0]);
  }
  essai::TEcoleConstruite Ecole;
  std::uint32_t Classe = 0;
  TServicesSaisie Services;
};

using S = TSaisiePersonneConseil;
using R = TSuiteSaisiePersonne;
using C = TChampPersonne;

TEST_F(SaisiePersonnesConseil, ANewPresidentOrParticipantIsMadeFromTheTrimmedNameAndFirstName) {
  // Both genres follow the same path: the name alone gives Continuer and the first name completes
  // the person. The row object is new on each pass while Services is shared by both.
  for (const std::uint8_t genre : {std::uint8_t{GPC_President}, std::uint8_t{GPC_Autre}}) {
    SCOPED_TRACE(int(genre));
    S s(Base, genre, Classe, Services);
    // A name made of blanks is empty once trimmed, so it gives Rien and leaves the row where it
    // was.
    EXPECT_EQ(s.SaisirNouveau(C::Nom, "   "), R::Rien);
    EXPECT_EQ(s.SaisirNouveau(C::Nom, "  Lefèvre "), R::Continuer);
    EXPECT_EQ(s.TexteNouveau(C::Nom), "Lefèvre");
    ASSERT_EQ(s.SaisirNouveau(C::Prenom, "Hélène"), R::Creee);
    EXPECT_EQ(TParticipantConseil::GetNom(Base, genre, s.Personne()), "Lefèvre");
    EXPECT_EQ(TParticipantConseil::GetPrenom(Base, genre, s.Personne()), "Hélène");
    EXPECT_EQ(s.TexteNouveau(C::Nom), "") << "the row is emptied once made";
    // The same person again is refused and reported; the row keeps what was typed.
    EXPECT_EQ(s.SaisirNouveau(C::Nom, "LEFÈVRE"), R::Continuer);
    // The duplicate is detected when the first name completes the pair, not when the name is
    // typed. "LEFÈVRE" matches the stored "Lefèvre", so the comparison ignores case, accented
    // letters included.
    EXPECT_EQ(s.SaisirNouveau(C::Prenom, "Hélène"), R::Refusee);
    EXPECT_EQ(Services.Refus_, 1);
    EXPECT_EQ(s.TexteNouveau(C::Prenom), "Hélène");
    // The counter belongs to the fixture, so without this reset the second genre would read 2
    // where 1 is expected.
    Services.Refus_ = 0;
  }
}

TEST_F(SaisiePersonnesConseil, NamesKeepTheirFieldWidthInCharacters) {
  struct Cas {
    std::uint8_t Genre;
    C Champ;
    std::uint32_t Largeur;
  };
  // The width depends on genre and column together: a name may hold 30 characters for a president,
  // 25 for a student and 20 for a guardian. A student has no room at all for a function, hence 0.
  for (const Cas c : {Cas{GPC_President, C::Nom, 30}, Cas{GPC_Eleve, C::Nom, 25}, Cas{GPC_ParentDEleve, C::Nom, 20},
                      Cas{GPC_ParentDEleve, C::Prenom, 25}, Cas{GPC_Autre, C::Fonction, 16},
                      Cas{GPC_Eleve, C::Fonction, 0}}) {
    EXPECT_EQ(LargeurChampPersonne(c.Genre, c.Champ), c.Largeur);
  }
  // A guardian's name of 24 accented letters keeps 20 of them, whole.
  Services.Reponse = {};
  S s(Base, GPC_ParentDEleve, Classe, Services);
  std::string nom;
  // In UTF-8 each "é" takes two bytes, so the 24 letters fill 48 bytes. A cut at 20 bytes would
  // keep 10 letters, and a cut at an odd byte would split one; the expected 20 letters take 40
  // bytes.
  for (int i = 0; i < 24; ++i) nom += "é";
  ASSERT_EQ(s.SaisirNouveau(C::Nom, nom), R::Continuer);
  std::string vingt;
  for (int i = 0; i < 20; ++i) vingt += "é";
  EXPECT_EQ(s.TexteNouveau(C::Nom), vingt);
  // An other participant's function is cut to 16 characters.
  S autre(Base, GPC_Autre, Classe, Services);
  ASSERT_EQ(autre.SaisirNouveau(C::Nom, "Blanc"), R::Continuer);
  ASSERT_EQ(autre.SaisirNouveau(C::Prenom, "Léa"), R::Creee);
  ASSERT_TRUE(autre.Modifier(autre.Personne(), C::Fonction, "Conseillère principale d'éducation"));
  TypeAutreParticipantConseil a;
  ASSERT_TRUE(TAutreParticipantConseil::LireArticle(Base, autre.Personne(), a));
  // "Conseillère" is 11 characters and the space makes 12, which leaves room for the 4 letters
  // "prin".
  EXPECT_EQ(LireTexteCourt(&a.Fonction), "Conseillère prin");
}

TEST_F(SaisiePersonnesConseil, ATypedStudentNameGoesToTheHomonymsFirst) {
  const std::uint32_t existant = Ecole.Eleves[0];
  const std::string nom = TParticipantConseil::GetNom(Base, GPC_Eleve, existant);
  S s(Base, GPC_Eleve, Classe, Services);
  // Cancelled: the new row is abandoned.
  Services.Reponse = {.Annulee = true};
  EXPECT_EQ(s.SaisirNouveau(C::Nom, nom), R::Abandonnee);
  EXPECT_EQ(s.TexteNouveau(C::Nom), "");
  // The cancellation emptied the row, so a birth date arriving alone has no name to go with.
  EXPECT_EQ(s.SaisirNouveau(C::DateNaissance, "", 40000), R::Rien) << "nothing to create";
  // An existing student taken: made a delegate, no student created.
  const std::size_t avant = TypeQo::NombreArticles(TEleve::Table(Base)->Curseur());
  Services.Reponse = {.Choisi = existant};
  ASSERT_EQ(s.SaisirNouveau(C::Nom, nom), R::Choisie);
  EXPECT_EQ(s.Personne(), existant);
  TypeEleve e;
  ASSERT_TRUE(TEleve::LireArticle(Base, existant, e));
  EXPECT_EQ(e.EstDelegue, 1);
  EXPECT_EQ(TypeQo::NombreArticles(TEleve::Table(Base)->Curseur()), avant);
  // None taken: name, first name and birth date make a delegate of the council's class.
  Services.Reponse = {};
  ASSERT_EQ(s.SaisirNouveau(C::Nom, "Zola"), R::Continuer);
  ASSERT_EQ(s.SaisirNouveau(C::Prenom, "Émile"), R::Continuer);
  // A student needs all three columns: the first name still answers Continuer, and it is the date,
  // passed as a number beside an empty text, that creates the record.
  ASSERT_EQ(s.SaisirNouveau(C::DateNaissance, "", 40000), R::Creee);
  ASSERT_TRUE(TEleve::LireArticle(Base, s.Personne(), e));
  EXPECT_EQ(LireTexteCourt(&e.Nom), "Zola");
  EXPECT_EQ(e.EstDelegue, 1);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(Base, s.Personne()), Classe);
  // Renamed and redated.
  ASSERT_TRUE(s.Modifier(s.Personne(), C::Nom, " Zolà "));
  ASSERT_TRUE(s.Modifier(s.Personne(), C::DateNaissance, "", 40001));
  ASSERT_TRUE(TEleve::LireArticle(Base, s.Personne(), e));
  EXPECT_EQ(LireTexteCourt(&e.Nom), "Zolà");
  EXPECT_EQ(e.Date, 40001);
  EXPECT_FALSE(s.Modifier(s.Personne(), C::Nom, "  ")) << "an empty text changes nothing";
  // Covers the whole test: neither the cancelled question nor the blank rename counts as a refusal
  // to report.
  EXPECT_EQ(Services.Refus_, 0);
}

TEST_F(SaisiePersonnesConseil, AGuardianIsTakenAmongHisHomonymsOrCreatedAParentDelegate) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerResponsable(Base, "Perrin", "Marc", "", TAccesResponsables::CiviliteVide(Base), &r));
  delete r;
  // The creation leaves the table's cursor on the new guardian, so his number must be read before
  // anything else moves it.
  const std::uint32_t marc = TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur());
  S s(Base, GPC_ParentDEleve, Classe, Services);
  TypeResponsable g;
  Services.Reponse = {.Choisi = marc};
  // The stub returns marc whatever name it receives, so this checks what is done with the choice,
  // not the search for homonyms. Demandes then shows that the name was passed on as typed, in
  // lower case.
  ASSERT_EQ(s.SaisirNouveau(C::Nom, "perrin"), R::Choisie);
  EXPECT_EQ(Services.Demandes.back(), "perrin");
  ASSERT_TRUE(TAccesResponsables::LireArticle(Base, marc, g));
  EXPECT_EQ(g.EstDelegue, 1);
  // "Nouveau responsable": the entry goes on and the first names create him.
  Services.Reponse = {};
  ASSERT_EQ(s.SaisirNouveau(C::Nom, "Perrin"), R::Continuer);
  EXPECT_EQ(s.SaisirNouveau(C::Prenom, "Julie"), R::Creee);
  // The new guardian has the same name as marc, so a different number shows that a second record
  // was made and marc was not reused.
  ASSERT_NE(s.Personne(), marc);
  ASSERT_TRUE(TAccesResponsables::LireArticle(Base, s.Personne(), g));
  EXPECT_EQ(LireTexteCourt(&g.Prenoms), "Julie");
  EXPECT_EQ(g.EstDelegue, 1);
  // Renamed, and given a civility.
  ASSERT_TRUE(s.Modifier(s.Personne(), C::Prenom, "Julie Anne"));
  TypeCivilite civ;
  EcrireTexteCourt(&civ.Libelle, 5, "Mme");
  if (!ChercherCiviliteParLibelle(Base, "Mme")) ASSERT_TRUE(CreerCiviliteSurModele(Base, civ, &r));
  delete r;
  const std::uint32_t mme = TypeQo::ArticleCourant(TableCivilite(Base)->Curseur());
  ASSERT_TRUE(s.ModifierCivilite(s.Personne(), mme));
  ASSERT_TRUE(TAccesResponsables::LireArticle(Base, s.Personne(), g));
  EXPECT_EQ(LireTexteCourt(&g.Prenoms), "Julie Anne");
  EXPECT_EQ(g.Civilite, mme);
  EXPECT_EQ(Services.Refus_, 0);
}

TEST_F(SaisiePersonnesConseil, ARefusedRenameIsReportedAndChangesNothing) {
  S s(Base, GPC_Autre, Classe, Services);
  ASSERT_EQ(s.SaisirNouveau(C::Nom, "Noir"), R::Continuer);
  ASSERT_EQ(s.SaisirNouveau(C::Prenom, "Eve"), R::Creee);
  // Kept aside because Personne() moves on to the next person as soon as the same row creates Ana.
  const std::uint32_t eve = s.Personne();
  ASSERT_EQ(s.SaisirNouveau(C::Nom, "Noir"), R::Continuer);
  ASSERT_EQ(s.SaisirNouveau(C::Prenom, "Ana"), R::Creee);
  // Ana already shares the name "Noir", so this first name alone would make her a duplicate of
  // Eve, again without regard to case.
  EXPECT_FALSE(s.Modifier(s.Personne(), C::Prenom, "EVE")) << "the same name and first name as Eve";
  EXPECT_EQ(Services.Refus_, 1);
  EXPECT_EQ(TParticipantConseil::GetPrenom(Base, GPC_Autre, s.Personne()), "Ana");
  EXPECT_EQ(TParticipantConseil::GetPrenom(Base, GPC_Autre, eve), "Eve");
  // Presidents: the rename and the civility act on the row's president, not on the current one.
  S p(Base, GPC_President, Classe, Services);
  ASSERT_EQ(p.SaisirNouveau(C::Nom, "Roy"), R::Continuer);
  ASSERT_EQ(p.SaisirNouveau(C::Prenom, "Jean"), R::Creee);
  const std::uint32_t roy = p.Personne();
  ASSERT_EQ(p.SaisirNouveau(C::Nom, "Vidal"), R::Continuer);
  ASSERT_EQ(p.SaisirNouveau(C::Prenom, "Paul"), R::Creee);
  // Vidal was created last and is what Personne() returns, yet the change names roy. A rename that
  // acted on the latest president would turn Vidal into Leroy, which the two reads below would
  // catch.
  ASSERT_TRUE(p.Modifier(roy, C::Nom, "Leroy"));
  EXPECT_EQ(TParticipantConseil::GetNom(Base, GPC_President, roy), "Leroy");
  EXPECT_EQ(TParticipantConseil::GetNom(Base, GPC_President, p.Personne()), "Vidal");
}

}  // namespace
}  // namespace brevanor
