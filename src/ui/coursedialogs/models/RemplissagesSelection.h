#pragma once
// The selection list's fills that read more of the base than the list's source: weightings and
// modalities with their conformity, the class parts of the part picker, the classes for the
// correspondence, the classes and parts for the planning and for the edited group. What they
// read of the application's state (the current class and student, the planning's contents,
// the edited group, the availability of a resource for the edited courses) is one record the
// application keeps up to date; InstallerRemplissagesSelection puts them in the session's
// hooks.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"

namespace brevanor {

class TNetBase;
class TContexteDialoguesCours;
struct TypeFicheCours;

// The availability of a resource for the edited courses: free or not, and the constraints it
// would break (bit N: constraint N).
using TDisponibiliteSelection = std::function<bool(std::uint8_t genre, std::uint32_t numero, std::uint64_t& enfreintes)>;

struct TDonneesRemplissages {
  TNetBase* Base = nullptr;
  // The base's administration mode (1: from the administration); with a base built from
  // STSWEB, weightings and modalities are judged for conformity.
  std::uint8_t ModeAdministration = 0;
  // The part picker: the current class and student, and whether the current display is a
  // student display.
  std::uint32_t ClasseCourante = 0, EleveCourant = 0;
  bool AffichageEleves = false;
  // The correspondence: only the classes without an administration division that are not in
  // the caller's array of matched classes ("Uniquement les classes ZOK sans correpsondance").
  bool ClassesSansCorrespondance = false;
  const std::vector<std::uint32_t>* ClassesAppariees = nullptr;
  // The classes and parts the planning shows.
  std::set<std::uint32_t> ClassesPlanning, PartiesPlanning;
  // The group shown in the current display (a child course's: its father's), and the classes
  // and parts of the course record the fills work for (for kind 7, the record filled with the
  // group's courses).
  std::uint32_t GroupeEdite = 0;
  std::set<std::uint32_t> ClassesFiche, PartiesFiche;
  // "Conformes aux MEF" is ticked.
  bool ConformesMEF = false;
  // The availability test of the edited courses (none: the fill of the group is not offered).
  TDisponibiliteSelection Disponibilite;
};

// Whether weightings and modalities are judged: administration mode 1 and a base built from
// STSWEB.
bool ConformiteAdministrationJugee(const TDonneesRemplissages& d);

// Kind 14: with the empty element an empty row first; each weighting in value order, ticked
// when conform to STSWEB (judged only as above: marked as known to STSWEB, or of value 1);
// listed when conform or while the non-conform ones are shown (kind 14's option). The STSWEB
// panel flag of kind 14 follows the judgement.
void RemplirPonderationsSelection(TListeSelection& liste, const TContexteSelection& c, const TDonneesRemplissages& d,
                                  TEtatSelection& etat);
// Kind 15: each modality in code order (the empty one only with the empty element), ticked
// when conform to co-teaching (judged as above); listed as the weightings with kind 15's
// option; the co-teaching panel flag follows the judgement.
void RemplirModalitesSelection(TListeSelection& liste, const TContexteSelection& c, const TDonneesRemplissages& d,
                               TEtatSelection& etat);
// The part picker (kind 5 on a student display): for each partition of the current class a
// heading row, then a row per part; ticked where the current student belongs.
void RemplirPartiesDeLaClasse(TListeSelection& liste, const TDonneesRemplissages& d);
// Kind 11: every class but the empty one; with the option, only those without an
// administration division and not yet matched.
void RemplirClassesCorrespondance(TListeSelection& liste, ISourceSelection& source, const TDonneesRemplissages& d);
// The planning open, a class kind: each class (kind 4's only-extracted option) not wholly in
// the planning, available when not in it, with the partitions partly in the planning unfolded
// into their parts (available when not in it).
void RemplirClassesDuPlanning(TListeSelection& liste, ISourceSelection& source, const TDonneesRemplissages& d,
                              const TEtatSelection& etat);
// Kind 7: the classes and parts that the edited group could take: neither components (or
// parts of components) of the group nor in its courses' record; a class with none of its
// parts set aside is tested whole, otherwise it is offered through its partitions whose
// parts are all free and not set aside. A class row is inserted when its calendar is the
// group's (or the group has none).
void RemplirClassesDuGroupe(TListeSelection& liste, ISourceSelection& source, const TContexteSelection& c,
                            const TDonneesRemplissages& d);

// The rows of one subject by conformity to the MEF of the edited classes: the subject's
// election modalities in each MEF (bit k: modality k, 0 to 5) and the MEF of each class (an
// empty list: a class without MEF). Without classes, one row per modality of any MEF. A
// modality reached by every class is conform (1); when none is, a row not conform (2) while
// every class has a MEF and the box is not ticked, else a plain row (0) unless the box is
// ticked and every class has a MEF.
struct TLigneMatiereMEF {
  std::uint8_t Modalite = 0;
  std::uint8_t Conformite = 0;
  bool operator==(const TLigneMatiereMEF&) const = default;
};
std::vector<TLigneMatiereMEF> LignesMatiereMEF(const std::map<std::uint32_t, std::uint8_t>& modalitesParMEF,
                                               const std::vector<std::vector<std::uint32_t>>& mefDesClasses,
                                               bool conformesMEF);
// Kind 1 with the MEF panel on: the subjects the plain fill lists, each giving its rows by
// conformity to the administration MEF of the classes (and of the parts' classes) of the
// record: a class's MEF are those of its administration division, a subject's modalities
// those of its administration subjects.
void RemplirMatieresMEF(TListeSelection& liste, ISourceSelection& source, const TContexteSelection& c,
                        const TDonneesRemplissages& d);

// The record's classes and parts, as the fills read them.
void ClassesEtPartiesDeFiche(const TypeFicheCours& fiche, TDonneesRemplissages& d);
// Kind 7: the record emptied and filled with the courses of the group (a child course through
// its father), then its classes and parts read; the group becomes the edited one.
void PreparerFicheDuGroupe(TContexteDialoguesCours& contexte, std::uint32_t groupe, TypeFicheCours& fiche,
                           TDonneesRemplissages& d);

// Installs the fills of this file in the hooks (the group's only with an availability test);
// the record and the state are read at each fill.
void InstallerRemplissagesSelection(TRemplisseursSelection& remplisseurs, ISourceSelection& source,
                                    const TDonneesRemplissages& donnees, TEtatSelection& etat);

}  // namespace brevanor
