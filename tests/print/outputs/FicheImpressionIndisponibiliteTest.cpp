// The unavailability and occupation print dialog opened offscreen on a school built through the
// orders: its kind's texts and boxes, the marks of a first use read at computed points, the
// layout buttons and the boxes they enable, a class print to PDF with its occupations, free
// teachers and legend, and its options written at closing and read back.
#include "ui/kit/charts/ImpressionPrevi.h"
#include "print/outputs/FicheImpressionIndisponibilite.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <filesystem>

#include "OutilsFichesGrille.h"
#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/courses/Classes.h"
#include "print/framework/ImpressionContexte.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/timetables/models/CadreContenuGrille.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

using namespace brevanor;

namespace {

// The classes or the teachers of the school, whatever the data choice.
struct SourcesFicheIndispo : ISourcesRessourcesImp {
  // Filled by the fixture and handed out by Liste whatever its two arguments, so a test decides
  // what can be printed by changing this vector.
  std::vector<TEntreeRessourceImp> Entrees;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override { return Entrees; }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

class FicheImpressionIndisponibiliteForme : public essai::TFicheGrilleEssai {
 protected:
  void SetUp() override { OuvrirEcole("fiche-indisponibilite.ZOK", essai::DescriptionEcoleSimple(24, 2, 3, 2, 2)); }
  // Refills the one source list the fixture owns, then builds the environment around it. A second
  // call therefore replaces the list that a dialog made earlier reads. Each kind other than the
  // classes gets the teachers, rooms included.
  TEnvironnementFichePlanning Environnement(std::uint8_t genre) {
    sources.Entrees.clear();
    if (genre == TModeleImpressionIndisponibilite::AffichageClasses)
      for (std::uint32_t c : ecole.Classes) sources.Entrees.push_back({c, GenreImpClasse, 0});
    else
      for (std::uint32_t p : ecole.Professeurs) sources.Entrees.push_back({p, GenreImpProfesseur, 0});
    return EnvironnementEssai(genre, sources, services);
  }

  // Belongs to the fixture, so it outlives the dialogs, which are locals of the test bodies and
  // read it through their environment.
  SourcesFicheIndispo sources;
  // The second argument is the PDF's file name, which the print test looks for in
  // services.Dossier; the two must stay equal.
  essai::ServicesFicheGrille services{"brevanor-fiche-indisponibilite-", "occupations.pdf"};
};

}  // namespace

TEST_F(FicheImpressionIndisponibiliteForme, OpensOnTheClassesWithTheirBoxesAndTheMarksOfAFirstUse) {
  TFicheImpressionIndisponibilite f(Environnement(TModeleImpressionIndisponibilite::AffichageClasses));
  EXPECT_TRUE(f.MessageImpressionImpossible.empty());
  f.show();
  EXPECT_EQ(f.windowTitle().toStdString(), "Impression des indisponibilités et occupations des classes");
  EXPECT_EQ(f.GroupBoxIndisponibilites->Caption().toStdString(), " Informations de la grille ");
  EXPECT_EQ(f.size(), QSize(767, 618));
  // isHidden reads the control's own flag, so it also answers for controls on a page that is not
  // in front, where isVisible would be false for shown and hidden ones alike.
  EXPECT_FALSE(f.CheckBoxProfesseursLibres->isHidden());
  EXPECT_TRUE(f.CheckBoxTitreCivilite->isHidden());
  EXPECT_TRUE(f.CheckBoxTitreCapacite->isHidden());
  EXPECT_EQ(f.CheckBoxTitreDate->x() - f.CheckBoxTitrePeriode->x(), 70);
  EXPECT_EQ(f.FrameContenu->CheckBoxOccupation->Caption().toStdString(), "Occupations des classes/parties");
  EXPECT_TRUE(f.FrameContenu->CBPriorite1->isHidden());
  EXPECT_TRUE(f.FrameContenu->GroupeArbre->isHidden());
  EXPECT_EQ(f.ButtonImprimer->Caption(), TraduitCadreImpression("FicImpressionEmploiImprimer"));
  // The first use ticks the unavailabilities only: their box has the tick, the occupation's not.
  f.PageControl->SetTabIndex(1);
  // The page with index 1 has to be in front before the picture is taken, or the two boxes
  // measured below would not be painted in it.
  EXPECT_TRUE(f.FrameContenu->CheckBoxIndispo->Checked());
  EXPECT_FALSE(f.FrameContenu->CheckBoxOccupation->Checked());
  const QImage image = Rendu(f, "fiche-impression-indisponibilite");
  // The two boxes are compared with each other instead of with a fixed amount of ink. The margin
  // of 4 keeps a slight difference in painting from passing for a tick.
  EXPECT_GT(essai::EncreCase(image, *f.FrameContenu->CheckBoxIndispo, f),
            essai::EncreCase(image, *f.FrameContenu->CheckBoxOccupation, f) + 4);
  // Ticking the free teachers reaches the options.
  QTest::mouseClick(f.CheckBoxProfesseursLibres, Qt::LeftButton);
  // The click goes through the widget's mouse events, so this covers the path from the box to the
  // model's options and not just the box's own state.
  EXPECT_TRUE(f.Modele().Options().AvecProfesseursLibres);
}

TEST_F(FicheImpressionIndisponibiliteForme, TheTeachersDialogShowsCivilityAndFirstNameAndRefusesWithoutResource) {
  {
    TFicheImpressionIndisponibilite f(Environnement(TModeleImpressionIndisponibilite::AffichageProfesseurs));
    f.show();
    EXPECT_FALSE(f.CheckBoxTitreCivilite->isHidden());
    EXPECT_FALSE(f.CheckBoxTitrePrenom->isHidden());
    // The first name at 80 and the period at 150 keep the 70 pixel step that the classes' dialog
    // has between its period and date boxes.
    EXPECT_EQ(f.CheckBoxTitrePrenom->x(), 80);
    EXPECT_EQ(f.CheckBoxTitrePeriode->x(), 150);
    EXPECT_TRUE(f.CheckBoxProfesseursLibres->isHidden());
    EXPECT_EQ(f.FrameContenu->CheckBoxOccupation->Caption().toStdString(), "Occupations des professeurs");
  }
  TEnvironnementFichePlanning e = Environnement(TModeleImpressionIndisponibilite::AffichageSalles);
  // Must come after Environnement, which fills the list again, and before the dialog is built. The
  // environment refers to the list instead of copying it, so the dialog finds it empty.
  sources.Entrees.clear();
  TFicheImpressionIndisponibilite g(e);
  // The refusal is known as soon as the constructor returns; the dialog is never shown here.
  EXPECT_EQ(g.MessageImpressionImpossible, TraduitCadreImpression("WinImpressionAucuneDonneeAImprimer").toStdString());
}

TEST_F(FicheImpressionIndisponibiliteForme, TheLayoutButtonsSetTheGridsPerPageAndEnableTheirBoxes) {
  TFicheImpressionIndisponibilite f(Environnement(TModeleImpressionIndisponibilite::AffichageProfesseurs));
  f.show();
  f.PageControl->SetTabIndex(2);
  // The starting layout is the button at index 0, under which neither repeating nor maximising can
  // be chosen.
  EXPECT_TRUE(f.BoutonsDisposition[0]->Enfonce());
  EXPECT_FALSE(f.CheckBoxRepeterMemeGrille->isEnabled());
  EXPECT_FALSE(f.CheckBoxMaximiserGrille->isEnabled());
  f.BoutonsDisposition[5]->Click();  // 2 x 2
  EXPECT_EQ(f.Modele().Options().NombreGrilleXOption, 2);
  EXPECT_EQ(f.Modele().Options().NombreGrilleYOption, 2);
  // The buttons exclude each other: pressing index 5 releases index 0.
  EXPECT_TRUE(f.BoutonsDisposition[5]->Enfonce());
  EXPECT_FALSE(f.BoutonsDisposition[0]->Enfonce());
  EXPECT_TRUE(f.CheckBoxRepeterMemeGrille->isEnabled());
  EXPECT_TRUE(f.CheckBoxMaximiserGrille->isEnabled());
  EXPECT_TRUE(f.CheckBoxSautPageChaqueRessource->isEnabled());
  // The preview follows the same click: its number across equals NombreGrilleXOption.
  EXPECT_EQ(f.Visualisation1->GetNombreX(), 2);
  QTest::mouseClick(f.CheckBoxRepeterMemeGrille, Qt::LeftButton);
  EXPECT_TRUE(f.Modele().Repeter);
  // Repeating one grid rules out maximising and the page break per resource, so the two boxes that
  // the 2 x 2 layout had just enabled are disabled again.
  EXPECT_FALSE(f.CheckBoxMaximiserGrille->isEnabled());
  EXPECT_FALSE(f.CheckBoxSautPageChaqueRessource->isEnabled());
  Rendu(f, "fiche-impression-indisponibilite-disposition");
}

// The sheet the page preview draws, measured on the window's picture: along the preview's middle
// row and column, from its edges inward to the first pixel of the sheet's white.
static QSize FeuilleApercu(const QImage& image, const TBVSkinImpressionPrevi& v, const QWidget& fenetre) {
  // The picture is of the whole window, so the preview's corner is first brought into the window's
  // coordinates. One widget unit is taken as one picture pixel.
  const QPoint o = v.mapTo(&fenetre, QPoint(0, 0));
  // The mask drops the alpha byte; what remains must be exact white, so an almost white background
  // does not count as the sheet.
  const auto blanc = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu; };
  const int y = o.y() + v.height() / 2, x = o.x() + v.width() / 2;
  // The scans start three pixels inside each edge, so a light border is not taken for the sheet.
  // With o.x() at 10 and a width of 100, they start at 13 and 106.
  int gauche = o.x() + 3, droite = o.x() + v.width() - 4, haut = o.y() + 3, bas = o.y() + v.height() - 4;
  while (gauche < droite && !blanc(gauche, y)) ++gauche;
  while (droite > gauche && !blanc(droite, y)) --droite;
  while (haut < bas && !blanc(x, haut)) ++haut;
  while (bas > haut && !blanc(x, bas)) --bas;
  // Both ends are part of the sheet, hence the + 1: white from 20 to 99 gives 80. Without any
  // white the scans meet and the size is 1 by 1, so the callers' divisions never meet a zero.
  return {droite - gauche + 1, bas - haut + 1};
}

TEST_F(FicheImpressionIndisponibiliteForme, ThePagePreviewLaysALandscapeSheetAcrossAndAPortraitOneDown) {
  TFicheImpressionIndisponibilite f(Environnement(TModeleImpressionIndisponibilite::AffichageClasses));
  f.show();
  f.PageControl->SetTabIndex(2);
  ASSERT_TRUE(f.FrameDisposition->RadioButtonPaysage->isVisible());
  QTest::mouseClick(f.FrameDisposition->RadioButtonPaysage, Qt::LeftButton);
  // Orientation is 1 for landscape and 0 for portrait. The test stops here if the click did not
  // reach the options, since the measures below would then describe the wrong sheet.
  ASSERT_EQ(f.Rapport().Options().Orientation, 1);
  const QSize paysage = FeuilleApercu(Rendu(f, "fiche-impression-indisponibilite-paysage"), *f.Visualisation1, f);
  // Nearly the whole width of the preview, and an A4 sheet's proportions.
  EXPECT_GT(paysage.width(), f.Visualisation1->width() * 3 / 4);
  // 297 / 210 is about 1.414, so ratios from about 1.354 to 1.474 pass. The tolerance absorbs
  // whole-pixel rounding: 280 by 198 gives 1.414 and 280 by 197 gives 1.421.
  EXPECT_NEAR(static_cast<double>(paysage.width()) / paysage.height(), 297.0 / 210.0, 0.06);
  QTest::mouseClick(f.FrameDisposition->RadioButtonPortrait, Qt::LeftButton);
  ASSERT_EQ(f.Rapport().Options().Orientation, 0);
  const QSize portrait = FeuilleApercu(Rendu(f, "fiche-impression-indisponibilite-portrait"), *f.Visualisation1, f);
  EXPECT_NEAR(static_cast<double>(portrait.height()) / portrait.width(), 297.0 / 210.0, 0.06);
  // Both sheets are drawn in the same preview, where the upright one is held by the height and so
  // comes out narrower.
  EXPECT_LT(portrait.width(), paysage.width());
}

TEST_F(FicheImpressionIndisponibiliteForme, AClassPrintToPDFShowsItsOccupationsFreeTeachersAndLegend) {
  auto f = std::make_unique<TFicheImpressionIndisponibilite>(Environnement(TModeleImpressionIndisponibilite::AffichageClasses));
  f->show();
  // One course of the first class on the first places of Monday, every week.
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, base->GetNumero());
  ASSERT_NE(edt, nullptr);
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t professeur[] = {ecole.Professeurs[0]};
  const std::uint32_t cours =
      CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 2, ecole.Matieres[0], 0, GenreProfesseur, professeur);
  // Creation reports failure with the number 0, and the steps below need a real course to attach
  // to a class and place.
  ASSERT_NE(cours, 0u);
  const std::uint32_t cible[] = {cours};
  for (const auto& r : ModifierRessourcesCours(*edt, cible, GenreClasse, {}, {ecole.Classes[0]}, annee))
    EXPECT_EQ(r.Nombre, 0u);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, cours, 0, PS_SemaineAB, annee, 0, 3)));
  TOptionsImprimableIndisponibilites& o = f->Modele().Options();
  // This assignment replaces the whole set of marks. The occupations have to be named here because
  // a first use leaves them unticked, and the course placed above would otherwise not be asked
  // for.
  o.RenduGrille->Disponibilites = MarqueMoins | MarqueOccupationGrille;
  o.AvecProfesseursLibres = true;
  o.PiedGrilles = "Pied des occupations";
  // Keeps the date out of the header, where it would make the picture and the text differ from one
  // day to the next.
  f->Modele().Rapport.Options().EnteteDate = false;
  QTest::mouseClick(f->ButtonApercu, Qt::LeftButton);
  // The preview gives one page per class, including those without a course.
  EXPECT_EQ(services.Pages, static_cast<std::int32_t>(ecole.Classes.size()));
  ASSERT_FALSE(services.Page.isNull());
  KitTest::Enregistrer(services.Page, "fiche-impression-indisponibilite-apercu");
  EXPECT_EQ(services.Patiences.back(), "Aperçu en cours");
  f->PageControl->SetTabIndex(0);
  // The target is chosen before the run, and the print button's caption follows it.
  // ApercuOuImprimer(false) then writes to that target instead of opening a preview.
  f->FrameCible->Modele.CliquerCible(CibleGrillePDF);
  EXPECT_EQ(f->ButtonImprimer->Caption(), TraduitCadreImpression("VclQrImprimanteGenererUnPdf"));
  f->ApercuOuImprimer(false);
  const std::filesystem::path pdf = services.Dossier / "occupations.pdf";
  // The last message explains a missing file. The test for an empty list is needed because back()
  // on an empty vector is undefined.
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages.empty() ? std::string() : messages.back());
  // The final dash sends the text to standard output, where Commande collects it; the quotes keep
  // a path with spaces in one piece.
  const std::string texte = essai::Commande("pdftotext -raw '" + pdf.string() + "' -");
  for (std::uint32_t c : ecole.Classes) EXPECT_NE(texte.find(TAccesClasses::GetNom(base, c)), std::string::npos) << texte;
  // The line breaks on both sides require a T alone on its line, so a T inside a name or a word
  // does not match.
  EXPECT_NE(texte.find("\nT\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("("), std::string::npos);
  EXPECT_NE(texte.find("professeurs libres"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Pied des occupations"), std::string::npos) << texte;
}

TEST_F(FicheImpressionIndisponibiliteForme, OptionsWrittenAtClosingAreReadAtTheNextOpening) {
  {
    TFicheImpressionIndisponibilite f(Environnement(TModeleImpressionIndisponibilite::AffichageClasses));
    f.show();
    f.PageControl->SetTabIndex(2);
    // The spaces around the word are deliberate: the next dialog must show "Pied" without them.
    f.EditPiedGrille->setText("  Pied ");
    f.BoutonsDisposition[2]->Click();  // 2 x 1
    // Closing is what writes the options, so it has to come before the second dialog is built.
    f.close();
  }
  // The property bag belongs to the fixture and survives the first dialog, which is how the second
  // one finds the choices.
  EXPECT_TRUE(sac->Existe("OptionsRapport"));
  TFicheImpressionIndisponibilite g(Environnement(TModeleImpressionIndisponibilite::AffichageClasses));
  g.show();
  EXPECT_EQ(g.Modele().Options().PiedGrilles, "Pied");
  EXPECT_EQ(g.EditPiedGrille->text().toStdString(), "Pied");
  EXPECT_TRUE(g.BoutonsDisposition[2]->Enfonce());
  // This dialog never chose a page itself, so index 2 can only come from what the first one saved.
  EXPECT_EQ(g.PageControl->TabIndex(), 2);
}
