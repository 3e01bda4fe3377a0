// The student identity frame's model on a school built by orders: texts cut to their widths
// and the editors limited to them, Validate and the modified flag after each edit (a first
// name validated unchanged enables Validate, a family name does not), the national number's
// check, the lists' none items and the nationality order, the address and phone read back,
// and the store of the values in one transaction that a refusal rolls back whole.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "model/courses/ElevesRecherche.h"
#include "ui/sheets/models/CadreEnDialogue.h"
#include "ui/sheets/students/models/CadreIdentiteEleve.h"
#include "ui/sheets/students/models/EcoleFichesEleves.h"

namespace brevanor::test {
namespace {

class CadreIdentiteEleveTest : public ::testing::Test, protected TEcoleFichesEleves {
 protected:
  void SetUp() override { Monter(); }
  void TearDown() override { Demonter(); }
  TModeleIdentiteEleve Charge(std::size_t i) {
    TModeleIdentiteEleve m(base);
    m.Charger(Eleves.at(i), IdentiteDeEleve(Fiche(i)));
    m.ControleNumeroNational = ControleNumeroNationalBase(base);
    return m;
  }
};

TEST_F(CadreIdentiteEleveTest, TextesCoupesEtValidationSelonLeChamp) {
  using C = ChampIdentiteEleve;
  EXPECT_EQ(TModeleIdentiteEleve::LimiteEditeur(C::Nom), 25u);
  EXPECT_EQ(TModeleIdentiteEleve::LimiteEditeur(C::Prenom3), 25u);
  EXPECT_EQ(TModeleIdentiteEleve::LimiteEditeur(C::Email), 60u);
  EXPECT_EQ(TModeleIdentiteEleve::LimiteEditeur(C::NumeroNational), 13u);
  struct Cas {
    C champ;
    std::string texte;
    bool affiche, valide, modifie;
    std::string stocke;
  };
  const std::string long26(26, 'x'), long61(61, 'm');
  const Cas cas[] = {
      {C::Nom, "MARTIN", false, false, false, "MARTIN"},             // unchanged family name: nothing
      {C::Prenom, "Léa Anne", true, true, false, "Léa Anne"},        // unchanged first name: Validate only
      {C::Prenom2, "", true, true, false, ""},
      {C::Nom, long26, true, true, true, std::string(25, 'x')},      // 26 typed, 25 kept
      {C::Email, long61, true, true, true, std::string(60, 'm')},
      {C::Prenom3, "Émilie", true, true, true, "Émilie"},
  };
  for (const Cas& c : cas) {
    TModeleIdentiteEleve m = Charge(0);
    EXPECT_EQ(m.SaisirTexte(c.champ, c.texte), c.affiche) << c.texte;
    EXPECT_EQ(m.Validation.Active, c.valide) << c.texte;
    EXPECT_EQ(m.Modifie, c.modifie) << c.texte;
    EXPECT_EQ(m.Valeur(c.champ), c.stocke);
  }
}

TEST_F(CadreIdentiteEleveTest, NumeroNationalVideToujoursAccepteEtCeluiDUnAutreRefuse) {
  {
    TModeleIdentiteEleve autre = Charge(1);
    ASSERT_TRUE(autre.SaisirTexte(ChampIdentiteEleve::NumeroNational, "123456789AB"));
    TTransactionCadre t(base);
    ASSERT_TRUE(t.Enregistrer(EnvoisIdentiteEleve(base, Eleves[1], autre.Valeurs), TexteEleveExistant()));
  }
  TModeleIdentiteEleve m = Charge(0);
  EXPECT_FALSE(m.SaisirTexte(ChampIdentiteEleve::NumeroNational, "123456789AB"));
  EXPECT_TRUE(m.Refus);
  EXPECT_EQ(m.Valeur(ChampIdentiteEleve::NumeroNational), "");
  EXPECT_FALSE(m.Validation.Active);
  EXPECT_TRUE(m.SaisirTexte(ChampIdentiteEleve::NumeroNational, "999"));
  EXPECT_FALSE(m.Refus);
  // Back to empty (the third student's is empty too): accepted.
  EXPECT_TRUE(m.SaisirTexte(ChampIdentiteEleve::NumeroNational, ""));
  EXPECT_FALSE(m.Refus);
  EXPECT_EQ(m.Valeur(ChampIdentiteEleve::NumeroNational), "");
  // The holder itself may keep its number.
  TModeleIdentiteEleve titulaire = Charge(1);
  EXPECT_FALSE(titulaire.SaisirTexte(ChampIdentiteEleve::NumeroNational, "123456789AB"));
  EXPECT_FALSE(titulaire.Refus);
}

TEST_F(CadreIdentiteEleveTest, ListesAucunEtOrdreDesNationalites) {
  TModeleIdentiteEleve m = Charge(0);
  ASSERT_EQ(m.PaysNaissance().size(), 3u);
  EXPECT_EQ(m.PaysNaissance()[0].first, "Aucun");
  EXPECT_EQ(m.PaysNaissance()[1].first, "Allemagne");
  // Nationalities in their own order: "Belge" before "Zélandaise".
  ASSERT_EQ(m.Nationalites().size(), 3u);
  EXPECT_EQ(m.Nationalites()[1].second, Pays[1]);
  EXPECT_EQ(m.Nationalites()[2].second, Pays[0]);
  m.ChoisirNationalite(2);
  EXPECT_EQ(m.Valeurs.PaysNat, Pays[0]);
  EXPECT_EQ(m.ItemNationalite(), 2);
  m.ChoisirPaysNaissance(1);
  EXPECT_EQ(m.Valeurs.PaysNaissance, Pays[0]);
  m.ChoisirPaysNaissance(0);  // "Aucun"
  EXPECT_EQ(m.Valeurs.PaysNaissance, 0u);
  EXPECT_EQ(m.ItemPaysNaissance(), 0);
  EXPECT_EQ(m.Villes()[0].first, "Aucune");
  m.ChoisirReferenceVilleNaissance(Villes[2]);
  EXPECT_EQ(m.Villes()[static_cast<std::size_t>(m.ItemVilleNaissance())].first, "Nancy");
  EXPECT_TRUE(m.Modifie);

  // A choice that changes nothing still enables Validate, the flag stays clear.
  TModeleIdentiteEleve n = Charge(1);
  n.ChoisirPaysNaissance(0);
  n.ChoisirSexe(false);
  EXPECT_TRUE(n.Validation.Active);
  EXPECT_FALSE(n.Modifie);
  n.ChoisirSexe(true);
  EXPECT_TRUE(n.Modifie);
}

TEST_F(CadreIdentiteEleveTest, AdresseEtTelephoneCoupesALeurLargeur) {
  TModeleIdentiteEleve m = Charge(0);
  m.LireAdresse({"", "", "", ""}, "", 0, 0);
  m.LireTelephone("", false);
  EXPECT_FALSE(m.Modifie);
  m.LireAdresse({std::string(40, 'r'), "", "", ""}, "69003123", Villes[0], Pays[1]);
  EXPECT_TRUE(m.Modifie);
  EXPECT_EQ(m.Valeurs.CodePostal, "69003");
  EXPECT_EQ(m.Valeurs.Adresses[0], std::string(32, 'r'));
  m.LireTelephone("06 12 34 56 78 90 12 34", true);
  EXPECT_EQ(m.Valeurs.Telephone.size(), 20u);
  EXPECT_TRUE(m.Valeurs.AvecSMS);
}

TEST_F(CadreIdentiteEleveTest, EnregistrementEtRefusDUniciteAnnuleEnEntier) {
  TModeleIdentiteEleve m = Charge(0);
  ASSERT_TRUE(m.SaisirDate(40000));
  m.LireAdresse({"3 rue Neuve", "", "", ""}, "69003", Villes[0], Pays[1]);
  {
    TTransactionCadre t(base);
    EXPECT_TRUE(t.Enregistrer(EnvoisIdentiteEleve(base, Eleves[0], m.Valeurs), TexteEleveExistant()));
  }
  TypeEleve e = Fiche(0);
  EXPECT_EQ(e.Date, 40000);
  EXPECT_EQ(LireTexteCourt(&e.Adresse1), "3 rue Neuve");
  EXPECT_EQ(e.Pays, Pays[1]);
  Sauver();

  // The second student renamed into the first one (same name, first name and birth date).
  TModeleIdentiteEleve n = Charge(1);
  n.SaisirTexte(ChampIdentiteEleve::Nom, "MARTIN");
  n.SaisirTexte(ChampIdentiteEleve::Prenom, "Léa Anne");
  n.SaisirDate(40000);
  n.SaisirTexte(ChampIdentiteEleve::Email, "hugo@exemple.fr");
  {
    TTransactionCadre t(base);
    EXPECT_FALSE(t.Enregistrer(EnvoisIdentiteEleve(base, Eleves[1], n.Valeurs), TexteEleveExistant()));
  }
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], TraduireOuCle("FicAffInfosEleveIdentEleveExisteDeja"));
  const TypeEleve apres = Fiche(1);
  EXPECT_EQ(LireTexteCourt(&apres.Email), "");
  AttendreBaseInchangee();
}

TEST_F(CadreIdentiteEleveTest, TitreEtEleveAbsent) {
  TModeleIdentiteEleve m(base);
  m.Charger(0, {});
  EXPECT_EQ(m.Titre(), "Identité");
  TModeleIdentiteEleve n = Charge(1);
  EXPECT_EQ(n.Titre(), "Identité de " + eleve::GetNomPrenom(base, Eleves[1]));
}

}  // namespace
}  // namespace brevanor::test
