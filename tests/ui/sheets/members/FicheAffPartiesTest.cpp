// The class parts window opened through its registration, offscreen, on a school built through
// the product's orders: with two classes selected the partition common to both is painted bold
// and the other in normal weight, the parts of a merged row show their common head count or
// "*", a generated partition has no creation row in its parts list, a mixed selection shows its
// message in place of the lists, and in consultation neither list has a creation row. Bold
// cells and head counts are read at computed points of the painted window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/sheets/members/FicheAffParties.h"
#include "ui/sheets/models/ProceduresPartiesDeClasse.h"

namespace brevanor::test {
namespace {

class TContexteFenetreParties : public IContextePartiesClasse {
 public:
  TNetBase* BaseEssai = nullptr;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Selection;
  bool Consultation = false, Eleves = true;
  TNetBase* Base() override { return BaseEssai; }
  std::uint32_t NombreElementsSelectionnes() override { return static_cast<std::uint32_t>(Selection.size()); }
  bool RessourceElement(std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override {
    if (element >= Selection.size()) return false;
    genre = Selection[element].first;
    numero = Selection[element].second;
    return true;
  }
  std::vector<std::uint32_t> ElementsSelectionnes() override {
    std::vector<std::uint32_t> e;
    for (const auto& [genre, numero] : Selection) e.push_back(genre * 100000u + numero);
    return e;
  }
  bool ModeConsultation() override { return Consultation; }
  bool GestionEleves() override { return Eleves; }
  std::uint8_t GenreOngletCourant() override { return 2; }
};

class FicheAffPartiesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 3, 1), ecole)) << ecole.Erreur;
    Appli.BaseEssai = base;
    // Every question answered Yes.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      return 6;
    };
    EnregistrerFicheAffParties(Appli);
  }
  void TearDown() override {
    Fenetre.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RetirerFicheAffParties();
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    KitTest::TearDown();
  }
  void Ouvrir() {
    Fenetre.reset(dynamic_cast<TFicheAffParties*>(ConstruireFiche("TFicheAffParties")));
    ASSERT_NE(Fenetre, nullptr);
    EXPECT_EQ(FenetrePartiesCourante(), Fenetre.get());
    Fenetre->Disposition.NiveauLargeur = 4;
    Fenetre->resize(560, 360);
    Fenetre->show();
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    for (TBVSkinListe* l : {Fenetre->ListePartitions, Fenetre->ListePartiesDivision}) {
      l->SetBVSkinData(&Skin);
      l->ListeInterne()->SetDefaultRowHeight(18);
    }
    Fenetre->Entrer();
  }
  // The rectangle of a cell (named column, list row) in the window's coordinates.
  QRect Cellule(TBVSkinListe* liste, const std::string& colonne, int ligne) const {
    TZoKCustomList* l = liste->ListeInterne();
    int c = 0;
    while (c < l->ColCount() && liste->GetNomColonneAffichee(c + 1) != colonne) ++c;
    const QRect r = VersQRect(l->RectangleDeCellule(c, ligne));
    return QRect(l->mapTo(Fenetre.get(), r.topLeft()), r.size());
  }
  static int Sombres(const QImage& image, const QRect& r) {
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return n;
  }
  // The list row of a partition (part) name.
  int LignePartition(const std::string& nom) const {
    return Fenetre->Modele().Partitions().RangDeNom(nom) + Fenetre->ListePartitions->FixedRows();
  }
  int LignePartie(const std::string& nom) const {
    return Fenetre->Modele().Parties().RangDeNom(nom) + Fenetre->ListePartiesDivision->FixedRows();
  }
  void Selectionner(TBVSkinListe* liste, int ligne) {
    liste->ViderSelection();
    liste->SelectionnerLigne(ligne - liste->FixedRows() + 1);
    if (liste == Fenetre->ListePartitions) Fenetre->ListePartitionsSurSelection();
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteFenetreParties Appli;
  std::vector<std::string> Messages;
  TBVbsSkinData Skin;
  std::unique_ptr<TFicheAffParties> Fenetre;
};

// Two classes: LV2 in both bold, "Demi 1" of one class in normal weight; the parts of LV2 with
// head counts 5 and 6 show "*" in bold, the single-class part its own count right-aligned.
TEST_F(FicheAffPartiesTest, DeuxClassesGrasEtEffectifs) {
  for (const std::size_t c : {0u, 1u}) {
    const std::uint32_t classe = ecole.Classes[c];
    ASSERT_TRUE(TPartition::Creer(base, "LV2", classe, 0, nullptr));
    const std::uint32_t lv2 = TPartition::PartitionsDeClasse(base, classe).back();
    ASSERT_EQ(TPartition::GetNom(base, lv2), "LV2");
    ASSERT_TRUE(CreerPartieDeClasse(base, "Espagnol", classe, lv2));
    ASSERT_TRUE(ModifierEffectifPartieDeClasse(base, TAccesPartiesDeClasse::ChercherParNom(base, lv2, "Espagnol"),
                                               c == 0 ? 5 : 6));
  }
  ASSERT_TRUE(CreerPartieDeClasse(base, "Allemand", ecole.Classes[0], TPartition::PartitionsDeClasse(base, ecole.Classes[0]).back()));
  ASSERT_TRUE(ModifierEffectifPartieDeClasse(
      base, TAccesPartiesDeClasse::ChercherParNom(base, TPartition::PartitionsDeClasse(base, ecole.Classes[0]).back(), "Allemand"),
      12));
  Appli.Selection = {{2, ecole.Classes[0]}, {2, ecole.Classes[1]}};
  Ouvrir();
  EXPECT_FALSE(Fenetre->PanelFenetrePartitions->isHidden());
  EXPECT_TRUE(Fenetre->PanelMessageParties->isHidden());
  EXPECT_TRUE(Fenetre->PanelFenetrePartiesDivision->isHidden());
  EXPECT_EQ(Fenetre->TitreAffichageParties->Caption().toStdString(), "C1 C2");  // outside a display: the names
  EXPECT_EQ(Fenetre->ListePartitions->RowCount(), 2 + 3);  // title, creation, "Demi 1", "Demi 2", "LV2"
  const int lv2 = LignePartition("LV2"), demi = LignePartition("Demi 1");
  EXPECT_TRUE(Fenetre->PartitionEnGras(lv2));
  EXPECT_FALSE(Fenetre->PartitionEnGras(demi));

  Selectionner(Fenetre->ListePartitions, lv2);
  EXPECT_FALSE(Fenetre->PanelFenetrePartiesDivision->isHidden());
  EXPECT_EQ(Fenetre->TitreListePartiesDivision->Caption().toStdString(), "LV2 - " + TraduireOuCle("WinConstParties"));
  ASSERT_EQ(Fenetre->Modele().Parties().Nombre(), 2u);
  EXPECT_EQ(Fenetre->ListePartiesDivision->FixedRows(), 2);
  const int esp = LignePartie("Espagnol"), all = LignePartie("Allemand");
  EXPECT_EQ(Fenetre->TextePartie("2", esp).toStdString(), "*");
  EXPECT_EQ(Fenetre->TextePartie("2", all).toStdString(), "12");
  EXPECT_TRUE(Fenetre->PartieEnGras(esp));
  EXPECT_FALSE(Fenetre->PartieEnGras(all));
  // The parts window stands 6 pixels right of the partitions window.
  EXPECT_EQ(Fenetre->PanelFenetrePartiesDivision->x(),
            Fenetre->PanelFenetrePartitions->x() + Fenetre->PanelFenetrePartitions->width() + 6);

  Fenetre->ListePartitions->ViderSelection();  // the rows read in their own colours
  const QImage image = KitTest::Rendu(*Fenetre, "FicheAffParties");
  // The head counts: "12" in the right half of its cell, "*" drawn.
  const QRect douze = Cellule(Fenetre->ListePartiesDivision, "2", all);
  EXPECT_GT(Sombres(image, QRect(douze.center().x(), douze.top(), douze.width() / 2, douze.height())), 0);
  EXPECT_EQ(Sombres(image, QRect(douze.left(), douze.top(), douze.width() / 2, douze.height())), 0);
  EXPECT_GT(Sombres(image, Cellule(Fenetre->ListePartiesDivision, "2", esp)), 0);
  // Several parts under the row: their cells on the list's plain colour, not white.
  const QRect etoile = Cellule(Fenetre->ListePartiesDivision, "2", esp);
  EXPECT_NE(image.pixel(etoile.left() + 2, etoile.top() + 2), QColor(Qt::white).rgb());
  EXPECT_EQ(image.pixel(douze.left() + 2, douze.top() + 2), QColor(Qt::white).rgb());
  EXPECT_GT(Sombres(image, Cellule(Fenetre->ListePartitions, "1", demi)), 0);

  // One class alone: the same "LV2" in normal weight has fewer dark pixels than it had bold.
  const int gras = Sombres(image, Cellule(Fenetre->ListePartitions, "1", lv2));
  Appli.Selection = {{2, ecole.Classes[0]}};
  Fenetre->Actualiser(0);
  Fenetre->ListePartitions->ViderSelection();
  const int seule = LignePartition("LV2");
  EXPECT_FALSE(Fenetre->PartitionEnGras(seule));
  const QImage une = KitTest::Rendu(*Fenetre, "FicheAffPartiesUneClasse");
  const int normal = Sombres(une, Cellule(Fenetre->ListePartitions, "1", seule));
  EXPECT_GT(normal, 0);
  EXPECT_GT(gras, normal);
}

// A part created from the window's model over both classes makes the row bold after the refill;
// a generated partition has one fixed row and no creation in its parts list.
TEST_F(FicheAffPartiesTest, CreationEtPartitionGeneree) {
  Appli.Selection = {{2, ecole.Classes[0]}, {2, ecole.Classes[1]}};
  Ouvrir();
  ASSERT_TRUE(Fenetre->Modele().EditerNomPartition(-1, "LV2"));
  Fenetre->RemplirPartitions();
  const int lv2 = LignePartition("LV2");
  EXPECT_EQ(Fenetre->ListePartitions->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(static_cast<int>(Fenetre->ListePartitions->LigneSelectionnee(1)), lv2 - 1);
  EXPECT_TRUE(Fenetre->PartitionEnGras(lv2));
  EXPECT_FALSE(Fenetre->PanelFenetrePartiesDivision->isHidden());

  const std::uint32_t demi = TPartition::PartitionsDeClasse(base, ecole.Classes[0]).front();
  ASSERT_TRUE(TPartition::ModifierGenerationAutomatique(base, demi, 2, nullptr));
  Fenetre->Actualiser(0);
  Selectionner(Fenetre->ListePartitions, LignePartition("Demi 1"));
  EXPECT_FALSE(Fenetre->Modele().CreationPartiesPermise());
  EXPECT_EQ(Fenetre->ListePartiesDivision->FixedRows(), 1);
  EXPECT_EQ(Fenetre->ListePartiesDivision->ZoKOptions() & AvecCreation, 0);
  EXPECT_FALSE(Fenetre->Modele().NomPartitionModifiable(static_cast<std::size_t>(LignePartition("Demi 1") - 2)));
}

// A class part selected with a class: the message in place of the lists; in consultation no
// creation row.
TEST_F(FicheAffPartiesTest, MessageEtConsultation) {
  Appli.Selection = {{2, ecole.Classes[0]}, {3, ecole.Parties[3]}};
  Ouvrir();
  EXPECT_FALSE(Fenetre->PanelMessageParties->isHidden());
  EXPECT_EQ(Fenetre->PanelMessageParties->Caption.toStdString(), "Veuillez sélectionner uniquement des classes");
  EXPECT_TRUE(Fenetre->PanelFenetrePartitions->isHidden());
  EXPECT_EQ(Fenetre->TitreAffichageParties->Caption().isEmpty(), false);

  Fenetre.reset();
  Appli.Consultation = true;
  Appli.Selection = {{2, ecole.Classes[0]}};
  Ouvrir();
  EXPECT_EQ(Fenetre->ListePartitions->FixedRows(), 1);
  EXPECT_EQ(Fenetre->ListePartitions->ZoKOptions() & (AvecCreation | AvecSuppression), 0);
  Selectionner(Fenetre->ListePartitions, Fenetre->ListePartitions->FixedRows());
  EXPECT_EQ(Fenetre->ListePartiesDivision->FixedRows(), 1);
  EXPECT_FALSE(Fenetre->ListePartitions->SurRequeteModification(nullptr, TListCoord{0, 1}));
}

// What the dialog showed while it ran.
struct TDialogueVu {
  std::string Titre;
  bool Panneau = false, ComboVisible = false, Mode1 = false;
  int Classes = 0;
  std::size_t PartitionsPremiere = 0, PartitionsSeconde = 0;
  bool Cree = false;
};
TDialogueVu* fapVu = nullptr;

// The dialog's run: the window read, a partition made for the first class, the second chosen.
int fapDialogue(bool, const std::string&, const std::string& titre, std::uint8_t, std::uint8_t, QWidget* controle,
                int, int, int, bool) {
  TDialogueVu& v = *fapVu;
  v.Titre = titre;
  TFicheAffParties* f = FenetrePartiesDialogue();
  if (f == nullptr || controle == nullptr) return mrCancel;
  v.Panneau = controle == f->PanelPartitions;
  v.Mode1 = f->Modele().Mode() == 1;
  v.ComboVisible = !f->ComboClasse->isHidden();
  v.Classes = f->ComboClasse->count();
  v.Cree = f->Modele().EditerNomPartition(-1, "Options");
  f->RemplirPartitions();
  v.PartitionsPremiere = f->Modele().Partitions().Nombre();
  f->ComboClasse->setCurrentIndex(1);
  v.PartitionsSeconde = f->Modele().Partitions().Nombre();
  return mrOk;
}

// Dialog mode for two classes: the combo shows them, a partition is made for the chosen class
// only; the display's window is left in place.
TEST_F(FicheAffPartiesTest, DialoguePourDeuxClasses) {
  Appli.Selection = {{2, ecole.Classes[0]}};
  Ouvrir();
  TDialogueVu vu;
  fapVu = &vu;
  CrochetAfficherMessage = &fapDialogue;
  EXPECT_TRUE(CreerPartitionsPourClasses(Appli, {ecole.Classes[1], ecole.Classes[2]}));
  EXPECT_FALSE(CreerPartitionsPourClasses(Appli, {}));
  CrochetAfficherMessage = nullptr;
  fapVu = nullptr;
  EXPECT_EQ(vu.Titre, TraduireOuCle("FicAffPartiesCreerDesPartitions"));
  EXPECT_TRUE(vu.Panneau);
  EXPECT_TRUE(vu.Mode1);
  EXPECT_TRUE(vu.ComboVisible);
  EXPECT_EQ(vu.Classes, 2);
  EXPECT_TRUE(vu.Cree);
  EXPECT_EQ(vu.PartitionsPremiere, 2u);  // "Demi 2" and "Options"
  EXPECT_EQ(vu.PartitionsSeconde, 1u);   // "Demi 3"
  EXPECT_EQ(FenetrePartiesDialogue(), nullptr);
  EXPECT_EQ(FenetrePartiesCourante(), Fenetre.get());
  std::size_t options = 0;
  for (const std::uint32_t c : ecole.Classes)
    for (const std::uint32_t p : TPartition::PartitionsDeClasse(base, c)) options += TPartition::GetNom(base, p) == "Options";
  EXPECT_EQ(options, 1u);
  EXPECT_EQ(TPartition::GetNom(base, TPartition::PartitionsDeClasse(base, ecole.Classes[1]).back()), "Options");
}

// One part row chosen: the students display hosted under the lists shows that part; a row of
// several parts or no row hides it.
TEST_F(FicheAffPartiesTest, ElevesDeLaPartieChoisie) {
  Appli.Selection = {{2, ecole.Classes[0]}};
  Ouvrir();
  Selectionner(Fenetre->ListePartitions, LignePartition("Demi 1"));
  ASSERT_EQ(Fenetre->Modele().Parties().Nombre(), 2u);
  Selectionner(Fenetre->ListePartiesDivision, LignePartie("C1b"));
  Fenetre->ListePartiesDivisionSurSelection();
  EXPECT_EQ(Fenetre->PartieSelectionnee(), ecole.Parties[1]);
  ASSERT_NE(Fenetre->AffichageEleves(), nullptr);
  EXPECT_FALSE(Fenetre->PanelFenetreEleve->isHidden());
  std::uint32_t ressource = 0;
  std::uint8_t genre = 0;
  ASSERT_TRUE(Fenetre->AffichageEleves()->RessourceDesignee(ressource, genre));
  EXPECT_EQ(genre, 3);
  EXPECT_EQ(ressource, ecole.Parties[1]);
  EXPECT_GT(Fenetre->PanelFenetreEleve->y(), Fenetre->PanelFenetrePartitions->geometry().bottom());
  (void)KitTest::Rendu(*Fenetre, "FicheAffPartiesEleves");

  // A class without parts dropped on the partitions list is left; on the parts list it becomes
  // a part of the selected partition.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TProcedureOrdre(TAccesClasses::Table(base), "TOrdreCreerClasse", 0).Chaine("Nom", "Z").ExecuterCreation(&r));
  delete r;
  const std::uint32_t z = TAccesClasses::NumeroDeNom(base, "Z");
  Messages.clear();
  EXPECT_FALSE(Fenetre->TransformerClasseEnPartie(z, Fenetre->ListePartitions->ListeInterne()));
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(Fenetre->TransformerClasseEnPartie(z, Fenetre->ListePartiesDivision->ListeInterne()));
  EXPECT_EQ(Messages, (std::vector<std::string>{TraduireOuCle("WinRessoDesirezvous")}));
  EXPECT_EQ(Fenetre->Modele().Parties().Nombre(), 3u);
  EXPECT_EQ(Fenetre->ListePartiesDivision->RowCount(), 2 + 3);

  // The head count entry goes on at the next part without a head count, past the end else.
  ASSERT_TRUE(ModifierEffectifPartieDeClasse(base, ecole.Parties[1], 9));
  TBVSkinListe* k = Fenetre->ListePartiesDivision;
  const int colonne = k->GetRangColonneNommee("2") - 1;  // ranks count from 1, grid columns from 0
  TListCoord suite{9, 9};
  k->SurContinuerEdition(k, TListCoord{colonne, k->FixedRows() - 1}, TypeToucheDeValidation{}, suite);
  EXPECT_EQ(suite.Y, LignePartie("C1a") - (k->FixedRows() - 1));
  k->SurContinuerEdition(k, TListCoord{colonne, LignePartie("C1a")}, TypeToucheDeValidation{}, suite);
  EXPECT_EQ(LignePartie("C1a") + suite.Y, LignePartie("Z"));  // past C1b, which has one
  k->SurContinuerEdition(k, TListCoord{colonne, LignePartie("Z")}, TypeToucheDeValidation{}, suite);
  EXPECT_GE(LignePartie("Z") + suite.Y, k->RowCount());
  k->SurContinuerEdition(k, TListCoord{k->GetRangColonneNommee("1") - 1, k->FixedRows() - 1}, TypeToucheDeValidation{}, suite);
  EXPECT_GE(k->FixedRows() - 1 + suite.Y, k->RowCount());

  Fenetre->ListePartiesDivision->ViderSelection();
  Fenetre->ListePartiesDivisionSurSelection();
  EXPECT_EQ(Fenetre->PartieSelectionnee(), 0u);
  EXPECT_TRUE(Fenetre->PanelFenetreEleve->isHidden());
  EXPECT_EQ(Fenetre->AffichageEleves(), nullptr);

  // The same through the class list's drop target: a class offered at a point of the parts
  // list of the shown window becomes a part; at a point of the partitions list it is left.
  Fenetre->show();
  ASSERT_TRUE(TProcedureOrdre(TAccesClasses::Table(base), "TOrdreCreerClasse", 0).Chaine("Nom", "Y").ExecuterCreation(&r));
  delete r;
  const std::uint32_t y = TAccesClasses::NumeroDeNom(base, "Y");
  TFenetreAffPartiesOuverte cible;
  ASSERT_TRUE(cible.DeplacementsActifs());
  const auto centre = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };
  EXPECT_FALSE(cible.DeposerClasse(y, centre(Fenetre->ListePartitions->ListeInterne())));
  EXPECT_TRUE(cible.DeposerClasse(y, centre(Fenetre->ListePartiesDivision->ListeInterne())));
  EXPECT_EQ(Fenetre->Modele().Parties().Nombre(), 4u);
  Fenetre->hide();
  EXPECT_FALSE(cible.DeplacementsActifs());
}

// The context over the kit: the current display's selection converted to its resources, the
// kit application's consultation mode and base, the base's student management.
TEST_F(FicheAffPartiesTest, ContexteDuKit) {
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  contexte.DefinirNumeroBaseCourante(0);
  TContextePartiesClasseKit kit(contexte);
  EXPECT_EQ(kit.Base(), base);
  TypeInfosListe& infos = SelectionsParGenre()[GenreAffichageCourant()];
  (void)infos.Selection.Ajouter(40);
  (void)infos.Selection.Ajouter(41);
  infos.RessourceDElement = [this](std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre, std::uint32_t&,
                                   std::uint8_t&) {
    genre = element == 40 ? 2 : 3;
    numero = element == 40 ? ecole.Classes[1] : ecole.Parties[0];
    return true;
  };
  EXPECT_EQ(kit.NombreElementsSelectionnes(), 2u);
  EXPECT_EQ(kit.ElementsSelectionnes(), (std::vector<std::uint32_t>{40, 41}));
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  ASSERT_TRUE(kit.RessourceElement(1, genre, numero));
  EXPECT_EQ(genre, 3);
  EXPECT_EQ(numero, ecole.Parties[0]);
  EXPECT_FALSE(kit.RessourceElement(2, genre, numero));
  EXPECT_FALSE(kit.ModeConsultation());
  application.Consultation = true;
  EXPECT_TRUE(kit.ModeConsultation());
  EXPECT_FALSE(kit.GestionEleves());
  // The model over it: a class and a part selected.
  TModelePartiesClasse m(kit);
  (void)m.RemplirPartitions();
  EXPECT_EQ(m.Message(), TMessagePartiesClasse::UniquementClasses);
  infos.Selection.Reinitialiser();
  infos.RessourceDElement = nullptr;
  InstallerApplicationKit(nullptr);
}

// The class list of the current display, as the drop sees it.
class TListeAffichageEssai : public TAffichageListeParDefaut {
 public:
  explicit TListeAffichageEssai(QWidget* parent) : Controle(new TBVSkinListe(parent)) {}
  TBVSkinListe* Liste() override { return Controle; }
  TBVSkinListe* Controle;
};

// A part row dragged out: released over the display's class list it becomes a class after Yes;
// released elsewhere nothing happens.
TEST_F(FicheAffPartiesTest, PartieGlisseeSurLaListeDesClasses) {
  Appli.Selection = {{2, ecole.Classes[0]}};
  Ouvrir();
  QWidget hote;
  hote.resize(200, 200);
  auto liste = std::make_shared<TListeAffichageEssai>(&hote);
  liste->Controle->setGeometry(0, 0, 150, 150);
  hote.move(700, 0);
  hote.show();
  SelectionsParGenre()[GenreAffichageCourant()].ListeCourante = liste;
  Selectionner(Fenetre->ListePartitions, LignePartition("Demi 1"));
  TBVSkinListe* k = Fenetre->ListePartiesDivision;
  ASSERT_NE(k->ZoKOptions() & AvecDeplacement, 0);
  ASSERT_TRUE(k->SurRequeteDeplacement(k, TListCoord{0, LignePartie("C1a")}));
  Messages.clear();
  EXPECT_FALSE(Fenetre->DeposerPartieEn(Fenetre->mapToGlobal(QPoint(5, 5))));
  EXPECT_TRUE(Messages.empty());
  const QPoint dessus = liste->Controle->mapToGlobal(QPoint(20, 20));
  k->SurDeplacement(k, Qt::LeftButton, Qt::NoModifier, k->ListeInterne()->mapFromGlobal(dessus).x(),
                    k->ListeInterne()->mapFromGlobal(dessus).y());
  EXPECT_EQ(Messages, (std::vector<std::string>{TraduireOuCle("WinRessoPartieEnDivision")}));
  EXPECT_NE(TAccesClasses::NumeroDeNom(base, "C1a"), 0u);
  EXPECT_EQ(Fenetre->Modele().Parties().Nombre(), 1u);
  SelectionsParGenre()[GenreAffichageCourant()].ListeCourante.reset();
}

}  // namespace
}  // namespace brevanor::test
