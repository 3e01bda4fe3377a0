// The courses-not-placed window and the place-and-arrange dialog opened offscreen over a school
// built through the product's orders, with the program's own answers: their texts and cells as
// painted at computed points, the stop button seen during a run the window will not be closed
// under, the content moved into a list form's tab and back, the dialog that can only be closed
// after a successful run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <algorithm>

#include "engine/models/MoteurFenetres.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/FicheCrsNonPlaces.h"
#include "ui/grid/FichePlacerEtAmenager.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/OutilsOutilsPlacement.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/engine/OutilsFenetresMoteur.h"
#include "ui/resources/courses/models/ColonnesCours.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"

namespace brevanor {
namespace {

class TApplicationOutilsEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

// The base's driver; a script may take its place and report to the window as the driver does.
class TLanceurFenetreEssai : public TLanceurCalculBase {
 public:
  using TLanceurCalculBase::TLanceurCalculBase;
  void LancerPlacementAutomatique(ISuiviCalculPlacement* suivi, std::uint8_t options) override {
    ++Lancements;
    if (Script)
      Script(*suivi);
    else
      TLanceurCalculBase::LancerPlacementAutomatique(suivi, options);
  }
  std::function<void(ISuiviCalculPlacement&)> Script;
  int Lancements = 0;
};

class FichesOutilsPlacementTest : public test::BaseOutilsPlacementEssai {
 protected:
  void SetUp() override {
    BaseOutilsPlacementEssai::SetUp();
    // The windows let the kit's events through themselves.
    DialoguesDonnees(Contexte).TraiterMessagesEnAttente = nullptr;
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&ApplicationKit);
    Services = std::make_unique<TApplicationCoursNonPlacesProgramme>(Application, Contexte, 0);
    Lanceur = std::make_unique<TLanceurFenetreEssai>(Contexte, 0);
    Textes = std::make_unique<TSourceColonnesCoursBase>(Base);
    Fiches = std::make_unique<TContexteFichesCours>();
    Fiches->Base = Base;
    Fiches->FicheGlobale = &Grilles->FicheCours;
  }
  void TearDown() override {
    Fiche.reset();
    Dialogue.reset();
    Services.reset();
    Fiches.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    BaseOutilsPlacementEssai::TearDown();
  }
  // The teacher with the most courses.
  std::uint32_t Professeur() const {
    std::uint32_t meilleur = 0;
    std::size_t nombre = 0;
    for (const std::uint32_t p : Ecole.Professeurs) {
      const std::size_t n = TRelationCoursRessource::RelationsDeRessource(Base, 0, p).size();
      if (n > nombre) {
        meilleur = p;
        nombre = n;
      }
    }
    return meilleur;
  }
  TFicheCrsNonPlaces& OuvrirCoursNonPlaces(std::uint32_t professeur) {
    Fiche.reset(TFicheCrsNonPlaces::Creer(Contexte, 0, *Services, *Lanceur, Textes.get(), nullptr));
    Grilles->FicheCrsNonPlaces = Fiche.get();
    Fiche->Modele().Modale = true;
    Fiche->Modele().DefinirRessource(0, professeur);
    Fiche->Afficher();
    Fiche->show();
    QApplication::processEvents();
    Fiche->Afficher();
    return *Fiche;
  }
  // A cell of the list in the window's coordinates (row 0: the header).
  QRect Cellule(TFicheCrsNonPlaces& f, const std::string& colonne, int ligne) const {
    TBVSkinListe& l = *f.ListeCrsNP;
    const int c = l.GetRangColonneNommee(colonne);
    const QRect local = VersQRect(l.RectangleDeCellule(c, ligne));
    return local.translated(l.ListeInterne()->mapTo(&f, QPoint(0, 0)));
  }
  static int PixelsDeCouleur(const QImage& image, const QRect& zone, QColor couleur) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += QColor(image.pixel(x, y)) == couleur;
    return n;
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationOutilsEssai Application;
  std::unique_ptr<TApplicationCoursNonPlacesProgramme> Services;
  std::unique_ptr<TLanceurFenetreEssai> Lanceur;
  std::unique_ptr<TSourceColonnesCoursBase> Textes;
  std::unique_ptr<TFicheCrsNonPlaces> Fiche;
  std::unique_ptr<TFichePlacerEtAmenager> Dialogue;
  std::unique_ptr<TContexteFichesCours> Fiches;
};

TEST_F(FichesOutilsPlacementTest, CoursNonPlacesPeintsPuisToutPlacer) {
  const std::uint32_t professeur = Professeur();
  TFicheCrsNonPlaces& f = OuvrirCoursNonPlaces(professeur);
  const TModeleCoursNonPlaces& m = f.Modele();
  ASSERT_GE(m.Lignes.size(), 2u);
  EXPECT_EQ(f.Caption().toStdString(), m.Titre);
  EXPECT_EQ(f.BtnCalculer->Caption().toStdString(), TexteModele("FicCrsNPBtnCalculer"));
  EXPECT_EQ(f.BtnManuel->Caption().toStdString(), TexteModele("FicCrsNPBtnManuel"));
  EXPECT_TRUE(f.BtnCalculer->isEnabled());
  EXPECT_FALSE(f.BtnArreter->isEnabled());
  EXPECT_FALSE(f.BtnManuel->isEnabled());
  EXPECT_FALSE(f.PanelTitreMultiSelection->isVisible());
  // The modal height: the list of its rows, the command panel.
  EXPECT_EQ(f.ClientHeight(), HauteurListeCoursNonPlaces(m.Lignes.size()) + HauteurCommandeCoursNonPlaces);
  // The fixed columns keep their widths (148 pixels with the periods column, 88 without); the
  // four resource columns share what is left after the scroll bar, the last one the remainder.
  const bool calendriers = Services->AvecCalendriers();
  EXPECT_EQ(f.ListeCrsNP->ColonneVisible("2"), calendriers);
  int fixes = 0;
  for (const TColonneCoursNonPlaces& c : m.Colonnes)
    if (c.Identifiant <= "4") fixes += f.ListeCrsNP->GetLargeurColonneNommee(c.Identifiant);
  EXPECT_EQ(fixes, calendriers ? 148 : 88);
  const int reste = f.ListeCrsNP->width() - 2 - TBVSkinListe::LargeurAscenseurListe() - fixes;
  EXPECT_EQ(f.ListeCrsNP->GetLargeurColonneNommee("5"), reste / 4);
  EXPECT_EQ(f.ListeCrsNP->GetLargeurColonneNommee("8"), reste - 3 * (reste / 4));

  const QImage image = KitTest::Rendu(f, "cours-non-places");
  // The bold header of the duration column on the header colour, the teachers' column's title.
  const QRect titre = Cellule(f, "1", 0);
  EXPECT_GT(PixelsSombres(image, titre.adjusted(2, 2, -2, -2)), 8) << "the duration header is painted";
  EXPECT_GT(PixelsDeCouleur(image, titre, VersQColor(15073278)), titre.width() * titre.height() / 3);
  EXPECT_GT(PixelsSombres(image, Cellule(f, "5", 0).adjusted(2, 2, -2, -2)), 8);
  // Each row: its duration and its subject in the colour of its state.
  const QColor etat = VersQColor(CouleurEtatCours(EC_NonPlace));
  for (int ligne = 1; ligne <= 2; ++ligne) {
    EXPECT_GT(PixelsDeCouleur(image, Cellule(f, "1", ligne), etat), 3) << "the duration of row " << ligne;
    EXPECT_GT(PixelsDeCouleur(image, Cellule(f, "6", ligne), etat), 6) << "the subject of row " << ligne;
  }
  EXPECT_GT(PixelsSombres(image, ZoneDans(&f, f.BtnCalculer).adjusted(4, 4, -4, -4)), 10);

  // "Tout placer" with the real driver: the listed courses placed and extracted; the dialog
  // closes on its OK result when none is left.
  const std::vector<std::uint32_t> listes = m.CoursNonPlaces;
  QTest::mouseClick(f.BtnCalculer, Qt::LeftButton);
  EXPECT_EQ(Lanceur->Lancements, 1);
  for (const std::uint32_t c : listes) EXPECT_TRUE(EstExtrait(c)) << c;
  const bool restent =
      std::any_of(listes.begin(), listes.end(), [&](std::uint32_t c) { return Services->CoursSansPlace(c); });
  EXPECT_EQ(f.isVisible(), restent);
  if (!restent) {
    EXPECT_EQ(f.ModalResult, 1);
  }
}

TEST_F(FichesOutilsPlacementTest, ArreterPendantLeCalculEtFermetureRefusee) {
  TFicheCrsNonPlaces& f = OuvrirCoursNonPlaces(Professeur());
  bool refusee = false, arreterActif = false, autresInactifs = false;
  int appels = 0;
  // The driver's script: at its second report "Arrêter" is pressed; it stops when told.
  Lanceur->Script = [&](ISuiviCalculPlacement& suivi) {
    for (int i = 0; i < 10 && !suivi.EstInterrompu(); ++i) {
      ++appels;
      suivi.ActualiserAvancement();
      if (appels == 2) {
        arreterActif = f.BtnArreter->isEnabled();
        autresInactifs = !f.BtnCalculer->isEnabled() && !f.BtnFermer->isEnabled();
        f.close();
        refusee = f.isVisible();
        QTest::mouseClick(f.BtnArreter, Qt::LeftButton);
      }
    }
  };
  QTest::mouseClick(f.BtnCalculer, Qt::LeftButton);
  EXPECT_TRUE(arreterActif);
  EXPECT_TRUE(autresInactifs);
  EXPECT_TRUE(refusee) << "the window is not closed under a run";
  EXPECT_EQ(appels, 2);
  EXPECT_TRUE(f.Modele().ArretDemande);
  // Nothing was placed: the window stays, idle again, and closes.
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.BtnArreter->isEnabled());
  EXPECT_TRUE(f.BtnFermer->isEnabled());
  QTest::mouseClick(f.BtnFermer, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.ModalResult, 2);
}

// A row clicked in the list chooses its own course, and the chosen courses are shown selected
// on their rows again, whatever the number of fixed rows above them.
TEST_F(FichesOutilsPlacementTest, LaLigneCliqueeChoisitSonCours) {
  TFicheCrsNonPlaces& f = OuvrirCoursNonPlaces(Professeur());
  ASSERT_GE(f.Modele().Lignes.size(), 2u);
  TZoKStringList& l = *f.ListeCrsNP->ListeInterne();
  for (const int fixes : {1, 2}) {
    f.ListeCrsNP->SetFixedRows(fixes);
    f.Afficher();
    for (const int cours : {0, 1}) {
      l.SelectionnerLigneSeule({0, fixes + cours});
      EXPECT_EQ(f.Modele().LignesSelectionnees, std::vector<int>{cours}) << fixes << " fixed rows";
      EXPECT_TRUE(f.Modele().BoutonManuelActif) << fixes << " fixed rows";
      f.Afficher();
      ASSERT_EQ(l.NombreLignesSelectionnees(), 1) << fixes << " fixed rows";
      EXPECT_EQ(l.LigneSelectionnee(1), static_cast<std::uint32_t>(cours + 1)) << fixes << " fixed rows";
    }
  }
}

// A row of the dialog dragged out onto a grid of the zoomed window starts its course's manual
// placement; the Delete key and a release elsewhere leave the course and the list as they were.
TEST_F(FichesOutilsPlacementTest, UneLigneGlisseeSurUneGrilleDuZoom) {
  struct TZoomOuvert : IAffichagesGrilles {
    TCustomGrilleZoom* Grille = nullptr;
    bool GrilleZoomOuverte() override { return true; }
    std::vector<TCustomGrilleZoom*> GrillesZoom() override { return {Grille}; }
  } zoom;
  QWidget hote;
  std::unique_ptr<TGrilleZoom> grille(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>(&hote));
  zoom.Grille = grille.get();
  Grilles->Affichages = &zoom;
  TFicheCrsNonPlaces& f = OuvrirCoursNonPlaces(Professeur());
  ASSERT_GE(f.Modele().Lignes.size(), 2u);
  EXPECT_TRUE(f.ListeCrsNP->ZoKOptions() & AvecSuppression);
  EXPECT_TRUE(f.ListeCrsNP->ZoKOptions() & AvecModification);
  hote.setGeometry(f.frameGeometry().right() + 40, f.frameGeometry().top(), 300, 240);
  grille->setGeometry(0, 0, 300, 240);
  hote.show();
  QApplication::processEvents();
  const QPoint surGrille = grille->mapToGlobal(QPoint(150, 120));
  EXPECT_TRUE(Services->GrilleZoomSous(surGrille.x(), surGrille.y()));
  EXPECT_FALSE(Services->GrilleZoomSous(f.geometry().center().x(), f.geometry().center().y()));

  QWidget* interne = f.ListeCrsNP->ListeInterne();
  const QRect ligne = VersQRect(f.ListeCrsNP->RectangleDeCellule(f.ListeCrsNP->GetRangColonneNommee("6"), 2));
  const std::vector<std::uint32_t> avant = f.Modele().CoursNonPlaces;
  const auto glisserVers = [&](const QPoint& ecran) {
    QTest::mousePress(interne, Qt::LeftButton, {}, ligne.center());
    QTest::mouseMove(interne, ligne.center() + QPoint(0, 12));
    QCursor::setPos(ecran);
    QTest::mouseMove(interne, interne->mapFromGlobal(ecran));
    QTest::mouseRelease(interne, Qt::LeftButton, {}, interne->mapFromGlobal(ecran));
    QApplication::processEvents();
  };
  // The key and a release below the dialog: nothing.
  QTest::mouseClick(interne, Qt::LeftButton, {}, ligne.center());
  QTest::keyClick(interne, Qt::Key_Delete);
  glisserVers(f.frameGeometry().bottomLeft() + QPoint(10, 40));
  EXPECT_TRUE(Grilles->FicheCours.EstVide());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.Modele().CoursNonPlaces, avant);
  // Released over the zoomed grid: the row's course in the course sheet, the dialog closed.
  glisserVers(surGrille);
  ASSERT_EQ(Grilles->FicheCours.Cours.GetNombreElements(), 1);
  EXPECT_EQ(Grilles->FicheCours.Cours.Element(1), avant[1]);
  EXPECT_FALSE(f.isVisible());
  Grilles->Affichages = nullptr;
}

TEST_F(FichesOutilsPlacementTest, LeContenuIntegreDansUnOngletPuisRendu) {
  Fiche.reset(TFicheCrsNonPlaces::Creer(Contexte, 0, *Services, *Lanceur, Textes.get(), nullptr));
  QWidget onglet;
  onglet.resize(640, 300);
  onglet.show();
  Fiche->Integrer(&onglet);
  Fiche->Modele().DefinirRessource(0, Professeur());
  Fiche->Modele().AfficherTitreMultiSelection(true);
  Fiche->Afficher();
  QApplication::processEvents();
  TFicheCrsNonPlaces& f = *Fiche;
  EXPECT_EQ(f.PanelPere->parentWidget(), &onglet);
  EXPECT_EQ(f.PanelPere->size(), onglet.size());
  EXPECT_FALSE(f.BtnFermer->isVisible());
  EXPECT_FALSE(f.BtnManuel->isVisible());
  EXPECT_TRUE(f.PanelTitreMultiSelection->isVisible());
  EXPECT_EQ(f.PanelTitre->Caption().toStdString(), Services->LibelleRessource(0, Professeur()));
  // "Tout placer" at the right edge, "Arrêter" just left of it.
  const QRect calculer = ZoneDans(f.PanelPere, f.BtnCalculer), arreter = ZoneDans(f.PanelPere, f.BtnArreter);
  EXPECT_EQ(calculer.right(), onglet.width() - 1 - 6);
  EXPECT_EQ(arreter.right(), calculer.left() - 1 - 6);
  const QImage image = KitTest::Rendu(onglet, "cours-non-places-onglet");
  EXPECT_GT(PixelsSombres(image, ZoneDans(&onglet, f.PanelTitre).adjusted(2, 2, -2, -2)), 10);
  f.Liberer();
  EXPECT_EQ(f.PanelPere->parentWidget(), &f);
  EXPECT_FALSE(f.Modele().Integree);
}

TEST_F(FichesOutilsPlacementTest, PlacerEtAmenagerPeintPuisNePeutQueFermer) {
  TApplicationPlacerEtAmenagerProgramme services(Application, Contexte, 0);
  // The search's script: level 2 then 3 announced, the dialog refusing to close between them,
  // the course placed at level 3.
  struct TLanceurScripte : ILanceurPlacerEtAmenager {
    std::function<bool(IProgressionOptimiseur&)> Script;
    bool PlacerEtAmenager(std::uint32_t, std::uint32_t, std::uint8_t, const TypeDomaineHebdomadaire&,
                          IProgressionOptimiseur* p, bool) override {
      return Script(*p);
    }
  } lanceur;
  const std::uint32_t cours = Ecole.Cours[0];
  Dialogue.reset(TFichePlacerEtAmenager::Creer(Contexte, 0, services, lanceur, cours, 3, 2, nullptr));
  TFichePlacerEtAmenager& d = *Dialogue;
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.ClientWidth(), 458);
  EXPECT_EQ(d.ClientHeight(), 282);
  EXPECT_EQ(d.Caption().toStdString(), TexteModele("FicPlacePlaceEtAmenager"));
  EXPECT_EQ(d.LabelPasse->Caption().toStdString(), TexteModele("FicPlace1NiveauRecherche"));
  EXPECT_EQ(d.BtnLancer->Caption().toStdString(), TexteModele("FicPlaceLancerRecherche"));
  EXPECT_FALSE(d.LabelInfos->isVisible());
  // A base of the school's periods shows the fixed courses' box when it has more than one.
  EXPECT_EQ(d.CheckBoxDeplacerCoursFixe->isVisible(), services.NombrePeriodes() > 1);
  const QImage avant = KitTest::Rendu(d, "placer-et-amenager");
  EXPECT_GT(PixelsSombres(avant, ZoneDans(&d, d.LabelPasse)), 20) << "the level text is painted";
  EXPECT_GT(PixelsSombres(avant, ZoneDans(&d, d.CheckSurIndispClasse)), 20);
  EXPECT_GT(PixelsSombres(avant, ZoneDans(&d, d.BtnLancer).adjusted(4, 4, -4, -4)), 20);

  QImage pendant;
  bool refusee = false;
  std::uint32_t maximumPendant = 0, valeurPendant = 0;
  QTest::mouseClick(d.CheckSurIndispSalle, Qt::LeftButton);
  EXPECT_TRUE(d.Modele().CheckSurIndispSalle);
  lanceur.Script = [&](IProgressionOptimiseur& p) {
    for (int niveau = 2; niveau <= 3; ++niveau) {
      if (p.EstInterrompu()) return false;
      p.PositionnerJauge(0);
      p.AfficherEtape(std::to_string(niveau) + TexteModele("WinOptimEmeNiveauDeRecherche"));
      p.AvancerJauge(60);
    }
    EXPECT_TRUE(ContexteMoteur(Contexte, 0).CausesTolerees.Contient(CauseIndispSalle));
    d.close();
    refusee = d.isVisible();
    pendant = KitTest::Rendu(d, "placer-et-amenager-pendant");
    maximumPendant = d.Jauge1->GetArrive();
    valeurPendant = d.Jauge1->GetProgress();
    p.SignalerAmelioration();
    return true;
  };
  QTest::mouseClick(d.BtnLancer, Qt::LeftButton);
  EXPECT_TRUE(refusee) << "closing during a run is refused";
  EXPECT_EQ(d.LabelPasse->Caption().toStdString(), "3" + TexteModele("WinOptimEmeNiveauDeRecherche"));
  // The gauge of 120 steps at half way after level 3; the level text and "Interrompre" painted.
  EXPECT_EQ(maximumPendant, 120u);
  EXPECT_EQ(valeurPendant, 60u);
  EXPECT_GT(PixelsSombres(pendant, ZoneDans(&d, d.LabelPasse)), 20);
  // Placed: only "Fermer" is left.
  EXPECT_TRUE(d.LabelInfos->isVisible());
  EXPECT_EQ(d.LabelInfos->Caption().toStdString(), "\r\n" + TexteModele("FicPlacePlacementEffectuee"));
  EXPECT_EQ(d.BtnAnnuler->Caption().toStdString(), TexteModele("FicPlaceFermer"));
  EXPECT_FALSE(d.BtnLancer->isEnabled());
  EXPECT_TRUE(ContexteMoteur(Contexte, 0).CausesTolerees.Contient(CauseIndispSalle)) << "the boxes' choice stays";
  const QImage apres = KitTest::Rendu(d, "placer-et-amenager-place");
  EXPECT_GT(PixelsSombres(apres, ZoneDans(&d, d.LabelInfos)), 20) << "the outcome is painted";
  QTest::mouseClick(d.BtnAnnuler, Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.ModalResult, 1);
  // The course alone in the course sheet.
  ASSERT_EQ(Grilles->FicheCours.Cours.GetNombreElements(), 1);
  EXPECT_EQ(Grilles->FicheCours.Cours.Element(1), TCours::GetParente(Base, cours) == PC_CoursFils
                                                      ? TCours::NumeroPere(Base, cours)
                                                      : cours);
}

// The outcome in the skin's darkest colour; during a run, over a minimised main window, a paint
// of the dialog brings it back to the front; after the run it is left alone.
TEST_F(FichesOutilsPlacementTest, PlacerEtAmenagerDevantLaFenetrePrincipaleReduite) {
  TApplicationPlacerEtAmenagerProgramme services(Application, Contexte, 0);
  struct TLanceurScripte : ILanceurPlacerEtAmenager {
    std::function<bool(IProgressionOptimiseur&)> Script;
    bool PlacerEtAmenager(std::uint32_t, std::uint32_t, std::uint8_t, const TypeDomaineHebdomadaire&,
                          IProgressionOptimiseur* p, bool) override {
      return Script(*p);
    }
  } lanceur;
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  Dialogue.reset(TFichePlacerEtAmenager::Creer(Contexte, 0, services, lanceur, Ecole.Cours[0], 3, 2, &skin));
  TFichePlacerEtAmenager& d = *Dialogue;
  EXPECT_EQ(d.LabelInfos->CouleurPolice(), JeuCouleursPredefini(3).Sombre);
  QMainWindow principale;
  principale.show();
  d.show();
  QApplication::processEvents();
  principale.setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(principale.isMinimized());
  bool ramenee = false;
  lanceur.Script = [&](IProgressionOptimiseur&) {
    d.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(d.isMinimized());
    d.repaint();
    ramenee = !d.isMinimized();
    return false;
  };
  QTest::mouseClick(d.BtnLancer, Qt::LeftButton);
  EXPECT_TRUE(ramenee);
  EXPECT_TRUE(principale.isMinimized()) << "the main window is left as it was";
  // The run over: a paint leaves a minimised dialog minimised.
  d.setWindowState(Qt::WindowMinimized);
  d.repaint();
  EXPECT_TRUE(d.isMinimized());
  // The outcome painted in that colour.
  d.setWindowState(Qt::WindowNoState);
  ASSERT_TRUE(d.LabelInfos->isVisible());
  const QImage image = KitTest::Rendu(d, "placer-et-amenager-sans-solution");
  const QRect zone = ZoneDans(&d, d.LabelInfos);
  int couleur = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x)
      if (image.pixelColor(x, y) == VersQColor(JeuCouleursPredefini(3).Sombre)) ++couleur;
  EXPECT_GT(couleur, 10);
  Dialogue.reset();  // before the services it answers to
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// The search of the base's strategies on a course taken off the grid and asked at the place of
// another course of its teacher: level after level from 2, the course placed there when a level
// finds room for both, else left off the grid.
TEST_F(FichesOutilsPlacementTest, PlacerEtAmenagerParLeMoteurDeLaBase) {
  TPiloteCalcul(Contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  const TGrilleSemaine g = GrilleDeBase(Base);
  const std::uint32_t places = g.NombreJours * g.PasParJour;
  // Two placed simple weekly courses of one teacher.
  std::uint32_t a = 0, b = 0;
  for (const std::uint32_t p : Ecole.Professeurs) {
    std::vector<std::uint32_t> simples;
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(Base, 0, p)) {
      const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(Base, r);
      if (TCours::GetParente(Base, c) == PC_CoursSimple && TCours::GetPlace(Base, c) < places &&
          TCours::GetPeriode(Base, c) == 2)
        simples.push_back(c);
    }
    if (simples.size() >= 2) {
      a = simples[0];
      b = simples[1];
      break;
    }
  }
  ASSERT_NE(b, 0u);
  const std::uint32_t cible = TCours::GetPlace(Base, a);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, 0);
  ASSERT_NE(edt, nullptr);
  (void)DeposerUnCours(*edt, b, TypeDomaineHebdomadaire::AnneeEntiere(), 0);
  ASSERT_GE(TCours::GetPlace(Base, b), places);

  TApplicationPlacerEtAmenagerProgramme services(Application, Contexte, 0);
  TLanceurPlacerEtAmenagerBase lanceur(Contexte, 0);
  auto modele = CreerPossede<TModelePlacerEtAmenager>(Contexte, services, lanceur, b, cible, std::uint8_t{2});
  modele->Creer();
  modele->Montrer();
  modele->CliquerLancer();
  EXPECT_FALSE(modele->EnCours);
  // The level announced by the engine: from 2, with the engine's text.
  EXPECT_NE(modele->LabelPasse, TexteModele("FicPlace1NiveauRecherche"));
  EXPECT_NE(modele->LabelPasse.find(TexteModele("WinOptimEmeNiveauDeRecherche")), std::string::npos);
  if (modele->Resultat) {
    EXPECT_EQ(TCours::GetPlace(Base, b), cible);
    EXPECT_LT(TCours::GetPlace(Base, a), places) << "the course in the way was moved, not taken off";
    EXPECT_NE(TCours::GetPlace(Base, a), cible);
  } else {
    EXPECT_GE(TCours::GetPlace(Base, b), places);
    EXPECT_EQ(TCours::GetPlace(Base, a), cible);
  }
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// The list forms' operations on the module's one window: made into the tab, refilled for the
// resource the lists select (none here: the empty list and its title), its secondary title,
// released.
TEST_F(FichesOutilsPlacementTest, LesOperationsDuModuleSurSaFenetre) {
  QWidget onglet;
  onglet.resize(600, 260);
  onglet.show();
  IntegrerCrsNonPlaces(Application, &onglet);
  TFicheCrsNonPlaces* f = Grilles->FicheCrsNonPlaces;
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(Grilles->CrsNonPlacesIntegree);
  EXPECT_EQ(f->PanelPere->parentWidget(), &onglet);
  ActualiserCrsNonPlaces();
  EXPECT_EQ(f->Modele().Ressource, 0u);
  EXPECT_EQ(f->Modele().Titre, TexteModele("FicCrsNPCoursNonPlaces") + " ??");
  EXPECT_FALSE(f->BtnCalculer->isEnabled());
  AfficherTitreMultiSelection(true);
  EXPECT_TRUE(f->PanelTitreMultiSelection->isVisible());
  QPointer<QWidget> fenetre(f);
  LibererCrsNonPlaces();
  EXPECT_EQ(Grilles->FicheCrsNonPlaces, nullptr);
  EXPECT_FALSE(Grilles->CrsNonPlacesIntegree);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fenetre.isNull()) << "the released window is freed";
  EXPECT_TRUE(onglet.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
  // Nothing to refresh or release any more.
  ActualiserCrsNonPlaces();
  LibererCrsNonPlaces();
}

}  // namespace
}  // namespace brevanor
