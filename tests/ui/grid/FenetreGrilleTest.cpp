// A teacher's week grid over a school built through the product's orders and placed by the
// engine's automatic placement, opened offscreen as a timetabler sees it: each placed course
// of the teacher has its card over its cells, with the texts its content rules give painted
// inside; the cells with no card keep the grid colour, the free half-day is striped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/search/PiloteCalcul.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocBoutons.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/FantomeGrille.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/ContenuCartes.h"
#include "ui/grid/models/CouleursCellules.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

class FenetreGrilleTest : public EcolePlaceeTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    PreparerEcole(essai::DescriptionEcoleSimple(10, 3, 2, 2, 3));
    if (HasFatalFailure()) return;
  }
  void TearDown() override {
    Grille.reset();
    EcolePlaceeTest::TearDown();
  }
  // The teacher's placed courses.
  std::vector<std::uint32_t> CoursPlaces(std::uint32_t professeur) const {
    std::vector<std::uint32_t> liste;
    const TGrilleSemaine g = GrilleDeBase(base);
    for (std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, 0, professeur)) {
      const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, r);
      if (TCours::GetPlace(base, c) < g.NombreJours * g.PasParJour) liste.push_back(c);
    }
    return liste;
  }
  // The teacher with the most placed courses, and those courses.
  std::uint32_t ProfesseurLePlusOccupe(std::vector<std::uint32_t>& cours) const {
    std::uint32_t professeur = 0;
    for (std::uint32_t p : ecole.Professeurs)
      if (auto c = CoursPlaces(p); c.size() > cours.size()) {
        cours = c;
        professeur = p;
      }
    return professeur;
  }
  // The teacher's week grid, both fortnights, the whole year, shown offscreen.
  void OuvrirGrille(std::uint32_t professeur) {
    const TGrilleSemaine g = GrilleDeBase(base);
    Grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
    Grille->setFont(PoliceKit("Arial", 8));
    Grille->FicheCours = &Grilles->FicheCours;
    Grille->SetGenreJournees(1);
    Grille->SetRessourceJournees(professeur);
    Grille->SetQuinzaineJournees(2);
    for (int i = 0; i < Grille->NombreJournees(); ++i)
      Grille->SetSemainesJournee(i, TypeDomaineHebdomadaire::AnneeEntiere());
    Grille->SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
    Grille->resize(static_cast<int>(g.NombreJours) * 130 + 60, static_cast<int>(g.PasParJour) * 26 + 50);
    Grille->show();
    QApplication::processEvents();
    Grille->ActualiserJournees();
    QApplication::processEvents();
  }
  // A cell's rectangle in the grid's picture.
  QRect CaseDansImage(std::uint32_t place) const {
    const TGrilleSemaine g = GrilleDeBase(base);
    const QPoint origine = Grille->Surface()->mapTo(Grille.get(), QPoint(0, 0));
    return VersQRect(Grille->RectangleCase({static_cast<int>(place / g.PasParJour),
                                             static_cast<int>(place % g.PasParJour)}))
        .translated(origine);
  }
  QRect DansImage(const QWidget* w) const {
    return QRect(w->mapTo(Grille.get(), QPoint(0, 0)), w->size());
  }

  std::unique_ptr<TGrilleZoom> Grille;
};

TEST_F(FenetreGrilleTest, GrilleDUnProfesseurPlaceeParLeMoteur) {
  std::uint32_t professeur = 0;
  std::vector<std::uint32_t> cours;
  for (std::uint32_t p : ecole.Professeurs)
    if (auto c = CoursPlaces(p); c.size() > cours.size()) {
      cours = c;
      professeur = p;
    }
  ASSERT_GE(cours.size(), 2u) << "the engine placed the teacher's courses";
  const TGrilleSemaine g = GrilleDeBase(base);
  Grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
  // The font of the windows that hold it.
  Grille->setFont(PoliceKit("Arial", 8));
  // Every strip covers the steps of a day, also when they are as many as the control's rows
  // before the set-up.
  for (int i = 0; i < Grille->NombreJournees(); ++i)
    ASSERT_EQ(Grille->Journee(i)->NombrePlaces(), g.PasParJour);
  Grille->SetGenreJournees(1);
  Grille->SetRessourceJournees(professeur);
  Grille->SetQuinzaineJournees(2);
  for (int i = 0; i < Grille->NombreJournees(); ++i) Grille->SetSemainesJournee(i, TypeDomaineHebdomadaire::AnneeEntiere());
  Grille->SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
  Grille->resize(static_cast<int>(g.NombreJours) * 130 + 60, static_cast<int>(g.PasParJour) * 26 + 50);
  Grille->show();
  QApplication::processEvents();
  Grille->ActualiserJournees();
  QApplication::processEvents();
  const QImage image = KitTest::Rendu(*Grille, "grille-semaine-professeur");
  const QPoint origine = Grille->Surface()->mapTo(Grille.get(), QPoint(0, 0));
  auto caseDe = [&](std::uint32_t place) {
    return VersQRect(Grille->RectangleCase({static_cast<int>(place / g.PasParJour),
                                            static_cast<int>(place % g.PasParJour)}))
        .translated(origine);
  };

  // Each course's card covers its first cell and shows the texts of its content.
  std::vector<bool> couverte(g.NombreJours * g.PasParJour, false);
  for (std::uint32_t c : cours) {
    TBloc* bloc = Grille->BlocDuCours(c);
    ASSERT_NE(bloc, nullptr) << c;
    ASSERT_TRUE(bloc->EstVisible()) << c;
    const QRect carte = DansImage(bloc->Forme());
    const std::uint32_t place = TCours::GetPlace(base, c);
    for (std::uint32_t k = 0; k < TCours::GetDuree(base, c); ++k) couverte[place + k] = true;
    EXPECT_TRUE(carte.contains(caseDe(place).center())) << c;
    TTableContenuBloc table;
    TDemandeContenu demande;
    demande.Base = base;
    demande.Cours = c;
    demande.GenreJournee = 0;
    demande.Ressource = professeur;
    demande.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
    demande.Choix.clear();
    for (const TChoixAffichagePlanning& choix : ChoixAffichagePlanningParDefaut(0))
      demande.Choix.push_back({choix.Genre, choix.Affiche});
    TResultatContenu resultat;
    EXPECT_GT(RemplirContenuCours(table, demande, resultat), 0) << c;
    const TElementContenu* matiere = table.Element(ContenuMatiere, 1);
    ASSERT_NE(matiere, nullptr) << c;
    TTexteContenu texte;
    texte.Base = base;
    EXPECT_FALSE(TexteElementContenu(texte, *matiere).empty()) << c;
    // Its text is painted: the card holds pixels of more than its background's colour.
    const QColor fond = image.pixelColor(carte.left() + 3, carte.bottom() - 2);
    int autres = 0;
    for (int y = carte.top() + 2; y < carte.bottom() - 2; ++y)
      for (int x = carte.left() + 4; x < carte.right() - 4; ++x)
        if (image.pixelColor(x, y) != fond) ++autres;
    EXPECT_GT(autres, 10) << c;
  }

  // The cells with no card: the grid colour, or stripes in a free half-day.
  const QColor grille = VersQColor(Grille->GrilleColor());
  int libresVues = 0;
  const std::uint32_t placesAffichees = static_cast<std::uint32_t>(Grille->ColCount()) * g.PasParJour;
  for (std::uint32_t place = 0; place < couverte.size() && place < placesAffichees; ++place) {
    if (couverte[place]) continue;
    const QRect r = caseDe(place);
    if (EstDansDemiJourneeLibre(g, place)) {
      bool noir = false;
      for (int x = r.left() + 2; x < r.right() - 2 && !noir; ++x)
        for (int y = r.top() + 3; y < r.bottom() - 3 && !noir; ++y) noir = image.pixelColor(x, y) == QColor(Qt::black);
      EXPECT_TRUE(noir) << place;
    } else {
      EXPECT_EQ(image.pixelColor(r.center()), grille) << place;
      ++libresVues;
    }
  }
  EXPECT_GT(libresVues, 0);

  // The hours stand in the band of the row titles, the first at the top of the first row.
  const int haut = caseDe(0).top();
  int encre = 0;
  for (int y = std::max(0, haut - 8); y < haut + 8; ++y)
    for (int x = 0; x < origine.x() - 2; ++x)
      if (qGray(image.pixel(x, y)) < 100) ++encre;
  EXPECT_GT(encre, 5);
}

// A course picked by two clicks: the floating card over it, the cells of the teacher's free
// places coloured by the engine's evaluation (white where it may go, the grid colour where a
// cause forbids it); before the pick no cell is white.
TEST_F(FenetreGrilleTest, LePrelevementColoreLesPlacesDuCours) {
  std::vector<std::uint32_t> cours;
  const std::uint32_t professeur = ProfesseurLePlusOccupe(cours);
  ASSERT_GE(cours.size(), 2u);
  OuvrirGrille(professeur);
  const TGrilleSemaine g = GrilleDeBase(base);
  const QColor blanc = VersQColor(CouleurPlaceLibre), grille = VersQColor(Grille->GrilleColor());
  ASSERT_NE(blanc, grille);
  std::vector<bool> couverte(g.NombreJours * g.PasParJour, false);
  for (std::uint32_t c : cours)
    for (std::uint32_t k = 0; k < TCours::GetDuree(base, c); ++k) couverte[TCours::GetPlace(base, c) + k] = true;
  const std::uint32_t places = std::min<std::uint32_t>(static_cast<std::uint32_t>(Grille->ColCount()) * g.PasParJour,
                                                       g.NombreJours * g.PasParJour);
  // The colour at a quarter of a free cell's width (its first fortnight's half).
  auto couleurs = [&](const QImage& image, int& blanches, int& autres) {
    blanches = autres = 0;
    for (std::uint32_t place = 0; place < places; ++place) {
      if (couverte[place] || EstDansDemiJourneeLibre(g, place)) continue;
      const QRect r = CaseDansImage(place);
      const QColor c = image.pixelColor(r.left() + r.width() / 4, r.center().y());
      (c == blanc ? blanches : autres) += 1;
    }
  };
  int blanches = 0, autres = 0;
  couleurs(Grille->grab().toImage(), blanches, autres);
  EXPECT_EQ(blanches, 0);

  const std::uint32_t pris = cours.front();
  TBloc* bloc = Grille->BlocDuCours(pris);
  ASSERT_NE(bloc, nullptr);
  Grille->SelectionnerCours(bloc, pris, TEtatSouris{});
  EXPECT_EQ(Grille->EvaluationCours(), nullptr);
  Grille->SelectionnerCours(bloc, pris, TEtatSouris{});
  ASSERT_NE(Grille->EvaluationCours(), nullptr);
  ASSERT_TRUE(Grille->BlocFlottant()->EstVisible());
  EXPECT_EQ(Grille->BlocFlottant()->Place, TCours::GetPlace(base, pris));
  // The place the evaluation found, when it is another, is framed on its cell.
  const std::uint32_t trouvee = Grille->Evaluation.PlaceEvaluee;
  ASSERT_LT(trouvee, g.NombreJours * g.PasParJour);
  if (trouvee != TCours::GetPlace(base, pris)) {
    ASSERT_NE(Grille->BlocPlaceEvaluee(), nullptr);
    EXPECT_TRUE(Grille->BlocPlaceEvaluee()->EstVisible());
    EXPECT_EQ(Grille->BlocPlaceEvaluee()->Place, trouvee);
    EXPECT_TRUE(DansImage(Grille->BlocPlaceEvaluee()->Forme()).contains(CaseDansImage(trouvee).center()));
  }
  QApplication::processEvents();
  const QImage image = KitTest::Rendu(*Grille, "grille-cours-preleve");
  couleurs(image, blanches, autres);
  EXPECT_GT(blanches, 0);
  // Each free cell: white exactly where the evaluation allows the course with no cause.
  const IEvaluationCoursGrille& evaluation = *Grille->EvaluationCours();
  const TMotSemaines semaines = MotDe(TCours::GetDomaine(base, pris));
  int verifiees = 0;
  for (std::uint32_t place = 0; place < places; ++place) {
    // The cell the evaluation framed is drawn under its frame.
    if (couverte[place] || EstDansDemiJourneeLibre(g, place) || place == trouvee) continue;
    const TypeDiagnostics causes = evaluation.Causes(place, semaines);
    const QRect r = CaseDansImage(place);
    const QColor c = image.pixelColor(r.left() + r.width() / 4, r.center().y());
    if (causes.Rencontre(CausesInterdisantPlace())) {
      EXPECT_EQ(c, grille) << place;
      ++verifiees;
    } else if (causes.EstVide() && evaluation.CausesComplementaires(place, semaines).EstVide()) {
      EXPECT_EQ(c, blanc) << place;
      ++verifiees;
    }
  }
  EXPECT_GT(verifiees, 0);

  // Mid-drag, one step later: the ghost frame over the next cell, the place colours still
  // under it; the release drops nothing and leaves the course where it was.
  TBlocShape& carte = *Grille->BlocFlottant()->Forme();
  const std::uint32_t place = TCours::GetPlace(base, pris);
  const QPoint prise(carte.width() / 2, carte.height() / 2);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, prise);
  ASSERT_EQ(carte.EnDeplacement(), 1);
  const int pas = place % g.PasParJour == 0 ? 1 : -1;
  QTest::mouseMove(&carte, prise + QPoint(0, pas * Grille->RowHeight()));
  EXPECT_EQ(carte.Place, static_cast<std::int32_t>(place) + pas);
  TFantomeGrille* fantome = TFantomeGrille::DeSurface(Grille->Surface());
  ASSERT_FALSE(fantome->isHidden());
  const QImage glisser = KitTest::Rendu(*Grille, "grille-glisser-carte");
  const QPoint origine = Grille->Surface()->mapTo(Grille.get(), QPoint(0, 0));
  const TRect f = carte.Fantome;
  const int d = carte.LargeurCadre / 2 + 1;
  EXPECT_EQ(glisser.pixelColor(origine + QPoint(f.Left + d, (f.Top + f.Bottom) / 2)),
            VersQColor(CouleurCadreFantome()));
  couleurs(glisser, blanches, autres);
  EXPECT_GT(blanches, 0);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, prise + QPoint(0, pas * Grille->RowHeight()));
  EXPECT_TRUE(fantome->isHidden());
  EXPECT_EQ(TCours::GetPlace(base, pris), place);
}

// Week by week (the week-by-week window): one entry of each diagnostics per shown week, and
// no evaluated place.
TEST_F(FenetreGrilleTest, LesDiagnosticsParSemaine) {
  std::vector<std::uint32_t> cours;
  const std::uint32_t professeur = ProfesseurLePlusOccupe(cours);
  ASSERT_FALSE(cours.empty());
  OuvrirGrille(professeur);
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(3);
  semaines.Inclure(4);
  Grille->SetSemainesAffichees(semaines);
  Grille->DiagnostiquerParSemaine(cours.front(), semaines);
  for (int rang : {0, 1}) {
    EXPECT_NE(Grille->DiagnosticsParSemaine(rang), nullptr) << rang;
    EXPECT_NE(Grille->DiagnosticsComplementairesParSemaine(rang), nullptr) << rang;
  }
  EXPECT_EQ(Grille->DiagnosticsParSemaine(2), nullptr);
  EXPECT_GE(Grille->Evaluation.PlaceEvaluee, Grille->PlacesSemaine());
}

// The hindering courses of the picked course put on another course's place: that course is
// marked with its causes, never the picked course; hiding them clears every mark.
TEST_F(FenetreGrilleTest, LesCoursGenantsSontMarquesPuisEffaces) {
  std::vector<std::uint32_t> cours;
  const std::uint32_t professeur = ProfesseurLePlusOccupe(cours);
  ASSERT_GE(cours.size(), 2u);
  OuvrirGrille(professeur);
  const std::uint32_t pris = cours[0], autre = cours[1];
  TBloc* bloc = Grille->BlocDuCours(pris);
  ASSERT_NE(bloc, nullptr);
  Grille->SelectionnerCours(bloc, pris, TEtatSouris{});
  Grille->SelectionnerCours(bloc, pris, TEtatSouris{});
  ASSERT_TRUE(Grille->BlocFlottant()->EstVisible());
  int affichages = 0, masquages = 0;
  Grille->SurAffichageCoursGenants = [&](TGrilleZoom&) { ++affichages; };
  Grille->SurMasquageCoursGenants = [&](TGrilleZoom&) { ++masquages; };
  Grille->BlocFlottant()->SetPlace(TCours::GetPlace(base, autre));
  Grille->AfficherCoursGenants();
  EXPECT_EQ(affichages, 1);
  ASSERT_TRUE(Grilles->CoursMarques.has_value());
  const TTableCoursGenants& marques = *Grilles->CoursMarques;
  ASSERT_TRUE(marques.contains(autre));
  EXPECT_NE(marques.at(autre), 0u);
  EXPECT_FALSE(marques.contains(pris));
  TBlocShape* forme = Grille->BlocDuCours(autre)->Forme();
  ASSERT_NE(forme, nullptr);
  EXPECT_FALSE(forme->Boutons()->Marques.GetNombreElements() == 0);
  QApplication::processEvents();
  Grille->MasquerCoursGenants();
  EXPECT_EQ(masquages, 1);
  EXPECT_FALSE(Grilles->CoursMarques.has_value());
  EXPECT_EQ(forme->Boutons()->Marques.GetNombreElements(), 0);
}

}  // namespace
}  // namespace brevanor
