/*
 * Turns the constraints of a nomination into occupation flags, reports which of them the teacher
 * would raise in the class's councils still to come, and carries the nomination out. The check and
 * the orders share one conversion, so both refuse a place on the same grounds. Without a council
 * table the check finds no problem and the nomination succeeds with nothing done.
 */
#include "meetings/councils/NominationConseils.h"

#include "meetings/councils/OccupationConseils.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/Transactions.h"

namespace brevanor {

std::uint8_t ContraintesOccupationNomination(std::uint32_t contraintes) {
  std::uint8_t flags = 0;
  if ((contraintes & NominationConseilsADepositionner) != 0) flags |= OccObligatoireAilleurs | OccIndisponible;
  if ((contraintes & NominationCoursObligatoire) != 0) flags |= OccCoursGenant;
  return flags;
}

std::uint32_t DrapeauxNominationDansConseils(TNetBase* base, std::uint32_t professeur, std::uint32_t classe,
                                             std::uint32_t contraintes) {
  std::uint32_t drapeaux = 0;
  if (TConseilDeClasse::Table(base) == nullptr) return 0;
  // Each flag is tested alone and as if the teacher already took part, so a council raising one
  // flag does not hide the other.
  for (const std::uint32_t conseil : TConseilDeClasse::ConseilsAVenirDeClasse(base, classe))
    for (const std::uint32_t d : {NominationConseilsADepositionner, NominationCoursObligatoire})
      if ((contraintes & d) != 0 &&
          PlaceRefuseeSiObligatoire(base, conseil, professeur, ContraintesOccupationNomination(d), true))
        drapeaux |= d;
  return drapeaux;
}

bool NommerProfesseurDansConseilsDeClasse(TNetBase* base, std::uint32_t professeur, std::uint32_t classe,
                                          std::uint32_t contraintes, std::uint32_t& depositionnes) {
  depositionnes = 0;
  if (TConseilDeClasse::Table(base) == nullptr) return true;
  TResultatParCode* refus = nullptr;
  std::uint32_t nombre = 0;
  const bool fait = EssayerDansTransaction(base, [&] {
    return RendreObligatoireProfesseurDansConseilsDeClasse(base, professeur, classe, true,
                                                           ContraintesOccupationNomination(contraintes), &refus, 0,
                                                           &nombre);
  });
  Liberer(refus);
  // The count leaves only on success: after a refusal depositionnes stays 0, whatever nombre had
  // reached.
  if (fait) depositionnes = nombre;
  return fait;
}

}  // namespace brevanor
