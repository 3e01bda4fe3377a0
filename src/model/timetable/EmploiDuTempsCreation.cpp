// The facade's course creations: the creation orders run with their announcements, the
// cutting of durations, and the courses of a teaching service made in one base transaction.
#include <functional>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/ReserveOrdres.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor {

// Runs one creation order and returns the ids it made, or an empty list when it did not succeed.
// The list of courses given to ExecuterAnnonce beforehand is empty because none exist yet; the
// last lambda supplies the new ids from the order once they are known.
std::vector<std::uint32_t> CreerCoursSimples(TEmploiDuTemps& edt, std::int32_t nombre, std::int32_t frequence,
                                             const TypeDomaineHebdomadaire& semaines, std::uint32_t duree,
                                             std::uint32_t matiere, std::uint32_t calendrier, std::int32_t genre,
                                             std::span<const std::uint32_t> ressources) {
  auto* ordre = CreerOrdre<TOrdreCreerCoursSimples>(ReserveOrdres(edt.Contexte()), edt.Contexte(), edt.NumeroDeBase(),
                                                    nombre, frequence, semaines, duree, matiere, calendrier, genre,
                                                    std::vector<std::uint32_t>(ressources.begin(), ressources.end()));
  std::vector<std::uint32_t> crees;
  (void)edt.ExecuterAnnonce(  // the courses made tell the outcome
      ordre, {}, ES_AvantCreation, ES_ApresCreation,
      [&](bool succes) {
        // The ids are copied out only on success, so callers can take an empty result as failure.
        // The lambda writes to a local by reference and must therefore run before ExecuterAnnonce
        // returns.
        if (succes) crees = ordre->CoursCrees;
      },
      [ordre] { return ordre->CoursCrees; });
  return crees;
}

// Returns the first id created, or 0 when there is none. If the order made 41, 42 and 43, the
// answer is 41 and the other two exist without being reported.
std::uint32_t CreerUnCoursSimple(TEmploiDuTemps& edt, std::int32_t nombre, std::int32_t frequence,
                                 const TypeDomaineHebdomadaire& semaines, std::uint32_t duree, std::uint32_t matiere,
                                 std::uint32_t calendrier, std::int32_t genre, std::span<const std::uint32_t> ressources) {
  const std::vector<std::uint32_t> crees =
      CreerCoursSimples(edt, nombre, frequence, semaines, duree, matiere, calendrier, genre, ressources);
  return crees.empty() ? 0 : crees.front();
}

std::uint32_t CreerCoursFils(TEmploiDuTemps& edt, std::uint32_t pere, std::int32_t periode, std::uint32_t duree,
                             std::uint32_t place, std::uint32_t matiere, std::uint32_t ponderation,
                             std::uint32_t alternance) {
  auto* ordre = CreerOrdre<TOrdreCreerCoursFils>(ReserveOrdres(edt.Contexte()), edt.Contexte(), edt.NumeroDeBase(),
                                                 pere, periode, duree, place, matiere, ponderation, alternance);
  // Stays 0 unless the order succeeds, so 0 means no child was made. The announcing lambda applies
  // the same rule and turns a zero id into an empty list, so that no announcement names course 0.
  std::uint32_t fils = 0;
  (void)edt.ExecuterAnnonce(  // the child tells the outcome
      ordre, {}, ES_AvantCreation, ES_ApresCreation,
      [&](bool succes) {
        if (succes) fils = ordre->CoursFils;
      },
      [ordre] { return ordre->CoursFils != 0 ? std::vector<std::uint32_t>{ordre->CoursFils} : std::vector<std::uint32_t>{}; });
  return fils;
}

// Passes the facade's base to the overload that does the cutting. The creations below make one
// course request for each piece it returns.
std::vector<std::uint32_t> DecouperDuree(TEmploiDuTemps& edt, std::uint32_t pas) {
  return DecouperDuree(edt.NetBase(), pas);
}

namespace {

// The work of a teaching service inside one base transaction: the work answers false to
// abandon, and everything it made is rolled back, the base's modified mark as it was, the
// courses it had made announced as deleted; an exception rolls back and passes.
std::vector<std::uint32_t> edtCreationEnTransaction(TEmploiDuTemps& edt,
                                                    const std::function<bool(std::vector<std::uint32_t>&)>& travail) {
  TNetBaseZoK* base = edt.NetBase();
  if (base == nullptr) return {};
  // Must be read before the work starts: afterwards the flag could no longer tell earlier unsaved
  // changes from those made here.
  const bool modifieeAvant = base->GetModifiee();
  std::vector<std::uint32_t> cours;
  TTransactionGardee transaction(base->DebuterTransaction(false));
  // The work appends ids to cours as it goes, so on false the list holds the courses made before
  // the failing step, which are the ones to announce as deleted.
  if (!travail(cours)) {
    transaction.Annuler();
    // Fermer is reached only when the base was unmodified before and is modified now. A base that
    // already had changes keeps its mark, since those changes are still waiting to be saved.
    if (!modifieeAvant && base->GetModifiee()) base->Session()->Fermer();
    // The courses announced as created are gone again: announced as deleted.
    edt.NotifierAvant(cours, 0, ES_ApresSuppression);
    return {};
  }
  // A journal that could not be written leaves the change in memory and the base modified:
  // its next save writes everything.
  if (TErreur* e = transaction.Valider()) Liberer(e);
  // The ids are returned even when Valider gave back an error, so a caller cannot learn of a
  // journal failure from this result.
  return cours;
}

// The resource, modality and co-teaching changes of the base.
IFacadeEmploiDuTemps* edtCreationFacade(TEmploiDuTemps& edt) {
  return edt.Contexte() != nullptr
             ? ServicesEmploiDuTemps(*edt.Contexte(), static_cast<std::int32_t>(edt.NumeroDeBase())).Facade
             : nullptr;
}

// The change answered success and no refusal.
bool edtCreationSansRefus(bool succes, const TypeRefusMultiple& refus) { return succes && refus.empty(); }

// The precision text on the course's first relation with the teacher; false when there is
// none or the change was refused.
bool edtCreationPrecision(TEmploiDuTemps& edt, std::uint32_t cours, std::uint32_t professeur,
                          const std::string& precision) {
  TNetBase* base = edt.NetBase();
  std::uint32_t relation = 0;
  {
    // The search moves the table's current record, and Courante then reads the relation found
    // there. The inner block ends the guard's life before the relation is modified, and only the
    // id leaves it.
    TPositionGardee position(TRelationCoursRessource::Table(base));
    if (TRelationCoursRessource::AllerANiemeRelation(base, GenreProfesseur, professeur, cours,
                                                     TypeDomaineHebdomadaire::AnneeEntiere(), 1))
      relation = TRelationCoursRessource::Courante(base);
  }
  // A relation of 0 stops the test here, so the modification is never called without a relation to
  // act on.
  return relation != 0 && ModifierPrecisionRelationCoursRessource(edt.Contexte(),
                                                                  static_cast<std::int32_t>(edt.NumeroDeBase()),
                                                                  relation, MPNomGroupe, precision, 0, 0, 0);
}

}  // namespace

// Creates one course per piece of the duration, then applies teachers, modality and precision to
// the whole group. If the cutting gives three pieces, three creation orders run but the teachers
// are set by one call on all their courses. Any refusal undoes the lot. An empty result can mean
// failure or that there was nothing to cut.
std::vector<std::uint32_t> CreerCoursPourDuree(TEmploiDuTemps& edt, std::uint32_t pas, std::uint32_t matiere,
                                               const std::string& precision, std::uint32_t modalite,
                                               const std::vector<std::string>& marqueursCoEnseignement,
                                               const std::vector<std::uint32_t>& professeurs, std::int32_t genre,
                                               const std::vector<std::uint32_t>& ressources) {
  return edtCreationEnTransaction(edt, [&](std::vector<std::uint32_t>& cours) {
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    for (const std::uint32_t morceau : DecouperDuree(edt, pas)) {
      const std::vector<std::uint32_t> crees =
          CreerCoursSimples(edt, 1, FC_Hebdomadaire, annee, morceau, matiere, 0, genre, ressources);
      // A piece that yields no course abandons the service, including the courses already made for
      // earlier pieces.
      if (crees.empty()) return false;
      cours.insert(cours.end(), crees.begin(), crees.end());
    }
    // No pieces is not a failure: the transaction is validated with nothing in it, and the facade
    // is not needed.
    if (cours.empty()) return true;
    IFacadeEmploiDuTemps* facade = edtCreationFacade(edt);
    if (facade == nullptr) return false;
    TypeRefusMultiple refus;
    if (!edtCreationSansRefus(facade->ModifierRessourcesCours(cours, GenreProfesseur, {}, professeurs, annee, refus),
                              refus))
      return false;
    refus.clear();
    if (!edtCreationSansRefus(facade->ModifierModaliteCours(cours, modalite, annee, refus), refus)) return false;
    // This has to follow the change of teachers, because it looks up the relation which that
    // change creates. Only the first teacher receives the text: with teachers 7 and 9 and courses
    // 41 and 42, it goes on 41 with 7 and on 42 with 7.
    if (!precision.empty() && !professeurs.empty())
      for (const std::uint32_t c : cours)
        if (!edtCreationPrecision(edt, c, professeurs.front(), precision)) return false;
    refus.clear();
    return !marqueursCoEnseignement.empty() ||
           edtCreationSansRefus(facade->ModifierCoEnseignementCours(cours, true, annee, refus), refus);
  });
}

// Durations and teachers run in parallel: with durations 120 and 60 and teachers 7 and 9, each
// piece cut from 120 goes to 7 and each piece cut from 60 to 9. An empty teacher list is allowed
// and leaves the courses without one.
std::vector<std::uint32_t> CreerCoursPourDurees(TEmploiDuTemps& edt, std::uint32_t matiere, std::int32_t genre,
                                                const std::vector<std::uint32_t>& ressources,
                                                const std::vector<std::uint32_t>& durees,
                                                const std::vector<std::uint32_t>& professeurs,
                                                const std::string& precision, std::uint32_t modalite) {
  // Checked before the transaction opens, so lists of different lengths create and announce
  // nothing. It also keeps professeurs[i] within bounds below.
  if (!professeurs.empty() && professeurs.size() != durees.size()) return {};
  return edtCreationEnTransaction(edt, [&](std::vector<std::uint32_t>& cours) {
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    // May be null; it is tested where it is used, so a null facade still leads to false and a
    // rollback once a course has been made.
    IFacadeEmploiDuTemps* facade = edtCreationFacade(edt);
    for (std::size_t i = 0; i < durees.size(); ++i)
      for (const std::uint32_t morceau : DecouperDuree(edt, durees[i])) {
        const std::vector<std::uint32_t> crees =
            CreerCoursSimples(edt, 1, FC_Hebdomadaire, annee, morceau, matiere, 0, genre, ressources);
        if (crees.empty()) return false;
        cours.insert(cours.end(), crees.begin(), crees.end());
        if (professeurs.empty()) continue;
        TypeRefusMultiple refus;
        // Acts on crees, the courses of this piece, and not on cours, which also holds those given
        // to the teachers of earlier durations.
        if (facade == nullptr ||
            !edtCreationSansRefus(
                facade->ModifierRessourcesCours(crees, GenreProfesseur, {}, {professeurs[i]}, annee, refus), refus))
          return false;
        if (!precision.empty() && !edtCreationPrecision(edt, crees.front(), professeurs[i], precision)) return false;
      }
    if (cours.empty()) return true;
    TypeRefusMultiple refus;
    // The modality is the same for every duration, so it is set once on all the courses after the
    // loop, and its outcome decides whether the transaction is kept.
    return facade != nullptr && edtCreationSansRefus(facade->ModifierModaliteCours(cours, modalite, annee, refus), refus);
  });
}

}  // namespace brevanor
