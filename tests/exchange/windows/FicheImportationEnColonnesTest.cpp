// The column import dialog, headless, on a school built through the orders: the kinds in their
// combo, the preview's heads and its corrected cell read in the painting at the cells' computed
// places, the planning's preview after its choice, and a run through the import button with
// its gauge, the closing report and the settings saved at closing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "core/objects/Traduction.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "exchange/EssaisEchange.h"
#include "exchange/windows/FicheImportationEnColonnes.h"
#include "exchange/windows/FrameVisuImportation.h"
#include "exchange/windows/HintFormate.h"
#include "ui/kit/controls/Hints.h"
#include "model/people/Salles.h"
#include "netbase/ControleBase.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Images.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include <QPainter>

namespace brevanor {
namespace {

struct TApplicationFicheImportEssai final : IApplicationImportationColonnes {
  bool PrevisionServices() override { return true; }
  std::string TextePressePapiers() override { return PressePapiers; }
  IProgressionEchange* OuvrirJauge() override {
    ++Ouvertures;
    return &Jauge;
  }
  void FermerJauge() override { ++Fermetures; }
  std::string PressePapiers;
  essai::TJaugeEssai Jauge;
  int Ouvertures = 0, Fermetures = 0;
};

class FicheImportationEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-fiche-import-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 2, 1, 1, 1), ecole))
        << ecole.Erreur;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
    essai::RetenirMessages(contexte, &Messages);
  }
  void TearDown() override {
    essai::RetenirMessages(contexte, nullptr);
    if (base != nullptr) LibererMoteurBase(contexte, base->GetNumero());
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  std::unique_ptr<TFicheImportationEnColonnes> Fiche(const std::string& texte) {
    std::unique_ptr<TFicheImportationEnColonnes> f(TFicheImportationEnColonnes::Creer(base, application));
    f->LireOptions(options.get());
    application.PressePapiers = texte;
    EXPECT_TRUE(f->Modele().PrendrePressePapiers());
    f->show();
    f->FormShow();
    QApplication::processEvents();
    return f;
  }
  // A cell of the preview's grid in the dialog's coordinates.
  static QRect Cellule(QWidget& f, TFrameVisuImportationCommune& v, int c, int r) {
    return VersQRect(v.AffListe->RectangleDeCellule(c, r)).translated(v.AffListe->ListeInterne()->mapTo(&f, QPoint(0, 0)));
  }
  static int Rouges(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor p = image.pixelColor(x, y);
        n += p.red() > 180 && p.green() < 90 && p.blue() < 90 ? 1 : 0;
      }
    return n;
  }
  static int Encre(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
      for (int x = r.left() + 2; x < r.right() - 1; ++x) n += qGray(image.pixel(x, y)) < 130 ? 1 : 0;
    return n;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TApplicationFicheImportEssai application;
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  std::vector<std::string> Messages;
};

TEST_F(FicheImportationEssai, LesGenresEtLApercuDuFichier) {
  auto noeud = CreerPossede<TProprietes>();
  noeud->Modifier("1", ValeurPropChaine("CODE"));
  noeud->Modifier("2", ValeurPropChaine("LIBELLE"));
  noeud->Modifier("3", ValeurPropChaine("COULEUR"));
  options->Modifier("TImportEnColonnesMatiere", ValeurPropProprietes(std::move(noeud)));
  const std::string avant = essai::OctetsEnregistres(base, Dossier / "ecole.ZOK");
  auto f = Fiche("PHYSIQUE\tPhysique\t12\r\nHIST\tHistoire\trouge\r\n");
  // The eight kinds, the subjects chosen for the display of genre 0.
  ASSERT_EQ(f->CBChoixDonnees->count(), 8);
  EXPECT_EQ(f->CBChoixDonnees->currentIndex(), 0);
  EXPECT_EQ(f->CBChoixDonnees->itemText(0).toStdString(), TexteTraduit("FicImporMatieres"));
  EXPECT_TRUE(f->SelTab->Checked());
  EXPECT_FALSE(f->CBChampPremiereLigne->Checked());
  EXPECT_FALSE(f->ComboLignesIgnorees->isEnabled());
  EXPECT_EQ(f->EditSepRessource->text(), "+");
  auto* visu = dynamic_cast<TFrameVisuImportationEnColonnes*>(f->Visualisation);
  ASSERT_NE(visu, nullptr);
  EXPECT_EQ(visu->parentWidget(), f->PanelFondVisualisation);
  ASSERT_EQ(visu->AffListe->ColCount(), 3);
  ASSERT_EQ(visu->AffListe->RowCount(), 3);
  EXPECT_EQ(visu->Modele().TexteEntete("2"), "* " + f->Modele().Import()->ChampParNom("LIBELLE")->LibelleCourt);
  const QImage image = KitTest::Rendu(*f, "exchange-fiche-importation");
  // The three heads written in black; the code cut to its width red, the sound label of its
  // line not; the line whose colour is no integer refused, red in every cell.
  for (int c = 0; c < 3; ++c) {
    EXPECT_GT(Encre(image, Cellule(*f, *visu, c, 0)), 0) << c;
    EXPECT_EQ(Rouges(image, Cellule(*f, *visu, c, 0)), 0) << c;
    EXPECT_GT(Rouges(image, Cellule(*f, *visu, c, 2)), 0) << c;
  }
  EXPECT_GT(Rouges(image, Cellule(*f, *visu, 0, 1)), 0);
  EXPECT_EQ(Rouges(image, Cellule(*f, *visu, 1, 1)), 0);
  EXPECT_GT(Encre(image, Cellule(*f, *visu, 1, 1)), 0);
  // Larger, the preview takes the room and the buttons stay under it at the right; never
  // smaller than at first.
  const QSize taille = f->size();
  const QRect apercu = f->PanelFondVisualisation->geometry();
  f->resize(taille + QSize(200, 120));
  QApplication::processEvents();
  EXPECT_EQ(f->PanelFondVisualisation->width(), apercu.width() + 200);
  EXPECT_EQ(f->PanelFondVisualisation->height(), apercu.height() + 120);
  EXPECT_EQ(visu->size(), f->PanelFondVisualisation->size());
  EXPECT_EQ(f->BtnFermer->geometry().right(), f->PanelFondVisualisation->geometry().right());
  EXPECT_EQ(f->PanelLocalisationFichierImport->width(), f->PanelFondVisualisation->width());
  EXPECT_GT(f->BtnFermer->y(), f->PanelFondVisualisation->geometry().bottom());
  EXPECT_LT(f->BtnFermer->geometry().bottom(), f->height());
  EXPECT_EQ(f->minimumSize(), taille);
  (void)KitTest::Rendu(*f, "exchange-fiche-importation-agrandie");
  f->resize(taille);
  QApplication::processEvents();
  EXPECT_EQ(f->PanelFondVisualisation->geometry(), apercu);
  // The kinds' combo over the options group does not overlap it.
  EXPECT_LE(f->CBChoixDonnees->geometry().bottom(), f->PanelLocalisationFichierImport->geometry().top());
  EXPECT_LE(f->PanelFondVisualisation->geometry().bottom(), f->BtnImporter->geometry().top());

  // The planning: its frame, its two leading columns and the hours after them.
  f->CBChoixDonnees->setCurrentIndex(f->Modele().IndiceGenre("TImportEnColonnesPlanning"));
  QApplication::processEvents();
  auto* planning = dynamic_cast<TFrameVisuImportationPlanning*>(f->Visualisation);
  ASSERT_NE(planning, nullptr);
  EXPECT_GT(planning->AffListe->ColCount(), 2 + 3);
  EXPECT_EQ(planning->Modele().Affichees()[0], "1");
  EXPECT_EQ(planning->Modele().Affichees()[2], "3");  // the first hour proposed from the third column
  const QImage imagePlanning = KitTest::Rendu(*f, "exchange-fiche-importation-planning");
  EXPECT_GT(Encre(imagePlanning, Cellule(*f, *planning, 0, 1)), 0);
  // Over the heads of an hour the cursor says that a double click acts; elsewhere the arrow.
  ASSERT_TRUE(planning->AffListe->OnMouseMove);
  const auto curseur = [&](int c, int r) {
    const QRect z = VersQRect(planning->AffListe->RectangleDeCellule(c, r));
    planning->AffListe->OnMouseMove(planning->AffListe, {}, z.center().x(), z.center().y());
    return planning->AffListe->ListeInterne()->cursor().shape();
  };
  EXPECT_EQ(curseur(2, 0), Qt::BitmapCursor);
  EXPECT_EQ(curseur(2, 1), Qt::BitmapCursor);
  EXPECT_EQ(curseur(2, 2), Qt::ArrowCursor);
  EXPECT_EQ(curseur(0, 1), Qt::ArrowCursor);
  EXPECT_EQ(essai::OctetsEnregistres(base, Dossier / "ecole.ZOK"), avant);
}

TEST_F(FicheImportationEssai, LeMenuDesChampsEtLImageDeTri) {
  auto noeud = CreerPossede<TProprietes>();
  noeud->Modifier("1", ValeurPropChaine("CODE"));
  options->Modifier("TImportEnColonnesMatiere", ValeurPropProprietes(std::move(noeud)));
  auto f = Fiche("PHYS\tPhysique\r\n");
  auto* visu = dynamic_cast<TFrameVisuImportationEnColonnes*>(f->Visualisation);
  ASSERT_NE(visu, nullptr);
  const QImage image = KitTest::Rendu(*f, "exchange-fiche-importation-menu");
  // The picture of the head menu, 25 pixels left of each head's right edge, 4 below its top.
  const QImage& tri = visu->TriCurseur;
  ASSERT_FALSE(tri.isNull());
  for (int c = 0; c < 2; ++c) {
    const QRect tete = Cellule(*f, *visu, c, 0);
    const QPoint origine(tete.left() + tete.width() - TFrameVisuImportationCommune::DecalageTriCurseur, tete.top() + 4);
    int opaques = 0, pareils = 0;
    for (int y = 0; y < tri.height(); ++y)
      for (int x = 0; x < tri.width(); ++x) {
        if (qAlpha(tri.pixel(x, y)) != 255) continue;
        ++opaques;
        pareils += (image.pixel(origine + QPoint(x, y)) & 0xFFFFFF) == (tri.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
      }
    EXPECT_GT(opaques, 0);
    EXPECT_EQ(pareils, opaques) << c;
  }
  // The menu of the second head: the mandatory label without column in red with its asterisk,
  // the code that has a column in bold.
  ASSERT_TRUE(visu->CliquerCellule(1, 0, false));
  TBVPopupMenu* menu = visu->PopupChoixColonne;
  const TImportationEnColonnes* import = f->Modele().Import();
  QAction *libelle = nullptr, *code = nullptr;
  for (QAction* a : menu->actions()) {
    const QString t = menu->OnCustomText(a);
    if (t.endsWith(QString::fromStdString(import->ChampParNom("LIBELLE")->Libelle))) libelle = a;
    if (t.endsWith(QString::fromStdString(import->ChampParNom("CODE")->Libelle))) code = a;
  }
  ASSERT_NE(libelle, nullptr);
  ASSERT_NE(code, nullptr);
  EXPECT_TRUE(menu->OnCustomText(libelle).startsWith("* "));
  EXPECT_EQ(menu->OnCustomFontColorNonSelected(libelle), 255u);
  EXPECT_EQ(menu->OnCustomStyleColorNonSelected(libelle), 0);
  EXPECT_TRUE(menu->OnCustomText(code).startsWith("  "));
  EXPECT_EQ(menu->OnCustomFontColorNonSelected(code), 0u);
  EXPECT_EQ(menu->OnCustomStyleColorNonSelected(code), fsBold);
  // Drawn: the red item has red ink, the other none.
  const auto rouges = [&](QAction* a) {
    QImage item(220, 21, QImage::Format_ARGB32);
    item.fill(Qt::white);
    QPainter p(&item);
    menu->DessinerItem(p, a, TRect{0, 0, 220, 21}, false);
    p.end();
    KitTest::Enregistrer(item, a == libelle ? "exchange-menu-champ-manquant" : "exchange-menu-champ-associe");
    // The text's pixels are blended with the menu's colour: red where red clearly leads.
    int n = 0;
    for (int y = 0; y < item.height(); ++y)
      for (int x = 0; x < item.width(); ++x) {
        const QColor c = item.pixelColor(x, y);
        n += c.red() > c.green() + 60 && c.red() > c.blue() + 60 ? 1 : 0;
      }
    return n;
  };
  EXPECT_GT(rouges(libelle), 0);
  EXPECT_EQ(rouges(code), 0);
  // Once the label has its column, it is bold and no longer red.
  visu->Choisir(const_cast<TChampImportExport*>(import->ChampParNom("LIBELLE")));
  ASSERT_TRUE(visu->CliquerCellule(1, 0, false));
  for (QAction* a : visu->PopupChoixColonne->actions()) {
    if (!visu->PopupChoixColonne->OnCustomText(a).endsWith(QString::fromStdString(import->ChampParNom("LIBELLE")->Libelle))) continue;
    EXPECT_EQ(visu->PopupChoixColonne->OnCustomFontColorNonSelected(a), 0u);
    EXPECT_EQ(visu->PopupChoixColonne->OnCustomStyleColorNonSelected(a), fsBold);
  }
}

THintManager* fiiHints = nullptr;

TEST_F(FicheImportationEssai, LesCellulesMontrentLeursBullesFormatees) {
  // The preview's list is registered with the application's hint manager while it lives.
  THintManager hints;
  fiiHints = &hints;
  THintManager* (*avant)() = TFrameVisuImportationCommune::GestionnaireHints;
  TFrameVisuImportationCommune::GestionnaireHints = [] { return fiiHints; };
  {
    TFrameVisuImportationEnColonnes frame;
    TFrameVisuImportationPlanning planning;
    EXPECT_EQ(hints.ChoisirFenetreHint(frame.AffListe->ListeInterne()), &ClasseHint<TBVHintArrondiBlancFormate>);
    EXPECT_EQ(hints.ChoisirFenetreHint(planning.AffListe->ListeInterne()), &ClasseHint<TBVHintArrondiBlancFormate>);
  }  // each frame takes its list out of the manager as it goes
  TFrameVisuImportationCommune::GestionnaireHints = avant;
  fiiHints = nullptr;
}

TEST_F(FicheImportationEssai, LaPlaceDuDialogueEstGardee) {
  InitialiserRegistre(VersionProgrammeBase(), 10);
  const std::string cle = RegistreBase()->GetRacine() + "Windows";
  RegistreBase()->EcrireValeur(cle, "TFicheImportationEnColonnes", "");
  QRect place;
  {
    auto f = Fiche("A\r\n");
    f->move(f->x() + 13, f->y() + 7);
    place = f->geometry();
  }
  std::string valeur;
  EXPECT_TRUE(RegistreBase()->LireValeur(cle, "TFicheImportationEnColonnes", valeur));
  EXPECT_FALSE(valeur.empty());
  {
    auto f = Fiche("A\r\n");
    EXPECT_EQ(f->geometry().topLeft(), place.topLeft()) << valeur;
  }
  RegistreBase()->EcrireValeur(cle, "TFicheImportationEnColonnes", "");
  LibererRegistre();
}

TEST_F(FicheImportationEssai, ImporterPuisFermer) {
  auto noeud = CreerPossede<TProprietes>();
  noeud->Modifier("1", ValeurPropChaine("NOM"));
  options->Modifier("TImportEnColonnesSalle", ValeurPropProprietes(std::move(noeud)));
  const std::string texte = "Atelier\r\nPréau\r\n";
  auto f = Fiche(texte);
  f->CBChoixDonnees->setCurrentIndex(f->Modele().IndiceGenre("TImportEnColonnesSalle"));
  QApplication::processEvents();
  f->BtnImporter->OnClick(f->BtnImporter);
  EXPECT_EQ(f->DerniereFin, TFinImportColonnes::Importe);
  EXPECT_TRUE(TAccesSalles::ChercherParNom(base, "Atelier"));
  EXPECT_TRUE(TAccesSalles::ChercherParNom(base, "Préau"));
  // The gauge ran over the whole text and was closed; the report shown once.
  EXPECT_EQ(application.Ouvertures, 1);
  EXPECT_EQ(application.Fermetures, 1);
  EXPECT_GE(application.Jauge.Maximum, static_cast<std::int64_t>(texte.size()) - 2);
  EXPECT_EQ(application.Jauge.Valeur, application.Jauge.Maximum);
  ASSERT_EQ(Messages.size(), 1u);
  // A forbidden resource separator goes back to the former one, said.
  f->EditSepRessource->setText("{");
  EXPECT_EQ(f->EditSepRessource->text(), "+");
  EXPECT_EQ(Messages.size(), 2u);
  // Closing saves the settings.
  f->SelPointVirgule->SetChecked(true);
  f->BtnFermer->OnClick(f->BtnFermer);
  EXPECT_EQ(f->ModalResult, 1);
  EXPECT_EQ(options->LireChaine("OPTIONS.SEPARATEUR", ""), ";");
  EXPECT_EQ(options->LireChaine("TImportEnColonnesSalle.1", ""), "NOM");
  // An empty clipboard opens nothing.
  application.PressePapiers = "  ";
  EXPECT_FALSE(ImporterEnColonnes(base, application, true, options.get()));
}

}  // namespace
}  // namespace brevanor
