/*
 * Carries out on an open base what the column imports ask of courses. Writes to a course go
 * through the timetable facade, fetched again for each call from the base's context and number;
 * without a context there is no facade, and the operation does nothing or answers 0 or false.
 * Reads of courses, calendars, groups and relations use the base directly. A course is created
 * first, since the later steps (references, resources, placement, precisions) work from its
 * number. Refusals come back as 0 or false, or are dropped where the step is optional.
 */
#include "exchange/columns/CoursImportBase.h"

#include <algorithm>
#include <span>

#include "core/services/Resultat.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/establishment/GroupesCours.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/precisions/ServicesPrecisions.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

using TRel = TRelationCoursRessource;

// An order is accepted when every refusal entry counts zero; an empty list is therefore an
// acceptance too.
bool cibSansRefus(const TypeRefusMultiple& refus) {
  return std::none_of(refus.begin(), refus.end(), [](const auto& r) { return r.Nombre != 0; });
}

// Indexed by day number minus 1, number 1 being Sunday, whatever day the school week starts on.
constexpr const char* cibCodesJours[] = {"DI", "LU", "MA", "ME", "JE", "VE", "SA"};

}  // namespace

// Builds a grid from step counts alone, without a base. With 20 steps a day and 2 an hour, the
// morning ends at step 10, the day has 10 sequences, and step 3 starts at 480 + 3 * 60 / 2 = 570
// minutes, written "9h30".
TDemiJourneesImport TDemiJourneesImport::Simple(const std::array<bool, 7>& joursOuvres, std::int32_t pasParJour,
                                                std::int32_t pasParHeure) {
  TDemiJourneesImport d;
  d.FinMatin = d.DebutApresMidi = pasParJour / 2;
  // With no steps per hour each step counts as one sequence; the times below then advance by one
  // hour a step, the max avoiding a division by zero.
  d.Sequences = pasParHeure > 0 ? pasParJour / pasParHeure : pasParJour;
  for (std::size_t j = 0; j < 7; ++j) d.Ouvertes[j] = {joursOuvres[j], joursOuvres[j]};
  for (std::int32_t pas = 0; pas < pasParJour; ++pas) {
    const std::int32_t minutes = 8 * 60 + pas * 60 / std::max(1, pasParHeure);
    const std::int32_t m = minutes % 60;
    d.HeuresPas.push_back(std::to_string(minutes / 60) + "h" + (m < 10 ? "0" : "") + std::to_string(m));
  }
  return d;
}

TCoursImportBase::TCoursImportBase(TNetBase* base) : base_(base) {}

TEmploiDuTemps* TCoursImportBase::Facade() const {
  if (base_ == nullptr || base_->Contexte() == nullptr) return nullptr;
  return TEmploiDuTemps::Instance(*base_->Contexte(), base_->GetNumero());
}

// Takes the half-days from the base's own grid, with one code per day and one time per step.
TDemiJourneesImport TCoursImportBase::DemiJournees() const {
  const TGrilleSemaine g = GrilleDeBase(base_);
  TDemiJourneesImport d;
  d.FinMatin = static_cast<std::int32_t>(g.FinMatin);
  d.DebutApresMidi = static_cast<std::int32_t>(g.DebutApresMidi);
  d.Sequences = static_cast<std::int32_t>(g.HeuresParJour());
  for (std::uint32_t j = 0; j < 7; ++j) {
    // A half-day is open only when its day is worked and that half is open as well.
    d.Ouvertes[j] = {g.JourOuvre(j) && g.Ouvree(j, 0), g.JourOuvre(j) && g.Ouvree(j, 1)};
    // The grid counts days from its first day of the week, the code table from Sunday, so the rank
    // is converted first. A number outside 1 to 7 leaves the default code of the structure in
    // place.
    const std::uint32_t numero = TJoursOuvres::NumeroJourSemaineSelonPremierJour(g.PremierJourSemaine, j);
    if (numero >= 1 && numero <= 7) d.CodesJours[j] = cibCodesJours[numero - 1];
  }
  // Start times are read from the settings of a TNetBaseZoK; for another kind of base each step
  // gets an empty text, so that HeuresPas keeps one entry per step.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base_);
  for (std::uint32_t pas = 0; pas < g.PasParJour; ++pas) {
    d.HeuresPas.push_back(zok != nullptr ? LibelleHeurePlace(zok->Infos(), 0, pas) : std::string());
  }
  return d;
}

// Ranks start at 1, and the count is checked first so that rank 1 is asked for only when it
// exists.
std::uint32_t TCoursImportBase::PremierCalendrier() const {
  return TCalendrier::Nombre(base_) > 0 ? TCalendrier::NumeroDeRang(base_, 1) : 0;
}

std::uint32_t TCoursImportBase::CalendrierDeRessource(std::uint8_t genre, std::uint32_t ressource) const {
  return TCalendrier::DeRessource(base_, genre, ressource);
}

bool TCoursImportBase::GroupeAvecComposantes(std::uint32_t groupe) const {
  return !TAccesGroupes::ComposantesDeGroupe(base_, groupe).empty();
}

bool TCoursImportBase::AjouterComposanteGroupe(std::uint8_t genre, std::uint32_t composante, std::uint32_t groupe) {
  return AjouterComposanteAuGroupe(base_, genre, composante, groupe);
}

// A course without resources or of zero duration is turned down here, before any order reaches the
// timetable.
std::uint32_t TCoursImportBase::CreerCours(std::int32_t frequence, const TypeDomaineHebdomadaire& semaines,
                                           std::uint32_t duree, std::uint32_t matiere, std::uint32_t calendrier,
                                           std::uint8_t genre, const std::vector<std::uint32_t>& ressources) {
  TEmploiDuTemps* edt = Facade();
  if (edt == nullptr || ressources.empty() || duree == 0) return 0;
  return CreerUnCoursSimple(*edt, 1, frequence, semaines, duree, matiere, calendrier, genre, ressources);
}

// The two marks are independent: the export mark needs the facade, the extraction mark only the
// base.
void TCoursImportBase::MarquerNouveauCours(std::uint32_t cours) {
  if (TEmploiDuTemps* edt = Facade()) {
    const std::uint32_t liste[] = {cours};
    (void)ModifierEnumCours0(*edt, liste, 1);
  }
  MarquerExtractionCours(base_, cours, true, false);
}

// A course that cannot be read gives four zeros, the same answer as a course without references.
TReferencesCours TCoursImportBase::References(std::uint32_t cours) const {
  TReferencesCours r;
  TypeCours article;
  if (!TCours::Lire(base_, cours, article)) return r;
  r.Discipline = article.Discipline;
  r.Alternance = article.Alternance;
  r.Modalite = article.Modalite;
  r.Ponderation = article.Ponderation;
  return r;
}

// Four separate orders, each result ignored, so that a refused discipline does not keep the
// alternation, modality or weighting from being set.
void TCoursImportBase::ModifierReferences(std::uint32_t cours, const TReferencesCours& r,
                                          const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTemps* edt = Facade();
  if (edt == nullptr) return;
  const std::uint32_t liste[] = {cours};
  (void)ModifierDisciplineCours(*edt, liste, r.Discipline, semaines);
  (void)ModifierAlternanceCours(*edt, liste, r.Alternance, semaines);
  (void)ModifierModaliteCours(*edt, liste, r.Modalite, semaines);
  (void)ModifierPonderationCours(*edt, liste, r.Ponderation, semaines);
}

void TCoursImportBase::ModifierCoEnseignement(std::uint32_t cours, bool valeur, const TypeDomaineHebdomadaire& semaines) {
  if (TEmploiDuTemps* edt = Facade()) {
    const std::uint32_t liste[] = {cours};
    (void)ModifierCoEnseignementCours(*edt, liste, valeur, semaines);
  }
}

// Acts only on a course that is marked as co-taught and can no longer be. The change covers the
// weeks read from the course itself, not those of the import.
void TCoursImportBase::ControlerCoEnseignement(std::uint32_t cours) {
  TypeCours article;
  if (!TCours::Lire(base_, cours, article) || !TCours::EstCoEnseignementDe(article)) return;
  if (TCours::PeutEtreCoEnseignement(base_, cours, article.DomaineCours)) return;
  ModifierCoEnseignement(cours, false, article.DomaineCours);
}

// A single non-zero refusal count makes the answer false.
bool TCoursImportBase::AjouterRessources(std::uint32_t cours, std::uint8_t genre,
                                         const std::vector<std::uint32_t>& ressources,
                                         const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTemps* edt = Facade();
  if (edt == nullptr) return false;
  const std::uint32_t liste[] = {cours};
  return cibSansRefus(ModifierRessourcesCours(*edt, liste, genre, {}, ressources, semaines, 0));
}

bool TCoursImportBase::Placer(std::uint32_t cours, std::uint32_t place, const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTemps* edt = Facade();
  if (edt == nullptr) return false;
  return !TEmploiDuTemps::EstRefuse(PlacerCours(*edt, cours, place, PS_SemaineAB, semaines, 0, 0));
}

std::uint32_t TCoursImportBase::RelationProfesseur(std::uint32_t cours, std::uint32_t professeur) const {
  return TRel::NumeroRelation(base_, cours, GenreProfesseur, professeur);
}

std::uint32_t TCoursImportBase::RelationClasse(std::uint32_t cours, std::uint32_t classe) const {
  return TRel::NumeroRelation(base_, cours, GenreClasse, classe);
}

// No order is sent when the teacher has no relation with the course or already has this subject
// there.
void TCoursImportBase::DonnerMatiereProfesseur(std::uint32_t cours, std::uint32_t professeur, std::uint32_t matiere) {
  const std::uint32_t relation = RelationProfesseur(cours, professeur);
  if (relation == 0 || TRel::GetNumeroMatiere(base_, relation) == matiere) return;
  if (TEmploiDuTemps* edt = Facade()) (void)ModifierMatiereProfDansCours(*edt, cours, professeur, matiere);
}

// Works on a precisions object in memory: load it from the course, take the classes out, assign
// the sessions, then write. An ExceptionPrecisions outside the removal of a class ends the whole
// call with false.
bool TCoursImportBase::AppliquerPrecisions(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                           const std::vector<std::pair<std::uint32_t, std::uint32_t>>& retraits) {
  if (base_ == nullptr || base_->Contexte() == nullptr) return false;
  TContexteApplication& contexte = *base_->Contexte();
  try {
    TPrecisionsCoursComplexe precisions(contexte, base_->GetNumero(), cours, nullptr, semaines);
    precisions.Initialiser();
    // A teacher relation that belongs to no group gives a negative index, and its pair is skipped.
    for (const auto& [relationProfesseur, relationClasse] : retraits) {
      const std::int32_t groupe = precisions.IndiceGroupeDeProfesseur(relationProfesseur);
      if (groupe < 0) continue;
      // Caught pair by pair, so that one class missing from its group does not abandon the other
      // removals.
      try {
        precisions.SetPartagee(relationClasse, groupe, false);
        precisions.SetRepartie(relationClasse, groupe, false);
      } catch (const ExceptionPrecisions&) {
        // a class the group does not hold: nothing to take out
      }
    }
    // Comes after the removals, because it must work on the groups as they stand without the
    // classes taken out.
    precisions.AffecterPartageesUniques();
    // A non-null result is an error owned by the caller: it must be released before leaving. Null
    // means the precisions were written.
    if (TResultat* erreur = precisions.Enregistrer(false)) {
      Liberer(erreur);
      return false;
    }
    // The parts of classes are generated only once the precisions have been written, and only when
    // the context supplies that service.
    if (IReferencesPrecisions* references = ServicesPrecisions(contexte, base_->GetNumero()).References)
      references->GenererPartiesDeClasses(precisions);
  } catch (const ExceptionPrecisions&) {
    return false;
  }
  return true;
}

}  // namespace brevanor
