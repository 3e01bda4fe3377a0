/*
 * Supplies the values that a course row shows from the base: the count of possible places, the
 * distribution letters and the name of the group to generate. The methods share nothing but Base
 * and take the course number, so each call reads the course afresh. A missing base, table or
 * course gives 0, false or an empty text rather than an error.
 */
#include "ui/resources/courses/models/ColonnesCoursSources.h"

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/placement/EvaluationCours.h"
#include "kernel/Traduire.h"
#include "model/administration/RelationsCoursServicesGEP.h"
#include "model/courses/Cours.h"
#include "model/establishment/RepartitionCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The tests run left to right, so the table is looked up only with a base and Parente is read only
// after Lire succeeded. Callers rely on c being filled when the answer is true.
bool scbEstPere(TNetBase* base, std::uint32_t cours, TypeCours& c) {
  return base != nullptr && TCours::Table(base) != nullptr && TCours::Lire(base, cours, c) &&
         c.Parente == PC_CoursPere;
}

}  // namespace

std::uint32_t TServicesColonnesCoursBase::NombrePlacesPossibles(std::uint32_t cours) {
  if (Base == nullptr || Base->Contexte() == nullptr || TCours::Table(Base) == nullptr) return 0;
  // Without the base's engine nothing is counted, nor kept for when it comes.
  if (ContexteEvaluation(*Base->Contexte(), Base->GetNumero()) == nullptr) return 0;
  return EvaluationCours(*Base->Contexte(), Base->GetNumero()).NombrePlacesCours(cours);
}

std::string TServicesColonnesCoursBase::TexteRepartition(std::uint32_t cours) {
  TypeCours c;
  if (!scbEstPere(Base, cours, c)) return {};
  // The mask drops the top bit, so 0x83 and 0x03 select the same case.
  switch (c.ModeRepartitionReel & 0x7F) {
    case MR_Simple: return "S";
    case MR_Alterne:
    case MR_AUnProf: return "A";
    case MR_SimpleQ:
    case MR_QUnProf: return "SQ";
    case MR_AlterneQ: return "AQ";
    default: {
      std::string texte;
      TraduireCle("FicCoursPersoAbrev", texte);
      return texte;
    }
  }
}

bool TServicesColonnesCoursBase::RepartitionStandard(std::uint32_t cours) {
  TypeCours c;
  if (!scbEstPere(Base, cours, c)) return false;
  const std::uint8_t mode = ModeDialogueDeModeReel(c.ModeRepartitionReel);
  return mode == 1 || mode == 2;
}

std::string TServicesColonnesCoursBase::TexteGroupeAGenerer(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  if (Base == nullptr || TCours::Table(Base) == nullptr || !TCours::Existe(Base, cours) ||
      TRelationCoursRessource::Table(Base) == nullptr)
    return {};
  const std::string nom = TRelationCoursRessource::NomGroupeDuProfesseurUnique(Base, cours, semaines);
  if (nom.empty() || TRelationCoursServiceGEP::Table(Base) == nullptr) return {};
  // The name shows only when the GEP group of the course bears exactly the name found for its
  // single teacher; otherwise the text stays empty.
  return TRelationCoursServiceGEP::NomGroupeGEPDeCours(Base, cours) == nom ? nom : std::string();
}

}  // namespace brevanor
