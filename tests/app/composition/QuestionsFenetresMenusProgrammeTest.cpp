// The Extract menu of the composed program asks its windows: the selection command keeps its
// shortcut unless the current list window asks for none, and "Tout extraire" is offered for
// an open planning window only when that window takes the extraction of its whole list. The
// program's own windows answer no; a window answering yes changes the menu.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "app/application/menus/MenusModele.h"
#include "app/application/menus/MenusRegles.h"
#include "app/composition/Composition.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "app/windows/OutilsEdition.h"
#include "app/windows/OutilsGroupes.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/displays/models/FenetresInterfacees.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/displays/FichesListes.h"

namespace brevanor::test {
namespace {

class QuestionsFenetresMenus : public EditionOuverte {
 protected:
  TModeleMenus Extraire() {
    const std::unique_ptr<IApplicationMenus> etat = CreerApplicationMenusZOK(*Application);
    TModeleMenus m = CreerModeleMenus();
    TContexteMiseAJourMenus(*etat, true).ReglesExtraction(m);
    return m;
  }
};

// A list window that asks for no shortcut on its selection commands.
class TListeSansRaccourciEssai : public TCustomFicheListe {
 public:
  TBVSkinListe* Liste() override { return nullptr; }
  void Placer(const TInfosDisposition&, TRect& r) override { r.Right = 0; }
  bool SansRaccourci() const override { return true; }
};

// A planning window that answers whether it takes the extraction of its whole list.
class TPlanningEssai : public QWidget, public IFicheAffPlanning {
 public:
  explicit TPlanningEssai(bool accepte) : Accepte(accepte) {}
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override {
    if (iid == IFicheAffPlanning::IID || iid == IInterface::IID) {
      *obj = static_cast<IFicheAffPlanning*>(this);
      return S_OK;
    }
    *obj = nullptr;
    return E_NOINTERFACE;
  }
  std::int32_t _AddRef() override { return -1; }
  std::int32_t _Release() override { return -1; }
  void SetPlanningParRessources(bool) override {}
  bool GetPlanningParRessources() override { return false; }
  int GetJourPlanning() override { return 0; }
  void SetJourPlanning(int) override {}
  bool RetirerRessourcePlanning(std::uint8_t, std::uint32_t) override { return false; }
  bool PlanningConcerneFicheCours(const TypeFicheCours&) override { return false; }
  bool AccepteToutExtraire() override { return Accepte; }
  bool Accepte;
};

// On the subjects' list, where Ctrl+U extracts the whole list, the selection command has Ctrl+X
// with the program's list and none with a list asking for none.
TEST_F(QuestionsFenetresMenus, TheSelectionShortcutIsTheCurrentListWindowsAnswer) {
  ComposerApplicationAvecFenetres(*Application, {});
  (void)Ouvrir();
  ASSERT_NE(Application->GroupesDeTravail(), nullptr);
  TFenetreGroupesEssai fenetre(*Application->GroupesDeTravail(), 800, 400);
  fenetre.Montrer();
  ASSERT_TRUE(Application->ActiverAffichage("ZOKANNUEL", "MAT", false, "LISTE"));
  ASSERT_EQ(GenreAffichageCourant(), 1);
  EXPECT_EQ(Extraire().Item("CmdExtraireSelection").Raccourci, "Ctrl+X");

  const auto liste = std::make_unique<TListeSansRaccourciEssai>();
  liste->_AddRef();  // the test's own reference: the window is freed here, not by its count
  std::shared_ptr<IAffichageListe>& courante = SelectionsParGenre()[1].ListeCourante;
  const std::shared_ptr<IAffichageListe> programme = courante;
  courante = ReferenceListe(liste.get());
  EXPECT_EQ(Extraire().Item("CmdExtraireSelection").Raccourci, "");
  EXPECT_EQ(Extraire().Item("CmdToutExtraire").Raccourci, "Ctrl+U");
  courante = programme;
  EXPECT_EQ(Extraire().Item("CmdExtraireSelection").Raccourci, "Ctrl+X");
  Application->GroupesDeTravail()->ChangerAffichage(nullptr, nullptr);
}

// With no display current, "Tout extraire" is offered only for an open planning window that
// takes the extraction of its whole list.
TEST_F(QuestionsFenetresMenus, WholeListExtractionOfThePlanningIsThePlanningWindowsAnswer) {
  ComposerApplicationAvecFenetres(*Application, {});
  (void)Ouvrir();
  ASSERT_EQ(GenreAffichageCourant(), 0);
  EXPECT_FALSE(Extraire().Item("CmdToutExtraire").Visible);
  for (const bool accepte : {false, true}) {
    TPlanningEssai planning(accepte);
    ASSERT_NE(InscrireFicheZOK<TInterfaceurAffPlanning>(&planning, NomFicheAffPlanning, &planning), nullptr);
    ASSERT_TRUE(FicheAffPlanningOuverte());
    EXPECT_EQ(Extraire().Item("CmdToutExtraire").Visible, accepte);
    InterfaceurPrincipal()->RetirerInterfaceur(NomFicheAffPlanning);  // the window closed
  }
  EXPECT_FALSE(FicheAffPlanningOuverte());
  EXPECT_FALSE(Extraire().Item("CmdToutExtraire").Visible);
}

}  // namespace
}  // namespace brevanor::test
