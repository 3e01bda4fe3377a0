// The subject, student and guardian list forms built through the program's registration on a
// school built through the product's orders, opened offscreen and painted: the subject list's
// creation row entry order with the code hidden, its configuration button by work group and
// mode, continued entry to the next subject missing its colour and the default head counts
// through the dialog; the student list read-only outside work groups 4 and 5, its filter kind
// resetting the entry, the entry combo box never past 200 pixels, continued entry over the
// students that have their value; the guardian list filtering first on all classes, a class
// extracting its students' guardians, its title bar's combo box kept inside the title.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/administration/Civilites.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/ListeElevesRessources.h"
#include "ui/sheets/members/FichesListesMembres.h"
#include "ui/sheets/members/models/ListeMatieresForme.h"
#include "ui/sheets/members/models/ListesPersonnesForme.h"

namespace brevanor::test {
namespace {

namespace lc = listescatalogue;

class FichesListesMembresTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 4, 2, 2, 2), ecole)) << ecole.Erreur;
    listes.Eleves = std::make_shared<TContenuListeElevesRessources>(base);
    matieres.Base = base;
    ExtraireMatieres(matieres, 0);
    ServicesListesMembres().ContexteMatieres = [this](TNetBase*) { return &matieres; };
    CatalogueColonnesListes() = &catalogue;
    services.GroupeSansComposition = 4;
    EnregistrerListesMatieresElevesResponsables([this] { return &listes; }, services);
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  }
  void TearDown() override {
    fiche.reset();
    hote.reset();
    RetirerListesMatieresElevesResponsables();
    ServicesListesMembres() = {};
    FiltreClasseResponsables() = {};
    CatalogueColonnesListes() = nullptr;
    listes.Eleves.reset();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  void Ligne(std::uint8_t liste, const char* id, std::int32_t position, std::uint8_t options, const char* titre) {
    TLigneCatalogueColonne l;
    l.Genre = services.GroupeSansComposition;
    l.NumeroListe = liste;
    l.Identifiant = id;
    l.NumeroColonne = position;
    l.Options = options;
    l.Largeurs.fill(90);
    l.TitreCourt = l.TitreLong = titre;
    ASSERT_TRUE(catalogue.Ajouter(l));
  }
  // The form of the class made by the displays' builder, installed into a host.
  template <class T>
  T* Ouvrir(const char* classe, int largeur = 560, int hauteur = 260) {
    fiche.reset();
    hote = std::make_unique<QWidget>();
    hote->resize(largeur, hauteur);
    fiche.reset(ConstruireFiche(classe));
    T* f = dynamic_cast<T*>(fiche.get());
    EXPECT_NE(f, nullptr) << classe;
    if (f == nullptr) return nullptr;
    f->Liste()->SetBVSkinData(&skin);
    f->Installer(hote.get(), 2);
    f->Forme.PanneauFenetre->setGeometry(0, 0, largeur, hauteur);
    f->Forme.Disposer();
    if constexpr (requires { f->Disposer(); }) f->Disposer();
    f->Actualiser(0);
    hote->show();
    return f;
  }
  // The grid column (from 0) where the named column is shown.
  static int Rang(TBVSkinListe& l, const char* id) {
    for (int p = 1; p <= l.ColCount(); ++p)
      if (l.GetNomColonneAffichee(p) == id) return p - 1;
    return -1;
  }
  QRect Cellule(TBVSkinListe& l, int rang, int ligne) {
    return VersQRect(l.RectangleDeCellule(rang, ligne)).translated(l.ListeInterne()->mapTo(hote.get(), QPoint(0, 0)));
  }
  static std::pair<int, int> Etendue(const QImage& image, const QRect& r) {
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < 110) {
          g = std::min(g, x);
          d = std::max(d, x + 1);
        }
    return {g, d};
  }
  std::uint32_t Eleve(const char* nom, double naissance, std::uint32_t classe, double sortie = 0) {
    TypeEleve e = TEleve::Vierge(base);
    e.DateSortieEtablissement = sortie;
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, "Léa");
    e.Date = naissance;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    if (classe != 0) EXPECT_TRUE(CreerRelationRessourceEleve(base, classe, n, 2));
    return n;
  }
  std::uint32_t Responsable(const char* nom, std::uint32_t eleve) {
    if (!ChercherCiviliteParLibelle(base, "Mme")) {
      TypeCivilite c;
      EcrireTexteCourt(&c.Libelle, 5, "Mme");
      EXPECT_TRUE(CreerCiviliteSurModele(base, c, nullptr));
      EXPECT_TRUE(ChercherCiviliteParLibelle(base, "Mme"));
    }
    const std::uint32_t civilite = TypeQo::ArticleCourant(TableCivilite(base)->Curseur());
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsable(base, nom, "Anne", "1 rue", civilite, &r)) << nom;
    Liberer(r);
    const std::uint32_t n = TypeQo::ArticleCourant(TAccesResponsables::Table(base)->Curseur());
    TypeResponsablesEleve l;
    l.Eleve = eleve;
    l.Responsable1 = n;
    EXPECT_TRUE(CreerResponsablesEleveSurModele(base, l, nullptr));
    return n;
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBase* base = nullptr;
  essai::TEcoleConstruite ecole;
  TApplicationEssai application;
  TContexteListes listes;
  TContexteListeMatieres matieres;
  TCatalogueColonnesMemoire catalogue;
  TServicesFichesListes services;
  TBVbsSkinData skin;
  std::unique_ptr<QWidget> hote;
  std::unique_ptr<QWidget> fiche;
};

// ---- Subjects

class FicheListeMatieresFormeTest : public FichesListesMembresTest {};

TEST_F(FicheListeMatieresFormeTest, MatieresCodeMasqueSaisieLibellePuisCouleurEtPeinture) {
  Ligne(lc::Matieres, "ColMatiereCouleur", 1, 0x07, "C");
  Ligne(lc::Matieres, "ColMatiereCode", 2, 0x05, "Code");  // hidden
  Ligne(lc::Matieres, "ColMatiereLibelle", 3, 0x07, "Libellé");
  auto* f = Ouvrir<TFicheListeMatieresForme>("TFicheListeMatieres");
  ASSERT_NE(f, nullptr);
  TBVSkinListe& l = *f->Liste();
  ASSERT_FALSE(l.ColonneVisible("ColMatiereCode"));
  const std::vector<int>& ordre = l.ListeInterne()->OrdreEdition();
  ASSERT_GE(ordre.size(), 2u);
  EXPECT_EQ(ordre[0], l.NumeroColonne("ColMatiereLibelle"));
  EXPECT_EQ(ordre[1], l.NumeroColonne("ColMatiereCouleur"));
  EXPECT_EQ(l.FixedRows(), 2);
  const std::string n = std::to_string(ecole.Matieres.size());
  EXPECT_EQ(f->Forme.LibelleExtraction->Caption(), QString::fromStdString(n + " / " + n));
  EXPECT_EQ(f->Forme.PanneauTitre->Caption(), QString::fromUtf8("Liste des matières"));
  // The label cell of the first data row holds its subject's label, left in its cell.
  const QImage image = KitTest::Rendu(*hote, "fiche-liste-matieres");
  const int rang = Rang(l, "ColMatiereLibelle");
  const QRect r = Cellule(l, rang, 2).adjusted(1, 1, -1, -1);
  const auto [g, d] = Etendue(image, r);
  const QString libelle = QString::fromStdString(TMatiere::LibelleDe(base, f->MatiereDeLigne(1)));
  ASSERT_LT(g, d) << libelle.toStdString();
  EXPECT_NEAR(g, r.left() + 3, 3);
  EXPECT_NEAR(d - g, QFontMetrics(l.ListeInterne()->font()).horizontalAdvance(libelle), 4);
  // With the code shown: label, code, colour.
  catalogue = TCatalogueColonnesMemoire();
  Ligne(lc::Matieres, "ColMatiereCode", 2, 0x07, "Code");
  f->Forme.AppliquerCatalogueColonnes();
  EXPECT_EQ(l.ListeInterne()->OrdreEdition()[1], l.NumeroColonne("ColMatiereCode"));
  EXPECT_EQ(l.ListeInterne()->OrdreEdition()[2], l.NumeroColonne("ColMatiereCouleur"));
}

TEST_F(FicheListeMatieresFormeTest, MatieresBoutonConfigurationEtEffectifsParDefaut) {
  services.GroupeSansComposition = 1;
  int dialogues = 0;
  std::uint32_t nouveauGroupe = 0;
  ServicesListesMembres().SaisirElevesParStructure = [&](std::uint32_t&, std::uint32_t& groupe) {
    ++dialogues;
    if (nouveauGroupe != 0) groupe = nouveauGroupe;
    return true;
  };
  auto* f = Ouvrir<TFicheListeMatieresForme>("TFicheListeMatieres");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Forme.PanneauTitre->BoutonConfiguration());
  // The subjects following the default.
  const std::uint32_t defaut = EffectifGroupeDefautBase(base);
  auto tous = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t m : ecole.Matieres) (void)tous->Ajouter(m);
  ASSERT_TRUE(ModifierEffectifParGroupeTableauMatieres(TMatiere::Table(base), *tous, defaut));
  // Validated without a change: no order, nothing changes.
  f->Forme.PanneauTitre->OnConfigurationClick();
  EXPECT_EQ(dialogues, 1);
  EXPECT_EQ(EffectifGroupeDefautBase(base), defaut);
  // A new reduced head count: the subjects that followed the default follow it.
  nouveauGroupe = defaut + 2;
  f->Forme.PanneauTitre->OnConfigurationClick();
  EXPECT_EQ(EffectifGroupeDefautBase(base), defaut + 2);
  TypeMatiere m;
  ASSERT_TRUE(TMatiere::Lire(base, ecole.Matieres[0], m));
  EXPECT_EQ(m.EffectifParGroupe, defaut + 2);
  // Outside work groups 1 and 2, and in consultation: no button.
  services.GroupeSansComposition = 4;
  f = Ouvrir<TFicheListeMatieresForme>("TFicheListeMatieres");
  EXPECT_FALSE(f->Forme.PanneauTitre->BoutonConfiguration());
  services.GroupeSansComposition = 2;
  application.Consultation = true;
  f = Ouvrir<TFicheListeMatieresForme>("TFicheListeMatieres");
  EXPECT_FALSE(f->Forme.PanneauTitre->BoutonConfiguration());
}

TEST_F(FicheListeMatieresFormeTest, MatieresSaisieContinueJusquALaCouleurParDefaut) {
  auto* f = Ouvrir<TFicheListeMatieresForme>("TFicheListeMatieres");
  ASSERT_NE(f, nullptr);
  ASSERT_GE(f->NombreLignesMatieres(), 4);
  // Every subject coloured, but the one of the fourth row back at the default colour.
  auto tous = CreerPossede<TArrayOfNumero>();
  for (int ligne = 1; ligne <= f->NombreLignesMatieres(); ++ligne) (void)tous->Ajouter(f->MatiereDeLigne(ligne));
  ASSERT_TRUE(ModifierCouleurTableauMatieres(TMatiere::Table(base), *tous, 0x123456));
  auto quatrieme = CreerPossede<TArrayOfNumero>();
  (void)quatrieme->Ajouter(f->MatiereDeLigne(4));
  ASSERT_TRUE(ModifierCouleurTableauMatieres(TMatiere::Table(base), *quatrieme, CouleurMatiereDefaut));
  TBVSkinListe& l = *f->Liste();
  const int couleur = Rang(l, "ColMatiereCouleur");
  const int libelle = Rang(l, "ColMatiereLibelle");
  // From the first data row (grid row 2) the editor goes down to the fourth.
  EXPECT_EQ(f->ContinuerSaisie({couleur, 2}, tvRetour).Y, 3);
  // A column without a rule: one row.
  EXPECT_EQ(f->ContinuerSaisie({libelle, 2}, tvRetour).Y, 1);
}

TEST_F(FicheListeMatieresFormeTest, TriDuProgrammeSurLaColonneChoisie) {
  // The program's own subject state (no hook), sorted by the list module.
  ServicesListesMembres().ContexteMatieres = nullptr;
  auto* f = Ouvrir<TFicheListeMatieresForme>("TFicheListeMatieres");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->NombreLignesMatieres(), 4);
  auto tous = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t m : ecole.Matieres) (void)tous->Ajouter(m);
  ASSERT_TRUE(ModifierEffectifParGroupeTableauMatieres(TMatiere::Table(base), *tous, 9));
  auto dernier = CreerPossede<TArrayOfNumero>();
  (void)dernier->Ajouter(ecole.Matieres[3]);
  ASSERT_TRUE(ModifierEffectifParGroupeTableauMatieres(TMatiere::Table(base), *dernier, 1));
  f->Forme.Trier(ColMatiereEffectifParGroupe);
  EXPECT_EQ(f->ContexteListe().GenreTri, ColMatiereEffectifParGroupe);
  EXPECT_EQ(f->MatiereDeLigne(1), ecole.Matieres[3]);
  f->Forme.Trier(ColMatiereLibelle);
  EXPECT_EQ(f->MatiereDeLigne(1), ecole.Matieres[0]);
}

// The students-per-structure dialog answered by the test: its caption, labels and the texts
// it opened with kept, the frame painted, the class head count typed over, then Validate or
// Cancel.
struct TflmtDialogue {
  static inline std::string Titre;
  static inline std::vector<std::string> Textes, Libelles;
  static inline QImage Image;
  static inline QRect Classe, Reduit, Invite;
  static inline QString Frappe = "2845";  // cut to 3 digits
  static inline int Reponse = mrOk;
  static int Repondre(bool, const std::string&, const std::string& titre, std::uint8_t, std::uint8_t, QWidget* controle,
                      int, int, int, bool) {
    Titre = titre;
    Textes.clear();
    Libelles.clear();
    for (TBVLabel* l : controle->findChildren<TBVLabel*>()) Libelles.push_back(l->Caption().toStdString());
    controle->show();
    Image = KitTest::Rendu(*controle, "dialogue-eleves-par-structure");
    auto* c = controle->findChild<QLineEdit*>("EditEffectifClasse");
    auto* r = controle->findChild<QLineEdit*>("EditEffectifReduit");
    if (c == nullptr || r == nullptr) return mrCancel;
    Classe = c->geometry();
    Reduit = r->geometry();
    Invite = controle->findChildren<TBVLabel*>().front()->geometry();
    Textes = {c->text().toStdString(), r->text().toStdString()};
    c->setText(Frappe);
    return Reponse;
  }
};

TEST_F(FicheListeMatieresFormeTest, DialogueElevesParStructure) {
  const TProcedureMessage avant = CrochetAfficherMessage;
  CrochetAfficherMessage = &TflmtDialogue::Repondre;
  std::uint32_t classe = 30, groupe = 15;
  EXPECT_TRUE(SaisirElevesParStructureKit(classe, groupe));
  EXPECT_EQ(TflmtDialogue::Titre, TraduireOuCle("FicElevesParStructureTitre"));
  EXPECT_EQ(TflmtDialogue::Libelles, (std::vector<std::string>{TraduireOuCle("FicElevesParStructureSaisissez"),
                                                               TraduireOuCle("FicElevesParStructureEffectifPourClasse"),
                                                               TraduireOuCle("FicElevesParStructureEffectifReduit")}));
  EXPECT_EQ(TflmtDialogue::Textes, (std::vector<std::string>{"30", "15"}));
  // The prompt above the two entries, the reduced one under the whole-class one; both show
  // their head count.
  EXPECT_LT(TflmtDialogue::Invite.bottom(), TflmtDialogue::Classe.top());
  EXPECT_LT(TflmtDialogue::Classe.bottom(), TflmtDialogue::Reduit.top());
  for (const QRect& r : {TflmtDialogue::Classe, TflmtDialogue::Reduit}) {
    const auto [g, d] = Etendue(TflmtDialogue::Image, r.adjusted(2, 2, -2, -2));
    EXPECT_LT(g, d);
  }
  EXPECT_EQ(classe, 284u);
  EXPECT_EQ(groupe, 15u);
  // An entry left without a head count answers 0 (applied as no change).
  TflmtDialogue::Frappe = "";
  EXPECT_TRUE(SaisirElevesParStructureKit(classe, groupe));
  EXPECT_EQ(classe, 0u);
  TflmtDialogue::Frappe = "2845";
  TflmtDialogue::Reponse = mrCancel;
  classe = 30;
  EXPECT_FALSE(SaisirElevesParStructureKit(classe, groupe));
  EXPECT_EQ(classe, 30u);
  TflmtDialogue::Reponse = mrOk;
  CrochetAfficherMessage = avant;
}

// The dialog's answer applied case by case, each from the base's values at that moment.
TEST_F(FicheListeMatieresFormeTest, ElevesParStructureAppliquesSiNonNulsEtDifferents) {
  struct Cas {
    std::int32_t Classe, Reduit;  // offsets from the stored values; -1000 for 0, 2000 for 1000
    bool Applique;
  };
  const auto valeur = [](std::uint32_t stocke, std::int32_t decalage) -> std::uint32_t {
    if (decalage == -1000) return 0;
    if (decalage == 2000) return 1000;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(stocke) + decalage);
  };
  const Cas cas[] = {
      {0, 0, false},         // both unchanged
      {-1000, -1000, false}, // both 0: nothing
      {2000, 0, false},      // beyond 999
      {2, -1000, true},      // the whole class only
      {0, 3, true},          // the reduced group only
      {1, -1, true},         // both
  };
  for (const Cas& c : cas) {
    const std::uint32_t classeAvant = EffectifClasseDefautBase(base), reduitAvant = EffectifGroupeDefautBase(base);
    const std::uint32_t classe = valeur(classeAvant, c.Classe), reduit = valeur(reduitAvant, c.Reduit);
    EXPECT_EQ(AppliquerElevesParStructure(base, classe, reduit), c.Applique) << classe << " " << reduit;
    const bool classeChange = classe != 0 && classe <= 999 && classe != classeAvant;
    const bool reduitChange = reduit != 0 && reduit <= 999 && reduit != reduitAvant;
    EXPECT_EQ(EffectifClasseDefautBase(base), classeChange ? classe : classeAvant);
    EXPECT_EQ(EffectifGroupeDefautBase(base), reduitChange ? reduit : reduitAvant);
  }
  // The reduced value set to the whole-class value already stored is still applied.
  const std::uint32_t classe = EffectifClasseDefautBase(base);
  ASSERT_NE(EffectifGroupeDefautBase(base), classe);
  EXPECT_TRUE(AppliquerElevesParStructure(base, classe, classe));
  EXPECT_EQ(EffectifGroupeDefautBase(base), classe);
}

// ---- Students

class FicheListeElevesFormeTest : public FichesListesMembresTest {
 protected:
  void SetUp() override {
    FichesListesMembresTest::SetUp();
    Martin = Eleve("Martin", 40000, ecole.Classes[0]);
    Bernard = Eleve("Bernard", 40100, ecole.Classes[0]);
    Durand = Eleve("Durand", 0, ecole.Classes[1]);  // no birth date
    Petit = Eleve("Petit", 40200, 0);
    DefinirExtractionTousLesEleves(base, true);
    Ligne(lc::Eleves, "ColEleveNom", 1, 0x07, "Nom");
    Ligne(lc::Eleves, "ColEleveNaissance", 2, 0x07, "Né le");
    Ligne(lc::Eleves, "ColEleveSexe", 3, 0x07, "Sexe");
  }
  std::uint32_t Martin = 0, Bernard = 0, Durand = 0, Petit = 0;
};

TEST_F(FicheListeElevesFormeTest, HorsGroupesQuatreEtCinqLectureSeuleSansCreation) {
  auto* f = Ouvrir<TFicheListeElevesForme>("TFicheListeEleves");
  ASSERT_NE(f, nullptr);
  TBVSkinListe& l = *f->Liste();
  EXPECT_FALSE(f->EstLectureSeule());
  EXPECT_EQ(l.FixedRows(), 2);
  EXPECT_NE(l.ZoKOptions() & AvecCreation, 0);
  EXPECT_TRUE(l.SurRequeteModification(nullptr, {0, 2}));
  ASSERT_EQ(f->NombreLignesEleves(), 4u);
  const QImage editable = KitTest::Rendu(*hote, "fiche-liste-eleves");
  const QRect cellule = Cellule(l, Rang(l, "ColEleveNaissance"), 2).adjusted(2, 2, -2, -2);
  const QRgb fondEditable = editable.pixel(cellule.right() - 1, cellule.bottom() - 1);

  services.GroupeSansComposition = 1;
  f = Ouvrir<TFicheListeElevesForme>("TFicheListeEleves");
  TBVSkinListe& l1 = *f->Liste();
  EXPECT_TRUE(f->EstLectureSeule());
  EXPECT_EQ(l1.FixedRows(), 1);
  EXPECT_EQ(l1.ZoKOptions() & (AvecCreation | AvecModification | AvecSuppression), 0);
  EXPECT_FALSE(l1.SurRequeteModification(nullptr, {0, 1}));
  EXPECT_FALSE(l1.SurRequeteSuppression(nullptr, {0, 1}));
  const QImage lecture = KitTest::Rendu(*hote, "fiche-liste-eleves-lecture");
  const QRect c1 = Cellule(l1, Rang(l1, "ColEleveNaissance"), 1).adjusted(2, 2, -2, -2);
  EXPECT_NE(lecture.pixel(c1.right() - 1, c1.bottom() - 1), fondEditable);
}

TEST_F(FicheListeElevesFormeTest, AutreGenreRemetLEntreeATousLesElevesEtComboBorne) {
  auto* f = Ouvrir<TFicheListeElevesForme>("TFicheListeEleves", 900, 260);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->ComboBoxGenreRessource->currentIndex(), 0);  // classes
  // The first class's students.
  f->ComboBoxRessources->setCurrentIndex(ChoixFiltrePremiereRessource);
  EXPECT_EQ(f->NombreLignesEleves(), 2u);
  // Another kind: the entry back to every student.
  f->ComboBoxGenreRessource->setCurrentIndex(1);
  EXPECT_EQ(f->ComboBoxRessources->currentIndex(), 0);
  EXPECT_EQ(f->ComboBoxRessources->currentText(), QString::fromStdString(TraduireOuCle("WinAffEleveTousLesEleves")));
  EXPECT_EQ(f->NombreLignesEleves(), 4u);
  // The entry combo box: 3 pixels after the kind's, never wider than 200 pixels.
  EXPECT_EQ(f->ComboBoxRessources->width(), 200);
  EXPECT_EQ(f->ComboBoxRessources->x(), f->ComboBoxGenreRessource->geometry().right() + 4);
  // The strip 5 pixels under the title, the list panel 3 under the strip.
  EXPECT_EQ(f->TitreListeEleves->y(), f->Forme.PanneauTitre->geometry().bottom() + 1 + 5);
  EXPECT_EQ(f->Forme.PanneauListe->y(), f->TitreListeEleves->geometry().bottom() + 1 + 3);
  f = Ouvrir<TFicheListeElevesForme>("TFicheListeEleves", 250, 200);
  EXPECT_EQ(f->ComboBoxRessources->width(), 250 - (f->ComboBoxGenreRessource->geometry().right() + 1) - 3);
}

TEST_F(FicheListeElevesFormeTest, SaisieContinuePasseLesElevesQuiOntLeurValeur) {
  auto* f = Ouvrir<TFicheListeElevesForme>("TFicheListeEleves");
  ASSERT_NE(f, nullptr);
  TBVSkinListe& l = *f->Liste();
  // In name order: Bernard, Durand (no date), Martin, Petit.
  ASSERT_EQ(f->EleveDeLigne(2), Bernard);
  ASSERT_EQ(f->EleveDeLigne(3), Durand);
  const int naissance = Rang(l, "ColEleveNaissance");
  const int nom = Rang(l, "ColEleveNom");
  const int sexe = Rang(l, "ColEleveSexe");
  EXPECT_EQ(f->ContinuerSaisie({naissance, 2}, tvRetour).Y, 1);  // Durand has none
  EXPECT_EQ(f->ContinuerSaisie({naissance, 3}, tvRetour).Y, 3);  // none after: past the last
  EXPECT_EQ(f->ContinuerSaisie({nom, 2}, tvRetour).Y, 4);        // every student named
  EXPECT_EQ(f->ContinuerSaisie({sexe, 2}, tvRetour).Y, 1);       // no rule
}

TEST_F(FicheListeElevesFormeTest, BulleToujoursSurLeNomDUnElevePartiSinonQuandLeTexteDeborde) {
  const std::uint32_t parti = Eleve("Abel", 40300, ecole.Classes[1], 40500);  // left in 2010
  DefinirExtractionTousLesEleves(base, true);
  auto* f = Ouvrir<TFicheListeElevesForme>("TFicheListeEleves");
  ASSERT_NE(f, nullptr);
  TBVSkinListe& l = *f->Liste();
  ASSERT_EQ(f->EleveDeLigne(2), parti);
  EXPECT_TRUE(l.SurAutoriserHint(nullptr, 2, "ColEleveNom"));
  EXPECT_FALSE(l.SurAutoriserHint(nullptr, 3, "ColEleveNom"));  // Bernard fits in 90 pixels
  l.SetLargeurColonneNommee("ColEleveNom", 12);
  EXPECT_TRUE(l.SurAutoriserHint(nullptr, 3, "ColEleveNom"));
}

// ---- Guardians

class FicheListeResponsablesFormeTest : public FicheListeElevesFormeTest {
 protected:
  void SetUp() override {
    FicheListeElevesFormeTest::SetUp();
    Anne = Responsable("MARTIN", Martin);
    Bea = Responsable("DURAND", Durand);
    Carl = Responsable("PETIT", Petit);
    ExtraireTousResponsables(base, true);
    Ligne(lc::Responsables, "ColResponsableCivilite", 1, 0x07, "Civ.");
    Ligne(lc::Responsables, "ColResponsableNom", 2, 0x07, "Nom");
    Ligne(lc::Responsables, "ColResponsablePrenom", 3, 0x07, "Prénom");
    Ligne(lc::Responsables, "ColResponsableAdresse1", 4, 0x07, "Adresse");
  }
  std::uint32_t Anne = 0, Bea = 0, Carl = 0;
};

TEST_F(FicheListeResponsablesFormeTest, FiltreDAbordToutesLesClassesPuisLesResponsablesDUneClasse) {
  auto* f = Ouvrir<TFicheListeResponsablesForme>("TFicheListeResponsables");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Liste()->FixedRows(), 1);
  EXPECT_EQ(f->Liste()->ZoKOptions() & AvecCreation, 0);
  EXPECT_EQ(f->ComboClasse->currentIndex(), 0);
  EXPECT_EQ(f->ComboClasse->currentText(), QString::fromStdString(TraduireOuCle("FicListeResponsableToutes")));
  EXPECT_EQ(f->Contenu.NombreLignes(), 3u);
  EXPECT_EQ(f->LabelClasse->Caption(), QString::fromStdString(TraduireOuCle("WinConstClasses")));
  const QImage image = KitTest::Rendu(*hote, "fiche-liste-responsables");
  // The guardians in name order: DURAND, MARTIN, PETIT; the name cell of the first row.
  TBVSkinListe& l = *f->Liste();
  const QRect r = Cellule(l, Rang(l, "ColResponsableNom"), 1).adjusted(1, 1, -1, -1);
  const auto [g, d] = Etendue(image, r);
  EXPECT_NEAR(d - g, QFontMetrics(l.ListeInterne()->font()).horizontalAdvance("DURAND"), 4);
  // The first class (name order): its students' guardians only.
  const int item = f->ComboClasse->findData(QVariant::fromValue(ecole.Classes[0]));
  ASSERT_GT(item, 0);
  f->ComboClasseChange(item);
  EXPECT_EQ(f->Contenu.NombreLignes(), 1u);
  EXPECT_EQ(f->Contenu.RessourceALaPosition(1), Anne);
  // Reopened in the same run: the class chosen stays.
  f = Ouvrir<TFicheListeResponsablesForme>("TFicheListeResponsables");
  EXPECT_EQ(f->ComboClasse->currentIndex(), item);
  // Every class again: every guardian.
  f->ComboClasseChange(0);
  EXPECT_EQ(f->Contenu.NombreLignes(), 3u);
}

// The guardian clicked is the one read as selected, and a selection applied shows on its own row,
// whatever the number of fixed rows above the guardians.
TEST_F(FicheListeResponsablesFormeTest, LaSelectionSuitLaLigneCliquee) {
  auto* f = Ouvrir<TFicheListeResponsablesForme>("TFicheListeResponsables");
  ASSERT_NE(f, nullptr);
  TBVSkinListe& l = *f->Liste();
  for (const int fixes : {1, 2}) {
    l.SetFixedRows(fixes);
    l.SetRowCount(fixes + 3);
    l.ListeInterne()->SelectionnerLigneSeule({0, fixes + 1});  // MARTIN, the second
    ASSERT_EQ(f->ResponsableDeLigne(fixes + 1), Anne);
    TypeTableauIndices lus;
    lus.Initialiser();
    f->LireSelection(lus);
    ASSERT_EQ(lus.Nombre(), 1u) << fixes << " fixed rows";
    EXPECT_EQ(lus.Elements()[0], Anne) << fixes << " fixed rows";
    TypeTableauIndices choisis;
    choisis.Initialiser();
    (void)choisis.Ajouter(Carl);
    f->AppliquerSelection(choisis);
    ASSERT_EQ(l.NombreLignesSelectionnees(), 1) << fixes << " fixed rows";
    EXPECT_EQ(l.LigneSelectionnee(1), 3u) << fixes << " fixed rows: PETIT, the third";
  }
}

TEST_F(FicheListeResponsablesFormeTest, ComboDuTitreNeDepassePasLeTitre) {
  auto* f = Ouvrir<TFicheListeResponsablesForme>("TFicheListeResponsables", 600, 200);
  ASSERT_NE(f, nullptr);
  const int fin = f->Forme.PanneauTitre->LargeurTitre() - 4;
  EXPECT_EQ(f->LabelClasse->x(), fin + 10);
  EXPECT_EQ(f->ComboClasse->x(), f->LabelClasse->geometry().right() + 1 + 6);
  EXPECT_EQ(f->ComboClasse->width(), 92);
  // A long caption pushes the combo box right; it narrows to stay 3 pixels inside the title.
  f->Forme.PanneauTitre->SetCaption(QString(60, QChar('W')));
  f->Disposer();
  const int largeurTitre = f->Forme.PanneauTitre->width();
  EXPECT_LT(f->ComboClasse->width(), 92);
  EXPECT_LE(f->ComboClasse->geometry().right() + 1, std::max(largeurTitre - 3, f->ComboClasse->x()));
}

}  // namespace
}  // namespace brevanor::test
