// The list forms' shared rules without a widget: the members' declarations, the requests in
// consultation, the catalogue's columns applied, written back and read again, the sort column's
// fallback, the deletion outcome, the family pop-up, the not-placed panel and the layout.
#include <gtest/gtest.h>

#include "ui/sheets/models/FormeListe.h"

namespace brevanor::test {
namespace {

const TMembreFicheListe& Membre(const char* classe) {
  const TMembreFicheListe* m = MembreFicheListe(classe);
  EXPECT_NE(m, nullptr) << classe;
  return *m;
}

TLigneCatalogueColonne Ligne(std::uint8_t groupe, std::uint8_t liste, const char* id, std::int32_t position,
                             std::int32_t largeur, std::uint8_t options) {
  TLigneCatalogueColonne l;
  l.Genre = groupe;
  l.NumeroListe = liste;
  l.Identifiant = id;
  l.NumeroColonne = position;
  l.Options = options;
  l.Largeurs.fill(largeur);
  return l;
}

constexpr std::uint8_t Tout = OptionColonneAffichable | OptionColonneAffichee | OptionColonneTriable;

TEST(FormeListe, MembresEtGroupesEditables) {
  const TMembreFicheListe& classes = Membre("TFicheListeClasses");
  EXPECT_EQ(classes.NumeroListe, 8);
  EXPECT_EQ(classes.GenreSelection, 3);
  for (int g = 1; g <= 12; ++g)
    EXPECT_EQ(ListeEditable(classes, static_cast<std::uint8_t>(g)), g == 1 || g == 3 || g == 4 || g == 5 || g == 7 || g == 8 || g == 9) << g;
  EXPECT_FALSE(ListeEditable(Membre("TListeSalleExtraite"), 4));
  EXPECT_TRUE(ListeEditable(Membre("TFicheListeVSProfesseurs"), 6));
  EXPECT_FALSE(ListeEditable(Membre("TFicheListeVSProfesseurs"), 4));
  EXPECT_EQ(MembreFicheListe("TFicheInconnue"), nullptr);
  // Each default sort column and family column is in its member's table.
  for (const TMembreFicheListe& m : MembresFichesListes) {
    if (m.ColonneTriDefaut != nullptr) EXPECT_NE(CritereDeColonne(m, m.ColonneTriDefaut), 0) << m.Classe;
    if (m.ColonneFamille != nullptr) EXPECT_NE(CritereDeColonne(m, m.ColonneFamille), 0) << m.Classe;
  }
}

TEST(FormeListe, ConsultationRefuseToutEtLaSuppressionRestePourLaGrille) {
  // Whatever the kind answers, consultation refuses creation and modification.
  EXPECT_FALSE(RequeteEditionAcceptee(true, true));
  EXPECT_FALSE(RequeteEditionAcceptee(true, false));
  EXPECT_TRUE(RequeteEditionAcceptee(false, true));
  EXPECT_FALSE(RequeteEditionAcceptee(false, false));
  struct Cas { bool clavier, libelle, consultation; TIssueSuppression attendu; };
  for (const Cas& c : std::vector<Cas>{
           {true, false, false, TIssueSuppression::Supprimer},
           {true, false, true, TIssueSuppression::Rien},
           {false, true, false, TIssueSuppression::MontrerDansGrille},
           {false, true, true, TIssueSuppression::MontrerDansGrille},
           {false, false, false, TIssueSuppression::Supprimer},
           {false, false, true, TIssueSuppression::Rien},
       })
    EXPECT_EQ(IssueSuppression(c.clavier, c.libelle, c.consultation), c.attendu) << c.clavier << c.libelle << c.consultation;
}

class FormeListeCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(catalogue.Ajouter(Ligne(4, 8, "ColClasseNom", 2, 120, Tout)));
    ASSERT_TRUE(catalogue.Ajouter(Ligne(4, 8, "ColClasseEff", 1, 45, Tout)));
    ASSERT_TRUE(catalogue.Ajouter(Ligne(4, 8, "ColClasseTOP", 3, 50, OptionColonneAffichable | OptionColonneTriable)));
    // The same identifier in another work group and another list: never read.
    ASSERT_TRUE(catalogue.Ajouter(Ligne(5, 8, "ColClasseMEF", 9, 300, 0)));
    ASSERT_TRUE(catalogue.Ajouter(Ligne(4, 6, "ColClasseMEF", 9, 300, 0)));
  }
  TCatalogueColonnesMemoire catalogue;
  const TMembreFicheListe& classes = Membre("TFicheListeClasses");
  const std::vector<TColonneFiche> dessin =
      ColonnesDessinees({{"ColClasseNom", 90}, {"ColClasseEff", 40}, {"ColClasseTOP", 60}, {"ColClasseMEF", 70}});
};

TEST_F(FormeListeCatalogue, ColonnesAppliqueesEtSansLigneGardeeTelleQueDessinee) {
  const auto c = AppliquerCatalogue(catalogue, 4, classes, 0, dessin);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].Identifiant, "ColClasseEff");
  EXPECT_EQ(c[0].Largeur, 45);
  EXPECT_EQ(c[1].Identifiant, "ColClasseNom");
  EXPECT_EQ(c[1].Largeur, 120);
  EXPECT_EQ(c[2].Identifiant, "ColClasseTOP");
  EXPECT_FALSE(c[2].Affichee);
  EXPECT_TRUE(c[2].Autorisee);
  // No row for the MEF in this group and list: its design width and place.
  EXPECT_EQ(c[3], dessin[3]);
}

TEST_F(FormeListeCatalogue, DeplaceeEtRetailleeEcriteEtRelue) {
  auto c = AppliquerCatalogue(catalogue, 4, classes, 2, dessin);
  // The user moves the rate first and widens the name at width level 3.
  c[2].Position = 1;
  c[0].Position = 2;
  c[1].Position = 3;
  c[1].Largeur = 200;
  EcrireDeplacementColonnes(catalogue, 4, classes, c);
  EcrireLargeurColonne(catalogue, 4, classes, c[1], 2);
  // The MEF has no row: nothing written for it, nothing added.
  c[3].Largeur = 999;
  EcrireLargeurColonne(catalogue, 4, classes, c[3], 2);
  EXPECT_EQ(catalogue.Nombre(), 5u);
  const auto relue = AppliquerCatalogue(catalogue, 4, classes, 2, dessin);
  EXPECT_EQ(relue[0].Identifiant, "ColClasseTOP");
  EXPECT_EQ(relue[1].Identifiant, "ColClasseEff");
  EXPECT_EQ(relue[2].Identifiant, "ColClasseNom");
  EXPECT_EQ(relue[2].Largeur, 200);
  EXPECT_EQ(relue[3], dessin[3]);
  // Another width level keeps its own width.
  EXPECT_EQ(AppliquerCatalogue(catalogue, 4, classes, 0, dessin)[2].Largeur, 120);
  // The other work group's row is untouched.
  TLigneCatalogueColonne autre;
  ASSERT_TRUE(TrouverColonne(catalogue, 5, 8, "ColClasseMEF", autre));
  EXPECT_EQ(autre.NumeroColonne, 9);
}

TEST_F(FormeListeCatalogue, TriSurColonneMasqueeRevientAuDefaut) {
  const auto c = AppliquerCatalogue(catalogue, 4, classes, 0, dessin);
  EXPECT_EQ(ColonneTriEffective(c, CritereDeColonne(classes, "ColClasseEff"), classes), "ColClasseEff");
  EXPECT_EQ(ColonneTriEffective(c, CritereDeColonne(classes, "ColClasseTOP"), classes), "ColClasseNom");
  EXPECT_EQ(ColonneTriEffective(c, 0, classes), "ColClasseNom");
  EXPECT_EQ(ColonneTriEffective(c, 250, classes), "ColClasseNom");
  // Without a default (the guardians): no fallback.
  EXPECT_EQ(ColonneTriEffective(c, 0, Membre("TFicheListeResponsables")), "");
}

TEST(FormeListe, MenuFamillesSeulementAGaucheSurLeTitre) {
  const TMembreFicheListe& classes = Membre("TFicheListeClasses");
  EXPECT_TRUE(OuvreMenuFamilles(classes, true, 0, true));
  EXPECT_FALSE(OuvreMenuFamilles(classes, false, 0, true));  // right button
  EXPECT_FALSE(OuvreMenuFamilles(classes, true, 3, true));   // a data row
  EXPECT_FALSE(OuvreMenuFamilles(classes, true, 0, false));  // another column
  EXPECT_FALSE(OuvreMenuFamilles(Membre("TFicheListeGroupes"), true, 0, true));
  const auto menu = MenuFamilles({"Langues", "Sciences"});
  ASSERT_EQ(menu.size(), 3u);
  EXPECT_EQ(menu[0].Cle, "FicPerCnsNouveau");
  EXPECT_EQ(menu[0].Famille, -1);
  EXPECT_EQ(menu[2].Libelle, "Sciences");
  EXPECT_EQ(menu[2].Famille, 1);
  EXPECT_EQ(MenuFamilles({}).size(), 1u);
}

TEST(FormeListe, PanneauNonPlacesEtDisposition) {
  EXPECT_FALSE(EtatNonPlaces(true, 4, false).Visible);
  const TEtatNonPlaces quatre = EtatNonPlaces(false, 4, false);
  EXPECT_TRUE(quatre.Visible && quatre.Active);
  EXPECT_FALSE(quatre.Repliee);
  EXPECT_EQ(quatre.Cle, "FicCrsNPCoursNonPlaces");
  EXPECT_EQ(quatre.Nombre, 4);
  EXPECT_TRUE(EtatNonPlaces(false, 4, true).Repliee);
  const TEtatNonPlaces aucun = EtatNonPlaces(false, 0, false);
  EXPECT_TRUE(aucun.Visible);
  EXPECT_FALSE(aucun.Active);
  EXPECT_TRUE(aucun.Repliee);
  EXPECT_EQ(aucun.Cle, "FicCrsNPAucunCoursNonPlaces");

  const TMembreFicheListe& classes = Membre("TFicheListeClasses");
  const TDispositionFicheListe d = DisposerFicheListe(classes, 300, 400, 24, 2, false, 0);
  EXPECT_EQ(d.Titre, (TRect{0, 0, 300, 24}));
  EXPECT_EQ(d.PanneauListe, (TRect{0, 30, 300, 400}));
  EXPECT_EQ(d.Liste, (TRect{2, 2, 298, 370 - 2 - 4}));
  EXPECT_TRUE(d.PanneauNonPlaces.Vide());
  const TDispositionFicheListe n = DisposerFicheListe(Membre("TFicheListeSalles"), 300, 400, 24, 2, true, 60);
  EXPECT_EQ(n.PanneauListe.Top, 29);
  EXPECT_EQ(n.Liste.Bottom, 371 - 80);
  EXPECT_EQ(n.PanneauNonPlaces, (TRect{0, 291, 300, 371}));
  // Without a title the list panel starts at the top.
  EXPECT_EQ(DisposerFicheListe(classes, 300, 400, 0, 2, false, 0).PanneauListe.Top, 0);

  TEtatFichesListes etat;
  EXPECT_FALSE(etat.Repliee("TFicheListeClasses"));
  etat.SetRepliee("TFicheListeClasses", true);
  EXPECT_TRUE(etat.Repliee("TFicheListeClasses"));
  EXPECT_FALSE(etat.Repliee("TFicheListeGroupes"));
  EXPECT_EQ(TexteCompteurExtraction(3, 12), "3 / 12");
}

TEST(FormeListe, CompteursDuTitreNeCouvrentJamaisLeLibelle) {
  // A wide bar: both counters, the selected rows' one at the right edge.
  const TCompteursTitreListe large = DisposerCompteursTitre(400, 20, 60, 70);
  EXPECT_EQ(large.Selection, (TRect{326, 2, 396, 18}));
  EXPECT_EQ(large.Extraction, (TRect{252, 2, 322, 18}));
  // The narrow bar of a list beside two grids: the listed rows' counter alone, at the edge,
  // then none; neither ever starts left of the caption's end.
  struct Cas {
    std::int32_t Largeur;
    bool Extraction, Selection;
  };
  for (const Cas& c : {Cas{212, true, true}, Cas{211, true, false}, Cas{138, true, false}, Cas{137, false, false}}) {
    const TCompteursTitreListe t = DisposerCompteursTitre(c.Largeur, 20, 64, 70);
    EXPECT_EQ(!t.Extraction.Vide(), c.Extraction) << c.Largeur;
    EXPECT_EQ(!t.Selection.Vide(), c.Selection) << c.Largeur;
    for (const TRect& r : {t.Extraction, t.Selection})
      if (!r.Vide()) {
        EXPECT_GE(r.Left, 64) << c.Largeur;
        EXPECT_LE(r.Right, c.Largeur - 4) << c.Largeur;
      }
  }
  // The not-placed page grows with a tall window, never below its designed height.
  EXPECT_EQ(HauteurPageNonPlaces(300), 150);
  EXPECT_EQ(HauteurPageNonPlaces(900), 300);
}

TEST(FormeListeRegles, RessourceCouranteDuPremierSelectionneOuMarque) {
  const auto tableau = [](std::initializer_list<std::uint32_t> elements) {
    TypeTableauIndices t;
    t.Initialiser();
    for (const std::uint32_t e : elements) t.AjouterALaFin(e);
    return t;
  };
  // Element e stands for class e; element 9 has no resource.
  const TRessourceDElementListe classe = [](std::uint32_t e, std::uint8_t& genre, std::uint32_t& numero) {
    if (e == 9) return false;
    genre = 2;
    numero = e;
    return true;
  };
  struct Cas {
    TypeTableauIndices Selection, Marques;
    TRessourceCouranteListe Attendue;
  };
  const Cas cas[] = {
      {tableau({5, 6}), tableau({5, 6}), {2, 5}},  // the first selected
      {tableau({}), tableau({7}), {2, 7}},         // nothing selected: the first marked
      {tableau({5}), tableau({}), {0, 0}},         // nothing marked: none
      {tableau({9}), tableau({9}), {0, 0}},        // no resource behind the element
  };
  for (const Cas& c : cas) EXPECT_EQ(RessourceCouranteDeSelection(c.Selection, c.Marques, classe), c.Attendue);
}

}  // namespace
}  // namespace brevanor::test
