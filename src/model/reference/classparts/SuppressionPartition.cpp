#include "model/reference/classparts/SuppressionPartition.h"

#include <map>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/settings/ChaineComposee.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

using TSuppressionPartitionContexte = TEtatsParBase<TServicesSuppressionPartition>;
const char suppressionPartitionCle = 0;

std::string suppressionPartitionTexte(std::string_view cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

}  // namespace

TServicesSuppressionPartition& ServicesSuppressionPartition(TContexteApplication& contexte,
                                                            std::int32_t numeroBase) {
  return TSuppressionPartitionContexte::Obtenir(contexte, &suppressionPartitionCle, numeroBase);
}

std::string RaisonRefusPartition(std::uint8_t genre) {
  if (genre != ReferencePartitionParPartiesDeClasse) return {};
  return suppressionPartitionTexte("WinAffPartitionRefPartitionSuppressionPartieDeClasseImpossible");
}

bool SupprimerPartition(TContexteApplication& contexte, std::int32_t numeroBase) {
  const TServicesSuppressionPartition& services = ServicesSuppressionPartition(contexte, numeroBase);
  IPartitionsSuppression* partitions = services.Partitions;
  if (partitions == nullptr) return false;
  // Kinds 0 and 3.
  const std::uint8_t references = partitions->ChercherReferencesPartition(0b1001);
  if (references == 0) {
    const std::string question =
        Formater(suppressionPartitionTexte("WinAffPartitionConfirmationSuppressionUnePartition_S"),
                 {partitions->NomPartitionCourante(1)});
    if (AfficherMessageDonnees(&contexte, question, GenreMessageInformation, 1 | 2) != 6) return false;
    return partitions->ExecuterSuppressionPartition(partitions->PartitionCourante(), 0);
  }
  TypeChaineComposee chaine;
  (void)InitialiserChaineComposee(
      suppressionPartitionTexte("WinAffPartitionSuppressionImpossibleUnePartitionUnReferencement_S"),
      suppressionPartitionTexte("WinAffPartitionSuppressionImpossibleUnePartitionDeuxReferencements_S"),
      suppressionPartitionTexte("WinAffPartitionSuppressionImpossibleUnePartitionTroisReferencements_S"), chaine);
  for (std::uint8_t genre = 0; genre <= 3; ++genre)
    if ((references & (1u << genre)) != 0) AjouterElementChaineComposee(RaisonRefusPartition(genre), chaine);
  const std::string texte = Formater(ChaineComposee(chaine), {partitions->NomPartitionCourante(0)});
  (void)AfficherMessageDonnees(&contexte, texte, GenreMessageInformation, BoutonsMessageOk,  // only Ok
                               suppressionPartitionTexte("WinAffProfesseurSuppressionImpossible"));
  return false;
}

}  // namespace brevanor
