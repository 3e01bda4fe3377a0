// The groups of resources over a school built through the product's orders: the groups two
// teachers teach (one row per group, its resources, common to the selection or not), what a
// teacher's father course leaves out, the subject common to a group's parts, the groups of a
// class and of its parts, the components of chosen groups (one row each, ordered by class,
// partition and part names, their texts computed at first read, designated by a selected
// class or part), the row colours and the print's blocks recorded cell by cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/year/Periodes.h"
#include "ui/displays/models/GroupesDeRessource.h"
#include "ui/displays/models/GroupesDeRessourceEcole.h"

namespace brevanor {
namespace {

// Elements of the selection are the resources themselves here: genre in the high byte.
std::uint32_t ElementGdr(std::uint8_t genre, std::uint32_t numero) { return (std::uint32_t{genre} << 24) | numero; }
bool ConvertirGdr(std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) {
  genre = static_cast<std::uint8_t>(element >> 24);
  numero = element & 0xFFFFFF;
  return true;
}

class GroupesDeRessourceTest : public essai::EcoleGroupesTest {
 protected:
  void SetUp() override {
    essai::EcoleGroupesTest::SetUp();
    if (HasFatalFailure()) return;
    const std::uint32_t m1 = Ecole.Matieres.at(0), m2 = Ecole.Matieres.at(1);
    LierMatiere(Partie(1, 'a'), m1);
    LierMatiere(Partie(2, 'a'), m1);
    LierMatiere(Partie(1, 'b'), m1);
    LierMatiere(Partie(3, 'a'), m2);
    LierMatiere(Partie(3, 'b'), m2);
    GA = Groupe("GA", {{GenreClasse, Classe(1)}, {GenreClasse, Classe(2)}});
    GB = Groupe("GB", {{GenrePartieDeClasse, Partie(1, 'a')}, {GenrePartieDeClasse, Partie(2, 'a')}});
    GC = Groupe("GC", {{GenrePartieDeClasse, Partie(1, 'b')}, {GenrePartieDeClasse, Partie(3, 'a')}});
    GD = Groupe("GD", {{GenrePartieDeClasse, Partie(2, 'b')}, {GenrePartieDeClasse, Partie(3, 'b')}});
    GE = Groupe("GE", {{GenreClasse, Classe(2)}, {GenreClasse, Classe(3)}});
    T1 = Ecole.Professeurs.at(0);
    T2 = Ecole.Professeurs.at(1);
    T3 = Ecole.Professeurs.at(2);
    // Given in another order than the names'.
    Cours(T1, GenreGroupe, GE);
    Cours(T1, GenreGroupe, GB);
    Cours(T1, GenreGroupe, GA);
    Cours(T2, GenreGroupe, GC);
    Cours(T2, GenreGroupe, GA);
    // T3's courses give no group: a father, a class council, a course of a calendar the period
    // does not hold.
    const std::uint32_t pere = Cours(T3, GenreGroupe, GD);
    EXPECT_NE(CreerCoursFils(*TEmploiDuTemps::Instance(Contexte, Base->GetNumero()), pere, PS_SemaineA, 0, 0), 0u);
    const std::uint32_t conseil = Cours(T3, GenreGroupe, GE);
    const std::uint32_t horsPeriode = Cours(T3, GenreGroupe, GC);
    for (const auto& [cours, conseilDeClasse] : {std::pair{conseil, true}, std::pair{horsPeriode, false}}) {
      TypeCours c;
      ASSERT_TRUE(TCours::Lire(Base, cours, c));
      if (conseilDeClasse)
        c.StatutCours = SC_ConseilDeClasse;
      else
        c.Calendrier = 9999;
      ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), cours, &c));
    }
  }
  void Remplir(TInfosAffichageGroupesDeRessource& infos, std::initializer_list<TPaireRessource> selection) {
    std::vector<std::uint32_t> elements;
    for (const auto& [g, n] : selection) elements.push_back(ElementGdr(g, n));
    infos.Remplir(elements, ConvertirGdr, TPeriode::NumeroAnneeComplete(Base));
  }
  static std::vector<std::string> NomsGroupes(const TInfosAffichageGroupesDeRessource& infos) {
    std::vector<std::string> v;
    TypeAffichageGroupeDeRessource g;
    for (std::uint32_t r = 1; infos.GroupeDeRang(r, g); ++r) v.push_back(g.Nom);
    return v;
  }
  void ChoisirTous(TInfosAffichageGroupesDeRessource& infos) {
    infos.ViderGroupesSelectionnes();
    for (std::uint32_t r = 1; r <= infos.NombreGroupes(); ++r) infos.SelectionnerGroupeDeRang(r);
  }
  // (class, partition, part) of each component row.
  std::vector<std::tuple<std::string, std::string, std::string>> Lignes(
      const TInfosAffichageGroupesDeRessource& infos) {
    std::vector<std::tuple<std::string, std::string, std::string>> v;
    TypeAffichageComposantesDeGroupe k;
    for (std::uint32_t r = 1; infos.ComposanteDeRang(r, k); ++r)
      v.emplace_back(k.GetNomClasse(Base), k.GetNomPartition(Base), k.GetNomPartie(Base));
    return v;
  }

  std::uint32_t GA = 0, GB = 0, GC = 0, GD = 0, GE = 0, T1 = 0, T2 = 0, T3 = 0;
};

TEST_F(GroupesDeRessourceTest, TwoTeachersGiveOneRowPerGroupCommonOnlyWhenBothTeachIt) {
  TInfosAffichageGroupesDeRessource infos(Base);
  EXPECT_EQ(infos.Mode, ModeGroupesProfesseurs);
  EXPECT_EQ(infos.Periode, TPeriode::NumeroAnneeComplete(Base));
  Remplir(infos, {{GenreProfesseur, T1}, {GenreProfesseur, T2}});
  EXPECT_EQ(NomsGroupes(infos), (std::vector<std::string>{"GA", "GB", "GC", "GE"}));
  TypeAffichageGroupeDeRessource g;
  ASSERT_TRUE(infos.GroupeDeRang(1, g));
  EXPECT_EQ(g.Numero, GA);
  EXPECT_EQ(g.Ressources, (TEnsemblePaires{{GenreProfesseur, T1}, {GenreProfesseur, T2}}));
  EXPECT_TRUE(infos.GroupeCommunALaSelection(1));
  for (std::uint32_t r : {2u, 3u, 4u}) EXPECT_FALSE(infos.GroupeCommunALaSelection(r)) << r;
  EXPECT_FALSE(infos.GroupeCommunALaSelection(5));
  EXPECT_FALSE(infos.GroupeDeRang(5, g));
  EXPECT_TRUE(g.Nom.empty());
  EXPECT_EQ(g.Numero, 0u);
  // One teacher alone: every group of his is common to the selection.
  Remplir(infos, {{GenreProfesseur, T2}});
  EXPECT_EQ(NomsGroupes(infos), (std::vector<std::string>{"GA", "GC"}));
  EXPECT_TRUE(infos.GroupeCommunALaSelection(1));
  // T3's courses give no group; an empty selection, nothing. The work runs under the waiting
  // window.
  std::vector<std::string> patiences;
  infos.Remplir({ElementGdr(GenreProfesseur, T3)}, ConvertirGdr, TPeriode::NumeroAnneeComplete(Base),
                [&](const std::string& texte, const std::function<void()>& travail) {
                  patiences.push_back(texte);
                  travail();
                });
  EXPECT_EQ(patiences, (std::vector<std::string>{"Veuillez patienter ..."}));
  EXPECT_EQ(infos.Selection, (TEnsemblePaires{{GenreProfesseur, T3}}));
  EXPECT_EQ(infos.NombreGroupes(), 0u);
  Remplir(infos, {});
  EXPECT_EQ(infos.NombreGroupes(), 0u);
  EXPECT_EQ(infos.NombreComposantes(), 0u);
}

TEST_F(GroupesDeRessourceTest, AGroupHasASubjectOnlyWhenAllItsPartsShareOne) {
  TInfosAffichageGroupesDeRessource infos(Base);
  infos.SetMode(ModeGroupesClasses);
  Remplir(infos, {{GenreClasse, Classe(1)}, {GenreClasse, Classe(2)}, {GenreClasse, Classe(3)}});
  EXPECT_EQ(infos.Mode, ModeGroupesClasses);
  EXPECT_EQ(NomsGroupes(infos), (std::vector<std::string>{"GA", "GB", "GC", "GD", "GE"}));
  struct TCas {
    std::uint32_t Rang;
    std::string Code, Libelle;
  };
  const std::uint32_t m1 = Ecole.Matieres.at(0);
  const TCas cas[] = {
      {1, "", ""},                                                      // whole classes only
      {2, TMatiere::GetCode(Base, m1), TMatiere::LibelleDe(Base, m1)},  // both parts on M1
      {3, "", ""},                                                      // M1 and M2
      {4, "", ""},                                                      // a part without subject
      {5, "", ""},
  };
  for (const TCas& c : cas) {
    TypeAffichageGroupeDeRessource g;
    ASSERT_TRUE(infos.GroupeDeRang(c.Rang, g));
    EXPECT_EQ(g.CodeMatiere, c.Code) << g.Nom;
    EXPECT_EQ(g.LibelleMatiere, c.Libelle) << g.Nom;
  }
  EXPECT_FALSE(TMatiere::GetCode(Base, m1).empty());
}

TEST_F(GroupesDeRessourceTest, ASelectedClassGivesItsGroupsAndItsPartsGroupsEachOnce) {
  TInfosAffichageGroupesDeRessource infos(Base);
  infos.SetMode(ModeGroupesClasses);
  Remplir(infos, {{GenreClasse, Classe(1)}});
  EXPECT_EQ(NomsGroupes(infos), (std::vector<std::string>{"GA", "GB", "GC"}));
  for (std::uint32_t r = 1; r <= 3; ++r) EXPECT_TRUE(infos.GroupeCommunALaSelection(r));
  // Nothing chosen yet: no component.
  EXPECT_EQ(infos.NombreComposantes(), 0u);
  ChoisirTous(infos);
  EXPECT_EQ(Lignes(infos), (std::vector<std::tuple<std::string, std::string, std::string>>{
                               {"C1", "", ""},
                               {"C1", "Demi 1", "C1a"},
                               {"C1", "Demi 1", "C1b"},
                               {"C2", "", ""},
                               {"C2", "Demi 2", "C2a"},
                               {"C3", "Demi 3", "C3a"},
                           }));
  EXPECT_EQ(infos.NombreComposantes(), 6u);
  // The class designates its own row and its parts' rows.
  std::vector<bool> designes;
  for (std::uint32_t r = 1; r <= 7; ++r) designes.push_back(infos.ComposanteEstLaSelection(r));
  EXPECT_EQ(designes, (std::vector<bool>{true, true, true, false, false, false, false}));
  // A selected part: its groups, and only its row designated.
  Remplir(infos, {{GenrePartieDeClasse, Partie(1, 'a')}});
  EXPECT_EQ(NomsGroupes(infos), (std::vector<std::string>{"GB"}));
  ChoisirTous(infos);
  designes.clear();
  for (std::uint32_t r = 1; r <= infos.NombreComposantes(); ++r) designes.push_back(infos.ComposanteEstLaSelection(r));
  EXPECT_EQ(designes, (std::vector<bool>{true, false}));
}

TEST_F(GroupesDeRessourceTest, AComponentOfTwoChosenGroupsIsOneRowAndItsTextsAreComputedAtFirstRead) {
  TInfosAffichageGroupesDeRessource infos(Base);
  Remplir(infos, {{GenreProfesseur, T1}});
  ASSERT_EQ(NomsGroupes(infos), (std::vector<std::string>{"GA", "GB", "GE"}));
  infos.SelectionnerGroupeDeRang(1);  // GA: C1, C2
  infos.SelectionnerGroupeDeRang(3);  // GE: C2, C3
  infos.SelectionnerGroupeDeRang(9);  // no such rank: nothing chosen
  EXPECT_EQ(infos.GroupesSelectionnes, (std::set<std::uint32_t>{GA, GE}));
  const std::uint32_t n = infos.NombreComposantes();
  EXPECT_EQ(n, 3u);
  TypeAffichageComposantesDeGroupe k;
  ASSERT_TRUE(infos.ComposanteDeRang(n, k));
  EXPECT_FALSE(infos.ComposanteDeRang(n + 1, k));
  EXPECT_FALSE(infos.ComposanteDeRang(0, k));
  EXPECT_EQ(k.NomClasse, TexteNonEvalue);  // a failed read leaves an initialised record
  ASSERT_TRUE(infos.ComposanteDeRang(2, k));
  EXPECT_EQ(k.Numero, Classe(2));
  EXPECT_EQ(k.Groupes, (std::set<std::uint32_t>{GA, GE}));
  // Texts never read yet show their first value through the readers only.
  TypeAffichageComposantesDeGroupe neuf;
  infos.InitialiserComposante(neuf);
  neuf.Genre = GenrePartieDeClasse;
  neuf.Numero = Partie(3, 'b');
  EXPECT_EQ(neuf.Effectif, TexteNonEvalue);
  EXPECT_EQ(neuf.GetNomClasse(Base), "C3");
  EXPECT_EQ(neuf.GetNomPartition(Base), "Demi 3");
  EXPECT_EQ(neuf.GetNomPartie(Base), "C3b");
  EXPECT_EQ(neuf.GetEffectif(Base), "0");
  EXPECT_EQ(neuf.NomPartie, "C3b");
  neuf.Genre = 9;
  neuf.Effectif = TexteNonEvalue;
  EXPECT_EQ(neuf.GetEffectif(Base), "0");
  // Chosen groups emptied: no component.
  infos.ViderGroupesSelectionnes();
  EXPECT_EQ(infos.NombreComposantes(), 0u);
}

TEST_F(GroupesDeRessourceTest, RowColoursTakeTheSelectionColourOrTheListsSecondColour) {
  TJeuxCouleurs jeu;
  jeu.Light = 0x111111;
  jeu.Legere = 0x222222;
  const TypeAffichageGroupeDeRessource g;
  const TypeAffichageComposantesDeGroupe k;
  EXPECT_EQ(CouleurFondLigneGroupe(g, 0xABCDEF, jeu, true), 0xABCDEFu);
  EXPECT_EQ(CouleurFondLigneGroupe(g, 0xABCDEF, jeu, false), 0x222222u);
  EXPECT_EQ(CouleurFondLigneComposante(k, 0xABCDEF, jeu, true), 0xABCDEFu);
  EXPECT_EQ(CouleurFondLigneComposante(k, 0xABCDEF, jeu, false), 0x222222u);
  EXPECT_EQ(CouleurTexteLigneGroupe(g, 0x123456, jeu, false), 0x123456u);
  EXPECT_EQ(CouleurTexteLigneComposante(k, 0x123456, jeu, true), 0x123456u);
}

// The list a print walks for one resource: its groups in name order, each in turn the only
// chosen one, with its components' class, partition, part and headcount.
TEST_F(GroupesDeRessourceTest, ThePrintWalksTheGroupsOfTheResourceInNameOrder) {
  TListeGroupeDeRessource liste(Base, ModeGroupesProfesseurs, TPeriode::NumeroAnneeComplete(Base),
                                {GenreProfesseur, T2});
  std::vector<std::string> lignes;
  for (liste.Premier(); !liste.Fini(); (void)liste.Suivant()) {
    lignes.push_back(liste.Nom());
    EXPECT_EQ(liste.NombreComposantes(), 2u);
    for (std::uint32_t i = 1; i <= liste.NombreComposantes(); ++i) {
      TypeAffichageComposantesDeGroupe k;
      ASSERT_TRUE(liste.Composante(i, k));
      lignes.push_back(NomClasseComposante(Base, k) + "|" + NomPartitionComposante(Base, k) + "|" +
                       NomPartieComposante(Base, k) + "|" + EffectifComposante(Base, k));
    }
  }
  EXPECT_EQ(lignes, (std::vector<std::string>{"GA", "C1|||0", "C2|||0", "GC", "C1|Demi 1|C1b|0", "C3|Demi 3|C3a|0"}));
  EXPECT_FALSE(liste.Suivant());
  // Its model holds that one resource and the period given.
  EXPECT_EQ(liste.Modele().Selection, (TEnsemblePaires{{GenreProfesseur, T2}}));
  EXPECT_EQ(liste.Modele().Mode, ModeGroupesProfesseurs);
}

}  // namespace
}  // namespace brevanor
