// The GEP correspondence list and the GEP services list, headless, on a school built through
// the product's orders with GEP records made by their orders: rows, cells and buttons read at
// computed points of the painted window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "exchange/windows/FichesGEP.h"
#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/gep/SelecRessourcesGEP.h"
#include "exchange/windows/OutilsFenetresGEP.h"
#include "model/administration/ConstantesGEP.h"
#include "model/administration/ModalitesGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/courses/Mef.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/FichierReseau.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

// These tests open the GEP windows on the inherited fixture's base, drive them by mouse clicks or
// direct calls, then check both the lists' contents and the pixels of a rendered image. Records
// are created before the window that shows them is constructed. The painted lists give cell
// rectangles in their own coordinates, so these are shifted to the window's before the image is
// read. An image is a snapshot: a test that clicks and then checks colours has to render again.
class FichesGEPEssai : public essai::TFenetresGEPEssai {
 protected:
  // How many pixels of the rectangle differ from the colour.
  static int Autres(const QImage& image, const QRect& r, QRgb couleur) {
    int n = 0;
    // QRect's right() and bottom() are the last pixels inside, hence the inclusive bounds: top 10
    // and height 5 read rows 10 to 14. The comparison is exact, so a blended text edge counts as
    // different, and an empty rectangle counts 0.
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) != couleur ? 1 : 0;
    return n;
  }
  static QRect Dans(QWidget* fenetre, TListePeinteGEP* liste, const QRect& r) {
    // Only the corner is mapped, since moving from a child to its window is a plain shift that
    // keeps the size. The list must be a descendant of the window for mapTo to work.
    return QRect(liste->mapTo(fenetre, r.topLeft()), r.size());
  }
};

TEST_F(FichesGEPEssai, TheSubjectListShowsItsLinksAndItsButtonsFollowTheSelection) {
  const std::uint32_t g = MatiereGEP("AAA", "Zoologie");
  ASSERT_TRUE(gep::MettreEnCorrespondanceMatiere(base, ecole.Matieres[0], Etablissement, g));
  TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Matieres, Etablissement);
  // The selection window is answered "cancel": it records the kind it was opened for.
  std::vector<gep::TGenreSelecGEP> ouvertes;
  // This must be set before the click below, which goes through it. It answers false and never
  // writes the number it is handed, so the link made above should still be g at the end.
  f.Fenetre = [&](gep::TSelecRessourcesGEP& source, std::uint32_t&) {
    ouvertes.push_back(source.GenreSelec());
    return false;
  };
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.Titre->Caption(), QString("Correspondances avec GEP"));
  EXPECT_FALSE(f.BtnCorrespondance->isEnabled());
  EXPECT_TRUE(f.BtnAjouter->isEnabled());
  EXPECT_FALSE(f.BtnRemplacer->isEnabled());
  const auto& lignes = f.Modele().Lignes();
  ASSERT_EQ(lignes.size(), 3u);
  int liee = -1, libre = -1;
  // Each index keeps the last row of its kind and stays at -1 if there is none, which the two
  // assertions then catch. With GEP values g, 0, 0, liee is 0 and libre is 2.
  for (int l = 0; l < 3; ++l) (lignes[l].GEP != 0 ? liee : libre) = l;
  ASSERT_GE(liee, 0);
  ASSERT_GE(libre, 0);
  const QImage image = KitTest::Rendu(f, "exchange-gep-matieres");
  // The linked row writes its GEP code; the unlinked row's GEP cells stay white.
  const QRect codeLie = Dans(&f, f.ListeGEP, f.ListeGEP->Cellule(3, liee).adjusted(1, 1, -1, -2));
  // The trimmed edges, one pixel on three sides and two at the bottom, matter most here: the free
  // cell must count exactly 0, so a single border pixel would fail the check.
  const QRect codeLibre = Dans(&f, f.ListeGEP, f.ListeGEP->Cellule(3, libre).adjusted(1, 1, -1, -2));
  EXPECT_GT(Autres(image, codeLie, qRgb(255, 255, 255)), 0);
  EXPECT_EQ(Autres(image, codeLibre, qRgb(255, 255, 255)), 0);
  // The base's cells in the list's background, right of their text.
  const QRect nom = f.ListeGEP->Cellule(1, libre);
  const QPoint fondBase = f.ListeGEP->mapTo(&f, QPoint(nom.right() - 3, nom.center().y()));
  EXPECT_EQ(image.pixel(fondBase), VersQColor(0xEBDDD2).rgb());
  // The header's two rows are painted.
  EXPECT_GT(Autres(image, Dans(&f, f.ListeGEP, f.ListeGEP->Cellule(3, -2).adjusted(2, 2, -2, -2)),
                   VersQColor(clBtnFace).rgb()),
            0);

  // A click on the linked row's GEP cell chooses it and asks for its correspondence.
  const QRect cellule = f.ListeGEP->Cellule(4, liee);
  QTest::mouseClick(f.ListeGEP, Qt::LeftButton, {}, cellule.center());
  EXPECT_TRUE(f.BtnCorrespondance->isEnabled());
  EXPECT_EQ(f.BtnCorrespondance->Caption(), QString("Mettre à jour la correspondance avec la matière GEP"));
  // Exactly one entry is expected: showing and painting the window must not have asked for a
  // correspondence, only the click.
  EXPECT_EQ(ouvertes, (std::vector<gep::TGenreSelecGEP>{gep::TGenreSelecGEP::Matiere}));
  EXPECT_EQ(gep::MatiereGEPDeMatiere(base, ecole.Matieres[0], Etablissement), g);  // cancelled: kept
  const QImage choisie = KitTest::Rendu(f, "exchange-gep-matieres-choisie");
  EXPECT_EQ(choisie.pixel(f.ListeGEP->mapTo(&f, QPoint(cellule.right() - 3, cellule.center().y()))),
            VersQColor(0xC08040).rgb());
}

TEST_F(FichesGEPEssai, OnAReadOnlyBaseTheButtonsAreDisabledAndTheCellsPlain) {
  // The mode is kept because the same base serves a second, writable window later in this test.
  const std::uint8_t mode = base->GetModeOuverture();
  base->DefinirModeOuverture(GOF_LectureSeule);
  TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Classes, Etablissement);
  f.show();
  // A row is selected so that the disabled button can be put down to the opening mode; without a
  // selection it would be disabled on a writable base too.
  f.SelectionnerLigne(1);
  QApplication::processEvents();
  EXPECT_FALSE(f.BtnCorrespondance->isEnabled());
  EXPECT_EQ(f.Modele().Lignes().size(), ecole.Classes.size());
  const QImage image = KitTest::Rendu(f, "exchange-gep-classes-lecture-seule");
  const QRect nom = f.ListeGEP->Cellule(0, 0);
  EXPECT_EQ(image.pixel(f.ListeGEP->mapTo(&f, QPoint(nom.right() - 3, nom.center().y()))), qRgb(255, 255, 255));
  // The disabled button's caption is drawn lighter than an enabled one's.
  base->DefinirModeOuverture(mode);
  // Same kind of list and same selected row as the first window, built only once the mode is
  // restored, so that the button's state is what differs between the two images.
  TFicheListeCorrespondancesGEP actif(base, gep::TGenreListeGEP::Classes, Etablissement);
  actif.show();
  actif.SelectionnerLigne(1);
  QApplication::processEvents();
  ASSERT_TRUE(actif.BtnCorrespondance->isEnabled());
  const QImage autre = KitTest::Rendu(actif, "exchange-gep-classes");
  // Measured in the first window but used to read both images, which relies on the two windows
  // having the same layout.
  const QRect bouton(f.BtnCorrespondance->mapTo(&f, QPoint(0, 0)), f.BtnCorrespondance->size());
  int differents = 0;
  // The margins keep the comparison inside the button's edge. For a height of 20 starting at 0,
  // bottom() is 19 and rows 3 to 15 are read.
  for (int y = bouton.top() + 3; y < bouton.bottom() - 3; ++y)
    for (int x = bouton.left() + 3; x < bouton.right() - 3; ++x) differents += image.pixel(x, y) != autre.pixel(x, y);
  EXPECT_GT(differents, 0);
}

TEST_F(FichesGEPEssai, TheServicesListShowsItsTreeAndTheWeeksInRedWhenTheyDiffer) {
  DeuxServices();
  TypeConstanteGEP c;
  c.NombreSemainesAnnuelles = 20;  // not the school year's weeks
  // The constants must exist before the window is built: on a base without them the weeks panel
  // stays hidden, as a later test checks.
  ASSERT_TRUE(CreerConstanteGEPSurModele(base, c, nullptr));
  TFicheAffListeServiceGep f(base, Etablissement);
  f.show();
  QApplication::processEvents();
  // A discipline row, a teacher row, two services.
  ASSERT_EQ(f.ListeServiceGEP->NombreLignes(), 4);
  // Texte takes the column first, then the row. Row 0 is the discipline, row 1 the teacher, rows 2
  // and 3 the services, so Texte(3, 2) is column 3 of the first service.
  EXPECT_EQ(f.ListeServiceGEP->Texte(0, 0), "Sans discipline");
  EXPECT_EQ(f.ListeServiceGEP->Texte(5, 0), "8");
  EXPECT_EQ(f.ListeServiceGEP->Texte(1, 1), "MARTIN Luc");
  EXPECT_EQ(f.ListeServiceGEP->Texte(3, 2), "3A");
  EXPECT_TRUE(f.PanelNombreSemainesGEP->isVisible());
  EXPECT_EQ(f.PanelNbSemainesGEP->Caption(), QString("20"));
  EXPECT_TRUE(f.LabelRougeSIDifferentAlternance->isVisible());
  const QImage image = KitTest::Rendu(f, "exchange-gep-services");
  const QRect discipline = f.ListeServiceGEP->Cellule(6, 0);
  EXPECT_EQ(image.pixel(f.ListeServiceGEP->mapTo(&f, QPoint(discipline.right() - 2, discipline.center().y()))),
            VersQColor(0xD8E8F0).rgb());
  EXPECT_GT(Autres(image, Dans(&f, f.ListeServiceGEP, f.ListeServiceGEP->Cellule(2, 3).adjusted(1, 1, -1, -2)),
                   VersQColor(0xF4FAFC).rgb()),
            0);
  // The number of weeks is written in red.
  const QRect nombre(f.PanelNbSemainesGEP->mapTo(&f, QPoint(0, 0)), f.PanelNbSemainesGEP->size());
  int rouges = 0;
  for (int y = nombre.top(); y < nombre.bottom(); ++y)
    for (int x = nombre.left(); x < nombre.right(); ++x) {
      const QColor px(image.pixel(x, y));
      // The thresholds leave room for text blended with its background. Pure red passes, black
      // fails on its red part, and white fails on its green and blue.
      rouges += px.red() > 150 && px.green() < 100 && px.blue() < 100 ? 1 : 0;
    }
  EXPECT_GT(rouges, 0);

  // A click on the teacher row closes his services; 80 weeks are stored as 53.
  QTest::mouseClick(f.ListeServiceGEP, Qt::LeftButton, {}, f.ListeServiceGEP->Cellule(1, 1).center());
  // Of the four rows, the discipline and the teacher remain; the two services under him are
  // hidden.
  EXPECT_EQ(f.ListeServiceGEP->NombreLignes(), 2);
  f.ValiderSemaines(80);
  EXPECT_EQ(f.PanelNbSemainesGEP->Caption(), QString("53"));
}

TEST_F(FichesGEPEssai, TheLevelButtonsShowTheTreeDownToTheirLevelKeptForTheNextDisplay) {
  DeuxServices();
  // The level is static and outlives the windows, so it would leak into later tests that expect
  // the full tree. A destructor puts back 2 even when a failed assertion leaves the test early.
  struct TRemettreNiveau {
    ~TRemettreNiveau() { TFicheAffListeServiceGep::NiveauCourant = 2; }
  } remettre;
  TFicheAffListeServiceGep f(base, Etablissement);
  f.show();
  QApplication::processEvents();
  ASSERT_EQ(f.ListeServiceGEP->NombreLignes(), 4);
  EXPECT_EQ(f.BtnGEPNiv[0]->toolTip(), QString("Afficher les disciplines"));
  f.BtnGEPNiv[0]->Cliquer();
  // Level 0 leaves the discipline row alone; below, level 1 adds the teacher for 2 rows and level
  // 2 the two services for 4.
  EXPECT_EQ(f.ListeServiceGEP->NombreLignes(), 1);
  EXPECT_EQ(TFicheAffListeServiceGep::NiveauCourant, 0);
  EXPECT_TRUE(f.BtnGEPNiv[0]->Down());
  EXPECT_FALSE(f.BtnGEPNiv[2]->Down());
  (void)KitTest::Rendu(f, "exchange-gep-services-niveau1");
  // The level stays for the next display; its own button again does nothing.
  TFicheAffListeServiceGep suivante(base, Etablissement);
  // This window is never shown: its constructor alone must already have applied the static level
  // left by the first window.
  EXPECT_EQ(suivante.ListeServiceGEP->NombreLignes(), 1);
  suivante.BtnGEPNiv[0]->Cliquer();
  EXPECT_EQ(suivante.ListeServiceGEP->NombreLignes(), 1);
  suivante.BtnGEPNiv[1]->Cliquer();
  EXPECT_EQ(suivante.ListeServiceGEP->NombreLignes(), 2);
  EXPECT_TRUE(suivante.ListeServiceGEP->Grasse(1));
  suivante.BtnGEPNiv[2]->Cliquer();
  EXPECT_EQ(suivante.ListeServiceGEP->NombreLignes(), 4);
}

TEST_F(FichesGEPEssai, ABaseWithoutConstantsShowsNoWeeksPanel) {
  TFicheAffListeServiceGep f(base, Etablissement);
  f.show();
  QApplication::processEvents();
  // The window has to be shown first, because isVisible() is false for any child of a hidden
  // window and the check would then prove nothing.
  EXPECT_FALSE(f.PanelNombreSemainesGEP->isVisible());
  EXPECT_EQ(f.ListeServiceGEP->NombreLignes(), 0);
}

TEST_F(FichesGEPEssai, TheSelectedSubjectsMefsReadTheirElectionModes) {
  const std::uint32_t g = MatiereGEP("LATIN", "Latin");
  TypeMEFGEP mef;
  EcrireTexteCourt(&mef.Code, 6, "3GEN");
  EcrireTexteCourt(&mef.Code2, 5, "103");
  ASSERT_TRUE(CreerMEFGEPSurModele(base, mef));
  // This reads the table's current record, so it must come right after the creation, before
  // anything else moves that position.
  const std::uint32_t m = NumeroCourantTable(TableMEFGEP(base));
  // The three relations share the same subject and MEF and differ only in their mode. The list
  // must therefore show one row, with the three modes joined in a single cell, not three rows.
  for (std::uint8_t modalite : {5, 1, 3}) ASSERT_TRUE(TRelationMatiereMEFGEP::Creer(base, g, m, modalite));
  TFicheAffListeMatiereGEP f(base, Etablissement);
  f.show();
  QApplication::processEvents();
  ASSERT_EQ(f.ListeMatiereGEP->NombreLignes(), 1);
  // Having a subject in the first list is not enough: the MEF list stays empty until that subject
  // is selected by the click.
  EXPECT_EQ(f.ListeMatiereMEFS->NombreLignes(), 0);
  QTest::mouseClick(f.ListeMatiereGEP, Qt::LeftButton, {}, f.ListeMatiereGEP->Cellule(1, 0).center());
  ASSERT_EQ(f.ListeMatiereMEFS->NombreLignes(), 1);
  EXPECT_EQ(f.ListeMatiereMEFS->Texte(0, 0), "3GEN");
  EXPECT_EQ(f.ListeMatiereMEFS->Texte(1, 0), "103");
  EXPECT_EQ(f.ListeMatiereMEFS->Texte(2, 0), "S, F, X");
  EXPECT_EQ(f.ListeMatiereMEFS->Entete(2, 0), "Modalités");
  const QImage image = KitTest::Rendu(f, "exchange-gep-matieres-mef");
  // The modes are painted in their cell, which the selected subject's row is not.
  const QRect modes(f.ListeMatiereMEFS->mapTo(&f, f.ListeMatiereMEFS->Cellule(2, 0).topLeft()),
                    f.ListeMatiereMEFS->Cellule(2, 0).size() - QSize(1, 2));
  int encre = 0;
  // The rectangle was already cut by one column at the right and two rows at the bottom, so the
  // inclusive bounds stay off those edges. Anything not pure white counts as ink.
  for (int y = modes.top(); y <= modes.bottom(); ++y)
    for (int x = modes.left(); x <= modes.right(); ++x) encre += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
  EXPECT_GT(encre, 0);
  const QRect choisie = f.ListeMatiereGEP->Cellule(1, 0);
  // Read three pixels in from the right edge, so that the row's background is sampled and not the
  // subject's name.
  EXPECT_EQ(image.pixel(f.ListeMatiereGEP->mapTo(&f, QPoint(choisie.right() - 3, choisie.center().y()))),
            VersQColor(0xC08040).rgb());
}

}  // namespace
}  // namespace brevanor
