// The cells of a teacher's week grid painted offscreen over a school built through the
// product's orders, read at the pixels of computed cells: the place colours of the picked
// course from its causes, the white marks of a weekly course merged over both halves, the
// stripes of a free Wednesday morning and of a free day, the public holiday hatching of the
// week-by-week window with one week shown, the room-group numbers' fonts by steps per hour,
// and the annual occupancy computed once per strip and paint pass.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/orders/OrdresParametres.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/CouleursCellules.h"
#include "ui/kit/Kit.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

// The picked course's evaluation of a test: causes per place, the rest allowed and free.
struct TEvaluationCellules : IEvaluationCoursGrille {
  std::map<std::uint32_t, TypeDiagnostics> Principales, Complementaires;
  std::map<std::uint32_t, bool> Interdites;
  bool PlaceAutorisee(std::uint32_t place, TMotSemaines) const override { return !Interdites.count(place); }
  TypeDiagnostics Causes(std::uint32_t place, TMotSemaines) const override {
    auto it = Principales.find(place);
    return it == Principales.end() ? TypeDiagnostics{} : it->second;
  }
  TypeDiagnostics CausesComplementaires(std::uint32_t place, TMotSemaines) const override {
    auto it = Complementaires.find(place);
    return it == Complementaires.end() ? TypeDiagnostics{} : it->second;
  }
};

struct TShellCellules : IShellGrilles {
  TFenetreAffichage Fenetre = TFenetreAffichage::Autre;
  TFenetreAffichage FenetreAffichageCourante() override { return Fenetre; }
};

// The zoomed grid window open: the picked course's places get their margin.
struct TAffichagesCellules : IAffichagesGrilles {
  bool GrilleZoomOuverte() override { return true; }
};

struct TParametresCellules : IParametresGrille {
  TGrilleSemaine Valeur;
  TGrilleSemaine Grille() override { return Valeur; }
};

class DessinCellulesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 2, 2, 2, 2);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    Parametres.Valeur = GrilleDeBase(base);
    for (auto& jour : Parametres.Valeur.DemiJourneeOuvree) jour = {true, true};
    ServicesParametres(contexte, 0).Grille = &Parametres;
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = base;
    Grilles->Shell = &Shell;
    Grilles->Affichages = &Affichages;
  }
  void TearDown() override {
    Grille.reset();
    Grilles.reset();
    ServicesParametres(contexte, 0).Grille = nullptr;
    LibererMoteurBase(contexte, 0);
    KitTest::TearDown();
  }
  // The teacher of the school's first course.
  std::uint32_t Professeur() const {
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, ecole.Cours.front()))
      if (TRelationCoursRessource::GetGenreRessource(base, r) == 0)
        return TRelationCoursRessource::GetNumeroRessource(base, r);
    return 0;
  }
  // That teacher's grid, the halves shown as asked, 5 days of 100 pixels.
  template <class T = TGrilleZoom>
  T& Ouvrir(std::uint8_t quinzaine = 2) {
    Grille.reset(TCustomGrilleZoom::CreerGrilleZoom<T>());
    Grille->SetGenreJournees(1);
    Grille->SetRessourceJournees(Professeur());
    Grille->SetQuinzaineJournees(quinzaine);
    SemainesJournees(TypeDomaineHebdomadaire::AnneeEntiere());
    Grille->SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
    Grille->resize(5 * 100 + 60, static_cast<int>(Parametres.Valeur.PasParJour) * 24 + 50);
    Grille->show();
    QApplication::processEvents();
    Grille->ActualiserJournees();
    return static_cast<T&>(*Grille);
  }
  void SemainesJournees(const TypeDomaineHebdomadaire& semaines) {
    for (int i = 0; i < Grille->NombreJournees(); ++i) Grille->SetSemainesJournee(i, semaines);
  }
  // The course (the first of the school) picked: in the course sheet record, its floating
  // card shown, its evaluation given.
  void Prendre(std::uint32_t cours) {
    Grilles->FicheCours.Vider();
    Grilles->FicheCours.Cours.Inserer(cours);
    Grille->FicheCours = &Grilles->FicheCours;
    Grille->BlocFlottant()->SetVisible(true);
    // The course is off the grid: its floating card shown but of no size (nothing over the cells).
    Grille->BlocFlottant()->Forme()->setGeometry(0, 0, 0, 0);
    Grille->SetEvaluationCours(&Evaluation);
  }
  QImage Peindre(const char* nom) {
    Grille->Surface()->update();
    return KitTest::Rendu(*Grille, nom);
  }
  // A cell's rectangle in the picture: column = day, row = step.
  QRect Case(int jour, int pas) const {
    const TRect r = Grille->RectangleCase({jour, pas});
    const QPoint o = Grille->Surface()->mapTo(Grille.get(), QPoint(0, 0));
    return VersQRect(r).translated(o);
  }
  static QColor Pixel(const QImage& image, QPoint p) { return image.pixelColor(p); }
  static int NombrePixels(const QImage& image, const QRect& zone, const QColor& couleur) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x)
        if (image.pixelColor(x, y) == couleur) ++n;
    return n;
  }
  std::uint32_t PlaceDe(int jour, int pas) const { return jour * Parametres.Valeur.PasParJour + pas; }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TParametresCellules Parametres;
  TShellCellules Shell;
  TAffichagesCellules Affichages;
  TEvaluationCellules Evaluation;
  std::unique_ptr<TContexteGrilles> Grilles;
  std::unique_ptr<TGrilleZoom> Grille;
};

TEST_F(DessinCellulesTest, CouleurDesPlacesDuCoursPrisSelonSesCauses) {
  Ouvrir();
  const std::uint32_t cours = ecole.Cours.front();
  Prendre(cours);
  Evaluation.Principales[PlaceDe(1, 2)] = TypeDiagnostics::De({DiagRepartitionQuinzaine, DiagIndisponibiliteCours});
  Evaluation.Principales[PlaceDe(1, 3)] = TypeDiagnostics::De({DiagOccupeVerrouilleDure});
  Evaluation.Principales[PlaceDe(1, 4)] = TypeDiagnostics::De({DiagOccupeVerrouilleDure, DiagRepartitionQuinzaine});
  const QImage image = Peindre("cellules-couleurs-places");
  const QColor assouplissable = VersQColor(CouleurPlaceAssouplissable), grille = VersQColor(Grille->GrilleColor());
  EXPECT_EQ(Pixel(image, Case(1, 2).center()), assouplissable);
  EXPECT_EQ(Pixel(image, Case(1, 3).center()), grille);
  EXPECT_EQ(Pixel(image, Case(1, 4).center()), grille);
  EXPECT_EQ(Pixel(image, Case(1, 5).center()), QColor(Qt::white));
  // The margin: the cell's corner keeps the grid colour around the place colour.
  EXPECT_EQ(Pixel(image, Case(1, 2).topLeft() + QPoint(1, 1)), grille);
}

TEST_F(DessinCellulesTest, MarquesBlanchesDUnCoursHebdomadaireFusionnees) {
  Ouvrir(2);
  const std::uint32_t cours = ecole.Cours.front();
  ASSERT_EQ(TCours::GetPeriode(base, cours), 2);
  Prendre(cours);
  Evaluation.Complementaires[PlaceDe(2, 3)] = TypeDiagnostics::De({DiagPoidsPedagogiquesJournee});
  const QImage image = Peindre("cellules-marques-fusionnees");
  const QRect c = Case(2, 3);
  // One mark over the union: the middle of the cell, between the halves, is white.
  EXPECT_EQ(Pixel(image, c.center()), QColor(Qt::white));
  EXPECT_EQ(Pixel(image, QPoint(c.left() + c.width() / 2, c.center().y())), QColor(Qt::white));
  EXPECT_EQ(Pixel(image, QPoint(c.left() + c.width() / 2 - 1, c.center().y())), QColor(Qt::white));
  // The yellow of the place round the mark.
  const QColor jaune = VersQColor(CouleurPlaceAssouplissable);
  EXPECT_GT(NombrePixels(image, c, jaune), 0);
}

TEST_F(DessinCellulesTest, MercrediMatinLibreHachureSurSesPasDuMatin) {
  Parametres.Valeur.DemiJourneeOuvree[2] = {false, true};  // Wednesday morning free
  Parametres.Valeur.DemiJourneeOuvree[4] = {false, false};  // Friday free
  Parametres.Valeur.FinMatin = 8;  // a midday gap of two steps
  Parametres.Valeur.DebutApresMidi = 10;
  const TGrilleSemaine& g = Parametres.Valeur;
  Ouvrir();
  const QImage image = Peindre("cellules-demi-journees-libres");
  const QColor noir(Qt::black);
  for (std::uint32_t pas = 0; pas < g.PasParJour; ++pas) {
    const QRect interieur = Case(2, pas).adjusted(3, 4, -3, -4);
    EXPECT_EQ(NombrePixels(image, interieur, noir) > 0, pas < g.FinMatin) << "Wednesday step " << pas;
    EXPECT_GT(NombrePixels(image, Case(4, pas).adjusted(3, 4, -3, -4), noir), 0) << "Friday step " << pas;
    EXPECT_EQ(NombrePixels(image, Case(1, pas).adjusted(3, 4, -3, -4), noir), 0) << "Tuesday step " << pas;
  }
}

TEST_F(DessinCellulesTest, JourFerieHachureDansLaGrilleDUneSemaineSeulement) {
  const TGrilleSemaine& g = Parametres.Valeur;
  const std::int32_t semaine = 10;
  const double jour = g.DebutAnnee + PlaceAnnuelle(g, PlaceDe(1, 0), semaine) / g.PasParJour;
  ASSERT_TRUE(CreerJourFerieSansAmenagements(base, jour, jour));
  TypeDomaineHebdomadaire une;
  une.Inclure(semaine);
  Ouvrir();
  Grille->SetSemainesAffichees(une);
  SemainesJournees(une);
  const QColor noir(Qt::black), blanc(Qt::white);
  auto hachuree = [&](const QImage& image, int j) {
    const QRect r = Case(j, 1).adjusted(2, 2, -2, -2);
    return NombrePixels(image, r, noir) > 0 && NombrePixels(image, r, blanc) > 0;
  };
  Shell.Fenetre = TFenetreAffichage::GrilleSemaine;
  ASSERT_EQ(Grille->GenreContexte(), ContexteGrilleSemaine);
  QImage image = Peindre("cellules-jour-ferie");
  EXPECT_TRUE(hachuree(image, 1));
  EXPECT_FALSE(hachuree(image, 2));
  // Two weeks shown: no hatching.
  TypeDomaineHebdomadaire deux = une;
  deux.Inclure(semaine + 1);
  Grille->SetSemainesAffichees(deux);
  image = Peindre("cellules-jour-ferie-deux-semaines");
  EXPECT_FALSE(hachuree(image, 1));
  // Another window: no hatching.
  Grille->SetSemainesAffichees(une);
  Shell.Fenetre = TFenetreAffichage::Autre;
  image = Peindre("cellules-jour-ferie-autre-fenetre");
  EXPECT_FALSE(hachuree(image, 1));
}

// The height of the text pixels (not the background) of a cell.
int HauteurTexteCellule(const QImage& image, const QRect& zone, const QColor& fond) {
  int haut = -1, bas = -1;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x)
      if (image.pixelColor(x, y) != fond) {
        if (haut < 0) haut = y;
        bas = y;
      }
  return haut < 0 ? 0 : bas - haut + 1;
}

TEST_F(DessinCellulesTest, NumerosDesGroupesDeSallesSelonLesPasParHeure) {
  // The room-group number painter alone, on a plain background, for each steps per hour.
  for (const auto& [pasParHeure, taille] : {std::pair{4u, 8}, std::pair{6u, 6}}) {
    Parametres.Valeur.PasParHeure = pasParHeure;
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      p.setFont(PoliceKit("Arial", 20));
      TGroupeSalleInfo::Dessiner(p, {0, 0, 60, 40}, 0, 0, 0, 8, 0, {0, 0, 60, 40});
    }
    const QFontMetrics m(PoliceKit("Arial", taille));
    EXPECT_NEAR(HauteurTexteCellule(image, QRect(0, 0, 60, 40), Qt::white), m.tightBoundingRect("8").height(), 1)
        << pasParHeure;
  }
}

TEST_F(DessinCellulesTest, GroupeDeSallesUneOccupationAnnuelleParJourneeEtPassage) {
  Ouvrir();
  Grille->SetModeGroupeDeSalles(true);
  Peindre("cellules-groupe-de-salles");
  const int apresUnPassage = Grille->Peintre().NombreOccupationsAnnuelles();
  EXPECT_EQ(apresUnPassage, Grille->ColCount());  // one per painted strip
  Peindre("cellules-groupe-de-salles");
  EXPECT_EQ(Grille->Peintre().NombreOccupationsAnnuelles(), 2 * apresUnPassage);
}

TEST_F(DessinCellulesTest, ComptesDeLaFicheEnBoitesParQuinzaine) {
  Ouvrir(2);
  TypeFicheCours& fiche = Grilles->FicheCours;
  fiche.Vider();
  fiche.Cours.Inserer(ecole.Cours.front());
  fiche.AvecComptes = true;
  const std::size_t places = Parametres.Valeur.NombreJours * Parametres.Valeur.PasParJour;
  fiche.Occupation1.assign(places, 0);
  fiche.Occupation2.assign(places, 0);
  fiche.Echecs1.assign(places, 0);
  fiche.Echecs2.assign(places, 0);
  fiche.Occupation1[PlaceDe(0, 1)] = fiche.Occupation2[PlaceDe(0, 1)] = 1;  // one box over both halves
  fiche.Occupation1[PlaceDe(0, 3)] = 2;                                   // a box per half
  fiche.Occupation2[PlaceDe(0, 3)] = 3;
  Grille->FicheCours = &fiche;
  Grille->SetModeOccupationFiche(true);
  Grille->SetModeOccupation(true);
  const QImage image = Peindre("cellules-comptes-fiche");
  const QRect union_ = Case(0, 1), deux = Case(0, 3);
  const int milieu = union_.left() + union_.width() / 2;
  EXPECT_EQ(Pixel(image, {union_.left() + 2, union_.center().y()}), VersQColor(0x6666CC));
  EXPECT_EQ(Pixel(image, {milieu - 1, union_.top() + 2}), VersQColor(0x6666CC));
  EXPECT_EQ(Pixel(image, {milieu + 1, union_.top() + 2}), VersQColor(0x6666CC));
  EXPECT_EQ(Pixel(image, {deux.left() + 2, deux.center().y()}), VersQColor(0x2E31A7));
  EXPECT_EQ(Pixel(image, {milieu + 2, deux.center().y()}), VersQColor(0x000066));
  EXPECT_EQ(Pixel(image, Case(0, 5).center()), VersQColor(Grille->GrilleColor()));
  // The counts written in white on their boxes.
  // (the step separators at the cells' edges left out)
  EXPECT_GT(NombrePixels(image, union_.adjusted(0, 4, 0, -4), Qt::white), 4);
  EXPECT_GT(NombrePixels(image, deux.adjusted(deux.width() / 2, 4, 0, -4), Qt::white), 4);
}

// The weekly-planning form: one strip per week, the places of the week across; a public
// holiday hatched on its own week's row only, a free day striped on every row.
TEST_F(DessinCellulesTest, PlanningHebdomadaireUneLigneParSemaine) {
  TGrilleSemaine& g = Parametres.Valeur;
  g.PasParJour = 4;
  g.FinMatin = g.DebutApresMidi = 2;
  g.PlaceNonPlacee = g.NombreJours * g.PasParJour;
  g.DemiJourneeOuvree[4] = {false, false};
  const std::int32_t semaine = 10;
  const double mardi = g.DebutAnnee + PlaceAnnuelle(g, 1 * g.PasParJour, semaine) / g.PasParJour;
  ASSERT_TRUE(CreerJourFerieSansAmenagements(base, mardi, mardi));
  Grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
  Grille->SetCadrePrioritaire(ssHorizontal);
  TypeDomaineHebdomadaire deux;
  deux.Inclure(semaine);
  deux.Inclure(semaine + 1);
  Grille->PreparerJourneesParSemaine(deux);
  Grille->SetGenreJournees(1);
  Grille->SetRessourceJournees(Professeur());
  ASSERT_EQ(Grille->NombreJournees(), 2);
  const int colonnes = static_cast<int>(5 * g.PasParJour), cote = 12;
  QImage image(colonnes * cote, 2 * cote, QImage::Format_ARGB32);
  image.fill(Qt::magenta);
  {
    QPainter p(&image);
    for (int ligne = 0; ligne < 2; ++ligne)
      for (int col = 0; col < colonnes; ++col)
        Grille->Peintre().DessinerCellulePlanning(p, col, ligne,
                                                  {col * cote, ligne * cote, (col + 1) * cote, (ligne + 1) * cote});
  }
  KitTest::Enregistrer(image, "cellules-planning-hebdomadaire");
  auto zone = [&](int col, int ligne) { return QRect(col * cote + 1, ligne * cote + 1, cote - 2, cote - 2); };
  const QColor noir(Qt::black), blanc(Qt::white);
  const int mardiPremier = static_cast<int>(g.PasParJour);
  EXPECT_GT(NombrePixels(image, zone(mardiPremier, 0), blanc), 0);  // the holiday's week
  EXPECT_EQ(NombrePixels(image, zone(mardiPremier, 1), blanc), 0);  // the next week
  for (int ligne = 0; ligne < 2; ++ligne) {
    EXPECT_GT(NombrePixels(image, zone(colonnes - 1, ligne), noir), 0) << ligne;  // Friday free
    EXPECT_EQ(image.pixelColor(zone(0, ligne).center()), VersQColor(Grille->GrilleColor())) << ligne;
  }
}

// A grid that counts the cells it paints, by column.
class TGrilleComptee : public TGrilleZoom {
 public:
  using TGrilleZoom::TGrilleZoom;
  std::map<int, int> ParColonne;
  void DessinerCellule(QWidget* sender, QPainter& canvas, int col, int row, const TRect& rect) override {
    ++ParColonne[col];
    TGrilleZoom::DessinerCellule(sender, canvas, col, row, rect);
  }
};

TEST_F(DessinCellulesTest, UnCoursDeplaceRepeintLesSeulesLignesDeSesJournees) {
  TGrilleComptee& g = Ouvrir<TGrilleComptee>();
  // Each day strip of another teacher but Wednesday's, the first course's teacher.
  const std::uint32_t professeur = Professeur();
  for (int i = 0; i < g.NombreJournees(); ++i)
    if (i != 2)
      for (std::uint32_t p : ecole.Professeurs)
        if (p != professeur) g.SetRessourceJournee(i, p);
  QApplication::processEvents();
  g.ParColonne.clear();
  g.InvaliderCellulesDuCours(ecole.Cours.front());
  QApplication::processEvents();
  ASSERT_EQ(g.ParColonne.size(), 1u);
  EXPECT_EQ(g.ParColonne.begin()->first, 2);
  EXPECT_EQ(g.ParColonne.begin()->second, g.RowCount());
}

}  // namespace
}  // namespace brevanor
