// The replacement settings display offscreen over a small school built through the orders: the
// message without a teacher, the subjects of several teachers with the one some lack in grey,
// the taught subjects given by the button, and nothing written in consultation.
#include <gtest/gtest.h>

#include <QTest>

#include "common/DossierEssai.h"
#include "daily/windows/ParametresRemplacementFenetre.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "kernel/Traduire.h"
#include "ui/resources/EditionProfesseurs.h"

namespace brevanor::test {
namespace {

// Both tests share this fixture: a school built in a temporary base and one window over it, which
// asks the fixture for the selected teachers through a callback.
class ParametresRemplacementFenetre : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    base = essai::OuvrirBaseProduitEssai(contexte, dossier.Chemin / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 3, 2, 3), ecole)) << ecole.Erreur;
    // Only teachers with at least one taught subject are kept, since the button test needs
    // subjects to write. The tests index entries 0 and 1, hence the fatal check on the size below.
    for (const std::uint32_t p : ecole.Professeurs)
      if (!MatieresEnseigneesProfesseur(base, p).empty()) enseignants.push_back(p);
    ASSERT_GE(enseignants.size(), 2u);
    fiche = std::make_unique<TFicheRemplacement>(base);
    // The callback reads the member each time it is called, so a test changes the selection by
    // assigning it, then has the window refresh.
    fiche->Selection = [this] { return selection; };
    fiche->ControlePrincipal()->resize(600, 400);
  }
  void TearDown() override {
    fiche.reset();
    // The consultation test installs the address of a local object; clearing it keeps that address
    // from reaching the next test.
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  // Declared before the context, so destroyed after it: the folder outlasts the context through
  // which its base was opened.
  TDossierEssai dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::vector<std::uint32_t> enseignants, selection;
  std::unique_ptr<TFicheRemplacement> fiche;
};

TEST_F(ParametresRemplacementFenetre, LeMessageLesMatieresGriseesEtLeBoutonDesMatieresEnseignees) {
  fiche->Entrer();
  EXPECT_TRUE(fiche->PanelMatieres->isHidden());
  EXPECT_FALSE(fiche->LabelMessage->isHidden());
  EXPECT_EQ(fiche->LabelMessage->Caption().toStdString(), TraduireOuCle("FicAffRemplacementMessage2"));

  const std::uint32_t a = enseignants[0], b = enseignants[1];
  // Assigning the selection does not notify the window; the explicit refresh below makes it read
  // the two teachers.
  selection = {a, b};
  fiche->Actualiser(0);
  EXPECT_FALSE(fiche->PanelMatieres->isHidden());
  EXPECT_EQ(fiche->LabelMessage->Caption().toStdString(), TraduireOuCle("FicAffRemplacementMessage1"));
  QTest::mouseClick(fiche->BtnMatieresEnseignees, Qt::LeftButton);
  for (const std::uint32_t p : {a, b}) {
    EXPECT_TRUE(TAccesProfesseurs::GetRemplacantPotentiel(base, p));
    for (const std::uint32_t m : MatieresEnseigneesProfesseur(base, p)) EXPECT_NE(RelationRemplacantMatiere(base, p, m), 0u);
  }
  // The subjects of both, grey where one of them lacks it, painted so.
  const auto& matieres = fiche->Modele().Matieres();
  ASSERT_FALSE(matieres.empty());
  const QImage image = Rendu(*fiche->ListeMatieres, "parametres-remplacement");
  // Counts the pixels of a row in the wanted ink. A pixel of (128, 128, 128) counts only as grey,
  // one of (0, 0, 0) only as dark.
  const auto encre = [&](int ligne, bool gris) {
    int n = 0;
    // The colour strip at the row's left is left out, as its own colour could pass for text.
    const QRect r = fiche->ListeMatieres->Ligne(ligne).adjusted(TListeMatieresRemplacement::LargeurCouleur + 2, 2, 0, -2);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        n += gris ? (c.red() > 110 && c.red() < 190 && c.red() == c.blue()) : (c.red() < 60 && c.green() < 60);
      }
    return n;
  };
  for (int i = 0; i < static_cast<int>(matieres.size()); ++i) {
    // One missing relation is enough: a subject held by the first teacher but not the second is
    // expected in grey.
    const bool grise = RelationRemplacantMatiere(base, a, matieres[i].Matiere) == 0 ||
                       RelationRemplacantMatiere(base, b, matieres[i].Matiere) == 0;
    EXPECT_EQ(matieres[i].Grisee, grise) << i;
    EXPECT_GT(encre(i, grise), 0) << i;
  }
}

TEST_F(ParametresRemplacementFenetre, EnConsultationLesBoutonsNEcriventRien) {
  TApplicationEssai application;
  application.Consultation = true;
  InstallerApplicationKit(&application);
  selection = {enseignants[0]};
  fiche->Entrer();
  EXPECT_FALSE(fiche->BtnToutesLesMatieres->isEnabled());
  // A disabled button ignores a simulated mouse click, so the handler is called directly to show
  // that it writes nothing by itself.
  fiche->BtnToutesLesMatieres->OnClick(nullptr);
  EXPECT_FALSE(TAccesProfesseurs::GetRemplacantPotentiel(base, enseignants[0]));
  EXPECT_TRUE(RelationsDuRemplacant(base, enseignants[0]).empty());
}

}  // namespace
}  // namespace brevanor::test
