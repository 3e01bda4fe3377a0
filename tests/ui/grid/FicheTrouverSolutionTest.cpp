// The find-a-solution window over a school built through the product's orders and placed by
// the engine, offscreen: the small grid paints each place of the step white (nothing to move)
// or yellow (courses to move), a click on a place puts the course's floating card there on the
// timetable grid and lists the courses it moves; "Placer" applies the step, the window then
// refuses to close, "Retour" undoes it, and a free place ends on "Valider", which commits and
// closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/search/PiloteCalcul.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresParametres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/timetable/EmploiDuTemps.h"
#include "ui/kit/Ressources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/FicheTrouverSolution.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/models/PermutationCoursModele.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"

namespace brevanor {
namespace {

// The course sheet window: shown at first, hidden by the window, shown again after it.
struct TFicheCoursVisible : IFicheCoursGrilles {
  bool Visible = true;
  bool EstVisible() override { return Visible; }
  void Masquer() override { Visible = false; }
  void Afficher() override { Visible = true; }
};

struct TPreferencesCodes : IPreferencesGrilles {
  bool AfficherCodesMatieres() override { return true; }
};

struct TShellModifie : IShellGrilles {
  int Modifications = 0;
  void SignalerModification() override { ++Modifications; }
};

class FicheTrouverSolutionTest : public EcolePlaceeTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    PreparerEcole(essai::DescriptionEcoleSimple(16, 3, 2, 2, 3));
    if (HasFatalFailure()) return;
    Grilles->FenetreFicheCours = &fiche;
    Grilles->Shell = &shell;
  }
  void TearDown() override {
    Fiche.reset();
    PasAPas.reset();
    EcolePlaceeTest::TearDown();
  }
  // A placed every-week course whose places hold one with and one without courses to move.
  bool Demarrer(std::size_t& libre, std::size_t& genant) {
    PasAPas = std::make_unique<TPasAPasSolution>(contexte, 0, programme);
    for (std::uint32_t c : ecole.Cours) {
      const std::uint8_t etat = TCours::GetEtat(base, c);
      if (TCours::GetParente(base, c) != 0 || TCours::GetPeriode(base, c) != PS_SemaineAB ||
          !(etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose) || !PasAPas->Demarrer(c, 1))
        continue;
      bool l = false, g = false;
      const TypeSolutionsPasAPas& s = PasAPas->SolutionsEtape();
      for (std::size_t i = 0; i < s.size(); ++i) {
        const bool sansGenant = GenantsSolution(s[i], c).empty();
        if (sansGenant && !l) libre = i, l = true;
        if (!sansGenant && !g) genant = i, g = true;
      }
      if (l && g) return true;
    }
    return false;
  }
  void Ouvrir() {
    Fiche.reset(TFicheTrouverSolution::Creer(*PasAPas, contexte, 0));
    Fiche->Montrer();
    Fiche->show();
    QApplication::processEvents();
    Fiche->Grille()->ActualiserJournees();
    QApplication::processEvents();
  }
  // The centre of a place's zone (0 left half, 1 right half, 2 whole cell) in the window's
  // picture and on the small grid's surface.
  QPoint DansSurface(std::int32_t place, std::uint8_t periode) const {
    const QRect r = VersQRect(Fiche->RectangleCasePlace(place));
    const int x = periode == 0 ? r.left() + r.width() / 4 : periode == 1 ? r.right() - r.width() / 4 : r.center().x();
    return {x, r.center().y()};
  }
  QPoint DansImage(std::int32_t place, std::uint8_t periode) const {
    return Fiche->GrilleSolution()->Surface()->mapTo(Fiche.get(), DansSurface(place, periode));
  }
  // Escape, as the window's focused control receives it.
  void Echap() {
    QWidget* cible = Fiche->focusWidget() != nullptr ? Fiche->focusWidget() : Fiche.get();
    QTest::keyClick(cible, Qt::Key_Escape);
    QApplication::processEvents();
  }
  void Cliquer(std::int32_t place, std::uint8_t periode) {
    QWidget* surface = Fiche->GrilleSolution()->Surface();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, DansSurface(place, periode));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, DansSurface(place, periode));
    QApplication::processEvents();
  }

  TFicheCoursVisible fiche;
  TShellModifie shell;
  IProgrammeTrouverSolution programme;
  std::unique_ptr<TPasAPasSolution> PasAPas;
  std::unique_ptr<TFicheTrouverSolution> Fiche;
};

TEST_F(FicheTrouverSolutionTest, LesEtapesDansLaFenetre) {
  std::size_t libre = 0, genant = 0;
  ASSERT_TRUE(Demarrer(libre, genant)) << "a course with a free place and a place to clear";
  const std::uint32_t cours = PasAPas->CoursEtape();
  const TypeSolutionPasAPas solutionLibre = PasAPas->SolutionsEtape()[libre];
  const TypeSolutionPasAPas solutionGenant = PasAPas->SolutionsEtape()[genant];
  const std::uint32_t gene = GenantsSolution(solutionGenant, cours).front();
  // The marks the engine's extraction set, cleared: the trail's courses take them again.
  MarquerExtractionCours(base, cours, false, true);
  MarquerExtractionCours(base, gene, false, true);
  Ouvrir();
  EXPECT_FALSE(fiche.Visible) << "the course sheet window hidden for the run";
  EXPECT_EQ(Grilles->GrilleTrouverSolution, Fiche->Grille());
  EXPECT_EQ(Fiche->Caption(), QString::fromStdString(CaptionTrouverSolution(1)));
  EXPECT_EQ(Fiche->BtnAnnuler()->Caption(), QString::fromStdString(TraduireOuCle("FicTrouvBoutonAnnuler")));
  EXPECT_EQ(Fiche->BtnValider()->Caption(), QString::fromStdString(TraduireOuCle("FicTrouvBoutonPlacer")));
  EXPECT_FALSE(Fiche->BtnValider()->isEnabled());
  EXPECT_EQ(Fiche->PanelGrilleSolution()->Caption(), QString::fromStdString(TraduireOuCle("FicTrouvPlacesPossibles")));
  EXPECT_TRUE(Fiche->PanelGrilleZoom()->Caption().startsWith(QString::fromStdString(TraduireOuCle("FicTrouvEmploiDuTemps"))));
  ASSERT_GE(Fiche->LignesRessources().size(), 3u) << "the subject line and the course's resources";
  // A click on the last resource line shows that resource; the subject line shows none.
  const std::uint8_t genreAvant = Fiche->Grille()->GenreGrille();
  const QString titreAvant = Fiche->PanelGrilleZoom()->Caption();
  EXPECT_FALSE(Fiche->CliquerRessource(0));
  QTest::mouseClick(Fiche->LignesRessources().back(), Qt::LeftButton);
  EXPECT_NE(Fiche->Grille()->GenreGrille(), genreAvant);
  EXPECT_NE(Fiche->PanelGrilleZoom()->Caption(), titreAvant);
  QTest::mouseClick(Fiche->LignesRessources()[1], Qt::LeftButton);
  EXPECT_EQ(Fiche->Grille()->GenreGrille(), genreAvant);
  EXPECT_EQ(Fiche->PanelGrilleZoom()->Caption(), titreAvant);

  // Each place of the step: white when it moves nothing, yellow otherwise.
  const QImage image = Rendu(*Fiche, "trouver-solution-places");
  for (const TypeSolutionPasAPas& s : PasAPas->SolutionsEtape()) {
    const QColor attendue = GenantsSolution(s, cours).empty() ? QColor(Qt::white) : QColor(Qt::yellow);
    EXPECT_EQ(image.pixelColor(DansImage(s.Place, s.Periode)), attendue) << s.Place;
  }

  // A click on the place to clear: the card there, the course to move on line 1, "Placer" on.
  Cliquer(solutionGenant.Place, 2);
  ASSERT_EQ(Fiche->SolutionChoisie(), std::optional<std::size_t>(genant));
  EXPECT_TRUE(Fiche->BtnValider()->isEnabled());
  // The subject line: red exactly when the evaluation finds a subject conflict at the place.
  ASSERT_NE(Fiche->Grille()->EvaluationCours(), nullptr);
  const bool conflit = MatiereEnConflit(Fiche->Grille()->EvaluationCours()->Causes(
      static_cast<std::uint32_t>(solutionGenant.Place), MotDe(TCours::GetSemainesDeLAnnee(base, cours))));
  EXPECT_EQ(Fiche->LignesRessources().front()->CouleurPolice(), conflit ? TColor{0x0000FF} : TColor{0});
  // The resource taken at that place by the course to move is red: some line is.
  int rouges = 0;
  for (std::size_t i = 1; i < Fiche->LignesRessources().size(); ++i)
    rouges += Fiche->LignesRessources()[i]->CouleurPolice() == TColor{0x0000FF} ? 1 : 0;
  EXPECT_GT(rouges, 0);
  // A lock picture beside a line exactly where the place is taken by a locked course.
  ASSERT_EQ(Fiche->VerrousRessources().size(), Fiche->LignesRessources().size());
  for (std::size_t i = 0; i < Fiche->VerrousRessources().size(); ++i) {
    const QPixmap image = Fiche->VerrousRessources()[i]->pixmap();
    if (i == 0) EXPECT_TRUE(image.isNull());
    if (!image.isNull()) EXPECT_EQ(Fiche->LignesRessources()[i]->CouleurPolice(), TColor{0x0000FF});
  }
  TBloc* carte = Fiche->Grille()->BlocFlottant();
  ASSERT_NE(carte, nullptr);
  EXPECT_TRUE(carte->EstVisible());
  EXPECT_EQ(carte->Place, static_cast<std::uint32_t>(solutionGenant.Place));
  EXPECT_EQ(Fiche->InfoLignes()[0]->Caption().isEmpty(), false);
  EXPECT_TRUE(QString::fromStdString(DescriptionCourteCours(contexte, 0, gene, true))
                  .startsWith(Fiche->InfoLignes()[0]->Caption().chopped(Fiche->InfoLignes()[0]->Caption().endsWith("..") ? 2 : 0)));
  const QImage choisie = Rendu(*Fiche, "trouver-solution");
  EXPECT_EQ(choisie.pixelColor(DansImage(solutionGenant.Place, 2)), QColor(Qt::red));
  // The card covers the place's cell on the timetable grid.
  const TGrilleSemaine g = GrilleDeBase(base);
  const QPoint origine = Fiche->Grille()->Surface()->mapTo(Fiche.get(), QPoint(0, 0));
  const QRect cellule = VersQRect(Fiche->Grille()->RectangleCase(
                                      {static_cast<int>(solutionGenant.Place / static_cast<std::int32_t>(g.PasParJour)),
                                       static_cast<int>(solutionGenant.Place % static_cast<std::int32_t>(g.PasParJour))}))
                            .translated(origine);
  ASSERT_NE(carte->Forme(), nullptr);
  const QRect forme(carte->Forme()->mapTo(Fiche.get(), QPoint(0, 0)), carte->Forme()->size());
  EXPECT_TRUE(forme.contains(cellule.center()));
  // Its green frame is drawn across the cell's middle line, at both sides.
  int cadre = 0;
  for (int x = forme.left(); x <= forme.right(); ++x)
    if (const QColor c = choisie.pixelColor(x, cellule.center().y()); c.green() > c.red() + 60 && c.green() > c.blue() + 60)
      ++cadre;
  EXPECT_GE(cadre, 2);

  // "Placer": step 1, the displaced course to place; the window refuses to close.
  Fiche->BtnValider()->OnClick(Fiche->BtnValider());
  EXPECT_EQ(PasAPas->Etape, 1);
  EXPECT_EQ(PasAPas->CoursEtape(), gene);
  EXPECT_EQ(Fiche->BtnAnnuler()->Caption(), QString::fromStdString(TraduireOuCle("FicTrouvBoutonRetour")));
  EXPECT_FALSE(Fiche->close());
  EXPECT_TRUE(Fiche->isVisible());
  Echap();
  EXPECT_TRUE(Fiche->isVisible());
  EXPECT_EQ(PasAPas->Etape, 1) << "Escape is no button at step 1";
  const QImage etape1 = Rendu(*Fiche, "trouver-solution-etape1");
  // The timetable grid shows its rows whole at their minimum height, with no scroll bar: the
  // last row is painted as the first one is.
  const TGrilleZoom* zoom = Fiche->Grille();
  EXPECT_EQ(zoom->RowHeight(), 15);
  EXPECT_EQ(zoom->VisibleRow(), zoom->RowCount());
  EXPECT_FALSE(zoom->AscenseurVisible(false));
  EXPECT_GE(zoom->ZoneDefilement()->height(), zoom->Surface()->height());
  const QRect boite(Fiche->PanelGrilleZoom()->mapTo(Fiche.get(), QPoint(0, 0)), Fiche->PanelGrilleZoom()->size());
  const int colonne = zoom->Surface()->width() / 5;
  const auto dansLigne = [&](int ligne) {
    return zoom->Surface()->mapTo(Fiche.get(), QPoint(colonne / 4, ligne * zoom->RowHeight() + 4));
  };
  const QPoint derniere = dansLigne(zoom->RowCount() - 1);
  EXPECT_LT(derniere.y() + zoom->RowHeight(), boite.bottom());
  EXPECT_EQ(etape1.pixelColor(derniere), etape1.pixelColor(dansLigne(0)));
  EXPECT_NE(etape1.pixelColor(derniere), etape1.pixelColor(boite.left() + 1, boite.bottom() - 1));
  // The history: line 1 names the course placed at step 0, white on blue.
  TBVLabel* ligne1 = Fiche->InfoLignes()[0];
  EXPECT_EQ(ligne1->Caption().left(3),
            QString::fromStdString(DescriptionCourteCours(contexte, 0, cours, false)).left(3));
  EXPECT_EQ(etape1.pixelColor(ligne1->mapTo(Fiche.get(), QPoint(ligne1->width() - 2, ligne1->height() / 2))),
            QColor(0, 0, 128));
  // "Retour": back to step 0 and every place as before.
  Fiche->BtnAnnuler()->OnClick(Fiche->BtnAnnuler());
  EXPECT_EQ(PasAPas->Etape, 0);
  EXPECT_EQ(PasAPas->CoursEtape(), cours);
  EXPECT_EQ(Fiche->BtnAnnuler()->Caption(), QString::fromStdString(TraduireOuCle("FicTrouvBoutonAnnuler")));
  // At step 0 Escape is "Annuler": the window closes; shown again for the rest.
  Echap();
  EXPECT_FALSE(Fiche->isVisible());
  EXPECT_EQ(Fiche->ModalResult, 2);
  EXPECT_TRUE(fiche.Visible);
  Fiche->Montrer();
  Fiche->show();
  QApplication::processEvents();

  // A free place completes the solution at once: "Valider" commits and closes.
  Cliquer(solutionLibre.Place, 2);
  ASSERT_EQ(Fiche->SolutionChoisie(), std::optional<std::size_t>(libre));
  Fiche->BtnValider()->OnClick(Fiche->BtnValider());
  EXPECT_TRUE(PasAPas->Complete());
  EXPECT_EQ(Fiche->BtnValider()->Caption(), QString::fromStdString(TraduireOuCle("FicTrouvValider")));
  EXPECT_TRUE(Fiche->BtnValider()->isEnabled());
  EXPECT_EQ(Fiche->PanelGrilleSolution()->Caption(), QString::fromStdString(TraduireOuCle("FicTrouvPlacesLibre")));
  Fiche->BtnValider()->OnClick(Fiche->BtnValider());
  EXPECT_FALSE(Fiche->isVisible());
  EXPECT_TRUE(PasAPas->PeutFermer());
  EXPECT_EQ(TCours::GetPlace(base, cours), static_cast<std::uint32_t>(solutionLibre.Place));
  EXPECT_TRUE(fiche.Visible) << "the course sheet window shown again";
  EXPECT_EQ(shell.Modifications, 2);
  EXPECT_TRUE(Grilles->FicheCours.Cours.Contient(cours));
  EXPECT_NE(TCours::GetEstExtrait(base, cours), 0);
  EXPECT_EQ(TCours::GetEstExtrait(base, gene), 0) << "left the trail with Retour";
}

// Column 2 of the course sheet: nothing without the card; at the card's place the teacher's
// line shows the pictures of the causes its table holds there, drawn from x + 13; no count
// where no room takes several courses at once.
TEST_F(FicheTrouverSolutionTest, LaFicheDuCoursMontreSesMarquesALaPlaceDeLaCarte) {
  std::size_t libre = 0, genant = 0;
  ASSERT_TRUE(Demarrer(libre, genant));
  const std::uint32_t cours = PasAPas->CoursEtape();
  const auto professeurs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
      base, cours, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere());
  ASSERT_FALSE(professeurs.empty());
  // The subject line: code " - " name with the codes shown, then the election modality.
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
  ASSERT_NE(edt, nullptr);
  ASSERT_EQ(ModifierMatiereUnCours(*edt, cours, 0, 1), 0u);
  // A room taking three courses at once: its line shows its count.
  TypeSalle salle;
  essai::detail::ecoleOrdresZero(salle);
  const TypeSalle defaut = TAccesSalles::InitialiserArticle(base);
  salle.NombreDOccurences = 3;
  salle.Site = defaut.Site;
  salle.SalleGEP = defaut.SalleGEP;
  EcrireTexteCourt(&salle.Nom, LongueurNomSalle, "SM");
  const std::uint32_t groupe = essai::detail::ecoleOrdresCreer(base, "SALLE", "TOrdreCreerSalleSurModele", salle, ecole);
  ASSERT_NE(groupe, 0u) << ecole.Erreur;
  ASSERT_EQ(ModifierRessourcesUnCours(*edt, cours, GenreSalle, {}, {groupe}, TCours::GetSemainesDeLAnnee(base, cours)), 0u);
  TPreferencesCodes codes;
  Grilles->Preferences = &codes;
  Ouvrir();
  {
    TypeMatiere m;
    ASSERT_TRUE(TMatiere::Lire(base, TCours::GetMatiere(base, cours), m));
    EXPECT_EQ(Fiche->LignesRessources().front()->Caption().toStdString(),
              LireTexteCourt(&m.Code) + " - " + LireTexteCourt(&m.Libelle) + " (S)");
  }
  const auto vides = [&](const char* quand) {
    for (const TMarquesPermutation& m : Fiche->MarquesLignes()) {
      EXPECT_EQ(m.Carres[0], TCouleurPermutation::Aucune) << quand;
      EXPECT_EQ(m.Carres[1], TCouleurPermutation::Aucune) << quand;
      EXPECT_TRUE(m.Images.empty()) << quand;
    }
  };
  ASSERT_EQ(Fiche->CellulesMarques().size(), Fiche->LignesRessources().size());
  ASSERT_EQ(Fiche->MarquesLignes().size(), Fiche->LignesRessources().size());
  vides("without the card");
  // Without the card the room group's count is in column 2; no other line has one.
  std::optional<std::size_t> ligneGroupe;
  for (std::size_t i = 0; i < Fiche->LignesRessources().size(); ++i)
    if (Fiche->LignesRessources()[i]->Caption().toStdString() ==
        TLibellesRessources(base).LibelleRessource(GenreSalle, groupe, 0, 0))
      ligneGroupe = i;
  ASSERT_TRUE(ligneGroupe.has_value());
  for (std::size_t i = 0; i < Fiche->NombresLignes().size(); ++i)
    EXPECT_EQ(Fiche->NombresLignes()[i], i == *ligneGroupe ? QString("1") : QString()) << i;
  {
    const QImage sansCarte = Rendu(*Fiche, "trouver-solution-nombres");
    QWidget* c = Fiche->CellulesMarques()[*ligneGroupe];
    int noirs = 0;
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < c->height(); ++y)
        noirs += sansCarte.pixelColor(c->mapTo(Fiche.get(), QPoint(x, y))).lightness() < 80 ? 1 : 0;
    EXPECT_GT(noirs, 3) << "the count drawn at the cell's left";
  }
  // A free place where the teacher's table holds causes that give pictures (the day's
  // limits of this school's timetable).
  const IEvaluationCoursGrille* e = Fiche->Grille()->EvaluationCours();
  ASSERT_NE(e, nullptr);
  const TMotSemaines semaines = MotDe(TCours::GetSemainesDeLAnnee(base, cours));
  std::optional<TypeSolutionPasAPas> choisie;
  TMarquesPermutation attendues;
  for (const TypeSolutionPasAPas& s : PasAPas->SolutionsEtape()) {
    if (!GenantsSolution(s, cours).empty()) continue;
    const std::uint32_t place = static_cast<std::uint32_t>(s.Place);
    const TypeDiagnostics c = e->CausesRessource(GenreProfesseur, professeurs.front(), place, semaines);
    attendues = MarquesLigneTrouverSolution(1, {c, c, c}, s.Periode, false, false);
    if (!attendues.Images.empty()) {
      choisie = s;
      break;
    }
  }
  ASSERT_TRUE(choisie.has_value()) << "a free place with pictures on the teacher's line";
  Cliquer(choisie->Place, choisie->Periode);
  ASSERT_TRUE(Fiche->SolutionChoisie().has_value());
  // Line 1 is the course's first teacher; every week of the course reads the same causes.
  const TMarquesPermutation& marques = Fiche->MarquesLignes()[1];
  EXPECT_EQ(marques.Images, attendues.Images);
  // With the card the count moves to the end of the group's line; column 2 holds no count.
  for (std::size_t i = 0; i < Fiche->NombresSalles().size(); ++i)
    EXPECT_EQ(Fiche->NombresSalles()[i]->text(), i == *ligneGroupe ? QString("1") : QString()) << i;
  for (const QString& n : Fiche->NombresLignes()) EXPECT_TRUE(n.isEmpty());
  {
    QLabel* n = Fiche->NombresSalles()[*ligneGroupe];
    TBVLabel* l = Fiche->LignesRessources()[*ligneGroupe];
    EXPECT_EQ(n->width(), TFicheTrouverSolution::LargeurNombreSalle);
    EXPECT_EQ(n->geometry().right() + 1, Fiche->CellulesMarques()[*ligneGroupe]->geometry().left());
    EXPECT_LE(l->geometry().right(), n->geometry().left()) << "the text leaves the count its place";
  }
  const QImage image = Rendu(*Fiche, "trouver-solution-marques");
  QWidget* cellule = Fiche->CellulesMarques()[1];
  EXPECT_EQ(cellule->width(), TFicheTrouverSolution::LargeurColonneMarques);
  // Each picture's opaque pixels read at its offset in the cell.
  for (const TImagePermutation& i : marques.Images) {
    const QImage dessin = ImageParNom(std::string(i.Image));
    int opaques = 0, justes = 0;
    for (int x = 0; x < dessin.width(); ++x)
      for (int y = 0; y < dessin.height() && 1 + y < cellule->height(); ++y) {
        if (dessin.pixelColor(x, y).alpha() != 255) continue;
        ++opaques;
        if (image.pixelColor(cellule->mapTo(Fiche.get(), QPoint(i.X + x, 1 + y))) == dessin.pixelColor(x, y)) ++justes;
      }
    EXPECT_GT(opaques, 4) << i.Image;
    EXPECT_EQ(justes, opaques) << i.Image;
  }
  // The squares of a line without marks are not drawn: the cell's background there.
  for (std::size_t i = 0; i < Fiche->MarquesLignes().size(); ++i) {
    const TMarquesPermutation& m = Fiche->MarquesLignes()[i];
    QWidget* c = Fiche->CellulesMarques()[i];
    const QColor fond = image.pixelColor(c->mapTo(Fiche.get(), QPoint(c->width() - 2, c->height() / 2)));
    for (int semaine = 0; semaine < 2; ++semaine)
      if (m.Carres[semaine] == TCouleurPermutation::Aucune)
        EXPECT_EQ(image.pixelColor(c->mapTo(Fiche.get(), QPoint(DebutCarrePermutation(semaine) + 2, c->height() / 2))),
                  fond)
            << i;
  }
  // "Placer" on the free place completes the solution: the card hides, the marks go.
  Fiche->CliquerValider();
  ASSERT_TRUE(PasAPas->Complete());
  vides("after the step");
  Fiche->CliquerAnnuler();
  EXPECT_EQ(PasAPas->Etape, 0);
  Fiche.reset();
  Grilles->Preferences = nullptr;
}

// Freed while it shows (an exception passing out of its run): the course sheet window is
// shown again and the stacked step rolled back.
TEST_F(FicheTrouverSolutionTest, LibereeEnCoursElleRendLaFicheCours) {
  std::size_t libre = 0, genant = 0;
  ASSERT_TRUE(Demarrer(libre, genant));
  const std::uint32_t cours = PasAPas->CoursEtape();
  const std::uint32_t place = TCours::GetPlace(base, cours);
  Ouvrir();
  ASSERT_FALSE(fiche.Visible);
  Cliquer(PasAPas->SolutionsEtape()[genant].Place, 2);
  Fiche->CliquerValider();
  ASSERT_EQ(PasAPas->Etape, 1);
  Fiche.reset();
  EXPECT_TRUE(fiche.Visible);
  EXPECT_EQ(Grilles->GrilleTrouverSolution, nullptr);
  PasAPas.reset();
  EXPECT_EQ(TCours::GetPlace(base, cours), place);
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
}

}  // namespace
}  // namespace brevanor
