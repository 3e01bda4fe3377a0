#pragma once
// Editing availabilities as ranges of places on sets of weeks: adding merges with the same
// kind and gives way to stronger kinds, removing splits; the week grids of a resource (one
// array of cells per fortnight) turned into availabilities and back; the week tables the
// engine reads; the adaptation of every availability when the school year's weeks change.
// Every routine that changes records runs in one base transaction, rolled back whole on the
// first failure, which it hands back (never a success on a failure).
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/Disponibilite.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

// The flag bits of a grid cell (bits 24 to 30; the low 24 bits hold a value).
inline constexpr std::uint32_t BitGrille24 = 1u << 24, BitGrille25 = 1u << 25, BitGrille26 = 1u << 26,
                               BitGrille27 = 1u << 27, BitGrille28 = 1u << 28, BitGrille29 = 1u << 29,
                               BitGrille30 = 1u << 30;
inline constexpr std::uint32_t DrapeauxGrille = 0x7F000000u;

// The week grid of a resource or a course: one cell per place of the week for the weeks of
// Q1 (Quinzaines[0]) and of Q2 (Quinzaines[1]).
struct TGrilleDisponibilites {
  std::array<std::vector<std::uint32_t>, 2> Quinzaines;
  explicit TGrilleDisponibilites(std::uint32_t places = 0) { Quinzaines.fill(std::vector<std::uint32_t>(places, 0)); }
  std::uint32_t Places() const { return static_cast<std::uint32_t>(Quinzaines[0].size()); }
};

// Adds [debut, fin] of that kind on the weeks to the article's availabilities: a stronger
// kind gives way (kinds 1 and 2 remove wishes there, 2 also soft ones, 3 and 4 each other),
// a weaker one yields to a stronger one already there, and the same kind merges (widened on
// the same weeks, split where the weeks differ). An empty range or week set does nothing.
bool AjouterDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article, std::uint8_t genre,
                          const TypeDomaineHebdomadaire& semaines, std::uint32_t debut, std::uint32_t fin,
                          TResultatParCode** resultat = nullptr);
// The same for several ranges, all or nothing.
bool AjouterDisponibilites(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article, std::uint8_t genre,
                           const TypeDomaineHebdomadaire& semaines,
                           const std::vector<std::pair<std::uint32_t, std::uint32_t>>& plages,
                           TResultatParCode** resultat = nullptr);
// Removes [debut, fin] on the weeks from the article's availabilities of that kind; the
// pieces outside the range keep their weeks.
bool RetirerDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article, std::uint8_t genre,
                          const TypeDomaineHebdomadaire& semaines, std::uint32_t debut, std::uint32_t fin,
                          TResultatParCode** resultat = nullptr);

// On the current course, from (jourDebut, pasDebut) to (jourFin, pasFin): one range when the
// days are equal or the steps cover whole days, else one range per day with the same steps.
// Adding leaves a child course unchanged; removing works on a child's father.
bool AjouterDisponibiliteCoursCourant(TNetBase* base, std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                      std::uint32_t jourDebut, std::uint32_t pasDebut, std::uint32_t jourFin,
                                      std::uint32_t pasFin, TResultatParCode** resultat = nullptr);
bool RetirerDisponibiliteCoursCourant(TNetBase* base, std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                      std::uint32_t jourDebut, std::uint32_t pasDebut, std::uint32_t jourFin,
                                      std::uint32_t pasFin, TResultatParCode** resultat = nullptr);
// The same on each course of the array (made current); faits counts the courses done.
bool AjouterDisponibiliteCours(TNetBase* base, const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                               const TypeDomaineHebdomadaire& semaines, std::uint32_t jourDebut, std::uint32_t pasDebut,
                               std::uint32_t jourFin, std::uint32_t pasFin, std::uint32_t& faits,
                               TResultatParCode** resultat = nullptr);
bool RetirerDisponibiliteCours(TNetBase* base, const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                               const TypeDomaineHebdomadaire& semaines, std::uint32_t jourDebut, std::uint32_t pasDebut,
                               std::uint32_t jourFin, std::uint32_t pasFin, std::uint32_t& faits,
                               TResultatParCode** resultat = nullptr);

// Deletes every availability of the article and kind.
bool SupprimerDisponibilitesDuGenre(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article,
                                    std::uint8_t genre, TResultatParCode** resultat = nullptr);

// The resource whose availabilities stand for it: a class part's class, a room's outermost
// room group (the walk up stops at a group already seen), otherwise the resource itself.
std::uint32_t NumeroPrincipalDisponibilite(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero);
// The article genre of a resource genre: teacher 0 and 0, class 2 and 1, room 4 and 2; any
// other genre 0.
std::uint8_t GenreArticleDeGenre(std::uint8_t genreRessource);
// Visits the article's availabilities of the kind (every kind: -1) whose weeks meet the set
// (every one with toutesSemaines), in index order over a snapshot, so that the visitor may
// change or delete them; stops at the first visit answering true and answers it.
bool PourChaqueDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article, std::int32_t genre,
                             const TypeDomaineHebdomadaire& semaines, bool toutesSemaines,
                             const std::function<bool(std::uint32_t)>& visite);
// The same on the current record of the article kind's table (nothing when it has none).
bool PourChaqueDeArticleCourant(TNetBase* base, std::uint8_t genreArticle, std::int32_t genre,
                                const TypeDomaineHebdomadaire& semaines, bool toutesSemaines,
                                const std::function<bool(std::uint32_t)>& visite);
// The current course's availabilities (article kind 3): of every kind, of one kind.
bool PourChaqueDeCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool toutesSemaines,
                              const std::function<bool(std::uint32_t)>& visite);
bool PourChaqueGenreDeCoursCourant(TNetBase* base, std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                   bool toutesSemaines, const std::function<bool(std::uint32_t)>& visite);
// The same for a resource: a class part visits its class's, a room its outermost group's. A
// group has none of its own: with ressourcesLiees, each resource linked to it (its
// components, through the relations' services) is visited by the same rule, a nested group
// likewise, each article once; otherwise, like another genre, nothing.
bool PourChaqueDisponibiliteDeRessource(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                                        std::int32_t genre, const TypeDomaineHebdomadaire& semaines,
                                        bool toutesSemaines, const std::function<bool(std::uint32_t)>& visite,
                                        bool ressourcesLiees = false);
// The article's availabilities (of every kind) that depend on calendar K's periods: not a
// course's, holding neither every Q1 nor every Q2 week of the year, and, when K is not 0,
// whose Q1 weeks differ from the Q1 weeks of K's periods they meet and Q2 weeks likewise.
std::vector<std::uint32_t> DisponibilitesHorsPeriodesDeCalendrier(TNetBase* base, std::uint8_t genreArticle,
                                                                  std::uint32_t article,
                                                                  const TypeDomaineHebdomadaire& semaines,
                                                                  bool toutesSemaines, std::uint32_t calendrier);
// Whether the availability's places index a week grid: both below the places of the week,
// the end not before the start. One that does not is skipped by every grid and table.
bool PlacesDisponibiliteValides(TNetBase* base, std::uint32_t debut, std::uint32_t fin);

// Runs of equal non-zero flags of each fortnight's array become availabilities of kind 2 (bit
// 30), 1 (bit 29) or 0 (bit 28), added on the weeks within that fortnight.
bool DisponibilitesDepuisGrille(TNetBase* base, std::uint32_t article, std::uint8_t genreArticle,
                                const TGrilleDisponibilites& grille, const TypeDomaineHebdomadaire& semaines,
                                TResultatParCode** resultat = nullptr);
// Marks the resource's availabilities on the weeks (kind 0 bit 28, 1 bit 29, 2 bit 30, 3 bit
// 26, 4 bit 25; bit 27, or 24 for kinds 3 and 4, when every week of the fortnight within the
// weeks is held).
void GrilleDisponibilitesRessource(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                                   const TypeDomaineHebdomadaire& semaines, TGrilleDisponibilites& grille);
// The soft (bit 27) and hard (bit 28) availabilities of the resource on the weeks, marked in
// both arrays for the engine.
void GrilleContraintesRessource(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                                const TypeDomaineHebdomadaire& semaines, TGrilleDisponibilites& grille);
// Per place of the week, the weeks on which a hard unavailability (and a soft one unless
// sansSouple) of the resource covers the place.
std::vector<TypeDomaineHebdomadaire> TableIndisponibilitesRessource(TNetBase* base, std::uint8_t genreRessource,
                                                                    std::uint32_t numero,
                                                                    const TypeDomaineHebdomadaire& semaines,
                                                                    bool sansSouple = false);
// True when an availability of kind 2 (from kind 1 with avecSouple), 3 or 4 of the resource
// covers the place on some of the weeks.
bool IndisponibleAPlace(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                        const TypeDomaineHebdomadaire& semaines, bool avecSouple, std::uint32_t place);

// Deletes, as one order, every availability of every resource of the genre (teachers 0,
// classes 2, rooms 4) but the genre's empty record and the not-designated teacher.
bool SupprimerDisponibilitesDesRessources(TNetBase* base, std::uint8_t genreRessource,
                                          TResultatParCode** resultat = nullptr);
// Runs of equal flags holding bit 30, 25 or 29 (taken from Q1, or from Q2 where Q1's cell has
// none) become the course's availabilities of kind 2, 1 or 0 on the weeks (within 1 to 52),
// created as they are.
bool DisponibilitesCoursDepuisGrille(TNetBase* base, std::uint32_t cours, const TGrilleDisponibilites& grille,
                                     const TypeDomaineHebdomadaire& semaines = TypeDomaineHebdomadaire::AnneeEntiere(),
                                     TResultatParCode** resultat = nullptr);
// The current course's (a child's father's) kinds 0 to 2 replaced on the weeks by the grid:
// on the whole year every one deleted, else the week removed on those weeks.
bool ModifierDisponibilitesCoursCourant(TNetBase* base, const TGrilleDisponibilites& grille,
                                        const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat = nullptr);
// The course sheet's grid of the current course: its (a child's father's) availabilities
// meeting the weeks marked in a working grid, in both arrays (kind 0 bit 29, 1 bit 25, 2 bit
// 30). With marquerQuinzaines, every place of the fortnight the course does not run in gets
// bit 24 (Q2 for a course of week choice "S1", Q1 for "S2") and each cell of the grid takes
// the working cell's flags with bit 26 (its value bits kept). Without it, bit 24 is cleared
// in the grid and a cell whose flags (bit 26 aside) differ from the working cell's takes the
// union of both without bit 26. No current course: the grid is left as it is.
void GrilleDisponibilitesCours(TNetBase* base, TGrilleDisponibilites& grille, const TypeDomaineHebdomadaire& semaines,
                               bool marquerQuinzaines);
// The weeks on which a hard unavailability of the course (of a child's father) covers each
// place; every entry empty when the course does not exist.
std::vector<TypeDomaineHebdomadaire> TableIndisponibilitesCours(TNetBase* base, std::uint32_t cours,
                                                                const TypeDomaineHebdomadaire& semaines);
// Whether a hard unavailability of the current course covers the place.
bool CoursIndisponibleAPlace(TNetBase* base, std::uint32_t place);
// For each week 1 to 52 of the weeks and each worked day of the grid (by its index), whether the
// day has a run of at least `longueur` steps whose places do not hold the week in the table.
using TJoursLibres = std::array<std::array<bool, 8>, 53>;  // [week][grid day]
TJoursLibres JoursLibresParSemaine(TNetBase* base, const std::vector<TypeDomaineHebdomadaire>& table,
                                   const TypeDomaineHebdomadaire& semaines, std::uint32_t longueur);
TJoursLibres JoursLibresRessource(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                                  std::uint32_t longueur, const TypeDomaineHebdomadaire& semaines);
TJoursLibres JoursLibresCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// The grid bit of the strongest of kinds 0 to 2 covering the place on that week; 0 when none.
std::uint32_t DisponibiliteAPlace(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                                  std::int32_t semaine, std::uint32_t place);
// Every teacher, class and room with availabilities of its own (a room in a room group has
// none): its grid of kinds 0 to 2 on its reference weeks (the year's weeks within A and B
// together; a class: within A when its calendar has rank 1, else within B) written back on
// every week in place of those kinds. Replacement ranges (kinds 3 and 4) stay. All or
// nothing; mode 1 writes nothing; refused without the class services.
bool ReinitialiserDisponibilitesStandards(TNetBase* base, const TypeDomaineHebdomadaire& a,
                                          const TypeDomaineHebdomadaire& b, TResultatParCode** resultat = nullptr,
                                          std::uint8_t mode = 0);

// Adaptations to a change of the school year (course availabilities left alone; an
// availability left without weeks is deleted; all or nothing; mode 1 writes nothing).
// The year's weeks from 1 to 52 kept or lengthened from `ancien` to `nouveau` weeks.
bool AjusterDisponibilitesNombreSemaines(TNetBase* base, std::uint32_t ancien, std::uint32_t nouveau,
                                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The period boundary of calendar `calendrier` moved by `nombre` weeks at `semaine` (later:
// weeks semaine .. semaine + nombre, else semaine - nombre .. semaine - 1).
bool AjusterDisponibilitesLimitePeriode(TNetBase* base, std::uint32_t calendrier, bool plusTard,
                                        std::uint32_t semaine, std::uint32_t nombre,
                                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// A new fortnight pattern (the new week sets of every week, Q1 and Q2): the periods' runs of
// weeks cut the year into segments; in each segment the availability holds a new fortnight's
// weeks when it held every week the old fortnight has there.
bool AjusterDisponibilitesQuinzaines(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                     const TypeDomaineHebdomadaire& q1, const TypeDomaineHebdomadaire& q2,
                                     TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The year shifted: old week `premiere` becomes week 1, old week `derniere` the last;
// `nombre` the old count of weeks. Runs before the new fortnights are stored.
bool DecalerDisponibilites(TNetBase* base, std::int32_t premiere, std::int32_t derniere, std::int32_t nombre,
                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

}  // namespace brevanor
