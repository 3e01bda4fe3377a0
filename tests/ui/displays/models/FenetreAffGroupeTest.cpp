// The rules of the groups and parts window: sizes by display level with their halves and two
// thirds rounded, the layouts of both displays, the reading of the groups list's selection, the
// editing and identify-button rules, the groups window's title, and the rows of the component
// lists on a school built through the product's orders.
#include "ui/displays/models/FenetreAffGroupe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/displays/models/GroupesDeRessourceEcole.h"

namespace brevanor {
namespace {

TEST(FenetreAffGroupeTailles, NiveauxEtArrondis) {
  const TTaillesAffGroupe petit = TaillesAffGroupe(1, 1, false, false);
  EXPECT_EQ(petit.Police, 6);
  EXPECT_EQ(petit.HauteurLigne, 16);
  EXPECT_EQ(petit.ComposanteNom, 195);
  EXPECT_EQ(petit.GroupeNom, 75);       // 150 halved
  EXPECT_EQ(petit.GroupeCode, 41);      // 62 * 2 / 3 = 41.33
  EXPECT_EQ(petit.GroupeLibelle, 63);   // 95 * 2 / 3 = 63.33
  EXPECT_EQ(petit.ComposanteContrat, LargeurContratAffGroupe);
  const TTaillesAffGroupe moyen = TaillesAffGroupe(4, 3, true, true);
  EXPECT_EQ(moyen.Police, 9);
  EXPECT_EQ(moyen.HauteurLigne, 18);
  EXPECT_EQ(moyen.GroupeLibelle, 87);   // 130 * 2 / 3 = 86.67, to the nearest
  EXPECT_EQ(moyen.GroupeNom, 110);
  EXPECT_EQ(moyen.ComposanteContrat, moyen.ComposanteEffectif);  // students managed: the head count's
  EXPECT_EQ(moyen.PartiePartie, 109);
  // Beyond the levels: the nearest.
  EXPECT_EQ(TaillesAffGroupe(9, 0, true, false).Police, 10);
  EXPECT_EQ(TaillesAffGroupe(9, 0, true, false).HauteurLigne, 16);
  EXPECT_EQ(LargeurNecessaireAffGroupe(GenreListeAffGroupeGroupes, 7), 1080);
  EXPECT_EQ(LargeurNecessaireAffGroupe(GenreListeAffGroupeClasses, 2), 500);
  EXPECT_EQ(LargeurNecessaireAffGroupe(2, 3), 0);
}

TEST(FenetreAffGroupeDisposition, GroupesEtParties) {
  // Room for both: the lists keep their widths; two thirds of the height.
  TDispositionGroupesVS d = DispositionGroupesVS(600, 600, 200, 180);
  EXPECT_EQ(d.Groupes, (TRect{0, 0, 200, 400}));
  EXPECT_EQ(d.Bouton, (TRect{0, 410, 200, 443}));
  EXPECT_EQ(d.Parties, (TRect{208, 0, 388, 400}));
  // Too narrow by 101: each list gives 50 (half, toward zero); a low area keeps 50 pixels under.
  d = DispositionGroupesVS(299, 120, 200, 180);
  EXPECT_EQ(d.Groupes, (TRect{0, 0, 150, 70}));
  EXPECT_EQ(d.Parties, (TRect{158, 0, 288, 70}));
  EXPECT_EQ(d.Bouton.Top, 80);

  // The button's font: down from 10 while the caption is too wide, never below 5.
  EXPECT_EQ(TaillePoliceBoutonIdentifier(200, [](int t) { return 20 * t; }), 9);
  EXPECT_EQ(TaillePoliceBoutonIdentifier(200, [](int t) { return 10 * t; }), 10);
  EXPECT_EQ(TaillePoliceBoutonIdentifier(20, [](int t) { return 10 * t; }), 5);

  // Display "PARTIE": the whole height, or the upper half and the students display below.
  TDispositionPartiesDeGroupe p = DispositionPartiesDeGroupe(500, 400, 300, false);
  EXPECT_EQ(p.Composantes, (TRect{0, 0, 300, 400}));
  p = DispositionPartiesDeGroupe(500, 400, 600, true);
  EXPECT_EQ(p.Composantes, (TRect{0, 0, 500, 200}));
  EXPECT_EQ(p.Eleves, (TRect{0, 206, 498, 400}));
  TRect titre, liste;
  DispositionTitreEtListe(300, 200, 22, titre, liste);
  EXPECT_EQ(titre, (TRect{0, 0, 300, 22}));
  EXPECT_EQ(liste, (TRect{0, 28, 300, 200}));
}

TEST(FenetreAffGroupeSelection, EtatDesComposantesEtEdition) {
  const TElementAffGroupe groupe{7, 1, 7}, classe{7, 2, 3}, partie{7, 3, 12}, autre{8, 2, 4}, orpheline{0, 3, 12};
  struct Cas {
    std::vector<TElementAffGroupe> Selection;
    std::uint32_t Groupe;
    bool Message, Fenetre, Liste;
    std::uint8_t Genre;
    std::uint32_t Numero;
    bool Edition;
  };
  const Cas cas[] = {
      {{}, 0, true, false, false, 2, 0, false},
      {{groupe}, 7, false, true, true, 2, 0, true},
      {{groupe, classe, partie}, 7, false, true, true, 2, 0, true},
      {{groupe, autre}, 7, false, true, true, 2, 0, false},  // a component of another group
      {{groupe, groupe}, 7, false, true, true, 2, 0, false},  // a second group row
      {{partie}, 0, false, true, false, 3, 12, false},        // one component row: the chosen one
      {{partie, classe}, 0, false, true, false, 2, 99, false},  // several: the former choice kept
      {{orpheline}, 0, false, true, false, 3, 12, false},
  };
  for (const Cas& c : cas) {
    const TEtatComposantesAffGroupe e = EtatComposantesAffGroupe(c.Selection, 2, 99);
    SCOPED_TRACE(c.Selection.size());
    EXPECT_EQ(e.Groupe, c.Groupe);
    EXPECT_EQ(e.Message, c.Message);
    EXPECT_EQ(e.Fenetre, c.Fenetre);
    EXPECT_EQ(e.Liste, c.Liste);
    EXPECT_EQ(e.GenreComposante, c.Genre);
    EXPECT_EQ(e.NumeroComposante, c.Numero);
    EXPECT_EQ(EditionPermiseAffGroupe(false, c.Selection), c.Edition);
    EXPECT_FALSE(EditionPermiseAffGroupe(true, c.Selection));
  }
  EXPECT_EQ(GroupeElevesAffGroupe({partie, classe}), 7u);
  EXPECT_EQ(GroupeElevesAffGroupe({}), 0u);

  EXPECT_TRUE(BoutonIdentifierActifAffGroupe(2, false));
  EXPECT_FALSE(BoutonIdentifierActifAffGroupe(2, true));
  EXPECT_FALSE(BoutonIdentifierActifAffGroupe(1, false));
  EXPECT_FALSE(BoutonIdentifierActifAffGroupe(3, false));

  const auto traduire = [](const std::string& cle) { return "<" + cle + ">"; };
  EXPECT_EQ(TitreGroupesVS(1, "3A", traduire), "3A - <FicAffGroupeEtComposanteLesGroupes>");
  EXPECT_EQ(TitreGroupesVS(2, "3A", traduire), " <FicAffGroupeEtComposanteLesGroupesDeLaSelection>");
}

class FenetreAffGroupeLignesTest : public essai::EcoleGroupesTest {};

// Components of a group: classes first, then parts, each in name order. The parts list: the
// chosen groups in name order, within each its classes' rows with a class before its parts.
TEST_F(FenetreAffGroupeLignesTest, OrdreDesComposantes) {
  const std::uint32_t b = Groupe("B", {{GenrePartieDeClasse, Partie(2, 'b')}, {GenreClasse, Classe(3)},
                                       {GenrePartieDeClasse, Partie(1, 'a')}, {GenreClasse, Classe(1)}});
  const std::uint32_t a = Groupe("A", {{GenrePartieDeClasse, Partie(3, 'a')}});
  const auto forme = [this](const std::vector<TypeAffichageComposantesDeGroupe>& lignes) {
    std::string s;
    for (const TypeAffichageComposantesDeGroupe& k : lignes) {
      s += std::to_string(k.Genre) + ":" + k.GetNomClasse(Base) + k.GetNomPartie(Base) + " ";
      EXPECT_EQ(ClasseComposanteAffGroupe(Base, k), k.Genre == GenreClasse ? k.Numero
                                                                         : TAccesPartiesDeClasse::GetClasse(Base, k.Numero));
    }
    return s;
  };
  const std::vector<TypeAffichageComposantesDeGroupe> composantes = ComposantesDuGroupeAffGroupe(Base, b);
  ASSERT_EQ(composantes.size(), 4u);
  const std::string c1 = composantes[0].GetNomClasse(Base), c3 = composantes[1].GetNomClasse(Base);
  EXPECT_EQ(composantes[0].Numero, Classe(1));
  EXPECT_EQ(composantes[1].Numero, Classe(3));
  EXPECT_EQ(composantes[2].Numero, Partie(1, 'a'));
  EXPECT_EQ(composantes[3].Numero, Partie(2, 'b'));
  EXPECT_TRUE(ComposantesDuGroupeAffGroupe(Base, 0).empty());

  const std::vector<TypeAffichageComposantesDeGroupe> parties = PartiesDesGroupesAffGroupe(Base, {b, a});
  ASSERT_EQ(parties.size(), 5u) << forme(parties);
  EXPECT_EQ(parties[0].Numero, Partie(3, 'a'));  // group A first
  EXPECT_EQ(parties[1].Numero, Classe(1));       // then B: class 1 before its part
  EXPECT_EQ(parties[2].Numero, Partie(1, 'a'));
  EXPECT_EQ(parties[3].Numero, Partie(2, 'b'));
  EXPECT_EQ(parties[4].Numero, Classe(3));
  EXPECT_EQ(*parties[0].Groupes.begin(), a);
}

}  // namespace
}  // namespace brevanor
