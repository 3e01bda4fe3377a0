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
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/MultiListes.h"
#include "model/reference/TypesDispo.h"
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
  // The window shown; taller than designed when the sheet must show every row of its lists.
  void Ouvrir(int hauteur = 0) {
    Fiche.reset(TFicheTrouverSolution::Creer(*PasAPas, contexte, 0));
    Fiche->Montrer();
    if (hauteur > 0) Fiche->resize(Fiche->width(), hauteur);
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
  // The course sheet: the inner list of a list (from 1), a cell's rectangle (column from 1) in
  // the window, and the lines in the order of the lists (list, row).
  TZoKStringList* ListeFiche(int liste) const {
    return Fiche->MultiListesSolution()->Liste(liste)->ListeInterne();
  }
  QRect CelluleFiche(int liste, int rang, int colonne) const {
    TZoKStringList* l = ListeFiche(liste);
    const TRect r = l->RectangleCellule(l->GetRangColonne(l->NumeroColonne(std::to_string(colonne))) - 1, rang);
    return QRect(l->mapTo(Fiche.get(), QPoint(r.Left, r.Top)), QSize(r.Largeur(), r.Hauteur()));
  }
  std::vector<std::pair<int, int>> LignesFiche() const {
    std::vector<std::pair<int, int>> lignes;
    for (std::size_t liste = 0; liste < NombreListesFicheSolution; ++liste)
      for (std::size_t i = 0; i < Fiche->FicheSolution()[liste].size(); ++i)
        lignes.emplace_back(static_cast<int>(liste + 1), static_cast<int>(i + 1));
    return lignes;
  }
  const TLigneFicheSolution& LigneFiche(std::pair<int, int> l) const {
    return *LigneDeRang(Fiche->FicheSolution(), static_cast<std::size_t>(l.first - 1), l.second);
  }
  // A click in column 1 of a row of the sheet.
  void CliquerFiche(std::pair<int, int> l) {
    QTest::mouseClick(ListeFiche(l.first), Qt::LeftButton, Qt::NoModifier,
                      ListeFiche(l.first)->mapFrom(Fiche.get(), CelluleFiche(l.first, l.second, 1).center()));
    QApplication::processEvents();
  }
  // The pixels of a rectangle of the picture darker than the lightness, and the rows holding one.
  static int Sombres(const QImage& image, const QRect& r, int clarte = 120) {
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += image.pixelColor(x, y).lightness() < clarte ? 1 : 0;
    return n;
  }
  static int HauteurEncre(const QImage& image, const QRect& r) {
    int haut = -1, bas = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
      if (Sombres(image, QRect(r.left(), y, r.width(), 1)) > 0) {
        if (haut < 0) haut = y;
        bas = y;
      }
    return haut < 0 ? 0 : bas - haut + 1;
  }
  // What a text drawn at the cell's left in that font gives, on white, as the sheet draws it.
  static QImage TexteAttendu(QSize taille, const QFont& police, const QString& texte, TColor couleur = 0) {
    QImage attendu(taille, QImage::Format_ARGB32);
    attendu.fill(Qt::white);
    QPainter p(&attendu);
    p.setFont(police);
    p.setPen(VersQColor(couleur));
    DessinerTexteCelluleSansFond(p, TRect{0, 0, taille.width(), taille.height()}, 2, 1, texte, 0);
    return attendu;
  }

  // A room made through the orders, given to the course (0: refused).
  std::uint32_t AjouterSalle(std::uint32_t cours, const char* nom, std::uint32_t occurrences) {
    TypeSalle salle;
    essai::detail::ecoleOrdresZero(salle);
    const TypeSalle defaut = TAccesSalles::InitialiserArticle(base);
    salle.NombreDOccurences = occurrences;
    salle.Site = defaut.Site;
    salle.SalleGEP = defaut.SalleGEP;
    EcrireTexteCourt(&salle.Nom, LongueurNomSalle, nom);
    const std::uint32_t numero = essai::detail::ecoleOrdresCreer(base, "SALLE", "TOrdreCreerSalleSurModele", salle, ecole);
    TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
    if (numero == 0 || edt == nullptr ||
        ModifierRessourcesUnCours(*edt, cours, GenreSalle, {}, {numero}, TCours::GetSemainesDeLAnnee(base, cours)) != 0)
      return 0;
    return numero;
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
  ASSERT_GE(LignesFiche().size(), 3u) << "the subject line and the course's resources";
  // A click on the last resource row shows that resource; the subject list and the header rows
  // show none.
  const std::uint8_t genreAvant = Fiche->Grille()->GenreGrille();
  const QString titreAvant = Fiche->PanelGrilleZoom()->Caption();
  EXPECT_FALSE(Fiche->CliquerRessource(1, 1));
  EXPECT_FALSE(Fiche->CliquerRessource(2, 0));
  CliquerFiche(LignesFiche().back());
  EXPECT_NE(Fiche->Grille()->GenreGrille(), genreAvant);
  EXPECT_NE(Fiche->PanelGrilleZoom()->Caption(), titreAvant);
  CliquerFiche(LignesFiche()[1]);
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
  EXPECT_EQ(LigneFiche(LignesFiche().front()).Rouge, conflit);
  // The resource taken at that place by the course to move is red: some line is, painted in
  // the palette's red.
  std::optional<std::pair<int, int>> rouge;
  for (const auto& l : LignesFiche())
    if (LigneFiche(l).Ressource && LigneFiche(l).Rouge && !rouge) rouge = l;
  ASSERT_TRUE(rouge.has_value());
  {
    const QImage image = Rendu(*Fiche, "trouver-solution-ligne-rouge");
    const QColor palette = VersQColor(static_cast<TColor>(CouleurTypeDispoRouge(contexte)));
    const QRect r = CelluleFiche(rouge->first, rouge->second, 1);
    int rouges = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) rouges += image.pixelColor(x, y) == palette ? 1 : 0;
    EXPECT_GT(rouges, 3);
  }
  // A lock picture beside a line only where the place is taken by a locked course.
  for (const auto& l : LignesFiche()) {
    if (!LigneFiche(l).Ressource) {
      EXPECT_TRUE(LigneFiche(l).Verrou.empty());
    }
    if (!LigneFiche(l).Verrou.empty()) {
      EXPECT_TRUE(LigneFiche(l).Rouge);
    }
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
  const std::uint32_t groupe = AjouterSalle(cours, "SM", 3);
  ASSERT_NE(groupe, 0u) << ecole.Erreur;
  TPreferencesCodes codes;
  Grilles->Preferences = &codes;
  Ouvrir(560);
  {
    TypeMatiere m;
    ASSERT_TRUE(TMatiere::Lire(base, TCours::GetMatiere(base, cours), m));
    EXPECT_EQ(Fiche->FicheSolution()[0].front().Texte,
              LireTexteCourt(&m.Code) + " - " + LireTexteCourt(&m.Libelle) + " (S)");
  }
  const auto vides = [&](const char* quand) {
    for (const auto& l : LignesFiche()) {
      const TMarquesPermutation& m = LigneFiche(l).Marques;
      EXPECT_EQ(m.Carres[0], TCouleurPermutation::Aucune) << quand;
      EXPECT_EQ(m.Carres[1], TCouleurPermutation::Aucune) << quand;
      EXPECT_TRUE(m.Images.empty()) << quand;
    }
  };
  vides("without the card");
  // Without the card the room group's count is in column 2; no other line has one.
  std::optional<std::pair<int, int>> ligneGroupe;
  for (const auto& l : LignesFiche())
    if (LigneFiche(l).Ressource == std::pair<std::uint8_t, std::uint32_t>{GenreSalle, groupe}) ligneGroupe = l;
  ASSERT_TRUE(ligneGroupe.has_value());
  EXPECT_EQ(ligneGroupe->first, 6) << "the rooms' list";
  for (const auto& l : LignesFiche()) EXPECT_EQ(LigneFiche(l).Nombre, l == *ligneGroupe ? 1u : 0u);
  {
    const QImage sansCarte = Rendu(*Fiche, "trouver-solution-nombres");
    const QRect c = CelluleFiche(ligneGroupe->first, ligneGroupe->second, 2);
    EXPECT_GT(Sombres(sansCarte, QRect(c.left(), c.top(), 12, c.height()), 80), 3) << "the count drawn at the cell's left";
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
  const TMarquesPermutation& marques = Fiche->FicheSolution()[1].front().Marques;
  EXPECT_EQ(marques.Images, attendues.Images);
  // With the card the count moves to the end of the group's column 1 (its last 14 pixels);
  // column 2 holds no count.
  for (const auto& l : LignesFiche()) {
    EXPECT_EQ(LigneFiche(l).NombreSalle, l == *ligneGroupe ? 1u : 0u);
    EXPECT_EQ(LigneFiche(l).Nombre, 0u);
  }
  const QImage image = Rendu(*Fiche, "trouver-solution-marques");
  {
    const QRect c1 = CelluleFiche(ligneGroupe->first, ligneGroupe->second, 1);
    const QRect fin(c1.right() - TFicheTrouverSolution::LargeurNombreSalle + 1, c1.top(),
                    TFicheTrouverSolution::LargeurNombreSalle, c1.height());
    EXPECT_GT(Sombres(image, fin, 80), 3) << "the room's count at the end of column 1";
  }
  const QRect cellule = CelluleFiche(2, 1, 2);
  EXPECT_EQ(cellule.width(), TFicheTrouverSolution::LargeurColonneMarques);
  // Each picture's opaque pixels read at its offset in the cell.
  for (const TImagePermutation& i : marques.Images) {
    const QImage dessin = ImageParNom(std::string(i.Image));
    int opaques = 0, justes = 0;
    for (int x = 0; x < dessin.width(); ++x)
      for (int y = 0; y < dessin.height() && 1 + y < cellule.height(); ++y) {
        if (dessin.pixelColor(x, y).alpha() != 255) continue;
        ++opaques;
        if (image.pixelColor(cellule.topLeft() + QPoint(i.X + x, 1 + y)) == dessin.pixelColor(x, y)) ++justes;
      }
    EXPECT_GT(opaques, 4) << i.Image;
    EXPECT_EQ(justes, opaques) << i.Image;
  }
  // The squares of a line without marks are not drawn: the cell's background there.
  for (const auto& l : LignesFiche()) {
    const TMarquesPermutation& m = LigneFiche(l).Marques;
    const QRect c = CelluleFiche(l.first, l.second, 2);
    const QColor fond = image.pixelColor(c.right() - 1, c.center().y());
    for (int semaine = 0; semaine < 2; ++semaine)
      if (m.Carres[semaine] == TCouleurPermutation::Aucune) {
        EXPECT_EQ(image.pixelColor(c.left() + DebutCarrePermutation(semaine) + 2, c.center().y()), fond)
            << l.first << " " << l.second;
      }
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

// The sheet's six lists open on their header rows, the list's caption (regular) in column 1
// and its count of lines in column 2; a resource label wider than column 1 is cut to it less
// 5 pixels and ends with "..."; in the large-font mode every text of the sheet is one point
// up in the same 16-pixel rows, and the timetable grid's font too.
TEST_F(FicheTrouverSolutionTest, LaFicheEnSixListesSesEntetesEtSesTextesCoupes) {
  std::size_t libre = 0, genant = 0;
  ASSERT_TRUE(Demarrer(libre, genant));
  const std::uint32_t cours = PasAPas->CoursEtape();
  const std::uint32_t salle = AjouterSalle(cours, "LABORATOIRESCIE", 1);
  ASSERT_NE(salle, 0u) << ecole.Erreur;
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  struct Mesures {
    int EncreTitre = 0, EncreLigne = 0;
  };
  const auto verifier = [&](bool grandes, const char* nom) {
    Mesures m;
    application.Grandes = grandes;
    Fiche.reset();
    Ouvrir(560);
    const int points = grandes ? 8 : 7;
    EXPECT_EQ(Fiche->Grille()->font().pixelSize(), PoliceKit("Arial", grandes ? 7 : 6).pixelSize()) << nom;
    const QImage image = Rendu(*Fiche, nom);
    for (int liste = 1; liste <= static_cast<int>(NombreListesFicheSolution); ++liste) {
      const QRect titre = CelluleFiche(liste, 0, 1), nombre = CelluleFiche(liste, 0, 2);
      EXPECT_EQ(titre.height(), TFicheTrouverSolution::HauteurLigne) << nom;
      const QString caption =
          QString::fromStdString(TraduireOuCle(CleTitreListeSolution(static_cast<std::size_t>(liste - 1))));
      EXPECT_EQ(image.copy(titre), TexteAttendu(titre.size(), PoliceKit("Arial", points, false), caption))
          << nom << " " << caption.toStdString();
      const auto lignes = Fiche->FicheSolution()[static_cast<std::size_t>(liste - 1)].size();
      EXPECT_EQ(image.copy(nombre),
                TexteAttendu(nombre.size(), PoliceKit("Arial", points, false), QString::number(lignes)))
          << nom << " " << liste;
      m.EncreTitre = std::max(m.EncreTitre, HauteurEncre(image, titre));
    }
    // The long room label: cut with "..." to the column's width less 5 pixels.
    std::optional<std::pair<int, int>> ligneSalle;
    for (const auto& l : LignesFiche())
      if (LigneFiche(l).Ressource == std::pair<std::uint8_t, std::uint32_t>{GenreSalle, salle}) ligneSalle = l;
    if (!ligneSalle) {
      ADD_FAILURE() << nom << ": the room's line";
      return m;
    }
    const QRect c = CelluleFiche(ligneSalle->first, ligneSalle->second, 1);
    EXPECT_EQ(c.height(), TFicheTrouverSolution::HauteurLigne) << nom;
    const QFont police = PoliceKit("Arial", points, true);
    const QString complet = QString::fromStdString(LigneFiche(*ligneSalle).Texte);
    EXPECT_GT(QFontMetrics(police).horizontalAdvance(complet), c.width()) << "the label is wider than the column";
    QString coupe = complet;
    {
      QImage mesure(1, 1, QImage::Format_ARGB32);
      QPainter p(&mesure);
      p.setFont(police);
      TBVEcrireTexte::TronquerTexte(coupe, &p, QStringLiteral("..."), c.width() - 5);
    }
    EXPECT_TRUE(coupe.endsWith("...")) << coupe.toStdString();
    EXPECT_LT(coupe.size(), complet.size());
    EXPECT_EQ(image.copy(c), TexteAttendu(c.size(), police, coupe)) << nom << " " << coupe.toStdString();
    // Drawn from the cell's 2-pixel margin, its end leaves the column's last 3 pixels free.
    EXPECT_EQ(Sombres(image, QRect(c.right() - 2, c.top(), 3, c.height())), 0) << nom;
    m.EncreLigne = HauteurEncre(image, c);
    return m;
  };
  const Mesures normales = verifier(false, "trouver-solution-entetes");
  const Mesures grandes = verifier(true, "trouver-solution-grandes-polices");
  EXPECT_GT(grandes.EncreTitre, normales.EncreTitre);
  EXPECT_GT(grandes.EncreLigne, normales.EncreLigne);
  EXPECT_LE(grandes.EncreLigne, TFicheTrouverSolution::HauteurLigne);
  Fiche.reset();
  InstallerApplicationKit(nullptr);
}

// A resource row dragged out of the lists: the ghost names the resource, white on green over
// the timetable grid, white on red elsewhere; dropped on the grid, the grid shows it; dropped
// elsewhere nothing changes. The subject row does not drag.
TEST_F(FicheTrouverSolutionTest, GlisserUneRessourceSurLaGrille) {
  std::size_t libre = 0, genant = 0;
  ASSERT_TRUE(Demarrer(libre, genant));
  Kit->SetHorlogeManuelle(true);
  Ouvrir();
  const auto lignes = LignesFiche();
  ASSERT_GE(lignes.size(), 3u);
  const std::pair<int, int> derniere = lignes.back();
  const auto ressource = *LigneFiche(derniere).Ressource;
  ASSERT_NE(Fiche->Grille()->GenreGrille(), static_cast<std::uint8_t>(ressource.first + 1))
      << "the grid shows another genre at first";
  const QString titreAvant = Fiche->PanelGrilleZoom()->Caption();
  const auto glisser = [&](std::pair<int, int> l, QWidget* cible) {
    TZoKStringList* liste = ListeFiche(l.first);
    const QPoint depart = liste->mapFrom(Fiche.get(), CelluleFiche(l.first, l.second, 1).center());
    QCursor::setPos(liste->mapToGlobal(depart));
    QTest::mousePress(liste, Qt::LeftButton, Qt::NoModifier, depart);
    Kit->AvancerHorloge(400);
    QApplication::processEvents();
    TFantome* fantome = Kit->FantomeCourant;
    const QPoint arrivee = cible->mapToGlobal(cible->rect().center());
    QCursor::setPos(arrivee);
    QMouseEvent deplacement(QEvent::MouseMove, liste->mapFromGlobal(arrivee), arrivee, Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(liste, &deplacement);
    std::optional<std::pair<QString, TColor>> vu;
    if (fantome != nullptr && Kit->FantomeCourant == fantome) vu = std::pair{fantome->Texte, fantome->Couleur & 0xFFFFFF};
    QTest::mouseRelease(liste, Qt::LeftButton, Qt::NoModifier, liste->mapFromGlobal(arrivee));
    QApplication::processEvents();
    return vu;
  };
  // Dropped on the buttons: the ghost red, nothing shown.
  const auto ailleurs = glisser(derniere, Fiche->BtnAnnuler());
  ASSERT_TRUE(ailleurs.has_value()) << "the drag starts";
  EXPECT_EQ(ailleurs->first,
            QString::fromStdString(TLibellesRessources(base).LibelleRessource(ressource.first, ressource.second, 3, 3)));
  EXPECT_EQ(ailleurs->second, TColor{255});
  EXPECT_EQ(Fiche->PanelGrilleZoom()->Caption(), titreAvant);
  // Dropped on the grid: the ghost green, the grid shows the resource.
  const auto surGrille = glisser(derniere, Fiche->Grille());
  ASSERT_TRUE(surGrille.has_value());
  EXPECT_EQ(surGrille->second, TColor{32768});
  EXPECT_EQ(Fiche->Grille()->GenreGrille(), static_cast<std::uint8_t>(ressource.first + 1));
  EXPECT_EQ(Fiche->Grille()->RessourceGrille(), ressource.second);
  EXPECT_NE(Fiche->PanelGrilleZoom()->Caption(), titreAvant);
  // The subject row never drags.
  EXPECT_FALSE(glisser(lignes.front(), Fiche->Grille()).has_value());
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
