#pragma once
// The meeting grid over a base: the meetings each strip records, the flags of each minute, the
// longest stretch of a meeting, and the two changes made by hand (a drop of the moving block,
// the end of a stretch). Each change runs through the base's meetings scheduler as one base
// transaction: on a refusal everything the change did is rolled back and the refusal shown.
// Places and lengths read from the base are bounded before any per-minute array is indexed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "meetings/parentmeetings/CalculateurRencontres.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/GrilleRencontreModele.h"

namespace brevanor {

// Genres of a strip: 2 a teacher, 3 one or two guardians.
inline constexpr std::uint8_t GenreJourneeProfesseur = 2, GenreJourneeResponsables = 3;

// The session window a grid shows (start and length bounded as the session list reads them).
struct TSessionGrille {
  std::uint32_t Numero = 0, Debut = 0, Duree = 0;
  bool Existe() const { return Numero != 0 && Duree > 0; }
};
TSessionGrille SessionGrille(TNetBase* base, std::uint32_t session);

// The strip's person concerns the meeting: its teacher (genre 2) or one of its guardians (3).
bool JourneeConcerneRencontre(TNetBase* base, std::uint8_t genre, std::uint32_t ressource1, std::uint32_t ressource2,
                              std::uint32_t rencontre);
// The meetings of the person in the session (a meeting of both guardians once), with their
// relative places; a meeting not placed, or whose place or length is out of bounds, has the
// place 1440.
std::vector<TRencontreJournee> RencontresDeJournee(TNetBase* base, const TSessionGrille& session, std::uint8_t genre,
                                                   std::uint32_t ressource1, std::uint32_t ressource2,
                                                   bool planningOuvert);
// The flags of every minute of the day for the person in the session (bit 30 the session's
// pause, bit 29 the person unavailable).
std::vector<std::uint32_t> DrapeauxMinutesRencontre(TNetBase* base, const TSessionGrille& session, std::uint8_t genre,
                                                    std::uint32_t ressource1, std::uint32_t ressource2);
// The longest length meeting N reaches on that side (-1 its start earlier, +1 its end later),
// over the minutes its teacher and guardians leave free.
std::int32_t LongueurMaximaleRencontre(TNetBase* base, std::uint32_t rencontre, std::int32_t sens);

// The information lines of a meeting's block by rank: for each rank the information shown
// there (InfoDeRang; 0 subject, 1 teacher, 2 student, 3 guardians, 4 room) gives a text, empty
// when none is shown there or it has nothing to show. In the guardians' grid (genre 3) the student has no class, and shows
// only when the guardian (that one, else the meeting's first) has two students or more in the
// session's classes. Voulues: 4 lines when the teacher has a room in the session, else 3.
struct TLignesBlocRencontre {
  std::array<std::string, 5> Textes;
  std::int32_t Voulues = 3;
};
TLignesBlocRencontre LignesBlocRencontre(TNetBase* base, std::uint32_t rencontre, std::int32_t genre,
                                         std::uint32_t responsable,
                                         const std::array<std::optional<std::size_t>, 5>& infosParRang);

// The user's settings the hand changes follow.
struct TReglagesPlacementRencontre {
  bool PermettreDeplacementVerrouillees = true;
  bool NePasDepositionnerVerrouillees = false;
  std::uint8_t EtatPoseALaMain = 3;
};

class TPlacementGrilleRencontre {
 public:
  TPlacementGrilleRencontre(TNetBase* base, IServicesRencontres* services, TReglagesPlacementRencontre reglages)
      : Base(base), Services(services), Reglages(reglages) {}

  // The scheduler's view of meeting N recomputed (its best place written); the causes of each
  // minute read afterwards by Causes.
  bool Evaluer(std::uint32_t rencontre);
  // The causes that keep the evaluated meeting from minute m (none: free); every minute past
  // the day is refused without cause.
  std::vector<std::uint32_t> Causes(std::uint32_t minute) const;
  std::uint32_t Evaluee() const { return RencontreEvaluee; }

  // The meeting dropped by hand at minute p: nothing when it would end past the day, refused
  // with a message when it would displace a locked meeting that may not be, else asked (always
  // when another meeting stands there, otherwise as the confirmations say) and placed with its
  // hand-placed state. True when the base changed.
  bool Deposer(std::uint32_t rencontre, std::uint32_t place, IChangementRencontre* observateur);
  // The meeting given that length at minute p after a stretch: taken off, its length changed
  // and placed again with its state, in one transaction. True when the base changed.
  bool ChangerDuree(std::uint32_t rencontre, std::uint32_t place, std::uint32_t duree,
                    IChangementRencontre* observateur);

 private:
  IServicesRencontres& Servir();
  TNetBase* Base;
  IServicesRencontres* Services;
  TReglagesPlacementRencontre Reglages;
  std::uint32_t RencontreEvaluee = 0;
};

}  // namespace brevanor
