// The check of a class with its subject constraints: loading and filing the constraints, the
// constraints in play for a set of subjects, the walk through the phases (one subject, one
// teacher, one pair), the failures it keeps and the ones it drops, the narrowing to one
// teacher, and the groups of courses that share a father course.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/verifier/ClasseMatiere.h"
#include "engine/verifier/OutilsVerificateur.h"
#include "engine/verifier/UniteMatiere.h"

using namespace brevanor;

namespace {

constexpr std::uint32_t matA = 101, matB = 102, matC = 103;

// Class 8 with constraints between subjects A and B (two days, both ways); its courses are
// added by each test.
struct TClasseMatiereEssai {
  essai::TSourceVerificateurEssai Source;
  std::unique_ptr<essai::TVerificateurSurSource> Verif;
  TClasseMatiereEssai() {
    Source.Numeros[2] = {8};
    Source.AjouterContrainteMatiere(1, 8, matA, matB, 2);
    Source.AjouterContrainteMatiere(2, 8, matB, matA, 2);
    Verif = std::make_unique<essai::TVerificateurSurSource>(&Source);
    Verif->FixerEtatParcours(variantev::ClassesMatieres, 0, 1);
  }
  TCoursRessourceLu& Cours(std::uint32_t numero, std::vector<std::uint32_t> matieres,
                           std::vector<std::uint32_t> professeurs) {
    TCoursRessourceLu& c = Source.AjouterCours(2, 8, numero, 2);
    c.Matieres = std::move(matieres);
    c.Professeurs = std::move(professeurs);
    return c;
  }
  TVClasseMatiere* Classe() {
    auto* c = CreerElement<TVClasseMatiere>(Verif.get(), 8u);
    EXPECT_TRUE(c->Preparer());
    return c;
  }
};

TEST(ClasseMatiereVerificateur, ConstraintsInPlayForASetOfSubjects) {
  TClasseMatiereEssai e;
  e.Source.AjouterContrainteMatiere(3, 8, matA, matC, 4, 2);
  e.Source.AjouterContrainteMatiere(4, 8, matA, matA, 5, 3);
  e.Source.AjouterContrainteMatiere(5, 8, matC, matA, 4, 2);
  e.Source.AjouterContrainteMatiere(6, 8, matA, matB, 7);  // not a kind of constraint
  e.Source.AjouterContrainteMatiere(7, 8, matA, matB, 3);  // successions are not loaded
  e.Cours(21, {matA, matB, matC}, {51});
  TVClasseMatiere* c = e.Classe();
  EXPECT_EQ(5, e.Verif->ListeDuGenre(genrev::ContraintesMatiere)->Nombre());
  TTableauIndices deja;
  deja.AjouterValeurs({1, 3, 4});
  EXPECT_EQ(3, c->ChargerContraintes(matA, deja));  // counted, none new
  EXPECT_EQ(5, e.Verif->ListeDuGenre(genrev::ContraintesMatiere)->Nombre());

  struct TCas {
    std::vector<std::uint32_t> Matieres;
    bool Etendre;
    std::vector<std::uint32_t> Contraintes;
    bool DeuxJours;
  };
  const TCas cas[] = {
      // A maximum to another subject counts alone; the two-days constraint to B does not.
      {{matA}, false, {3, 4}, false},
      // With expand, the constraint back from B joins the constraints in play.
      {{matA}, true, {2, 3, 4}, false},
      {{matA, matB}, false, {1, 2, 3, 4}, true},
      {{matC}, true, {5}, false},
  };
  for (const TCas& k : cas) {
    TTableauIndices matieres, contraintes;
    for (std::uint32_t m : k.Matieres) (void)matieres.Inserer(m);
    bool deuxJours = false;
    c->CollecterContraintes(matieres, contraintes, k.Etendre, deuxJours);
    EXPECT_EQ(k.Contraintes, essai::Numeros(contraintes));
    EXPECT_EQ(k.DeuxJours, deuxJours);
    EXPECT_EQ(k.Matieres, essai::Numeros(matieres));  // the subjects in play never take constraint numbers
  }
}

TEST(ClasseMatiereVerificateur, AClassWithoutConstrainedSubjectsIsNotChecked) {
  TClasseMatiereEssai e;
  e.Cours(21, {matC}, {51});
  auto* c = CreerElement<TVClasseMatiere>(e.Verif.get(), 8u);
  EXPECT_FALSE(c->Preparer());
  EXPECT_FALSE(c->CoursSousContraintes());
  EXPECT_EQ(0, e.Verif->ListeDuGenre(genrev::Professeurs)->Nombre());
}

TEST(ClasseMatiereVerificateur, PhasesCheckEachSubjectEachTeacherAndThePairOnce) {
  TClasseMatiereEssai e;
  e.Cours(21, {matA}, {51});
  e.Cours(22, {matB}, {52});
  using TEtape = std::tuple<int, int, std::vector<std::uint32_t>, std::vector<std::uint32_t>>;
  std::vector<TEtape> etapes;
  e.Verif->Zones->Observer = [&](TypeDiagnostics s, TVTypeFrequenceDomaine& d) {
    if (!s.Contient(DiagPoidsPedagogiquesJournee)) return;  // the first test of each check
    auto* c = static_cast<TVClasseMatiere*>(d.Ressource());
    etapes.emplace_back(c->Phase(), c->ModeProfesseur(), essai::Numeros(c->MatieresEnJeu()),
                        essai::Numeros(c->ProfesseursEnJeu()));
  };
  TVClasseMatiere* c = e.Classe();
  EXPECT_EQ(2, e.Verif->ListeDuGenre(genrev::Professeurs)->Nombre());
  EXPECT_TRUE(c->Verifier());
  using V = std::vector<std::uint32_t>;
  const std::vector<TEtape> attendues = {
      {1, 0, V{matA}, V{51}},       {1, 0, V{matB}, V{52}},       {3, 0, V{matA}, V{51}}, {3, 0, V{matB}, V{52}},
      {2, 0, V{matA, matB}, V{51, 52}}, {1, 1, V{matA}, V{51}},   {1, 1, V{matB}, V{52}}, {3, 2, V{matA}, V{51}},
      {3, 2, V{matB}, V{52}},       {2, 1, V{matA, matB}, V{51, 52}},
  };
  EXPECT_EQ(attendues, etapes);
  EXPECT_EQ(nullptr, e.Verif->DernierEchec());
}

TEST(ClasseMatiereVerificateur, AFailureCountsOnlyWhenTheClassPassesWithoutItsSubjectConstraints) {
  for (const bool aussiSans : {false, true}) {
    TClasseMatiereEssai e;
    e.Cours(21, {matA}, {51});
    e.Cours(22, {matB}, {52});
    e.Verif->Zones->Passe = [&](TypeDiagnostics, TVTypeFrequenceDomaine& d) {
      const auto* c = static_cast<const TVClasseMatiere*>(d.Ressource());
      for (std::int32_t i = 0; i < d.Liste(0)->Nombre(); ++i)
        if (static_cast<const TVCoursZonal*>(d.Liste(0)->Element(i))->Numero == 21)
          return !(aussiSans || !c->EnReverification());
      return true;
    };
    TVClasseMatiere* c = e.Classe();
    if (aussiSans) {
      EXPECT_TRUE(c->Verifier());
      EXPECT_EQ(nullptr, e.Verif->DernierEchec());
      continue;
    }
    EXPECT_FALSE(c->Verifier());
    const TVEchec* echec = e.Verif->DernierEchec();
    ASSERT_NE(nullptr, echec);
    EXPECT_EQ(8u, echec->Numero);
    EXPECT_EQ(2, echec->GenreRessource);
    EXPECT_EQ(variantev::ClassesMatieres, echec->Variante);
    EXPECT_EQ(std::vector<std::uint32_t>{matA}, essai::Numeros(*echec->Matieres));
    EXPECT_EQ(std::vector<std::uint32_t>{2}, essai::Numeros(*echec->Contraintes));
    EXPECT_EQ(1, echec->GenreRessourcesLiees);  // teacher mode 0 names no teacher
    EXPECT_EQ(std::vector<std::uint32_t>{21}, essai::Numeros(*echec->Cours));
  }
}

TEST(ClasseMatiereVerificateur, AFailureOfTheSubjectTeachersTogetherIsNarrowedToOneTeacher) {
  TClasseMatiereEssai e;
  e.Cours(21, {matA}, {51, 53});
  e.Cours(22, {matB}, {52});
  e.Verif->Zones->Passe = [&](TypeDiagnostics, TVTypeFrequenceDomaine& d) {
    const auto* c = static_cast<const TVClasseMatiere*>(d.Ressource());
    return c->EnReverification() || c->ModeProfesseur() == TVClasseMatiere::SansProfesseurs ||
           !c->ProfesseursEnJeu().Contient(53);
  };
  TVClasseMatiere* c = e.Classe();
  EXPECT_FALSE(c->Verifier());
  const TVEchec* echec = e.Verif->DernierEchec();
  ASSERT_NE(nullptr, echec);
  EXPECT_EQ(0, echec->GenreRessourcesLiees);
  EXPECT_EQ(std::vector<std::uint32_t>{53}, essai::Numeros(*echec->RessourcesLiees));
  EXPECT_EQ(std::vector<std::uint32_t>{matA}, essai::Numeros(*echec->Matieres));
}

TEST(ClasseMatiereVerificateur, CoursesOfOneFatherAreGroupedAndCappedByItsDuration) {
  TClasseMatiereEssai e;
  for (std::uint32_t n : {31u, 32u}) {
    TCoursRessourceLu& c = e.Cours(n, {matA}, {51});
    c.Pere = 30;
    c.DureePere = 3;
    c.Poids = 2;
  }
  for (std::uint32_t n : {33u, 34u}) {
    TCoursRessourceLu& c = e.Cours(n, {matA}, {51});
    c.Pere = 30;
    c.DureePere = 3;
    c.Periode = 0;
    c.ChoixSemaine = 3;
  }
  e.Cours(35, {matA}, {51}).Pere = 40;  // alone under its father: no group
  TVClasseMatiere* c = e.Classe();
  TVListe simple(c->ListeDuGenre(genrev::Cours)), ponderee(c->ListeDuGenre(genrev::Cours));
  c->RegrouperCoursMemePere(simple, ponderee);
  EXPECT_EQ(nullptr, c->ListePere(40, 0));
  TVListeCoursMatiereMemePere* g = c->ListePere(30, 0);
  ASSERT_NE(nullptr, g);
  EXPECT_EQ(4, g->Nombre());
  EXPECT_EQ(g, static_cast<TVCours*>(c->ElementDuGenre(genrev::Cours, 0))->ListeMemePere(0));
  EXPECT_EQ(3u, g->DureeFrequence(2, false));  // 2 + 2 capped at 3
  EXPECT_EQ(8u, g->DureeFrequence(2, true));   // weighted hours are not capped
  EXPECT_EQ(3u, g->DureeFrequence(0, false));  // every-week courses are in week A too
  EXPECT_TRUE(g->ContientFrequence(3, false));
  EXPECT_FALSE(g->ContientFrequence(4, true));

  // Either-fortnight courses go to the lighter week, week A on a tie; excluded ones stay out.
  const std::set<const TVCoursMatiere*> exclus = {g->Element(0)};
  g->PreparerSelection(&exclus);
  g->Selectionner(3, nullptr);
  EXPECT_EQ(1u, g->Selection(0).size());
  EXPECT_EQ(1u, g->Selection(1).size());
  EXPECT_EQ(2u, g->DureeFrequence(2, false));
  g->Selectionner(2, nullptr);
  EXPECT_EQ(std::vector<TVCoursMatiere*>{g->Element(1)}, g->Selection(2));
  EXPECT_EQ(2u, g->DureeSelectionPourMatiere(2, *c, matA, false));
  EXPECT_EQ(0u, g->DureeSelectionPourMatiere(2, *c, matB, false));
}

TEST(ClasseMatiereVerificateur, CoursesUnderConstraintsAreInterleavedAroundASubjectThatMustNotFallOnTwoDaysRunning) {
  struct TCas {
    bool DeuxMatieres;  // a two-days constraint between two subjects as well
    std::int32_t Mode, ModeApres;
    std::vector<std::uint32_t> Ordre;
  };
  const TCas cas[] = {
      {false, 0, 1, {21, 23, 22, 24}},   // the courses of A keep their order, the other goes between
      {false, -1, 0, {21, 22, 23, 24}},  // mode -1 never interleaves
      {true, 0, 0, {21, 22, 23, 24}},    // the two-subject constraint cancels the decision
      {true, 1, 1, {21, 23, 22, 24}},    // unless the mode is already 1
  };
  for (const TCas& k : cas) {
    essai::TSourceVerificateurEssai source;
    source.Numeros[2] = {8};
    source.AjouterContrainteMatiere(1, 8, matA, matA, 2);
    source.AjouterContrainteMatiere(2, 8, matC, matC, 1);
    source.AjouterContrainteMatiere(4, 8, matB, matB, 5, 4);  // B is constrained too: course 21 has two subjects
    if (k.DeuxMatieres) source.AjouterContrainteMatiere(3, 8, matA, matC, 2);
    for (const auto& [numero, matieres] : std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>>{
             {21, {matA, matB}}, {22, {matA}}, {23, {matC}}, {24, {matA}}}) {
      TCoursRessourceLu& c = source.AjouterCours(2, 8, numero, 2);
      c.Matieres = matieres;
    }
    essai::TVerificateurSurSource v(&source);
    auto* classe = CreerElement<TVClasseMatiere>(&v, 8u);
    ASSERT_TRUE(classe->Preparer());
    classe->FixerPhase(TVClasseMatiere::PhasePreparee, TVClasseMatiere::SansProfesseurs);
    classe->PreparerPhase();
    TVListe liste(classe->ListeDuGenre(genrev::Cours));
    classe->PreparerListeCours(liste);
    classe->PreparerContraintesEnJeu();
    TVUniteDeCalculPlacementZonalMatiere unite(nullptr, &v, 0);
    TypeDiagnostics sortie;
    ASSERT_EQ(0, unite.Preparer(TypeDiagnostics::De({DiagOccupe}), &liste, &liste, *classe, sortie));
    TVListe sous;
    std::int32_t mode = k.Mode;
    EXPECT_EQ(4, unite.ListeSousContraintes(sous, mode));
    EXPECT_EQ(k.ModeApres, mode);
    std::vector<std::uint32_t> ordre;
    for (std::int32_t i = 0; i < sous.Nombre(); ++i) ordre.push_back(static_cast<TVCoursZonal*>(sous.Element(i))->Numero);
    EXPECT_EQ(k.Ordre, ordre) << k.DeuxMatieres << " " << k.Mode;
  }
}

}  // namespace
