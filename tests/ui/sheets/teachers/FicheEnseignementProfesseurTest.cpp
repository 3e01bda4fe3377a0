// The teaching window hosted in a panel on a school built through the product's orders, painted
// offscreen: the hours lines and the totals read at their cells' computed places, the HSA line,
// only the request for one teacher when several are selected, and the window given back.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTemporaryDir>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/administration/HeuresAHE.h"
#include "model/establishment/EtablissementsVS.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Ponderations.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/InfosProfesseurs.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/sheets/teachers/FicheEnseignementProfesseur.h"

namespace brevanor::test {
namespace {

class TContexteEssai : public IContexteEnseignementProfesseur {
 public:
  TNetBase* Base() override { return BaseEssai; }
  std::vector<std::uint32_t> ProfesseursSelectionnes() override { return Selection; }
  bool ModeConsultation() override { return Consultation; }
  TOptionsEnseignementProfesseur Options() override { return {}; }
  void RepeindreListeProfesseurs() override { ++Repeints; }
  // Answers true at once, as a choice carried out would, so the window goes on to whatever it does
  // after a choice. The pair kept in Choix shows which button asked and for which teacher.
  bool ChoisirReference(std::int32_t bouton, std::uint32_t professeur) override {
    Choix.emplace_back(bouton, professeur);
    return true;
  }
  std::vector<std::pair<std::int32_t, std::uint32_t>> Choix;
  TNetBase* BaseEssai = nullptr;
  std::vector<std::uint32_t> Selection;
  bool Consultation = false;
  // Counts the repaint requests for the teachers' list. Tests compare it with an exact number, so
  // one repaint too many fails as surely as a missing one.
  int Repeints = 0;
};

// Gives each test its own school on disk, where the first teacher has three courses and the second
// none, with a context selecting the first teacher and an empty host panel. Hosting is left to the
// tests, because several of them must change the base, the selection or the consultation mode
// before the window first reads them.
class FicheEnseignementProfesseurTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    // The tests index teachers 0 and 1, subjects 0 and 1 and classes 0 to 2, so the description
    // has to go on yielding at least that many of each.
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 2, 2, 3, 1);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    const std::uint32_t profs[] = {ecole.Professeurs[0]};
    // Pairs of subject and class for the first teacher. The first two are identical so that the
    // window has something to merge: three courses, two lines. Adding a pair here shifts the line
    // counts and row numbers expected below.
    for (const auto& [matiere, classe] : {std::pair{0, 0}, std::pair{0, 0}, std::pair{1, 1}}) {
      const std::uint32_t c = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 2, ecole.Matieres[matiere], 0,
                                                 GenreProfesseur, profs);
      // A course number of 0 means the creation failed; going on would attach the class to no
      // course.
      ASSERT_NE(c, 0u);
      // The class joins the course in a second order, which takes an array of courses even for
      // one.
      const std::uint32_t cible[] = {c};
      (void)ModifierRessourcesCours(*edt, cible, GenreClasse, {}, {ecole.Classes[classe]}, annee);
    }
    ctx.BaseEssai = base;
    ctx.Selection = {ecole.Professeurs[0]};
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    hote = std::make_unique<TZoKPanel>();
    // The painted test expects a panel of 750 by 670 at (5, 5), worked out from this size; change
    // them together.
    hote->resize(760, 680);
    hote->show();
  }
  // The window is released before the host goes, since the lent panel is then a child of the host
  // and Qt deletes children with their parent. Tests that already destroyed the host or the window
  // pass here too: the accessor then gives null, and deleting null does nothing.
  void TearDown() override {
    LibererFicheEnseignementProfesseur();
    delete FicheAffichageInfosProfesseurEnseignement();
    hote.reset();
    KitTest::TearDown();
  }
  // Pixels darker than mid-grey (or, with clair, lighter) inside the cell of the named column.
  static int PixelsDansCellule(const QImage& image, QWidget& racine, TBVSkinListe* liste, const std::string& nom,
                               int ligne, bool clair = false) {
    // Stays at -1 when no displayed column bears the name. The function then returns -1, which
    // fails both kinds of check made on it, "equal to 0" and "greater than 0", so a hidden column
    // cannot pass for an empty cell.
    int colonne = -1;
    // Positions count from 0 for RectangleDeCellule but from 1 for GetNomColonneAffichee, hence
    // the c + 1.
    for (int c = 0; c < liste->ColCount(); ++c)
      if (liste->GetNomColonneAffichee(c + 1) == nom) colonne = c;
    if (colonne < 0) return -1;
    const TRect r = liste->RectangleDeCellule(colonne, ligne);
    // The cell's rectangle is relative to the inner list while the picture is that of racine, so
    // the corner is mapped across. mapTo requires racine to be an ancestor of the list.
    const QPoint o = liste->ListeInterne()->mapTo(&racine, QPoint(r.Left, r.Top));
    int n = 0;
    // One pixel is left out on each side so that grid lines and borders are not counted as text. A
    // cell 18 high starting at y = 100 is read from 101 to 116.
    for (int y = o.y() + 1; y < o.y() + r.Hauteur() - 1; ++y)
      for (int x = o.x() + 1; x < o.x() + r.Largeur() - 1; ++x) {
        // Greys from 100 to 200 count in neither mode, which keeps mid-tone backgrounds and soft
        // glyph edges out of the total. White text therefore needs clair; without it the cell
        // would count 0 even when filled.
        const int g = qGray(image.pixel(x, y));
        if (clair ? g > 200 : g < 100) ++n;
      }
    return n;
  }

  // Declared first, so destroyed last: the application context, whose base file lies in this
  // directory, is gone before the directory is removed.
  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteEssai ctx;
  TBVbsSkinData skin;
  std::unique_ptr<TZoKPanel> hote;
};

// Checks the same figures twice, as values in Enseignement and as pixels in the cells, so that a
// right total painted in the wrong column is still caught.
TEST_F(FicheEnseignementProfesseurTest, LignesEtTotauxPeintsAuxCellules) {
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  ASSERT_TRUE(FicheEnseignementProfesseurHebergee());
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  ASSERT_NE(f, nullptr);
  // Hosting moves the window's inner panel into the host; the window object itself stays apart and
  // keeps the data.
  EXPECT_EQ(f->PanelInfosProfesseurEnseignement->parentWidget(), hote.get());
  // Two lines: the two courses of the first subject merged, the other subject apart.
  ASSERT_EQ(f->Enseignement.Lignes.size(), 2u);
  // Row 0 is the header, so line i of Enseignement stands on row i + 1: two lines make three rows.
  EXPECT_EQ(f->ListeDetailHeures->RowCount(), 3);
  const QImage image = Rendu(*hote, "FicheEnseignementProfesseurSimple");
  for (int ligne : {1, 2}) {
    EXPECT_GT(PixelsDansCellule(image, *hote, f->ListeDetailHeures, "2", ligne), 0) << ligne;
    EXPECT_GT(PixelsDansCellule(image, *hote, f->ListeDetailHeures, "5", ligne), 0) << ligne;
    // Coefficient 1: no weighting shown.
    EXPECT_EQ(PixelsDansCellule(image, *hote, f->ListeDetailHeures, "6", ligne), 0) << ligne;
    EXPECT_EQ(PixelsDansCellule(image, *hote, f->ListeDetailHeures, "7", ligne), 0) << ligne;
  }
  // The header row and the totals in white on the title colour.
  EXPECT_GT(PixelsDansCellule(image, *hote, f->ListeDetailHeures, "3", 0), 0);
  EXPECT_GT(PixelsDansCellule(image, *hote, f->ListeTotaliteHeures, "8", 0, true), 0);
  EXPECT_GT(PixelsDansCellule(image, *hote, f->ListeTotaliteHeures, "10", 0, true), 0);
  // The companion of the checks around it: with no weighting, this total stays blank instead of
  // showing a zero.
  EXPECT_EQ(PixelsDansCellule(image, *hote, f->ListeTotaliteHeures, "9", 0, true), 0);
  EXPECT_EQ(f->Enseignement.TexteTotal(10), HeuresEtMinutes(f->Enseignement.TotalHeuresEnseignement));
  EXPECT_EQ(f->LabelHSA->Caption().toStdString(), f->Enseignement.TexteHSA());
  // No AHE relation: no AHE list.
  EXPECT_FALSE(f->PanelAHEProfesseur->isVisibleTo(hote.get()));
  // The panel fills the host less 5 pixels a side.
  EXPECT_EQ(f->PanelInfosProfesseurEnseignement->geometry(), QRect(5, 5, 750, 670));
}

// Adds to the common school what the plain case lacks, before hosting, so that the first filling
// already finds it.
TEST_F(FicheEnseignementProfesseurTest, PonderationEtActivitesComplementaires) {
  // A course weighted 3/2 and an AHE relation of two hours.
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t profs[] = {ecole.Professeurs[0]};
  ASSERT_TRUE(CreerPonderation(base, 3, 2, false, nullptr));
  // The creation order gives back no number here; the new record is read as the table's current
  // one, so nothing that moves in that table may come between the two lines.
  const std::uint32_t demi = NumeroCourantTable(TPonderation::Table(base));
  // Same subject as the third course of the set-up but another class. Lines are merged on both, so
  // this one stays apart and brings the count to three.
  const std::uint32_t c = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 2, ecole.Matieres[1], 0, GenreProfesseur, profs);
  const std::uint32_t cible[] = {c};
  (void)ModifierRessourcesCours(*edt, cible, GenreClasse, {}, {ecole.Classes[2]}, annee);
  (void)ModifierPonderationCours(*edt, cible, demi, annee);
  TypeAHE a;
  EcrireTexteCourt(&a.Code, 4, "TUT");
  EcrireTexteCourt(&a.Libelle, 10, "Tutorat");
  EcrireTexteCourt(&a.LibelleLong, 40, "Tutorat des élèves");
  ASSERT_TRUE(TAHE::CreerSurModele(base, a));
  const std::uint32_t ahe = NumeroCourantTable(TAHE::Table(base));
  // Durations are fractions of a day: two hours are 2.0 / 24, about 0.0833.
  ASSERT_TRUE(TRelationProfAHE::Creer(base, ecole.Professeurs[0], ahe, 2.0 / 24));
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  ASSERT_EQ(f->Enseignement.Lignes.size(), 3u);
  ASSERT_EQ(f->Enseignement.RelationsAHE.size(), 1u);
  const QImage image = Rendu(*hote, "FicheEnseignementProfesseur");
  // The weighted line (subject 2, class C3, after C2) shows its rate and extra hours.
  ASSERT_EQ(f->Enseignement.Lignes[2].Coefficient, 1.5);
  // Line index 2 is row 3 because of the header. Row 2, the same subject unweighted, is checked
  // below to stay blank, which shows the rate belongs to the line and not to the subject.
  EXPECT_GT(PixelsDansCellule(image, *hote, f->ListeDetailHeures, "6", 3), 0);
  EXPECT_GT(PixelsDansCellule(image, *hote, f->ListeDetailHeures, "7", 3), 0);
  EXPECT_EQ(PixelsDansCellule(image, *hote, f->ListeDetailHeures, "6", 2), 0);
  EXPECT_GT(PixelsDansCellule(image, *hote, f->ListeTotaliteHeures, "12", 0, true), 0);
  // The AHE list and its total.
  EXPECT_TRUE(f->PanelAHEProfesseur->isVisibleTo(hote.get()));
  EXPECT_GT(PixelsDansCellule(image, *hote, f->ListeAHEProfesseur, "1a", 0), 0);
  EXPECT_GT(PixelsDansCellule(image, *hote, f->ListeAHEProfesseur, "2a", 0), 0);
  EXPECT_GT(PixelsDansCellule(image, *hote, f->ListeTotaliteAHEProfesseur, "3a", 0, true), 0);
  // Arguments are the relation's index and the column's number: 0 and 1 for the first relation in
  // the column named "1a".
  EXPECT_EQ(f->Enseignement.TexteAHE(base, 0, 1), "Tutorat" + TraduireOuCle("FicAffInfosProfesseurEnseignementAHE_E"));
  EXPECT_EQ(f->Enseignement.TexteAHE(base, 0, 2), HeuresEtMinutes(TDuree(2.0 / 24)));
  // The hint of a class cell is the line's full resource names; other cells have none.
  int colonne3 = -1, colonne2 = -1;
  // Positions are looked up by name, since the hint takes a position in the displayed order and
  // not a column's name.
  for (int c = 0; c < f->ListeDetailHeures->ColCount(); ++c) {
    if (f->ListeDetailHeures->GetNomColonneAffichee(c + 1) == "3") colonne3 = c;
    if (f->ListeDetailHeures->GetNomColonneAffichee(c + 1) == "2") colonne2 = c;
  }
  std::string texte;
  int duree = 0;
  EXPECT_EQ(f->ListeDetailHeures->SurAccederHint(nullptr, colonne3, 3, texte, duree).toStdString(), "C3");
  EXPECT_TRUE(f->ListeDetailHeures->SurAccederHint(nullptr, colonne2, 3, texte, duree).isEmpty());
  // Row 0 is the header: even in the class column it has no line behind it, and must not be taken
  // for line -1.
  EXPECT_TRUE(f->ListeDetailHeures->SurAccederHint(nullptr, colonne3, 0, texte, duree).isEmpty());
}

TEST_F(FicheEnseignementProfesseurTest, CalculSeulNeRemplitQueLesTables) {
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  // Kept from the first teacher before the selection changes, to be compared once the second one
  // has been computed.
  const QString hsa = f->LabelHSA->Caption();
  const int statuts = f->CBStatut->count();
  ctx.Selection = {ecole.Professeurs[1]};
  // With the flag set, the filling recomputes Enseignement for the selected teacher but leaves the
  // controls as they are. It stays set until cleared, so it is put back at once; otherwise a later
  // filling would leave the display behind the data.
  f->CalculSeul = true;
  f->RemplirInfosEnseignementProfesseurCourant();
  f->CalculSeul = false;
  // The second teacher has no course: the tables are his, the controls still the first's.
  EXPECT_TRUE(f->Enseignement.Lignes.empty());
  EXPECT_TRUE(TDuree::Egal(f->Enseignement.TotalHeuresEnseignement, 0.0));
  // Still the first teacher's two lines and header, although Enseignement.Lignes is now empty:
  // list and data disagree on purpose in this state.
  EXPECT_EQ(f->ListeDetailHeures->RowCount(), 3);
  EXPECT_EQ(f->LabelHSA->Caption(), hsa);
  EXPECT_EQ(f->CBStatut->count(), statuts);
}

TEST_F(FicheEnseignementProfesseurTest, ProfesseurSansStatutNeSelectionneAucunStatut) {
  // A teacher stored without status (as an older base may hold one).
  TypeProfesseur p;
  TAccesProfesseurs::InitialiserArticle(base, p);
  EcrireTexteCourt(&p.Nom, 30, "Sans statut");
  // Set after the record's initialisation, which may fill in fields of its own, and read back
  // below to make sure the creation kept the 0.
  p.Statut = 0;
  ASSERT_TRUE(CreerProfesseurSurModele(base, p));
  const std::uint32_t n = TAccesProfesseurs::NumeroCourant(base);
  TypeProfesseur lu;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, n, lu));
  ASSERT_EQ(lu.Statut, 0u);
  ctx.Selection = {n};
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  // An empty combo box also has index -1, so without entries the next check would prove nothing.
  // With entries, Qt selects the first one added by itself, and the filling has to clear that
  // selection.
  ASSERT_GT(f->CBStatut->count(), 0);
  EXPECT_EQ(f->CBStatut->currentIndex(), -1);
}

TEST_F(FicheEnseignementProfesseurTest, PlusieursProfesseursDemandentUnSeul) {
  ctx.Selection = {ecole.Professeurs[0], ecole.Professeurs[1]};
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  EXPECT_FALSE(f->PanelProfesseurEnseignement->isVisibleTo(hote.get()));
  EXPECT_EQ(f->PanelInfosProfesseurEnseignement->Caption.toStdString(), "Sélectionnez un professeur");
  ctx.Selection = {ecole.Professeurs[0]};
  // The refresh asks the context for its selection again and works on the same window, so f
  // remains valid.
  ActualiserFicheEnseignementProfesseur();
  EXPECT_TRUE(f->PanelProfesseurEnseignement->isVisibleTo(hote.get()));
  EXPECT_TRUE(f->PanelInfosProfesseurEnseignement->Caption.isEmpty());
}

TEST_F(FicheEnseignementProfesseurTest, RenduPuisRehebergement) {
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  TFicheAffichageInfosProfesseurEnseignement* premiere = FicheAffichageInfosProfesseurEnseignement();
  LibererFicheEnseignementProfesseur();
  EXPECT_FALSE(FicheEnseignementProfesseurHebergee());
  // Reading through premiere after the release works because its deletion is only queued. The
  // panel must be back in its own window, or it would stay behind in the host.
  EXPECT_EQ(premiere->PanelInfosProfesseurEnseignement->parentWidget(), premiere);
  QPointer<QWidget> garde(premiere);
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  // The first window still exists at this point, so the two addresses cannot be equal by reuse of
  // memory.
  EXPECT_NE(FicheAffichageInfosProfesseurEnseignement(), premiere);
  // The window given back goes to the collector.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(garde.isNull());
  // The end of the window given back leaves the new hosting alone.
  EXPECT_TRUE(FicheEnseignementProfesseurHebergee());
  ASSERT_NE(FicheAffichageInfosProfesseurEnseignement(), nullptr);
  EXPECT_EQ(FicheAffichageInfosProfesseurEnseignement()->PanelInfosProfesseurEnseignement->parentWidget(), hote.get());
}

// The reverse order of the previous test: the host dies first and takes the lent panel with it.
// The hosting must end at once, while the window itself follows with the deferred deletions.
TEST_F(FicheEnseignementProfesseurTest, HoteLibereAvecLePanneauPrete) {
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  QPointer<QWidget> fenetre(FicheAffichageInfosProfesseurEnseignement());
  hote.reset();
  EXPECT_FALSE(FicheEnseignementProfesseurHebergee());
  EXPECT_EQ(FicheAffichageInfosProfesseurEnseignement(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fenetre.isNull());
  // A new host takes a new window.
  hote = std::make_unique<TZoKPanel>();
  hote->resize(760, 680);
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  ASSERT_NE(FicheAffichageInfosProfesseurEnseignement(), nullptr);
  EXPECT_EQ(FicheAffichageInfosProfesseurEnseignement()->Enseignement.Lignes.size(), 2u);
}

TEST_F(FicheEnseignementProfesseurTest, FonctionChoisieCreeLaFicheDansSaTransaction) {
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  // Looking made no record.
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, ecole.Professeurs[0]), 0u);
  // Entry 1 is chosen next, so there must be at least two.
  ASSERT_GT(f->CBFonction->count(), 1);
  f->CBFonction->setCurrentIndex(1);
  // The handler is called directly, as a user's choice would lead to it. The repaint count of 1 at
  // the end shows that setting the index and calling the handler make a single change.
  f->CBFonctionChange();
  const std::uint32_t infos = TInfosProfesseur::ChercherParProfesseur(base, ecole.Professeurs[0]);
  ASSERT_NE(infos, 0u);
  TypeInfosProfesseur a;
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, infos, a));
  // The combo's index is translated to a record number through the same Fonctions table that
  // filled it, so the two must keep the same order.
  EXPECT_EQ(a.FonctionProf, f->Enseignement.Fonctions.Numero(1));
  EXPECT_EQ(f->CBFonction->currentIndex(), 1);
  EXPECT_EQ(ctx.Repeints, 1);
}

TEST_F(FicheEnseignementProfesseurTest, RegarderLaisseLaBaseIntacte) {
  // Building the school modified the base; saving clears the mark, without which the final check
  // could not tell a change made by looking. A null result means the save succeeded.
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  ASSERT_FALSE(base->GetModifiee());
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  (void)Rendu(*hote, "FicheEnseignementProfesseurVue");
  ctx.Selection = {ecole.Professeurs[1]};
  ActualiserFicheEnseignementProfesseur();
  EXPECT_FALSE(base->GetModifiee());
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, ecole.Professeurs[0]), 0u);
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, ecole.Professeurs[1]), 0u);
}

TEST_F(FicheEnseignementProfesseurTest, CommentaireSaisiSurPlace) {
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  QApplication::setActiveWindow(hote.get());
  // Fetched at each call, because the editor exists just while an entry is open.
  const auto editeur = [this] { return static_cast<QLineEdit*>(Kit->EditeurTexte); };
  // Queued before the double click, since that call returns once the entry is over; typing placed
  // after it would come too late.
  Ensuite([&] {
    ASSERT_NE(Kit->EditeurTexte, nullptr);
    EXPECT_EQ(editeur()->maxLength(), 255);
    QTest::keyClicks(editeur(), "Remplace en mars");
    QTest::keyClick(editeur(), Qt::Key_Return);
  });
  f->PanelCommentaireDblClick();
  TypeProfesseur p;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, ecole.Professeurs[0], p));
  EXPECT_EQ(LireTexteCourt(&p.Commentaire), "Remplace en mars");
  EXPECT_EQ(f->PanelCommentaire->Caption.toStdString(), "Remplace en mars");
  EXPECT_EQ(ctx.Repeints, 1);
  // Validated unchanged: no order.
  Ensuite([&] { QTest::keyClick(editeur(), Qt::Key_Return); });
  f->PanelCommentaireDblClick();
  // The count is still that of the first entry: Enter on the same text must neither run the order
  // nor repaint.
  EXPECT_EQ(ctx.Repeints, 1);
}

TEST_F(FicheEnseignementProfesseurTest, BoutonsDeReferencePourLeProfesseurAffiche) {
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  // Called with the button itself as sender. The status button reports number 3 and the
  // establishment button number 4, the values expected in Choix.
  f->BtnStatut->OnClick(f->BtnStatut);
  f->BtnEtablissementVS->OnClick(f->BtnEtablissementVS);
  using C = std::pair<std::int32_t, std::uint32_t>;
  EXPECT_EQ(ctx.Choix, (std::vector<C>{C{3, ecole.Professeurs[0]}, C{4, ecole.Professeurs[0]}}));
  // The establishment repaints no teacher list.
  EXPECT_EQ(ctx.Repeints, 1);
  EXPECT_FALSE(f->BtnDiscipline->toolTip().isEmpty());
}

TEST_F(FicheEnseignementProfesseurTest, AutreEtablissementPuisAucun) {
  ASSERT_TRUE(CreerEtablissementVS(base, "Lycée Voltaire", nullptr));
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  // The created establishment and, at index 0, the entry for none.
  ASSERT_EQ(f->ComboBoxEtablissementVS->count(), 2);
  // The complementary duration has a meaning just with another establishment, so its panel follows
  // the choice in both directions.
  EXPECT_FALSE(f->PanelDureeServiceComplementaire->isEnabled());
  f->ComboBoxEtablissementVS->setCurrentIndex(1);
  f->ComboBoxEtablissementVSChange();
  TypeProfesseur p;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, ecole.Professeurs[0], p));
  EXPECT_EQ(p.EtablissementVS, f->Enseignement.EtablissementsVS.Numero(1));
  EXPECT_TRUE(f->PanelDureeServiceComplementaire->isEnabled());
  // The duration order takes no teacher: it acts on the table's current record, which has to be
  // positioned first.
  TAccesProfesseurs::Table(base)->AllerA(ecole.Professeurs[0]);
  ASSERT_TRUE(ModifierDureeComplementaireServiceProfesseur(base, 3.0 / 24));
  // The order was run behind the window's back, so the filling is asked for by hand before reading
  // the caption.
  f->RemplirInfosEnseignementProfesseurCourant();
  EXPECT_EQ(f->PanelDureeServiceComplementaire->Caption.toStdString(), HeuresEtMinutes(TDuree(3.0 / 24)));
  // None: the duration back to zero, then no establishment; the teachers' list is not repainted.
  f->ComboBoxEtablissementVS->setCurrentIndex(0);
  f->ComboBoxEtablissementVSChange();
  // p is a copy of the record, so it is read again after each change.
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, ecole.Professeurs[0], p));
  EXPECT_EQ(p.EtablissementVS, 0u);
  EXPECT_EQ(p.DureeComplementaireService, 0.0);
  EXPECT_FALSE(f->PanelDureeServiceComplementaire->isEnabled());
  EXPECT_EQ(ctx.Repeints, 0);
}

TEST_F(FicheEnseignementProfesseurTest, ApportSaisiSurPlace) {
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  // The double click runs its own event loop until the entry ends; a timer of 0 fires inside that
  // loop, when the field is already open.
  QTimer::singleShot(0, [this] {
    TChampsSaisieDuree* c = Kit->SaisieDureeEnCours;
    ASSERT_NE(c, nullptr);
    // Everything is selected so that the typed text replaces the proposed duration instead of
    // being inserted into it.
    c->selectAll();
    QTest::keyClicks(c, "18h00");
    QTest::keyClick(c, Qt::Key_Enter);
  });
  f->ZoKPanelApprtDblClick();
  TypeProfesseur p;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, ecole.Professeurs[0], p));
  // 18 hours are 18 / 24 = 0.75 of a day.
  EXPECT_TRUE(TDuree::Egal(TDuree(p.QuotiteService), 18.0 / 24));
  EXPECT_EQ(f->ZoKPanelApprt->Caption.toStdString(), HeuresEtMinutes(TDuree(18.0 / 24)));
  // The label's text depends on the quota just entered, so it must be rewritten in the same
  // refresh.
  EXPECT_EQ(f->LabelDefinitionHSASuite->Caption().toStdString(), f->Enseignement.TexteDefinitionHSASuite());
  EXPECT_EQ(ctx.Repeints, 1);
}

TEST_F(FicheEnseignementProfesseurTest, ConsultationNeModifieRien) {
  // Set before hosting, so that the first filling already disables the controls.
  ctx.Consultation = true;
  HebergerFicheEnseignementProfesseur(hote.get(), ctx);
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  EXPECT_FALSE(f->CBFonction->isEnabled());
  EXPECT_FALSE(f->CBStatut->isEnabled());
  EXPECT_FALSE(f->BtnStatut->isEnabled());
  // Called directly, past the disabled button: the handler has to check the mode itself, and so
  // does CBFonctionChange below. Disabling the controls alone would not pass this test.
  f->BoutonReferenceClick(3);
  EXPECT_TRUE(ctx.Choix.empty());
  f->CBFonction->setCurrentIndex(1);
  f->CBFonctionChange();
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, ecole.Professeurs[0]), 0u);
}

}  // namespace
}  // namespace brevanor::test
