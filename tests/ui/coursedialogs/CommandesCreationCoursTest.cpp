// The Edit menu's course creation and merge over an application object: in consultation both
// are "not available" and no dialog opens; the merge without courses in the sheet opens none;
// otherwise the creation dialog opens (its caption) and Annuler closes it with no course made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "engine/OutilsBaseProduit.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/FicheCreationCours.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/resources/AffichageCoursFiches.h"

using namespace brevanor;

namespace {

// Stands in for the real application: its bases come from the test product's factory, so the
// fixture can ask for base 0 and get one that works with the course commands.
class TApplicationCreationCoursEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

class TDureesCommandesCreation : public IDureesKit {
 public:
  QString FormaterNombreDePas(int n) const override { return QString::number(n); }
  QString FormaterPasEnHeures(int n) const override { return QString::number(n); }
  void SetModeAffichage(bool) override {}
};

class CommandesCreationCoursTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    InstallerDureesKit(&Durees);
    Programme = std::make_unique<TApplicationCreationCoursEssai>();
    // Must come before the next statement, which reads the DialoguesCours handler out of the same
    // menus.
    InstallerCommandesDialoguesCours(*Programme, CommandesMenus(*Programme));
    // Borrowed pointer: the menus keep ownership, so it must not be used once TearDown has reset
    // Programme.
    Commandes = dynamic_cast<TCommandesDialoguesCoursFenetres*>(CommandesMenus(*Programme).DialoguesCours.get());
    ASSERT_NE(Commandes, nullptr);
    // Messages are recorded here instead of being displayed, so the test can count refusals; every
    // message is answered with 1.
    DialoguesDonnees(Programme->Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t,
                                                                      std::uint8_t, const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
    // The cast is unchecked and relies on CreerBase above supplying a TNetBaseZoK.
    Base = static_cast<TNetBaseZoK*>(Programme->Base(0));
    Base->CreerBase(Dossier.filePath("ecole.ZOK").toStdString(), {}, nullptr);
    Programme->Contexte().DefinirNumeroBaseCourante(0);
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = Base;
    Fiches = std::make_unique<TContexteFichesCours>();
    Fiches->Base = Base;
    // The shared sheet is the fixture's own member, which the test leaves empty; that is what
    // makes the merge refuse in normal access mode.
    Fiches->FicheGlobale = &Fiche;
  }
  // Both contexts hold the Base pointer obtained from Programme, so they go before it.
  void TearDown() override {
    Fiches.reset();
    Grilles.reset();
    Programme.reset();
    KitTest::TearDown();
  }

  QTemporaryDir Dossier;
  TDureesCommandesCreation Durees;
  std::unique_ptr<TApplicationCreationCoursEssai> Programme;
  TCommandesDialoguesCoursFenetres* Commandes = nullptr;
  TNetBaseZoK* Base = nullptr;
  std::unique_ptr<TContexteGrilles> Grilles;
  std::unique_ptr<TContexteFichesCours> Fiches;
  TypeFicheCours Fiche;
  std::vector<std::string> Messages;
  const TElementMenu Element{.Nom = "CmdNouveauCours", .Legende = "&Nouveau cours ..."};
};

}  // namespace

TEST_F(CommandesCreationCoursTest, ConsultationRefusesBothAndTheCreationDialogOpensOtherwise) {
  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  EXPECT_FALSE(Commandes->CreerCours(TCommandeMenu{Element}));
  EXPECT_FALSE(Commandes->FusionnerCours(TCommandeMenu{Element}));
  EXPECT_EQ(Messages.size(), 2u);

  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesNormal);
  // An empty course sheet has nothing to merge.
  EXPECT_FALSE(Commandes->FusionnerCours(TCommandeMenu{Element}));
  // The count is cumulative: two refusals in consultation plus this one for the empty sheet.
  EXPECT_EQ(Messages.size(), 3u);
  std::string legende;
  // Starts true so that the later check for false also fails if the dialog was never found; the
  // empty legende does the same for the caption.
  bool creerActif = true;
  // Registered before CreerCours because it has to act while that call has the dialog open, and
  // its click on Annuler is what closes it.
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheCreation*>(w); f != nullptr && f->isVisible()) {
        legende = f->Caption().toStdString();
        creerActif = f->BtnValider->isEnabled();
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
      }
  });
  const std::uint32_t avant = TCours::Table(Base)->NombreArticles();
  // True although the user cancels: the result tells that the command ran, not that a course was
  // made, hence the separate count of courses.
  EXPECT_TRUE(Commandes->CreerCours(TCommandeMenu{Element}));
  EXPECT_EQ(legende, TraduireOuCle("FicCreatCreationDesCours"));
  EXPECT_FALSE(creerActif);
  EXPECT_EQ(TCours::Table(Base)->NombreArticles(), avant);
  // Still three, so opening and cancelling the dialog gave no message.
  EXPECT_EQ(Messages.size(), 3u);
}
