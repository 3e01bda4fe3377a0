/*
 * Builds the three option frames of a printed timetable grid (layout, presentation, content) in a
 * host widget, drives them with simulated clicks and combo choices, and reads the result back from
 * the report's options. The base fixture supplies the school, the report and the contexts, and the
 * options are reached by reference, so what a frame writes is what the test reads. In each frame
 * test the frame is initialised before the host is shown, and the host is rendered to an image at
 * the end, where dark pixels prove that text was drawn. The last test opens no frame and checks
 * which hours view the parameters get.
 */
#include "print/outputs/CadresRenduGrilleForme.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ImpressionOptions.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "ui/kit/lists/ArbreOptions.h"
#include "ui/parameters/models/ContexteParametres.h"
#include "print/outputs/OutilsCadresEmploi.h"
#include "ui/kit/controls/SkinControles.h"

using namespace brevanor;

namespace {

// Whether the image holds a dark pixel (text) in a rectangle of a widget, in the host's pixels.
bool EncreRenduForme(const QImage& image, const QWidget& w, const QWidget& hote) {
  // The image shows the whole host, so the widget's corner is first mapped into the host's
  // coordinates. QRect's right() and bottom() are the last pixels inside, hence the <= in both
  // loops: a widget 20 high at y = 4 is scanned from 4 to 23.
  const QRect r(w.mapTo(&hote, QPoint(0, 0)), w.size());
  for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
    for (int x = r.left(); x <= r.right() && x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 100) return true;
  return false;
}

// base, rapport, impression and contexte are inherited, so the base SetUp has to run before the
// message hook can be placed on impression.
class CadresRenduGrilleForme : public essai::EcoleCadresEmploi {
 protected:
  CadresRenduGrilleForme() : EcoleCadresEmploi("cadres-rendu.ZOK") {}
  void SetUp() override {
    EcoleCadresEmploi::SetUp();
    // Messages are captured instead of shown. The title comes first and a '|' ends it, which lets
    // a test cut the title out without knowing the text.
    impression.AfficherMessage = [this](const std::string& t, const std::string& titre) { messages.push_back(titre + "|" + t); };
  }
  // Returns a reference into the report's own options, not a copy: a test can set a value before a
  // frame is initialised, and sees what the frame writes later.
  TOptionsImprimableGrilleZOK& Options() { return TRapportGrilleZOK::GetOptionsGrilleZOK(*rapport); }

  std::vector<std::string> messages;
};

}  // namespace

TEST_F(CadresRenduGrilleForme, LayoutShowsTheSchoolsDaysAndPlacesAndSwapsItsAxes) {
  TSourceCadresGrilleBase source(base);
  QWidget hote;
  hote.resize(640, 150);
  auto* f = new TFrameImpGrilleDisposition(&hote);
  auto* apercu = new TBVSkinImpressionPrevi(&hote);
  apercu->setGeometry(450, 4, 180, 140);
  int changements = 0;
  // The callback only counts the notifications. It captures a local by reference, so the frame
  // must not call it once the test has returned; the host, declared earlier in the same scope,
  // takes the frame with it.
  f->Initialiser(rapport->Options(), Options(), source, apercu, [&] { ++changements; });
  hote.show();
  const std::vector<std::string> jours = source.JoursOuvres();
  // The checks below use front() and size() - 1, which need at least one working day.
  ASSERT_FALSE(jours.empty());
  EXPECT_EQ(f->ComboBoxJourDebut->count(), static_cast<int>(jours.size()));
  EXPECT_EQ(f->ComboBoxJourFin->currentIndex(), static_cast<int>(jours.size()) - 1);
  EXPECT_EQ(f->ComboBoxJourDebut->itemText(0).toStdString(), jours.front());
  EXPECT_EQ(f->ComboBoxHeureDebut->count(), static_cast<int>(Options().RenduGrille->PasParJour));
  EXPECT_EQ(f->ComboBoxHeureDebut->itemText(0).toStdString(), source.HeurePlace(false, 0));
  EXPECT_TRUE(f->RadioButtonPaysage->Checked());
  EXPECT_TRUE(f->CBAGauche->Checked());
  EXPECT_EQ(f->LabelJours->text(), "Jours");
  EXPECT_EQ(f->PanneauJours->y(), 4);  // the days across, the hours down
  EXPECT_EQ(apercu->GetOrientation(), TOrientation::Abscisse);
  EXPECT_EQ(apercu->GetItems1(), jours);

  // Unticking the only left box ticks the right one.
  QTest::mouseClick(f->CBAGauche, Qt::LeftButton);
  EXPECT_FALSE(f->CBAGauche->Checked());
  EXPECT_TRUE(f->CBADroite->Checked());
  EXPECT_TRUE(apercu->GetLegendeDroite());
  // The last day chosen before the first: the first follows.
  f->ComboBoxJourFin->setCurrentIndex(0);
  emit f->ComboBoxJourFin->activated(0);
  EXPECT_EQ(f->ComboBoxJourDebut->currentIndex(), 0);
  // First and last day are now both entry 0, so the range from 0 to 0 leaves a single working day,
  // index 0.
  EXPECT_EQ(Options().RenduGrille->JoursUtiles, (std::vector<std::uint32_t>{0}));
  // Puts the full range of days back before the axes are swapped.
  f->ComboBoxJourFin->setCurrentIndex(static_cast<int>(jours.size()) - 1);
  emit f->ComboBoxJourFin->activated(static_cast<int>(jours.size()) - 1);

  // The swap changes three things together: the option, the place of the days' panel (from y = 4
  // down to 28) and the preview's orientation.
  QTest::mouseClick(f->BtnPermuterAxesFlecheHaut, Qt::LeftButton);
  EXPECT_FALSE(Options().RenduGrille->HorairesEnLignes);
  EXPECT_EQ(f->PanneauJours->y(), 28);
  EXPECT_EQ(apercu->GetOrientation(), TOrientation::Ordonnee);
  EXPECT_TRUE(f->CBADroite->Checked());  // each box keeps its state
  // A double click on the days' label is a second way to swap, and brings the hours back to the
  // rows.
  QTest::mouseDClick(f->LabelJours, Qt::LeftButton);
  EXPECT_TRUE(Options().RenduGrille->HorairesEnLignes);
  // Five gestures were made: one box, two day choices and two swaps. Only a lower bound is
  // checked, so the exact number of notifications per gesture stays free.
  EXPECT_GE(changements, 3);

  const QImage image = Rendu(hote, "cadre-impression-disposition");
  EXPECT_TRUE(EncreRenduForme(image, *f->LabelJours, hote));
  EXPECT_TRUE(EncreRenduForme(image, *f->LabelEnColonne, hote));
  EXPECT_TRUE(EncreRenduForme(image, *f->ComboBoxJourDebut, hote));
}

TEST_F(CadresRenduGrilleForme, PresentationOpensASiteColouringBySubjectAndRefusesANarrowBand) {
  // Set before Initialiser, because the replacement of the site colouring by the subject colouring
  // is expected as the frame opens, without a click.
  Options().CouleurCours = impCouleurFondSite;
  TSourceCadresGrilleBase source(base);
  QWidget hote;
  hote.resize(650, 260);
  auto* f = new TFrameImpGrillePresentation(&hote);
  f->Initialiser(*rapport, source, nullptr, nullptr);
  f->SetPoliceTranchesVisible(true);
  f->ActiverLargeurMaxTranche(true);
  hote.show();
  EXPECT_EQ(Options().CouleurCours, impCouleurFondMatiere);
  EXPECT_TRUE(f->BoutonsCouleur[1]->Checked());
  EXPECT_TRUE(f->BoutonsFond[SousChoixMatiere]->Checked());
  EXPECT_TRUE(f->BoutonsFond[SousChoixSite]->isHidden());
  EXPECT_EQ(f->BoutonsFond[SousChoixAutre]->y(), 19);  // in the site button's place
  // The size's text is padded to two characters, so the blank before the 8 belongs to the expected
  // value.
  EXPECT_EQ(f->ComboTailles[TailleCoursGrille]->currentText(), " 8");
  EXPECT_EQ(f->ComboTailles[TailleMinCoursGrille]->currentIndex(), 2);
  EXPECT_FALSE(f->PanelTaillePoliceTranche->isHidden());

  // The minimum stands at entry 2. Choosing entry 1 for the course size pulls the minimum to entry
  // 1 as well.
  f->ComboTailles[TailleCoursGrille]->setCurrentIndex(1);
  emit f->ComboTailles[TailleCoursGrille]->activated(1);
  EXPECT_EQ(f->ComboTailles[TailleMinCoursGrille]->currentIndex(), 1);  // the minimum follows
  // Going from background to text keeps the subject as the sub-choice: the option becomes the
  // subject's text colour, the background buttons are disabled and the matching text button is
  // ticked.
  QTest::mouseClick(f->BoutonsCouleur[2], Qt::LeftButton);
  EXPECT_EQ(Options().CouleurCours, impCouleurTexteMatiere);
  EXPECT_FALSE(f->BoutonsFond[SousChoixMatiere]->isEnabled());
  EXPECT_TRUE(f->BoutonsTexte[SousChoixMatiere]->Checked());
  // The background mode has to come back first, since a disabled button ignores the click made on
  // the next line.
  QTest::mouseClick(f->BoutonsCouleur[1], Qt::LeftButton);
  QTest::mouseClick(f->BoutonsFond[SousChoixAutre], Qt::LeftButton);
  EXPECT_EQ(Options().CouleurCours, impCouleurFondUni);
  EXPECT_TRUE(f->PanelCouleurFondUni->Relief);
  QTest::mouseClick(f->BoutonsHoraires[2], Qt::LeftButton);
  EXPECT_EQ(Options().HorairesAffiches, 2);
  QTest::mouseClick(f->CasesLignes[LigneQuadrillage], Qt::LeftButton);
  EXPECT_TRUE(Options().RenduGrille->QuadrillerFond);

  // The narrow value is replaced by 1.0 and reported in one message, yet the call still returns
  // true. The return value therefore does not tell a corrected entry from one kept as typed, such
  // as 2.5 below.
  EXPECT_TRUE(f->SaisirLargeurMaxTranche("0,5"));
  EXPECT_EQ(f->EditLargeurMaxTranche->text(), "1.0");
  // Also proves that none of the earlier clicks raised a message. It must hold before messages[0]
  // is read.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].substr(0, messages[0].find('|')), "Valeur impossible !");
  EXPECT_TRUE(f->SaisirLargeurMaxTranche("2.5"));
  EXPECT_EQ(f->EditLargeurMaxTranche->text(), "2.5");

  const QImage image = Rendu(hote, "cadre-impression-presentation");
  EXPECT_TRUE(EncreRenduForme(image, *f->EditLargeurMaxTranche, hote));
  EXPECT_TRUE(EncreRenduForme(image, *f->BoutonsHoraires[0], hote));
  // The plain colour's swatch in its colour.
  const QPoint centre = f->PanelCouleurFondUni->mapTo(&hote, f->PanelCouleurFondUni->rect().center());
  // The centre of the swatch is sampled, away from its edges, and the colour must match exactly.
  EXPECT_EQ(image.pixelColor(centre), VersQColor(Options().RenduGrille->CouleurCoursUni));
}

TEST_F(CadresRenduGrilleForme, ContentNamesTheOtherTeachersAndItsTreeWritesTheRenderer) {
  QWidget hote;
  hote.resize(530, 230);
  auto* f = new TFrameImpGrilleContenu(&hote);
  int changements = 0;
  // The content kind given here decides the wording of the tree: for teachers' grids node 3 reads
  // "Autres professeurs".
  f->Initialiser(Options(), Options().Rendu(), ContenuProfesseursGrille, [&] { ++changements; });
  f->RemplirArbre();
  hote.show();
  TBVSkinTreeControl& arbre = *f->TreeControlRenduCours;
  const TNoeudOptions* professeurs = arbre.Noeuds().ParIdentifiant(3);
  // Fatal on null, because the node is dereferenced here and used again to find its row.
  ASSERT_NE(professeurs, nullptr);
  EXPECT_EQ(professeurs->Texte, "Autres professeurs");
  EXPECT_TRUE(arbre.EstCoche(3));
  EXPECT_EQ(arbre.Noeuds().ParIdentifiant(13), nullptr);  // one site: no site node
  EXPECT_TRUE(f->CheckBoxOccupation->isHidden());
  EXPECT_FALSE(f->CBPrioriteLegende->isEnabled());
  // The legend box was disabled while no priority was ticked; this one click sets the availability
  // bits and enables it.
  QTest::mouseClick(f->CBPriorite1, Qt::LeftButton);
  EXPECT_EQ(Options().RenduGrille->Disponibilites, 0x10);
  EXPECT_TRUE(f->CBPrioriteLegende->isEnabled());

  // A click on the teachers' box: unticked in the renderer.
  TBVSkinTreeControlFixe& vue = *arbre.TreeControl();
  const TRect r = vue.RectangleNoeud(professeurs);
  // The click below aims at the middle of this row, so an empty rectangle would make the rest of
  // the test meaningless.
  ASSERT_GT(r.Bottom, r.Top);
  // The horizontal place of the box is computed with the tree's own indent and reduction setting,
  // for a node of level 1, so the click follows the layout instead of a fixed pixel.
  const TDispositionLigneNoeud d = DisposerLigneNoeud(1, arbre.Indent(), arbre.AvecChoixReduction());
  // Taken after the priority click, which may have notified already; the tree's click must then
  // add exactly one.
  const int avant = changements;
  // The event goes to the viewport, the child of a Qt scroll area that receives the mouse. With a
  // row from 20 to 40 the click falls at y = 30.
  QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, QPoint(d.XImage + LargeurImageNoeud / 2, (r.Top + r.Bottom) / 2));
  EXPECT_FALSE(arbre.EstCoche(3));
  EXPECT_FALSE(Options().Rendu().Professeur.Actif);
  EXPECT_EQ(changements, avant + 1);

  const QImage image = Rendu(hote, "cadre-impression-contenu");
  EXPECT_TRUE(EncreRenduForme(image, *f->CBPriorite1, hote));
  EXPECT_TRUE(EncreRenduForme(image, *vue.viewport(), hote));
}

TEST_F(CadresRenduGrilleForme, TheProgramsHoursViewIsThePrintedOneWhileTheParametersOpen) {
  TApplicationCadresGrilleProgramme application(contexte);
  // Starting from the screen view makes the later check meaningful: a printed view left behind by
  // ModifierHorairesImprimes would show as true.
  application.SetVueHorairesImprimes(false);
  EXPECT_EQ(ContexteParametres(contexte).FaceHoraires, TFaceHoraires::Ecran);
  // No running application here: nothing opens, and the screen view comes back.
  ModifierHorairesImprimes(application);
  EXPECT_FALSE(application.VueHorairesImprimes());
  // The setter reaches the parameters through the shared application context, which is why the
  // test reads the face there and not from the application object.
  application.SetVueHorairesImprimes(true);
  EXPECT_EQ(ContexteParametres(contexte).FaceHoraires, TFaceHoraires::Impression);
}
