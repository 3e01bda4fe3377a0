#include "print/outputs/OptionsFicheEmploiForme.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/reference/year/Periodes.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/lists/ArbreOptions.h"
#include "print/outputs/OutilsCadresEmploi.h"
#include "ui/kit/controls/SkinControles.h"

using namespace brevanor;

namespace {

// Whether the image holds a dark pixel (text) in a rectangle of a widget, in the host's pixels.
// (Of a grey below the threshold: 100 for text, 200 for a greyed text.)
bool EncreOptionsEmploi(const QImage& image, const QWidget& w, const QWidget& hote, int hauteur = 0, int seuil = 100) {
  const QRect r(w.mapTo(&hote, QPoint(0, 0)), QSize(w.width(), hauteur > 0 ? hauteur : w.height()));
  for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
    for (int x = r.left(); x <= r.right() && x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < seuil) return true;
  return false;
}
// Whether the widget shows the arrangement pictures' blue.
bool BleuOptionsEmploi(const QImage& image, const QWidget& w, const QWidget& hote) {
  const QRect r(w.mapTo(&hote, QPoint(0, 0)), w.size());
  for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
    for (int x = r.left(); x <= r.right() && x < image.width(); ++x)
      if (qBlue(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 80) return true;
  return false;
}

class OptionsFicheEmploiForme : public essai::EcoleCadresEmploi {
 protected:
  OptionsFicheEmploiForme() : EcoleCadresEmploi("options-emploi.ZOK") {}
  void SetUp() override {
    EcoleCadresEmploi::SetUp();
    Options().Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  }
  TOptionsImprimableEmploi& Options() { return imprimable->GetOptionsEmploi(); }
  void Initialiser(TFrameImpEmploiOptions& f, std::uint8_t genre) {
    f.Modele.OptionsRapport = &rapport->Options();
    f.Modele.Options = &Options();
    f.Modele.GenreImp = genre;
    f.Modele.NombrePeriodes = TPeriode::Nombre(base);
    f.Initialiser();
  }
};

}  // namespace

TEST_F(OptionsFicheEmploiForme, TeachersOptionsShowTheirControlsAndTheArrangementRulesTheFootnotes) {
  QWidget hote;
  hote.resize(760, 590);
  auto* f = new TFrameImpEmploiOptions(&hote);
  Options().GestionRenvois = RenvoisSousGrille;
  Initialiser(*f, GenreImpProfesseur);
  hote.show();
  // A teacher's title: civility, first name and discipline side by side, no capacity.
  EXPECT_TRUE(f->CasesComplementTitre[2]->isHidden());
  EXPECT_EQ(f->CasesComplementTitre[3]->x(), 8 + 2 * 80);
  EXPECT_TRUE(f->GroupBoxCoursAImprimer->isHidden());
  EXPECT_FALSE(f->GroupBoxPriorite->isHidden());
  EXPECT_EQ(f->GroupBoxInfosComplementaires->y(), 0);  // in the courses' place
  EXPECT_EQ(f->TreeControlInfosComplementaires->Noeuds().EnOrdre().size(), 7u);
  EXPECT_FALSE(f->CheckBoxImpressionZOKModifie->isHidden());
  // 1 x 1 pressed, its picture loaded; repeat disabled; footnotes under the grid up to 3 lines.
  ASSERT_EQ(f->BoutonsAgencement[0]->width(), 34);
  EXPECT_TRUE(f->BoutonsAgencement[0]->Enfonce());
  EXPECT_FALSE(f->CheckBoxRepeterMemeGrille->isEnabled());
  EXPECT_TRUE(f->BoutonsRenvois[RenvoisSousGrille]->Checked());
  EXPECT_EQ(f->LabelLimiteRenvois->text(), "(max. 3 lignes)");

  // A portrait page: the portrait pictures, narrower.
  rapport->Options().Orientation = 0;
  f->ChargerImagesAgencement();
  EXPECT_EQ(f->BoutonsAgencement[0]->width(), 26);
  rapport->Options().Orientation = 1;
  f->ChargerImagesAgencement();

  // 3 x 1: no footnotes under the grid, after each page instead.
  QTest::mouseClick(f->BoutonsAgencement[3], Qt::LeftButton);
  EXPECT_EQ(Options().NombreGrilleXOption, 3);
  EXPECT_TRUE(f->BoutonsAgencement[3]->Enfonce());
  EXPECT_FALSE(f->BoutonsAgencement[0]->Enfonce());
  EXPECT_FALSE(f->BoutonsRenvois[RenvoisSousGrille]->isEnabled());
  EXPECT_TRUE(f->BoutonsRenvois[RenvoisApresPage]->Checked());
  EXPECT_TRUE(f->CheckBoxRepeterMemeGrille->isEnabled());
  // Repeating the grid arranges the footnotes like the grids and disables maximise.
  QTest::mouseClick(f->CheckBoxRepeterMemeGrille, Qt::LeftButton);
  EXPECT_TRUE(f->CheckBoxRenvoisParBloc->Checked());
  EXPECT_FALSE(f->CheckBoxMaximiserGrille->isEnabled());
  EXPECT_FALSE(f->BoutonsRenvois[RenvoisALaFin]->isEnabled());

  // The footer is kept trimmed; a comment with a line break is refused.
  QTest::keyClicks(f->EditPiedGrille, " Bonne rentree ");
  EXPECT_EQ(Options().PiedGrilles, "Bonne rentree");
  QTest::keyClicks(f->MemoCommentaireAccoleAuTitre, "Lycee");
  EXPECT_EQ(Options().CommentaireTitre, "Lycee");
  QTest::keyClick(f->MemoCommentaireAccoleAuTitre, Qt::Key_Return);
  EXPECT_EQ(f->MemoCommentaireAccoleAuTitre->toPlainText(), "Lycee");
  EXPECT_EQ(Options().CommentaireTitre, "Lycee");

  // A click on the duration's box of the tree writes its bit.
  TBVSkinTreeControl& arbre = *f->TreeControlInfosComplementaires;
  const TNoeudOptions* duree = arbre.Noeuds().ParIdentifiant(TagInfoDuree);
  ASSERT_NE(duree, nullptr);
  TBVSkinTreeControlFixe& vue = *arbre.TreeControl();
  const TRect r = vue.RectangleNoeud(duree);
  ASSERT_GT(r.Bottom, r.Top);
  const TDispositionLigneNoeud d = DisposerLigneNoeud(1, arbre.Indent(), arbre.AvecChoixReduction());
  QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, QPoint(d.XImage + LargeurImageNoeud / 2, (r.Top + r.Bottom) / 2));
  EXPECT_TRUE(arbre.EstCoche(TagInfoDuree));
  EXPECT_TRUE(Options().InfosComplementaires.Avec(impInfoDureeService));

  // The run's form and back.
  {
    TPorteeRunOptionsEmploi run(f->Modele);
    EXPECT_EQ(rapport->Options().CopiesParFeuille, 3);
  }
  EXPECT_EQ(rapport->Options().CopiesParFeuille, 1);
  EXPECT_TRUE(Options().AutoriserRepetitionGrilles);

  const QImage image = Rendu(hote, "options-impression-emploi");
  EXPECT_TRUE(EncreOptionsEmploi(image, *f->GroupBoxTitre, hote, 12));
  EXPECT_TRUE(EncreOptionsEmploi(image, *f->GroupBoxDispoBlocs, hote, 12));
  EXPECT_TRUE(EncreOptionsEmploi(image, *f->GroupBoxRenvois, hote, 12));
  EXPECT_TRUE(BleuOptionsEmploi(image, *f->BoutonsAgencement[5], hote));
  EXPECT_TRUE(EncreOptionsEmploi(image, *vue.viewport(), hote));
  EXPECT_TRUE(EncreOptionsEmploi(image, *f->LabelLimiteRenvois, hote, 0, 200));  // greyed
}

TEST_F(OptionsFicheEmploiForme, ClassesShowTheirCourseLinesAndPublicationKeepsOneArrangement) {
  QWidget hote;
  hote.resize(760, 590);
  auto* f = new TFrameImpEmploiOptions(&hote);
  Options().PublicationHTML = true;
  Options().NombreGrilleXOption = 2;
  Initialiser(*f, GenreImpClasse);
  hote.show();
  EXPECT_FALSE(f->GroupBoxCoursAImprimer->isHidden());
  EXPECT_EQ(f->GroupBoxCoursAImprimer->Caption().toStdString(), " Cours à publier ");
  EXPECT_TRUE(f->LabelPourGroupe->isHidden());
  EXPECT_FALSE(f->LabelPourClasse->isHidden());
  EXPECT_EQ(f->LabelPourClasse->y(), 18);  // no group line, no cancelled courses: at the top
  // The information under the courses.
  EXPECT_EQ(f->GroupBoxInfosComplementaires->y(), f->GroupBoxCoursAImprimer->geometry().bottom() + 1 + 4);
  EXPECT_GE(f->GroupBoxCoursAImprimer->height(), f->CasesFiltreCours[FiltrePartiePourPartie]->geometry().bottom() + 1);
  EXPECT_EQ(Options().NombreGrilleXOption, 1);
  for (int i = 1; i < NombreAgencementsEmploi; ++i) EXPECT_TRUE(f->BoutonsAgencement[static_cast<std::size_t>(i)]->isHidden());
  EXPECT_TRUE(f->GroupBoxRenvois->isHidden());
  EXPECT_TRUE(f->CheckBoxRepeterMemeGrille->isHidden());
  EXPECT_TRUE(f->CheckBoxImpressionZOKModifie->isHidden());  // the publication is not the printer
  EXPECT_EQ(f->CheckBoxGrillesSansCours->y(), 80);  // moved up
  // The class line's parts box writes the filter at once.
  const bool parties = f->CasesFiltreCours[FiltrePartiePourClasse]->Checked();
  QTest::mouseClick(f->CasesFiltreCours[FiltrePartiePourClasse], Qt::LeftButton);
  EXPECT_EQ((Options().FiltreCours & BitImp(impAvecPartiePourClasse)) != 0, !parties);
  // The hour captions of the layout and presentation frames follow the hours shown.
  TSourceCadresGrilleBase source(base);
  auto* disposition = new TFrameImpGrilleDisposition;
  auto* presentation = new TFrameImpGrillePresentation;
  std::unique_ptr<QWidget> cadres(new QWidget);
  disposition->setParent(cadres.get());
  presentation->setParent(cadres.get());
  disposition->Initialiser(rapport->Options(), Options(), source, nullptr, nullptr);
  presentation->Initialiser(*rapport, source, nullptr, nullptr);
  Options().HorairesAffiches = 2;
  f->AppliquerLibellesHoraires(presentation, disposition);
  EXPECT_EQ(disposition->LabelHeures->text(), "Séquences");
  EXPECT_EQ(presentation->CasesLignes[LigneCadreHoraires]->Caption(), "Encadrer les séquences");
  Options().HorairesAffiches = 0;
  f->AppliquerLibellesHoraires(presentation, disposition);
  EXPECT_EQ(disposition->LabelHeures->text(), "Heures");
  EXPECT_EQ(presentation->CasesLignes[LigneCadreHoraires]->Caption(), "Encadrer les horaires");

  const QImage image = Rendu(hote, "options-impression-emploi-classes-html");
  EXPECT_TRUE(EncreOptionsEmploi(image, *f->LabelPourClasse, hote));
  EXPECT_TRUE(EncreOptionsEmploi(image, *f->TreeControlInfosComplementaires, hote));
}
