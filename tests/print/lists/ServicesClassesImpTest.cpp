// The class service print: class blocks on pages with one page per class (no blank page after a
// block ending on a page's foot), the marks of a page's first row and of a block's end, the
// class of the block as every row's resource (a part's rows included), the colours by level, the
// columns chosen by the options and the features, the options' keys, and the pages drawn: a
// course row opening a page repeats its class and part in grey italic.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "print/lists/OutilsListesImp.h"
#include "print/lists/ServicesClassesImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// A class with one part, a subject of the part and n courses.
void classeSc(std::vector<TLigneServiceClasseImp>& lignes, std::uint32_t classe, std::int32_t cours) {
  TLigneServiceClasseImp c;
  c.Reference = c.GroupeReference = classe;
  c.Classe = "C" + std::to_string(classe);
  lignes.push_back(c);
  TLigneServiceClasseImp p = c;
  p.Reference = 100 + classe;
  p.Partie = "P" + std::to_string(classe);
  lignes.push_back(p);
  TLigneServiceClasseImp m = p;
  m.AvecMatiere = true;
  m.Matiere = "Maths";
  lignes.push_back(m);
  for (std::int32_t i = 0; i < cours; ++i) {
    TLigneServiceClasseImp k = m;
    k.AvecCours = true;
    k.NumeroBase = 1;
    k.Professeurs = "Prof" + std::to_string(i);
    k.Modalite = "CG";
    lignes.push_back(k);
  }
}

std::vector<std::int32_t> sortesSc(const std::vector<TLigneListeRessource>& lignes) {
  std::vector<std::int32_t> r;
  for (const auto& l : lignes) r.push_back(l.Sorte);
  return r;
}

}  // namespace

TEST(ServicesClassesImp, OnePageAClassWithoutBlankPage) {
  std::vector<TLigneServiceClasseImp> m;
  classeSc(m, 1, 1);  // 4 rows: ends on the page's foot
  classeSc(m, 2, 0);  // 3 rows
  classeSc(m, 3, 0);
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  const auto lignes = LignesServiceClasse(m, true, 4, 1, jeu);
  EXPECT_EQ(sortesSc(lignes), (std::vector<std::int32_t>{1, 2, 3, 4, 1, 2, 3, 0, 1, 2, 3}));
  for (const std::size_t fin : {3u, 6u, 10u}) EXPECT_TRUE(lignes[fin].FinDeBloc) << fin;
  EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.FinDeBloc; }), 3);
  for (const std::size_t premiere : {0u, 4u, 8u}) EXPECT_TRUE(lignes[premiere].PremiereDePage) << premiere;
  // Each row, a part's too, names the class of its block with the class genre.
  for (const auto& l : lignes)
    if (l.Sorte != SorteBlancheServiceClasse) {
      EXPECT_EQ(l.GenreImp, GenreImpClasse);
      EXPECT_LT(l.Ressource, 100u);
    }
  // Off: classes run on.
  EXPECT_EQ(LignesServiceClasse(m, false, 4, 1, jeu).size(), 10u);
  // A part numbered as its class (their tables are apart) stays a part: no page break.
  for (TLigneServiceClasseImp& l : m)
    if (!l.Partie.empty()) l.Reference = l.GroupeReference;
  EXPECT_EQ(sortesSc(LignesServiceClasse(m, true, 4, 1, jeu)),
            (std::vector<std::int32_t>{1, 2, 3, 4, 1, 2, 3, 0, 1, 2, 3}));
}

TEST(ServicesClassesImp, ColoursByLevelAndCoursesOfAnotherBase) {
  std::vector<TLigneServiceClasseImp> m;
  classeSc(m, 1, 2);
  m[4].NumeroBase = 2;
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  const auto lignes = LignesServiceClasse(m, false, 40, 1, jeu);
  const auto fond = [&](std::size_t i, std::size_t slot) { return static_cast<TColor>(lignes[i].Valeurs[slot - 1]); };
  const auto style = [&](std::size_t i, std::size_t slot) { return lignes[i].Valeurs[9 + slot - 1]; };
  EXPECT_EQ(fond(0, 9), jeu.Moyen2);
  EXPECT_EQ(style(1, 1), 1u);
  EXPECT_EQ(fond(2, 2), clWhite);
  EXPECT_EQ(fond(2, 3), jeu.Claire);
  EXPECT_EQ(style(3, 5), 0u);
  EXPECT_EQ(style(4, 5), 2u);  // italic: another base's course
}

TEST(ServicesClassesImp, ColumnsByOptionsAndFeatures) {
  TOptionsServiceClasse o;
  const auto sans = ColonnesServiceClasse(o, {});
  EXPECT_FALSE(sans.Modalite);
  EXPECT_FALSE(sans.NonAssure);
  EXPECT_TRUE(sans.CoursAvec && sans.Alternance && sans.Occupation && sans.HeuresEffectives);
  const auto avec = ColonnesServiceClasse(o, [](std::string_view) { return true; });
  EXPECT_TRUE(avec.Modalite && avec.NonAssure);
  o.Modalite = false;
  EXPECT_FALSE(ColonnesServiceClasse(o, [](std::string_view) { return true; }).Modalite);
  // The options go to the bag under their keys and come back.
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  o.UnePageParClasse = true;
  o.Occupation = false;
  EcrireOptionsServiceClasse(*sac, o);
  EXPECT_TRUE(sac->LireBooleen("OnImprimeUnePageParClasse", false));
  EXPECT_FALSE(sac->LireBooleen("OnImprimeOccupation", true));
  const TOptionsServiceClasse lu = LireOptionsServiceClasse(sac.get());
  EXPECT_TRUE(lu.UnePageParClasse);
  EXPECT_FALSE(lu.Occupation);
  EXPECT_FALSE(lu.Modalite);
  EXPECT_TRUE(LireOptionsServiceClasse(nullptr).Modalite);
}

namespace {

class TServicesSc : public IServicesClassesImp {
 public:
  std::vector<TLigneServiceClasseImp> Lignes() override { return Modele; }
  std::vector<TLigneServiceClasseImp> Modele;
};

class ServicesClassesImpPages : public EssaiListeImp {};

}  // namespace

TEST_F(ServicesClassesImpPages, CourseRowOpeningAPageRepeatsClassAndPartInGreyItalic) {
  TSourcesClassesLp sources;
  OuvrirEcoleClasses("service-classe", essai::DescriptionEcoleSimple(2, 1, 1, 1, 1), sources);
  TServicesSc services;
  classeSc(services.Modele, 1, 6);
  TContenuServiceClasseImp contenu(Base, &services, {}, 1);
  PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
    return contenu.CreerImprimable(r, Organisateur, Colonnes.Catalogue(), 4);
  }, "Services");
  LignesParPageImprimante(5);
  TDemandeListeRessource demande;
  demande.Paginer = true;
  contenu.PreparerDemande(demande);
  ASSERT_TRUE(ImprimerListeRessources(*rapport, *imprimable, demande, [&] { return contenu.LignesListe(2); }));
  ASSERT_EQ(Services.Pages.size(), 2u);
  const auto griseItalique = [](const TPageLp& p, const std::string& t) {
    return std::any_of(p.Textes.begin(), p.Textes.end(), [&](const TTexteLp& x) {
      return x.Chaine == t && x.Italique && x.Couleur == clGray;
    });
  };
  EXPECT_TRUE(griseItalique(Services.Pages[1], "C1"));
  EXPECT_TRUE(griseItalique(Services.Pages[1], "P1"));
  EXPECT_FALSE(griseItalique(Services.Pages[0], "C1"));
  // Without "GestionModalite" no modality column, even with its option on.
  const auto titre = TraduireOuCle("FicAffServiceClasseMod");
  for (const auto& p : Services.Pages)
    EXPECT_FALSE(std::any_of(p.Textes.begin(), p.Textes.end(), [&](const TTexteLp& x) { return x.Chaine == titre; }));
}

}  // namespace brevanor::test
