// The rules of the groups-of-resources window: widths by level, the columns by mode and
// feature, the layout when the lists do not fit, the title, the identification's and the
// students display's conditions, the groups and component chosen over a school built through the
// product's orders.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/courses/Professeurs.h"
#include "model/reference/year/Periodes.h"
#include "ui/displays/models/FenetreGroupesDeRessource.h"
#include "ui/displays/models/GroupesDeRessourceEcole.h"

namespace brevanor {
namespace {

TEST(FenetreGroupesDeRessource, LargeursParNiveau) {
  EXPECT_EQ(TaillesGroupesDeRessource(1).LargeurFenetre, 290);
  EXPECT_EQ(TaillesGroupesDeRessource(7).LargeurFenetre, 800);
  EXPECT_EQ(TaillesGroupesDeRessource(0).LargeurFenetre, 290);
  EXPECT_EQ(TaillesGroupesDeRessource(9).LargeurFenetre, 800);
  // Level 4: name 220, code 80, label 130; components 51, 80, 109, 30.
  EXPECT_EQ(LargeursColonnesGroupes(ModeGroupesProfesseurs, true, 4), std::vector<int>{220});
  EXPECT_EQ(LargeursColonnesGroupes(ModeGroupesClasses, true, 4), (std::vector<int>{110, 53, 87}));
  EXPECT_EQ(LargeursColonnesGroupes(ModeGroupesClasses, false, 4), (std::vector<int>{110, 87}));
  EXPECT_EQ(LargeursColonnesComposantes(4), (std::vector<int>{51, 80, 109, 30}));
}

TEST(FenetreGroupesDeRessource, ColonnesEtTitresSelonLeMode) {
  const auto noms = [](const std::vector<TColonneGroupesDeRessource>& c) {
    std::string s;
    for (const auto& x : c) s += x.Nom;
    return s;
  };
  EXPECT_EQ(noms(ColonnesGroupesDeRessource(ModeGroupesProfesseurs, true)), "1");
  EXPECT_EQ(noms(ColonnesGroupesDeRessource(ModeGroupesClasses, true)), "123");
  EXPECT_EQ(noms(ColonnesGroupesDeRessource(ModeGroupesClasses, false)), "13");
  EXPECT_EQ(noms(ColonnesComposantesDeGroupes()), "1234");
  // Without subject codes the second column is titled with the label.
  EXPECT_EQ(TitreColonneGroupes(0, false), "Nom");
  EXPECT_EQ(TitreColonneGroupes(1, false), "Libellé");
  EXPECT_EQ(TitreColonneGroupes(1, true), "Code");
  EXPECT_EQ(TitreColonneGroupes(2, true), "Libellé");
  EXPECT_EQ(TitreColonneComposantes(3), "Eff.");
  EXPECT_EQ(TitreColonneComposantes(4), "");
  EXPECT_EQ(ModeGroupesDeListe(3, ModeGroupesProfesseurs), ModeGroupesClasses);
  EXPECT_EQ(ModeGroupesDeListe(2, ModeGroupesClasses), ModeGroupesProfesseurs);
  EXPECT_EQ(ModeGroupesDeListe(5, ModeGroupesClasses), ModeGroupesClasses);
}

TEST(FenetreGroupesDeRessource, TitreSelonLaSelection) {
  EXPECT_EQ(TitreGroupesDeRessource(ModeGroupesProfesseurs, 1, "DUPONT Jean"), "DUPONT Jean - Groupes");
  EXPECT_EQ(TitreGroupesDeRessource(ModeGroupesClasses, 1, "3A"), "3A - Groupes d'appartenance");
  // A selected element of another genre: nothing before " - ".
  EXPECT_EQ(TitreGroupesDeRessource(ModeGroupesClasses, 1, ""), " - Groupes d'appartenance");
  EXPECT_EQ(TitreGroupesDeRessource(ModeGroupesClasses, 2, "3A"), "Groupes de la sélection");
  EXPECT_EQ(TitreGroupesDeRessource(ModeGroupesProfesseurs, 0, ""), "Groupes de la sélection");
}

// a = 200, c = 180 in 360: 40 missing, each list gives 20; the lists over half the area's
// height, at most the height less 50.
TEST(FenetreGroupesDeRessource, DispositionQuandLesListesNeTiennentPas) {
  const TDispositionGroupesDeRessource d = DisposerGroupesDeRessource(200, 180, 360, 500, 500, true);
  EXPECT_EQ(d.Groupes, (TRect{0, 0, 180, 250}));
  EXPECT_EQ(d.Bouton, (TRect{0, 260, 180, 293}));
  EXPECT_EQ(d.Composantes, (TRect{188, 0, 348, 250}));
  EXPECT_EQ(d.Eleves, (TRect{0, 256, 358, 500}));
  // A missing odd width: each gives its half rounded toward zero.
  const TDispositionGroupesDeRessource e = DisposerGroupesDeRessource(200, 181, 400, 80, 80, false);
  EXPECT_EQ(e.Groupes, (TRect{0, 0, 200, 30}));
  EXPECT_EQ(e.Composantes, (TRect{208, 0, 389, 30}));
  EXPECT_TRUE(e.Eleves.Vide());
  const TDispositionGroupesDeRessource g = DisposerGroupesDeRessource(200, 181, 398, 80, 80, false);
  EXPECT_EQ(g.Groupes.Largeur(), 199);
  EXPECT_EQ(g.Composantes.Largeur(), 180);
}

TEST(FenetreGroupesDeRessource, IdentificationEtAffichageDesEleves) {
  // (mode, group handling, selection) -> shown.
  for (const auto& [mode, manip, selection, attendu] :
       std::vector<std::tuple<std::uint8_t, bool, bool, bool>>{{ModeGroupesClasses, true, true, true},
                                                               {ModeGroupesClasses, false, true, false},
                                                               {ModeGroupesClasses, true, false, false},
                                                               {ModeGroupesProfesseurs, true, true, false}})
    EXPECT_EQ(IdentificationVisible(mode, manip, selection), attendu) << int(mode) << manip << selection;
  EXPECT_TRUE(IdentificationActive(2, false));
  EXPECT_FALSE(IdentificationActive(2, true));
  EXPECT_FALSE(IdentificationActive(1, false));
  EXPECT_FALSE(IdentificationActive(3, false));
  EXPECT_TRUE(ElevesHeberges(ModeGroupesProfesseurs, true, true, 1));
  EXPECT_FALSE(ElevesHeberges(ModeGroupesProfesseurs, true, false, 1));
  EXPECT_FALSE(ElevesHeberges(ModeGroupesProfesseurs, false, true, 1));
  EXPECT_FALSE(ElevesHeberges(ModeGroupesProfesseurs, true, true, 0));
  EXPECT_FALSE(ElevesHeberges(ModeGroupesClasses, true, true, 1));
}

bool ConvertirFgr(std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) {
  genre = static_cast<std::uint8_t>(element >> 24);
  numero = element & 0xFFFFFF;
  return true;
}
std::uint32_t ElementFgr(std::uint8_t genre, std::uint32_t numero) { return (std::uint32_t{genre} << 24) | numero; }

class FenetreGroupesDeRessourceEcole : public essai::EcoleGroupesTest {
 protected:
  void SetUp() override {
    essai::EcoleGroupesTest::SetUp();
    if (HasFatalFailure()) return;
    GA = Groupe("GA", {{GenreClasse, Classe(1)}, {GenreClasse, Classe(2)}});
    GB = Groupe("GB", {{GenrePartieDeClasse, Partie(1, 'a')}, {GenrePartieDeClasse, Partie(3, 'a')}});
    GC = Groupe("GC", {{GenreClasse, Classe(3)}});
  }
  std::uint32_t GA = 0, GB = 0, GC = 0;
};

// Class mode over classes 1 and 3: GA, GB, GC in name order. Choosing GB then GA makes GB
// current and gives the components of both; a component row is the chosen component; the
// identification takes two rows with groups only. The hints read the rows.
TEST_F(FenetreGroupesDeRessourceEcole, GroupesEtComposanteChoisis) {
  TInfosAffichageGroupesDeRessource infos(Base);
  infos.SetMode(ModeGroupesClasses);
  infos.Remplir({ElementFgr(GenreClasse, Classe(1)), ElementFgr(GenreClasse, Classe(3))}, ConvertirFgr,
                TPeriode::NumeroAnneeComplete(Base));
  ASSERT_EQ(infos.NombreGroupes(), 3u);
  TChoixGroupesDeRessource choix;
  choix.ChoisirGroupes(infos, {2, 1});
  EXPECT_EQ(choix.GroupeCourant, GB);
  EXPECT_EQ(infos.GroupesSelectionnes, (std::set<std::uint32_t>{GA, GB}));
  // C1, C2, C1 a, C3 a.
  ASSERT_EQ(infos.NombreComposantes(), 4u);
  EXPECT_EQ(AideComposanteDeGroupe(infos, 1, 1), TAccesClasses::GetNom(Base, Classe(1)));
  EXPECT_EQ(AideComposanteDeGroupe(infos, 4, 5), "");
  EXPECT_EQ(AideGroupeDeRessource(infos, "1", 2), "GB");
  EXPECT_EQ(AideGroupeDeRessource(infos, "4", 2), "");
  EXPECT_EQ(AideGroupeDeRessource(infos, "1", 9), "");
  TypeAffichageComposantesDeGroupe c;
  ASSERT_TRUE(infos.ComposanteDeRang(3, c));
  choix.ChoisirComposante(infos, {3, 1});
  EXPECT_EQ(choix.GenreComposante, c.Genre);
  EXPECT_EQ(choix.NumeroComposante, c.Numero);
  choix.ChoisirComposante(infos, {});
  EXPECT_EQ(choix.GenreComposante, 2);
  EXPECT_EQ(choix.NumeroComposante, 0u);

  std::uint32_t a = 0, b = 0;
  EXPECT_TRUE(TChoixGroupesDeRessource::GroupesAIdentifier(infos, {3, 1}, a, b));
  EXPECT_EQ(a, GC);
  EXPECT_EQ(b, GA);
  EXPECT_FALSE(TChoixGroupesDeRessource::GroupesAIdentifier(infos, {3}, a, b));
  EXPECT_FALSE(TChoixGroupesDeRessource::GroupesAIdentifier(infos, {3, 7}, a, b));

  // No row: nothing chosen, the model's choice emptied.
  choix.ChoisirGroupes(infos, {});
  EXPECT_EQ(choix.GroupeCourant, 0u);
  EXPECT_TRUE(infos.GroupesSelectionnes.empty());
  EXPECT_EQ(infos.NombreComposantes(), 0u);
}

TEST_F(FenetreGroupesDeRessourceEcole, NomsDesRessourcesDuTitre) {
  EXPECT_EQ(NomRessourceGroupes(Base, GenreClasse, Classe(2), 0), TAccesClasses::GetNom(Base, Classe(2)));
  EXPECT_EQ(NomRessourceGroupes(Base, GenreProfesseur, Ecole.Professeurs.at(0), 0),
            TAccesProfesseurs::GetNomFormate(Base, Ecole.Professeurs.at(0), 3));
  EXPECT_FALSE(NomRessourceGroupes(Base, GenrePartieDeClasse, Partie(1, 'b'), 0).empty());
  EXPECT_EQ(NomRessourceGroupes(Base, GenreSalle, 1, 0), "");
}

}  // namespace
}  // namespace brevanor
