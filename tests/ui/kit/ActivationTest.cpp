// The activation transmitter: enabling a container passes the state on to its content.
#include <QLineEdit>

#include "ui/kit/Activation.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

// A container with a transmitter, taking over its content only when its management is on.
class TConteneurActivation : public QWidget, public IActivation {
 public:
  explicit TConteneurActivation(QWidget* parent = nullptr, bool gestion = true)
      : QWidget(parent), GestionActivation(gestion), Transmetteur(this) {}
  TEvenementActivation GetSurActivation() const override { return Transmetteur.GetSurActivation(); }
  void SetSurActivation(TEvenementActivation g) override { Transmetteur.SetSurActivation(std::move(g)); }
  void ActivationChangee(bool active) override {
    if (GestionActivation) Transmetteur.ActivationChangee(active);
  }
  bool GestionActivation;
  TBVTransmetteurActivation Transmetteur;
};

// The control's own state, whatever its parents' state.
bool ActifEnPropre(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

class ActivationTest : public KitTest {};

TEST_F(ActivationTest, PasseLEtatAuContenuEtAppelleLeGestionnaireApresLesEnfants) {
  TConteneurActivation panneau;
  auto* interieur = new QWidget(&panneau);
  auto* edition = new QLineEdit(interieur);
  std::vector<bool> etatsVus;
  panneau.SetSurActivation([&](QWidget* sender) {
    EXPECT_EQ(sender, &panneau);
    etatsVus.push_back(ActifEnPropre(edition));
  });

  DefinirActivation(&panneau, false);
  EXPECT_FALSE(ActifEnPropre(interieur));
  EXPECT_FALSE(ActifEnPropre(edition));
  EXPECT_TRUE(etatsVus.empty());  // disabling calls no handler

  DefinirActivation(&panneau, true);
  EXPECT_TRUE(ActifEnPropre(interieur));
  EXPECT_TRUE(ActifEnPropre(edition));
  EXPECT_EQ(etatsVus, std::vector<bool>{true});  // once, after the children
}

TEST_F(ActivationTest, UnEnfantDesactiveAvantEstReactive) {
  TConteneurActivation panneau;
  auto* edition = new QLineEdit(&panneau);
  edition->setEnabled(false);
  DefinirActivation(&panneau, true);
  EXPECT_TRUE(edition->isEnabled());
}

TEST_F(ActivationTest, UnConteneurSansGestionGardeSonContenu) {
  TConteneurActivation panneau;
  auto* interne = new TConteneurActivation(&panneau, false);
  auto* edition = new QLineEdit(interne);
  int appelsInterne = 0;
  interne->SetSurActivation([&](QWidget*) { ++appelsInterne; });

  DefinirActivation(&panneau, false);
  EXPECT_FALSE(ActifEnPropre(interne));
  EXPECT_TRUE(ActifEnPropre(edition));

  // With its management on, the inner container takes its content over.
  interne->GestionActivation = true;
  DefinirActivation(&panneau, true);
  EXPECT_TRUE(ActifEnPropre(interne));
  EXPECT_EQ(appelsInterne, 1);
  DefinirActivation(&panneau, false);
  EXPECT_FALSE(ActifEnPropre(edition));
}

TEST_F(ActivationTest, SansEnfantAppelleSeulementLeGestionnaire) {
  TConteneurActivation panneau;
  int appels = 0;
  panneau.SetSurActivation([&](QWidget*) { ++appels; });
  DefinirActivation(&panneau, true);
  DefinirActivation(&panneau, false);
  EXPECT_EQ(appels, 1);
  panneau.SetSurActivation(nullptr);
  DefinirActivation(&panneau, true);  // no handler: nothing called
  EXPECT_EQ(appels, 1);
}

}  // namespace
}  // namespace brevanor
