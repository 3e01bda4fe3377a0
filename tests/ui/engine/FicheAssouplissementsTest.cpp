// The softening windows opened headless over a product base built through the orders, the
// engine installed on it: the rows of the constraints the base holds in the form's order, their
// locks and texts as painted, the margins written to the base's softening set, the cancel that
// puts the set back, and the subject choice that the lock of a subject softening opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/OrdresAssouplissement.h"
#include "engine/constraints/softenings/RelationsAssouplissementMatiere.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/constraints/subjects/FicheJoursGarantis.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/engine/FicheAssouplissements.h"
#include "ui/engine/FicheAssouplissementsParMatiere.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;

namespace {

class TApplicationAssouplissementsEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

QString assoupTraduit(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return QString::fromStdString(t);
}

class FicheAssouplissementsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The fonts are found before the settings folder moves: the font library reads its own
    // configuration under the same folder, and a folder without it loses memory there.
    (void)QFontMetrics(QApplication::font()).height();
    reglages = std::make_unique<TReglagesTemporaires>();
    base = essai::OuvrirBaseProduitEssai(contexte, reglages->Dossier() / "ecole.ZOK");
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    Skin.ChargerSkin();
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    ApplicationKit.Skin = &Skin;
    InstallerApplicationKit(&ApplicationKit);
  }
  void TearDown() override {
    Fiche.reset();
    Donnees.reset();
    Services.reset();
    InstallerApplicationKit(nullptr);
    LibererMoteurBase(contexte, 0);
    base = nullptr;
    KitTest::TearDown();
  }
  // A small school: teachers with a maximum of hours a day unless told otherwise.
  void Ecole(std::uint32_t maxHeuresProfesseurs) {
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(12, 4, 4, 3, 4);
    d.MaxHeuresParJourProfesseur = maxHeuresProfesseurs;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
  }
  // Constraints of several families, each made through its order: subjects 1 and 2 not the
  // same day and 4 never straight after 3 in class 1, a maximum of hours a day for class 2.
  void ContraintesDePlusieursFamilles() {
    const std::uint32_t classe = ecole.Classes[0];
    for (std::uint32_t m : ecole.Matieres)
      if (!TRelationClasseMatiere::Existe(base, classe, m)) ASSERT_TRUE(TRelationClasseMatiere::Creer(base, classe, m, 1));
    ASSERT_TRUE(TContrainteMatiereClasse::Creer(base, classe, ecole.Matieres[0], ecole.Matieres[1], 1, 0, false, false));
    ASSERT_TRUE(TContrainteMatiereClasse::Creer(base, classe, ecole.Matieres[2], ecole.Matieres[3],
                                                IncompatibiliteSuccession, 0, false, false));
    const std::uint32_t classe2 = ecole.Classes[1];
    ASSERT_TRUE(TRessourcesTempsTravailBase(contexte, 0).Ecrire(2, ChampTempsTravail::MaxHeuresParJour,
                                                                 std::span(&classe2, 1), 8));
  }
  TJeuDAssouplissements& Jeu() { return *AssouplissementsDeLaBase(contexte, 0); }
  TFicheAssouplissements& Ouvrir() {
    Services = std::make_unique<TServicesApplicationCalcul>(Application, contexte, 0);
    Donnees = std::make_unique<TDonneesAssouplissementsBase>(*Services);
    Fiche.reset(TFicheAssouplissements::Creer(contexte, 0, Jeu(), *Donnees, Matieres, &Skin));
    Fiche->show();
    return *Fiche;
  }
  std::vector<std::pair<int, int>> Lignes() const {
    std::vector<std::pair<int, int>> l;
    for (const TLigneContrainte& x : Fiche->Modele().LignesContraintes) l.emplace_back(x.Type, x.Genre);
    return l;
  }
  int Ligne(std::uint8_t type, std::uint8_t genre) const {
    const auto l = Lignes();
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i] == std::pair<int, int>(type, genre)) return static_cast<int>(i);
    return -1;
  }
  // A control's rectangle in the window's coordinates.
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  // A cell of the list in the window's coordinates.
  QRect Cellule(int colonne, int ligne) const {
    const TRect r = Fiche->ListeContraintes->RectangleDeCellule(colonne, ligne);
    return QRect(Fiche->ListeContraintes->mapTo(Fiche.get(), QPoint(r.Left, r.Top)), QSize(r.Largeur(), r.Hauteur()));
  }
  static int Pixels(const QImage& image, const QRect& zone, const std::function<bool(QRgb)>& test) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y < r.top() + r.height(); ++y)
      for (int x = r.left(); x < r.left() + r.width(); ++x) n += test(image.pixel(x, y));
    return n;
  }
  static int Sombres(const QImage& image, const QRect& zone) {
    return Pixels(image, zone, [](QRgb p) { return qGray(p) < 96; });
  }
  static int Rouges(const QImage& image, const QRect& zone) {
    return Pixels(image, zone, [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; });
  }

  std::unique_ptr<TReglagesTemporaires> reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TBVbsSkinData Skin;
  struct TApplicationKitSkin : TApplicationEssai {
    TBVbsSkinData* SkinPrincipale() const override { return Skin; }
    TBVbsSkinData* Skin = nullptr;
  } ApplicationKit;
  TApplicationAssouplissementsEssai Application;
  TDonneesAssouplissementMatieresBase Matieres{contexte, 0};
  std::unique_ptr<TServicesApplicationCalcul> Services;
  std::unique_ptr<TDonneesAssouplissementsBase> Donnees;
  std::unique_ptr<TFicheAssouplissements> Fiche;
};

}  // namespace

// The constraints of the base give their rows in the form's order; switched on, the list shows
// them with the locks of the inactive softenings and their texts, the panel of the selected row
// under it; a margin chosen in a box is written to the base's softening set.
TEST_F(FicheAssouplissementsTest, LignesDesContraintesPresentesVerrousEtMarges) {
  Ecole(6);
  ContraintesDePlusieursFamilles();
  TFicheAssouplissements& f = Ouvrir();
  EXPECT_EQ(f.Caption(), assoupTraduit("FicAssouplissementsDeContraintes"));
  EXPECT_EQ(f.RadioButtonAvecAssoup->Caption(), assoupTraduit("FicAssouplissementsAssouplissement"));
  EXPECT_EQ(Lignes(), (std::vector<std::pair<int, int>>{{15, 2}, {14, 2}, {4, 0}, {4, 2}}));
  // No violation recorded: the set is off, the explanation in place of the list.
  EXPECT_FALSE(Jeu().AvecAssouplissement);
  EXPECT_TRUE(f.RadioButtonSansAssoup->Checked());
  EXPECT_TRUE(f.RadioButtonAvecAssoup->isEnabled());
  EXPECT_TRUE(f.PanelMemoInactifs->isVisible());
  EXPECT_FALSE(f.ListeContraintes->isVisible());
  EXPECT_FALSE(f.BtnValeursStandards->isVisible());

  f.RadioButtonAvecAssoup->Click();
  EXPECT_TRUE(Jeu().AvecAssouplissement);
  EXPECT_TRUE(f.ListeContraintes->isVisible());
  EXPECT_FALSE(f.PanelMemoInactifs->isVisible());
  EXPECT_TRUE(f.Panneaux[PanneauSansSelection]->isVisible());
  // The teachers' maximum hours switched on by its lock, then selected: its panel, its box.
  const int prof = Ligne(4, 0);
  f.CliquerLigne(prof, true);
  TAssouplissement* a = Jeu().ChercherAssouplissement(4, 0, MotAnnee);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->Actif());
  f.ListeContraintes->SelectionnerLigne(prof + 1);
  f.ListeContraintes->SignalerSelection();
  EXPECT_TRUE(f.Panneaux[3]->isVisible());
  EXPECT_FALSE(f.Panneaux[PanneauSansSelection]->isVisible());
  TBVbsSkinComboBox* heures = f.Boite(BoiteAssouplissement::MaxHProf);
  const std::uint32_t h = GrilleDeNumero(contexte, 0).PasParHeure;
  ASSERT_EQ(heures->count(), static_cast<int>(3 * h));
  EXPECT_TRUE(heures->isEnabled());
  heures->setCurrentIndex(heures->count() - 1);
  emit heures->activated(heures->count() - 1);
  EXPECT_EQ(a->Seuil(), static_cast<std::int8_t>(3 * h));
  EXPECT_EQ(f.Modele().LibelleLigne(static_cast<std::size_t>(prof)),
            TModeleAssouplissements::TextesPanneau(3)[0] + " (" + heures->itemText(heures->count() - 1).toStdString() + ")");
  // The maximum of constraints softened per resource offers one per row at least.
  EXPECT_EQ(f.ComboMaxContraintes->count(), 4);

  const QImage image = KitTest::Rendu(f, "FicheAssouplissements");
  // The locks of the inactive rows, none on the active one; every row's text.
  for (int l = 0; l < 4; ++l) {
    EXPECT_EQ(Rouges(image, Cellule(0, l)) > 4, l != prof) << "lock of row " << l;
    const QRect texte = Cellule(1, l);
    const QRgb fond = image.pixel(texte.right() - 1, texte.center().y());
    EXPECT_GT(Pixels(image, texte, [fond](QRgb p) { return p != fond; }), 20) << "text of row " << l;
  }
  EXPECT_GT(Sombres(image, Zone(f.LibellesPanneaux[3][0])), 20) << "the panel's title is painted";
  EXPECT_GT(Sombres(image, Zone(f.RadioButtonAvecAssoup)), 20);
  EXPECT_GT(Sombres(image, Zone(f.BoutonAnnuler)), 10);
}

// Cancelled, the window puts the set back as it found it; confirmed, it keeps the changes.
TEST_F(FicheAssouplissementsTest, AnnulerLaisseLeJeuIntactValiderGarde) {
  Ecole(6);
  ContraintesDePlusieursFamilles();
  Jeu().AvecAssouplissement = true;
  const TEtatJeuAssouplissements avant = EtatJeuAssouplissements(Jeu());
  {
    TFicheAssouplissements& f = Ouvrir();
    f.CliquerLigne(Ligne(4, 0), true);
    f.CliquerLigne(Ligne(4, 2), true);
    f.BtnValeursStandards->Cliquer();
    f.ComboMaxContraintes->setCurrentIndex(3);
    emit f.ComboMaxContraintes->activated(3);
    f.RadioButtonSansAssoup->Click();
    ASSERT_NE(EtatJeuAssouplissements(Jeu()), avant);
    f.BoutonAnnuler->Cliquer();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.ModalResult, 2);
    EXPECT_EQ(EtatJeuAssouplissements(Jeu()), avant);
  }
  TFicheAssouplissements& f = Ouvrir();
  f.CliquerLigne(Ligne(4, 0), true);
  const TEtatJeuAssouplissements change = EtatJeuAssouplissements(Jeu());
  ASSERT_NE(change, avant);
  f.BoutonValider->Cliquer();
  EXPECT_EQ(f.ModalResult, 1);
  EXPECT_EQ(EtatJeuAssouplissements(Jeu()), change);
}

// A base without any softenable constraint: no row, and softening cannot be chosen.
TEST_F(FicheAssouplissementsTest, SansContrainteAssouplissableRienAChoisir) {
  Ecole(0);
  TFicheAssouplissements& f = Ouvrir();
  EXPECT_TRUE(Lignes().empty());
  EXPECT_FALSE(f.RadioButtonAvecAssoup->isEnabled());
  EXPECT_FALSE(f.ComboMaxContraintes->isEnabled());
}

// The lock of the subject incompatibilities opens the subject choice: left without a checked
// subject the softening stays off; a subject checked for the class softens it, the relation
// made in the base; cancelling the softening window takes the relation back.
TEST_F(FicheAssouplissementsTest, LeVerrouDesMatieresOuvreLeChoixParClasse) {
  Ecole(6);
  ContraintesDePlusieursFamilles();
  Jeu().AvecAssouplissement = true;
  TFicheAssouplissements& f = Ouvrir();
  const int incomp = Ligne(15, 2);
  int ouvertures = 0;
  const auto choisir = [&](bool cocher) {
    Ensuite([&, cocher] {
      TFicheAssouplissementParMatiere* choix = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = dynamic_cast<TFicheAssouplissementParMatiere*>(w); c != nullptr && c->isVisible()) choix = c;
      if (choix == nullptr) {
        ADD_FAILURE() << "the subject choice is not open";
        return;
      }
      ++ouvertures;
      EXPECT_EQ(choix->Caption(), assoupTraduit("FicAssouplissementParMatiereTitre"));
      EXPECT_EQ(choix->PanelLabelMatieres->Caption(), assoupTraduit("FicAssouplissementParMatiereIncompatibilitesAssouplies"));
      ASSERT_EQ(choix->Modele().ListeClasses.size(), 1u);  // the class of the incompatibility
      EXPECT_EQ(choix->ListeClasses->RowCount(), 2);
      choix->ListeClasses->SelectionnerLigne(1);
      choix->ListeClasses->ListeInterne()->SignalerSelection();
      EXPECT_EQ(choix->Modele().ListeMatieres.size(), 2u);
      if (cocher) {
        choix->BasculerLigne(0);
        EXPECT_EQ(choix->Modele().ListeMatieres[0].Etat, 2);
        EXPECT_EQ(choix->ListeMatieres->LibelleSelection.Libelle->text(), "1");
        const QImage image = KitTest::Rendu(*choix, "FicheAssouplissementParMatiere");
        const TRect r = choix->ListeMatieres->RectangleDeCellule(0, 1);
        const QRect coche(choix->ListeMatieres->ListeInterne()->mapTo(choix, QPoint(r.Left, r.Top)),
                          QSize(r.Largeur(), r.Hauteur()));
        EXPECT_GT(Pixels(image, coche, [](QRgb p) { return qGreen(p) > 100 && qRed(p) < 100 && qBlue(p) < 100; }), 4)
            << "the green check";
      }
      choix->ButtonValider->Cliquer();
    });
  };
  choisir(false);
  f.CliquerLigne(incomp, true);
  EXPECT_EQ(ouvertures, 1);
  TAssouplissement* a = Jeu().ChercherAssouplissement(15, 2, MotAnnee);
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->Actif());
  EXPECT_TRUE(f.Modele().Verrou(static_cast<std::size_t>(incomp)));
  choisir(true);
  f.CliquerLigne(incomp, true);
  EXPECT_EQ(ouvertures, 2);
  EXPECT_TRUE(a->Actif());
  EXPECT_TRUE(ExisteRelationDuDiagnostic(base, 15));
  f.BoutonAnnuler->Cliquer();
  EXPECT_FALSE(a->Actif());
  EXPECT_FALSE(ExisteRelationDuDiagnostic(base, 15));
}

// The help button carries the application's text of the softening topic and opens it.
TEST_F(FicheAssouplissementsTest, LeBoutonDAideOuvreLeSujetDesAssouplissements) {
  Ecole(6);
  struct TGardeAide {
    TServicesAide Avant = ServicesAide;
    ~TGardeAide() { ServicesAide = Avant; }
  } garde;
  std::vector<std::string> ouverts;
  ServicesAide.TitreAide = [](const std::string& sujet) { return "Aide : " + sujet; };
  ServicesAide.AfficherAide = [&](const std::string& sujet) { ouverts.push_back(sujet); };
  TFicheAssouplissements& f = Ouvrir();
  EXPECT_EQ(f.BoutonAideAssouplissement->toolTip(), "Aide : MficheAssouplirLesContraintes");
  f.BoutonAideAssouplissement->Cliquer();
  EXPECT_EQ(ouverts, std::vector<std::string>{"MficheAssouplirLesContraintes"});
}
