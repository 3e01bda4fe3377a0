// The group components print: the titles, group and component lines of each group, the two
// empty lines between groups, a group kept on its page, the computed headcount's column left
// out when not in use, and the pages printed on a school built by the product's orders, with a
// text wider than its cell cut without mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/courses/Classes.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "print/lists/ComposantesGroupesImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/CatalogueColonnes.h"

namespace brevanor::test {
namespace {

std::vector<std::int32_t> sortesCg(const std::vector<TLigneListeRessource>& lignes) {
  std::vector<std::int32_t> r;
  for (const auto& l : lignes) r.push_back(l.Sorte);
  return r;
}

class ComposantesGroupesImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 3, 3, 4, 1);
    d.Groupes = 2;
    TSourcesClassesLp sources;
    OuvrirEcoleClasses("composantes", d, sources);
    TypeGroupe g;
    essai::detail::ecoleOrdresZero(g);
    TAccesGroupes::InitialiserArticle(Base, g);
    EcrireTexteCourt(&g.Nom, 16, "Vide");
    Vide = essai::detail::ecoleOrdresCreer(Base, "GROUPE", "TOrdreCreerGroupeSurModele", g, Ecole);
    ASSERT_NE(Vide, 0u);
    Options.Titres = {"T1", "T2", "T3", "T4", "T5"};
  }
  std::uint32_t Vide = 0;
  TOptionsComposantesGroupes Options;
};

}  // namespace

TEST_F(ComposantesGroupesImp, LinesOfTheGroupsAndTheirPages) {
  ASSERT_EQ(Ecole.Groupes.size(), 2u);
  const std::uint32_t g1 = Ecole.Groupes[0], g2 = Ecole.Groupes[1];
  ASSERT_EQ(TRelationGroupeComposante::NombreComposantesGroupe(Base, g1), 2u);
  // A group without components: its titles and group line only; every later group after two
  // empty lines.
  auto r = LignesComposantesGroupes(Base, nullptr, Options, {Vide, g1}, 40);
  ASSERT_EQ(sortesCg(r), (std::vector<std::int32_t>{0, 1, 4, 4, 0, 1, 2, 3, 3}));
  EXPECT_EQ(r[0].Textes, (std::vector<std::string>{"T1", "T2", "", "T3", "T4"}));
  EXPECT_EQ(r[1].Textes[0], "Vide");
  EXPECT_EQ(r[1].Textes[1], "-");
  EXPECT_EQ(r[1].Textes[2], "");
  EXPECT_EQ(r[6].Textes[1], essai::Traduit("FicGroupNom"));
  EXPECT_EQ(r[7].Textes[1], TAccesClasses::GetNom(Base, Ecole.Classes[0]));
  EXPECT_FALSE(r[7].Textes[4].empty());
  // With the computed headcounts: five titles and the computed figure.
  Options.EffectifsCalcules = true;
  r = LignesComposantesGroupes(Base, nullptr, Options, {g1}, 40);
  EXPECT_EQ(r[0].Textes, (std::vector<std::string>{"T1", "T2", "T3", "T4", "T5"}));
  EXPECT_FALSE(r[1].Textes[2].empty());
  // Kept on one page: a group of 2 components needs 7 lines, an empty one 4.
  struct TCas {
    std::vector<std::uint32_t> Groupes;
    std::int32_t ParPage;
    std::vector<std::int32_t> Sortes;
  };
  const TCas cas[] = {
      {{Vide, g1}, 8, {0, 1, 4, 4, 4, 4, 4, 4, 0, 1, 2, 3, 3}},
      {{g1, Vide}, 11, {0, 1, 2, 3, 3, 4, 4, 0, 1}},
      {{g1, Vide}, 10, {0, 1, 2, 3, 3, 4, 4, 4, 4, 4, 0, 1}},
      // Fewer lines a page than a group needs: on a new page, running on.
      {{Vide, g2}, 5, {0, 1, 4, 4, 4, 0, 1, 2, 3, 3}},
  };
  for (const TCas& k : cas)
    EXPECT_EQ(sortesCg(LignesComposantesGroupes(Base, nullptr, Options, k.Groupes, k.ParPage)), k.Sortes) << k.ParPage;
}

TEST_F(ComposantesGroupesImp, PagesWithoutTheComputedColumnAndTextsCutWithoutMark) {
  TSourcesClassesLp sources;
  for (std::uint32_t g : Ecole.Groupes) sources.Tous.push_back({g, GenreImpGroupe, 0});
  Options.Titres = {std::string(200, 'W'), "T2", "T3", "T4", "T5"};
  TContenuComposantesGroupesImp contenu(Base, sources, nullptr, Options);
  EXPECT_EQ(contenu.TexteRefus(DeclarationComposantesGroupes, Base), "");
  PreparerRapport([&](TRapport& rr) -> TImprimableListeRessources& {
    return contenu.CreerImprimable(rr, Organisateur, Colonnes.Catalogue(), 4);
  }, "Composantes");
  TDemandeListeRessource demande;
  demande.Paginer = true;
  ASSERT_TRUE(ImprimerListeRessources(*rapport, *imprimable, demande, [&] { return contenu.LignesListe(2); }));
  ASSERT_EQ(Services.Pages.size(), 1u);
  const auto* p = dynamic_cast<TImprimableComposantesGroupes*>(imprimable);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->TextesColonnes, (std::vector<std::int32_t>{0, 1, 3, 4}));
  const auto& textes = Services.Pages[0].Textes;
  const auto titre = std::find_if(textes.begin(), textes.end(), [](const TTexteLp& t) { return t.Chaine[0] == 'W'; });
  ASSERT_NE(titre, textes.end());
  EXPECT_EQ(titre->Chaine, std::string(100, 'W'));  // clipped to its cell, never shortened with a mark
  const std::string nom = TAccesClasses::GetNom(Base, Ecole.Classes[0]);
  const auto composante = std::find_if(textes.begin(), textes.end(), [&](const TTexteLp& t) { return t.Chaine == nom; });
  ASSERT_NE(composante, textes.end());
  // The component's name spans the columns of texts 2 and 4.
  const auto t2 = std::find_if(textes.begin(), textes.end(), [](const TTexteLp& t) { return t.Chaine == "T2"; });
  ASSERT_NE(t2, textes.end());
  EXPECT_GT(composante->Clip.Largeur(), t2->Clip.Largeur());
  EXPECT_EQ(composante->Clip.Left, t2->Clip.Left);
  // No group at all: refused.
  TSourcesClassesLp aucune;
  TContenuComposantesGroupesImp refuse(Base, aucune, nullptr, Options);
  EXPECT_EQ(refuse.TexteRefus(DeclarationComposantesGroupes, Base),
            essai::Traduit("FicImpRessourceGroupeComposanteSelectionnezUnGroupe"));
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST(ComposantesGroupesTitres, TitlesOfTheGroupsDisplayColumnsFromTheCatalogue) {
  TCatalogueColonnesMemoire catalogue;
  const auto ajouter = [&](std::uint8_t type, std::uint8_t liste, const char* id, const char* titre) {
    TLigneCatalogueColonne l;
    l.Genre = type;
    l.NumeroListe = liste;
    l.Identifiant = id;
    l.TitreLong = titre;
    ASSERT_TRUE(catalogue.Ajouter(l));
  };
  for (const auto& [id, titre] : {std::pair{"ColGroupeNom", "Nom"}, std::pair{"ColGroupeEff", "Effectif"},
                                  std::pair{"ColGroupeEffSaisi", "Saisi"}, std::pair{"ColGroupeEffCalcule", "Calculé"},
                                  std::pair{"ColGroupeNiv", "Niveau"}, std::pair{"ColGroupeOcc", "Occupation"}})
    ajouter(4, 6, id, titre);
  ajouter(5, 6, "ColGroupeNom", "Autre type");
  ajouter(4, 8, "ColGroupeOcc", "Autre liste");
  struct TCas {
    std::vector<std::string> Colonnes;
    bool Calcules;
    std::vector<std::string> Titres;
  };
  const TCas cas[] = {
      // No columns given: those of the printed figures.
      {{}, false, {"Nom", "Effectif", "Niveau", "Occupation"}},
      {{}, true, {"Nom", "Saisi", "Calculé", "Niveau", "Occupation"}},
      // The display's order, cut to the positions read; a missing column or position: no title.
      {{"ColGroupeOcc", "ColGroupeNom", "ColGroupeCalendrier"}, false, {"Occupation", "Nom", "", ""}},
      {{"ColGroupeNiv", "ColGroupeNom", "ColGroupeOcc", "ColGroupeEff", "ColGroupeEffSaisi", "ColGroupeEffCalcule"},
       true,
       {"Niveau", "Nom", "Occupation", "Effectif", "Saisi"}},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(TitresColonnesGroupes(catalogue, 4, c.Colonnes, c.Calcules), c.Titres) << c.Colonnes.size() << c.Calcules;
  EXPECT_EQ(TitresColonnesGroupes(catalogue, 5, {}, false), (std::vector<std::string>{"Autre type", "", "", ""}));
}

}  // namespace brevanor::test
