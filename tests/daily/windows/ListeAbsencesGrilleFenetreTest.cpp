// The list under the absence grid, offscreen over a small school built through the orders: a
// teacher away two weeks shows one bold main row with its expand mark and its hours; a click on
// its name shows the six detail rows, named in silver; the replacement cell is white where a
// replacement can be chosen; deleting the main row asks first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "common/DossierEssai.h"
#include "daily/windows/GrilleAbsencesFenetre.h"
#include "daily/windows/SaisieAbsenceFrame.h"
#include "daily/windows/models/ListeAbsencesGrilleModele.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/EmploiDuTemps.h"
#include "app/application/DroitsConsultation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

class ListeAbsencesGrilleFenetre : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    base = essai::OuvrirBaseProduitEssai(contexte, dossier.Chemin / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 3, 2, 3), ecole))
        << ecole.Erreur;
    ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, nullptr));
    for (std::uint32_t n : NumerosSelonIndex(TableMotifAbsence(base), 0)) {
      TypeMotifAbsence m;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == 1) maladie = n;
    }
    ASSERT_NE(maladie, 0u);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    KitTest::TearDown();
  }
  // Ink of a cell of the list: pixels matching the test inside it.
  static int Pixels(const QImage& i, const QRect& r, const std::function<bool(const QColor&)>& test) {
    int n = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1; x < r.right(); ++x) n += test(i.pixelColor(x, y)) ? 1 : 0;
    return n;
  }
  QRect Cellule(TFicheGrilleAbsences& f, const char* colonne, int rang) {
    const QRect c = f.CelluleListe(colonne, rang);
    QWidget* liste = f.ListeAbsences->ListeInterne();
    return {liste->mapTo(&f, c.topLeft()), c.size()};
  }

  TDossierEssai dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t maladie = 0;
};

TEST_F(ListeAbsencesGrilleFenetre, LaLigneDUneAbsenceSeDeploieEnSesCoursNonAssures) {
  // A teacher with three courses placed on Monday, Tuesday and Wednesday, away for weeks 3 and 4.
  std::uint32_t prof = 0;
  std::vector<std::uint32_t> siens;
  for (std::uint32_t p : ecole.Professeurs) {
    std::vector<std::uint32_t> c;
    for (std::uint32_t x : ecole.Cours)
      if (std::ranges::count(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
                                 base, x, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere()),
                             p) != 0)
        c.push_back(x);
    if (c.size() > siens.size()) prof = p, siens = c;
  }
  ASSERT_GE(siens.size(), 3u);
  const TGrilleSemaine g = GrilleDeBase(base);
  for (std::uint32_t j = 0; j < 3; ++j)
    ASSERT_EQ(PlacerCours(*TEmploiDuTemps::Instance(contexte, 0), siens[j], j * g.PasParJour + 2, PS_SemaineAB,
                          TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)
                  .Refuse,
              0);
  const TPlacesAnnuelles places(base);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerAbsence(base, GA_AbsProfesseur, prof, maladie, places.PlaceAnnuelle(0, 3),
                           places.PlaceAnnuelle(g.NombreJours * g.PasParJour - 1, 4), true, &r));
  Liberer(r);

  auto& selection = SelectionsParGenre()[GenreAffichageProfesseurs].SelectionReference;
  selection.Initialiser();
  selection.Ajouter(prof);
  TFicheGrilleAbsences f(base);
  f.resize(900, 640);
  f.ControlePrincipal()->setGeometry(f.rect());  // as the display places its main control
  f.show();
  f.Entrer();
  QApplication::processEvents();
  EXPECT_EQ(f.ListeAbsences->RowCount(), 2);  // the titles and the main row
  EXPECT_EQ(f.PanelListe->height(), TFicheGrilleAbsences::HauteurListe);
  EXPECT_EQ(f.TexteCellule("5", 0).isEmpty(), false);
  EXPECT_NE(f.TexteCellule("5", 0), "-");

  const auto sombre = [](const QColor& c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; };
  const auto argent = [](const QColor& c) {
    return c.red() > 150 && c.red() < 215 && std::abs(c.red() - c.blue()) < 12 && std::abs(c.red() - c.green()) < 12;
  };
  const auto blanc = [](const QColor& c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; };
  QImage image = KitTest::Rendu(f, "liste-absences-grille");
  const QRect nom = Cellule(f, "1", 0);
  ASSERT_FALSE(nom.isEmpty());
  // The expand mark at the left edge of the name, the bold name and the hours in dark ink.
  const QRect marque(nom.left() + 2, nom.top() + nom.height() / 2 - 5, 9, 10);
  EXPECT_GT(Pixels(image, marque, sombre), 8);
  EXPECT_GT(Pixels(image, Cellule(f, "5", 0), sombre), 5);
  // Without substitutes the course can be replaced: the replacement cell is white.
  const QRect remplace = Cellule(f, "6", 0);
  EXPECT_GT(Pixels(image, remplace, blanc), remplace.width() * remplace.height() / 2);

  // A click on the name expands the row: six detail rows, their names in silver.
  const QRect interne = f.CelluleListe("1", 0);
  QTest::mouseClick(f.ListeAbsences->ListeInterne(), Qt::LeftButton, {}, interne.center());
  QApplication::processEvents();
  ASSERT_EQ(f.ListeAbsences->RowCount(), 8);
  image = KitTest::Rendu(f, "liste-absences-grille-deployee");
  const QRect detail = Cellule(f, "1", 1);
  EXPECT_GT(Pixels(image, detail, argent), 5);
  EXPECT_EQ(Pixels(image, detail.adjusted(12, 0, 0, 0), sombre), 0);
  EXPECT_EQ(f.Liste().Ligne(1)->Cours != 0, true);
  // The detail row's week goes to the grid when it is clicked on its dates.
  const TLigneListeAbsences d = *f.Liste().Ligne(1);
  QTest::mouseClick(f.ListeAbsences->ListeInterne(), Qt::LeftButton, {}, f.CelluleListe("4", 1).center());
  QApplication::processEvents();
  EXPECT_EQ(f.Saisie->Modele().Domaine(), d.Semaines);

  // Deleting: a detail row deletes nothing; on the main row No keeps the absence, Yes deletes
  // it with its rows.
  static int reponse = mrNo;
  CrochetAfficherMessage = [](bool, const std::string&, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int,
                              int, int, bool) { return reponse; };
  reponse = mrYes;
  EXPECT_FALSE(f.SupprimerLigne(1));
  reponse = mrNo;
  EXPECT_FALSE(f.SupprimerLigne(0));
  EXPECT_EQ(AbsencesDeRessource(base, GA_AbsProfesseur, prof).size(), 1u);
  reponse = mrYes;
  EXPECT_TRUE(f.SupprimerLigne(0));
  EXPECT_TRUE(AbsencesDeRessource(base, GA_AbsProfesseur, prof).empty());
  EXPECT_EQ(f.ListeAbsences->RowCount(), 1);
  CrochetAfficherMessage = nullptr;
  selection.Initialiser();
}

TEST_F(ListeAbsencesGrilleFenetre, EnConsultationSansLeDroitLesMotifsSontCachesEtRienNeSeSupprime) {
  const std::uint32_t prof = ecole.Professeurs[0];
  const TPlacesAnnuelles places(base);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerAbsence(base, GA_AbsProfesseur, prof, maladie, places.PlaceAnnuelle(0, 3), places.PlaceAnnuelle(1, 3),
                           true, &r));
  Liberer(r);
  auto& selection = SelectionsParGenre()[GenreAffichageProfesseurs].SelectionReference;
  selection.Initialiser();
  selection.Ajouter(prof);
  TFicheGrilleAbsences f(base);
  f.resize(900, 640);
  f.ControlePrincipal()->setGeometry(f.rect());
  f.Entrer();
  EXPECT_GE(f.ListeAbsences->NumeroColonne("3"), 0);
  EXPECT_FALSE(f.TexteCellule("3", 0).isEmpty());
  EXPECT_FALSE(f.TexteAide("3", 0).isEmpty());
  EXPECT_FALSE(f.InfoFantome(0).isEmpty());
  // Reasons are health data: a reader without the right sees neither status nor reason.
  TApplicationEssai application;
  application.Consultation = true;
  InstallerApplicationKit(&application);
  f.Actualiser(0);
  EXPECT_LT(f.ListeAbsences->NumeroColonne("2"), 0);
  EXPECT_LT(f.ListeAbsences->NumeroColonne("3"), 0);
  EXPECT_TRUE(f.TexteCellule("3", 0).isEmpty());
  for (const char* c : {"2", "3"}) EXPECT_TRUE(f.TexteAide(c, 0).isEmpty()) << c;
  EXPECT_FALSE(f.TexteAide("4", 0).isEmpty());
  EXPECT_EQ(f.ListeAbsences->RowCount(), 2);
  static int reponse = mrYes;
  CrochetAfficherMessage = [](bool, const std::string&, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int,
                              int, int, bool) { return reponse; };
  EXPECT_FALSE(f.SupprimerLigne(0));
  EXPECT_FALSE(f.Liste().SupprimerLigne(f.Liste().NumeroLigne(0), true));
  EXPECT_EQ(AbsencesDeRessource(base, GA_AbsProfesseur, prof).size(), 1u);
  CrochetAfficherMessage = nullptr;
  InstallerApplicationKit(nullptr);
  selection.Initialiser();
}

}  // namespace
}  // namespace brevanor::test
