// The archive windows, headless: the progress window over every other window (its text and its
// gauge read at computed points), and the search window over a folder holding a school built
// through the orders, its archive and copies: the results painted in their columns, a sort by a
// click on a title, the selected base opened, a file deleted with the Delete key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "admin/archives/ArchivesZip.h"
#include "admin/archives/OutilsArchives.h"
#include "admin/archivewindows/FicheZip.h"
#include "admin/archivewindows/RechercheFichiersFenetre.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/RouvrirBases.h"

namespace brevanor {
namespace {

// How many pixels of the rectangle differ from the colour.
int EncreArchives(const QImage& image, const QRect& r, QRgb fond) {
  int n = 0;
  for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x) n += image.pixel(x, y) != fond;
  return n;
}

QRect DansFenetre(QWidget* w, QWidget* fenetre) { return QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size()); }

class FicheZipEssai : public KitTest {};

TEST_F(FicheZipEssai, TheProgressWindowShowsItsTextAndGaugeAndDisablesTheOtherWindows) {
  QWidget principale;
  principale.resize(300, 200);
  principale.show();
  std::unique_ptr<TFicheZip> f(TFicheZip::Creer());
  EXPECT_FALSE(f->AvecTitre());
  f->SetTexte(QStringLiteral("Compactage de la base en cours ..."));
  f->show();
  QApplication::processEvents();
  EXPECT_FALSE(principale.isEnabled());
  f->StatusBar(50);
  EXPECT_EQ(f->ProgressBar1->Value(), 50);
  f->StatusBar(140);
  EXPECT_EQ(f->ProgressBar1->Value(), 100);
  f->StatusBar(50);
  EXPECT_EQ(f->Panel2->Caption, QString("BREVANOR"));
  const QImage image = KitTest::Rendu(*f, "admin-archives-progression");
  // The picture, the caption and the text are painted; the gauge's done half differs from the
  // half still to do.
  const QRect logo = DansFenetre(f->Image1, f.get());
  EXPECT_GT(EncreArchives(image, logo, image.pixel(logo.topLeft())), 200);
  const QRect texte = DansFenetre(f->Panel1, f.get()).adjusted(3, 3, -3, -3);
  EXPECT_GT(EncreArchives(image, texte, image.pixel(texte.topLeft())), 50);
  const QRect jauge = DansFenetre(f->ProgressBar1, f.get());
  const QPoint fait(jauge.left() + jauge.width() / 4, jauge.center().y());
  const QPoint reste(jauge.left() + jauge.width() * 3 / 4, jauge.center().y());
  EXPECT_NE(image.pixel(fait), image.pixel(reste));
  f->hide();
  EXPECT_TRUE(principale.isEnabled());
}

class RechercheFenetreEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    essai::EcouterMessagesArchives(contexte, Messages, Reponse);
    std::filesystem::create_directories(Dossier / "annee" / "archives");
    TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "annee" / "ecole.ZOK");
    essai::TEcoleConstruite ecole;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 2, 2, 2, 2), ecole)) << ecole.Erreur;
    TResultat* r = base->Enregistrer();
    ASSERT_EQ(r, nullptr) << r->Message();
    // The save's own backup and companions are not the files of this test.
    for (const auto& e : std::filesystem::directory_iterator(Dossier / "annee"))
      if (e.is_regular_file() && e.path().filename() != "ecole.ZOK") std::filesystem::remove(e.path());
    ASSERT_TRUE(EcrireArchive(Dossier / "annee" / "archives" / "ecole.ZIP",
                              std::vector<std::filesystem::path>{Dossier / "annee" / "ecole.ZOK"})
                    .Reussi());
    std::filesystem::copy_file(Dossier / "annee" / "ecole.ZOK", Dossier / "annee" / "archives" / "ecole_0101.arch");
    essai::EcrireTout(Dossier / "vieille.BAK", "sauvegarde");
  }
  std::vector<std::string> Messages;
  std::int32_t Reponse = 6;
  essai::TDossierEssaiArchives Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
};

TEST_F(RechercheFenetreEssai, TheResultsArePaintedSortedByATitleClickAndTheSelectedBaseOpens) {
  std::unique_ptr<TRechercheFichiers> f(TRechercheFichiers::Creer(contexte));
  f->DefinirLecteurs({TMontage{QString::fromStdString(Dossier.Chemin.string()), false},
                      TMontage{QStringLiteral("/media/cle"), true}});
  ASSERT_EQ(f->Modele().Lecteurs, std::vector<std::string>{Dossier.Chemin.string()});
  std::vector<std::string> ouvertes;
  f->Modele().OuvrirBase = [&](const std::string& chemin) {
    ouvertes.push_back(chemin);
    return true;
  };
  f->show();
  QApplication::processEvents();
  EXPECT_EQ(f->Caption().toStdString(), "Rechercher : Fichiers nommés " + Dossier.Chemin.string() + "/*.ZOK");
  EXPECT_EQ(f->GroupBox1->Caption(), QString(" Recherche de fichiers "));
  EXPECT_FALSE(f->OuvrirFichier->isEnabled());
  EXPECT_FALSE(f->Arreter->isEnabled());

  f->ComboRech->setEditText(QStringLiteral("*.*"));
  QTest::mouseClick(f->Rechercher, Qt::LeftButton);
  QApplication::processEvents();
  // Every file, sorted by name; the status counts them.
  std::vector<std::string> noms;
  for (std::size_t l = 0; l < f->Modele().Lignes.size(); ++l) noms.push_back(f->Modele().TexteCellule(l, TColonneRecherche::Nom));
  EXPECT_EQ(noms, (std::vector<std::string>{"ecole_0101.arch", "ecole.ZIP", "ecole.ZOK", "vieille.BAK"}));
  EXPECT_EQ(f->PanelTrouve->Caption, QString("4 fichier(s) trouvé(s), 3 dossier(s) parcouru(s)"));
  EXPECT_EQ(f->ListeRecherche->RowCount(), 5);
  EXPECT_TRUE(f->Rechercher->isEnabled());

  const QImage image = KitTest::Rendu(*f, "admin-archives-recherche");
  TZoKStringList* liste = f->ListeRecherche->ListeInterne();
  const auto cellule = [&](int c, int r) {
    const TRect t = f->ListeRecherche->RectangleDeCellule(c, r);
    return QRect(liste->mapTo(f.get(), QPoint(t.Left, t.Top)), liste->mapTo(f.get(), QPoint(t.Right - 1, t.Bottom - 1)));
  };
  // The title row and the names are painted; a size is written at the right of its cell.
  const QRect titre = cellule(0, 0);
  EXPECT_GT(EncreArchives(image, titre.adjusted(1, 1, -1, -1), 0xFFE0E0E0), 20);
  const QRect nom = cellule(0, 2);
  EXPECT_GT(EncreArchives(image, nom.adjusted(1, 1, -1, -1), 0xFFFFFFFF), 20);
  const QRect taille = cellule(2, 1);
  const QRect gaucheTaille(taille.left() + 1, taille.top() + 1, taille.width() / 3, taille.height() - 2);
  const QRect droiteTaille(taille.right() - taille.width() / 3, taille.top() + 1, taille.width() / 3 - 1, taille.height() - 2);
  EXPECT_EQ(EncreArchives(image, gaucheTaille, 0xFFFFFFFF), 0);
  EXPECT_GT(EncreArchives(image, droiteTaille, 0xFFFFFFFF), 5);

  // A click on the title "Taille" sorts by size: the backup first.
  const TRect t = f->ListeRecherche->RectangleDeCellule(2, 0);
  QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint((t.Left + t.Right) / 2, (t.Top + t.Bottom) / 2));
  QApplication::processEvents();
  EXPECT_EQ(f->Modele().TexteCellule(0, TColonneRecherche::Nom), "vieille.BAK");

  // The archive is no base: "Ouvrir" stays disabled; the base is opened through the program.
  f->ListeRechercheClick(1);  // the zip, smaller than the base and its copy
  EXPECT_EQ(f->Modele().TexteCellule(1, TColonneRecherche::Nom), "ecole.ZIP");
  EXPECT_FALSE(f->OuvrirFichier->isEnabled());
  const std::size_t ligneBase = f->Modele().TexteCellule(2, TColonneRecherche::Nom) == "ecole.ZOK" ? 2 : 3;
  f->ListeRechercheClick(static_cast<int>(ligneBase));
  EXPECT_TRUE(f->OuvrirFichier->isEnabled());
  const QImage choisie = KitTest::Rendu(*f, "admin-archives-recherche-selection");
  const QRect ligne = cellule(0, static_cast<int>(ligneBase) + 1);
  EXPECT_GT(EncreArchives(choisie, ligne.adjusted(1, 1, -1, -1), 0xFFFFFFFF), ligne.width() * ligne.height() / 2);
  QTest::mouseClick(f->OuvrirFichier, Qt::LeftButton);
  EXPECT_EQ(ouvertes, std::vector<std::string>{(Dossier / "annee" / "ecole.ZOK").string()});
  EXPECT_EQ(f->ModalResult, 1);
}

TEST_F(RechercheFenetreEssai, TheDeleteKeyAsksThenDeletesTheFileAndItsRow) {
  std::unique_ptr<TRechercheFichiers> f(TRechercheFichiers::Creer(contexte));
  f->DefinirLecteurs({TMontage{QString::fromStdString(Dossier.Chemin.string()), false}});
  f->show();
  f->ComboRech->setEditText(QStringLiteral("*.BAK"));
  f->RechercherClick();
  ASSERT_EQ(f->Modele().Lignes.size(), 1u);
  // A click on the row, then the Delete key on the list.
  TZoKStringList* liste = f->ListeRecherche->ListeInterne();
  const TRect r = f->ListeRecherche->RectangleDeCellule(0, 1);
  QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  ASSERT_EQ(f->Modele().Selection, std::optional<std::size_t>(0));
  EXPECT_TRUE(f->OuvrirFichier->isEnabled());
  QTest::keyClick(liste, Qt::Key_Delete);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Voulez-vous supprimer ce fichier ?\n" + (Dossier / "vieille.BAK").string());
  EXPECT_FALSE(std::filesystem::exists(Dossier / "vieille.BAK"));
  EXPECT_TRUE(f->Modele().Lignes.empty());
  EXPECT_EQ(f->ListeRecherche->RowCount(), 1);
  EXPECT_TRUE(std::filesystem::exists(Dossier / "annee" / "ecole.ZOK"));
}

TEST_F(RechercheFenetreEssai, AWindowClosedWhileItSearchesStopsTheWalk) {
  std::unique_ptr<TRechercheFichiers> f(TRechercheFichiers::Creer(contexte));
  f->DefinirLecteurs({TMontage{QString::fromStdString(Dossier.Chemin.string()), false}});
  f->show();
  f->Modele().TraiterMessages = [&f] { f->hide(); };
  f->RechercherClick();
  EXPECT_EQ(f->Modele().DossiersParcourus, 1u);
  EXPECT_NE(f->PanelTrouve->Caption.indexOf(QStringLiteral("recherche arrêtée")), -1);
  EXPECT_TRUE(f->Rechercher->isEnabled());
}

}  // namespace
}  // namespace brevanor
