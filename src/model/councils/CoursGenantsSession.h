#pragma once
// The courses that hinder a council session ("COURSGENANTSESSION", module 22): for a session
// and a teaching course, whether the course keeps its teachers, classes and rooms busy during
// the session's councils. Only normal, replacement, cancelled and study-hall courses that are
// not father courses may hinder. A record is made with the hindrance on the first time it is
// asked for; on a base opened for consultation nothing is written and the answer is the one a
// new record would give.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/councils/ConseilsDeClasse.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;
struct TypeCours;

inline constexpr std::uint32_t ModuleCoursGenantSession = 22;

struct TypeCoursGenantSession {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t SessionConseil = 0;
  std::uint32_t Cours = 0;
  std::uint8_t EstGenant = 0;
};

extern const TGenreTable GenreCoursGenantSession;
void InitialiserCoursGenantsSession();

class TCoursGenantSession {
 public:
  static TNetGenre* Table(TNetBase* base);
  // A course of that status and kinship may hinder a session.
  static bool PeutGener(const TypeCours& cours);
  static bool Lire(TNetBase* base, std::uint32_t numero, TypeCoursGenantSession& article);
  // The record of (session, course); 0 when none. The table's position is kept.
  static std::uint32_t Chercher(TNetBase* base, std::uint32_t session, std::uint32_t cours);
  // The records of a session (course order) and of a course (session order).
  static std::vector<std::uint32_t> DeSession(TNetBase* base, std::uint32_t session);
  static std::vector<std::uint32_t> DuCours(TNetBase* base, std::uint32_t cours);
  // The record exists, whatever its hindrance, or was created hindering (the creation's
  // success).
  static bool ExisteOuCree(TNetBase* base, std::uint32_t session, std::uint32_t cours);
  // The record, created hindering first when missing; false when it could not be.
  static bool LireOuCreer(TNetBase* base, std::uint32_t session, std::uint32_t cours, TypeCoursGenantSession& lu);
  // The course hinders the session (its record read or created as above).
  static bool CoursEstGenant(TNetBase* base, std::uint32_t cours, std::uint32_t session);
  // A record of the session and course with that hindrance exists; false when one with the
  // other value exists; otherwise one is created hindering and the creation's success answered.
  static bool ChercherGenant(TNetBase* base, std::uint32_t session, bool valeur, std::uint32_t cours);
  // The places of the course in the session, each run of places handed to the routine until
  // it answers true: a council course's own place in its council's session; a placed teaching
  // course's occurrences on the session's days, in its weeks (with annulations, not the weeks
  // it is cancelled or replaced, for a normal course). True when the routine stopped the walk.
  static bool PlacesCoursDansSession(TNetBase* base, std::uint32_t session, std::uint32_t cours, bool annulations,
                                     const std::function<bool(const TPlacesSession&)>& routine);
  // The teaching courses that may hinder a council: those sharing one of the council course's
  // resources, directly or through its linked resources, over the whole year; with
  // seulementGenants only those whose record for the council's session hinders; with a date,
  // only those held on it in the session. Each handed to the visit, in course order, until it
  // answers true (then true).
  static bool CoursGenantsDuConseil(TNetBase* base, std::uint32_t conseil, bool seulementGenants, double date,
                                    const std::function<bool(std::uint32_t cours)>& visite);
  // The same for a teacher (participant genre 0: his courses) or a pupil (participant genre
  // 2: the courses of his class and class parts; none for the empty pupil).
  static bool CoursGenantsDeRessource(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                      std::uint32_t ressource, bool seulementGenants, double date,
                                      const std::function<bool(std::uint32_t cours)>& visite);
};

// The procedures: each runs its order in the mode given; true on success.
bool CreerCoursGenantSession(TNetBase* base, std::uint32_t session, std::uint32_t cours, bool estGenant,
                             TResultatParCode** resultat, std::uint8_t mode = 0, std::uint32_t* cree = nullptr);
bool SupprimerCoursGenantSession(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                                 std::uint8_t mode = 0);
bool ModifierEstGenantCoursGenantSession(TNetBase* base, std::uint32_t numero, bool estGenant,
                                         TResultatParCode** resultat, std::uint8_t mode = 0);
// The records of every course that may hinder the session and has none yet (hindering).
bool CreerCoursGenantsPourSession(TNetBase* base, std::uint32_t session, TResultatParCode** resultat,
                                  std::uint8_t mode = 0);
// The same for every session, in table order.
bool CreerCoursGenantsPourToutesSessions(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
// For a course (each of its children for a father course): its records in every session where
// it has none, hindering.
bool CreerCoursGenantDansToutesSessions(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat);

}  // namespace brevanor
