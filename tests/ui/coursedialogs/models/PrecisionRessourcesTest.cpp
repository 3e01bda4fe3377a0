// The resource precision dialog's model over complex courses made through the product's orders:
// rows and via-group classes, the clicks of the check columns, grey ticks across two courses,
// the checks and their questions, the copies handed back only when accepted, and the writing of
// several courses' precisions in one transaction.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "model/reference/LibellesRessources.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/coursedialogs/models/PrecisionRessources.h"

namespace brevanor {
namespace {

using Ens = TEnsembleRelations;

class PrecisionRessourcesTest : public ::testing::Test, public essai::EcolePrecisions {
 protected:
  void SetUp() override { Construire(); }
  void TearDown() override { Liberer(); }

  std::uint32_t Classe(std::size_t i) const { return ecole.Classes[i]; }
  std::string LibelleGroupe() {
    return TLibellesRessources(base).LibelleRessource(GenreGroupe, ecole.Groupes[0], 3, 2);
  }
  // The row of the model holding the relation.
  static std::size_t Ligne(const TModelePrecisionRessources& m, std::uint32_t relation) {
    for (std::size_t i = 0; i < m.Lignes.size(); ++i)
      for (const std::uint32_t r : m.Lignes[i].Relations)
        if (r == relation) return i;
    ADD_FAILURE() << "no row for relation " << relation;
    return m.Lignes.size();
  }
  // Two teachers, the group (first two classes), the first class again and the last two.
  std::uint32_t CoursAvecGroupe() {
    return Cours({0, 1}, {{GenreClasse, Classe(0)},
                          {GenreGroupe, ecole.Groupes[0]},
                          {GenreClasse, Classe(2)},
                          {GenreClasse, Classe(3)},
                          {GenreSalle, ecole.Salles[0]}});
  }
};

TEST_F(PrecisionRessourcesTest, UneClasseParUnGroupeMontreSesGroupesEtNeSeCochePas) {
  const std::uint32_t cours = CoursAvecGroupe();
  TPrecisionsCoursComplexe* p = Precisions(cours);
  TModelePrecisionRessources m(GenreClasse, {p}, {TousLesGroupesDePrecision});
  m.Remplir();
  // The group brings its second class too: both take part through it.
  ASSERT_EQ(m.Lignes.size(), 4u);
  EXPECT_TRUE(m.Lignes[Ligne(m, Relation(cours, GenreClasse, Classe(1)))].ViaGroupe);
  const std::uint32_t via = Relation(cours, GenreClasse, Classe(0));
  const std::size_t ligne = Ligne(m, via);
  ASSERT_LT(ligne, m.Lignes.size());
  EXPECT_TRUE(m.Lignes[ligne].ViaGroupe);
  EXPECT_EQ(m.Lignes[ligne].Texte,
            TLibellesRessources(base).LibelleRessource(GenreClasse, Classe(0), 3, 2) + " [" + LibelleGroupe() + "]");
  // With one course the key carries the relation.
  EXPECT_NE(m.Lignes[ligne].Cle.find("=" + std::to_string(via)), std::string::npos);
  const Ens entieres = m.Entieres, partagees = m.Partagees;
  for (const EColonnePrecisionRessource c : {cprEntiere, cprPartagee, cprDedoublee}) {
    Messages.clear();
    EXPECT_FALSE(m.Cliquer(ligne, c));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Texte, TraduireOuCle("FicPrecisionRessourcePrecisionViaGroupe") + " (" + LibelleGroupe() + ")");
    EXPECT_EQ(m.Coche(ligne, c), cpAucune);
  }
  EXPECT_EQ(m.Entieres, entieres);
  EXPECT_EQ(m.Partagees, partagees);
  // The other classes are shared by default and can be changed.
  EXPECT_EQ(m.Coche(Ligne(m, Relation(cours, GenreClasse, Classe(2))), cprPartagee), cpVerte);
  EXPECT_TRUE(m.Titre.find(TLibellesRessources(base).LibelleRessource(GenreProfesseur, ecole.Professeurs[0], 3, 2)) !=
              std::string::npos);
}

TEST_F(PrecisionRessourcesTest, CliquerDeplaceOuDecocheSelonLaColonne) {
  const std::uint32_t cours = CoursAvecGroupe();
  TModelePrecisionRessources m(GenreClasse, {Precisions(cours)}, {0});
  m.Remplir();
  const std::size_t ligne = Ligne(m, Relation(cours, GenreClasse, Classe(2)));
  struct TCas {
    EColonnePrecisionRessource Clic;
    ECochePrecision Entiere, Partagee, Dedoublee;
  };
  // From "Partagée": "Entière" moves it, a second click unticks it, and so on.
  const TCas cas[] = {
      {cprEntiere, cpVerte, cpAucune, cpAucune},   {cprEntiere, cpAucune, cpAucune, cpAucune},
      {cprDedoublee, cpAucune, cpAucune, cpVerte}, {cprPartagee, cpAucune, cpVerte, cpAucune},
      {cprPartagee, cpAucune, cpAucune, cpAucune}, {cprRessource, cpAucune, cpAucune, cpAucune},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(m.Cliquer(ligne, cas[i].Clic), cas[i].Clic != cprRessource) << i;
    EXPECT_EQ(m.Coche(ligne, cprEntiere), cas[i].Entiere) << i;
    EXPECT_EQ(m.Coche(ligne, cprPartagee), cas[i].Partagee) << i;
    EXPECT_EQ(m.Coche(ligne, cprDedoublee), cas[i].Dedoublee) << i;
  }
  EXPECT_TRUE(Messages.empty());
}

TEST_F(PrecisionRessourcesTest, DeuxCoursPartageantUneClasseDonnentUneCocheGrise) {
  // Course A shares its classes between its two teachers; course B (one teacher, two
  // classes) gives its first class entirely to its first group, its second to the other.
  const std::uint32_t a = CoursAvecGroupe();
  const std::uint32_t b = Cours({2}, {{GenreClasse, Classe(2)}, {GenreClasse, Classe(3)}});
  TPrecisionsCoursComplexe* pb = Precisions(b);
  const std::uint32_t rb = Relation(b, GenreClasse, Classe(2));
  ASSERT_TRUE(pb->Groupe(0).RessourcesExclusives.contains(rb));
  TModelePrecisionRessources m(GenreClasse, {Precisions(a), pb}, {0, 0});
  m.Remplir();
  const std::size_t ligne = Ligne(m, rb);
  ASSERT_LT(ligne, m.Lignes.size());
  EXPECT_EQ(m.Lignes[ligne].Relations.size(), 2u);
  EXPECT_EQ(m.Lignes[ligne].Cle.find('='), std::string::npos);
  EXPECT_EQ(m.Coche(ligne, cprEntiere), cpGrise);
  EXPECT_EQ(m.Coche(ligne, cprPartagee), cpGrise);
  EXPECT_EQ(m.Coche(ligne, cprDedoublee), cpAucune);
  // A click on a grey row gives every course the column.
  EXPECT_TRUE(m.Cliquer(ligne, cprEntiere));
  EXPECT_EQ(m.Coche(ligne, cprEntiere), cpVerte);
  EXPECT_EQ(m.Coche(ligne, cprPartagee), cpAucune);
  // A class held by the other group of course B is marked as held elsewhere.
  EXPECT_TRUE(m.Lignes[Ligne(m, Relation(b, GenreClasse, Classe(3)))].Ailleurs);
  EXPECT_FALSE(m.Lignes[ligne].Ailleurs);
  ASSERT_TRUE(m.Valider());
  m.Rendre();
  EXPECT_TRUE(pb->Groupe(0).RessourcesExclusives.contains(rb));
  EXPECT_TRUE(Faites[1]->Groupe(0).RessourcesExclusives.contains(Relation(a, GenreClasse, Classe(2))));
}

TEST_F(PrecisionRessourcesTest, UneClasseDedoubleeEntreTroisGroupesDemandeEtNonGardeLeDialogue) {
  const std::uint32_t cours = Cours({0, 1, 2}, {{GenreClasse, Classe(3)}});
  TPrecisionsCoursComplexe* p = Precisions(cours);
  const std::uint32_t r = Relation(cours, GenreClasse, Classe(3));
  ASSERT_EQ(p->NombreGroupes(), 3);
  TModelePrecisionRessources m(GenreClasse, {p}, {TousLesGroupesDePrecision});
  m.Remplir();
  ASSERT_TRUE(m.Cliquer(Ligne(m, r), cprDedoublee));
  Reponses = {7};
  EXPECT_FALSE(m.Valider());
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, TraduireOuCle("FicPrecisionRessourceErreurDedoublementClasseEnTrop"));
  EXPECT_EQ(Messages[0].Titre, TraduireOuCle("FicPrecisionRessourceTitrePrecisionsIncoherentes"));
  EXPECT_EQ(Messages[0].Boutons, 3);
  // The copies hold the refused sets; the caller's precisions are untouched.
  EXPECT_TRUE(m.Copie(0).Groupe(2).RessourcesReparties.contains(r));
  for (std::int32_t j = 0; j < 3; ++j) {
    EXPECT_TRUE(p->Groupe(j).RessourcesPartagees.contains(r)) << j;
    EXPECT_FALSE(p->Groupe(j).RessourcesReparties.contains(r)) << j;
  }
  // Yes closes; handed back, the caller holds the split class.
  Reponses = {6};
  EXPECT_TRUE(m.Valider());
  m.Rendre();
  for (std::int32_t j = 0; j < 3; ++j) {
    EXPECT_TRUE(p->Groupe(j).RessourcesReparties.contains(r)) << j;
    EXPECT_FALSE(p->Groupe(j).RessourcesPartagees.contains(r)) << j;
    EXPECT_EQ(p->Groupe(j).Complexe, p);
  }
}

TEST_F(PrecisionRessourcesTest, FillesGarconsEtSallesDuProfesseur) {
  // Two teachers and one class: split alphabetically between them by default.
  const std::uint32_t cours = Cours({0, 1}, {{GenreClasse, Classe(3)}, {GenreSalle, ecole.Salles[1]}});
  TPrecisionsCoursComplexe* p = Precisions(cours);
  const std::uint32_t classe = Relation(cours, GenreClasse, Classe(3));
  const std::uint32_t salle = Relation(cours, GenreSalle, ecole.Salles[1]);
  {
    TModelePrecisionRessources m(GenreClasse, {p}, {TousLesGroupesDePrecision});
    m.Remplir();
    EXPECT_EQ(m.Dedoublement, 0);
    EXPECT_EQ(m.Coche(Ligne(m, classe), cprDedoublee), cpVerte);
    m.Dedoublement = 1;
    ASSERT_TRUE(m.Valider());
    m.Rendre();
  }
  EXPECT_EQ(p->CodePartition(classe, false), -2);
  {
    TModelePrecisionRessources m(GenreClasse, {p}, {0});
    m.Remplir();
    EXPECT_EQ(m.Dedoublement, 1);
  }
  // The room given to the second teacher: its teacher's room.
  TModelePrecisionRessources m(GenreSalle, {p}, {1});
  m.Remplir();
  ASSERT_EQ(m.Colonnes().size(), 2u);
  EXPECT_EQ(m.Colonnes()[1].Colonne, cprPartagee);
  const std::size_t ligne = Ligne(m, salle);
  EXPECT_EQ(m.Coche(ligne, cprPartagee), cpAucune);
  ASSERT_TRUE(m.Cliquer(ligne, cprPartagee));
  EXPECT_EQ(m.Coche(ligne, cprPartagee), cpVerte);
  ASSERT_TRUE(m.Valider());
  EXPECT_EQ(p->Primaires.count(salle), 0u);  // not before OK
  m.Rendre();
  EXPECT_EQ(p->Primaires.at(salle), p->Groupe(1).RelationProfesseur);
}

TEST_F(PrecisionRessourcesTest, DeuxSortesDeDedoublementDemandentEtChaqueClasseGardeLaSienne) {
  const std::uint32_t cours = Cours({0, 1}, {{GenreClasse, Classe(2)}, {GenreClasse, Classe(3)}});
  TPrecisionsCoursComplexe* p = Precisions(cours);
  const std::uint32_t alpha = Relation(cours, GenreClasse, Classe(2)), fg = Relation(cours, GenreClasse, Classe(3));
  {
    TModelePrecisionRessources m(GenreClasse, {p}, {TousLesGroupesDePrecision});
    m.Remplir();
    ASSERT_TRUE(m.Cliquer(Ligne(m, alpha), cprDedoublee));
    ASSERT_TRUE(m.Cliquer(Ligne(m, fg), cprDedoublee));
    ASSERT_TRUE(m.Valider());
    m.Rendre();
  }
  p->SetPartition(Classe(3), -2);
  TModelePrecisionRessources m(GenreClasse, {p}, {TousLesGroupesDePrecision});
  m.Remplir();
  EXPECT_EQ(m.Dedoublement, -1);  // both kinds: the combo shows nothing
  Reponses = {7};
  EXPECT_FALSE(m.Valider());
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, TraduireOuCle("FicPrecisionRessourceErreurTypeDedoublementMelange"));
  Reponses = {6};
  ASSERT_TRUE(m.Valider());
  m.Rendre();
  EXPECT_EQ(p->CodePartition(alpha, false), -1);
  EXPECT_EQ(p->CodePartition(fg, false), -2);
}

TEST_F(PrecisionRessourcesTest, EnregistrerPlusieursCoursEnUneTransaction) {
  const std::uint32_t a = CoursAvecGroupe();
  const std::uint32_t b = Cours({2}, {{GenreClasse, Classe(2)}, {GenreClasse, Classe(1)}});
  TPrecisionsCoursComplexe* pa = Precisions(a);
  TPrecisionsCoursComplexe* pb = Precisions(b);
  const std::uint32_t ra = Relation(a, GenreClasse, Classe(3));
  ASSERT_EQ(EnregistrerPrecisions({pa, pb}), nullptr);
  const auto relu = [&](std::uint32_t cours) {
    auto p = std::make_unique<TPrecisionsCoursComplexe>(contexte, 0, cours, nullptr, TypeDomaineHebdomadaire::AnneeEntiere());
    p->Charger();
    return p;
  };
  EXPECT_TRUE(relu(a)->Groupe(0).RessourcesPartagees.contains(ra));
  // Course A's class split between its groups, course B's write made to fail: nothing of A
  // is written.
  TModelePrecisionRessources m(GenreClasse, {pa}, {TousLesGroupesDePrecision});
  m.Remplir();
  ASSERT_TRUE(m.Cliquer(Ligne(m, ra), cprDedoublee));
  ASSERT_TRUE(m.Valider());
  m.Rendre();
  ASSERT_TRUE(pa->Groupe(1).RessourcesReparties.contains(ra));
  pb->Groupe(0).RelationProfesseur = 999999;
  Messages.clear();
  EXPECT_FALSE(EnregistrerPrecisionsAvecMessage({pa, pb}));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_FALSE(Messages[0].Texte.empty());
  const auto lu = relu(a);
  EXPECT_TRUE(lu->Groupe(0).RessourcesPartagees.contains(ra));
  EXPECT_FALSE(lu->Groupe(0).RessourcesReparties.contains(ra));
  // Mended, both are written.
  pb->Groupe(0).RelationProfesseur = Relation(b, GenreProfesseur, ecole.Professeurs[2]);
  EXPECT_TRUE(EnregistrerPrecisionsAvecMessage({pa, pb}));
  const auto ecrit = relu(a);
  EXPECT_TRUE(ecrit->Groupe(0).RessourcesReparties.contains(ra));
  EXPECT_TRUE(ecrit->Groupe(1).RessourcesReparties.contains(ra));
}

}  // namespace
}  // namespace brevanor

TEST(IndicesPrecisionDesGroupes, AucunUnOuPlusieursGroupesParCours) {
  const std::vector<std::vector<std::int32_t>> groupes{{}, {2}, {0, 1, 2}};
  EXPECT_EQ(brevanor::IndicesPrecisionDesGroupes(groupes),
            (std::vector<std::int32_t>{-1, 2, brevanor::TousLesGroupesDePrecision}));
}
