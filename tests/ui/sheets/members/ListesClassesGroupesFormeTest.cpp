// The class and group lists and the family choice dialog, opened headless through the
// program's registration on a school built through the product's orders: the conditional
// columns, the half-hour gaps of a base with one step per hour, the drag of one class onto the
// class parts window, the family column opening the dialog (ticks painted at computed points,
// a click, the validation written), the dialog's four columns with the shown family first, and
// the group list's deploy button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Effectifs.h"
#include "model/courses/ProceduresClasse.h"
#include "model/reference/Familles.h"
#include "model/reference/FamillesAffichees.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/CommandesClasses.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/ListeClasses.h"
#include "ui/sheets/members/FicheChoixFamille.h"
#include "ui/sheets/members/ListesClassesGroupes.h"

namespace brevanor::test {
namespace {

// The classes with their parts listed under them.
class TServicesClassesParties : public IServicesListeClasses {
 public:
  bool AfficherPartiesDeClasse() override { return Parties; }
  void DefinirAfficherPartiesDeClasse(bool afficher) override { Parties = afficher; }
  bool Parties = false;
};

class TFenetrePartiesEssai : public IFenetreAffParties {
 public:
  bool DeplacementsActifs() override { return true; }
  bool DeposerClasse(std::uint32_t classe, const QPoint&) override {
    Deposees.push_back(classe);
    return true;
  }
  void SuiteSelection() override { ++Suites; }
  std::vector<std::uint32_t> Deposees;
  int Suites = 0;
};

class ListesClassesGroupesFormeTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    essai::TDescriptionEcole description = essai::DescriptionEcoleSimple(4, 1, 2, 3, 2);
    description.Groupes = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, description, ecole)) << ecole.Erreur;
    ASSERT_TRUE(SetExtraitTousGenre(base, 2, true));
    ASSERT_TRUE(SetExtraitTousGenre(base, 1, true));
    listes.Classes = std::make_unique<TContexteListeClasses>(base, listes.Reglages, &servicesClasses);
    listes.Groupes = std::make_unique<TContexteListeGroupes>(base, listes.Reglages);
    CatalogueColonnesListes() = &catalogue;
    services.GroupeSansComposition = 4;
    EnregistrerFichesListes([this] { return &listes; }, services);
    ServicesListesClassesGroupes() = {};
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t) {
      Messages.push_back(texte);
      return 6;
    };
  }
  void TearDown() override {
    fiche.reset();
    hote.reset();
    RetirerFichesListes();
    ServicesListesClassesGroupes() = {};
    CatalogueColonnesListes() = nullptr;
    listes.Classes.reset();
    listes.Groupes.reset();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  void AjouterLigne(const char* id, std::int32_t position, std::uint8_t options) {
    TLigneCatalogueColonne l;
    l.Genre = 4;
    l.NumeroListe = listescatalogue::Classes;
    l.Identifiant = id;
    l.NumeroColonne = position;
    l.Options = options;
    l.Largeurs.fill(60);
    ASSERT_TRUE(catalogue.Ajouter(l));
  }
  void Ouvrir() {
    fiche.reset();
    hote = std::make_unique<QWidget>();
    hote->resize(560, 300);
    fiche.reset(dynamic_cast<TFicheClassesMembre*>(ConstruireFiche("TFicheListeClasses")));
    ASSERT_NE(fiche, nullptr);
    fiche->Liste()->SetBVSkinData(&skin);
    fiche->Installer(hote.get(), 2);
    fiche->Forme.PanneauFenetre->setGeometry(0, 0, 560, 300);
    fiche->Forme.Disposer();
    fiche->Liste()->ListeInterne()->SetDefaultRowHeight(18);
    fiche->Actualiser(0);
    hote->show();
  }
  TBVSkinListe& Liste() { return *fiche->Liste(); }
  // The class commands over the school: the cells edited, the creation row when editable.
  void ActiverCommandes() {
    modifications.Base = base;
    modifications.Reglages = &listes.Reglages;
    modifications.ListeClasses = listes.Classes.get();
    commandes.Listes = &modifications;
    commandes.Classes = listes.Classes.get();
    ServicesListesClassesGroupes().Commandes = [this] { return &commandes; };
  }
  // The selected elements read back from the list.
  std::vector<std::uint32_t> Selection() {
    TypeTableauIndices s;
    s.Initialiser();
    fiche->LireSelection(s);
    return {s.Elements(), s.Elements() + s.Nombre()};
  }
  // Types into the in-place editor (text or number) from its own loop, once it has opened.
  void Taper(const QString& texte, int tours = 500) {
    Ensuite([this, texte, tours] {
      for (QWidget* w : {Kit->EditeurTexte, Kit->EditeurNombre})
        if (auto* e = dynamic_cast<QLineEdit*>(w); e != nullptr && e->isVisible()) {
          e->setText(texte);
          QTest::keyClick(e, Qt::Key_Return);
          return;
        }
      if (tours > 0) return Taper(texte, tours - 1);
      ADD_FAILURE() << "the editor did not open";
      TerminerSaisieEnCours(true);
    });
  }
  // The grid row of a class (its class row).
  int Ligne(std::uint32_t classe) { return fiche->LigneDElement(classe); }
  // Two families of classes, the first with two sub-families; class 0 put into "Générale".
  void Familles() {
    ASSERT_TRUE(CreerFamille(base, "Filière", 4, nullptr));
    ASSERT_TRUE(CreerFamille(base, "Option", 4, nullptr));
    const std::vector<std::uint32_t> f = FamillesDeGenre(base, 4);
    ASSERT_EQ(f.size(), 2u);
    Filiere = f[0];
    ASSERT_TRUE(CreerSousFamille(base, "Générale", Filiere, nullptr));
    ASSERT_TRUE(CreerSousFamille(base, "Techno", Filiere, nullptr));
    ASSERT_TRUE(CreerSousFamille(base, "Latin", f[1], nullptr));
    SousFamilles = SousFamillesDeFamille(base, Filiere);
    ASSERT_TRUE(AssocierSousFamilleAElement(base, SousFamilles[0], ecole.Classes[0], nullptr));
  }
  std::uint32_t SousFamille(std::uint32_t classe) {
    TypeRelationFamille r;
    const std::uint32_t n = ChercherRelationFamille(base, Filiere, classe);
    return n != 0 && LireRelationFamille(base, n, r) ? r.SousFamille : 0;
  }
  static bool Verdatre(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; }
  static int Compter(const QImage& image, const QRect& r, bool (*test)(QRgb)) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
  }
  // A data cell of the dialog's list in the dialog's coordinates.
  static QRect CelluleDialogue(TFicheChoixFamille& d, int colonne, int ligne) {
    TZoKStringList* l = d.ListeFamille->ListeInterne();
    return VersQRect(l->RectangleDeCellule(colonne, ligne)).translated(l->mapTo(&d, QPoint(0, 0)));
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TApplicationEssai application;
  TServicesClassesParties servicesClasses;
  TContexteListes listes;
  TCatalogueColonnesMemoire catalogue;
  TServicesFichesListes services;
  TBVbsSkinData skin;
  std::unique_ptr<QWidget> hote;
  std::unique_ptr<TFicheClassesMembre> fiche;
  TContexteModificationsListes modifications;
  TContexteCommandesClasses commandes;
  std::vector<std::string> Messages;
  std::uint32_t Filiere = 0;
  std::vector<std::uint32_t> SousFamilles;
};

TEST_F(ListesClassesGroupesFormeTest, ColonnesConditionnellesEtBoutonStatistiques) {
  AjouterLigne("ColClasseNom", 1, 0x07);
  AjouterLigne("ColClasseEff", 2, 0x07);
  AjouterLigne("ColClasseTrouGlobal", 3, 0x07);
  AjouterLigne("ColClasseDP", 4, 0x04);  // sortable only: the base's half-board decides
  TConditionsColonnesClasses conditions;
  conditions.GestionNiveauClasse = true;
  conditions.DemiPension = true;
  ServicesListesClassesGroupes().Conditions = [&](TNetBase*) { return conditions; };
  Ouvrir();
  EXPECT_GE(Liste().NumeroColonne("ColClasseNiv"), 1);
  EXPECT_LT(Liste().NumeroColonne("ColClasseEffSaisi"), 1);
  // The characteristics at creation: the gaps are not allowed.
  ASSERT_TRUE(Liste().AvecBoutonStat());
  EXPECT_FALSE(Liste().EstStatistique());
  EXPECT_TRUE(Liste().ColonneVisible("ColClasseEff"));
  EXPECT_FALSE(Liste().ColonneVisible("ColClasseTrouGlobal"));
  EXPECT_TRUE(Liste().ColonneVisible("ColClasseDP"));
  // The statistics button swaps the sets, written in the catalogue; no half-board column then.
  Liste().OnBoutonStatClick(nullptr);
  EXPECT_TRUE(Liste().EstStatistique());
  EXPECT_FALSE(Liste().ColonneVisible("ColClasseDP"));
  EXPECT_FALSE(Liste().ColonneVisible("ColClasseEff"));
  EXPECT_TRUE(Liste().ColonneVisible("ColClasseTrouGlobal"));
  TLigneCatalogueColonne l;
  ASSERT_TRUE(TrouverColonne(catalogue, 4, listescatalogue::Classes, "ColClasseEff", l));
  EXPECT_EQ(l.Options & OptionColonneAffichable, 0);
  (void)KitTest::Rendu(*hote, "liste-classes-statistiques");
  Liste().OnBoutonStatClick(nullptr);
  EXPECT_FALSE(Liste().EstStatistique());
  EXPECT_TRUE(Liste().ColonneVisible("ColClasseEff"));
  // In school-life mode on a base that manages students: the two headcounts.
  conditions.VieScolaire = conditions.GestionEleves = true;
  Ouvrir();
  EXPECT_GE(Liste().NumeroColonne("ColClasseEffSaisi"), 1);
  EXPECT_GE(Liste().NumeroColonne("ColClasseEffCalcule"), 1);
  EXPECT_LT(Liste().NumeroColonne("ColClasseEff"), 1);
}

TEST_F(ListesClassesGroupesFormeTest, UnPasDUneHeureSansTrousDUneDemiHeure) {
  AjouterLigne("ColClasseNom", 1, 0x07);
  AjouterLigne("ColClasseTrouDemiHeure", 2, 0x07);
  TConditionsColonnesClasses conditions;
  ServicesListesClassesGroupes().Conditions = [&](TNetBase*) { return conditions; };
  Ouvrir();
  Liste().OnBoutonStatClick(nullptr);  // the gaps are statistics
  fiche->Forme.CritereTri = ColClasseTrouDemiHeure;
  fiche->Forme.AppliquerCatalogueColonnes();
  EXPECT_TRUE(Liste().ColonneVisible("ColClasseTrouDemiHeure"));
  EXPECT_EQ(Liste().GetColonneTri(1), "ColClasseTrouDemiHeure");
  // With one step per hour: never shown, its row's flags written off, the sort on the name.
  conditions.PasDUneHeure = true;
  Ouvrir();
  fiche->Forme.CritereTri = ColClasseTrouDemiHeure;
  fiche->Forme.AppliquerCatalogueColonnes();
  EXPECT_FALSE(Liste().ColonneVisible("ColClasseTrouDemiHeure"));
  TLigneCatalogueColonne l;
  ASSERT_TRUE(TrouverColonne(catalogue, 4, listescatalogue::Classes, "ColClasseTrouDemiHeure", l));
  EXPECT_EQ(l.Options, 0);
  EXPECT_EQ(fiche->Forme.CritereTri, ColClasseNom);
  EXPECT_EQ(Liste().GetColonneTri(1), "ColClasseNom");
  Liste().OnBoutonStatClick(nullptr);  // the characteristics again for the next tests
  EXPECT_FALSE(Liste().EstStatistique());
}

TEST_F(ListesClassesGroupesFormeTest, GlisserUneSeuleClasseVersLesParties) {
  TFenetrePartiesEssai parties;
  ServicesListesClassesGroupes().FenetreParties = &parties;
  servicesClasses.Parties = true;
  Ouvrir();
  const int a = Ligne(ecole.Classes[0]), b = Ligne(ecole.Classes[1]);
  ASSERT_GE(a, Liste().FixedRows());
  const int partie = fiche->LigneDElement(ecole.Classes[0] | (ecole.Parties[0] << 16));
  ASSERT_GT(partie, a) << "the part listed under its class";
  ASSERT_TRUE(Liste().SurRequeteDeplacement);
  // Two classes selected: refused at the start.
  Liste().SelectionnerLigne(a);
  Liste().SelectionnerLigne(b);
  EXPECT_FALSE(Liste().SurRequeteDeplacement(nullptr, {0, a}));
  // A class part alone: refused.
  Liste().ViderSelection();
  Liste().SelectionnerLigne(partie);
  EXPECT_FALSE(Liste().SurRequeteDeplacement(nullptr, {0, partie}));
  // One class: taken, and offered to the parts window at the drop.
  Liste().ViderSelection();
  Liste().SelectionnerLigne(a);
  EXPECT_TRUE(Liste().SurRequeteDeplacement(nullptr, {0, a}));
  EXPECT_FALSE(Liste().SurRequeteDeplacement(nullptr, {0, a}));  // already dragged
  Liste().SurDeplacement(nullptr, Qt::LeftButton, {}, 10, 10);
  EXPECT_EQ(parties.Deposees, std::vector<std::uint32_t>{ecole.Classes[0]});
  EXPECT_EQ(parties.Suites, 1);
  // In consultation nothing starts.
  application.Consultation = true;
  EXPECT_FALSE(Liste().SurRequeteDeplacement(nullptr, {0, a}));
}

TEST_F(ListesClassesGroupesFormeTest, DeploiementSuppressionFantomeEtBulles) {
  Ouvrir();
  const int lignes = Liste().RowCount();
  ASSERT_TRUE(Liste().AvecBoutonDeploiement());
  EXPECT_FALSE(Liste().EstDeployee());
  EXPECT_EQ(fiche->Forme.PanneauTitre->Caption(), QString::fromStdString(TraduireOuCle("FicListeClasseTitreLongNonDeployee")));
  // The deploy button lists the parts under their classes; the long title stays long.
  Liste().OnBoutonDeploiementClick(nullptr);
  EXPECT_TRUE(servicesClasses.Parties);
  EXPECT_TRUE(Liste().EstDeployee());
  EXPECT_EQ(Liste().RowCount(), lignes + static_cast<int>(ecole.Parties.size()));
  EXPECT_EQ(fiche->Forme.PanneauTitre->Caption(), QString::fromStdString(TraduireOuCle("FicListeClasseTitreLongDeployee")));
  (void)KitTest::Rendu(*hote, "liste-classes-deployee");
  // Deletion only with rows selected; the ghost names one row, or says several.
  ASSERT_TRUE(Liste().SurSelection);
  Liste().SurSelection(nullptr);
  EXPECT_FALSE(Liste().ZoKOptions() & AvecSuppression);
  EXPECT_TRUE(Liste().SurAccederInfoFantome(nullptr, 0, 0).isEmpty());
  const int a = Ligne(ecole.Classes[0]);
  Liste().SelectionnerLigne(a);
  Liste().SurSelection(nullptr);
  EXPECT_TRUE(Liste().ZoKOptions() & AvecSuppression);
  EXPECT_EQ(Liste().SurAccederInfoFantome(nullptr, 0, a).toStdString(), TAccesClasses::GetNom(base, ecole.Classes[0]));
  Liste().SelectionnerLigne(Ligne(ecole.Classes[1]));
  EXPECT_EQ(Liste().SurAccederInfoFantome(nullptr, 0, a).toStdString(), TraduireOuCle("FicPreparationListeClasseSelection"));
  // Hints: the half-board column's always; a part's name counts the marker before it.
  EXPECT_TRUE(Liste().SurAutoriserHint(nullptr, 1, "ColClasseDP"));
  EXPECT_FALSE(Liste().SurAutoriserHint(nullptr, 1, "ColClasseNom"));
  const int colonneNom = Liste().GetRangColonneNommee("ColClasseNom");
  const int partie = fiche->LigneDElement(ecole.Classes[0] | (ecole.Parties[0] << 16));
  std::string nom;
  int supplement = 0;
  (void)Liste().SurAccederHint(nullptr, colonneNom, partie - Liste().FixedRows() + 1, nom, supplement);
  EXPECT_EQ(nom, "ColClasseNom");
  EXPECT_GT(supplement, 0);
  supplement = 0;
  (void)Liste().SurAccederHint(nullptr, colonneNom, a - Liste().FixedRows() + 1, nom, supplement);
  EXPECT_EQ(supplement, 0);
}

TEST_F(ListesClassesGroupesFormeTest, LaColonneFamilleOuvreLeChoixEtEcrit) {
  Familles();
  Ouvrir();
  const int rangFamille = Liste().GetRangColonneNommee("ColClasseFamille") - 1;
  const int b = Ligne(ecole.Classes[1]);
  Liste().SelectionnerLigne(b);
  bool vu = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TFicheChoixFamille*>(w);
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_EQ(d->Caption().toStdString(),
              TraduireOuCle("FicChoixFamilleClasse2P") + " " + TAccesClasses::GetNom(base, ecole.Classes[1]));
    ASSERT_EQ(d->ListeFamille->ColCount(), 2);
    EXPECT_EQ(d->ListeFamille->RowCount(), 3);  // the title and two sub-family ranks
    // A click on "Techno" ticks it green, painted in its cell's tick box.
    const TRect techno = d->ListeFamille->RectangleDeCellule(0, 2);
    QTest::mouseClick(d->ListeFamille->ListeInterne(), Qt::LeftButton, {}, QPoint(techno.Left + 30, techno.Top + 8));
    EXPECT_EQ(d->Modele()->Coche(0, 1), 2);
    const QImage image = KitTest::Rendu(*d, "choix-famille-classe");
    const QRect r = CelluleDialogue(*d, 0, 2);
    EXPECT_GT(Compter(image, QRect(r.left(), r.top(), 20, r.height()), &Verdatre), 10);
    EXPECT_EQ(Compter(image, CelluleDialogue(*d, 0, 1).adjusted(0, 0, -130, 0), &Verdatre), 0);
    QTest::mouseClick(d->BtnValider, Qt::LeftButton);
  });
  TypeToucheDeValidation touche = tvAucune;
  bool continuer = true;
  TRappelEdition editeur = fiche->EditeurColonne(ColClasseFamille);
  ASSERT_TRUE(editeur);
  editeur(Liste().ListeInterne(), rangFamille, b, continuer, touche);
  EXPECT_TRUE(vu);
  EXPECT_EQ(SousFamille(ecole.Classes[1]), SousFamilles[1]);
  EXPECT_EQ(SousFamille(ecole.Classes[0]), SousFamilles[0]);
  EXPECT_EQ(touche, tvRetour);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(ListesClassesGroupesFormeTest, SansFamilleLeMessageEtPasDeDialogue) {
  Ouvrir();
  Liste().SelectionnerLigne(Ligne(ecole.Classes[0]));
  bool continuer = true;
  TypeToucheDeValidation touche = tvAucune;
  fiche->EditeurColonne(ColClasseFamille)(Liste().ListeInterne(), 1, Ligne(ecole.Classes[0]), continuer, touche);
  EXPECT_FALSE(continuer);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], TraduireOuCle("FicChoixFamilleVousDevezCreer") + " " + TraduireOuCle("FicChoixFamilleClassesP"));
}

TEST_F(ListesClassesGroupesFormeTest, QuatreColonnesLaFamilleAfficheeDabord) {
  for (const char* nom : {"A", "B", "C", "D", "E", "F"}) {
    ASSERT_TRUE(CreerFamille(base, nom, 4, nullptr));
    const std::vector<std::uint32_t> f = FamillesDeGenre(base, 4);
    ASSERT_TRUE(CreerSousFamille(base, std::string("s") + nom, f.back(), nullptr));
  }
  const std::vector<std::uint32_t> familles = FamillesDeGenre(base, 4);
  ASSERT_EQ(familles.size(), 6u);
  // Two classes, one in "sC": grey there.
  ASSERT_TRUE(AssocierSousFamilleAElement(base, SousFamillesDeFamille(base, familles[2]).at(0), ecole.Classes[0], nullptr));
  std::unique_ptr<TFicheChoixFamille> d(TFicheChoixFamille::Creer());
  d->GaucheCellule = 100;
  d->DroiteCellule = 200;
  ASSERT_TRUE(d->Preparer(std::make_unique<TModeleChoixFamille>(base, 3, std::vector<std::uint32_t>{ecole.Classes[0], ecole.Classes[1]},
                                                                familles[2]),
                          "", 1200, 800));
  d->show();
  EXPECT_EQ(d->Caption().toStdString(), TraduireOuCle("FicChoixFamilleClasses"));
  EXPECT_EQ(d->ListeFamille->width(), 4 * (TFicheChoixFamille::LargeurColonne + 1) + 17);
  EXPECT_EQ(d->ListeFamille->GetColonneGauche(), 2);
  EXPECT_EQ(d->x(), 200);  // right of the opening cell
  EXPECT_EQ(d->Modele()->Coche(2, 0), 1);
  const QImage image = KitTest::Rendu(*d, "choix-famille-six-familles");
  // The first column shown is the shown family's, its title on the work group's dark colour.
  const QRect titre = CelluleDialogue(*d, 2, 0);
  ASSERT_GT(titre.width(), 0);
  EXPECT_EQ(titre.left(), CelluleDialogue(*d, 2, 1).left());
  EXPECT_LT(titre.left() - d->ListeFamille->mapTo(d.get(), QPoint(0, 0)).x(), 10);
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(d->ListeFamille->ListeInterne(), jeu);
  if (!jeu.EstVide()) EXPECT_EQ(image.pixel(titre.left() + 3, titre.top() + 3), VersQColor(jeu.Foncee).rgb());
  // The grey tick: grey pixels, no green, in the box.
  const QRect r = CelluleDialogue(*d, 2, 1);
  const QRect boite(r.left(), r.top(), 20, r.height());
  EXPECT_EQ(Compter(image, boite, &Verdatre), 0);
  EXPECT_GT(Compter(image, boite, +[](QRgb p) { return qGray(p) < 200 && std::abs(qRed(p) - qGreen(p)) < 30; }), 5);
}

// The list keeps its selected rows numbered below the fixed rows: with the creation row (two
// fixed rows) the class read back, applied and named by the ghost is the one clicked.
TEST_F(ListesClassesGroupesFormeTest, AvecLaLigneDeCreationLaClasseCliqueeEstCelleSelectionnee) {
  ActiverCommandes();
  Ouvrir();
  ASSERT_EQ(Liste().FixedRows(), 2);
  TZoKStringList& l = *Liste().ListeInterne();
  ASSERT_TRUE(EstLigneCreation(l, 1));
  for (const std::size_t i : {std::size_t{1}, std::size_t{2}}) {
    const int ligne = Ligne(ecole.Classes[i]);
    ASSERT_GE(ligne, 2);
    const TRect r = l.RectangleDeCellule(0, ligne);
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(r.Left + 5, r.Top + r.Hauteur() / 2));
    EXPECT_EQ(Selection(), std::vector<std::uint32_t>{ecole.Classes[i]}) << i;
    EXPECT_EQ(Liste().SurAccederInfoFantome(nullptr, 0, ligne).toStdString(), TAccesClasses::GetNom(base, ecole.Classes[i]));
  }
  // A selection applied marks the class's own row, painted as selected.
  TypeTableauIndices s;
  s.Initialiser();
  s.Ajouter(ecole.Classes[0]);
  fiche->AppliquerSelection(s);
  EXPECT_TRUE(l.LigneEstSelectionnee(static_cast<int>(PositionDeLigneGrille(l, Ligne(ecole.Classes[0])))));
  EXPECT_EQ(Selection(), std::vector<std::uint32_t>{ecole.Classes[0]});
  const QImage image = KitTest::Rendu(*hote, "liste-classes-creation-selection");
  const QPoint origine = l.mapTo(hote.get(), QPoint(0, 0));
  const auto fond = [&](std::uint32_t classe) {
    const TRect r = l.RectangleDeCellule(0, Ligne(classe));
    return image.pixel(origine + QPoint(r.Right - 3, r.Top + 2));
  };
  EXPECT_NE(fond(ecole.Classes[0]), fond(ecole.Classes[1]));
  EXPECT_EQ(fond(ecole.Classes[1]), fond(ecole.Classes[2]));
}

// The creation row with its labels and entry order; a class created there, a head count typed
// in another column; none in a work group that does not edit the classes, nor in consultation.
TEST_F(ListesClassesGroupesFormeTest, LigneDeCreationEtSaisieDesAutresColonnes) {
  ActiverCommandes();
  Ouvrir();
  TZoKStringList& l = *Liste().ListeInterne();
  ASSERT_TRUE(Liste().ZoKOptions() & AvecCreation);
  EXPECT_EQ(l.LibelleCreationCourt.toStdString(), TraduireOuCle("FicListeClasseNouveauCourt"));
  EXPECT_EQ(l.LibelleCreationLong.toStdString(), TraduireOuCle("FicListeClasseNouveauLong"));
  ASSERT_GE(fiche->Forme.ColonnesDessin.size(), 5u);
  ASSERT_GE(l.OrdreEdition().size(), 2u);
  EXPECT_EQ(l.OrdreEdition()[0], Liste().NumeroColonne("ColClasseNom"));
  EXPECT_EQ(l.OrdreEdition()[1], Liste().NumeroColonne(ColonnesClasses[fiche->Forme.ColonnesDessin[4].Numero]));
  // The label painted across the creation row.
  const QImage image = KitTest::Rendu(*hote, "liste-classes-ligne-creation");
  const QRect cellule = VersQRect(l.RectangleDeCellule(0, 1)).translated(l.mapTo(hote.get(), QPoint(0, 0)));
  const QRect creation(cellule.left(), cellule.top() + 1, l.width() - 20, cellule.height() - 2);
  const QRect autre = creation.translated(0, -cellule.height());  // the title row, without texts here
  const auto sombre = +[](QRgb p) { return qGray(p) < 100; };
  EXPECT_GT(Compter(image, creation, sombre), 20);
  EXPECT_GT(Compter(image, creation, sombre), Compter(image, autre, sombre));
  // A class typed in the creation row.
  const std::uint32_t avant = fiche->NombreLignesClasses();
  EXPECT_TRUE(Liste().SurRequeteCreation(nullptr, {0, 1}));
  bool continuer = false;
  TypeToucheDeValidation touche = tvAucune;
  Taper(QStringLiteral(" 6C "));
  fiche->EditeurColonne(ColClasseNom)(&l, Liste().GetRangColonneNommee("ColClasseNom") - 1, 1, continuer, touche);
  ASSERT_EQ(fiche->NombreLignesClasses(), avant + 1);
  bool trouvee = false;
  for (int r = 2; r < Liste().RowCount(); ++r)
    if (const std::uint32_t e = fiche->ElementDeLigne(r); e != 0 && TAccesClasses::GetNom(base, ClasseDElement(e)) == "6C")
      trouvee = true;
  EXPECT_TRUE(trouvee);
  // The head count of the second class typed in its cell.
  const int ligne = Ligne(ecole.Classes[1]);
  Taper(QStringLiteral("27"));
  fiche->EditeurColonne(ColClasseEff)(&l, Liste().GetRangColonneNommee("ColClasseEff") - 1, ligne, continuer, touche);
  EXPECT_EQ(TAccesClasses::GetEffectif(base, ecole.Classes[1]), 27u);
  EXPECT_EQ(fiche->ValeurCellule(Liste().GetRangColonneNommee("ColClasseEff") - 1, Ligne(ecole.Classes[1])).Texte, "27");
  // In consultation no creation nor modification request is granted.
  application.Consultation = true;
  EXPECT_FALSE(Liste().SurRequeteCreation(nullptr, {0, 1}));
  EXPECT_FALSE(Liste().SurRequeteModification(nullptr, {0, ligne}));
  application.Consultation = false;
  // Work group 2 does not edit the classes: no creation row, one fixed row.
  services.GroupeSansComposition = 2;
  Ouvrir();
  EXPECT_FALSE(Liste().ZoKOptions() & AvecCreation);
  EXPECT_EQ(Liste().FixedRows(), 1);
}

TEST_F(ListesClassesGroupesFormeTest, BoutonDeDeploiementDesGroupes) {
  QWidget hoteGroupes;
  hoteGroupes.resize(400, 240);
  std::unique_ptr<QWidget> w(ConstruireFiche("TFicheListeGroupes"));
  auto* groupes = dynamic_cast<TFicheGroupesMembre*>(w.get());
  ASSERT_NE(groupes, nullptr);
  // A refresh rebuilds the computed head counts first: a group counts its classes.
  for (const std::uint32_t c : ecole.Classes) {
    ASSERT_TRUE(TAccesClasses::Table(base)->AllerA(c));
    ASSERT_TRUE(ModifierEffectifClasseCourante(TAccesClasses::Table(base), 10));
  }
  groupes->Installer(&hoteGroupes, 0);
  EXPECT_EQ(EffectifCalcule(base, 1, ecole.Groupes[0]), 0u);
  groupes->Actualiser(0);
  EXPECT_EQ(EffectifCalcule(base, 1, ecole.Groupes[0]), 20u);  // two classes of 10
  const int lignes = groupes->Liste()->RowCount();
  EXPECT_TRUE(groupes->Liste()->AvecBoutonDeploiement());
  EXPECT_FALSE(groupes->Liste()->EstDeployee());
  EXPECT_EQ(groupes->Forme.PanneauTitre->Caption(), QString::fromStdString(TraduireOuCle("FicListeGroupeTitre")));
  groupes->Liste()->OnBoutonDeploiementClick(nullptr);
  EXPECT_TRUE(listes.Groupes->ListeGroupesDeployee);
  EXPECT_TRUE(groupes->Liste()->EstDeployee());
  EXPECT_GT(groupes->Liste()->RowCount(), lignes);  // the components listed
  EXPECT_EQ(groupes->Forme.PanneauTitre->Caption(), QString::fromStdString(TraduireOuCle("FicListeGroupeTitreDeployee")));
  hoteGroupes.show();
  (void)KitTest::Rendu(hoteGroupes, "liste-groupes-deployee");
  // A component clicked: no deletion; a group clicked: deletion; whatever the fixed rows above.
  TBVSkinListe& liste = *groupes->Liste();
  const int donnees = liste.RowCount() - liste.FixedRows();
  for (const int fixes : {1, 2}) {
    liste.SetFixedRows(fixes);
    liste.SetRowCount(fixes + donnees);
    int rangeeGroupe = -1, rangeeComposante = -1;
    for (int r = fixes; r < liste.RowCount(); ++r) {
      const std::uint32_t element = groupes->ElementDeLigne(r);
      if (element == 0) continue;
      int& rangee = RelationDElement(element) == 0 ? rangeeGroupe : rangeeComposante;
      if (rangee < 0) rangee = r;
    }
    ASSERT_GE(rangeeGroupe, fixes);
    ASSERT_GE(rangeeComposante, fixes);
    liste.ListeInterne()->SelectionnerLigneSeule({0, rangeeComposante});
    EXPECT_FALSE(liste.ZoKOptions() & AvecSuppression) << fixes << " fixed rows";
    liste.ListeInterne()->SelectionnerLigneSeule({0, rangeeGroupe});
    EXPECT_TRUE(liste.ZoKOptions() & AvecSuppression) << fixes << " fixed rows";
    liste.ListeInterne()->SelectionnerLigneSeule({0, rangeeComposante});
    EXPECT_FALSE(liste.ZoKOptions() & AvecSuppression) << fixes << " fixed rows";
  }
  liste.SetFixedRows(1);
  liste.SetRowCount(1 + donnees);
  groupes->Liste()->ViderSelection();
  groupes->Liste()->OnBoutonDeploiementClick(nullptr);
  EXPECT_FALSE(listes.Groupes->ListeGroupesDeployee);
  EXPECT_EQ(groupes->Liste()->RowCount(), lignes);
}

// The group list's creation row: a name typed there makes an extracted group through the
// group creation order, listed first until editing ends; a work group that does not edit the
// groups has no creation row.
TEST_F(ListesClassesGroupesFormeTest, LigneDeCreationDesGroupes) {
  modifications.Base = base;
  modifications.Reglages = &listes.Reglages;
  ServicesListesClassesGroupes().Modifications = [this] { return &modifications; };
  QWidget hoteGroupes;
  hoteGroupes.resize(400, 240);
  std::unique_ptr<QWidget> w(ConstruireFiche("TFicheListeGroupes"));
  auto* groupes = dynamic_cast<TFicheGroupesMembre*>(w.get());
  ASSERT_NE(groupes, nullptr);
  groupes->Liste()->SetBVSkinData(&skin);
  groupes->Installer(&hoteGroupes, 0);
  groupes->Forme.PanneauFenetre->setGeometry(0, 0, 400, 240);
  groupes->Forme.Disposer();
  groupes->Actualiser(0);
  hoteGroupes.show();
  TBVSkinListe& liste = *groupes->Liste();
  TZoKStringList& l = *liste.ListeInterne();
  ASSERT_TRUE(liste.ZoKOptions() & AvecCreation);
  ASSERT_TRUE(EstLigneCreation(l, 1));
  EXPECT_EQ(l.LibelleCreationLong.toStdString(), TraduireOuCle("FicListeGroupeNouveauLong"));
  EXPECT_TRUE(liste.SurRequeteCreation(nullptr, {0, 1}));
  const std::uint32_t avant = groupes->NombreLignesGroupes();
  ASSERT_TRUE(groupes->Edition);
  TRappelEdition nom = groupes->Edition(ColGroupeNom);
  ASSERT_TRUE(nom);
  bool continuer = false;
  TypeToucheDeValidation touche = tvAucune;
  Taper(QStringLiteral(" Latinistes "));
  nom(&l, liste.GetRangColonneNommee("ColGroupeNom") - 1, 1, continuer, touche);
  const std::uint32_t cree = TAccesGroupes::ChercherParNom(base, "Latinistes");
  ASSERT_NE(cree, 0u) << "the typed name trimmed";
  EXPECT_TRUE(EstExtraitGenre(base, 1, cree));
  ASSERT_EQ(groupes->NombreLignesGroupes(), avant + 1);
  EXPECT_EQ(groupes->ElementDeLigne(liste.FixedRows()), ElementGroupe(cree)) << "first until editing ends";
  // The end of editing puts it at its name's place.
  liste.SurTerminerEdition(nullptr);
  EXPECT_NE(groupes->LigneDElement(ElementGroupe(cree)), -1);
  (void)KitTest::Rendu(hoteGroupes, "liste-groupes-ligne-creation");
  // Delete deletes the selected group after its question (the shape's guarded deletion).
  TServicesModificationsListesKit kit;
  modifications.Services = &kit;
  TypeTableauIndices selection;
  selection.Initialiser();
  selection.Ajouter(ElementGroupe(cree));
  groupes->AppliquerSelection(selection);
  liste.SurSelection(nullptr);
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrNo};
    liste.SurSuppression(nullptr);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_NE(TAccesGroupes::ChercherParNom(base, "Latinistes"), 0u) << "No deletes nothing";
  }
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrYes};
    liste.SurSuppression(nullptr);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(TAccesGroupes::ChercherParNom(base, "Latinistes"), 0u);
    EXPECT_EQ(groupes->NombreLignesGroupes(), avant);
  }
  modifications.Services = nullptr;
  // In consultation no creation is granted.
  application.Consultation = true;
  EXPECT_FALSE(liste.SurRequeteCreation(nullptr, {0, 1}));
  application.Consultation = false;
  // Work group 2 does not edit the groups: no creation row.
  groupes->Detacher();
  services.GroupeSansComposition = 2;
  groupes->Installer(&hoteGroupes, 0);
  EXPECT_FALSE(liste.ZoKOptions() & AvecCreation);
  EXPECT_EQ(liste.FixedRows(), 1);
}

}  // namespace
}  // namespace brevanor::test
