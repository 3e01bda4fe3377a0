// The room list window on a school built by the product's orders (a group of three rooms, two
// plain rooms), painted offscreen: the name cells read at their computed places, the group's
// name bold, its members indented by three blanks and in italics, whatever the sort column.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/ListeSalles.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/TrisListesKit.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {
namespace {

class TFicheListeSallesEssai : public TCustomFicheListeSalles {
 public:
  explicit TFicheListeSallesEssai(TNetBase* base) : TCustomFicheListeSalles(base), Controle(new TBVSkinListe(this)) {}
  TBVSkinListe* Liste() override { return Controle; }
  void Placer(const TInfosDisposition&, TRect&) override {}
  TBVSkinListe* Controle;  // owned by the form
};

// The room columns' titles of the catalogue.
class TContexteTitresSalles : public IContextePeintresListes {
 public:
  TContexteTitresSalles() {
    const char* titres[] = {"", "Nom", "Site", "Cap.", "Nb", "Occ.", "Infos", "Pub."};
    for (std::size_t i = 1; i < NombreColonnesSalles; ++i) {
      TLigneCatalogueColonne l;
      l.Genre = 0;
      l.NumeroListe = NumeroListeSalles;
      l.Identifiant = IdentifiantsColonnesSalles[i];
      l.TitreCourt = l.TitreLong = titres[i];
      (void)Memoire.Ajouter(l);
    }
  }
  TCatalogueColonnesMemoire Memoire;
  ICatalogueColonnes& Catalogue() override { return Memoire; }
  std::uint8_t ModeAffichageCourant() override { return 0; }
  bool GestionCivilite() override { return false; }
  std::string LibelleCivilite(std::int32_t) override { return {}; }
  std::string FormaterMinutes(std::int32_t) override { return {}; }
};

// The dark pixels of a rectangle of the image, as a mask of its size.
QImage masqueSombre(const QImage& image, const QRect& r) {
  QImage m(r.size(), QImage::Format_Mono);
  m.fill(0);
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      if (qGray(image.pixel(r.left() + x, r.top() + y)) < 110) m.setPixel(x, y, 1);
  return m;
}

int differences(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixelIndex(x, y) != b.pixelIndex(x, y);
  return n;
}

class ListeSallesFenetreTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier.filePath("salles.ZOK").toStdString());
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 2, 1, 5);
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 3;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ReinitialiserTriSalles();
    Fiche = std::make_unique<TFicheListeSallesEssai>(Base);
    Fiche->ContextePeintres = &Titres;
    Fiche->EnregistrerColonnesSalles();
    Fiche->resize(420, 170);
    Fiche->Controle->setGeometry(0, 0, 420, 170);
    Fiche->Controle->ListeInterne()->SetDefaultRowHeight(18);
  }
  void TearDown() override {
    Fiche.reset();
    KitTest::TearDown();
  }
  // A data cell of the name column in the form's coordinates.
  QRect CelluleNom(int ligne) {
    TBVSkinListe& l = *Fiche->Controle;
    return VersQRect(l.RectangleDeCellule(0, ligne)).translated(l.ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)));
  }
  // The dark pixels of the text drawn in the cell's way with the list's font, bold or italic.
  QImage Reference(const QRect& cellule, const std::string& texte, bool gras, bool italique) {
    QImage image(cellule.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont f = Fiche->Controle->ListeInterne()->font();
    f.setBold(gras);
    f.setItalic(italique);
    p.setFont(f);
    p.setPen(Qt::black);
    DessinerTexteCelluleSansFond(p, TRect{0, 0, cellule.width(), cellule.height()}, 3, 2, QString::fromStdString(texte), 0);
    p.end();
    return masqueSombre(image, image.rect());
  }

  QTemporaryDir Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TContexteTitresSalles Titres;
  std::unique_ptr<TFicheListeSallesEssai> Fiche;
};

TEST_F(ListeSallesFenetreTest, MembersAreIndentedAndItalicUnderTheirBoldGroup) {
  struct Attendu {
    std::string texte;
    bool gras, italique;
  };
  const std::vector<Attendu> attendus{{"GS1", true, false},   {"   S1", false, true}, {"   S2", false, true},
                                      {"   S3", false, true}, {"S4", false, false},  {"S5", false, false}};
  ASSERT_TRUE(TAccesSalles::Table(Base)->AllerA(Ecole.Salles[4]));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierCapaciteSalle(Base, 12, &r));
  for (const std::uint8_t colonne : {ColSalleNom, ColSalleEff}) {
    EtatTriSalles().CritereTri = colonne;
    Fiche->Remplir(228);
    ASSERT_EQ(Fiche->Controle->RowCount(), 7);
    const QImage image = KitTest::Rendu(*Fiche, colonne == ColSalleNom ? "ListeSalles" : "ListeSallesCapacite");
    // Sorted on capacity, S5 (12 seats) comes first; the group keeps its members under it.
    const int decalage = colonne == ColSalleEff ? 1 : 0;
    for (std::size_t i = 0; i < attendus.size(); ++i) {
      const Attendu& a = attendus[i];
      int ligne = static_cast<int>(i) + 1 + (a.texte == "S5" ? 0 : decalage);
      if (colonne == ColSalleEff && a.texte == "S5") ligne = 1;
      const QRect cellule = CelluleNom(ligne);
      const QImage rendu = masqueSombre(image, cellule);
      const QImage juste = Reference(cellule, a.texte, a.gras, a.italique);
      const QImage droit = Reference(cellule, a.texte, a.gras, !a.italique);
      EXPECT_LE(differences(rendu, juste), 4) << a.texte << " " << int(colonne);
      EXPECT_GT(differences(rendu, droit), 8) << a.texte << " " << int(colonne);
    }
  }
  // The rows give their rooms; a member shows its group.
  const std::uint32_t membre = Fiche->SalleDeLigne(3);
  std::uint32_t affichee = 0, tenue = 0;
  std::uint8_t g1 = 0, g2 = 0;
  ASSERT_TRUE(Fiche->RessourceDElement(membre, affichee, g1, tenue, g2));
  EXPECT_EQ(affichee, Ecole.GroupesDeSalles.front());
  EXPECT_EQ(tenue, membre);
  EXPECT_EQ(g1, GenreRessourceAffichageSalles);
}

TEST_F(ListeSallesFenetreTest, TheRoomsEntryOfTheSelectionsGetsItsConversions) {
  InscrireConversionsListeSalles(Base);
  TypeInfosListe& infos = SelectionsParGenre()[EntreeSelectionsSalles];
  ASSERT_TRUE(infos.ElementDeRessource);
  ASSERT_TRUE(infos.RessourceDElement);
  const std::uint32_t membre = Ecole.Salles[1], groupe = Ecole.GroupesDeSalles.front();
  std::uint32_t element = 0;
  EXPECT_TRUE(infos.ElementDeRessource(static_cast<std::int32_t>(groupe), 4, membre, element, 4));
  EXPECT_EQ(element, membre);
  EXPECT_FALSE(infos.ElementDeRessource(0, 0, membre, element, 4));
  std::uint32_t affichee = 0, ressource = 0;
  std::uint8_t g1 = 0, g2 = 0;
  EXPECT_TRUE(infos.RessourceDElement(membre, affichee, g1, ressource, g2));
  EXPECT_EQ(affichee, groupe);
  EXPECT_EQ(ressource, membre);
  EXPECT_TRUE(infos.RessourceDElement(Ecole.Salles[4], affichee, g1, ressource, g2));
  EXPECT_EQ(affichee, Ecole.Salles[4]);
  infos.ElementDeRessource = nullptr;
  infos.RessourceDElement = nullptr;
}

// The cells' editors: a member's capacity typed below its group's is refused with the group's
// capacity; a name typed on the creation row makes the room, listed first.
TEST_F(ListeSallesFenetreTest, TheEditorsRunTheRoomActions) {
  const std::uint32_t groupe = Ecole.GroupesDeSalles.front();
  ASSERT_TRUE(TAccesSalles::Table(Base)->AllerA(groupe));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierCapaciteSalle(Base, 30, &r));
  Fiche->Controle->SetZoKOptions(AvecCreation | AvecModification);
  Fiche->Remplir(228);
  ASSERT_EQ(Fiche->Controle->FixedRows(), 2);
  ASSERT_EQ(Fiche->SalleDeLigne(3), Ecole.Salles[0]);
  TZoKStringList& liste = *Fiche->Controle->ListeInterne();
  const auto taper = [this](const char* texte, bool nombre) {
    Ensuite([this, texte, nombre] {
      auto* x = static_cast<QLineEdit*>(nombre ? Kit->EditeurNombre : Kit->EditeurTexte);
      ASSERT_NE(x, nullptr);
      x->selectAll();
      QTest::keyClicks(x, texte);
      QTest::keyClick(x, Qt::Key_Return);
    });
  };
  bool continuer = true;
  TypeToucheDeValidation touche = tvAucune;
  {
    TEnregistreurMessages messages;
    taper("20", true);
    Fiche->EditeurColonne(ColSalleEff)(&liste, 2, 3, continuer, touche);  // the capacity of S1
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_NE(messages.Messages[0].Texte.find("30"), std::string::npos) << messages.Messages[0].Texte;
    EXPECT_EQ(TAccesSalles::GetCapacite(Base, Ecole.Salles[0]), 0u);
    EXPECT_FALSE(continuer);
  }
  // The number of rooms of a member is not edited: nothing opens.
  Fiche->EditeurColonne(ColSalleNb)(&liste, 3, 3, continuer, touche);
  EXPECT_EQ(Kit->EditeurNombre, nullptr);
  // The creation row.
  taper("Labo", false);
  Fiche->EditeurColonne(ColSalleNom)(&liste, 0, 1, continuer, touche);
  ASSERT_TRUE(TAccesSalles::ChercherParNom(Base, "Labo"));
  EXPECT_EQ(Fiche->Controle->RowCount(), 9);
  (void)KitTest::Rendu(*Fiche, "ListeSallesCreation");
  EXPECT_EQ(TexteCelluleSalle(Fiche->Contenu(), "ColSalleNom", 5), "Labo");  // in its sorted place once the edit ends
}

// The room sort runner hands the registered window its screen column: the rows are ordered on
// capacity (S5, 12 seats, first); once the window is gone the sort does nothing.
TEST_F(ListeSallesFenetreTest, TheRoomRunnerSortsTheRegisteredWindow) {
  ASSERT_TRUE(TAccesSalles::Table(Base)->AllerA(Ecole.Salles[4]));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierCapaciteSalle(Base, 12, &r));
  Fiche->Remplir(228);
  ASSERT_EQ(Fiche->SalleDeLigne(1), Ecole.GroupesDeSalles.front());
  TTrisListes tris;
  TReglagesListes reglages;
  InitialiserReglagesListes(reglages);
  EnregistrerTriListe(tris.Trieurs, *Fiche);
  reglages.CritereTriSalles = ColSalleEff;
  reglages.ReTriSallesAFaire = 1;
  TrierListeSalles(tris, reglages, 0, true, true);
  EXPECT_EQ(EtatTriSalles().CritereTri, ColSalleEff);
  EXPECT_EQ(Fiche->SalleDeLigne(1), Ecole.Salles[4]);
  EXPECT_EQ(Fiche->Controle->RowCount(), 7);
  EXPECT_EQ(reglages.ReTriSallesAFaire, 0);
  Fiche.reset();
  reglages.CritereTriSalles = ColSalleNom;
  TrierListeSalles(tris, reglages, 0, false, false);
  EXPECT_EQ(EtatTriSalles().CritereTri, ColSalleEff);
}

}  // namespace
}  // namespace brevanor::test
