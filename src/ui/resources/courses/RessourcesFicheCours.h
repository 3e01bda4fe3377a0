#pragma once
// The course sheet's resource edits on its courses: adding a resource, replacing one by
// another, removing one, and removing every resource of a kind. Each checks what a course
// accepts (child courses, co-teaching bounds, an only resource, calendars, occupation), asks
// the question of the periods it meets, and changes the courses through the timetable facade,
// one course, or each course of the sheet through the batch driver. A group, class or class
// part replaced by another is taken off and put on in one base transaction: when either is
// refused the course keeps the old one. It works on the running context of the course
// operations (AffichageCoursFiches.h).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/CreationCours.h"
#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

class TNetBase;

// What an edit is about: the genre (0 teachers, 1 groups, 2 classes, 3 parts, 4 rooms), the
// resource replaced or removed (0 when adding), and the strict flag (several courses: the
// occupation of a new resource is always checked).
struct TEditionRessourceFiche {
  std::uint8_t Genre = 0;
  std::uint32_t Remplacee = 0;
  bool Strict = false;
};

// The weeks on which the resource takes part in the course (its relations of the genre).
TypeDomaineHebdomadaire SemainesRessourceDansCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                   std::uint32_t ressource);

// Whether the resource is the only one of the course on the weeks (groups against their
// number of components); false when it does not take part in the course on them.
bool EstRessourceUnique(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                        const TypeDomaineHebdomadaire& semaines);

// The per-course routines on the course table's current course, with the new resource (0: the
// replaced one is removed); `modifie` tells whether the course changed. A refusal of the
// edit's rules is shown; a refusal of the facade is not (the course is counted unchanged).
void ModifierRessourceProfOuSalle(const TEditionRessourceFiche& edition, std::uint32_t nouvelle, bool& modifie);
void ModifierRessourceGroupeClassePartie(const TEditionRessourceFiche& edition, std::uint32_t nouvelle, bool& modifie);

// The gestures on the sheet's courses. ModifierRessourceCours: the resources added (or the
// replacement of edition.Remplacee), after the confirmation; RemplacerRessource without a
// question; EnleverRessource after the question, always asked; EnleverRessourcesDesCours:
// every resource of the genre, with the report of the courses left unchanged. Each answers
// the courses changed.
std::vector<std::uint32_t> ModifierRessourceCours(std::uint8_t genre, std::uint32_t remplacee,
                                                  const std::vector<std::uint32_t>& ressources);
std::vector<std::uint32_t> RemplacerRessource(std::uint8_t genre, std::uint32_t ancienne, std::uint32_t nouvelle);
std::vector<std::uint32_t> EnleverRessource(std::uint8_t genre, std::uint32_t ressource);
std::vector<std::uint32_t> EnleverRessourcesDesCours(std::uint8_t genre);
// The subject chosen for the sheet's courses that have the replaced subject and modality and no
// week in closed periods; the per-calendar weeks of the displays are the whole year less the
// closed weeks meanwhile, and are given back in every case. The courses changed.
std::vector<std::uint32_t> ChangerMatiere(std::uint32_t matiere, std::uint8_t modalite, std::uint32_t remplacee,
                                          std::uint8_t modaliteRemplacee);

// The edits of a sheet's own lists (the sheet that prepares a new course). The sheet mode 3
// skips the capacity check and keeps several subjects.
inline constexpr std::uint8_t ModeFicheSansControle = 3;
// On a sheet opened in a restricted context only rooms are added, and only the subject, a
// teacher or a room is replaced.
bool GestePermisFicheRestreinte(std::uint8_t liste, bool ajout);
// Puts the resource on the sheet's list, as many times as asked (a room that takes several
// courses at once may be asked more than once, at least once; any other resource once), in
// place of the replaced one unless it is 0; the resource becomes the replaced one for the
// next. The refusal shown, when the group has no component or the resource cannot take that
// many more courses than the sheet already gives it.
std::optional<TQuestionAction> AjouterRessourceSelectionnee(TNetBase* base, TContenuFicheCours& fiche,
                                                            std::uint8_t liste, std::uint32_t ressource,
                                                            std::uint32_t nombreDemande, std::uint32_t& remplacee,
                                                            std::uint8_t modeFiche);
// The subject on the sheet: added beside the others when the sheet has a subject already (or
// in mode 3) and it is not there yet, else it fills the subject line with its modality.
void AjouterMatiereFicheCours(TContenuFicheCours& fiche, std::uint32_t matiere, std::int32_t modalite,
                              std::uint8_t modeFiche);
// Takes an element off the sheet's lists with its related resources (a subject only in mode
// 3), the selection dialog hidden and the sheet refreshed; true when it was there.
bool RetirerElementFicheCours(TContenuFicheCours& fiche, std::uint8_t liste, std::uint32_t ressource,
                              std::uint8_t modeFiche);

// The resource and the relatives that share its timetable, as the base's relation services
// give them (the resource alone when none are installed), each once, the resource first.
std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesLieesFiche(TNetBase* base, std::uint8_t genre,
                                                                        std::uint32_t ressource);

// The rows of a sheet's multi-list: each list shows its "add" line, then its entries in their
// order. The absolute row of a list's row (the lists from 0, the rows of a list from 0, its
// "add" line), from 1; what an absolute row shows (none past the last row).
struct TLigneFicheCours {
  std::uint8_t Liste = 0;
  bool Ajout = true;        // the list's "add" line
  std::size_t Entree = 0;   // else the entry's index in the sheet's entries
};
std::uint32_t LigneAbsolueFicheCours(const TContenuFicheCours& fiche, std::uint8_t liste, std::uint32_t ligne);
std::optional<TLigneFicheCours> LigneFicheCours(const TContenuFicheCours& fiche, std::uint32_t absolue);

// The sheet a row gesture works on: its rows, the sheet window's mode, and whether it was
// opened in a restricted context.
struct TFicheGestes {
  TContenuFicheCours* Lignes = nullptr;
  std::uint8_t Mode = 0;
  bool Restreinte = false;
};

// The gesture on the selected row of list `numero` (from 1) of the course sheet's multi-list:
// the row's resource replaced by the resources chosen in the genre's selection dialog (added
// beside the others from the "add" line) on the sheet's courses; on the subjects list, the
// subject chosen replaces the row's one (with a single course, the "add" line replaces the
// sheet's subject). Nothing on a restricted sheet but for the gestures it allows. The courses
// changed.
std::vector<std::uint32_t> ModifierRessourceLigneFicheCours(const TFicheGestes& fiche, std::uint8_t numero,
                                                           std::uint32_t ligneSelectionnee);
// The OK of the selection dialog: nothing without a choice; a single group without component
// refused; else the resources chosen (a room as many times as asked) put on the sheet's courses
// with ModifierRessourceCours. The courses changed.
std::vector<std::uint32_t> ChoixRessourcesValide(std::uint8_t genre, bool ajout, std::uint32_t remplacee,
                                                 const std::vector<IAffichagesFichesCours::TRessourceChoisieFiche>& choix);
// The gesture of the creation panel on its list `listePlusUn` - 1, row `ligne` of that list (its
// entries from 1): the resources chosen put on the sheet with AjouterRessourceSelectionnee (in
// place of the row's one unless the flags carry DrapeauAjoutFiche); a teacher who takes several
// courses at once is asked about first. On the subjects list, the subjects chosen. Each refusal
// is shown; the sheet is refreshed.
inline constexpr std::uint32_t DrapeauAjoutFiche = 1;
void ChoisirRessourcesFicheCours(const TFicheGestes& fiche, std::uint8_t listePlusUn, std::uint32_t ligne,
                                 std::uint32_t drapeaux);

}  // namespace brevanor
