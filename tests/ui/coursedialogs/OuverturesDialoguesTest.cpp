// The coherence checker's variable window opens the unavailability grid while the course
// dialogs' module runs: on a school built through the product's orders, with the base opened
// as the program opens it, a failure whose mode asks for the grid docks it first in the
// resolution panel, painted from the base; a drag on it reaches the base; the kind chosen
// lives in the variable's model for the next failure's grid; a failure of mode 0, or the
// module stopped, docks no grid; in consultation the grid writes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <memory>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "engine/constraints/MoteurBase.h"
#include "model/OutilsGrille.h"
#include "model/reference/TypesDispo.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/EmploiDuTemps.h"
#include "ui/coursedialogs/ApplicationConsultationEssai.h"
#include "ui/coursedialogs/FicheIndisponibilitesCoherence.h"
#include "ui/coursedialogs/ModulesDialoguesCours.h"
#include "ui/coursedialogs/models/EcoleGrilleStandard.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/engine/FormCoherenceVariable.h"
#include "ui/engine/OuvreurIndisponibilites.h"

namespace brevanor {
namespace {

using TDH = TypeDomaineHebdomadaire;

// The failure modes of the variable window: 0 no grid, 2 the resources' unavailabilities.
constexpr std::uint8_t modeSansGrille = 0, modeCours = 1, modeRessources = 2;

class OuverturesDialoguesTest : public KitTest, public essai::EcoleGrilleStandard {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ConstruireEcole();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesDialoguesCoursUI()};
    TModules::Demarrer(modules);
    // The base opened as the program opens it: the course dialogs read it.
    CrochetsAffichagesModule()->BaseOuverte(*base);
    Pas = GrilleDeBase(base).PasParJour;
    Prof = ecole.Professeurs.front();
    Boite = std::make_unique<QScrollArea>();
    Boite->setFrameShape(QFrame::NoFrame);
    Boite->resize(900, 520);
    Boite->show();
  }
  void TearDown() override {
    if (Form) Form->ReprendreControles();
    Form.reset();
    Boite.reset();
    if (ModuleDemarre()) CrochetsAffichagesModule()->BaseFermee(*base);
    TModules::ArreterJusqua(Avant);
    LibererMoteurBase(contexte, 0);
    DetruireEcole();
    KitTest::TearDown();
  }
  bool ModuleDemarre() const { return TModules::Atteints() > Avant; }
  void Indisponibilite(std::uint32_t place) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(AjouterDisponibilite(base, GenreArticleDeGenre(GenreProfesseur),
                                     NumeroPrincipalDisponibilite(base, GenreProfesseur, Prof), IndispoDure,
                                     TDH::AnneeEntiere(), place, place, &r));
    Liberer(r);
  }
  // The teacher's failure prepared and docked as the checker docks it: the grid, then the
  // maxima; the grid docked, or null.
  TFormIndisponibilites* Preparer(std::uint8_t mode) {
    if (!Form) Form = std::make_unique<TFormCoherenceVariable>(contexte, 0);
    Form->ReprendreControles();
    Form->PreparerResolution(mode, GenreProfesseur, Prof, 0, 0, {}, {}, TDH::AnneeEntiere());
    QWidget* grille = Form->DockerIndisponibilites(Boite.get(), nullptr);
    Maxima = Form->DockerMaxima(Boite.get(), grille);
    return dynamic_cast<TFormIndisponibilites*>(grille);
  }
  static void Glisser(TFormIndisponibilites& f, std::uint32_t j1, std::uint32_t s1, std::uint32_t j2, std::uint32_t s2) {
    QWidget* s = f.GrilleRessource->Surface();
    const QPoint a = f.PointCellule(j1, s1), b = f.PointCellule(j2, s2);
    QTest::mousePress(s, Qt::LeftButton, {}, a);
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(b), s->mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(s, &deplacement);
    QTest::mouseRelease(s, Qt::LeftButton, {}, b);
  }
  bool Indisponible(std::uint32_t place, bool avecSouple = false) {
    return IndisponibleAPlace(base, GenreProfesseur, Prof, TDH::AnneeEntiere(), avecSouple, place);
  }
  // The colour at the centre of a cell's first half, in the painted scroll box.
  QRgb Pixel(const QImage& image, TFormIndisponibilites& f, std::uint32_t jour, std::uint32_t pas) {
    return image.pixel(f.mapTo(Boite->viewport(), f.DemiCellule(jour, pas, 0).center())) | 0xFF000000u;
  }
  QRgb Couleur(std::uint32_t (*c)(TContexteApplication&)) {
    return VersQColor(static_cast<TColor>(c(contexte))).rgb() | 0xFF000000u;
  }

  std::size_t Avant = 0;
  std::uint32_t Pas = 0, Prof = 0;
  std::unique_ptr<QScrollArea> Boite;
  std::unique_ptr<TFormCoherenceVariable> Form;
  QWidget* Maxima = nullptr;
};

TEST_F(OuverturesDialoguesTest, LaVariableDockeLaGrilleDontLaPeintureVaALaBase) {
  Indisponibilite(0);
  EXPECT_NE(OuvreurIndisponibilites(), nullptr) << "the module registers its opener";
  TFormIndisponibilites* grille = Preparer(modeRessources);
  ASSERT_NE(grille, nullptr);
  // Docked first, at the top, the panel's whole height; the maxima to its right.
  EXPECT_EQ(grille->parentWidget(), Boite->widget());
  EXPECT_EQ(grille->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(grille->height(), Boite->viewport()->height());
  EXPECT_EQ(Maxima->x(), grille->geometry().right() + 1 + 4);
  EXPECT_TRUE(grille->isVisible());
  EXPECT_TRUE(grille->BtnIndisponibilites->Enfonce()) << "the model's kind: hard";

  QImage image = KitTest::Rendu(*Boite->viewport(), "OuverturesDialoguesGrille");
  EXPECT_EQ(Pixel(image, *grille, 0, 0), Couleur(CouleurTypeDispoRouge)) << "the teacher's unavailability";
  EXPECT_NE(Pixel(image, *grille, 2, 3), Couleur(CouleurTypeDispoRouge));

  // A drag over two steps of day 2 writes the teacher's unavailability.
  Glisser(*grille, 2, 3, 2, 4);
  EXPECT_TRUE(Indisponible(2 * Pas + 3));
  EXPECT_TRUE(Indisponible(2 * Pas + 4));
  EXPECT_FALSE(Indisponible(2 * Pas + 5));
  image = KitTest::Rendu(*Boite->viewport(), "OuverturesDialoguesGrillePeinte");
  EXPECT_EQ(Pixel(image, *grille, 2, 4), Couleur(CouleurTypeDispoRouge));

  // Written meanwhile by someone else: shown after the next change of the panel.
  Indisponibilite(4 * Pas + 2);
  EXPECT_NE(Pixel(KitTest::Rendu(*Boite->viewport(), "OuverturesDialoguesAvantChangement"), *grille, 4, 2), Couleur(CouleurTypeDispoRouge));
  Form->SkinComboBoxMaxHj1->setCurrentIndex(3);
  Form->SkinComboBoxContrainteChange(Form->SkinComboBoxMaxHj1);
  EXPECT_EQ(Pixel(KitTest::Rendu(*Boite->viewport(), "OuverturesDialoguesApresChangement"), *grille, 4, 2), Couleur(CouleurTypeDispoRouge));

  // The optional kind goes into the variable's model and the next failure's grid keeps it;
  // that grid replaces the first, which is freed.
  QTest::mouseClick(grille->BtnOptionnelles, Qt::LeftButton);
  EXPECT_EQ(Form->Modele().TypeIndisponibilite, IndispoOptionnelle);
  const QPointer<TFormIndisponibilites> premiere = grille;
  grille = Preparer(modeRessources);
  ASSERT_NE(grille, nullptr);
  EXPECT_TRUE(premiere.isNull());
  EXPECT_EQ(Boite->widget()->findChildren<QWidget*>("FormIndisponibilites").size(), 1);
  EXPECT_TRUE(grille->BtnOptionnelles->Enfonce());
  Glisser(*grille, 3, 1, 3, 1);
  EXPECT_FALSE(Indisponible(3 * Pas + 1)) << "not a hard one";
  EXPECT_TRUE(Indisponible(3 * Pas + 1, true)) << "an optional one";
}

// A course's failure: the grid shows the variable's courses and paints on them.
TEST_F(OuverturesDialoguesTest, LEchecDUnCoursPeintSurSesCours) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
  ASSERT_NE(edt, nullptr);
  const std::vector<std::uint32_t> profs{Prof};
  const std::uint32_t cours = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 1, ecole.Matieres[0], 0,
                                                 GenreProfesseur, profs);
  ASSERT_NE(cours, 0u);
  Form = std::make_unique<TFormCoherenceVariable>(contexte, 0);
  Form->PreparerResolution(modeCours, 1, cours, 0, 0, {}, {cours}, TDH::AnneeEntiere());
  auto* grille = dynamic_cast<TFormIndisponibilites*>(Form->DockerIndisponibilites(Boite.get(), nullptr));
  ASSERT_NE(grille, nullptr);
  EXPECT_FALSE(grille->SkinRadioButtonQ1->isEnabled()) << "the courses are painted on every week";
  Glisser(*grille, 1, 2, 1, 3);
  const std::vector<TDH> table = TableIndisponibilitesCours(base, cours, TDH::AnneeEntiere());
  EXPECT_FALSE(table[1 * Pas + 2].EstVide());
  EXPECT_FALSE(table[1 * Pas + 3].EstVide());
  EXPECT_TRUE(table[1 * Pas + 4].EstVide());
}

TEST_F(OuverturesDialoguesTest, SansGrillePourLeModeNulNiModuleArrete) {
  Indisponibilite(0);
  EXPECT_EQ(Preparer(modeSansGrille), nullptr);
  EXPECT_EQ(Maxima->x(), 0) << "the maxima docked first";
  EXPECT_EQ(Boite->widget()->findChildren<QWidget*>("FormIndisponibilites").size(), 0);

  CrochetsAffichagesModule()->BaseFermee(*base);
  TModules::ArreterJusqua(Avant);
  EXPECT_EQ(OuvreurIndisponibilites(), nullptr) << "the opener withdrawn at the module's stop";
  EXPECT_EQ(Preparer(modeRessources), nullptr);
  EXPECT_EQ(Maxima->x(), 0);
  EXPECT_EQ(Form->findChildren<QWidget*>("FormIndisponibilites").size(), 0);
}

TEST_F(OuverturesDialoguesTest, EnConsultationLaGrilleNEcritRien) {
  Indisponibilite(0);
  const essai::TApplicationConsultation consultation;
  TFormIndisponibilites* grille = Preparer(modeRessources);
  ASSERT_NE(grille, nullptr);
  EXPECT_FALSE(grille->BtnIndisponibilites->isEnabled());
  Glisser(*grille, 2, 3, 2, 4);
  EXPECT_FALSE(Indisponible(2 * Pas + 3));
  const QImage image = KitTest::Rendu(*Boite->viewport(), "OuverturesDialoguesConsultation");
  EXPECT_EQ(Pixel(image, *grille, 0, 0), Couleur(CouleurTypeDispoRouge)) << "still shown";
  EXPECT_NE(Pixel(image, *grille, 2, 3), Couleur(CouleurTypeDispoRouge));
}

}  // namespace
}  // namespace brevanor
