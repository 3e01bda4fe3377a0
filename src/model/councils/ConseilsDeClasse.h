#pragma once
// The class councils ("CONSEILDECLASSE", module 15): a council ties a council session to the
// course that holds it (a course of status class council, placed on the session's own grid of
// places). The record also keeps the date the class's marks close, a colour, and the
// council's rank and extraction in its session's list (display state, never exchanged).
// The place conversions between the teaching grid and a session's grid are pure functions
// of the session and the grid.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;
struct TypeCours;
struct TypeSessionConseil;
struct TGrilleSemaine;

inline constexpr std::uint32_t ModuleConseilDeClasse = 15;
// A council course's place that names no place of its session.
inline constexpr std::uint32_t PlaceConseilNonPlace = 0xFFFF;
// The colour of a council by default: the face colour of buttons.
inline constexpr std::uint32_t CouleurConseilParDefaut = 0xFF00000F;

struct TypeConseilDeClasse {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Session = 0;
  std::uint32_t Cours = 0;
  double ClotureNotes = 0;
  std::uint32_t CouleurConseil = CouleurConseilParDefaut;
  std::int32_t ValeurTri = 0;
  std::uint8_t EstExtrait = 1;
};

extern const TGenreTable GenreConseilDeClasse;
void InitialiserConseilsDeClasse();

// A course's start and duration in a session's places (ConvertirVersPlacesSession).
struct TPlacesSession {
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  bool operator==(const TPlacesSession&) const = default;
};

// Start p and duration q in steps of the teaching day, in the session's places: the part
// before the session's first place is cut, the rest scaled by the session's places per
// sequence over the grid's steps per sequence (the duration rounded up) and held to the
// session's day; nothing when nothing remains.
std::optional<TPlacesSession> ConvertirVersPlacesSession(const TypeSessionConseil& session,
                                                         std::uint32_t pasParSequence, std::uint32_t p,
                                                         std::uint32_t q);
// The date of session day n (open days from the first day, closed days skipped); 0 when the
// week has no open day.
double DateJourSession(const TGrilleSemaine& grille, double premierJour, std::uint32_t n);
// The session day of a date (its open days counted from the first day); -1 for a date before
// the first day or not open.
std::int32_t JourDeSession(const TGrilleSemaine& grille, double premierJour, double date);

class TConseilDeClasse {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t conseil);
  static bool Lire(TNetBase* base, std::uint32_t conseil, TypeConseilDeClasse& article);
  static std::uint32_t SessionDe(TNetBase* base, std::uint32_t conseil);
  static std::uint32_t CoursDe(TNetBase* base, std::uint32_t conseil);
  // The council held by the course; 0 when none. The table's position is kept.
  static std::uint32_t DuCours(TNetBase* base, std::uint32_t cours);
  // The councils of a session (session then course order).
  static std::vector<std::uint32_t> DeSession(TNetBase* base, std::uint32_t session);
  // The councils of a class: those whose course has the class among its resources, any
  // session; without the past ones (ConseilPasse) for ConseilsAVenirDeClasse.
  static std::vector<std::uint32_t> ListerConseilsDeClasse(TNetBase* base, std::uint32_t classe);
  static std::vector<std::uint32_t> ConseilsAVenirDeClasse(TNetBase* base, std::uint32_t classe);
  // The council is placed (its course imposed, always placed or placed).
  static bool EstPlace(TNetBase* base, std::uint32_t conseil);
  // Past: the council, its course or its session is missing, its session's last day has gone
  // by, or it is placed and its start is before now (the context's clock).
  static bool ConseilPasse(TNetBase* base, std::uint32_t conseil);
  // The council's date and start time: the date of its session day plus the start recorded
  // for its step in the session's hours (none: midnight); 0 when not placed or missing.
  static double DateHeureConseil(TNetBase* base, std::uint32_t conseil);
  // Its date in the format given (platform::FormaterDate); empty when it has none.
  static std::string TexteDateConseil(TNetBase* base, std::uint32_t conseil, const std::string& format);
  // A teaching course takes place on the date in the council's session: within the session,
  // an open day, the weekday of the course's place, a week of the course.
  static bool CoursALieuLeJour(TNetBase* base, std::uint32_t session, double date, const TypeCours& cours);
  // The course's place and duration on that date of the session, in its places; nothing when
  // it does not take place that day or nothing of it falls in the session's day.
  static std::optional<TPlacesSession> PlaceDansSession(TNetBase* base, std::uint32_t session, double date,
                                                        const TypeCours& cours);
  // The councils of a session in its list's order: extracted ones first, then by sort value;
  // the 1-based rank of a council there (0 when not in the session), and the k-th (from 1; 0
  // beyond).
  static std::vector<std::uint32_t> OrdreDeSession(TNetBase* base, std::uint32_t session);
  static std::uint32_t RangDansSession(TNetBase* base, std::uint32_t conseil);
  static std::uint32_t KiemeDeSession(TNetBase* base, std::uint32_t session, std::uint32_t k);
  // Some council of the session failed to be placed (its course in failure).
  static bool ConseilEnEchecDansSession(TNetBase* base, std::uint32_t session);
  // The class has a council (any session).
  static bool ClasseAUnConseil(TNetBase* base, std::uint32_t classe);
  // The council's course was changed after the date.
  static bool ModifieApres(TNetBase* base, std::uint32_t conseil, double date);
  // The start of a placed council and its end ("hh:nn" from the session's hours: the start of
  // its first step, the end of its last); empty when not placed or not recorded.
  static std::string TexteHeureDebut(TNetBase* base, std::uint32_t conseil);
  static std::string TexteHeureFin(TNetBase* base, std::uint32_t conseil);
  // The text dump (the kind's dump by number).
  static std::string Decrire(TNetBase* base, std::uint32_t conseil, std::int32_t retrait = 0,
                             std::int32_t profondeur = 0, bool parIdent = false);
  // The record every creation starts from: zeros, extracted, the default colour.
  static TypeConseilDeClasse ArticleVierge();
};

// The council's extraction mark set (view state written straight into its record, no order);
// true when the council exists and now has the mark. The table's position is kept.
bool MarquerExtractionConseil(TNetBase* base, std::uint32_t conseil, bool valeur);

// The procedures: each runs its order in the mode given; true on success.
bool CreerConseilDeClasseSurModele(TNetBase* base, const TypeConseilDeClasse& modele, TResultatParCode** resultat,
                                   std::uint8_t mode = 0, std::uint32_t* cree = nullptr);
bool CreerConseilDeClasse(TNetBase* base, std::uint32_t session, std::uint32_t cours, TResultatParCode** resultat,
                          std::uint8_t mode = 0, std::uint32_t* cree = nullptr);
bool SupprimerConseilDeClasse(TNetBase* base, std::uint32_t conseil, bool forcer, TResultatParCode** resultat,
                              std::uint8_t mode = 0);
bool SupprimerTousLesConseilsDeClasse(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierClotureNotesConseilDeClasse(TNetBase* base, std::uint32_t conseil, double date,
                                         TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierCouleurConseilDeClasse(TNetBase* base, std::uint32_t conseil, std::uint32_t couleur,
                                    TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
