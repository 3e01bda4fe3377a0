// The facade's operations on course attributes: each builds its attribute order and runs it
// as a batch announced as a modification of its courses.
#include <vector>

#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresAttributsCours.h"
#include "netbase/Publieur.h"
#include "netbase/ReserveOrdres.h"

namespace brevanor {

namespace {

// The ids are copied into a vector that the order keeps, while the caller's span itself goes to
// ExecuterLot, so that storage must stay valid until the call returns. The extra arguments are
// taken by value and passed on with their deduced types, so a uint8_t mode reaches the order's
// constructor as a uint8_t.
template <class TOrdre, class... TArgs>
TypeRefusMultiple attributsLot(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, TArgs... args) {
  auto* ordre = CreerOrdre<TOrdre>(ReserveOrdres(edt.Contexte()), edt.Contexte(), edt.NumeroDeBase(),
                                   std::vector<std::uint32_t>(cours.begin(), cours.end()), args...);
  // The lambda holds the order's pointer and returns a reference to its Refus. The list is
  // therefore read when ExecuterLot asks for it, not when the lambda is built, and the order must
  // still exist at that moment.
  return edt.ExecuterLot(ordre, cours, ES_AvantModification, ES_ApresModification,
                         [ordre]() -> const TypeRefusMultiple& { return ordre->Refus; });
}

// One order type serves several attributes, and genre says which one is changed. The byte is
// widened without sign, so 255 arrives as 255 and not as -1.
TypeRefusMultiple attributsEnum(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::int32_t genre,
                                std::uint8_t valeur) {
  return attributsLot<TOrdreEnumCours>(edt, cours, genre, static_cast<std::int32_t>(valeur));
}

// Folds a refusal list into one set of reasons. The single-course forms use it because their
// caller already knows which course was asked about.
TypeEnsembleRaisonsRefus attributsPlie(const TypeRefusMultiple& refus) { return TEmploiDuTemps::EnsembleRaisons(refus); }

}  // namespace

TypeRefusMultiple VerrouCours(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t mode) {
  return attributsLot<TOrdreVerrouCours>(edt, cours, mode);
}

// The one-element array turns the id into a span for the batch form. It lives until the return
// expression is finished, which covers the whole run of the order.
TypeEnsembleRaisonsRefus VerrouillerUnCours(TEmploiDuTemps& edt, std::uint32_t cours, std::uint8_t mode) {
  const std::uint32_t un[1] = {cours};
  return attributsPlie(VerrouCours(edt, un, mode));
}

TypeRefusMultiple EchecCours(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t raison) {
  return attributsLot<TOrdreEchecCours>(edt, cours, raison);
}

TypeEnsembleRaisonsRefus EchecUnCours(TEmploiDuTemps& edt, std::uint32_t cours, std::uint8_t raison) {
  const std::uint32_t un[1] = {cours};
  return attributsPlie(EchecCours(edt, un, raison));
}

// Subject and modality travel in one order, so both are changed by a single run and share one
// refusal list.
TypeRefusMultiple ModifierMatiereCours(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours,
                                       std::uint32_t matiere, std::int32_t modalite) {
  return attributsLot<TOrdreModifierMatiereCours>(edt, cours, matiere, modalite);
}

TypeEnsembleRaisonsRefus ModifierMatiereUnCours(TEmploiDuTemps& edt, std::uint32_t cours, std::uint32_t matiere,
                                                std::int32_t modalite) {
  const std::uint32_t un[1] = {cours};
  return attributsPlie(ModifierMatiereCours(edt, un, matiere, modalite));
}

TypeRefusMultiple FractionnabiliteCours(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours,
                                        bool fractionnable) {
  return attributsLot<TOrdreFractionnabiliteCours>(edt, cours, fractionnable);
}

TypeEnsembleRaisonsRefus FractionnabiliteUnCours(TEmploiDuTemps& edt, std::uint32_t cours, bool fractionnable) {
  const std::uint32_t un[1] = {cours};
  return attributsPlie(FractionnabiliteCours(edt, un, fractionnable));
}

// Takes a single parent course but returns the full refusal list, unlike the other single-course
// forms, which fold it into a set of reasons.
TypeRefusMultiple AncrageCoursPere(TEmploiDuTemps& edt, std::uint32_t pere, bool ancre) {
  const std::uint32_t un[1] = {pere};
  return attributsLot<TOrdreAncrageCoursPere>(edt, un, ancre);
}

// The numbered variants differ only in the EK_ constant they pass. The value is not checked here,
// so a refusal can only come from running the order.
TypeRefusMultiple ModifierEnumCours0(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t valeur) {
  return attributsEnum(edt, cours, EK_StatusExportMorVane, valeur);
}
TypeRefusMultiple ModifierEnumCours1(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t valeur) {
  return attributsEnum(edt, cours, EK_ModeRepartitionReel, valeur);
}
TypeRefusMultiple ModifierEnumCours2(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours,
                                     std::uint8_t ensemble) {
  return attributsEnum(edt, cours, EK_ImpressionMonoBloc, ensemble);
}
TypeRefusMultiple ModifierEnumCours3(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t valeur) {
  return attributsEnum(edt, cours, EK_TypeImpressionSeances, valeur);
}
TypeRefusMultiple ModifierEnumCours4(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours,
                                     std::uint8_t ensemble) {
  return attributsEnum(edt, cours, EK_ChoixSemaine, ensemble);
}

TypeEnsembleRaisonsRefus ModifierEnumUnCours1(TEmploiDuTemps& edt, std::uint32_t cours, std::uint8_t valeur) {
  const std::uint32_t un[1] = {cours};
  return attributsPlie(ModifierEnumCours1(edt, un, valeur));
}

TypeEnsembleRaisonsRefus ModifierEnumUnCours4(TEmploiDuTemps& edt, std::uint32_t cours, std::uint8_t ensemble) {
  const std::uint32_t un[1] = {cours};
  return attributsPlie(ModifierEnumCours4(edt, un, ensemble));
}

// The genre alone selects the action here; the 0 merely fills the value argument that the shared
// order type requires.
TypeEnsembleRaisonsRefus ActualiserCoursPere(TEmploiDuTemps& edt, std::uint32_t pere) {
  const std::uint32_t un[1] = {pere};
  return attributsPlie(attributsEnum(edt, un, EK_ActualiserPere, 0));
}

}  // namespace brevanor
