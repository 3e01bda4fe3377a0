#pragma once
// Reads and stamps of the modification dates of resources (the kind "MODIFICATIONRESSOURCE",
// Publications.h): one record per kind of modification (0 the yearly timetable, 1 the
// timetable as updated week by week) and resource. Kinds travel as a byte set (bit K: kind K).
// Stamping a resource finds or makes the record of each kind of the set, then dates the weeks
// given on all of them with one order; stamping a course does so for every resource whose
// relation meets the weeks. The listener of the week-by-week timetable stamps kind 1 for the
// courses it hears of.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TNetParametresFusion;
class TResultat;
class TResultatParCode;

inline constexpr std::uint8_t GenreModificationZok = 0;
inline constexpr std::uint8_t GenreModificationZokActualise = 1;
// The kind sets the callers use: both kinds (course-resource orders), the updated one (the
// week-by-week listener).
inline constexpr std::uint8_t ModificationsZokEtActualise = 3;
inline constexpr std::uint8_t ModificationsActualise = 2;

// The record of (kind, genre, resource) made current; false (position kept) when none.
bool ChercherModificationRessourceCourante(TNetBase* base, std::uint8_t genreModification, std::uint8_t genre,
                                           std::uint32_t ressource);
// Visits the records of a resource (every kind) in record order; true when the visitor stopped.
bool PourChaqueModificationDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                       const std::function<bool(std::uint32_t)>& visiteur);
// The record numbers of a resource.
std::vector<std::uint32_t> ModificationsDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource);
// "Zok" for kind 0, "Zok actualisé" for kind 1, empty otherwise.
std::string GenreModificationTexte(std::uint32_t genreModification);
// The translated caption of the genre of the table's current record; empty without one.
std::string GenreRessourceModificationTexte(TNetBase* base);
// The bytes of N records of the kind's model.
std::size_t TailleModificationsRessource(std::size_t nombre);
// The text dump of record N (items: N°, Position, Ident, GenreRessource, Ressource,
// GenreModification; with a depth, the resource's own dump follows).
std::string DecrireModificationRessource(TNetBase* base, std::uint32_t numero, std::uint32_t champs = ~0u,
                                         std::string_view suffixe = {}, std::int32_t retrait = 0,
                                         std::int32_t profondeur = 0, bool parIdent = false);

// Stamps the resource (extended genre) for each kind of the set over the weeks (1 to 52):
// the missing records made, then the weeks of all of them dated now with one order. All or
// nothing: a failure undoes what the stamp made. True on success (the failure in resultat).
bool MarquerRessourceModifiee(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                              std::uint8_t genresModification, const TypeDomaineHebdomadaire& semaines,
                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The same for every resource (genres 0 to 4) of the course whose relation meets the weeks,
// each resource once.
bool MarquerModificationRessourcesCours(TNetBase* base, std::uint32_t cours, std::uint8_t genresModification,
                                        const TypeDomaineHebdomadaire& semaines,
                                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// The procedures of the mark orders (mode 0 apply, 1 check only). The current mark deleted.
bool SupprimerModificationRessource(TNetBase* base, bool forcer, TResultatParCode** resultat = nullptr,
                                    std::uint8_t mode = 0);
// One array order: every week of the set of every mark given takes now.
bool ModifierDatesModificationsRessource(TNetBase* base, const std::vector<std::uint32_t>& marques,
                                         const TypeDomaineHebdomadaire& semaines,
                                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// For each kind of the set (bit K: kind K, in increasing order) the mark of the resource: an
// existing one joins the collecting array (or an own array), a missing one is made with the
// weeks stamped. With an own array, its marks are then stamped in one order. True when every
// creation and that stamp succeeded (nothing to do is a success); with a caller's array, the
// caller stamps.
bool MarquerModificationRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                  std::uint8_t genresModification, std::vector<std::uint32_t>* marques,
                                  const TypeDomaineHebdomadaire& semaines);
// The same for every resource whose relation to the course meets the weeks (the genre's high
// bit cleared, a genre other than 1 to 4 counted as 0), the existing marks of all of them
// stamped in one order at the end.
bool MarquerModificationRessourcesDuCours(TNetBase* base, std::uint32_t cours, std::uint8_t genresModification,
                                          const TypeDomaineHebdomadaire& semaines);

// Registers the base's listener with its week-by-week timetable (made once per base number,
// kept in the context); the kind's table does it when declared on a base the context holds.
void AbonnerModificationsRessources(TContexteApplication& contexte, std::int32_t numeroBase);
// A record of another base: its resource translated by the merge's correspondences (none: left
// out), then the record of that kind and resource here, or else a copy made on the source
// record; the correspondences record which.
TResultat* FusionnerModificationRessource(TNetGenre* table, void* source, TNetParametresFusion* parametres);
// The kind's hook when its table is declared on a base.
void ApresDeclarationModificationsRessources(TNetGenre* table);

}  // namespace brevanor
