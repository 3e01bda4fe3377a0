// The automatic filling of groups with students on a school built through the product's orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"
#include "ui/coursedialogs/models/EcoleRemplissage.h"
#include "ui/coursedialogs/models/RemplissageGroupesEleves.h"

namespace brevanor {
namespace {

using V = std::vector<std::uint32_t>;

TEST(TrancheDeRegle, HalvesAndThirdsByClassSize) {
  struct Cas {
    std::uint8_t Mode;
    std::uint32_t Valeur, N;
    TTrancheRangs Attendu;
  };
  const Cas cas[] = {
      {GenerationPourDedoublement, 1, 5, {1, 3}},     {GenerationPourDedoublement, 2, 5, {4, 5}},
      {GenerationPourUnTiersDeuxTiers, 1, 5, {1, 2}}, {GenerationPourUnTiersDeuxTiers, 2, 5, {3, 5}},
      {GenerationPourUnTiersDeuxTiers, 1, 7, {1, 3}}, {GenerationPourUnTiersDeuxTiers, 2, 7, {4, 7}},
      {GenerationPourDedoublement, 1, 1, {1, 1}},     {GenerationPourDedoublement, 2, 1, {2, 1}},
      {GenerationPourUnTiersDeuxTiers, 2, 1, {2, 1}}, {GenerationPourDedoublement, 3, 5, {0, 0}},
      {GenerationPourUnTiersDeuxTiers, 0, 5, {0, 0}}, {GenerationPourSexe, 1, 5, {0, 0}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TrancheDeRegle(c.Mode, c.Valeur, c.N), c.Attendu)
        << int(c.Mode) << " value " << c.Valeur << " of " << c.N;
}

class RemplissageEssai : public ::testing::Test, public essai::EcoleRemplissage {
 protected:
  void SetUp() override {
    Construire();
    Dialogues.Confirmer = [this](const std::string& t) {
      Confirmations.push_back(t);
      return Confirmer;
    };
    Dialogues.ChoisirIndetermines = [this](TRemplissageAutomatiqueGroupe& g, const std::string& titre) {
      Choix.push_back(titre);
      return Choisir ? Choisir(g) : false;
    };
    Dialogues.Informer = [this](const std::string& titre, const std::string& texte) {
      Boites.push_back({texte, titre, 1});
    };
    Dialogues.InformerAvecCase = [this](const std::string& titre, const std::string& texte, const std::string& c) {
      Boites.push_back({texte + "|" + c, titre, 2});
      return Extraire;
    };
  }
  void TearDown() override { Liberer(); }
  bool Remplir(std::initializer_list<std::uint32_t> groupes) {
    return RemplirGroupesAutomatiquement(base, groupes, Dialogues, false, Remplis, AExtraire);
  }

  TDialoguesRemplissage Dialogues;
  std::vector<std::string> Confirmations, Choix;
  std::vector<essai::TMessageEnregistre> Boites;
  bool Confirmer = true, Extraire = false;
  std::function<bool(TRemplissageAutomatiqueGroupe&)> Choisir;
  V Remplis, AExtraire;
};

// A class of five students created in reverse name order, so that name ranks are not numbers.
class RangsEssai : public RemplissageEssai {
 protected:
  void SetUp() override {
    RemplissageEssai::SetUp();
    classe = Classe("5A");
    for (const char* nom : {"Eve", "Dan", "Cid", "Bob", "Ada"}) eleves.insert(eleves.begin(), Eleve(nom, classe));
    // eleves: Ada, Bob, Cid, Dan, Eve in name order.
    const std::uint32_t demi = Partition(classe, "Demi"), tiers = Partition(classe, "Tiers");
    moitie1 = Partie(demi, "M1", GenerationPourDedoublement, 1);
    moitie2 = Partie(demi, "M2", GenerationPourDedoublement, 2);
    tiers1 = Partie(tiers, "T1", GenerationPourUnTiersDeuxTiers, 1);
    tiers2 = Partie(tiers, "T2", GenerationPourUnTiersDeuxTiers, 2);
    groupeDemi = Groupe("GDemi", {{GenrePartieDeClasse, moitie1}, {GenrePartieDeClasse, moitie2}});
    groupeTiers = Groupe("GTiers", {{GenrePartieDeClasse, tiers1}, {GenrePartieDeClasse, tiers2}});
  }
  V Noms(std::initializer_list<std::size_t> rangs) {
    V v;
    for (std::size_t r : rangs) v.push_back(eleves[r]);
    std::sort(v.begin(), v.end());
    return v;
  }
  std::uint32_t classe = 0, moitie1 = 0, moitie2 = 0, tiers1 = 0, tiers2 = 0, groupeDemi = 0, groupeTiers = 0;
  V eleves;
};

TEST_F(RangsEssai, HalvesAndThirdsFollowNameRanksAndASecondRunAddsNobody) {
  EXPECT_TRUE(Remplir({groupeDemi, groupeTiers}));
  EXPECT_EQ(ElevesDe(moitie1), Noms({0, 1, 2}));
  EXPECT_EQ(ElevesDe(moitie2), Noms({3, 4}));
  EXPECT_EQ(ElevesDe(tiers1), Noms({0, 1}));
  EXPECT_EQ(ElevesDe(tiers2), Noms({2, 3, 4}));
  EXPECT_EQ(Remplis, (V{groupeDemi, groupeTiers}));
  EXPECT_TRUE(Boites.empty()) << "every group received students: no closing box";
  EXPECT_TRUE(Choix.empty());

  EXPECT_FALSE(Remplir({groupeDemi}));
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Titre, TraduireOuCle("WinAffRelationRessourceEleveAffectationAutomatiqueImpossible"));
  EXPECT_EQ(Boites[0].Texte, TraduireOuCle("WinAffRelationRessourceEleveAucunEleveGroupe"));
  EXPECT_EQ(ElevesDe(moitie1).size(), 3u);
}

TEST_F(RangsEssai, RanksCountStudentsAlreadyInTheGroupWhoAreSkipped) {
  ASSERT_TRUE(AffecterEleveARessource(base, moitie2, eleves[0], GenrePartieDeClasse, true));  // Ada
  EXPECT_TRUE(Remplir({groupeDemi}));
  EXPECT_EQ(ElevesDe(moitie1), Noms({1, 2})) << "Ada keeps rank 1 and is skipped";
  EXPECT_EQ(ElevesDe(moitie2), Noms({0, 3, 4}));
}

TEST_F(RangsEssai, AnalysisLeavesTheBaseAsItWasAndReadOnlyWritesNothing) {
  base->Session()->Fermer();
  const std::size_t liens = NombreLiens();
  ASSERT_TRUE(TEleve::Table(base)->AllerA(eleves[2]));
  TRemplissageAutomatiqueGroupes run(base, {groupeDemi, groupeTiers}, Dialogues);
  EXPECT_TRUE(run.Analyser());
  EXPECT_EQ(NombreLiens(), liens) << "the analysis' relations are rolled back";
  EXPECT_FALSE(base->GetModifiee()) << "with the modified mark of their orders";
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  EXPECT_EQ(TypeQo::ArticleCourant(TEleve::Table(base)->Curseur()), eleves[2]) << "the current records are kept";
  const TRemplissageAutomatiqueGroupe* r = run.Remplisseur(groupeDemi);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Choix().size(), 5u) << "the filler keeps its choices";

  std::vector<std::uint32_t> remplis, aExtraire;
  EXPECT_FALSE(RemplirGroupesAutomatiquement(base, {groupeDemi}, Dialogues, true, remplis, aExtraire));
  EXPECT_EQ(NombreLiens(), liens);
  EXPECT_TRUE(Boites.empty());
}

TEST_F(RangsEssai, GroupsWithoutGeneratedPartAreNotTreated) {
  const std::uint32_t classes = Groupe("GClasse", {{GenreClasse, classe}});
  EXPECT_FALSE(Remplir({classes}));
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Texte, TraduireOuCle("WinAffRelationRessourceElevePartiesGenereesParZOK") + " " +
                                 TraduireOuCle("WinAffRelationRessourceEleveGroupeVide"));
  // With a filled group beside it, the box lists the group not treated.
  Boites.clear();
  EXPECT_TRUE(Remplir({classes, groupeDemi}));
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Boutons, 2);
  EXPECT_EQ(Boites[0].Titre, TraduireOuCle("WinAffRelationRessourceEleveCeratinsGroupesNonTraites"));
  EXPECT_NE(Boites[0].Texte.find("\r\n" + TraduireOuCle("WinAffRelationRessourceElevePartiesGenereesParZOK")),
            std::string::npos);
  EXPECT_EQ(Boites[0].Texte.back(), '|') << "no check box caption without a group set aside";
}

TEST_F(RangsEssai, PartialGroupsAreConfirmedAndARefusalWritesNothing) {
  const std::uint32_t main = Partition(classe, "Main");
  const std::uint32_t manuelle = Partie(main, "Libre", GenerationManuelle, 0);
  const std::uint32_t partiel = Groupe("GPart", {{GenrePartieDeClasse, moitie1}, {GenrePartieDeClasse, manuelle}});
  Confirmer = false;
  const std::size_t liens = NombreLiens();
  EXPECT_FALSE(Remplir({partiel}));
  EXPECT_EQ(Confirmations.size(), 1u);
  EXPECT_EQ(NombreLiens(), liens);
  EXPECT_TRUE(Boites.empty()) << "a refused confirmation shows no report";
  Confirmer = true;
  EXPECT_TRUE(Remplir({partiel}));
  EXPECT_EQ(ElevesDe(moitie1), Noms({0, 1, 2}));
  EXPECT_TRUE(ElevesDe(manuelle).empty());
}

// A group of a part by sex (girls) and a part by subject: a girl who follows the subject is
// undetermined.
class IndeterminesEssai : public RemplissageEssai {
 protected:
  void SetUp() override {
    RemplissageEssai::SetUp();
    classe = Classe("4B");
    matiere = ecole.Matieres[0];
    const std::uint32_t px = Partition(classe, "Sexe"), py = Partition(classe, "Option"), pz = Partition(classe, "Z");
    filles = Partie(px, "Filles", GenerationPourSexe, 1);
    option = Partie(py, "Option", GenerationPourMatiere, matiere);
    z = Partie(pz, "Z", GenerationManuelle, 0);
    w = Partie(pz, "W", GenerationManuelle, 0);
    groupe = Groupe("GMixte", {{GenrePartieDeClasse, filles}, {GenrePartieDeClasse, option}});
    lea = Eleve("Lea", classe, true);
    Suit(lea, matiere);
    paul = Eleve("Paul", classe);
    Suit(paul, matiere);
    zoe = Eleve("Zoe", classe, true);
  }
  std::uint32_t classe = 0, matiere = 0, filles = 0, option = 0, z = 0, w = 0, groupe = 0;
  std::uint32_t lea = 0, paul = 0, zoe = 0;
};

TEST_F(IndeterminesEssai, OneGroupOpensTheChoiceAndItsChoiceIsWritten) {
  Choisir = [this](TRemplissageAutomatiqueGroupe& g) {
    EXPECT_EQ(g.Indetermines(), V{lea});
    EXPECT_TRUE(g.EstCandidatPossible(filles, lea));
    EXPECT_TRUE(g.EstCandidatPossible(option, lea));
    EXPECT_FALSE(g.EstCandidatPossible(filles, paul));
    EXPECT_TRUE(BasculerChoixPartie(g, lea, filles));
    EXPECT_EQ(ElevesDe(filles), V{lea}) << "a tick is tried on the base at once";
    EXPECT_TRUE(BasculerChoixPartie(g, lea, option)) << "another part moves the tick";
    EXPECT_EQ(g.PartieChoisie(lea), option);
    EXPECT_TRUE(ElevesDe(filles).empty());
    EXPECT_FALSE(BasculerChoixPartie(g, paul, filles)) << "not a candidate";
    return true;
  };
  EXPECT_TRUE(Remplir({groupe}));
  ASSERT_EQ(Choix.size(), 1u);
  EXPECT_EQ(Choix[0], TraduireOuCle("WinAffRelationRessourceEleveAffectationdesElevesIndetermines") + " GMixte");
  EXPECT_EQ(ElevesDe(filles), V{zoe});
  EXPECT_EQ(ElevesDe(option), (V{lea, paul}));
  EXPECT_TRUE(Boites.empty());
}

TEST_F(IndeterminesEssai, UntickingLeavesTheStudentWithoutPartAndCancelFillsNothing) {
  Choisir = [this](TRemplissageAutomatiqueGroupe& g) {
    EXPECT_TRUE(BasculerChoixPartie(g, lea, filles));
    EXPECT_TRUE(BasculerChoixPartie(g, lea, filles));
    EXPECT_EQ(g.PartieChoisie(lea), 0u);
    EXPECT_TRUE(ElevesDe(filles).empty());
    return true;
  };
  EXPECT_TRUE(Remplir({groupe}));
  EXPECT_EQ(ElevesDe(filles), V{zoe});
  EXPECT_EQ(ElevesDe(option), V{paul});

  const std::size_t liens = NombreLiens();
  const std::uint32_t autre = Eleve("Ana", classe, true);
  Suit(autre, matiere);
  Choisir = [this, autre](TRemplissageAutomatiqueGroupe& g) {
    EXPECT_EQ(g.Indetermines(), (V{lea, autre})) << "Lea, left without a part, hesitates again";
    g.ChoisirPartie(autre, filles);
    return false;
  };
  EXPECT_FALSE(Remplir({groupe}));
  EXPECT_EQ(NombreLiens(), liens + 1) << "only Ana's class link; Cancel writes nothing";
  EXPECT_TRUE(Boites.empty()) << "a cancelled group is out of every counter";
}

TEST_F(IndeterminesEssai, WithTwoGroupsTheUndeterminedGroupIsSetAsideForExtraction) {
  const std::uint32_t demi = Partition(classe, "Demi");
  const std::uint32_t m1 = Partie(demi, "M1", GenerationPourDedoublement, 1);
  const std::uint32_t m2 = Partie(demi, "M2", GenerationPourDedoublement, 2);
  const std::uint32_t groupeDemi = Groupe("GDemi", {{GenrePartieDeClasse, m1}, {GenrePartieDeClasse, m2}});
  Extraire = true;
  EXPECT_TRUE(Remplir({groupe, groupeDemi}));
  EXPECT_TRUE(Choix.empty()) << "no choice dialog with several groups";
  EXPECT_TRUE(ElevesDe(filles).empty() && ElevesDe(option).empty()) << "the group set aside is not filled";
  EXPECT_EQ(ElevesDe(m1).size() + ElevesDe(m2).size(), 3u);
  EXPECT_EQ(Remplis, V{groupeDemi});
  EXPECT_EQ(AExtraire, V{groupe});
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Boutons, 2);
  EXPECT_EQ(Boites[0].Texte.substr(Boites[0].Texte.find('|') + 1),
            TraduireOuCle("WinAffRelationRessourceEleveExtraireGroupesIndividuels"));

  // Both groups undetermined: nothing is filled and the box says so.
  Boites.clear();
  const std::uint32_t copie = Groupe("GMixte2", {{GenrePartieDeClasse, filles}, {GenrePartieDeClasse, option}});
  EXPECT_FALSE(Remplir({groupe, copie}));
  ASSERT_EQ(Boites.size(), 1u);
  EXPECT_EQ(Boites[0].Texte, TraduireOuCle("WinAffRelationRessourceEleveTousGroupesElevesIndetermines"));
}

TEST_F(IndeterminesEssai, RefusedPartsSettleAStudentWithoutDialog) {
  // Z shares a group with the option part (they exclude each other), W shares one with both.
  (void)Groupe("GZ", {{GenrePartieDeClasse, z}, {GenrePartieDeClasse, option}});
  (void)Groupe("GW1", {{GenrePartieDeClasse, w}, {GenrePartieDeClasse, option}});
  (void)Groupe("GW2", {{GenrePartieDeClasse, w}, {GenrePartieDeClasse, filles}});
  ASSERT_TRUE(AffecterEleveARessource(base, z, lea, GenrePartieDeClasse, true));
  const std::uint32_t ines = Eleve("Ines", classe, true);
  Suit(ines, matiere);
  ASSERT_TRUE(AffecterEleveARessource(base, w, ines, GenrePartieDeClasse, true));

  TRemplissageAutomatiqueGroupes run(base, {groupe}, Dialogues);
  ASSERT_TRUE(run.Analyser());
  const TRemplissageAutomatiqueGroupe& r = *run.Remplisseur(groupe);
  EXPECT_EQ(r.NombreIndetermines(), 0u);
  EXPECT_EQ(r.PartieChoisie(lea), filles) << "the one part that passes";
  EXPECT_EQ(r.PartieChoisie(ines), 0u) << "every part refused";
  EXPECT_EQ(r.Refusees().at(ines), (std::set<std::uint32_t>{filles, option}));
  EXPECT_TRUE(run.ConfirmerGroupesPartiels());
  EXPECT_TRUE(run.Remplir());
  EXPECT_TRUE(Choix.empty());
  EXPECT_EQ(ElevesDe(filles), (V{lea, zoe}));
  EXPECT_EQ(ElevesDe(option), V{paul});
}

}  // namespace
}  // namespace brevanor
