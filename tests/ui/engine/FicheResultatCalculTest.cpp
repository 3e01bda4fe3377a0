// The results window opened headless over a placement base made through the product's orders,
// its result files written by the system's writer and chosen through the kit's file dialog: the
// rows and the chosen row's criteria as painted, the labels of a file of another base, the
// relaunch that opens the calculation window, the print on the kit's printer and the question
// before closing a modified file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/search/OutilsStrategies.h"
#include "netbase/ContexteApplication.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/engine/FicheCalcul.h"
#include "ui/engine/FicheResultatCalcul.h"
#include "ui/engine/OutilsFenetresMoteur.h"

#include <QFileDialog>

using namespace brevanor;
using namespace brevanor::test;

namespace {

class TApplicationResultatsEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

// Run k: k failures, 10 - k teacher gaps, criteria 10k + 1 .. 10k + 9.
TResultatCalcul resultatEssai(std::int32_t k) {
  TResultatCalcul r;
  r.Echecs = k;
  r.EchecsSimples = k;
  r.TrousProfesseurs = 10 - k;
  for (std::size_t i = 0; i < 9; ++i) r.Criteres[i] = 10 * k + static_cast<std::int32_t>(i) + 1;
  return r;
}

class FicheResultatCalculTest : public CalculEssai {
 protected:
  void SetUp() override {
    CalculEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&ApplicationKit);
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
    Services = std::make_unique<TApplicationResultatsProgramme>(contexte, 0);
    CrochetDialogueFichier = [this](QFileDialog& d) -> std::optional<QString> {
      Dialogues.push_back(d.directory().absolutePath().toStdString());
      if (Choix.empty()) return std::nullopt;
      const std::string c = Choix.front();
      Choix.erase(Choix.begin());
      return QString::fromStdString(c);
    };
  }
  void TearDown() override {
    Fiche.reset();
    CrochetDialogueFichier = nullptr;
    EcrireValeurSession("Base RES", "");
    InstallerApplicationKit(nullptr);
    Kit.reset();
    CalculEssai::TearDown();
  }
  // A result file of runs 1 to n from the base of that path, beside the base; its path.
  std::string Fichier(const std::string& nom, std::int32_t n, const std::string& origine) {
    TEnteteResultats e;
    e.DefinirNomBase(origine);
    e.EcritParSerie = true;
    std::vector<TResultatCalcul> runs;
    for (std::int32_t k = 1; k <= n; ++k) runs.push_back(resultatEssai(k));
    std::vector<const TResultatCalcul*> p;
    for (const TResultatCalcul& r : runs) p.push_back(&r);
    const TEmplacementResultats ou = *TEmplacementResultats::Depuis(reglages.Dossier().string(), nom);
    EXPECT_TRUE(EnregistrerFichierResultats(ou, e, p));
    return ou.Chemin();
  }
  TFicheResultatCalcul& Ouvrir() {
    Fiche.reset(TFicheResultatCalcul::Creer(contexte, 0, *Services, nullptr));
    Fiche->show();
    return *Fiche;
  }
  // Opens the window and loads that file through the menu.
  TFicheResultatCalcul& OuvrirFichier(const std::string& chemin) {
    TFicheResultatCalcul& f = Ouvrir();
    Choix.push_back(chemin);
    f.Charger1->trigger();
    return f;
  }
  static QString Texte(const char* cle) { return QString::fromStdString(TexteModele(cle)); }
  // The pixels of that colour (within a small distance) in a zone.
  static int Pixels(const QImage& image, const QRect& zone, const std::function<bool(QColor)>& test) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(QColor(image.pixel(x, y)));
    return n;
  }
  static bool Rouge(QColor c) { return c.red() > 160 && c.green() < 90 && c.blue() < 90; }
  static bool Sombre(QColor c) { return qGray(c.rgb()) < 96 && !Rouge(c); }
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  // The rectangle of a cell of the grid (data row from 1), in the window's coordinates.
  QRect Cellule(TFicheResultatCalcul& f, const std::string& colonne, int ligne) const {
    TBVSkinListe& g = *f.GrilleResultats;
    const TRect r = g.RectangleDeCellule(g.GetRangColonneNommee(colonne) - 1, ligne + g.FixedRows() - 1);
    return QRect(g.ListeInterne()->mapTo(Fiche.get(), QPoint(r.Left, r.Top)), QSize(r.Largeur(), r.Hauteur()));
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationResultatsEssai Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  std::unique_ptr<TApplicationResultatsProgramme> Services;
  std::unique_ptr<TFicheResultatCalcul> Fiche;
  std::vector<std::string> Choix, Dialogues;
};

}  // namespace

// A file of the current base: its rows in the order of the two sort levels (fewest failures
// first), the chosen row's criteria shown in black and the relaunch enabled.
TEST_F(FicheResultatCalculTest, FichierDeLaBaseLignesEtCriteres) {
  const std::string chemin = Fichier("serie.RES", 3, base->GetChemin());
  TFicheResultatCalcul& f = Ouvrir();
  EcrireValeurSession("Base RES", reglages.Dossier().string());
  Choix.push_back(chemin);
  f.Charger1->trigger();
  ASSERT_EQ(Dialogues.size(), 1u);
  EXPECT_EQ(Dialogues[0], QDir(QString::fromStdString(reglages.Dossier().string())).absolutePath().toStdString())
      << "the dialog starts in the session's folder";
  EXPECT_EQ(f.Caption(), Texte("FicrescaResultatsUnMulticalcul"));
  EXPECT_EQ(f.EditNomFicRes->text().toStdString(), chemin);
  EXPECT_EQ(f.GrilleResultats->RowCount(), 2 + 3);
  EXPECT_EQ(f.GrilleResultats->LibelleExtraction.Libelle->text(), "3");
  EXPECT_TRUE(f.Sauvegarder1->isEnabled());
  EXPECT_FALSE(f.Sauvegarderlaselection1->isEnabled());
  EXPECT_FALSE(f.LancerCalcul->isEnabled());
  EXPECT_FALSE(f.LabelsCriteres[0]->isVisible());

  f.GrilleResultats->CliquerLigne(2);
  EXPECT_TRUE(f.LancerCalcul->isEnabled());
  EXPECT_TRUE(f.Sauvegarderlaselection1->isEnabled());
  EXPECT_EQ(f.LabelsCriteres[0]->Caption(), "21") << "run 2: criterion 1";
  EXPECT_EQ(f.LabelsCriteres[7]->Caption(), "29") << "Label8 shows criterion 9";
  EXPECT_TRUE(f.LabelsCriteres[0]->isVisible());
  EXPECT_FALSE(f.LabelsCriteres[3]->isVisible()) << "criterion 4 is never shown";
  EXPECT_EQ(f.GrilleResultats->LibelleSelection.Libelle->text(), "1");

  const QImage image = KitTest::Rendu(f, "FicheResultatCalcul");
  EXPECT_GT(Pixels(image, Zone(f.LabelNomFicBaseZoK), Sombre), 20) << "the base label in black";
  EXPECT_EQ(Pixels(image, Zone(f.FichierEnCours), Rouge), 0);
  EXPECT_GT(Pixels(image, Zone(f.LabelsCriteres[0]), Sombre), 5) << "the criterion's value is painted";
  // Row 1 holds run 1 (one failure): a figure in the failures cell; the selected row 2 in the
  // selection's colour.
  EXPECT_GT(Pixels(image, Cellule(f, "IndiceEchecs", 1), Sombre), 3);
  const QRect choisie = Cellule(f, "IndiceEchecs", 2);
  EXPECT_EQ(QColor(image.pixel(choisie.left() + 2, choisie.top() + 2)),
            VersQColor(f.GrilleResultats->ListeInterne()->CouleurSelection()));

  // Two rows chosen: no criteria, no relaunch.
  f.Toutselectionner1->trigger();
  EXPECT_FALSE(f.LancerCalcul->isEnabled());
  EXPECT_FALSE(f.LabelsCriteres[0]->isVisible());
  EXPECT_EQ(f.GrilleResultats->NombreLignesSelectionnees(), 3);
}

// A file of another base can be browsed, but its labels are red and the relaunch stays off.
TEST_F(FicheResultatCalculTest, FichierDUneAutreBaseLibellesRouges) {
  TFicheResultatCalcul& f = OuvrirFichier(Fichier("autre.RES", 2, "C:\\bases\\Autre college.ZOK"));
  f.GrilleResultats->CliquerLigne(1);
  EXPECT_TRUE(f.LabelsCriteres[0]->isVisible());
  EXPECT_FALSE(f.LancerCalcul->isEnabled());
  const QImage image = KitTest::Rendu(f, "FicheResultatCalculAutreBase");
  EXPECT_GT(Pixels(image, Zone(f.LabelNomFicBaseZoK), Rouge), 20);
  EXPECT_GT(Pixels(image, Zone(f.FichierEnCours), Rouge), 20);
  f.LancerCalcul->OnClick(f.LancerCalcul);
  EXPECT_TRUE(f.isVisible()) << "the disabled relaunch does nothing";

  // The file outlives the window: the next one shows it again, nothing chosen.
  TFicheResultatCalcul& g = Ouvrir();
  EXPECT_EQ(g.EditNomFicRes->text(), "autre.RES");
  EXPECT_EQ(g.GrilleResultats->RowCount(), 2 + 2);
  EXPECT_FALSE(g.LancerCalcul->isEnabled());
  EXPECT_FALSE(g.LabelsCriteres[0]->isVisible());
  EXPECT_TRUE(g.Imprimer1->menuAction()->isEnabled());
}

// Deleting rows marks the file modified: the close then asks to save it; the print of the
// file goes to the kit's printer, that of an empty selection only says there is nothing.
TEST_F(FicheResultatCalculTest, SuppressionImpressionEtFermeture) {
  QTemporaryDir pdf;
  Kit->Imprimante = std::make_shared<TZoKPrinter>(TPiloteImprimantes{
      [] { return std::vector<std::string>{"Laser"}; }, [] { return std::string("Laser"); },
      [](const std::string&) { return 300; }});
  Kit->Imprimante->FichierPdf = pdf.filePath("resultats.pdf").toStdString();
  TFicheResultatCalcul& f = OuvrirFichier(Fichier("serie.RES", 3, base->GetChemin()));

  f.Imprimerlaselection1->trigger();
  ASSERT_EQ(Reponses->Questions.size(), 1u);
  EXPECT_EQ(Reponses->Questions[0], TexteModele("WinPrLstAucuneDonnee"));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Kit->Imprimante->FichierPdf)));
  f.Imprimerlefichier1->trigger();
  QFile document(QString::fromStdString(Kit->Imprimante->FichierPdf));
  ASSERT_TRUE(document.open(QIODevice::ReadOnly));
  const QString octets = QString::fromLatin1(document.readAll());
  EXPECT_TRUE(octets.startsWith("%PDF"));
  EXPECT_EQ(octets.count(QRegularExpression("/Type\\s*/Page[^s]")), 1);

  f.GrilleResultats->CliquerLigne(1);
  Reponses->Script = {ReponseModeleOui};
  f.Supprimerlaselection1->trigger();
  EXPECT_EQ(f.GrilleResultats->RowCount(), 2 + 2);
  EXPECT_EQ(f.GrilleResultats->LibelleExtraction.Libelle->text(), "2");
  Reponses->Questions.clear();
  Reponses->Script = {ReponseModeleNon};
  f.close();
  EXPECT_FALSE(f.isVisible());
  ASSERT_EQ(Reponses->Questions.size(), 1u);
  EXPECT_EQ(Reponses->Questions[0], TexteModele("FicrescaFichierResModifVVEnregistrer"));
}

// The window the command shows: modal, freed once closed; closed by the relaunch, the
// chosen row's criteria are the base's options and the calculation window opens next.
TEST_F(FicheResultatCalculTest, LaRelanceOuvreLaFenetreDeCalcul) {
  const std::string chemin = Fichier("serie.RES", 2, base->GetChemin());
  QPointer<TFicheResultatCalcul> resultats;
  QPointer<TFicheCalcul> calcul;
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheResultatCalcul*>(w); f != nullptr && f->isVisible()) resultats = f;
    ASSERT_FALSE(resultats.isNull());
    EXPECT_TRUE(resultats->EnExecution());
    Choix.push_back(chemin);
    resultats->Charger1->trigger();
    resultats->GrilleResultats->CliquerLigne(1);
    Ensuite([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheCalcul*>(w); f != nullptr && f->isVisible()) calcul = f;
      ASSERT_FALSE(calcul.isNull()) << "the calculation window follows the relaunch";
      calcul->BoutonAnnuler->OnClick(calcul->BoutonAnnuler);
    });
    resultats->LancerCalcul->OnClick(resultats->LancerCalcul);
  });
  EXPECT_TRUE(ExecuterFicheResultatCalcul(Application, contexte, 0, nullptr));
  EXPECT_TRUE(resultats.isNull()) << "freed once closed";
  EXPECT_TRUE(calcul.isNull());
  const TResultatCalcul run = resultatEssai(1);
  const TOptionsCalcul options = OptionsRelanceResultat(CriteresMultiCalcul(contexte), run, OptionsCalculParDefautPays());
  for (std::size_t i = 0; i < options.size(); ++i) EXPECT_EQ(base->Infos().OptionsCalculs[i], options[i]) << i;
  EXPECT_FALSE(ExecuterFicheResultatCalcul(Application, contexte, 2, nullptr));
}

// A sort level moved to another column orders the rows by it; with one step per hour the
// half-hour gaps column is gone and a sort on it changes nothing.
TEST_F(FicheResultatCalculTest, TriEtColonneDesDemiHeures) {
  for (const bool unPas : {false, true}) {
    SCOPED_TRACE(unPas);
    grille.Valeur.LongueurPas = unPas ? 1.0 / 24 : 1.0 / 48;
    TFicheResultatCalcul& f = OuvrirFichier(Fichier("tri.RES", 3, base->GetChemin()));
    EXPECT_EQ(f.GrilleResultats->ColonneVisible("IndiceTrousDemih"), !unPas);
    EXPECT_EQ(f.Modele().Lignes().front().Numero, 1u) << "fewest failures first";
    TBVSkinListe& g = *f.GrilleResultats;
    g.SetColonneTri(1, "IndiceTrousP");
    g.SurTrierColonnes(&g, TriNiveau(1));
    EXPECT_EQ(f.Modele().Lignes().front().Numero, 3u) << "fewest teacher gaps first";
    EXPECT_EQ(g.GetColonneTri(1), "IndiceTrousP");
    const TTableResultats& table = EtatResultatsCalcul(contexte).Table;
    const std::size_t cle = table.Cle1();
    f.Modele().TrierSurColonne(TriNiveau(1), "IndiceTrousDemih");
    EXPECT_EQ(table.Cle1(), unPas ? cle : ColonneTrousDemiHeure - 1);
    f.close();
  }
}
