// The frame-in-dialog shape's rules on a school built through the product's orders: the
// dialog's transaction rolled back whole on a cancel and on a refusal met after an accepted
// order (the base then as saved, not marked modified), committed when every order is accepted;
// a refusal shows its own message, a uniqueness refusal the sheet's text; Validate's state.
#include <gtest/gtest.h>

#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "ui/sheets/teachers/models/EcoleFichesProfesseurs.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor::test {
namespace {

class CadreEnDialogueTest : public ::testing::Test, protected TEcoleFichesProfesseurs {
 protected:
  void SetUp() override { Monter(); }
  void TearDown() override { Demonter(); }
  // The teacher's name changed by its order.
  TEnvoiCadre Renommer(std::uint32_t professeur, std::string nom) {
    return [this, professeur, nom](TResultatParCode** r) {
      TNetGenre* t = TAccesProfesseurs::Table(base);
      const TPositionGardee garde(t);
      return t->AllerA(professeur) && ModifierNomProfesseur(base, nom, r);
    };
  }
  std::string Nom(std::uint32_t professeur) { return TAccesProfesseurs::GetNom(base, professeur); }
};

TEST_F(CadreEnDialogueTest, LesOrdresAcceptesSontGardesUnRefusOuUneAnnulationDefaitTout) {
  const std::uint32_t p = Professeur(0), q = Professeur(1);
  const std::string nomP = Nom(p), nomQ = Nom(q);
  {  // cancelled after an order ran inside: nothing left
    TTransactionCadre transaction(base);
    ASSERT_TRUE(Renommer(p, "ALPHA")(nullptr));
    EXPECT_EQ(Nom(p), "ALPHA");
    transaction.Annuler();
  }
  EXPECT_EQ(Nom(p), nomP);
  AttendreBaseInchangee();
  {  // the second order refused: the first undone as well
    TTransactionCadre transaction(base);
    const TEnvoiCadre refuse = [q](TResultatParCode** r) {
      *r = Creer<TResultatParCode>(41, 37, q);
      return false;
    };
    EXPECT_FALSE(transaction.Enregistrer({Renommer(p, "BETA"), refuse}, "Le professeur existe déjà"));
  }
  EXPECT_EQ(Nom(p), nomP);
  EXPECT_EQ(Nom(q), nomQ);
  ASSERT_EQ(Messages.size(), 1u);
  AttendreBaseInchangee();
  {  // accepted: both kept
    TTransactionCadre transaction(base);
    EXPECT_TRUE(transaction.Enregistrer({Renommer(p, "BETA"), Renommer(q, "GAMMA")}, "x"));
    EXPECT_FALSE(transaction.Ouverte());
  }
  EXPECT_EQ(Nom(p), "BETA");
  EXPECT_EQ(Nom(q), "GAMMA");
  EXPECT_TRUE(base->GetModifiee());
}

TEST_F(CadreEnDialogueTest, UnRefusMontreSonPropreMessageEtLUniciteLeTexteDeLaFiche) {
  struct Cas {
    std::uint32_t Module, Raison;
    bool Unicite;
  };
  for (const Cas& c : {Cas{41, 37, true}, Cas{41, 3, false}, Cas{152, 62, false}}) {
    Messages.clear();
    TResultatParCode* propre = Creer<TResultatParCode>(c.Module, c.Raison, 1);
    const std::string attendu = c.Unicite ? "Le professeur existe déjà" : propre->Message();
    Liberer(propre);
    TTransactionCadre transaction(base);
    EXPECT_FALSE(transaction.Enregistrer({[&](TResultatParCode** r) {
                                           *r = Creer<TResultatParCode>(c.Module, c.Raison, 1);
                                           return false;
                                         }},
                                         "Le professeur existe déjà"));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], attendu) << c.Raison;
    EXPECT_NE(Messages[0], c.Unicite ? "" : "Le professeur existe déjà");
  }
}

TEST_F(CadreEnDialogueTest, ValiderSActiveAuPremierChangement) {
  TEtatValidation etat;
  std::vector<bool> etats;
  etat.SurChangement = [&](bool a) { etats.push_back(a); };
  etat.Desactiver();
  EXPECT_FALSE(etat.Active);
  etat.SignalerChangement();
  EXPECT_TRUE(etat.Active);
  EXPECT_EQ(etats, (std::vector<bool>{false, true}));
  bool drapeau = false;
  MarquerSi(drapeau, true);
  MarquerSi(drapeau, false);
  EXPECT_TRUE(drapeau);
}

}  // namespace
}  // namespace brevanor::test
