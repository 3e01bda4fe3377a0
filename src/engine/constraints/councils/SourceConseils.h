#pragma once
// What the council calculation, the council solver and the council day columns read and write
// of a base's council sessions, councils, presidents, participants, unavailabilities,
// occupations and linked councils, through one interface per base (ISourceConseils). The
// meetings kinds give it over their tables; tests give an in-memory session. Course records,
// relations and linked resources come from the base's ISourceCours. A span answered stays
// valid until the next call of the same operation or the next change of the records.
#include <cstdint>
#include <span>

namespace brevanor {

// The place of a council that is not placed, and of no valid start.
inline constexpr std::uint32_t PlaceAucuneConseil = 65535;

// Participant kinds of a council: 0 a teacher, 1 the president; the others are people of other
// kinds (pupils' representatives, parents...).
enum : std::uint8_t { ParticipantProfesseur = 0, ParticipantPresident = 1 };

// A council session record.
struct TSessionConseilMoteur {
  double DateDebut = 0;
  double DateFin = 0;
  std::uint32_t DureeParJour = 0;       // places per session day
  std::uint32_t JoursDansSession = 0;
  std::uint32_t PlacesDansSession = 0;  // JoursDansSession x DureeParJour
  std::uint32_t NbMaxConseils = 0;      // most councils at one place; 0 = no limit
};

// An unavailability record: first and last session place, both included.
struct TIndisponibiliteConseilMoteur {
  std::uint32_t Premiere = 0;
  std::uint32_t Derniere = 0;
};

struct TParticipantConseilMoteur {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
};

// A span that a course occupies in a session; for a lesson, whether its session record says it
// hinders the session (a council always hinders).
struct TOccupationSession {
  std::uint32_t Premiere = 0;
  std::uint32_t Nombre = 0;
  bool Genant = true;
};

class ISourceConseils {
 public:
  virtual ~ISourceConseils() = default;

  // Sessions (false and an all-zero record when missing).
  virtual bool LireSession(std::uint32_t session, TSessionConseilMoteur& lue) = 0;
  // The council record of the course in the session: false when there is none; its flag "takes
  // part in the current selection" otherwise.
  virtual bool ConseilDansSession(std::uint32_t session, std::uint32_t cours, bool& estExtrait) = 0;
  // The session of a council course (0: none).
  virtual std::uint32_t SessionDuConseil(std::uint32_t cours) = 0;
  // The council courses of a session, in course order.
  virtual std::span<const std::uint32_t> ConseilsDeSession(std::uint32_t session) = 0;
  // The councils of a resource in a session (kind 0 teacher, 1 group, 2 to 4 class, part, room).
  virtual std::span<const std::uint32_t> ConseilsDeRessource(std::uint32_t session, std::uint8_t genre,
                                                             std::uint32_t ressource) = 0;

  // Council course fields the course records of the engine do not carry.
  virtual std::uint32_t PresidentConseil(std::uint32_t cours) = 0;
  virtual std::uint8_t RaisonEchec(std::uint32_t cours) = 0;
  // Direct writes into the course record (no order).
  virtual void EcrireEtatDirect(std::uint32_t cours, std::uint8_t etat) = 0;
  virtual void EcrireRaisonEchec(std::uint32_t cours, std::uint8_t raison) = 0;
  // The relation's resource is mandatory for its course.
  virtual bool RessourceObligatoire(std::uint32_t relation) = 0;

  // The councils of a president that take part in the session, in course order.
  virtual std::span<const std::uint32_t> ConseilsDuPresident(std::uint32_t session, std::uint32_t president) = 0;
  virtual std::span<const TIndisponibiliteConseilMoteur> IndisponibilitesConseil(std::uint32_t session,
                                                                           std::uint32_t cours) = 0;
  virtual std::span<const TParticipantConseilMoteur> ParticipantsConseil(std::uint32_t cours) = 0;
  virtual std::span<const TIndisponibiliteConseilMoteur> IndisponibilitesParticipant(std::uint32_t session,
                                                                               std::uint8_t genre,
                                                                               std::uint32_t numero) = 0;
  // The spans a placed course occupies in the session: a council of the session its place and
  // duration; a lesson one span per date of the session on which it takes place (the
  // week-by-week timetable consulted), clipped to the session day. Nothing for a course that is
  // not placed.
  virtual std::span<const TOccupationSession> OccupationsDansSession(std::uint32_t session, std::uint32_t cours) = 0;
  // The councils of the session linked to a council: those of its president, then those in
  // which one of its mandatory resources (with its members and the class of a part, unless a
  // room) is mandatory too; a council may come more than once.
  virtual std::span<const std::uint32_t> ConseilsLies(std::uint32_t session, std::uint32_t cours) = 0;

  // The council order: sets the council's state, place and duration (applied at once); true on
  // success.
  [[nodiscard]] virtual bool ModifierEtatPlaceEtDureeConseil(std::uint32_t cours, std::uint8_t etat, std::uint32_t place,
                                               std::uint32_t duree) = 0;

  // Calendar of the base: open days, public holidays and the school week of a date (0 outside
  // the school year).
  virtual bool EstJourOuvre(double date) = 0;
  // Open days from debut to fin, both included; 0 when debut is after fin.
  virtual std::uint32_t NombreJoursOuvresEntre(double debut, double fin) = 0;
  virtual bool EstJourFerie(double date) = 0;
  virtual std::uint32_t SemaineDeDate(double date) = 0;

  // The day columns: the courses hindering the participants of a council, or a resource, on a
  // date (mode 0 all, 1 those holding the participant or resource itself), in course order.
  virtual std::span<const std::uint32_t> CoursGenantsConseil(std::uint32_t conseil, std::uint8_t mode,
                                                             double date) = 0;
  virtual std::span<const std::uint32_t> CoursGenantsRessource(std::uint8_t genre, std::uint32_t ressource,
                                                               std::uint8_t mode, double date) = 0;
  // The course holds the resource itself.
  virtual bool CoursAvecRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) = 0;
  // The first row (0 the session day's first step) and the number of rows of a lesson's weekly
  // place on a session day, clipped to the session's window of the day; false when the lesson
  // lies outside that window.
  virtual bool LignesCoursDansSession(std::uint32_t session, std::uint32_t cours, std::uint32_t& ligne,
                                      std::uint32_t& nombre) = 0;
};

}  // namespace brevanor
