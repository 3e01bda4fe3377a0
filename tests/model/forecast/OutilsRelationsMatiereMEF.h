#pragma once
// A product base (with pupils) for the subject-MEF relations: a neutral weighting, a no-discipline record
// and the base's empty discipline, subjects with a discipline and a headcount per group, MEF
// with a headcount (and a level), and relations made through the kind's orders.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/GenresEssai.h"
#include "model/OutilsEleves.h"
#include "model/OutilsOrdres.h"
#include "model/courses/Cours.h"
#include "model/courses/Mef.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsRelationsMatiereMEF.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Ponderations.h"
#include "model/reference/ProceduresMatiere.h"

namespace brevanor::test {

class BaseRelationsMatiereMEF : public BaseElevesEssai {
 protected:
  void SetUp() override {
    BaseElevesEssai::SetUp();
    ServicesEmploiDuTemps(contexte, 0).References = &referencesBase;
    TResultatParCode* r = nullptr;
    if (TDiscipline::NumeroVide(base) == 0) {
      ASSERT_TRUE(CreerDisciplinesParDefaut(base, &r)) << Codes(r);
    }
    if (TPonderation::NumeroNeutre(base) == 0) {
      ASSERT_TRUE(CreerPonderationsParDefaut(base, &r)) << Codes(r);
    }
    if (TMatiere::NumeroVide(base) == 0) (void)AjouterMatiere("");
    referencesBase.Base = base;
    ponderation = TPonderation::NumeroNeutre(base);
    sansDiscipline = TDiscipline::NumeroVide(base);
    ServicesCours(contexte, 0).DisciplineVide = sansDiscipline;
    discipline = AjouterNombre(GenreDiscipline, 2);
  }
  std::uint32_t Matiere(const std::string& libelle, std::uint32_t effectifParGroupe = 12) {
    TypeMatiere m;
    EcrireTexteCourt(&m.Libelle, LongueurLibelleMatiere, libelle);
    m.Discipline = discipline;
    m.EffectifParGroupe = effectifParGroupe;
    return Ajouter(GenreMatiere, &m);
  }
  std::uint32_t Mef(const std::string& code, std::uint32_t effectif = 28, std::uint32_t niveau = 0) {
    TypeMEF m;
    EcrireTexteCourt(&m.Code, 6, code);
    m.EffectifMEF = effectif;
    m.Niveau = niveau;
    return Ajouter(GenreMEF, &m);
  }
  // A relation created by the order (0 when refused, its codes in dernier).
  std::uint32_t Relation(std::uint32_t mere, std::uint32_t matiere, std::uint32_t mef, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    dernier = CodesApresAppel(CreerRelationMatiereMEF(base, mere, matiere, mef, false, 0, &r, mode), r);
    return dernier == TTroisCodes{} && mode != 1 ? NumeroCourantGenre(GenreRelationMatiereMEF, base) : 0;
  }
  TypeRelationMatiereMEF Lue(std::uint32_t relation) {
    TypeRelationMatiereMEF r;
    EXPECT_TRUE(TRelationMatiereMEF::Lire(base, relation, r)) << relation;
    return r;
  }

  std::uint32_t ponderation = 0, sansDiscipline = 0, discipline = 0;
  // The base's own neutral weighting and empty subject.
  struct : TFauxReferencesEdt {
    std::uint32_t MatiereVide() override { return TMatiere::NumeroVide(Base); }
    std::uint32_t PonderationNeutre() override { return TPonderation::NumeroNeutre(Base); }
    TNetBase* Base = nullptr;
  } referencesBase;
  TTroisCodes dernier;
};

}  // namespace brevanor::test
