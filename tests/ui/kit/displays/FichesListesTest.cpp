// The list window base: references, selection, column widths per width level in the catalogue.
#include <QAction>
#include <QCoreApplication>
#include <QPointer>

#include "ui/kit/Commun.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/lists/ElargissementColonnes.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {
namespace {

class FicheListeEssai : public TCustomFicheListe {
 public:
  TBVSkinListe* Liste() override { return &L; }
  void Placer(const TInfosDisposition&, TRect&) override {}
  std::uint8_t TypeGroupe() override { return 3; }
  // Elements are added at the end, so the order of the test's selection is kept instead of being
  // sorted.
  void LireSelection(TypeTableauIndices& s) override {
    for (std::uint32_t e : Selection) s.AjouterALaFin(e);
  }
  std::vector<std::uint32_t> Selection;
  // The list is a plain member and not a heap object, so no Qt parent may be left to delete it.
  TBVSkinListe L;
};

// Each level gets its own width, so a result tells which level was read: Niveaux(60) holds 60 to
// 69 and index 2 gives 62.
TLargeursNiveaux Niveaux(int base) {
  TLargeursNiveaux l{};
  for (int k = 0; k < 10; ++k) l[static_cast<std::size_t>(k)] = base + k;
  return l;
}

class FichesListesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    CatalogueColonnesListes() = &Catalogue;
  }
  void TearDown() override {
    // The global pointer refers to a member of this fixture and has to be cleared before that
    // member is destroyed.
    CatalogueColonnesListes() = nullptr;
    KitTest::TearDown();
  }
  // The rows of a kind and list number, identifier -> row.
  std::map<std::string, TLigneCatalogueColonne> Lignes(std::uint8_t genre, std::uint8_t liste) {
    std::map<std::string, TLigneCatalogueColonne> m;
    // The catalogue is read by row number from 1 to 64. A number without a row throws
    // std::out_of_range, which is skipped so that gaps do not end the search.
    for (std::uint32_t n = 1; n <= 64; ++n) try {
        TLigneCatalogueColonne l = Catalogue.Lire(n);
        if (l.Genre == genre && l.NumeroListe == liste) m[l.Identifiant] = l;
      } catch (const std::out_of_range&) {
      }
    return m;
  }
  TCatalogueColonnesMemoire Catalogue;
};

TEST_F(FichesListesTest, LastReleaseFreesTheWindowThroughTheEventLoop) {
  QPointer<FicheListeEssai> f = new FicheListeEssai;
  {
    // Both pointers are taken separately from the window, and the count of 2 is kept by the window
    // itself.
    std::shared_ptr<IAffichageListe> a = ReferenceListe(f), b = ReferenceListe(f);
    EXPECT_EQ(f->CompteurReferences(), 2);
    a.reset();
    // Delivering the posted deletions while b is still held proves that releasing a did not
    // schedule one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->CompteurReferences(), 1);
  }
  EXPECT_TRUE(f);  // freed later, not inside the release
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(f);
}

TEST_F(FichesListesTest, SelectedElementsFollowTheSelectionOrderAndTitlesTheOptions) {
  FicheListeEssai f;
  f.Selection = {7, 2, 9};
  TypeTableauIndices e;
  e.Initialiser();
  ASSERT_EQ(f.ElementsSelectionnes(e), 3);
  EXPECT_EQ(e.Element(1), 7u);
  EXPECT_EQ(e.Element(2), 2u);
  EXPECT_EQ(e.Element(3), 9u);
  f.Titre = "Liste";
  f.TitreSelection = "Choix";
  // Bit 2 chooses the selection's title; bit 1 alone leaves the ordinary one.
  EXPECT_EQ(f.GetTitre(2 | 1), "Choix");
  EXPECT_EQ(f.GetTitre(1), "Liste");
}

TEST_F(FichesListesTest, RedefiningKeepsOneRowPerCurrentColumnAndDeletesVanishedOnes) {
  FicheListeEssai f;
  f.L.AjouterColonne("Nom", 50);
  f.L.AjouterColonne("Prenom", 50);
  f.L.AjouterColonne("Ancienne", 50);
  // Widths are matched to columns by position: Nom gets the set starting at 10, Prenom 20 and
  // Ancienne 30.
  f.RedefinirTaillesColonnes(&f.L, 4, {Niveaux(10), Niveaux(20), Niveaux(30)});
  // Another list and another kind are left alone.
  TLigneCatalogueColonne autre;
  // Each extra row differs from those being redefined in one part of the key, first the list
  // number and then the kind, so a deletion that ignored either part would be noticed.
  autre.Genre = 3;
  autre.NumeroListe = 5;
  autre.Identifiant = "Nom";
  ASSERT_TRUE(Catalogue.Ajouter(autre));
  autre.Genre = 2;
  autre.NumeroListe = 4;
  ASSERT_TRUE(Catalogue.Ajouter(autre));

  f.L.SupprimerColonnes();
  f.L.AjouterColonne("Prenom", 50);
  f.L.AjouterColonne("Nom", 50);
  f.L.AjouterColonne("Matiere", 50);
  f.RedefinirTaillesColonnes(&f.L, 4, {Niveaux(100), Niveaux(200), Niveaux(300)});

  auto lignes = Lignes(3, 4);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_FALSE(lignes.count("Ancienne"));
  // Column numbers start at 1 and follow the new order: Prenom was second and is now first, so it
  // also takes the first set of widths.
  EXPECT_EQ(lignes["Prenom"].NumeroColonne, 1);
  EXPECT_EQ(lignes["Prenom"].Largeurs, Niveaux(100));
  EXPECT_EQ(lignes["Nom"].NumeroColonne, 2);
  EXPECT_EQ(lignes["Matiere"].Largeurs, Niveaux(300));
  EXPECT_EQ(lignes["Matiere"].Options, 15);
  EXPECT_EQ(lignes["Matiere"].TitreCourt, "Redéfini");
  EXPECT_EQ(lignes["Matiere"].TitreLong, "(TCustomFicheListe.RedefinirTaillesCol..");  // 40 kept
  EXPECT_EQ(Lignes(3, 5).size(), 1u);
  EXPECT_EQ(Lignes(2, 4).size(), 1u);
}

TEST_F(FichesListesTest, TooFewWidthsAreRefusedBeforeAnyRowIsWritten) {
  FicheListeEssai f;
  f.L.AjouterColonne("Nom", 50);
  f.L.AjouterColonne("Prenom", 50);
  EXPECT_THROW(f.RedefinirTaillesColonnes(&f.L, 4, {Niveaux(10)}), std::invalid_argument);
  // Nom did have its widths, but the number of sets is checked before the first write, so a
  // refused call leaves no half-written list.
  EXPECT_EQ(Catalogue.Nombre(), 0u);
}

TEST_F(FichesListesTest, FontSizeAppliesTheLevelsWidthAndNarrowsTheRectangle) {
  FicheListeEssai f;
  f.L.AjouterColonne("Nom", 50);
  f.L.AjouterColonne("Prenom", 50);
  f.L.AjouterColonne("Libre", 40);
  f.L.AjouterColonne("Enorme", 40);
  f.RedefinirTaillesColonnes(&f.L, 4, {Niveaux(60), Niveaux(70), Niveaux(0), Niveaux(0)});
  // A column without a row keeps its width; a stored width beyond 10,000 px is bounded.
  TLigneCatalogueColonne l;
  ASSERT_TRUE(TrouverColonne(Catalogue, 3, 4, "Libre", l));
  std::uint32_t n = 0;
  // Deletion works by row number, so the row is first looked up to get n. Enorme is searched
  // afresh afterwards, because n belonged to the deleted row.
  ASSERT_EQ(Catalogue.Chercher(l, n), TStatutCatalogue::Exact);
  Catalogue.Supprimer(n);
  ASSERT_TRUE(TrouverColonne(Catalogue, 3, 4, "Enorme", l));
  ASSERT_EQ(Catalogue.Chercher(l, n), TStatutCatalogue::Exact);
  // Index 2 is the level applied below. The row is written straight to the catalogue, so the bound
  // has to be enforced when the width is read back.
  l.Largeurs[2] = 99999;
  Catalogue.Ecrire(n, l);

  TInfosDisposition d;
  d.IndexNiveau = 2;
  d.TaillePolice = 9;
  d.HauteurLigne = 21;
  // The right edge is far beyond the columns, so it can be pulled in to 10 + 62 + 72 + 40 + 10000
  // = 10184.
  TRect r{10, 0, 20000, 100};
  f.AppliquerTaillePolice(&f.L, 4, r, d, nullptr);
  EXPECT_EQ(f.L.GetLargeurColonneNommee("Nom"), 62);
  EXPECT_EQ(f.L.GetLargeurColonneNommee("Prenom"), 72);
  EXPECT_EQ(f.L.GetLargeurColonneNommee("Libre"), 40);
  EXPECT_EQ(f.L.GetLargeurColonneNommee("Enorme"), 10000);
  EXPECT_EQ(r.Right, 10 + 62 + 72 + 40 + 10000);
  EXPECT_EQ(f.L.ListeInterne()->DefaultRowHeight(), 21);
  EXPECT_EQ(f.L.font().pointSize(), 9);

  // Columns ending beyond the right edge leave it.
  TRect etroit{0, 0, 100, 100};
  f.AppliquerTaillePolice(&f.L, 4, etroit, d, nullptr);
  // The columns need 10174 pixels against 100 available; the rectangle is narrowed but not
  // widened.
  EXPECT_EQ(etroit.Right, 100);
}

// The placement keeps the list's own shown or hidden state, also while its host is still
// hidden (a display is built in a hidden panel, shown once laid out).
TEST_F(FichesListesTest, FontSizeKeepsTheListsOwnVisibilityUnderAHiddenHost) {
  for (const bool cachee : {false, true}) {
    SCOPED_TRACE(cachee);
    FicheListeEssai f;
    f.L.AjouterColonne("Nom", 50);
    QWidget hote;
    f.L.setParent(&hote);
    f.L.setVisible(!cachee);
    TRect r{0, 0, 400, 100};
    f.AppliquerTaillePolice(&f.L, 4, r, TInfosDisposition{}, nullptr);
    // Under a hidden host isVisible is false in both cases, so isHidden, which tells the list's
    // own state, is what can be compared here. Visibility is checked once the host is shown.
    EXPECT_EQ(f.L.isHidden(), cachee);
    hote.show();
    EXPECT_EQ(f.L.isVisible(), !cachee);
    // The host is declared after f and so is destroyed first. It would delete its child list,
    // which is a member of f, unless the list is detached here.
    f.L.setParent(nullptr);
  }
}

TEST_F(FichesListesTest, TheContextMenuCopiesTheCommandsOfTheMaskedGroupsAndReplacesTheFormerOne) {
  TListeMenuContextuelItem commandes;
  QAction a1("Un"), a2("Deux"), a3("Trois");
  commandes.Ajouter(&a1, 1, -1, -1, "Un", 1);
  commandes.Ajouter(&a2, 2, -1, -1, "Deux", 2);
  commandes.Ajouter(&a3, 3, -1, -1, "Trois", 3);
  CatalogueCommandesListes() = &commandes;
  FicheListeEssai f;
  // Bit g of the mask lets in the commands of group g: bits 1 and 3 keep "Un" and "Trois" and
  // leave out "Deux".
  f.CreerMenuContextuel((1u << 1) | (1u << 3));
  QPointer<TBVPopupMenu> premier = f.MenuSurgissant;
  ASSERT_TRUE(premier);
  EXPECT_EQ(f.L.PopupMenu, premier.data());
  ASSERT_EQ(f.MenuContextuel->Entrees.Nombre(), 2);
  EXPECT_EQ(f.MenuContextuel->Entrees.Entree(0)->Libelle, "Un");
  EXPECT_EQ(f.MenuContextuel->Entrees.Entree(1)->Libelle, "Trois");
  f.CreerMenuContextuel(1u << 2);
  // The former menu is freed during the call, without waiting for posted events.
  EXPECT_FALSE(premier);
  EXPECT_EQ(f.MenuContextuel->Entrees.Nombre(), 1);
  // The command table is local to this test, so the global pointer must not outlive it.
  CatalogueCommandesListes() = nullptr;
}

TEST(CatalogueColonnesTest, RowsAre132BytesAndRoundTrip) {
  TLigneCatalogueColonne l;
  l.Genre = 1;
  l.NumeroListe = 9;
  l.Identifiant = std::string(30, 'x');
  l.Options = 15;
  l.TitreCourt = "Redéfini";
  l.TitreLong = "Titre";
  l.NumeroColonne = -3;
  // 70000 does not fit in 16 bits and exceeds the 10,000 bound, so the round trip shows that
  // encoding keeps widths whole and leaves the bounding to LargeurCatalogueBornee.
  l.Largeurs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 70000};
  const TOctetsLigneCatalogue o = EncoderLigneCatalogue(l);
  EXPECT_EQ(o.size(), 132u);
  EXPECT_EQ(DecoderLigneCatalogue(o), l);
  l.Identifiant = std::string(40, 'y');
  // An identifier holds 30 characters at most: the first case fills it exactly, and here 40 are
  // cut to 30 without an error.
  EXPECT_EQ(DecoderLigneCatalogue(EncoderLigneCatalogue(l)).Identifiant, std::string(30, 'y'));
  EXPECT_EQ(LargeurCatalogueBornee(-5), 0);
  EXPECT_EQ(LargeurCatalogueBornee(10001), 10000);
}

}  // namespace
}  // namespace brevanor
