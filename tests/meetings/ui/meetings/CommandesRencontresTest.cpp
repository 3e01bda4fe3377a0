// The main menu's meeting session commands over a product base: the session dialog opened in
// the command's mode on the current session, the deletion asked first, and the slot's other
// commands relayed to the one installed before.
#include <gtest/gtest.h>

#include "app/application/menus/MenusModele.h"
#include "meetings/ui/meetings/CommandesRencontres.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"

namespace brevanor::test {
namespace {

struct TServicesCommandes : TServicesRencontresEssai {
  std::vector<int> Modes;
  bool DialogueSession(std::uint8_t mode) override { return Modes.push_back(mode), true; }
};

struct TCommandesAvant : ICommandesConseilsRencontres {
  int Relayees = 0;
  bool CreerNouvelleRencontre(const TCommandeMenu&) override { return ++Relayees, true; }
};

using CommandesRencontres = EssaiRencontres;

TEST_F(CommandesRencontres, TheMenuOpensTheDialogInItsModeDeletesAfterAskingAndRelaysTheRest) {
  const std::uint32_t a = Session("A"), b = Session("B");
  TServicesCommandes services;
  auto avant = std::make_unique<TCommandesAvant>();
  TCommandesAvant* installe = avant.get();
  TCommandesSessionsRencontre commandes([this] { return Base; }, std::move(avant), &services);
  TElementMenu element;
  // No current session: nothing to change.
  EXPECT_FALSE(commandes.ModifierSessionRencontre(TCommandeMenu{element, 1}));
  ChoisirSessionRencontre(Base, b);
  for (const int mode : {1, 2, 3}) EXPECT_TRUE(commandes.ModifierSessionRencontre(TCommandeMenu{element, mode}));
  EXPECT_EQ(services.Modes, (std::vector<int>{1, 2, 3}));
  services.Reponse = false;
  EXPECT_FALSE(commandes.SupprimerSessionRencontre(TCommandeMenu{element}));
  EXPECT_TRUE(TSessionRencontre::Existe(Base, b));
  services.Reponse = true;
  EXPECT_TRUE(commandes.SupprimerSessionRencontre(TCommandeMenu{element}));
  EXPECT_FALSE(TSessionRencontre::Existe(Base, b));
  EXPECT_TRUE(TSessionRencontre::Existe(Base, a));
  EXPECT_TRUE(commandes.CreerNouvelleRencontre(TCommandeMenu{element}));
  EXPECT_EQ(installe->Relayees, 1);
  // The selected meetings: locked from the menu (mode 1, the selection), then deleted.
  ChoisirSessionRencontre(Base, a);
  const std::uint32_t m = Rencontre(a, Ecole.Eleves[0], Ecole.Professeurs[0], 1030);
  DefinirSelectionRencontres(Base, {m});
  EXPECT_TRUE(commandes.ModifierEtatRencontres(TCommandeMenu{element, 1, 1}));
  EXPECT_EQ(ArticleRencontre(m).Etat, EtatRencontreVerrouilleDure);
  EXPECT_FALSE(commandes.SupprimerRencontres(TCommandeMenu{element})) << "a red lock stays";
  EXPECT_TRUE(commandes.ModifierEtatRencontres(TCommandeMenu{element, 2, 1}));
  EXPECT_TRUE(commandes.SupprimerRencontres(TCommandeMenu{element}));
  EXPECT_FALSE(TRencontre::Existe(Base, m));
}

}  // namespace
}  // namespace brevanor::test
