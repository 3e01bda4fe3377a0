// The menus' calculation slot over a loaded base: a base made by the program's own "nouvelle"
// command is the main base of the application object; each command of the slot opens its
// window over it (the window closed as soon as it shows), and the commands whose sources the
// program does not give yet answer "not available".
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "app/application/menus/CommandesMenus.h"
#include "app/application/menus/MenusModele.h"
#include "core/objects/Modules.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/OutilsBaseNouvelle.h"
#include "ui/kit/windows/Messages.h"
#include "ui/engine/CommandesMoteur.h"
#include "ui/engine/FenetresMoteur.h"

using namespace brevanor;

namespace {

// The program's application object whose bases are of the program's kinds.
class TApplicationCommandesEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return Creer<TBaseNouvelleKit>(&Contexte(), numero); }
};

// The kit's messages recorded, answered OK.
std::vector<std::string>* commandesMessagesKit = nullptr;
int commandesMessageKit(bool, const std::string& texte, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int,
                        int, int, bool) {
  if (commandesMessagesKit != nullptr) commandesMessagesKit->push_back(texte);
  return 1;
}

class CommandesMoteurBaseTest : public BaseNouvelleKitTest {
 protected:
  void SetUp() override {
    BaseNouvelleKitTest::SetUp();
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesMoteurUI()};
    TModules::Demarrer(modules);
    Programme = std::make_unique<TApplicationCommandesEssai>();
    auto* base = static_cast<TBaseNouvelleKit*>(Programme->Base(0));
    base->OuvrirBase(Chemin, {GOF_LectureSeule}, nullptr);
    ASSERT_EQ(base->Avertissements, nullptr);
    ASSERT_EQ(Programme->NumeroBasePrincipale(), 0) << "the base is loaded";
    // What the program does once a base is loaded: the engine's services and strategies.
    std::string erreur;
    ASSERT_TRUE(ApresChargerBase(Programme->Contexte(), 0, &erreur)) << erreur;
    DialoguesDonnees(Programme->Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t,
                                                                      std::uint8_t, const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
    commandesMessagesKit = &Messages;
    CrochetAfficherMessage = &commandesMessageKit;
  }
  void TearDown() override {
    commandesMessagesKit = nullptr;
    if (Programme) LibererInfosBase(Programme->Contexte(), 0);
    Programme.reset();
    TModules::ArreterJusqua(Avant);
    BaseNouvelleKitTest::TearDown();
  }

  ICommandesCalcul& Calcul() { return *CommandesMenus(*Programme).Calcul; }

  // The name of the engine window shown while the command runs (closed at once), empty when
  // none showed.
  std::string FenetreOuverte(const std::function<bool()>& commande, bool& resultat) {
    std::string nom;
    Ensuite([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFenetreCalcul*>(w); f != nullptr && f->isVisible()) {
          nom = f->objectName().toStdString();
          f->close();
        }
    });
    resultat = commande();
    QApplication::processEvents();  // the closing task when nothing was shown
    return nom;
  }

  std::size_t Avant = 0;
  std::unique_ptr<TApplicationCommandesEssai> Programme;
  std::vector<std::string> Messages;
  const TElementMenu Element{.Nom = "MenuEssai", .Legende = "Essai"};
};

}  // namespace

TEST_F(CommandesMoteurBaseTest, ChaqueCommandeOuvreSaFenetreSurLaBaseChargee) {
  const struct {
    const char* Fenetre;
    std::function<bool(ICommandesCalcul&, const TElementMenu&)> Commande;
  } cas[] = {
      {"FicheCalcul", [](ICommandesCalcul& c, const TElementMenu& e) { return c.LancerCalcul({e}); }},
      {"FormCoherenceBase", [](ICommandesCalcul& c, const TElementMenu& e) { return c.AfficherCoherenceBase({e}); }},
      {"FicheSolutioneur", [](ICommandesCalcul& c, const TElementMenu& e) { return c.ResoudreEchecs({e}, false); }},
      {"FicheOptimisation", [](ICommandesCalcul& c, const TElementMenu& e) { return c.Optimiser({e, 1}); }},
      {"FicheOptimisation", [](ICommandesCalcul& c, const TElementMenu& e) { return c.Optimiser({e, 2}); }},
      {"FicheMultiCalcul", [](ICommandesCalcul& c, const TElementMenu& e) { return c.LancerMulticalcul({e}); }},
  };
  for (const auto& k : cas) {
    bool resultat = false;
    EXPECT_EQ(FenetreOuverte([&] { return k.Commande(Calcul(), Element); }, resultat), k.Fenetre);
    EXPECT_TRUE(resultat) << k.Fenetre;
  }
  EXPECT_TRUE(Messages.empty()) << Messages.front();
}

// Without the council and meeting sources (the meetings subsystem's), or with a mode the
// optimisation does not know, nothing opens and the command says it is not available.
TEST_F(CommandesMoteurBaseTest, SansSourcesLaCommandeNEstPasDisponible) {
  const std::function<bool(ICommandesCalcul&, const TElementMenu&)> commandes[] = {
      [](ICommandesCalcul& c, const TElementMenu& e) { return c.LancerCalculConseils({e}); },
      [](ICommandesCalcul& c, const TElementMenu& e) { return c.LancerCalculRencontres({e}); },
      [](ICommandesCalcul& c, const TElementMenu& e) { return c.ResoudreEchecs({e}, true); },
      [](ICommandesCalcul& c, const TElementMenu& e) { return c.Optimiser({e, 0}); },
  };
  for (const auto& commande : commandes) {
    bool resultat = true;
    EXPECT_EQ(FenetreOuverte([&] { return commande(Calcul(), Element); }, resultat), "");
    EXPECT_FALSE(resultat);
  }
  ASSERT_EQ(Messages.size(), 4u);
  for (const std::string& m : Messages) EXPECT_EQ(m, MessageCommandeNonDisponible(Element));
}
