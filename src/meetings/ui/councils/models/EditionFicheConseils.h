#pragma once
// Changing the selected councils from the council card: a president, a convocation (student
// delegate, guardian, other participant) or a resource (teacher, room) added, replaced or
// removed in every selected council. The change runs in one frame: asked first, then council
// by council, each council's orders and its modification date in one transaction undone whole
// when an order is refused; a council where the element is busy at its time, or that does not
// hold the element replaced, is skipped; one message then counts the refused councils.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;
class TResultatParCode;

// What the frame asks of the windows; every answer has a "nothing" default.
struct IServicesEditionFicheConseils {
  virtual ~IServicesEditionFicheConseils() = default;
  // A Yes/Cancel question: true for Yes.
  virtual bool Confirmer(const std::string& texte) { (void)texte; return false; }
  virtual void Message(const std::string& texte) { (void)texte; }
  // Before the change: the floating cards hidden. After it: the councils selected again, the
  // card's contents recomputed and the displays refreshed.
  virtual void AvantChangement() {}
  virtual void ApresChangement(const std::vector<std::uint32_t>& conseils) { (void)conseils; }
  // Making the teacher mandatory needs f of the g councils un-placed: 0 stops, 1 goes on
  // un-placing them, 2 goes on in the other councils only.
  virtual int DemanderRendreObligatoire(const std::string& professeur, std::size_t g, std::size_t f) {
    (void)professeur, (void)g, (void)f;
    return 0;
  }
};

// What a per-council operation did with one council.
enum class TIssueConseil : std::uint8_t { Change, Ignore, Refuse };
using TOperationConseil = std::function<TIssueConseil(std::uint32_t conseil, TResultatParCode** refus)>;

struct TBilanEditionConseils {
  bool Confirme = false;
  std::uint32_t Changes = 0, Ignores = 0, Refuses = 0;
};

// The common frame: nothing without councils or without Yes; else the operation on each
// council in order, each in its own transaction with the council's modification date.
TBilanEditionConseils AppliquerAuxConseils(TNetBase* base, const std::vector<std::uint32_t>& conseils,
                                           const std::string& question, const TOperationConseil& operation,
                                           IServicesEditionFicheConseils& services);

// Two runs of places overlap.
constexpr bool PlagesSeChevauchent(std::uint32_t p1, std::uint32_t d1, std::uint32_t p2, std::uint32_t d2) {
  return p1 < p2 + d2 && p2 < p1 + d1;
}
// Busy at the council's time: the president presides, the participant is convoked to, the
// resource belongs to a placed council of the same session (the council itself included)
// overlapping it. False when the council is not placed.
bool PresidentOccupeAuConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t president);
bool ParticipantOccupeAuConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre, std::uint32_t participant);
bool RessourceOccupeeAuConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre, std::uint32_t ressource);

// The per-council operations. remplace: the element replaced (0 when adding); nouveau: the
// element put in (0 removes the one replaced).
// A president: adding to a council that has one replaces it there.
TIssueConseil ModifierPresidentConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t remplace,
                                       std::uint32_t nouveau, TResultatParCode** refus);
// A convocation of genre 2 (student), 3 (guardian) or 4 (other); students and guardians busy at
// the council's time are skipped.
TIssueConseil ModifierConvocationConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre,
                                         std::uint32_t remplace, std::uint32_t nouveau, TResultatParCode** refus);
// A teacher or a room over the whole year; adding a room to a council that has one replaces it
// there when several councils are changed (plusieurs). The replaced relation keeps its
// mandatory mark.
TIssueConseil ModifierRessourceConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre,
                                       std::uint32_t remplace, std::uint32_t nouveau, bool plusieurs,
                                       TResultatParCode** refus);

// A section's change of the selected councils (sections of the council card: 0 president,
// 2 teachers, 4 delegates, 5 parents, 6 others, 7 room): the elements chosen put in place of
// the one replaced (0: added), or the one replaced removed (no element chosen), asked with
// the section's question; a president takes the first chosen only.
std::string QuestionRubrique(std::uint8_t rubrique, bool ajout, std::size_t nombreChoisis);
std::string QuestionRetrait(std::uint8_t rubrique);
TBilanEditionConseils ModifierRubriqueConseils(TNetBase* base, const std::vector<std::uint32_t>& conseils,
                                               std::uint8_t rubrique, std::uint32_t remplace,
                                               const std::vector<std::uint32_t>& choisis,
                                               IServicesEditionFicheConseils& services);

// The teacher mandatory in the selected councils (none needing un-placing: nothing asked), or,
// when he already is somewhere (obligatoire), no longer mandatory in them, except where he is a
// main teacher of the council's class. The councils left in the selection in restants; the
// count of councils the order un-placed is shown ("Des conseils ont été dépositionnées. (n)").
struct TBilanObligatoire {
  bool Fait = false;
  std::uint32_t Depositionnes = 0;
  std::vector<std::uint32_t> Restants;
};
TBilanObligatoire BasculerProfesseurObligatoire(TNetBase* base, const std::vector<std::uint32_t>& conseils,
                                                std::uint32_t professeur, bool obligatoire,
                                                IServicesEditionFicheConseils& services);

}  // namespace brevanor
