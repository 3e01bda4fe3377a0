// The subject orders' own work: the deletion's steps in their order, all or nothing; the
// check-only deletion; every subject's deletion; the headcount and the discipline carried to
// the subject-MEF relations.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsEleves.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/ProceduresMatiere.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// The steps told to the kinds built elsewhere: each number in turn, a refusal at one of them.
class TEtapesMatiereEnregistrees : public IEtapesSuppressionMatiere {
 public:
  bool Executer(TOrdreDBReseauModal*, std::uint32_t etape, std::uint32_t) override {
    Journal.push_back(etape);
    if (etape == Panne) LeverErreurParCode(77, etape);
    return false;
  }
  std::vector<std::uint32_t> Journal;
  std::uint32_t Panne = 0;
};

// A code anywhere under the result.
bool msuContient(TResultat* r, const TTroisCodes& c) {
  if (r == nullptr) return false;
  if (Codes(r) == c) return true;
  for (std::int32_t i = 0; i < r->NombreResultats(); ++i)
    if (msuContient(r->Resultat(i), c)) return true;
  return false;
}

}  // namespace

class SuppressionMatieres : public BaseElevesEssai {
 protected:
  void SetUp() override {
    BaseElevesEssai::SetUp();
    TResultatParCode* r = nullptr;
    if (TDiscipline::NumeroVide(base) == 0) {
      ASSERT_TRUE(CreerDisciplinesParDefaut(base, &r)) << TexteResultat(r);
    }
    if (TPonderation::NumeroNeutre(base) == 0) {
      ASSERT_TRUE(CreerPonderationsParDefaut(base, &r)) << TexteResultat(r);
    }
    TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(GenreMatiere, "TOrdreCreerMatieresParDefaut", Matieres(), 0));
    ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{}));
    vide = TMatiere::NumeroVide(base);
    ASSERT_TRUE(CreerMatiere(Matieres(), "LAT", "Latin", &r)) << TexteResultat(r);
    latin = NumeroCourantTable(Matieres());
    ASSERT_TRUE(CreerMatiere(Matieres(), "GRE", "Grec", &r)) << TexteResultat(r);
    grec = NumeroCourantTable(Matieres());
    ServicesMatieres(contexte, 0).EtapesSuppression = &etapes;
  }
  void TearDown() override {
    ServicesMatieres(contexte, 0).EtapesSuppression = nullptr;
    BaseElevesEssai::TearDown();
  }
  TNetGenre* Matieres() const { return TMatiere::Table(base); }
  TTroisCodes Supprimer(std::uint32_t matiere, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    (void)ExecuterSurArticleGenre(GenreMatiere, base, "TOrdreSupprimerMatiere", matiere, &r, mode);
    const TTroisCodes c = Codes(r);
    Liberer(r);
    return c;
  }
  // A school naming the subject: options of both year kinds, a structure by its subject and
  // one by its sub-subject, a teacher preferring it, a subject-MEF relation.
  void Ecole(std::uint32_t matiere) {
    const std::uint32_t eleve = Eleve("Alice");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerRelationMatiereEleve(base, matiere, eleve, 1, 0, 0, &r)) << TexteResultat(r);
    ASSERT_TRUE(CreerRelationMatiereEleve(base, matiere, eleve, 1, 1, 0, &r)) << TexteResultat(r);
    TypeNiveau n;
    EcrireTexteCourt(&n.Libelle, LongueurLibelleNiveau, "Seconde essai");
    TypeStructurePRV s = TStructurePRV::Vierge(base);
    s.Niveau = Ajouter(GenreNiveau, &n);
    s.Matiere = matiere;
    s.SousMatiere = matiere;
    s.Ponderation = TPonderation::NumeroNeutre(base);
    ASSERT_TRUE(CreerStructurePRVSurModele(base, s, &r)) << TexteResultat(r);
    s.Matiere = grec == matiere ? latin : grec;
    ASSERT_TRUE(CreerStructurePRVSurModele(base, s, &r)) << TexteResultat(r);
    TypeProfesseur p;
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 30, "Dupont");
    p.MatierePref = matiere;
    professeur = Ajouter(GenreTableProfesseur, &p);
    TypeRelationMatiereMEF l;
    l.Matiere = matiere;
    l.Discipline = TDiscipline::NumeroVide(base);
    (void)Ajouter(GenreRelationMatiereMEF, &l);
  }

  TEtapesMatiereEnregistrees etapes;
  std::uint32_t vide = 0, latin = 0, grec = 0, professeur = 0;
};

TEST_F(SuppressionMatieres, TheStepsRunInTheirOrderAndLeaveNothingNamingTheSubject) {
  Ecole(latin);
  EXPECT_EQ(Supprimer(latin), TTroisCodes{});
  std::vector<std::uint32_t> ordre;
  for (std::uint32_t e = 1; e <= 21; ++e) ordre.push_back(e);
  EXPECT_EQ(etapes.Journal, ordre);
  EXPECT_FALSE(TMatiere::Existe(base, latin));
  EXPECT_TRUE(TRelationMatiereEleve::RelationsDeMatiere(base, latin).empty());
  EXPECT_TRUE(TStructurePRV::DeMatiere(base, latin).empty());
  EXPECT_TRUE(TStructurePRV::DeSousMatiere(base, latin).empty());
  EXPECT_EQ(Table(GenreRelationMatiereMEF)->NombreArticles(), 0u);
  TypeProfesseur p;
  ASSERT_TRUE(TypeQo::LireArticle(Table(GenreTableProfesseur)->Curseur(), professeur, &p));
  EXPECT_EQ(p.MatierePref, vide);
}

// A refusal at the twelfth step, or a check only, leaves every record as it was.
TEST_F(SuppressionMatieres, ARefusalOrACheckLeavesTheBaseAsItWas) {
  Ecole(latin);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  etapes.Panne = 12;
  EXPECT_EQ(Supprimer(latin), (TTroisCodes{ModuleMatiere, 77, 12}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(etapes.Journal.back(), 12u);
  etapes.Panne = 0;
  etapes.Journal.clear();
  EXPECT_EQ(Supprimer(latin, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(etapes.Journal.size(), 21u);
  // The no-subject article goes only when forced.
  EXPECT_EQ(Supprimer(vide), (TTroisCodes{ModuleMatiere, 38, vide}));
}

TEST_F(SuppressionMatieres, DeletingAllLeavesTheNoSubjectArticle) {
  Ecole(grec);
  TPossede<TOrdreDBReseauModal> toutes(CreerOrdreGenre(GenreMatiere, "TOrdreSupprimerToutesLesMatieres", Matieres(), 0));
  TResultat* r = toutes->Executer();
  EXPECT_TRUE(msuContient(r, {ModuleMatiere, 38, vide})) << Codes(r);
  EXPECT_EQ(TMatiere::NombreArticles(base), 1u);
  EXPECT_TRUE(TMatiere::Existe(base, vide));
  EXPECT_TRUE(TStructurePRV::DeMatiere(base, grec).empty());
}

// 15 → 12 changes the relations that had 15 only; a discipline that does not exist is
// refused before the subject is looked up.
TEST_F(SuppressionMatieres, TheHeadcountAndTheDisciplineFollowToTheRelations) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(Matieres()->AllerA(latin));
  ASSERT_TRUE(ModifierEffectifParGroupeMatiere(Matieres(), 15, &r)) << TexteResultat(r);
  TypeMatiere m;
  ASSERT_TRUE(TMatiere::Lire(base, latin, m));
  std::vector<std::uint32_t> relations;
  for (std::uint32_t effectif : {15u, 20u, 15u}) {
    TypeRelationMatiereMEF l;
    l.Matiere = latin;
    l.EffectifParGroupe = effectif;
    l.Discipline = effectif == 20 ? m.Discipline : TDiscipline::NumeroVide(base);
    relations.push_back(Ajouter(GenreRelationMatiereMEF, &l));
  }
  const auto effectif = [&](std::uint32_t n) {
    std::uint32_t v = 0;
    EXPECT_TRUE(LireNombreChampGenre(Table(GenreRelationMatiereMEF), n, "EffectifParGroupe", v));
    return v;
  };
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  ASSERT_TRUE(Matieres()->AllerA(latin));
  ASSERT_TRUE(ModifierEffectifParGroupeMatiere(Matieres(), 12, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  ASSERT_TRUE(ModifierEffectifParGroupeMatiere(Matieres(), 12, &r)) << TexteResultat(r);
  EXPECT_EQ(effectif(relations[0]), 12u);
  EXPECT_EQ(effectif(relations[1]), 20u);
  EXPECT_EQ(effectif(relations[2]), 12u);

  TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreMatiere, "TOrdreModifierDisciplineMatiere", Matieres(), 0));
  static_cast<TOrdreDBReseauUnitaire*>(o.get())->SetNumeroCible(4242);
  o->SetCardinal(0, 4343);
  EXPECT_EQ(Codes(o->Executer()), (TTroisCodes{ModuleMatiere, 11, 4343}));
  ASSERT_TRUE(CreerDiscipline(base, "Lettres", &r)) << TexteResultat(r);
  const std::uint32_t autre = NumeroCourantTable(TDiscipline::Table(base));
  ASSERT_TRUE(Matieres()->AllerA(latin));
  ASSERT_TRUE(ModifierDisciplineMatiere(Matieres(), autre, &r)) << TexteResultat(r);
  // Only the relations that had the subject's former discipline follow it.
  for (std::size_t i = 0; i < relations.size(); ++i) {
    std::uint32_t d = 0;
    EXPECT_TRUE(LireNombreChampGenre(Table(GenreRelationMatiereMEF), relations[i], "Discipline", d));
    const bool avaitLAncienne = i == 1 || m.Discipline == TDiscipline::NumeroVide(base);
    EXPECT_EQ(d, avaitLAncienne ? autre : TDiscipline::NumeroVide(base)) << i;
  }
}
