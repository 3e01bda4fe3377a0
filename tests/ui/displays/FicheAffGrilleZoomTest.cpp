// The zoomed timetable window over a school built through the product's orders and placed by
// the engine, offscreen: its registration and panels, the painted titles of the selected and
// unselected panels, the refusal of three and four grids on an 800-pixel screen, the week
// domains switched off with one grid, the modes kept in step over the four grids, the drop of
// a resource from the course sheet, the resources given back to a new window, the Optimise
// button in consultation mode and its publisher bracket.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <map>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/constraints/SourceCoursBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresParametres.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/controls/Panneaux.h"
#include "model/reference/year/Periodes.h"
#include "ui/kit/controls/Cases.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/grid/JourneeRessource.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "ui/coursedialogs/ApplicationConsultationEssai.h"
#include "ui/displays/FicheAffGrilleZoom.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/GrilleZoomAvecLabel.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "ui/grid/models/ModeleCoursNonPlaces.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/resources/models/EtatAffichagesRessources.h"

namespace brevanor {
namespace {

using grillelabel::GrilleAucun;
using grillelabel::GrilleClasse;
using grillelabel::GrillePartie;
using grillelabel::GrilleProfesseur;
using grillelabel::GrilleSalle;

class TApplicationZoomEssai : public IApplicationGrilleZoom {
 public:
  std::vector<std::string> Appels;
  bool Optimisable = true;
  bool EchecOptimisation = false;
  int NiveauxPendantOptimisation = -1;
  int* Niveaux = nullptr;
  bool OptimisationPossible(std::uint8_t, std::uint32_t, const TypeDomaineHebdomadaire&) override {
    return Optimisable;
  }
  void OuvrirOptimisation(TGrilleZoom&, std::uint8_t genre, std::uint32_t ressource) override {
    Appels.push_back("optimiser " + std::to_string(genre) + " " + std::to_string(ressource));
    if (Niveaux != nullptr) NiveauxPendantOptimisation = *Niveaux;
    if (EchecOptimisation) throw std::runtime_error("optimisation");
  }
  std::optional<std::array<std::int32_t, 3>> Poids;
  std::optional<std::array<std::int32_t, 3>> PoidsJourneeClasse(std::uint8_t, std::uint32_t, int,
                                                                const TypeDomaineHebdomadaire&, std::uint8_t,
                                                                std::uint32_t, const TTableauIndices&) override {
    return Poids;
  }
  // The course sheet window's list under the drop and the mouse.
  int ListeGlissee = 0, LigneGlissee = -1;
  QPoint Souris;
  bool PositionListeFicheCours(TZoKCustomList*, int& position, int& premiereLigne) override {
    position = ListeGlissee;
    premiereLigne = LigneGlissee;
    return ListeGlissee != 0;
  }
  QPoint PositionSourisEcran() override { return Souris; }
  void ReinitialiserFicheCours(const std::vector<std::uint32_t>& cours, const TypeDomaineHebdomadaire&) override {
    Appels.push_back("reinitialiser " + std::to_string(cours.size()));
  }
  bool AfficherChoixAffichagePlanning(bool avecCouleurs) override {
    Appels.push_back(avecCouleurs ? "choix avec couleurs" : "choix");
    return ChangementZoom;
  }
  bool ChangementZoom = false;
  void ActiverAffichage(const std::string& groupe, const std::string& cle, bool, const std::string&) override {
    Appels.push_back("activer " + groupe + " " + cle);
  }
};

class FicheAffGrilleZoomTest : public EcolePlaceeTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Kit->Moniteurs = {TMoniteur{{0, 0, 1280, 1024}, {0, 0, 1280, 1000}}};
    PreparerEcole(essai::DescriptionEcoleSimple(24, 3, 3, 2, 3));
    if (HasFatalFailure()) return;
    Etat.GenreListeCourante = 0;
    Etat.GenreRessourceDemandee = 0;
    Etat.RessourceDemandee = ecole.Professeurs[0];
    Application.Niveaux = &Module.NiveauxAPI;
    // The current display's selection holds an element (an empty one clears the current
    // resource when the window is entered).
    (void)SelectionsParGenre()[GenreAffichageCourant()].Selection.Ajouter(1);
  }
  void TearDown() override {
    Fiche.reset();
    EcolePlaceeTest::TearDown();
  }
  TFicheAffGrilleZoom& Ouvrir() {
    Fiche = std::make_unique<TFicheAffGrilleZoom>(Etat, Module, Application);
    Fiche->resize(1000, 640);
    Fiche->show();
    Fiche->Entrer();
    QApplication::processEvents();
    return *Fiche;
  }
  void Zoom(int indice) {
    Fiche->ChoixZoom->setCurrentIndex(indice);
    Fiche->ChoixZoomChange();
    QApplication::processEvents();
  }
  // Grid genres and resources of the four panels.
  std::vector<std::pair<int, std::uint32_t>> Ressources() const {
    std::vector<std::pair<int, std::uint32_t>> r;
    for (int n = 1; n <= 4; ++n) r.emplace_back(Fiche->Panneau(n)->GetGenre(), Fiche->Panneau(n)->GetRessource());
    return r;
  }
  // The global sheet: a teacher, a class and one of its parts.
  void RemplirFiche(std::uint32_t professeur, std::uint32_t classe, std::uint32_t partie) {
    TypeFicheCours& fiche = Grilles->FicheCours;
    fiche.Elements.clear();
    const std::vector<std::vector<std::uint32_t>> listes{{0}, {0, professeur}, {0}, {0, classe}, {0, partie}, {0}};
    for (std::uint8_t k = 0; k < listes.size(); ++k) {
      fiche.DebutListe[k] = fiche.NbElements() + 1;
      fiche.TailleListe[k] = static_cast<std::uint32_t>(listes[k].size());
      for (std::uint32_t n : listes[k]) {
        TypeElementFicheCours& e = fiche.Elements.emplace_back();
        e.Numero = n;
        e.Liste = k;
      }
    }
  }
  std::uint32_t PartieDe(std::uint32_t classe) const {
    for (std::uint32_t p : ecole.Parties)
      if (TAccesPartiesDeClasse::GetClasse(base, p) == classe) return p;
    return 0;
  }
  // The colour at the middle of a panel's title, a little left of its right end (no text).
  static QColor CouleurTitre(const QImage& image, TFicheAffGrilleZoom& f, int n) {
    QWidget* titre = reinterpret_cast<QWidget*>(f.Panneau(n)->Titre);
    const QPoint p = titre->mapTo(&f, QPoint(titre->width() - 60, titre->height() / 2));
    return image.pixelColor(p);
  }

  TEtatAffichagesRessources Etat;
  TContexteGrilleZoom Module;
  TApplicationZoomEssai Application;
  std::unique_ptr<TFicheAffGrilleZoom> Fiche;
};

TEST_F(FicheAffGrilleZoomTest, EnteringRegistersThePanelsAndShowsTheCurrentResourceOnGridOne) {
  TFicheAffGrilleZoom& f = Ouvrir();
  TInterfaceurAffGrilleZoom* interfaceur = nullptr;
  ASSERT_TRUE(TrouverInterfaceurAffGrilleZoom(interfaceur));
  EXPECT_EQ(interfaceur->Fiche().Get(), static_cast<IFicheAffGrilleZoom*>(&f));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(interfaceur->GrilleZoomAvecLabel(n), f.Panneau(n));
  EXPECT_EQ(interfaceur->PanelGrilleZoom(), reinterpret_cast<QWidget*>(f.PanelGrilleZoom));
  EXPECT_EQ(f.Panneau(1)->GetGenre(), GrilleProfesseur);
  EXPECT_EQ(f.Panneau(1)->GetRessource(), ecole.Professeurs[0]);
  EXPECT_TRUE(f.Panneau(1)->isVisible());
  EXPECT_FALSE(f.Panneau(2)->isVisible());
  EXPECT_EQ(f.GetNumGrilleSelectionnee(), 1);
  // Optimise for a teacher of grid 1, the hindering courses' button always there.
  EXPECT_TRUE(f.BtnOptimiser->isVisible());
  EXPECT_TRUE(f.BtnOptimiser->isEnabled());
  EXPECT_TRUE(f.BtnCoursGenants->isVisible());
  EXPECT_FALSE(f.BtnCoursGenants->isEnabled());
  EXPECT_FALSE(f.BtnCoursNonPlaces->isVisible());
  // The combo at the bottom right, the buttons to its left.
  EXPECT_EQ(f.ChoixZoom->geometry().right() + 1, 1000 - 10);
  EXPECT_LT(f.BtnOptimiser->geometry().right(), f.ChoixZoom->geometry().left());
  EXPECT_EQ(f.ChoixZoom->count(), 4);
  // The width it needs: one grid, then several outside the zoomed work groups' course tab.
  TInfosDisposition disposition;
  disposition.NiveauLargeur = 6;
  QSize taille(0, 300);
  f.GetTailleNecessaire(disposition, taille);
  EXPECT_EQ(taille, QSize(845, 300));
  Etat.IndiceZoomGrilles = 1;
  f.GetTailleNecessaire(disposition, taille);
  EXPECT_EQ(taille.width(), 1100);
  Etat.IndiceZoomGrilles = 0;
  // Leaving removes the registration and the panels.
  f.Sortir();
  EXPECT_FALSE(FicheAffGrilleZoomOuverte());
  EXPECT_EQ(f.Panneau(1), nullptr);
}

TEST_F(FicheAffGrilleZoomTest, TwoGridsPaintTheSelectedTitleWhiteAndTheOtherGrey) {
  Module.GenresGrillesZoom = {0, GrilleSalle, 0, 0};
  Module.RessourcesGrillesZoom = {0, ecole.Salles[0], 0, 0};
  TFicheAffGrilleZoom& f = Ouvrir();
  Zoom(1);
  ASSERT_EQ(Etat.IndiceZoomGrilles, 1);
  ASSERT_TRUE(f.Panneau(2)->isVisible());
  EXPECT_EQ(f.Panneau(2)->GetGenre(), GrilleSalle);
  // Side by side, 2 pixels apart, each half the width less 3.
  EXPECT_EQ(f.Panneau(1)->geometry(), QRect(0, 0, 497, 640 - 25 - 5));
  EXPECT_EQ(f.Panneau(2)->geometry(), QRect(499, 0, 497, 640 - 25 - 5));
  const QImage image = KitTest::Rendu(f, "FicheAffGrilleZoom_DeuxGrilles");
  EXPECT_EQ(CouleurTitre(image, f, 1), QColor(255, 255, 255));
  EXPECT_EQ(CouleurTitre(image, f, 2), VersQColor(clBtnShadow));
  // The second grid's cells are painted (not the background of the form).
  TGrilleZoom* g2 = f.Grille(2);
  const TRect c = g2->RectangleCase({0, 0});
  const QPoint milieu = g2->Surface()->mapTo(&f, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
  EXPECT_NE(image.pixelColor(milieu), QColor(Qt::magenta));
  // Panel 1's title alone has the configuration button, enabled for a named resource.
  ASSERT_TRUE(f.Panneau(1)->Titre->BoutonConfiguration());
  EXPECT_TRUE(f.Panneau(1)->Titre->BoutonConfigurationEnabled());
  EXPECT_FALSE(f.Panneau(2)->Titre->BoutonConfiguration());
  // Its click opens the planning choices with their colours; a zoom change lays out again.
  f.Panneau(2)->setGeometry(0, 0, 10, 10);
  f.BtnConfigurerZOKClick();
  EXPECT_EQ(Application.Appels.back(), "choix avec couleurs");
  EXPECT_EQ(f.Panneau(2)->geometry(), QRect(0, 0, 10, 10));
  Application.ChangementZoom = true;
  f.BtnConfigurerZOKClick();
  EXPECT_EQ(f.Panneau(2)->geometry(), QRect(499, 0, 497, 640 - 25 - 5));
  // A click into grid 2 selects it and swaps the looks.
  QTest::mouseClick(g2->Surface(), Qt::LeftButton, {}, milieu - g2->Surface()->mapTo(&f, QPoint(0, 0)));
  EXPECT_EQ(f.GetNumGrilleSelectionnee(), 2);
  EXPECT_TRUE(f.Panneau(2)->Selectionnee());
  EXPECT_FALSE(f.Panneau(1)->Selectionnee());
}

TEST_F(FicheAffGrilleZoomTest, AnEightHundredPixelScreenRefusesThreeAndFourGridsWithTheMessage) {
  Kit->Moniteurs = {TMoniteur{{0, 0, 800, 600}, {0, 0, 800, 580}}};
  TFicheAffGrilleZoom& f = Ouvrir();
  TEnregistreurMessages messages;
  for (int indice : {2, 3}) {
    Zoom(indice);
    EXPECT_EQ(Etat.IndiceZoomGrilles, 0);
    EXPECT_EQ(f.ChoixZoom->currentIndex(), 0);
    EXPECT_FALSE(f.Panneau(3)->isVisible());
  }
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[0].Genre, 3);
  EXPECT_EQ(messages.Messages[0].Texte,
            TraduireOuCle("FicGZoomAffichageNEstAccessibleQuen") + " " + TraduireOuCle("FicGZoomEcran1024768"));
  // Two grids are accepted without a message.
  Zoom(1);
  EXPECT_EQ(Etat.IndiceZoomGrilles, 1);
  EXPECT_TRUE(f.Panneau(2)->isVisible());
  EXPECT_EQ(messages.Messages.size(), 2u);
}

TEST_F(FicheAffGrilleZoomTest, BackToOneGridSwitchesPerGridDomainsOffAndHidesTheDomainButton) {
  TFicheAffGrilleZoom& f = Ouvrir();
  Zoom(3);
  ASSERT_EQ(Etat.IndiceZoomGrilles, 3);
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(f.Panneau(n)->isVisible()) << n;
  // The four grids take the rows of the four-grid layout.
  const std::uint32_t pas = GrilleDeBase(base).PasParHeure;
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(f.Grille(n)->MinRowHeight(), grillezoom::HauteursLignes(4, false, pas)[n - 1].value_or(-1)) << n;
  f.SetChoixDomaineDansGrille(true);
  EXPECT_TRUE(f.GetChoixDomaineDansGrille());
  EXPECT_FALSE(f.AvecChoixPeriodes());
  const bool periodes = TPeriode::Nombre(base) > 0;
  EXPECT_EQ(f.BtnChoisirDomaineDansZOK->isVisible(), periodes);
  if (periodes) {
    EXPECT_EQ(f.BtnChoisirDomaineDansZOK->Caption(), QString::fromStdString(TraduireOuCle("WinGrLabMemeDomaine")));
    EXPECT_TRUE(f.BtnChoisirDomaineDansZOK->toolTip().startsWith(
        QString::fromStdString(TraduireOuCle("WingrLabLaperiodeActive") + " ")));
  }
  Application.Appels.clear();
  Zoom(0);
  EXPECT_EQ(Application.Appels, std::vector<std::string>{"reinitialiser 0"});
  EXPECT_FALSE(f.GetChoixDomaineDansGrille());
  EXPECT_TRUE(f.AvecChoixPeriodes());
  EXPECT_FALSE(f.BtnChoisirDomaineDansZOK->isVisible());
  EXPECT_FALSE(f.Panneau(2)->isVisible());
  EXPECT_EQ(f.Grille(1)->MinRowHeight(), grillezoom::HauteursLignes(1, false, pas)[0].value_or(-1));
  // Grids 1 and 2 are the selected and unselected looks again after the four-grid layout.
  EXPECT_TRUE(f.Panneau(1)->Selectionnee());
  EXPECT_EQ(f.GetNumGrilleSelectionnee(), 1);
}

TEST_F(FicheAffGrilleZoomTest, EveryModeSwitchedThroughEveryOtherStaysInStepOverTheGrids) {
  TFicheAffGrilleZoom& f = Ouvrir();
  using grillezoom::TModeGrille;
  const std::vector<TModeGrille> booleens{TModeGrille::CoursPermutables, TModeGrille::CoursEnEchec,
                                          TModeGrille::SalleOuOccupation, TModeGrille::DiagnosticEchec,
                                          TModeGrille::Occupation};
  const auto coherent = [&](const char* quand) {
    // The modes written on all four grids agree; the grid's exclusions hold on grid 1.
    for (TModeGrille m : {TModeGrille::CoursPermutables, TModeGrille::CoursSource, TModeGrille::CoursCible}) {
      const std::uint32_t v = f.Mode(m);
      for (int n = 2; n <= 4; ++n) {
        TGrilleZoom* g = f.Grille(n);
        const std::uint32_t vn = m == TModeGrille::CoursPermutables ? g->ModePermutation()
                                 : m == TModeGrille::CoursSource   ? g->CoursSourcePermutation()
                                                                   : g->CoursCiblePermutation();
        EXPECT_EQ(vn, v) << quand << " grid " << n << " mode " << int(m);
      }
    }
    EXPECT_EQ(!f.Panneau(1)->RadioDiagnostic->isHidden(), f.GetModeAffichageCoursEnEchec()) << quand;
    EXPECT_EQ(!f.Panneau(1)->RadioOccupation->isHidden(), f.GetModeAffichageSalleZOKOrOccupation()) << quand;
    // Under a shown pair the title draws no caption of its own: it is in the timetable choice.
    EXPECT_EQ(f.Panneau(1)->Titre->Caption().isEmpty(),
              f.GetModeAffichageCoursEnEchec() || f.GetModeAffichageSalleZOKOrOccupation())
        << quand;
  };
  const std::map<TModeGrille, std::vector<TModeGrille>> exclusions{
      // The failed-course mode switched off takes the diagnostic with it, the room-or-occupation
      // mode the occupation.
      {TModeGrille::CoursPermutables, {TModeGrille::CoursEnEchec, TModeGrille::DiagnosticEchec}},
      {TModeGrille::CoursEnEchec,
       {TModeGrille::CoursPermutables, TModeGrille::SalleOuOccupation, TModeGrille::Occupation}},
      {TModeGrille::SalleOuOccupation, {TModeGrille::CoursPermutables, TModeGrille::DiagnosticEchec}},
      {TModeGrille::DiagnosticEchec, {}},
      {TModeGrille::Occupation, {TModeGrille::DiagnosticEchec, TModeGrille::CoursPermutables}},
  };
  for (TModeGrille a : booleens)
    for (TModeGrille b : booleens) {
      if (a == b) continue;
      f.SetMode(a, 1);
      f.SetMode(b, 1);
      const std::string quand = std::to_string(int(a)) + " then " + std::to_string(int(b));
      coherent(quand.c_str());
      EXPECT_EQ(f.Mode(b), 1u) << quand;
      // The mode set last switched off those it excludes; the others keep their value.
      const std::vector<TModeGrille>& exclus = exclusions.at(b);
      const bool exclu = std::find(exclus.begin(), exclus.end(), a) != exclus.end();
      EXPECT_EQ(f.Mode(a), exclu ? 0u : 1u) << quand;
      f.SetMode(b, 0);
      f.SetMode(a, 0);
      coherent(quand.c_str());
    }
  // A change made on grid 3 reaches the four grids through the window.
  f.Panneau(3)->SetModeAffichageCoursPermutables(true);
  EXPECT_TRUE(f.GetModeAffichageCoursPermutables());
  f.Panneau(4)->SetNumeroCoursSourcePermutation(ecole.Cours[0]);
  EXPECT_EQ(f.GetNumeroCoursSourcePermutation(), ecole.Cours[0]);
  coherent("from grid 3 and 4");
}

TEST_F(FicheAffGrilleZoomTest, DroppingFromTheCourseSheet) {
  TFicheAffGrilleZoom& f = Ouvrir();
  const std::uint32_t classe = ecole.Classes[0], partie = PartieDe(classe);
  ASSERT_NE(partie, 0u);
  RemplirFiche(ecole.Professeurs[1], classe, partie);
  const auto avant = Ressources();
  // From the subjects' list: nothing.
  f.ChangerDeRessourceAvecFantome(1, 1);
  EXPECT_EQ(Ressources(), avant);
  // A row past the sheet's entries: nothing.
  f.ChangerDeRessourceAvecFantome(6, 4);
  EXPECT_EQ(Ressources(), avant);
  // The part onto grid 1, then the same part again: its class.
  f.ChangerDeRessourceAvecFantome(5, 1);
  EXPECT_EQ(f.Panneau(1)->GetGenre(), GrillePartie);
  EXPECT_EQ(f.Panneau(1)->GetRessource(), partie);
  EXPECT_EQ(Etat.GenreRessourceDemandee, 3);
  EXPECT_EQ(Etat.RessourceDemandee, partie);
  f.ChangerDeRessourceAvecFantome(5, 1);
  EXPECT_EQ(f.Panneau(1)->GetGenre(), GrilleClasse);
  EXPECT_EQ(f.Panneau(1)->GetRessource(), classe);
  // The teacher onto grid 2 of two: grid 1 keeps its class.
  Zoom(1);
  ASSERT_TRUE(f.SelectionnerGrille(f.Panneau(2)));
  f.ChangerDeRessourceAvecFantome(2, 1);
  EXPECT_EQ(f.Panneau(2)->GetGenre(), GrilleProfesseur);
  EXPECT_EQ(f.Panneau(2)->GetRessource(), ecole.Professeurs[1]);
  EXPECT_EQ(f.Panneau(1)->GetRessource(), classe);
}

TEST_F(FicheAffGrilleZoomTest, LeavingAndEnteringAgainShowsTheSameFourResources) {
  TFicheAffGrilleZoom& f = Ouvrir();
  Zoom(3);
  f.Panneau(2)->SetGenre(GrilleSalle);
  f.Panneau(2)->AfficherRessource(ecole.Salles[1]);
  f.Panneau(3)->SetGenre(GrilleClasse);
  f.Panneau(3)->AfficherRessource(ecole.Classes[1]);
  f.Panneau(4)->SetGenre(GrilleProfesseur);
  f.Panneau(4)->AfficherRessource(ecole.Professeurs[2]);
  const auto avant = Ressources();
  ASSERT_EQ(avant[1], (std::pair<int, std::uint32_t>{GrilleSalle, ecole.Salles[1]}));
  f.Sortir();
  Fiche.reset();
  TFicheAffGrilleZoom& nouvelle = Ouvrir();
  EXPECT_EQ(Ressources(), avant);
  EXPECT_EQ(Etat.IndiceZoomGrilles, 3);
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(nouvelle.Panneau(n)->isVisible()) << n;
  const QImage image = KitTest::Rendu(nouvelle, "FicheAffGrilleZoom_QuatreGrilles");
  EXPECT_EQ(CouleurTitre(image, nouvelle, 1), QColor(255, 255, 255));
  for (int n = 2; n <= 4; ++n) EXPECT_NE(CouleurTitre(image, nouvelle, n), QColor(255, 255, 255)) << n;
}

TEST_F(FicheAffGrilleZoomTest, InConsultationOptimiseStaysDisabledAndTheRowTitlesCannotBeEdited) {
  essai::TApplicationConsultation consultation;
  TFicheAffGrilleZoom& f = Ouvrir();
  EXPECT_TRUE(f.BtnOptimiser->isVisible());
  EXPECT_FALSE(f.BtnOptimiser->isEnabled());
  f.ActualiserBoutonOptimiser();
  EXPECT_FALSE(f.BtnOptimiser->isEnabled());
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(static_cast<bool>(f.Grille(n)->SurTitreLigneDblClickOnLibelle)) << n;
}

TEST_F(FicheAffGrilleZoomTest, OptimiseBracketsThePublisherAlsoWhenTheDialogFails) {
  TFicheAffGrilleZoom& f = Ouvrir();
  std::vector<std::int32_t> marques;
  TPublisherStd& publieur = *base->Publisher();
  ASSERT_TRUE(publieur.Abonner({"API"}, &marques, [&](TPublisher*, const TSujet&, const void* o) {
    if (o != nullptr) marques.push_back(*static_cast<const std::int32_t*>(o));
  }));
  f.BtnOptimiserClick();
  EXPECT_EQ(Application.Appels.back(), "optimiser 0 " + std::to_string(ecole.Professeurs[0]));
  EXPECT_EQ(Application.NiveauxPendantOptimisation, 1);
  Application.EchecOptimisation = true;
  EXPECT_THROW(f.BtnOptimiserClick(), std::runtime_error);
  EXPECT_EQ(Module.NiveauxAPI, 0);
  using grillezoom::MarqueDebutAPI;
  using grillezoom::MarqueFinAPI;
  EXPECT_EQ(marques, (std::vector<std::int32_t>{MarqueDebutAPI, MarqueFinAPI, MarqueDebutAPI, MarqueFinAPI}));
  publieur.Desabonner(&marques);
}

TEST_F(FicheAffGrilleZoomTest, ADropUnderTheMouseGoesToThePanelBelowIt) {
  TFicheAffGrilleZoom& f = Ouvrir();
  Zoom(1);
  const std::uint32_t classe = ecole.Classes[1];
  RemplirFiche(ecole.Professeurs[1], classe, PartieDe(classe));
  // The classes' list (4), its first row: the class, dropped in the middle of panel 2.
  Application.ListeGlissee = 4;
  Application.LigneGlissee = 1;
  Application.Souris = f.Panneau(2)->mapToGlobal(f.Panneau(2)->rect().center());
  EXPECT_TRUE(f.ChangerDeRessourceSousCurseur(nullptr));
  EXPECT_EQ(f.GetNumGrilleSelectionnee(), 2);
  EXPECT_EQ(f.Panneau(2)->GetGenre(), GrilleClasse);
  EXPECT_EQ(f.Panneau(2)->GetRessource(), classe);
  // Outside every shown panel (on the bottom row), or from no list of the sheet: nothing.
  Application.Souris = f.mapToGlobal(QPoint(5, f.height() - 3));
  EXPECT_FALSE(f.ChangerDeRessourceSousCurseur(nullptr));
  Application.ListeGlissee = 0;
  Application.Souris = f.Panneau(1)->mapToGlobal(f.Panneau(1)->rect().center());
  EXPECT_FALSE(f.ChangerDeRessourceSousCurseur(nullptr));
  EXPECT_EQ(f.GetNumGrilleSelectionnee(), 2);
}

TEST_F(FicheAffGrilleZoomTest, HinderingCoursesOfAFloatingCardAndTheNamedTreatments) {
  TFicheAffGrilleZoom& f = Ouvrir();
  TGrilleZoom& g = *f.Grille(1);
  std::uint32_t cours = 0;
  for (std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, 0, ecole.Professeurs[0]))
    if (const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, r); g.BlocDuCours(c) != nullptr) cours = c;
  ASSERT_NE(cours, 0u);
  (void)Grilles->FicheCours.Cours.Inserer(cours);
  ASSERT_TRUE(g.PlacerBlocFlottant(g.BlocDuCours(cours)));
  g.BlocFlottant()->SetVisible(true);
  f.ActualiserBoutonCoursGenants();
  EXPECT_TRUE(f.BtnCoursGenants->isEnabled());
  EXPECT_TRUE(f.ItemCoursGenants->isEnabled());
  f.BtnCoursGenantsClick();
  EXPECT_TRUE(Grilles->CoursMarques.has_value());
  EXPECT_EQ(f.BtnCoursGenants->Caption(), QString::fromStdString(TraduireOuCle("FicGZoomDesactiverCoursGenants")));
  EXPECT_EQ(f.ItemCoursGenants->text(), f.BtnCoursGenants->Caption());
  f.BtnCoursGenantsClick();
  EXPECT_FALSE(Grilles->CoursMarques.has_value());
  EXPECT_EQ(f.BtnCoursGenants->Caption(), QString::fromStdString(TraduireOuCle("FicGZoomBtnCoursgenants")));
  // In permutable mode the card does not count.
  f.SetModeAffichageCoursPermutables(true);
  g.BlocFlottant()->SetVisible(true);
  f.ActualiserBoutonCoursGenants();
  EXPECT_FALSE(f.BtnCoursGenants->isEnabled());
  // The layout runs by its treatment's name.
  TInterfaceurAffGrilleZoom* interfaceur = nullptr;
  ASSERT_TRUE(TrouverInterfaceurAffGrilleZoom(interfaceur));
  f.Panneau(1)->setGeometry(0, 0, 10, 10);
  interfaceur->ExecuterTraitement(TtPanelGrilleZoomPreResize, nullptr, false);
  EXPECT_EQ(f.Panneau(1)->geometry(), QRect(0, 0, 1000 - 3, 640 - 25 - 5));
}

TEST_F(FicheAffGrilleZoomTest, AClassFooterWritesTheDayWeightsRedPastTheirMaximum) {
  // A morning maximum of 4, through the base's settings order.
  const std::array<std::int32_t, 4> limites{0, 4, 0, 0};
  std::array<std::uint8_t, 16> bloc{};
  std::memcpy(bloc.data(), limites.data(), bloc.size());
  {
    const TBaseCouranteTemporaire courante(&contexte, 0);
    TPossede<TOrdreParametre> ordre(CreerOrdreParametre(&contexte, "TOrdreModifierInfoPoidsSurModele"));
    ASSERT_NE(ordre, nullptr);
    DefinirModele(*ordre, bloc);
    TResultat* r = ordre->Executer();
    ASSERT_TRUE(TResultatParCode::EstSucces(r));
    Liberer(r);
  }
  Etat.GenreListeCourante = Etat.GenreRessourceDemandee = 2;
  Etat.RessourceDemandee = ecole.Classes[0];
  Application.Poids = std::array<std::int32_t, 3>{5, 3, 2};
  TFicheAffGrilleZoom& f = Ouvrir();
  TGrilleZoomAvecLabel& p = *f.Panneau(1);
  ASSERT_EQ(p.GetGenre(), GrilleClasse);
  ASSERT_TRUE(p.PanelPiedsDeColonne->isVisible());
  const QImage image = KitTest::Rendu(f, "FicheAffGrilleZoom_PiedsClasse");
  QWidget* cellule = reinterpret_cast<QWidget*>(p.PiedsDeColonne[0]);
  const QRect zone(cellule->mapTo(&f, QPoint(0, 0)), cellule->size());
  // Red only in the left third (the first weight, 5, passes 4), some text in each third.
  const auto compter = [&](int tiers, bool rouge) {
    int n = 0;
    const int l = zone.width() / 3;
    for (int x = zone.left() + tiers * l; x < zone.left() + (tiers + 1) * l; ++x)
      for (int y = zone.top(); y <= zone.bottom(); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (rouge ? c == QColor(255, 0, 0) : c == QColor(0, 0, 0)) ++n;
      }
    return n;
  };
  EXPECT_GT(compter(0, true), 0);
  EXPECT_EQ(compter(0, false), 0);
  EXPECT_EQ(compter(1, true), 0);
  EXPECT_GT(compter(1, false), 0);
  EXPECT_EQ(compter(2, true), 0);
  EXPECT_GT(compter(2, false), 0);
  // A teacher's grid has no footer numbers.
  EXPECT_EQ(f.Panneau(2)->GetGenre(), GrilleAucun);
}

TEST_F(FicheAffGrilleZoomTest, UnplacedCoursesOfAResourceAgreeWithTheUnplacedCoursesList) {
  TSourceCoursBase* source = SourceCoursGrilles(base);
  ASSERT_NE(source, nullptr);
  const std::uint32_t periode = DomaineAffiche(contexte, 0).PeriodeCourante;
  EXPECT_FALSE(grillezoom::ARessourceCoursNonPlaces(base, 0, 0, periode));
  const auto comparer = [&](const char* quand) {
    for (std::uint32_t p : ecole.Professeurs)
      EXPECT_EQ(grillezoom::ARessourceCoursNonPlaces(base, 0, p, periode),
                !CoursNonPlacesDeRessource(contexte, 0, *source, 0, p, false).empty())
          << quand << " teacher " << p;
  };
  comparer("placed");
  // A course of the first teacher taken off the grid: that teacher has one.
  const std::uint32_t p = ecole.Professeurs[0];
  std::uint32_t cours = 0;
  for (std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, 0, p))
    if (const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, r); TCours::GetEtat(base, c) == EC_Pose)
      cours = c;
  ASSERT_NE(cours, 0u);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
  ASSERT_EQ(DeposerUnCours(*edt, cours, TypeDomaineHebdomadaire::AnneeEntiere(), 0), 0u);
  EXPECT_TRUE(grillezoom::ARessourceCoursNonPlaces(base, 0, p, periode));
  comparer("one taken off");
  // No group of this school takes part in a child course.
  EXPECT_FALSE(grillezoom::GroupeNonEditable(base, 0));
}

}  // namespace
}  // namespace brevanor
