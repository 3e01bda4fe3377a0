// The course sheet window on a school built through the product's orders, offscreen: the title
// and the values painted for no course, one course and a child course, the free places' key and
// colour, the period stripes' widths and colours read from the pixels, the frame's grip and
// edges, the refresh entries, the sheet services the course operations reach, the legend button
// and the configuration's transparency.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "core/objects/Traduction.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/timetable/OperationsCours.h"
#include "ui/coursedialogs/FenetreFicheCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/MultiListes.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;

// The base's courses, some read with another state and place.
class TSourceEtatsFenetre : public TSourceCoursBase {
 public:
  using TSourceCoursBase::TSourceCoursBase;
  // An entry replaces state and place together, so a test that cares about one must still give
  // both. Courses without an entry keep what the base holds.
  std::map<std::uint32_t, std::pair<std::uint8_t, std::uint32_t>> Etats;  // state, place
  TMotSemaines Potentiel = 0;  // 0: the course's own
  bool LireCours(std::uint32_t cours, TCoursMoteur& lu) override {
    // The base read fills the whole record first and the overrides then change single fields. A
    // failed read returns false at once, even when the course has an entry in Etats.
    if (!TSourceCoursBase::LireCours(cours, lu)) return false;
    if (auto i = Etats.find(cours); i != Etats.end()) {
      lu.Etat = i->second.first;
      lu.Place = i->second.second;
    }
    // This applies to whichever course is read, not to one chosen course, so a parent read on
    // behalf of its child gets the same potential weeks.
    if (Potentiel != 0) lu.DomainePotentiel = Potentiel;
    return true;
  }
};

// Fixed answers for what the window asks of the application. Tests change Periodes and Libres
// after the window is built and the next refresh shows the new values, so the window must keep
// working with this same object.
class TApplicationFenetreEssai : public IApplicationFicheCours {
 public:
  std::uint32_t Periodes = 0, Libres = 4;
  std::uint32_t NombrePeriodesBase() override { return Periodes; }
  // Every other period met, in red and green.
  std::vector<TColor> CouleursPeriodes(std::uint32_t, const TypeDomaineHebdomadaire&) override {
    std::vector<TColor> c;
    // The list has one colour fewer than there are periods: 8 periods give 7 colours, starting
    // with red. Writing i + 1 < Periodes rather than i < Periodes - 1 keeps the unsigned value
    // from wrapping at 0, where the list is empty. TColor holds blue, green, red from the high
    // byte down, so 0x0000FF is red.
    for (std::uint32_t i = 0; i + 1 < Periodes; ++i) c.push_back(i % 2 == 0 ? 0x0000FF : 0x00FF00);
    return c;
  }
  std::string LibelleFrequence(std::uint32_t, bool& souligne) override {
    souligne = false;
    return "Hebdomadaire";
  }
  // The optional is filled on every call, so when the label is hidden for a child course the cause
  // is the window's choice and not a missing number.
  std::optional<std::uint32_t> NombrePlacesLibres(std::uint32_t) override { return Libres; }
  std::uint32_t PasParJour() override { return 10; }
  // Day 3 alone gives "Jeudi". A day worked out wrongly from a place therefore shows up as a wrong
  // caption.
  std::string NomJourOuvert(std::uint32_t jour) override { return jour == 3 ? "Jeudi" : "Lundi"; }
  std::string TexteHeurePlace(std::uint32_t pas) override { return std::to_string(8 + pas) + "h00"; }
  std::string FormaterDuree(std::uint32_t pas) override { return std::to_string(pas) + "h00"; }
};

// A diagnostic source that reports a course being tried. Handing it to the window is enough to
// make DiagnosticsActifs() true.
class TSourceDiagnosticEssai : public ISourceDiagnosticFicheCours {
 public:
  bool AUnCours() override { return true; }
};

// The window with its system move and resize counted.
class TFicheCoursEssai : public TFicheCours {
 public:
  using TFicheCours::TFicheCours;
  // Bords keeps the edges in the order of the presses, so a test can tell which press started
  // which resize.
  int Deplacements = 0;
  std::vector<Qt::Edges> Bords;

 protected:
  // Neither override calls the base class, so no system move or resize starts and the window's
  // geometry stays as it was for the checks that follow.
  void DemarrerDeplacement() override { ++Deplacements; }
  void DemarrerRetaillement(Qt::Edges bord) override { Bords.push_back(bord); }
};

// Builds a school, a course source, the dialogs' context and the window, in that order, because
// each one is handed to the next. Tests fill the record through Montrer or ConstruireFicheCours,
// then compare the window's controls, or its painted image, with that record.
class FenetreFicheCoursTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(8, 4, 6, 3, 5);
    // Parents are asked for so that the school has child courses. The test on a child takes
    // ecole.Fils.front(), which needs a list that is not empty, hence the assertion below.
    d.PourcentPeres = 50;
    // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, where
    // resetting pointers that were not yet filled does nothing.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    ASSERT_FALSE(ecole.Fils.empty());
    Source = std::make_unique<TSourceEtatsFenetre>(base);
    Dialogues.Base = base;
    // The context receives a plain pointer while the fixture keeps ownership, so Source has to
    // live as long as the window that reads through this context.
    Dialogues.SourceDonnee = Source.get();
    InitialiserTypeFicheCours(Dialogues, Dialogues.FicheCours());
    Fiche = std::make_unique<TFicheCoursEssai>(contexte, Dialogues, Application);
  }
  void TearDown() override {
    // The window goes before the source it reads from, and both go before the kit's own teardown.
    Fiche.reset();
    Source.reset();
    KitTest::TearDown();
  }
  // Returns the context's own record by reference, so what a test changes here is what the
  // window's methods work on.
  TypeFicheCours& Record() { return Dialogues.FicheCours(); }
  // The sheet of those courses, shown.
  void Montrer(std::initializer_list<std::uint32_t> cours) {
    // Starting from a fresh record makes repeated calls replace the courses instead of adding to
    // them, which the tests that loop over cases rely on.
    InitialiserTypeFicheCours(Dialogues, Record());
    ConstruireFicheCours(*Fiche, std::vector<std::uint32_t>(cours));
    Fiche->show();
    // A refresh does not bring a hidden window back, so the calls to show() around it are what put
    // the sheet on screen.
    Fiche->RafraichirFicheCours(Record());
    Fiche->show();
  }
  // The first course that is neither a parent nor a child, or 0 when there is none. The tests use
  // the result without checking it, so the school described in SetUp must contain such a course.
  std::uint32_t CoursSimple() const {
    for (std::uint32_t c : ecole.Cours)
      if (std::find(ecole.Peres.begin(), ecole.Peres.end(), c) == ecole.Peres.end() &&
          std::find(ecole.Fils.begin(), ecole.Fils.end(), c) == ecole.Fils.end())
        return c;
    return 0;
  }
  // The rectangle of a control of the window in window coordinates.
  QRect Zone(QWidget* w) const { return QRect(w->mapTo(Fiche.get(), QPoint(0, 0)), w->size()); }
  // How many pixels of the zone are close to the colour.
  static int Pixels(const QImage& image, const QRect& zone, QColor couleur) {
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive comparisons.
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // Each channel may differ by up to 59, so the softened edges of text count too. For white
        // this means 196 or more in all three channels, which red text cannot reach.
        if (std::abs(c.red() - couleur.red()) < 60 && std::abs(c.green() - couleur.green()) < 60 &&
            std::abs(c.blue() - couleur.blue()) < 60)
          ++n;
      }
    return n;
  }

  // Declared first and so destroyed last: the directory holding the base's file outlasts the
  // context through which that file was opened.
  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TSourceEtatsFenetre> Source;
  TContexteDialoguesCours Dialogues;
  TApplicationFenetreEssai Application;
  // Declared after the context, the source, the dialogs and the application, so that even without
  // TearDown it would be destroyed before them.
  std::unique_ptr<TFicheCoursEssai> Fiche;
};

}  // namespace

TEST_F(FenetreFicheCoursTest, SansCoursLeTitreSeulEtAucuneValeur) {
  Fiche->show();
  // The record is still the empty one prepared by SetUp. With no course the title is the plural
  // word alone, without the leading number that other titles carry.
  Fiche->RafraichirFicheCours(Record());
  Fiche->show();
  EXPECT_EQ(Fiche->LabelTitre->Caption().toStdString(), TexteTraduit("FicRubriCoursMinuscules"));
  // The element type is spelled out because the labels and images have different classes and the
  // list needs one common pointer type. isHidden() reports each control's own state, whether or
  // not its parent is shown.
  for (QWidget* w : std::initializer_list<QWidget*>{
           Fiche->LabelValeurDuree, Fiche->LabelValeurPlace, Fiche->LabelValeurFrequence,
           Fiche->LabelCoursNonModifiable, Fiche->LabelValeurPlacesLibres, Fiche->LabelValeurSite,
           Fiche->LabelValeurEffectif, Fiche->LabelTiret1, Fiche->LabelTiret2, Fiche->ImageCouleursPeriodes,
           Fiche->ImageCoEnseignement, Fiche->ImageEtatCours})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  const QImage image = KitTest::Rendu(*Fiche, "FicheCoursVide");
  // The title's text is painted, the panel holds no white text.
  EXPECT_GT(Pixels(image, Zone(Fiche->LabelTitre), Qt::black), 0);
  // Values are painted in white, so a single white pixel here would mean that a value is still
  // drawn although its label counts as hidden.
  EXPECT_EQ(Pixels(image, Zone(Fiche->Panelnformations), Qt::white), 0);
  // The window is held to its minimal size, the lists under the information area.
  EXPECT_EQ(Fiche->width(), Fiche->LargeurMinimale);
  EXPECT_GE(Fiche->height(), Fiche->HauteurMinimale);
  EXPECT_EQ(Fiche->PanelFond->y(), Fiche->HauteurInformations);
}

TEST_F(FenetreFicheCoursTest, UnCoursPlaceSesValeursPeintes) {
  const std::uint32_t c = CoursSimple();
  // With 10 steps a day, place 32 is day 3, step 2: NomJourOuvert(3) gives "Jeudi" and
  // TexteHeurePlace(2) gives 8 + 2, "10h00". The override must be set before Montrer, which reads
  // the course.
  Source->Etats[c] = {EtatPose, 32};
  Montrer({c});
  EXPECT_EQ(Fiche->LabelTitre->Caption().toStdString(), "1 " + TexteTraduit("FicRubriCoursMinuscule"));
  EXPECT_FALSE(Fiche->LabelValeurPlace->isHidden());
  EXPECT_EQ(Fiche->LabelValeurPlace->Caption().toStdString(),
            std::string(TiretFicheCours) + "Jeudi " + TexteTraduit("FicRubriA") + " 10h00");
  EXPECT_EQ(Fiche->LabelValeurPlacesLibres->Caption().toStdString(), "4 " + TexteTraduit("FicRubriPlaceLibres"));
  EXPECT_FALSE(Fiche->ImageEtatCours->isHidden());
  // The six lists hold the record's rows and show under the panel.
  EXPECT_FALSE(Fiche->MultiListes->isHidden());
  // isVisible() also requires the parents and the window to be shown, so it asks for more than the
  // isHidden() check above it.
  EXPECT_TRUE(Fiche->MultiListes->Liste(1)->isVisible());
  // The control numbers its lists from 1 while TailleListe is indexed from 0.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Fiche->MultiListes->NombreLignes(k), int(Record().TailleListe[k - 1]));
  const QImage image = KitTest::Rendu(*Fiche, "FicheCours");
  // White text on the panel where the values are, the state picture where it stands.
  EXPECT_GT(Pixels(image, Zone(Fiche->LabelValeurDuree), Qt::white), 0);
  EXPECT_GT(Pixels(image, Zone(Fiche->LabelValeurPlace), Qt::white), 0);
  EXPECT_GT(Pixels(image, Zone(Fiche->LabelValeurPlacesLibres), Qt::white), 0);
  // ARGB32 makes the pixels directly comparable and lets qAlpha read their transparency.
  const QImage etat = ImageParNom("EtatPlace").convertToFormat(QImage::Format_ARGB32);
  const QRect zoneEtat = Zone(Fiche->ImageEtatCours);
  int egaux = 0, opaques = 0;
  // Fully opaque pixels alone are compared, because translucent ones are mixed with the panel
  // behind them and would not match the source picture.
  for (int y = 0; y < etat.height(); ++y)
    for (int x = 0; x < etat.width(); ++x)
      if (qAlpha(etat.pixel(x, y)) == 255) {
        ++opaques;
        egaux += image.pixel(zoneEtat.left() + x, zoneEtat.top() + y) == etat.pixel(x, y);
      }
  // Without this check a missing or fully transparent picture would pass, since 0 equal pixels out
  // of 0 also match.
  EXPECT_GT(opaques, 0);
  EXPECT_EQ(egaux, opaques);
  // The grip's picture at the bottom centre.
  const QImage poignee = ImageParNom("AgrandissementFicheCours").convertToFormat(QImage::Format_ARGB32);
  const TRect zone = Fiche->ZonePoignee;
  // The loop below lays the picture over the zone pixel by pixel from its top left corner, which
  // makes sense only if the widths agree.
  ASSERT_EQ(zone.Largeur(), poignee.width());
  for (int y = 0; y < poignee.height(); ++y)
    for (int x = 0; x < poignee.width(); ++x)
      if (qAlpha(poignee.pixel(x, y)) == 255) EXPECT_EQ(image.pixel(zone.Left + x, zone.Top + y), poignee.pixel(x, y));
}

TEST_F(FenetreFicheCoursTest, UnFilsMontreLEtatEtLaPlaceDeSonPere) {
  const std::uint32_t fils = ecole.Fils.front();
  TCoursMoteur lu;
  // Read before any override is set, simply to learn the number of the parent course.
  ASSERT_TRUE(Source->LireCours(fils, lu));
  // The child's place counts from its parent's: 30 + 2 = 32, day 3, step 2, "Jeudi" at "10h00".
  // The parent's place alone would give "8h00" and the child's alone "Lundi". The states differ as
  // well, so the red lock can come only from the parent.
  Source->Etats[lu.CoursPere] = {EtatImpose, 30};
  Source->Etats[fils] = {EtatPose, 2};
  Montrer({fils});
  EXPECT_EQ(Fiche->LabelTitre->Caption().toStdString(), "1 " + TexteTraduit("FicRubriSeanceMinuscule"));
  EXPECT_EQ(Fiche->Informations().ImageEtat, "VerrouRouge");
  EXPECT_EQ(Fiche->LabelValeurPlace->Caption().toStdString(),
            std::string(TiretFicheCours) + "Jeudi " + TexteTraduit("FicRubriA") + " 10h00");
  EXPECT_TRUE(Fiche->LabelValeurPlacesLibres->isHidden());
  // With child courses only, removal is left to the room list.
  EXPECT_TRUE(Fiche->FilsSeulement);
  EXPECT_FALSE(Fiche->SuppressionPermise(2));
  EXPECT_TRUE(Fiche->SuppressionPermise(6));
  EXPECT_TRUE(Fiche->EtatListes().FilsSeulement);
  // In consultation nothing is removed.
  Fiche->Services.Consultation = [] { return true; };
  EXPECT_FALSE(Fiche->SuppressionPermise(6));
  EXPECT_TRUE(Fiche->EtatListes().Consultation);
}

TEST_F(FenetreFicheCoursTest, PlacesLibresSingulierEtRougeSeulementEnDiagnostic) {
  const std::uint32_t c = CoursSimple();
  TSourceDiagnosticEssai diagnostic;
  // The singular key goes with 0 and 1, the plural with 2. Red needs both conditions, no free
  // place and an active diagnostic, and each of the other rows lacks at least one.
  struct {
    std::uint32_t Libres;
    bool Diagnostic;
    const char* Cle;
    bool Rouge;
  } const cas[] = {{0, false, "FicRubriPlaceLibre", false},
                   {0, true, "FicRubriPlaceLibre", true},
                   {1, true, "FicRubriPlaceLibre", false},
                   {2, false, "FicRubriPlaceLibres", false}};
  for (const auto& k : cas) {
    Application.Libres = k.Libres;
    // Each case is filled without a diagnostic, which is set afterwards. The colour must then
    // follow without another call to RafraichirFicheCours.
    Fiche->DefinirSourceDiagnostic(nullptr);
    Montrer({c});
    Fiche->DefinirSourceDiagnostic(k.Diagnostic ? &diagnostic : nullptr);
    EXPECT_EQ(Fiche->DiagnosticsActifs(), k.Diagnostic);
    // Column 2 holds two diagnostic displays while a place is tried.
    Fiche->CalculerDimensions();
    // One display is 30 wide and two take 2 * 30 + 2 = 62. NumerosColonnes[1] translates column 2
    // into the number the list control uses.
    EXPECT_EQ(Fiche->MultiListes->LargeurColonne(Fiche->NumerosColonnes[1]), k.Diagnostic ? 2 * 30 + 2 : 30);
    EXPECT_EQ(Fiche->width(), Fiche->LargeurMinimale);
    EXPECT_EQ(Fiche->LabelValeurPlacesLibres->Caption().toStdString(),
              std::to_string(k.Libres) + " " + TexteTraduit(k.Cle));
    const QImage image = KitTest::Rendu(*Fiche, "FicheCoursPlacesLibres");
    const QRect zone = Zone(Fiche->LabelValeurPlacesLibres);
    // The red and white checks are opposites, so text painted partly in each colour fails one of
    // them.
    EXPECT_EQ(Pixels(image, zone, Qt::red) > 0, k.Rouge) << k.Libres << " " << k.Diagnostic;
    EXPECT_EQ(Pixels(image, zone, Qt::white) > 0, !k.Rouge) << k.Libres << " " << k.Diagnostic;
  }
  // The source is a local object and the window is destroyed later, in TearDown, so the window
  // must let go of it before this function returns.
  Fiche->DefinirSourceDiagnostic(nullptr);
}

TEST_F(FenetreFicheCoursTest, BandesDesPeriodes) {
  const std::uint32_t c = CoursSimple();
  Source->Potentiel = MotSemaine(3) | MotSemaine(30);
  // The width is the number of cells times the cell width, plus 1 for the closing separator. 8
  // periods make 7 cells of 5 (36), 5 make 4 cells of 7 (29), and 2 make a single cell of 30 (31).
  for (const auto& [periodes, largeur] : {std::pair{8u, 36}, std::pair{5u, 29}, std::pair{2u, 31}}) {
    Application.Periodes = periodes;
    Montrer({c});
    ASSERT_FALSE(Fiche->ImageCouleursPeriodes->isHidden()) << periodes;
    EXPECT_EQ(Fiche->ImageCouleursPeriodes->width(), largeur) << periodes;
    EXPECT_EQ(Fiche->ImageCouleursPeriodes->height(), Fiche->LabelValeurFrequence->height());
    EXPECT_FALSE(Fiche->LabelTiret2->isHidden());
    const QImage image = KitTest::Rendu(*Fiche, "FicheCoursPeriodes");
    // Each cell's middle has its period's colour, the cells' separators are white.
    const QRect zone = Zone(Fiche->ImageCouleursPeriodes);
    // Inverts that width: for 8 periods (36 - 1) / 7 = 5, so separators stand at offsets 0, 5, 10
    // and so on, and the middle of the first cell is at 1 + (5 - 1) / 2 = 3.
    const int n = int(periodes) - 1, cellule = (largeur - 1) / n, y = zone.top() + zone.height() / 2;
    for (int i = 0; i < n; ++i) {
      const QColor attendu = i % 2 == 0 ? QColor(Qt::red) : QColor(Qt::green);
      EXPECT_EQ(image.pixelColor(zone.left() + 1 + cellule * i + (cellule - 1) / 2, y), attendu) << periodes << " " << i;
      EXPECT_EQ(image.pixelColor(zone.left() + cellule * i, y), QColor(Qt::white)) << periodes << " " << i;
    }
  }
}

TEST_F(FenetreFicheCoursTest, PoigneeBordsEtDeplacement) {
  Montrer({CoursSimple()});
  const QRect grip = VersQRect(Fiche->ZonePoignee);
  // bottom() is the last row of the grip, so two rows of the window remain below it.
  EXPECT_EQ(grip.bottom(), Fiche->height() - 3);
  // QRect::center() rounds down: a grip 4 wide in a window 10 wide covers 3 to 6 and its centre is
  // 4, one less than 10 / 2.
  EXPECT_EQ(grip.center().x(), Fiche->width() / 2 - (grip.width() % 2 == 0 ? 1 : 0));
  // This row lies just under the grip, so the press tests the bottom edge itself. The press at y =
  // 1 does the same for the top edge.
  QTest::mousePress(Fiche.get(), Qt::LeftButton, {}, QPoint(20, Fiche->height() - 2));
  QTest::mouseRelease(Fiche.get(), Qt::LeftButton, {}, QPoint(20, Fiche->height() - 2));
  QTest::mousePress(Fiche.get(), Qt::LeftButton, {}, QPoint(20, 1));
  QTest::mouseRelease(Fiche.get(), Qt::LeftButton, {}, QPoint(20, 1));
  // Fatal, because the next lines index the vector. The move count must stay 0: a press on an edge
  // resizes and does not drag as well.
  ASSERT_EQ(Fiche->Bords.size(), 2u);
  EXPECT_EQ(Fiche->Bords[0], Qt::BottomEdge);
  EXPECT_EQ(Fiche->Bords[1], Qt::TopEdge);
  EXPECT_EQ(Fiche->Deplacements, 0);
  // The title and the panel drag the window.
  QTest::mousePress(Fiche->LabelTitre, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseRelease(Fiche->LabelTitre, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mousePress(Fiche->Panelnformations, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseRelease(Fiche->Panelnformations, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(Fiche->Deplacements, 2);
  // The width is held, the height kept at least minimal.
  ASSERT_EQ(Fiche->height(), Fiche->HauteurMinimale);
  // PeutRetailler corrects both values in place. Its result follows the height, not the width:
  // here the height is brought back to the one the window already has and the answer is false,
  // while below the width is corrected too and the answer is true.
  int w = Fiche->width() + 50, h = 10;
  EXPECT_FALSE(Fiche->PeutRetailler(w, h));
  EXPECT_EQ(w, Fiche->LargeurMinimale);
  EXPECT_EQ(h, Fiche->HauteurMinimale);
  w = 10;
  h = Fiche->HauteurMinimale + 40;
  EXPECT_TRUE(Fiche->PeutRetailler(w, h));
  EXPECT_EQ(w, Fiche->LargeurMinimale);
  EXPECT_EQ(h, Fiche->HauteurMinimale + 40);
  // Escape hides.
  QTest::keyClick(Fiche.get(), Qt::Key_Escape);
  EXPECT_TRUE(Fiche->isHidden());
}

// The display mode (1: the service displays'): a change refills the lists from the record and
// keeps the window shown; the same mode again refills nothing.
TEST_F(FenetreFicheCoursTest, AChangeOfModeRefillsTheListsFromTheRecord) {
  // Row counts as the window shows them, against tailles, the counts in the record. A difference
  // between the two means that the window has not been refilled since the record changed.
  const auto lignes = [&] {
    std::vector<int> n;
    for (int k = 1; k <= Fiche->MultiListes->ListCount(); ++k) n.push_back(Fiche->MultiListes->NombreLignes(k));
    return n;
  };
  const auto tailles = [&] {
    std::vector<int> n;
    for (int k = 1; k <= Fiche->MultiListes->ListCount(); ++k) n.push_back(int(Record().TailleListe[std::size_t(k - 1)]));
    return n;
  };
  const std::uint32_t c = CoursSimple();
  Montrer({c});
  EXPECT_EQ(Fiche->Mode(), 0);
  const std::vector<int> seul = lignes();
  ASSERT_EQ(seul, tailles());
  // The record gets more courses, the window is not told.
  std::vector<std::uint32_t> plusieurs{c};
  // Parents are kept and child courses left out, the first course being in the list already.
  for (std::uint32_t autre : ecole.Cours)
    if (autre != c && std::find(ecole.Fils.begin(), ecole.Fils.end(), autre) == ecole.Fils.end()) plusieurs.push_back(autre);
  InitialiserTypeFicheCours(Dialogues, Record());
  ConstruireFicheCours(*Fiche, plusieurs);
  // Guards the next check: if the larger record had the same counts, equal rows would not prove
  // that the window was left alone.
  ASSERT_NE(tailles(), seul);
  EXPECT_EQ(lignes(), seul);
  Fiche->ChoisirMode(1);
  EXPECT_EQ(Fiche->Mode(), 1);
  EXPECT_EQ(lignes(), tailles());
  EXPECT_FALSE(Fiche->isHidden());
  const std::vector<int> tous = lignes();
  InitialiserTypeFicheCours(Dialogues, Record());
  ConstruireFicheCours(*Fiche, std::vector<std::uint32_t>{c});
  // The record is back to one course, but mode 1 is already chosen, so the rows of the larger
  // record must remain. Going to mode 0 then refills from the small one.
  Fiche->ChoisirMode(1);
  EXPECT_EQ(lignes(), tous);
  Fiche->ChoisirMode(0);
  EXPECT_EQ(lignes(), seul);
  EXPECT_FALSE(Fiche->isHidden());
}

TEST_F(FenetreFicheCoursTest, ActualisationSelonLaPreferenceEtLaDemande) {
  // The course operations reach the window installed for the base.
  ASSERT_EQ(ServicesFicheCours(contexte, 0), Fiche.get());
  const std::uint32_t c = CoursSimple();
  InitialiserTypeFicheCours(Dialogues, Record());
  // Fills the record through the interface found from the context, as the course operations do,
  // rather than through the fixture's own pointer.
  ConstruireFicheCours(*ServicesFicheCours(contexte, 0), std::vector<std::uint32_t>{c});
  EXPECT_EQ(Record().Cours.GetNombreElements(), 1u);
  Dialogues.FicheCoursARafraichir = true;
  // The sheet off: hidden, the request kept.
  Dialogues.FicheCoursActive = false;
  // Shown beforehand, so that the hidden state checked below is the work of ActualiserFicheCours.
  Fiche->show();
  Fiche->ActualiserFicheCours(Record(), true);
  EXPECT_TRUE(Fiche->isHidden());
  EXPECT_TRUE(Dialogues.FicheCoursARafraichir);
  // On: shown with the record's rows, the request cleared.
  Dialogues.FicheCoursActive = true;
  Fiche->ActualiserFicheCours(Record(), true);
  EXPECT_FALSE(Fiche->isHidden());
  EXPECT_FALSE(Dialogues.FicheCoursARafraichir);
  EXPECT_EQ(Fiche->MultiListes->NombreLignes(2), int(Record().TailleListe[1]));
  // No request: nothing changes.
  Fiche->hide();
  Fiche->ActualiserFicheCours(Record(), true);
  EXPECT_TRUE(Fiche->isHidden());
  // An empty record kept when empty stays hidden; the planning may refuse the sheet.
  InitialiserTypeFicheCours(Dialogues, Record());
  Dialogues.FicheCoursARafraichir = true;
  Fiche->ActualiserFicheCours(Record(), true);
  EXPECT_TRUE(Fiche->isHidden());
  ConstruireFicheCours(*Fiche, std::vector<std::uint32_t>{c});
  // The record has a course again, so emptiness cannot explain the hidden window. Unlike a sheet
  // switched off, a refusal by the planning uses up the request.
  Fiche->Services.PlanningAccepteFiche = [] { return false; };
  Dialogues.FicheCoursARafraichir = true;
  Fiche->ActualiserFicheCours(Record(), false);
  EXPECT_TRUE(Fiche->isHidden());
  EXPECT_FALSE(Dialogues.FicheCoursARafraichir);
  // A refresh while hidden leaves it hidden.
  Fiche->RafraichirFicheCours(Record());
  EXPECT_TRUE(Fiche->isHidden());

  // Destroying the window must also withdraw it from the context, which is still alive here.
  // TearDown then resets an empty pointer.
  Fiche.reset();
  EXPECT_EQ(ServicesFicheCours(contexte, 0), nullptr);
}

TEST_F(FenetreFicheCoursTest, LegendeEtConfiguration) {
  IDiagnosticLegendable* montree = nullptr;
  int masquages = 0;
  Fiche->Services.MontrerLegende = [&](IDiagnosticLegendable* source, const QRect&) { montree = source; };
  Fiche->Services.MasquerLegende = [&] { ++masquages; };
  Montrer({CoursSimple()});
  masquages = 0;
  Fiche->BtnLegende->Click();
  EXPECT_EQ(montree, Fiche.get());
  EXPECT_TRUE(Fiche->LegendeAffichee);
  EXPECT_TRUE(Fiche->BtnLegende->Enfonce());
  EXPECT_EQ(Fiche->BtnLegende->toolTip().toStdString(), TexteTraduit("FicRubriMasquerLegende"));
  // The legend closes by itself: the button goes back up.
  static_cast<IDiagnosticLegendable&>(*Fiche).LegendeFermee();
  EXPECT_FALSE(Fiche->LegendeAffichee);
  EXPECT_FALSE(Fiche->BtnLegende->Enfonce());
  EXPECT_EQ(Fiche->BtnLegende->toolTip().toStdString(), TexteTraduit("FicRubriMontrerLegende"));
  EXPECT_FALSE(static_cast<IDiagnosticLegendable&>(*Fiche).ConcerneSemaine());

  // A validated configuration with transparency at 60 makes the sheet translucent.
  Fiche->Services.EditerConfiguration = [](TConfigFicheCours& config, IFenetreTransparente* fenetre) {
    EXPECT_NE(fenetre, nullptr);
    config.TransparenceActive = 1;
    config.ValeurTransparence = 60;
    return true;
  };
  Fiche->BtnConfig->Click();
  // 60 percent of 255 is 153, and Qt keeps a widget's opacity in 255 steps, hence the small
  // tolerance.
  EXPECT_NEAR(Fiche->windowOpacity(), 153 / 255.0, 1e-3);
  EXPECT_FALSE(Fiche->BtnConfig->Enfonce());
  // ValeurTransparence is left as it is, so the return to full opacity depends on the switch
  // alone.
  Fiche->Services.EditerConfiguration = [](TConfigFicheCours& config, IFenetreTransparente*) {
    config.TransparenceActive = 0;
    return true;
  };
  Fiche->BtnConfig->Click();
  EXPECT_DOUBLE_EQ(Fiche->windowOpacity(), 1.0);
}

}  // namespace brevanor

namespace brevanor {

TEST_F(FenetreFicheCoursTest, PlaceeAGaucheDuPremierCours) {
  QRect cours;
  // The rectangle is captured by reference, so the test moves the course by assigning cours,
  // without installing the service again.
  Fiche->Services.RectanglePremierCours = [&](QRect& r) {
    r = cours;
    return true;
  };
  const std::uint32_t c = CoursSimple();
  InitialiserTypeFicheCours(Dialogues, Record());
  ConstruireFicheCours(*Fiche, std::vector<std::uint32_t>{c});
  Fiche->move(300, 100);
  Fiche->show();
  // Away from the course: the window stays.
  cours = QRect(Fiche->frameGeometry().right() + 40, 150, 80, 40);
  Fiche->PositionnerFicheCours();
  EXPECT_EQ(Fiche->frameGeometry().left(), 300);
  // Over it: its right edge goes to the course's left.
  cours = QRect(350, 150, 80, 40);
  Fiche->PositionnerFicheCours();
  // The frame then ends at pixel 349, directly before the course at 350, and its height on screen
  // does not change.
  EXPECT_EQ(Fiche->frameGeometry().left(), 350 - Fiche->frameGeometry().width());
  EXPECT_EQ(Fiche->frameGeometry().top(), 100);
}

}  // namespace brevanor

namespace brevanor {

TEST_F(FenetreFicheCoursTest, LignesEnDoubleFondues) {
  const std::uint32_t c = CoursSimple();
  InitialiserTypeFicheCours(Dialogues, Record());
  Fiche->AjouterCoursFicheCours(c);
  TypeFicheCours& f = Record();
  ASSERT_GE(f.TailleListe[ListeFicheProfesseurs], 2u);
  // A teacher's line repeated at the end of its list.
  const std::size_t premiere = f.DebutListe[ListeFicheProfesseurs];  // 0-based index of its first data entry
  // A copy and not a reference, since the insertion below may move the vector's elements.
  TypeElementFicheCours copie = f.Elements[premiere];
  copie.Nombre = 2;
  // The index just past the list's last entry, DebutListe counting from 1. A list starting at 4
  // with 2 entries occupies indices 3 and 4 and the copy goes in at 5. It must be computed before
  // the size is increased.
  const std::size_t fin = f.DebutListe[ListeFicheProfesseurs] - 1 + f.TailleListe[ListeFicheProfesseurs];
  f.Elements.insert(f.Elements.begin() + static_cast<std::ptrdiff_t>(fin), copie);
  ++f.TailleListe[ListeFicheProfesseurs];
  // The lists lie one after another in a single vector, so each later list starts one position
  // further on.
  for (std::size_t k = ListeFicheProfesseurs + 1u; k < NombreListesFicheCours; ++k) ++f.DebutListe[k];
  const std::uint32_t taille = f.TailleListe[ListeFicheProfesseurs];

  Fiche->SupprimerLignesEnDouble();
  EXPECT_EQ(f.TailleListe[ListeFicheProfesseurs], taille - 1);
  EXPECT_EQ(f.Elements[premiere].Numero, copie.Numero);
  // The first line stays and takes up the copy's count: 1 + 2 = 3.
  EXPECT_EQ(f.Elements[premiere].Nombre, 3u);
  // The chain keeps its lists in order.
  std::uint32_t position = 1;
  // Each list must start right where the previous one ends, counting from 1, and its entries must
  // carry its number. At the end position - 1 is the total number of entries.
  for (std::uint8_t k = 0; k < NombreListesFicheCours; ++k) {
    EXPECT_EQ(f.DebutListe[k], position);
    for (std::uint32_t i = 0; i < f.TailleListe[k]; ++i) EXPECT_EQ(f.Elements[position - 1 + i].Liste, k);
    position += f.TailleListe[k];
  }
  EXPECT_EQ(position - 1, f.NbElements());
}

}  // namespace brevanor

namespace brevanor {

TEST_F(FenetreFicheCoursTest, RafraichissementDesAffichagesDeDiagnostic) {
  for (std::uint8_t genre = 0; genre < 12; ++genre) {
    // Without the second argument four kinds out of twelve show diagnostics; with it, all twelve
    // do. The kind is printed as an int because a std::uint8_t would come out as a character.
    EXPECT_EQ(AffichageMontreDiagnostics(genre, false), genre == 1 || genre == 7 || genre == 8 || genre == 9)
        << int(genre);
    EXPECT_TRUE(AffichageMontreDiagnostics(genre, true));
  }
  int rafraichis = 0;
  std::uint8_t genre = 2;
  // Captured by reference, so the kind can change between calls: 2 shows no diagnostics and
  // triggers nothing, 7 does and triggers one refresh.
  Fiche->Services.GenreAffichageCourant = [&] { return genre; };
  Fiche->Services.RafraichirAffichages = [&] { ++rafraichis; };
  Fiche->RafraichirAffichagesDiagnostic();
  EXPECT_EQ(rafraichis, 0);
  genre = 7;
  Fiche->RafraichirAffichagesDiagnostic();
  EXPECT_EQ(rafraichis, 1);
}

}  // namespace brevanor
