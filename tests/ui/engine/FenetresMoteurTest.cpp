// What the engine windows share: the settings read back bounded by the desktop, kept in the
// main interfacer's bag under the window's class name; the menus' slot installed on the
// application objects while the module runs; the pending-messages hooks of a window.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "app/application/menus/CommandesMenus.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/engine/CommandesMoteur.h"
#include "ui/engine/FenetresMoteur.h"

using namespace brevanor;

namespace {

class FenetresMoteurTest : public KitTest {
 protected:
  TProprietes& Sac() { return *InterfaceurPrincipal()->Proprietes(); }
};

// The program's application object, without its start.
class TApplicationMoteurEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

}  // namespace

TEST(ReglageBorne, ValeurGardeeDansLesBornesSinonZero) {
  const struct {
    std::int64_t Lu, Limite;
    std::int32_t Attendu;
  } cas[] = {
      {0, 768, 0},    {500, 768, 500}, {768, 768, 768}, {769, 768, 0},
      {-1, 768, 0},   {15, 15, 15},    {16, 15, 0},     {std::numeric_limits<std::int64_t>::min(), 10, 0},
      {5, 0, 0},
  };
  for (const auto& c : cas) EXPECT_EQ(ReglageBorne(c.Lu, c.Limite), c.Attendu) << c.Lu << " / " << c.Limite;
}

// An absent entry is created with the window's values; a present one is read back, a missing
// value created, an out-of-bounds one forgotten; writing keeps the values for the next window.
TEST_F(FenetresMoteurTest, ReglagesSousLeNomDeClasse) {
  std::int32_t hauteur = 300, largeur = 400, etapes = 3;
  const TReglageFenetre reglages[] = {{"Hauteur", &hauteur, 768}, {"Largeur", &largeur, 1024}, {"Etapes", &etapes, 15}};
  LireReglagesFenetre("TFormEssai", reglages);
  EXPECT_EQ(Sac().LireEntier("TFormEssai.Hauteur", -1), 300);
  EXPECT_EQ(Sac().LireEntier("TFormEssai.Etapes", -1), 3);
  EXPECT_EQ(hauteur, 300);

  Sac().Modifier("TFormEssai.Hauteur", ValeurPropEntier(5000));  // wider than the desktop
  Sac().Modifier("TFormEssai.Largeur", ValeurPropEntier(640));
  Sac().Modifier("TFormEssai.Etapes", ValeurPropEntier(16));
  hauteur = largeur = etapes = 1;
  LireReglagesFenetre("TFormEssai", reglages);
  EXPECT_EQ(hauteur, 0);
  EXPECT_EQ(largeur, 640);
  EXPECT_EQ(etapes, 0);

  hauteur = 480;
  EcrireReglagesFenetre("TFormEssai", reglages);
  std::int32_t relue = 0;
  const TReglageFenetre seule[] = {{"Hauteur", &relue, 768}};
  LireReglagesFenetre("TFormEssai", seule);
  EXPECT_EQ(relue, 480);
  EXPECT_FALSE(Sac().Existe("TAutreForme")) << "each window under its own class name";
}

TEST_F(FenetresMoteurTest, UnSacEnDesordreNeFaitRienPerdre) {
  Sac().Ajouter("TFormEssai.Hauteur", ValeurPropChaine("grand"));  // not a number
  std::int32_t hauteur = 300;
  const TReglageFenetre reglages[] = {{"Hauteur", &hauteur, 768}};
  LireReglagesFenetre("TFormEssai", reglages);
  EXPECT_EQ(hauteur, 300);
  EXPECT_NO_THROW(EcrireReglagesFenetre("TFormEssai", reglages));
}

// While the module runs, every new application object's calculation slot is the windows'; once
// it stops, the default comes back for the next ones.
TEST(CommandesMoteur, LeModuleInstalleLeSlotDeCalcul) {
  const std::span<const TModule> modules[] = {ModulesMoteurUI()};
  const std::size_t avant = TModules::Atteints();
  TModules::Demarrer(modules);
  {
    TApplicationMoteurEssai application;
    EXPECT_NE(dynamic_cast<TCommandesCalculFenetres*>(CommandesMenus(application).Calcul.get()), nullptr);
  }
  TModules::ArreterJusqua(avant);
  TApplicationMoteurEssai application;
  EXPECT_EQ(dynamic_cast<TCommandesCalculFenetres*>(CommandesMenus(application).Calcul.get()), nullptr);
}

// For a window's life the engine's and the data layers' hooks show its model, then let the kit
// handle the pending events; the former hooks come back after.
TEST_F(FenetresMoteurTest, LesMessagesEnAttenteSontCeuxDuKitPendantLaFenetre) {
  TContexteApplication contexte;
  int anciens = 0, affichages = 0;
  DialoguesDonnees(contexte).TraiterMessagesEnAttente = [&] { ++anciens; };
  {
    TGardeMessagesCalcul garde(contexte, 0, [&] { ++affichages; });
    bool traite = false;
    Ensuite([&] { traite = true; });
    TraiterMessagesEnAttenteDonnees(&contexte);
    EXPECT_TRUE(traite) << "the kit handled the queued event";
    AppelerCrochetMoteur(ContexteMoteur(contexte, 0).TraiterMessagesEnAttente);
    EXPECT_EQ(affichages, 2);
    EXPECT_EQ(anciens, 0);
  }
  TraiterMessagesEnAttenteDonnees(&contexte);
  EXPECT_EQ(anciens, 1);
  EXPECT_FALSE(ContexteMoteur(contexte, 0).TraiterMessagesEnAttente);

  // Two windows closed in the order they opened: the former hooks come back, never the first
  // window's.
  auto premiere = std::make_unique<int>(0);
  auto garde1 = std::make_unique<TGardeMessagesCalcul>(contexte, 0, [p = premiere.get()] { ++*p; });
  auto garde2 = std::make_unique<TGardeMessagesCalcul>(contexte, 0, [&] { ++affichages; });
  garde1.reset();
  premiere.reset();
  TraiterMessagesEnAttenteDonnees(&contexte);
  EXPECT_EQ(affichages, 3) << "the window still open shows its model";
  garde2.reset();
  TraiterMessagesEnAttenteDonnees(&contexte);
  EXPECT_EQ(anciens, 2);
  EXPECT_FALSE(ContexteMoteur(contexte, 0).TraiterMessagesEnAttente);
}
