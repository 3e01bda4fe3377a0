#pragma once
// The occupation of a council session's grid: for a set of councils of one session, their
// participants (president, main teachers, teachers, classes, convoked students, guardians and
// other participants, other resources of the courses) and, for every place of the session, who
// is busy there elsewhere: in another council of the session, in an unavailability, or in a
// teaching course that hinders the session. Computed on demand from the records, never stored.
// The full occupation (per place and per participant, the summary and the conflict counters) is
// kept only while the set holds one council; a larger set keeps the place values alone.
// One context per base follows the council list's selection (OccupationConseilsDeBase); a test
// of a place builds a temporary one.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/constraints/councils/CodageValeurPlace.h"
#include "model/councils/PlagesPlaces.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TResultatParCode;

// The participant genres of the occupation, in the list's order.
enum TGenreParticipantOccupation : std::uint8_t {
  GPO_President = 0,
  GPO_ProfPrincipal = 1,
  GPO_Professeur = 2,
  GPO_Classe = 3,
  GPO_Eleve = 4,
  GPO_Parent = 5,
  GPO_Autre = 6,
  GPO_Ressource = 7,
};
inline constexpr std::uint8_t NombreGenresOccupation = 8;

// The flags of a place, per participant and in the summary.
enum : std::uint8_t {
  OccAutreConseil = 0x01,            // another council occupies the participant (summary: a non-teacher)
  OccAutreConseilVerrouille = 0x02,  // that council is locked
  OccObligatoireAilleurs = 0x04,     // the participant is mandatory in that council
  OccIndisponible = 0x08,            // the participant is unavailable
  OccProfesseurAilleurs = 0x10,      // summary: a teacher is in another council (or an unavailable person)
  OccCoursGenant = 0x20,             // busy with a hindering course
  OccAutreParticipantAilleurs = 0x40 // summary: an other participant is in another council
};

// The participant genre of a convocation's genre and the convocation genre of a participant's
// unavailabilities (teachers use 0).
std::uint8_t GenreOccupationDeConvocation(std::uint8_t genreConvocation);
std::uint8_t GenreConvocationDeOccupation(std::uint8_t genre);

struct TypeParticipantOccupation {
  std::uint32_t Ressource = 0;  // 0: the header of its genre
  std::uint8_t Genre = 0;
  std::uint8_t GenreRessource = 0;  // the resource genre of a course resource
  std::uint32_t NombreObligatoire = 0;
  std::uint32_t NombreOccurrences = 0;
  // Per place of the session (only while the set holds one council).
  std::vector<std::vector<std::uint32_t>> ConseilsParPlace;
  std::vector<bool> Indisponible, Occupe;
  std::vector<std::uint8_t> Drapeaux;

  bool EstEnTete() const { return Ressource == 0; }
  bool EstObligatoire() const { return NombreObligatoire > 0; }
};

class TypeOccupationConseils {
 public:
  explicit TypeOccupationConseils(TNetBase* base = nullptr) : Base(base) {}

  // Emptied and set on a session of the base (P its places; 0 without a session): the eight
  // group headers, totals 0.
  void Initialiser(TNetBase* base, std::uint32_t session);
  // A council and its participants added (nothing when it is already there, or of another
  // session); recomputed when asked.
  void AjouterConseil(std::uint32_t conseil, bool recalculer);
  // The same, first set on the council's session unless garder.
  void AjouterConseilCourant(std::uint32_t conseil, bool garder, bool recalculer);
  void RetirerConseil(std::uint32_t conseil, bool recalculer);
  // The place values and, for a set of one council, every participant's occupation and the
  // summary.
  void Recalculer();
  // For a set of one council: every participant's flags over the range (the day of its first
  // place cleared first), and the flag of the maximum of simultaneous councils.
  void CalculerFlagsPlage(TPlagePlaces plage);

  // The entry of a course resource (genres 1, 2, 3, 7) of that resource genre and number.
  const TypeParticipantOccupation* ParticipantDeRessource(std::uint8_t genreRessource, std::uint32_t ressource) const;
  // For a set of one council: the entry a resource would have as a mandatory participant of it
  // (its own entry when it is one), with its flags over the range.
  TypeParticipantOccupation EvaluerRessource(std::uint8_t genreRessource, std::uint32_t ressource,
                                             TPlagePlaces plage) const;
  // The first mandatory course resource (2, 3, 7) busy with a hindering course in the range;
  // the first mandatory teacher (2) mandatory in another council there.
  const TypeParticipantOccupation* ParticipantOccupe(TPlagePlaces plage) const;
  const TypeParticipantOccupation* ParticipantObligatoireAilleurs(TPlagePlaces plage) const;
  // The councils that block the range unplaced (their presidents', other resources' and
  // mandatory teachers' councils where mandatory), in one base transaction. Their number.
  // Each is first handed to avantDepositionner (an open planning takes its mark off it).
  std::uint32_t LibererPlage(TPlagePlaces plage, TResultatParCode** resultat,
                             const std::function<void(std::uint32_t)>& avantDepositionner = {});

  // The genre whose rows hold the row (from 1) and whether it is its header row.
  struct TGroupeLigne {
    std::uint8_t Genre = 0;
    bool EnTete = false;
    bool operator==(const TGroupeLigne&) const = default;
  };
  std::optional<TGroupeLigne> GroupeDeLigne(std::uint32_t ligne) const;

  TNetBase* GetBase() const { return Base; }
  std::uint32_t Session() const { return NumeroSession; }
  std::uint32_t Places() const { return P; }
  const std::vector<std::uint32_t>& Conseils() const { return Ensemble; }
  const std::vector<TypeParticipantOccupation>& Participants() const { return Liste; }
  std::uint32_t DureeTotale() const { return Duree; }
  std::uint32_t DureeTotaleExtraits() const { return DureeExtraits; }
  const std::vector<std::uint32_t>& ValeursPlaces() const { return Valeurs; }
  const std::vector<std::uint8_t>& Resume() const { return Sommaire; }
  const std::vector<std::uint32_t>& ConflitsDurs() const { return Durs; }
  const std::vector<std::uint32_t>& ConflitsSouples() const { return Souples; }
  bool MaximumSimultaneAtteint() const { return Maximum; }
  const std::array<std::uint32_t, NombreGenresOccupation>& LigneDeGenre() const { return Lignes; }
  const std::array<std::uint32_t, NombreGenresOccupation>& NombreDeGenre() const { return Nombres; }

 private:
  void AjouterParticipant(std::uint8_t genre, std::uint8_t genreRessource, std::uint32_t ressource,
                          std::uint32_t occurrences, std::uint32_t obligatoire, int signe);
  void Participants(std::uint32_t conseil, int signe);
  void RecalculerRangs();
  void OccupationDe(TypeParticipantOccupation& p) const;
  void FlagsDe(TypeParticipantOccupation& p, TPlagePlaces plage) const;
  bool ObligatoireDans(const TypeParticipantOccupation& p, std::uint32_t conseil) const;

  TNetBase* Base;
  std::uint32_t NumeroSession = 0, P = 0;
  std::uint32_t Duree = 0, DureeExtraits = 0;
  std::vector<std::uint32_t> Ensemble;
  std::vector<TypeParticipantOccupation> Liste;
  std::array<std::uint32_t, NombreGenresOccupation> Lignes{}, Nombres{};
  std::vector<std::uint32_t> Valeurs;
  std::vector<std::uint8_t> Sommaire;
  std::vector<std::uint32_t> Durs, Souples;
  bool Maximum = false;
};

// Testing a place for the council's entries: the largest duration the council may take towards
// its day's end (direction > 0) or start, the places refused by its mandatory participants (the
// unavailabilities counted when bit 0 of the mask is set); 1 when not active, the session's day
// length for a council not placed.
std::uint32_t DureeMaximaleConseil(TNetBase* base, std::uint32_t conseil, std::int32_t direction, bool actif,
                                   std::uint8_t masque);
// Whether the council's place would be refused once the teacher is mandatory in it: he is
// mandatory in another council there, busy with a hindering course (OccCoursGenant in the
// constraints), or unavailable (OccIndisponible in the constraints). False for a council not
// placed, and for a teacher who is not in it unless commeParticipant (he is then tested as
// the mandatory participant he would become).
bool PlaceRefuseeSiObligatoire(TNetBase* base, std::uint32_t conseil, std::uint32_t professeur, std::uint8_t contraintes,
                               bool commeParticipant = false);

// The context of a base in the application (made on first use), and its release when the base
// closes.
TypeOccupationConseils& OccupationConseilsDeBase(TContexteApplication& contexte, std::int32_t numeroBase);
void RetirerOccupationConseilsDeBase(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
