// The facade's copies of courses: the copy orders run with their announcements (creations
// for the copies and siblings, modifications for the permuted father).
#include <vector>

#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresDuplicationCours.h"
#include "netbase/Publieur.h"
#include "netbase/ReserveOrdres.h"

namespace brevanor {

namespace {
// Copies courses through orders the facade runs, and returns the numbers of the courses made.
// Plain copies and sibling copies start with an empty course list, since the new numbers exist
// only once the order has filled them in; a last callback then supplies them for the creation
// announcements. The permuting copy instead names its source course up front and is announced as a
// modification. In each case the result is taken from the order in the success callback, so a
// failed order leaves 0 or an empty list.
std::uint32_t edtDupliquerUnCours(TEmploiDuTemps& edt, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                  std::uint32_t duree, std::int32_t genre) {
  auto* ordre = CreerOrdre<TOrdreDupliquerCours>(ReserveOrdres(edt.Contexte()), edt.Contexte(), edt.NumeroDeBase(),
                                                 std::vector<std::uint32_t>{cours}, semaines, duree, genre);
  std::uint32_t copie = 0;
  // Captures the order pointer, not its list, so CoursCopies is read when the callback is called.
  // Zero entries are dropped: {12, 0, 14} yields {12, 14}.
  const auto copies = [ordre] {
    std::vector<std::uint32_t> faites;
    for (const std::uint32_t c : ordre->CoursCopies)
      if (c != 0) faites.push_back(c);
    return faites;
  };
  (void)edt.ExecuterAnnonce(  // the copy tells the outcome
      ordre, {}, ES_AvantCreation, ES_ApresCreation,
      [&](bool succes) {
        // One source course was given, so the first entry is its copy; an empty list leaves 0.
        if (succes && !ordre->CoursCopies.empty()) copie = ordre->CoursCopies.front();
      },
      copies);
  return copie;
}
}  // namespace

std::uint32_t DupliquerCours(TEmploiDuTemps& edt, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                             std::uint32_t duree, bool sansSalles) {
  // Only the genre passed to the order differs between the copy variants.
  return edtDupliquerUnCours(edt, cours, semaines, duree, sansSalles ? DC_SansSalles : DC_Simple);
}

std::uint32_t DupliquerCoursMode4(TEmploiDuTemps& edt, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                  std::uint32_t duree) {
  return edtDupliquerUnCours(edt, cours, semaines, duree, DC_PereEnSimple);
}

std::uint32_t DupliquerFils(TEmploiDuTemps& edt, std::uint32_t fils) {
  auto* ordre =
      CreerOrdre<TOrdreDupliquerFils>(ReserveOrdres(edt.Contexte()), edt.Contexte(), edt.NumeroDeBase(), fils);
  std::uint32_t frere = 0;
  (void)edt.ExecuterAnnonce(  // the sibling tells the outcome
      ordre, {}, ES_AvantCreation, ES_ApresCreation,
      [&](bool succes) {
        // Frere is read only on success; otherwise the caller receives 0, the same value the
        // announcement callback turns into an empty list.
        if (succes) frere = ordre->Frere;
      },
      [ordre] { return ordre->Frere != 0 ? std::vector<std::uint32_t>{ordre->Frere} : std::vector<std::uint32_t>{}; });
  return frere;
}

std::vector<std::uint32_t> DupliquerPermuterCours(TEmploiDuTemps& edt, std::uint32_t cours,
                                                  const TypeDomaineHebdomadaire& semaines) {
  auto* ordre = CreerOrdre<TOrdreDupliquerPermuterCours>(ReserveOrdres(edt.Contexte()), edt.Contexte(),
                                                         edt.NumeroDeBase(), cours, semaines);
  std::vector<std::uint32_t> faits;
  const std::uint32_t liste[] = {cours};
  (void)edt.ExecuterAnnonce(  // the courses made tell the outcome
      ordre, liste, ES_AvantModification, ES_ApresModification, [&](bool succes) {
        // CoursPermutes is copied out here because the order is not touched again once the call
        // returns.
        if (succes) faits = ordre->CoursPermutes;
      });
  return faits;
}

}  // namespace brevanor
