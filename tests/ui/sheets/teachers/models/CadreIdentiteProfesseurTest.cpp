// The teacher identity frame's model on a school built through the product's orders: loading
// creates nothing; an edit sets its record's flag and enables Validate (a name retyped in
// another letter case included, a change typed back kept enabled); texts cut to their field's
// width; the civility items; a place of birth that is no city's label; the orders of the
// copies in one transaction (the administrative record created only then), rolled back whole
// on a refusal.
#include <gtest/gtest.h>

#include "model/administration/Civilites.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "ui/sheets/teachers/models/CadreIdentiteProfesseur.h"
#include "ui/sheets/teachers/models/EcoleFichesProfesseurs.h"

namespace brevanor::test {
namespace {

using C = ChampIdentiteProfesseur;

// Exercises the identity model from typing to storing: edits go into modele.Copies, and
// Enregistrer sends the orders made from them in a single transaction. The member modele starts
// without a base, because the base is opened by Monter, so each test first assigns it a model
// built on base and then calls Charger. Etats collects what Validation reports through
// SurChangement. After a refusal the tests check the names, the administrative record and the
// saved bytes, then correct the same model and store again.
class CadreIdentiteProfesseurTest : public ::testing::Test, protected TEcoleFichesProfesseurs {
 protected:
  void SetUp() override {
    Monter();
    modele.Validation.SurChangement = [this](bool a) { Etats.push_back(a); };
  }
  void TearDown() override { Demonter(); }
  bool Enregistrer() {
    TTransactionCadre transaction(base);
    return transaction.Enregistrer(EnvoisIdentiteProfesseur(base, modele.Copies), TexteProfesseurExistant());
  }
  TModeleIdentiteProfesseur modele{nullptr};
  std::vector<bool> Etats;
};

TEST_F(CadreIdentiteProfesseurTest, ChargerNeCreeRienEtUneModificationActiveValider) {
  modele = TModeleIdentiteProfesseur(base);
  // Set on the model just assigned and before Charger, so that the state reported by the loading
  // is recorded too.
  modele.Validation.SurChangement = [this](bool a) { Etats.push_back(a); };
  const std::uint32_t p = Professeur(0);
  ASSERT_EQ(TInfosProfesseur::ChercherParProfesseur(base, p), 0u);
  modele.Charger(p);
  // 0 stands for "no administrative record yet". The copy already carries the teacher's number, so
  // a record created later from it belongs to the right teacher.
  EXPECT_EQ(modele.Copies.NumeroInfos, 0u);
  EXPECT_EQ(modele.Copies.Infos.Professeur, p);
  EXPECT_FALSE(modele.Validation.Active);
  AttendreBaseInchangee();

  const std::string nom = modele.Valeur(C::Nom);
  modele.SaisirTexte(C::Nom, nom);  // the same text: nothing
  EXPECT_FALSE(modele.Validation.Active);
  std::string autreCasse = nom;
  // The cast matters: tolower is undefined for a negative char, which an accented letter may give.
  // If the first character had no lower case, the ASSERT_NE below would stop the test, since it
  // would be typing the same text again.
  autreCasse[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(autreCasse[0])));
  ASSERT_NE(autreCasse, nom);
  modele.SaisirTexte(C::Nom, autreCasse);
  EXPECT_TRUE(modele.Copies.ProfesseurModifie);
  EXPECT_FALSE(modele.Copies.InfosModifiees);
  EXPECT_TRUE(modele.Validation.Active);
  modele.SaisirTexte(C::Nom, nom);  // typed back: still a change
  EXPECT_TRUE(modele.Validation.Active);
  EXPECT_TRUE(modele.Copies.ProfesseurModifie);
  // The false comes from Charger, the two true from the other letter case and from the name typed
  // back. The identical text reported nothing, and the second true shows that a change is reported
  // even when Validate is already enabled.
  EXPECT_EQ(Etats, (std::vector<bool>{false, true, true}));

  // The maiden name belongs to the administrative record, unlike the name.
  modele.SaisirTexte(C::NomJeuneFille, "MARTIN");
  EXPECT_TRUE(modele.Copies.InfosModifiees);
}

TEST_F(CadreIdentiteProfesseurTest, ChaqueTexteEstCoupeALaLargeurDeSonChamp) {
  modele = TModeleIdentiteProfesseur(base);
  modele.Charger(Professeur(0));
  struct Cas {
    C Champ;
    std::size_t Largeur;
  };
  for (const Cas& c : {Cas{C::Nom, 30}, Cas{C::NomJeuneFille, 30}, Cas{C::Prenom, 16}, Cas{C::NumeroInsee, 13},
                       Cas{C::Email, 60}}) {
    EXPECT_EQ(TModeleIdentiteProfesseur::Largeur(c.Champ), c.Largeur);
    // One character more than the field holds: for the first name, 17 typed and 16 kept. The INSEE
    // number takes letters here, as SaisirTexte cuts the text without asking for digits.
    const std::string long_(c.Largeur + 1, 'e');
    modele.SaisirTexte(c.Champ, long_);
    EXPECT_EQ(modele.Valeur(c.Champ), long_.substr(0, c.Largeur));
  }
}

TEST_F(CadreIdentiteProfesseurTest, CivilitesSansLaVideEtLieuDeNaissanceQuiNEstAucuneVille) {
  modele = TModeleIdentiteProfesseur(base);
  modele.Charger(Professeur(0));
  const std::vector<std::string> items = modele.ItemsCivilite();
  ASSERT_GE(items.size(), 2u);
  for (const std::string& i : items) EXPECT_FALSE(i.empty());
  EXPECT_EQ(modele.ItemCivilite(), -1);  // the teacher has the empty civility
  modele.ChoisirCivilite(1);
  // The whole list, with the empty civility at index 0. ItemsCivilite leaves that one out, so item
  // 1, counted from 0, is civilites[2].
  const TListeGenre civilites = RemplirListeGenre(TableCivilite(base), 3, 1);
  ASSERT_TRUE(civilites[0].first.empty());
  EXPECT_EQ(modele.Copies.Professeur.Civilite, civilites[2].second);  // item i: position i + 2
  EXPECT_EQ(modele.ItemCivilite(), 1);
  // No item chosen stores 0, which is also what the teacher had when -1 was read above.
  modele.ChoisirCivilite(-1);
  EXPECT_EQ(modele.Copies.Professeur.Civilite, 0u);

  // Written straight into the copy, as a place typed freely in the past would be found: it matches
  // no city, hence item -1.
  EcrireTexteCourt(&modele.Copies.Professeur.LieuNaissance, 30, "Atlantide");
  EXPECT_EQ(modele.ItemLieuNaissance(), -1);
  // Reading the address back from the editors must leave the place of birth alone, even when all
  // of them are empty.
  modele.LireAdresse({"", "", "", ""}, "", 0, 0);
  EXPECT_EQ(LireTexteCourt(&modele.Copies.Professeur.LieuNaissance), "Atlantide");
  modele.ChoisirLieuNaissance(0);  // label order: Brest first
  EXPECT_EQ(LireTexteCourt(&modele.Copies.Professeur.LieuNaissance), "Brest");
  EXPECT_EQ(modele.ItemLieuNaissance(), 0);
  // Takes a city's number, not an item: Villes follows the order of creation (Lyon, Brest, Nancy),
  // so index 2 is Nancy, while item 0 above was Brest.
  modele.ChoisirVilleNaissance(Villes[2]);
  EXPECT_EQ(LireTexteCourt(&modele.Copies.Professeur.LieuNaissance), "Nancy");
  // An empty date shows the second argument; a date already set is shown as it is.
  EXPECT_EQ(TModeleIdentiteProfesseur::DateAffichee(0, 45000), 45000);
  EXPECT_EQ(TModeleIdentiteProfesseur::DateAffichee(30000, 45000), 30000);
}

TEST_F(CadreIdentiteProfesseurTest, LesCopiesSontEnregistreesEnUneTransactionOuPasDuTout) {
  modele = TModeleIdentiteProfesseur(base);
  const std::uint32_t p = Professeur(0);
  modele.Charger(p);
  const std::string prenom = TAccesProfesseurs::GetPrenom(base, p);
  modele.SaisirTexte(C::Prenom, "Anne");
  modele.LireAdresse({"1 rue Haute", "", "", ""}, "69001", Villes[0], 0);
  modele.LireTelephones("0102030405", "0607080910", true);
  EXPECT_TRUE(modele.Copies.InfosModifiees);
  // A city that does not exist: the administrative record is refused, the teacher's change too.
  modele.Copies.Infos.Ville = 999;
  EXPECT_FALSE(Enregistrer());
  EXPECT_EQ(TAccesProfesseurs::GetPrenom(base, p), prenom);
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, p), 0u);
  ASSERT_EQ(Messages.size(), 1u);
  // The text given to Enregistrer is for a teacher that already exists; another cause of refusal
  // shows its own message.
  EXPECT_NE(Messages[0], TexteProfesseurExistant());
  AttendreBaseInchangee();

  // The refusal left the copies as edited, so correcting the city is enough: "Anne", the address
  // and the telephones are stored without being typed again.
  modele.Copies.Infos.Ville = Villes[0];
  ASSERT_TRUE(Enregistrer());
  EXPECT_EQ(TAccesProfesseurs::GetPrenom(base, p), "Anne");
  TypeInfosProfesseur lu;
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, TInfosProfesseur::ChercherParProfesseur(base, p), lu));
  EXPECT_EQ(LireTexteCourt(&lu.Adresse1), "1 rue Haute");
  EXPECT_EQ(LireTexteCourt(&lu.NumeroTel2), "0607080910");
  TypeProfesseur prof;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, prof));
  // LireTelephones feeds both records: the numbers go to the administrative one, the SMS consent
  // to the teacher's.
  EXPECT_EQ(prof.AccepteSMS, 1);
}

TEST_F(CadreIdentiteProfesseurTest, UnNomDejaPrisMontreLeProfesseurExisteEtNeGardeRien) {
  modele = TModeleIdentiteProfesseur(base);
  const std::uint32_t p = Professeur(0), q = Professeur(1);
  modele.Charger(p);
  const std::string nom = TAccesProfesseurs::GetNom(base, p);
  // The two teachers share a first name, so taking the other's name alone is enough to collide. If
  // the first names differed, the order could be accepted and the test would prove nothing.
  ASSERT_EQ(TAccesProfesseurs::GetPrenom(base, p), TAccesProfesseurs::GetPrenom(base, q));
  // A valid change to the administrative record, there to show that the refused name also prevents
  // that record from being created.
  modele.SaisirTexte(C::NomJeuneFille, "MARTIN");
  modele.SaisirTexte(C::Nom, TAccesProfesseurs::GetNom(base, q));
  EXPECT_FALSE(Enregistrer());
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Le professeur existe déjà");
  EXPECT_EQ(TAccesProfesseurs::GetNom(base, p), nom);
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, p), 0u);
  AttendreBaseInchangee();
  // A free name on the same model: the earlier refusal does not block the next attempt.
  modele.SaisirTexte(C::Nom, "DURAND");
  ASSERT_TRUE(Enregistrer());
  EXPECT_EQ(TAccesProfesseurs::GetNom(base, p), "DURAND");
}

}  // namespace
}  // namespace brevanor::test
