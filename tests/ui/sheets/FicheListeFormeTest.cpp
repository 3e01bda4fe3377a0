// The list form's shared shape on the class list, built through the program's registration on
// a school built through the product's orders and painted offscreen: the title and counters,
// the cells at their columns' computed places; the requests in consultation, the guarded
// deletion with the zoomed timetable's labels, the catalogue's round trip, the sort fallback,
// the family pop-up and the not-placed panel.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QTest>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/DepotGrilleZoom.h"
#include "ui/resources/EditeurColonnes.h"
#include "ui/resources/FicheListeClasses.h"
#include "ui/resources/FicheListeGroupes.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/sheets/FormeFicheListe.h"

namespace brevanor::test {
namespace {

using TFicheClasses = TFicheListe<TFicheListeClasses>;

// The zoomed timetable with two labelled grids over the screen's left half.
class TGrilleZoomEssai : public IFenetreGrilleZoom {
 public:
  int NombrePanneaux() override { return 2; }
  TRect ZoneClientEcran(int panneau) override { return {0, (panneau - 1) * 100, 400, panneau * 100}; }
  void DonnerGrille(int panneau, std::uint8_t genre, std::uint32_t numero) override { Donnees.push_back({panneau, genre, numero}); }
  void RafraichirPanneau(int) override {}
  struct Don { int Panneau; std::uint8_t Genre; std::uint32_t Numero; };
  std::vector<Don> Donnees;
};

class TDepotEssai : public IContexteDepotGrilleZoom {
 public:
  IFenetreGrilleZoom* GrilleZoom() override { return &Zoom; }
  QPoint PositionSouris() { return Souris; }
  QPoint PositionSourisEcran() override { return Souris; }
  std::uint8_t GenreAffichageCourant() override { return 3; }
  bool PremierSelectionne(std::uint8_t genre, std::uint32_t& element) override {
    const TypeInfosListe& i = SelectionsParGenre()[genre];
    if (i.Selection.Nombre() == 0) return false;
    element = i.Selection.Elements()[0];
    return true;
  }
  bool RessourceElement(std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override {
    genre = 3;
    numero = element;
    return true;
  }
  std::uint8_t GenreRessourceVersGenreGrille(std::uint8_t genre) override { return genre; }
  void DefinirEleveCourant(std::uint32_t) override {}
  TGrilleZoomEssai Zoom;
  QPoint Souris{50, 150};
};

class FicheListeFormeTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    essai::TDescriptionEcole description = essai::DescriptionEcoleSimple(4, 1, 2, 3, 2);
    description.Groupes = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, description, ecole)) << ecole.Erreur;
    ASSERT_EQ(ecole.Groupes.size(), 2u);
    ASSERT_TRUE(SetExtraitTousGenre(base, 2, true));
    listes.Classes = std::make_unique<TContexteListeClasses>(base, listes.Reglages);
    CatalogueColonnesListes() = &catalogue;
    // Rows for the name, the headcount and the rate of the data work group (4); none for the others.
    AjouterLigne("ColClasseNom", 1, 110, 0x07);
    AjouterLigne("ColClasseEff", 2, 50, 0x07);
    AjouterLigne("ColClasseTOP", 3, 50, 0x05);  // allowed, sortable, hidden
    services.GroupeSansComposition = 4;
    services.DeposerSurGrilleZoom = [this] { return DeposerSurGrilleZoom(depot); };
    services.NombreCoursNonPlaces = [this] { return NonPlaces; };
    services.PlusieursGrillesZoom = [this] { return PlusieursGrilles; };
    services.Familles = [] { return std::vector<std::string>{"Générale", "Technologique"}; };
    services.OuvrirMenuFamilles = [this](const std::vector<TEntreeMenuFamilles>& menu, const QPoint&) { Menus.push_back(menu); };
    // The shared not-placed window's stand-in: a panel of its own moved into the page.
    services.IntegrerCoursNonPlaces = [this](QWidget* page, std::function<bool()> multiSelection,
                                             std::function<void()> apresRemplissage) {
      auto* contenu = new TBVSkinPanel(page);
      contenu->setGeometry(0, 0, page->width(), page->height());
      SetAlign(contenu, alClient);
      PagesNonPlaces.push_back(page);
      MultiSelection = std::move(multiSelection);
      ApresRemplissage = std::move(apresRemplissage);
    };
    services.LibererCoursNonPlaces = [this] { ++Liberations; };
    EnregistrerFichesListes([this] { return &listes; }, services);
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  }
  void TearDown() override {
    fiche.reset();
    hote.reset();
    RetirerFichesListes();
    CatalogueColonnesListes() = nullptr;
    listes.Classes.reset();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  void AjouterLigne(const char* id, std::int32_t position, std::int32_t largeur, std::uint8_t options) {
    TLigneCatalogueColonne l;
    l.Genre = 4;
    l.NumeroListe = listescatalogue::Classes;
    l.Identifiant = id;
    l.NumeroColonne = position;
    l.Options = options;
    l.Largeurs.fill(largeur);
    l.TitreCourt = l.TitreLong = std::string(id).substr(9);  // "Nom", "Eff", "TOP"
    ASSERT_TRUE(catalogue.Ajouter(l));
  }
  // The class list made by the displays' builder, installed into a host with the long title
  // and the not-placed panel.
  void Ouvrir(std::uint16_t options = 2 | 8) {
    fiche.reset();
    hote = std::make_unique<QWidget>();
    hote->resize(520, 300);
    QWidget* w = ConstruireFiche("TFicheListeClasses");
    fiche.reset(dynamic_cast<TFicheClasses*>(w));
    ASSERT_NE(fiche, nullptr);
    fiche->Liste()->SetBVSkinData(&skin);
    fiche->Installer(hote.get(), options);
    TRect zone{0, 0, 520, 300};
    fiche->Forme.PanneauFenetre->setGeometry(VersQRect(zone));
    fiche->Forme.Disposer();
    fiche->Liste()->ListeInterne()->SetDefaultRowHeight(18);
    fiche->Actualiser(0);
    hote->show();
  }
  TBVSkinListe& Liste() { return *fiche->Liste(); }
  QRect Cellule(int rang, int ligne) {
    return VersQRect(Liste().RectangleDeCellule(rang, ligne)).translated(Liste().ListeInterne()->mapTo(hote.get(), QPoint(0, 0)));
  }
  static bool Sombre(QRgb p) { return qGray(p) < 110; }
  // Dark pixels' horizontal extent inside a rectangle.
  static std::pair<int, int> Etendue(const QImage& image, const QRect& r) {
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (Sombre(image.pixel(x, y))) {
          g = std::min(g, x);
          d = std::max(d, x + 1);
        }
    return {g, d};
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TApplicationEssai application;
  TContexteListes listes;
  TCatalogueColonnesMemoire catalogue;
  TServicesFichesListes services;
  TDepotEssai depot;
  TBVbsSkinData skin;
  std::int32_t NonPlaces = 3;
  bool PlusieursGrilles = false;
  std::vector<std::vector<TEntreeMenuFamilles>> Menus;
  std::vector<QWidget*> PagesNonPlaces;
  std::function<bool()> MultiSelection;
  std::function<void()> ApresRemplissage;
  int Liberations = 0;
  std::unique_ptr<QWidget> hote;
  std::unique_ptr<TFicheClasses> fiche;
};

TEST_F(FicheListeFormeTest, OuverteParLaRegistrationPeinteAuxPointsCalcules) {
  Ouvrir();
  ASSERT_EQ(fiche->NombreLignesClasses(), 3u);
  EXPECT_EQ(fiche->Forme.PanneauFenetre->parentWidget(), hote.get());
  EXPECT_EQ(fiche->Forme.PanneauTitre->Caption(), QString::fromUtf8("Liste des classes"));
  EXPECT_EQ(fiche->Forme.LibelleExtraction->Caption(), "3 / 3");
  EXPECT_EQ(fiche->Forme.LibelleSelection->Caption(), "0");
  // The catalogue's order and widths: name (110) then headcount (50); the hidden rate is not
  // shown; the columns without row keep their design widths after them.
  EXPECT_EQ(Liste().GetNomColonneAffichee(1), "ColClasseNom");
  EXPECT_EQ(Liste().GetNomColonneAffichee(2), "ColClasseEff");
  EXPECT_EQ(Liste().GetLargeurColonneNommee("ColClasseNom"), 110);
  EXPECT_FALSE(Liste().ColonneVisible("ColClasseTOP"));
  EXPECT_EQ(Liste().GetLargeurColonneNommee("ColClasseJEG"), 82);
  EXPECT_EQ(Liste().GetRangColonneNommee("ColClasseFamille"), 3);
  EXPECT_EQ(Liste().GetRangColonneNommee("ColClasseInfos"), 23);  // the 23rd class column
  Liste().SelectionnerLigne(fiche->LigneDElement(fiche->ElementDeLigne(2)));
  fiche->Forme.Compter();
  EXPECT_EQ(fiche->Forme.LibelleSelection->Caption(), "1");

  const QImage image = KitTest::Rendu(*hote, "fiche-liste-classes");
  const QFontMetrics m(Liste().ListeInterne()->font());
  for (int ligne = 1; ligne <= 3; ++ligne) {
    const TValeurCelluleClasse v = fiche->ValeurCellule(0, ligne);
    ASSERT_FALSE(v.Texte.empty());
    const QRect r = Cellule(0, ligne).adjusted(1, 1, -1, -1);
    const auto [g, d] = Etendue(image, r);
    if (ligne == 2) continue;  // the selected row is drawn in the selection's colours
    EXPECT_NEAR(g, r.left() + 2, 2) << v.Texte;
    EXPECT_NEAR(d - g, m.horizontalAdvance(QString::fromStdString(v.Texte).trimmed()), 3) << v.Texte;
  }
  // The catalogue's titles in the title row, centred.
  const QRect titreNom = Cellule(0, 0).adjusted(2, 2, -2, -2);
  const QRgb fondTitre = image.pixel(titreNom.topLeft());
  int gt = titreNom.right() + 1, dt = titreNom.left();
  for (int y = titreNom.top(); y <= titreNom.bottom(); ++y)
    for (int x = titreNom.left(); x <= titreNom.right(); ++x)
      if (image.pixel(x, y) != fondTitre) {
        gt = std::min(gt, x);
        dt = std::max(dt, x + 1);
      }
  ASSERT_LT(gt, dt);
  EXPECT_NEAR((gt + dt) / 2, titreNom.center().x(), 3);
  // The counters are drawn where their labels lie in the title bar.
  const QLabel& compteur = *fiche->Forme.LibelleExtraction;
  const QRect zone(compteur.mapTo(hote.get(), QPoint(0, 0)), compteur.size());
  const auto [g, d] = Etendue(image, zone);
  EXPECT_NEAR(d, zone.right() + 1, 4);
  EXPECT_NEAR(d - g, QFontMetrics(compteur.font()).horizontalAdvance("3 / 3"), 3);
  // The not-placed panel under the list with its count.
  ASSERT_TRUE(fiche->Forme.PanneauCoursNonPlaces->isVisible());
  EXPECT_EQ(fiche->Forme.TabCoursNonPlaces->Caption(), QString::fromUtf8("Cours non placés 3"));
  EXPECT_LE(Liste().mapTo(hote.get(), QPoint(0, Liste().height())).y(),
            fiche->Forme.PanneauCoursNonPlaces->mapTo(hote.get(), QPoint(0, 0)).y());
}

TEST_F(FicheListeFormeTest, ConsultationRefuseCreationModificationSuppression) {
  application.Consultation = true;
  Ouvrir();
  // Whatever the design options hold.
  Liste().SetZoKOptions(Liste().ZoKOptions() | AvecCreation | AvecModification | AvecSuppression);
  EXPECT_FALSE(Liste().SurRequeteCreation(nullptr, {0, 1}));
  EXPECT_FALSE(Liste().SurRequeteModification(nullptr, {0, 1}));
  EXPECT_FALSE(Liste().SurRequeteSuppression(nullptr, {0, 1}));
  int suppressions = 0;
  fiche->Forme.SupprimerSelection = [&] { ++suppressions; };
  depot.Souris = {600, 600};  // over no label
  Liste().SurSuppression(nullptr);
  EXPECT_EQ(suppressions, 0);
  application.Consultation = false;
  EXPECT_TRUE(Liste().SurRequeteCreation(nullptr, {0, 1}));
  // A work group where the class list is not editable (services: 6) refuses as consultation.
  services.GroupeSansComposition = 6;
  Ouvrir();
  EXPECT_FALSE(Liste().SurRequeteModification(nullptr, {0, 1}));
  EXPECT_EQ(Liste().ZoKOptions() & (AvecCreation | AvecModification | AvecSuppression), 0);
}

TEST_F(FicheListeFormeTest, LignesDeposeesSurUnLibelleDuZoomNeSuppriment) {
  Ouvrir();
  int suppressions = 0;
  fiche->Forme.SupprimerSelection = [&] { ++suppressions; };
  Liste().SelectionnerLigne(1);
  fiche->Forme.NotifierSelection(false);
  const std::uint32_t element = fiche->ElementDeLigne(1);
  // Dropped on the second grid's label: that grid shows the class, nothing deleted.
  Liste().SurSuppression(nullptr);
  ASSERT_EQ(depot.Zoom.Donnees.size(), 1u);
  EXPECT_EQ(depot.Zoom.Donnees[0].Panneau, 2);
  EXPECT_EQ(depot.Zoom.Donnees[0].Numero, element);
  EXPECT_EQ(suppressions, 0);
  // Dropped elsewhere: offered for deletion.
  depot.Souris = {600, 600};
  Liste().SurSuppression(nullptr);
  EXPECT_EQ(suppressions, 1);
  EXPECT_EQ(depot.Zoom.Donnees.size(), 1u);
}

TEST_F(FicheListeFormeTest, SuppressionDuGenreSeulementHorsDesLibelles) {
  // The registered class list deletes through the class kind: its refusal or its question is
  // put only when the rows are dropped outside the zoomed timetable's labels.
  Ouvrir();
  Liste().SelectionnerLigne(1);
  fiche->Forme.NotifierSelection(false);
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo};
  Liste().SurSuppression(nullptr);
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_EQ(depot.Zoom.Donnees.size(), 1u);
  depot.Souris = {600, 600};
  Liste().SurSuppression(nullptr);
  EXPECT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(fiche->NombreLignesClasses(), 3u);
  // In consultation the kind is not even asked.
  application.Consultation = true;
  Liste().SurSuppression(nullptr);
  EXPECT_EQ(messages.Messages.size(), 1u);
}

TEST_F(FicheListeFormeTest, ColonneDeplaceeEtRetailleeRevientApresRelecture) {
  Ouvrir();
  Liste().SetLargeurColonneNommee("ColClasseEff", 77);
  Liste().SurTailleColonneChangee(nullptr, Liste().NumeroColonne("ColClasseEff"));
  Liste().SetRangColonne("ColClasseEff", 1);
  Liste().SetRangColonne("ColClasseNom", 2);
  Liste().OnColumnMoved(nullptr, 2, 1);
  // A column without a row writes nothing.
  Liste().SetLargeurColonneNommee("ColClasseJEG", 200);
  Liste().SurTailleColonneChangee(nullptr, Liste().NumeroColonne("ColClasseJEG"));
  EXPECT_EQ(catalogue.Nombre(), 3u);
  Ouvrir();
  EXPECT_EQ(Liste().GetNomColonneAffichee(1), "ColClasseEff");
  EXPECT_EQ(Liste().GetNomColonneAffichee(2), "ColClasseNom");
  EXPECT_EQ(Liste().GetLargeurColonneNommee("ColClasseEff"), 77);
  EXPECT_EQ(Liste().GetLargeurColonneNommee("ColClasseJEG"), 82);
}

TEST_F(FicheListeFormeTest, TriSurColonneMasqueeEtMenuFamilles) {
  Ouvrir();
  fiche->Forme.CritereTri = ColClasseTOP;  // hidden in the catalogue
  fiche->Forme.AppliquerCatalogueColonnes();
  EXPECT_EQ(Liste().GetColonneTri(1), "ColClasseNom");
  fiche->Forme.CritereTri = ColClasseEff;
  fiche->Forme.AppliquerCatalogueColonnes();
  EXPECT_EQ(Liste().GetColonneTri(1), "ColClasseEff");

  const int x = Liste().XColonneNommee("ColClasseFamille") + 5;
  const TRect titre = Liste().RectangleDeCellule(0, 0), donnee = Liste().RectangleDeCellule(0, 2);
  Liste().OnMouseDown(nullptr, Qt::RightButton, {}, x, titre.Top + 3);
  Liste().OnMouseDown(nullptr, Qt::LeftButton, {}, x, donnee.Top + 3);
  EXPECT_TRUE(Menus.empty());
  Liste().OnMouseDown(nullptr, Qt::LeftButton, {}, x, titre.Top + 3);
  ASSERT_EQ(Menus.size(), 1u);
  ASSERT_EQ(Menus[0].size(), 3u);
  EXPECT_EQ(Menus[0][0].Cle, "FicPerCnsNouveau");
  EXPECT_EQ(Menus[0][2].Libelle, "Technologique");
}

TEST_F(FicheListeFormeTest, PanneauNonPlacesDisparaitAvecPlusieursGrilles) {
  Ouvrir();
  const int hauteur = Liste().height();
  PlusieursGrilles = true;
  fiche->Forme.Disposer();
  EXPECT_FALSE(fiche->Forme.PanneauCoursNonPlaces->isVisible());
  EXPECT_GT(Liste().height(), hauteur);
  PlusieursGrilles = false;
  NonPlaces = 0;
  fiche->Forme.Disposer();
  EXPECT_TRUE(fiche->Forme.PanneauCoursNonPlaces->isVisible());
  EXPECT_FALSE(fiche->Forme.PageCoursNonPlaces->isEnabled());
  EXPECT_FALSE(fiche->Forme.PageCoursNonPlaces->Deploye());
  EXPECT_EQ(fiche->Forme.TabCoursNonPlaces->Caption(), QString::fromUtf8("Aucun cours non placé"));
  // The window refilled for the resource picked since: the page counts its courses.
  NonPlaces = 4;
  ASSERT_TRUE(ApresRemplissage);
  ApresRemplissage();
  EXPECT_TRUE(fiche->Forme.PageCoursNonPlaces->isEnabled());
  EXPECT_EQ(fiche->Forme.TabCoursNonPlaces->Caption(), QString::fromUtf8("Cours non placés 4"));
  // Installed without the panel's flag: never shown.
  Ouvrir(2);
  EXPECT_FALSE(fiche->Forme.PanneauCoursNonPlaces->isVisible());
}

TEST_F(FicheListeFormeTest, ListeDesGroupesParLaMemeForme) {
  // Without the groups' contents (no base open) the build raises.
  EXPECT_THROW(delete ConstruireFiche("TFicheListeGroupes"), std::runtime_error);
  listes.Groupes = std::make_unique<TContexteListeGroupes>(base, listes.Reglages);
  ASSERT_TRUE(SetExtraitTousGenre(base, 1, true));
  QWidget hoteGroupes;
  hoteGroupes.resize(400, 240);
  std::unique_ptr<QWidget> w(ConstruireFiche("TFicheListeGroupes"));
  auto* groupes = dynamic_cast<TFicheListe<TFicheListeGroupes>*>(w.get());
  ASSERT_NE(groupes, nullptr);
  groupes->Installer(&hoteGroupes, 0);
  groupes->Actualiser(0);
  EXPECT_EQ(groupes->Forme.PanneauTitre->Caption(), "Groupes");
  EXPECT_EQ(groupes->Liste()->GetNomColonneAffichee(1), "ColGroupeNom");
  const std::string n = std::to_string(ecole.Groupes.size());
  EXPECT_EQ(groupes->Forme.LibelleExtraction->Caption(), QString::fromStdString(n + " / " + n));
  // Installed without the flag, the groups have no not-placed panel.
  EXPECT_TRUE(groupes->Forme.PanneauCoursNonPlaces->isHidden());
  groupes->Detacher();
  EXPECT_EQ(groupes->Forme.PanneauFenetre->parentWidget(), groupes);
  listes.Groupes.reset();
}

TEST_F(FicheListeFormeTest, AffichageEnListeSansTailleNiControleMontre) {
  int cachee = 0;
  services.CacherFicheCours = [&] { ++cachee; };
  std::unique_ptr<QWidget> w(ConstruireFiche("TFicheAffichageEnListe"));
  auto* f = dynamic_cast<TFicheAffichageEnListe*>(w.get());
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->AfficherControle());
  EXPECT_TRUE(f->PanelEnListe->isHidden());
  // No width of its own; the height the composition offers stays, so the list beside it
  // takes the host's whole height.
  QSize taille(10, 300);
  f->GetTailleNecessaire(TInfosDisposition{}, taille);
  EXPECT_EQ(taille, QSize(0, 300));
  f->Entrer();
  EXPECT_TRUE(f->AffichageListeActif);
  f->Sortir();
  EXPECT_FALSE(f->AffichageListeActif);
  EXPECT_EQ(cachee, 1);
}

TEST_F(FicheListeFormeTest, PageDesCoursNonPlacesRepliableAvecLaFenetrePartagee) {
  Ouvrir();
  TFormeFicheListe& f = fiche->Forme;
  // The shared window went into the not-placed page; the students' tab stays hidden.
  ASSERT_EQ(PagesNonPlaces.size(), 1u);
  EXPECT_EQ(PagesNonPlaces[0], f.TabCoursNonPlaces);
  ASSERT_EQ(f.PageCoursNonPlaces->PageCount(), 2);
  EXPECT_FALSE(f.TabEleve->TabVisible());
  EXPECT_TRUE(f.TabCoursNonPlaces->TabVisible());
  // Unfolded at first: the page at its full height, the list stopping 20 pixels above it.
  ASSERT_TRUE(f.PageCoursNonPlaces->Deploye());
  EXPECT_EQ(f.PageCoursNonPlaces->height(), TFormeFicheListe::HauteurPageDeployee);
  EXPECT_EQ(f.PanneauCoursNonPlaces->height(), TFormeFicheListe::HauteurPageDeployee + 20);
  EXPECT_EQ(f.PanneauCoursNonPlaces->y() + f.PanneauCoursNonPlaces->height(), f.PanneauFenetre->height());
  EXPECT_EQ(Liste().mapTo(f.PanneauFenetre, QPoint(0, Liste().height())).y(), f.PanneauCoursNonPlaces->y());
  EXPECT_EQ(f.PageCoursNonPlaces->y(), 10);
  const int hauteurDeployee = Liste().height();

  const QImage image = KitTest::Rendu(*hote, "fiche-liste-classes-non-places");
  // The tab's caption is drawn inside its tab, from its left part, nothing past its right edge.
  const QRect onglet = VersQRect(f.PageCoursNonPlaces->RectangleOnglet(0))
                           .translated(f.PageCoursNonPlaces->mapTo(hote.get(), QPoint(0, 0)))
                           .adjusted(3, 3, -3, -3);
  const auto [g, d] = Etendue(image, onglet);
  ASSERT_LT(g, d);
  EXPECT_GT(d - g, QFontMetrics(f.PageCoursNonPlaces->font()).horizontalAdvance("Cours non placés 3") / 2);
  EXPECT_LE(d, onglet.right() + 1);

  // The multi-selection title of the window shows with more than one selected row.
  ASSERT_TRUE(MultiSelection);
  Liste().SelectionnerLigne(1);
  EXPECT_FALSE(MultiSelection());
  Liste().SelectionnerLigne(2);
  EXPECT_TRUE(MultiSelection());

  // Folded by its button: remembered for the class list, the list takes the height given back,
  // the window's panel hides with the page.
  QTest::mouseClick(f.PageCoursNonPlaces->Bouton(), Qt::LeftButton);
  EXPECT_FALSE(f.PageCoursNonPlaces->Deploye());
  EXPECT_TRUE(services.Etat.Repliee("TFicheListeClasses"));
  EXPECT_LT(f.PageCoursNonPlaces->height(), TFormeFicheListe::HauteurPageDeployee);
  EXPECT_EQ(Liste().height(), hauteurDeployee + TFormeFicheListe::HauteurPageDeployee - f.PageCoursNonPlaces->height());
  EXPECT_TRUE(EnfantsDe<TBVSkinPanel>(f.TabCoursNonPlaces, true).front()->isHidden());
  // The group list keeps its own fold.
  EXPECT_FALSE(services.Etat.Repliee("TFicheListeGroupes"));
  // Left: the window given back.
  fiche->Detacher();
  EXPECT_EQ(Liberations, 1);
  // Installed again, the page comes folded.
  Ouvrir();
  EXPECT_FALSE(fiche->Forme.PageCoursNonPlaces->Deploye());
  EXPECT_EQ(PagesNonPlaces.size(), 2u);
}

TEST_F(FicheListeFormeTest, BoutonClePersonnaliseLaListeEtAppliqueLeCatalogue) {
  Ouvrir();
  ASSERT_TRUE(Liste().AvecBoutonCle());
  int applications = 0;
  fiche->Forme.ApresCatalogue = [&] { ++applications; };
  // The dialog on the class list's catalogue rows of the work group: the headcount leaves the
  // shown columns and "Fermer" keeps it so.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TFicheEditionDesListes*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Modele().Liste(), listescatalogue::Classes);
    EXPECT_EQ(d->Modele().Mode(), 4);
    ASSERT_EQ(d->Modele().Affichees.size(), 2u);
    // The shown side lists the name and the headcount from their catalogue rows, nothing
    // below them.
    TBVSkinListe* affichees = d->ZoKSelectionColonnes->ListeDestination();
    const QImage dialogue = KitTest::Rendu(*d, "fiche-liste-classes-personnalisation");
    const auto encre = [&](int ligne) {
      const QRect r = VersQRect(affichees->RectangleDeCellule(0, ligne))
                          .translated(affichees->ListeInterne()->mapTo(d, QPoint(0, 0)))
                          .adjusted(2, 2, -2, -2);
      return Etendue(dialogue, r);
    };
    for (int ligne = 1; ligne <= 2; ++ligne) {
      const auto [g, dr] = encre(ligne);
      EXPECT_LT(g, dr) << ligne;
    }
    const auto [g3, d3] = encre(3);
    EXPECT_GE(g3, d3);
    d->ZoKSelectionColonnes->ListeDestination()->CliquerLigne(2);
    d->ZoKSelectionColonnes->PasserVersOrigine();
    d->BtnFermer->Cliquer();
  });
  Liste().OnBoutonCleClick(nullptr);
  EXPECT_FALSE(Liste().ColonneVisible("ColClasseEff"));
  TLigneCatalogueColonne cle;
  cle.Genre = 4;
  cle.NumeroListe = listescatalogue::Classes;
  cle.Identifiant = "ColClasseEff";
  std::uint32_t numero = 0;
  ASSERT_EQ(catalogue.Chercher(cle, numero), TStatutCatalogue::Exact);
  EXPECT_EQ(catalogue.Lire(numero).Options & 0x02, 0);
  EXPECT_EQ(applications, 0);
  // Cancelled: the catalogue put back and applied to the list again.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TFicheEditionDesListes*>(w);
    ASSERT_NE(d, nullptr);
    d->ZoKSelectionColonnes->ListeDestination()->CliquerLigne(1);
    d->BtnAnnuler->Cliquer();
  });
  Liste().OnBoutonCleClick(nullptr);
  EXPECT_EQ(applications, 1);
  EXPECT_FALSE(Liste().ColonneVisible("ColClasseEff"));
  EXPECT_TRUE(Liste().ColonneVisible("ColClasseNom"));
}

TEST_F(FicheListeFormeTest, SelectionSynchroniseeEtRessourceCouranteDesGrilles) {
  Ouvrir();
  TypeInfosListe& infos = SelectionsParGenre()[3];
  const auto classe = [this](int ligne) { return ClasseDElement(fiche->ElementDeLigne(ligne)); };
  // A row picked: the class becomes the current resource of the zoomed timetable's first
  // grid, and the selection is no longer the grid's.
  listes.Affichages.FocusSurGrille = 1;
  Liste().SelectionnerLigne(1);
  fiche->Forme.NotifierSelection(false);
  EXPECT_EQ(listes.Affichages.FocusSurGrille, 1);  // a refresh's publication: still the grid's
  Liste().SurSelection(nullptr);
  EXPECT_EQ(listes.Affichages.FocusSurGrille, 0);
  EXPECT_EQ(listes.Affichages.GenreRessourceDemandee, 2);
  EXPECT_EQ(listes.Affichages.RessourceDemandee, classe(1));
  ASSERT_EQ(infos.SelectionReference.Nombre(), 1u);
  EXPECT_EQ(infos.SelectionReference.Elements()[0], fiche->ElementDeLigne(1));

  // Not synchronised: a refresh selects the marked set again and leaves it as it was.
  infos.SelectionReference.Initialiser();
  infos.SelectionReference.AjouterALaFin(fiche->ElementDeLigne(3));
  EtatAffichages().MarquageSelection = false;
  fiche->Actualiser(0);
  EtatAffichages().MarquageSelection = true;
  ASSERT_EQ(Liste().NombreLignesSelectionnees(), 1);
  EXPECT_EQ(Liste().LigneSelectionnee(1), 3);
  EXPECT_EQ(infos.SelectionReference.Nombre(), 1u);
  // Painted: the third row in the selection's colour, the first as before.
  const QImage image = KitTest::Rendu(*hote, "fiche-liste-classes-selection-marquee");
  const QPoint fond1 = Cellule(0, 1).topLeft() + QPoint(3, 3), fond3 = Cellule(0, 3).topLeft() + QPoint(3, 3);
  EXPECT_NE(image.pixel(fond1), image.pixel(fond3));
  EXPECT_EQ(image.pixel(fond1), image.pixel(Cellule(0, 2).topLeft() + QPoint(3, 3)));
  EXPECT_EQ(listes.Affichages.RessourceDemandee, classe(3));

  // Synchronised: the rows selected stay selected whatever was marked, and the marked set
  // follows them.
  Liste().SelectionnerLigne(2);
  infos.SelectionReference.Initialiser();
  fiche->Actualiser(0);
  ASSERT_EQ(Liste().NombreLignesSelectionnees(), 2);
  EXPECT_EQ(infos.SelectionReference.Nombre(), 2u);
  // Nothing selected, nothing marked: no current resource.
  Liste().ViderSelection();
  fiche->Forme.NotifierSelection(false);
  EXPECT_EQ(listes.Affichages.RessourceDemandee, 0u);
  EXPECT_EQ(listes.Affichages.GenreRessourceDemandee, 0);
}

}  // namespace
}  // namespace brevanor::test
