// The group list window on a school built through the product's orders (three classes of two
// parts, G1 made of C1, C2 and the part C1b, G2 of C3 and C1, G3 without component), painted
// offscreen: the group and component rows in their order, the cell texts at their columns'
// computed places, the red name of the group without component, the red wrong-contract text,
// the part's square, the greyed cells on the skin's background, the deploy button's refill and
// the selection's round trip.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "core/services/Qo.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/ActionsGroupes.h"
#include "ui/resources/FicheListeGroupes.h"
#include "ui/resources/OutilsPeintresListes.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

const std::vector<TColonneFicheListe> flgColonnes{
    {ColGroupeNom, 90, {}}, {ColGroupeEff, 40, {}}, {ColGroupeEffCalcule, 40, {}}, {ColGroupeContrat, 110, {}}};

bool flgRougeTexte(QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; }
bool flgSombre(QRgb p) { return qGray(p) < 110 && !flgRougeTexte(p); }

class FicheListeGroupesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 2, 3, 2);
    d.Groupes = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    ASSERT_TRUE(CreerGroupe(base, "G3"));
    groupes = ecole.Groupes;
    groupes.push_back(TAccesGroupes::ChercherParNom(base, "G3"));
    ASSERT_TRUE(CreerComposanteDeGroupe(base, groupes[0], ecole.Parties[1], 3, nullptr));
    ASSERT_TRUE(SetExtraitTousGenre(base, 1, true));
    etat = std::make_unique<TContexteListeGroupes>(base, reglages);
    for (const auto& [id, court] : std::vector<std::pair<const char*, const char*>>{
             {"ColGroupeNom", "Nom"}, {"ColGroupeEff", "Eff."}, {"ColGroupeEffCalcule", "Calc."}, {"ColGroupeContrat", "Contrat"}}) {
      TLigneCatalogueColonne l;
      l.Genre = 4;
      l.NumeroListe = ListeGroupes;
      l.Identifiant = id;
      l.TitreCourt = l.TitreLong = court;
      ASSERT_TRUE(titres.Memoire.Ajouter(l));
    }
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    NouvelleFiche();
    fiche->EnregistrerColonnes(flgColonnes);
    fiche->Deployer(true);
  }
  // The window, its columns not registered yet.
  void NouvelleFiche() {
    fiche = std::make_unique<TFicheListeGroupes>(*etat);
    fiche->ContextePeintres = &titres;
    fiche->Liste()->SetBVSkinData(&skin);
    fiche->resize(300, 200);
    TRect zone{0, 0, 300, 200};
    fiche->Placer(TInfosDisposition{}, zone);
    fiche->Liste()->ListeInterne()->SetDefaultRowHeight(18);
  }
  void TearDown() override {
    fiche.reset();
    etat.reset();
    KitTest::TearDown();
  }
  QRect Cellule(int rang, int ligne) const {
    TBVSkinListe& l = *fiche->Liste();
    return VersQRect(l.RectangleDeCellule(rang, ligne)).translated(l.ListeInterne()->mapTo(fiche.get(), QPoint(0, 0)));
  }
  static std::pair<int, int> Etendue(const QImage& image, const QRect& r, bool (*test)(QRgb)) {
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (test(image.pixel(x, y))) {
          g = std::min(g, x);
          d = std::max(d, x + 1);
        }
    return {g, d};
  }
  std::uint32_t Co(std::size_t i, std::uint8_t genre, std::uint32_t composante) const {
    return ElementGroupe(groupes[i], TRelationGroupeComposante::Numero(base, groupes[i], genre, composante));
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  Numeros groupes;
  TReglagesListes reglages;
  std::unique_ptr<TContexteListeGroupes> etat;
  TContextePeintresEssai titres;
  TBVbsSkinData skin;
  std::unique_ptr<TFicheListeGroupes> fiche;
};

TEST_F(FicheListeGroupesTest, GroupesEtComposantesPeintsAuxPointsCalcules) {
  const Numeros attendu{ElementGroupe(groupes[0]), Co(0, 2, ecole.Classes[0]), Co(0, 2, ecole.Classes[1]),
                        Co(0, 3, ecole.Parties[1]), ElementGroupe(groupes[1]), Co(1, 2, ecole.Classes[0]),
                        Co(1, 2, ecole.Classes[2]), ElementGroupe(groupes[2])};
  ASSERT_EQ(fiche->NombreLignesGroupes(), attendu.size());
  for (std::size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(fiche->ElementDeLigne(1 + static_cast<int>(i)), attendu[i]) << i;
  const QImage image = KitTest::Rendu(*fiche, "liste-groupes-fenetre");
  const QFontMetrics m(fiche->Liste()->ListeInterne()->font());
  const std::string incorrect = TraduireOuCle("WinAffGroupeContratIncorrect");
  for (int ligne = 1; ligne <= static_cast<int>(attendu.size()); ++ligne)
    for (int rang = 0; rang < static_cast<int>(flgColonnes.size()); ++rang) {
      const TValeurCelluleGroupe v = fiche->ValeurCellule(rang, ligne);
      const QRect r = Cellule(rang, ligne).adjusted(1, 1, -1, -1);
      // G3's name (no component) and the wrong contract of G1 and G2 are red.
      const bool rouge = (rang == 0 && ligne == 8) || (rang == 3 && v.Texte == incorrect);
      const auto [g, d] = Etendue(image, r, rouge ? &flgRougeTexte : &flgSombre);
      if (v.Texte.empty()) {
        EXPECT_GE(g, d) << ligne << " " << rang;
        continue;
      }
      const QString texte = QString::fromStdString(v.Texte);
      // A text wider than its cell is clipped at the cell's right.
      const int largeur = std::min(m.horizontalAdvance(texte.trimmed()), r.width() - 3);
      EXPECT_NEAR(d - g, largeur, 3) << ligne << " " << rang << " " << v.Texte;
      if (v.Alignement == AlignementDroite)
        EXPECT_NEAR(d, r.right() + 1 - 2, 3) << v.Texte;
      else
        EXPECT_NEAR(g, r.left() + 2 + m.horizontalAdvance(texte) - m.horizontalAdvance(texte.trimmed()), 2) << v.Texte;
      if (rouge) {
        const auto sombre = Etendue(image, r, &flgSombre);
        EXPECT_GE(sombre.first, sombre.second) << "no dark text beside the red one: " << v.Texte;
      }
    }
  EXPECT_EQ(fiche->ValeurCellule(0, 4).Texte, "      C1b");
  EXPECT_EQ(fiche->ValeurCellule(3, 1).Texte, incorrect);
  // The part's square: lime, 5 x 7 pixels at 10 from the left and 5 from the top.
  const QRect nom = Cellule(0, 4);
  EXPECT_EQ(image.pixel(nom.left() + 12, nom.top() + 8) & 0xFFFFFF, 0x00FF00u);
  EXPECT_NE(image.pixel(nom.left() + 12, Cellule(0, 2).top() + 8) & 0xFFFFFF, 0x00FF00u);
  // A part of a class's second partition: its square is fuchsia, the colour read in the
  // partition's record.
  const std::uint32_t partition = TAccesPartiesDeClasse::GetPartition(base, ecole.Parties[1]);
  TypePartition p;
  ASSERT_TRUE(TPartition::LireArticle(base, partition, p));
  EXPECT_EQ(TPeintresColonnesGroupesBase(base).CouleurParties(ecole.Parties[1]), p.CouleurParties);
  p.CouleurParties = CouleurPartiesSeconde;
  ASSERT_TRUE(TypeQo::Modifier(TPartition::Table(base)->Curseur(), partition, &p));
  const QImage seconde = KitTest::Rendu(*fiche, "liste-groupes-partie-seconde");
  EXPECT_EQ(seconde.pixel(nom.left() + 12, nom.top() + 8) & 0xFFFFFF, 0xFF00FFu);
  EXPECT_EQ(TPeintresColonnesGroupesBase(base).CouleurParties(0), 0u);
  // Greyed cells (a component's, the computed headcount) on the skin's background; a group's
  // headcount on the list's white.
  const QRgb fondSkin = VersQColor(TBVSkinListe::CouleurFondSkinListe(fiche->Liste()->ListeInterne())).rgb() & 0xFFFFFF;
  ASSERT_NE(fondSkin, 0xFFFFFFu);
  EXPECT_EQ(image.pixel(Cellule(1, 2).left() + 2, Cellule(1, 2).bottom() - 1) & 0xFFFFFF, fondSkin);
  EXPECT_EQ(image.pixel(Cellule(2, 1).left() + 2, Cellule(2, 1).bottom() - 1) & 0xFFFFFF, fondSkin);
  EXPECT_EQ(image.pixel(Cellule(1, 1).left() + 2, Cellule(1, 1).bottom() - 1) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(FicheListeGroupesTest, DeploiementSelectionEtComptes) {
  // A component and a group selected; folded, the group stays selected, the component goes.
  fiche->Liste()->SelectionnerLigne(fiche->LigneDElement(Co(1, 2, ecole.Classes[2])));
  fiche->Liste()->SelectionnerLigne(fiche->LigneDElement(ElementGroupe(groupes[0])));
  TComptesListeGroupes comptes = fiche->Compter();
  EXPECT_EQ(comptes.Total, TAccesGroupes::NombreArticles(base) - 1);
  EXPECT_EQ(comptes.Listees, 3u);
  EXPECT_EQ(comptes.Selectionnees, 2u);
  fiche->Deployer(false);
  ASSERT_EQ(fiche->NombreLignesGroupes(), 3u);
  TypeTableauIndices elements;
  elements.Initialiser();
  fiche->LireSelection(elements);
  ASSERT_EQ(elements.Nombre(), 1u);
  EXPECT_EQ(elements.Elements()[0], ElementGroupe(groupes[0]));
  // The typed search and the hints.
  EXPECT_EQ(fiche->RechercherTexte("G2"), 2);
  EXPECT_EQ(fiche->TexteBulle(1, 3), "G3");
  TypeTableauIndices tous;
  tous.Initialiser();
  EXPECT_EQ(fiche->TousLesElements(tous), 3);
  // The selection's conversions for the group display were registered by the window.
  std::uint32_t element = 0;
  ASSERT_TRUE(SelectionsParGenre()[5].ElementDeRessource);
  ASSERT_TRUE(SelectionsParGenre()[5].ElementDeRessource(static_cast<std::int32_t>(groupes[1]), 1, ecole.Classes[2],
                                                          element, 2));
  EXPECT_EQ(element, Co(1, 2, ecole.Classes[2]));
}

// The editable list: a name typed on the creation row makes an extracted group, at its name's
// place once editing ends.
TEST_F(FicheListeGroupesTest, NomTapeSurLaLigneDeCreation) {
  TEnregistreurMessages messages;
  TContexteModificationsListes modifications;
  modifications.Base = base;
  modifications.Reglages = &reglages;
  NouvelleFiche();
  TEditionListeGroupes edition(*fiche, modifications, nullptr);
  edition.EnregistrerColonnes(flgColonnes);
  fiche->Deployer(true);
  TZoKStringList& l = *fiche->Liste()->ListeInterne();
  ASSERT_TRUE(EstLigneCreation(l, 1));
  ASSERT_EQ(fiche->ElementDeLigne(2), ElementGroupe(groupes[0]));
  Ensuite([&] {
    auto* x = static_cast<QLineEdit*>(Kit->EditeurTexte);
    ASSERT_NE(x, nullptr);
    QTest::keyClicks(x, "Zeta");
    QTest::keyClick(x, Qt::Key_Return);
  });
  l.EditionCreation({0, 1});
  const std::uint32_t zeta = TAccesGroupes::ChercherParNom(base, "Zeta");
  ASSERT_NE(zeta, 0u);
  EXPECT_TRUE(EstExtraitGenre(base, 1, zeta));
  for (const auto& m : messages.Messages) ADD_FAILURE() << m.Titre << " | " << m.Texte;
  ASSERT_EQ(fiche->NombreLignesGroupes(), 9u);
  EXPECT_EQ(fiche->ElementDeLigne(10), ElementGroupe(zeta));
  EXPECT_EQ(reglages.ReTriGroupesAFaire, 0);
}

}  // namespace
}  // namespace brevanor::test
