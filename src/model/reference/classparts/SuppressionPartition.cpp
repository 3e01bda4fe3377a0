/*
 * Deletes the current partition of a base on the user's command. SupprimerPartition asks the
 * service of the base number which references hold the partition, then either confirms and runs
 * the deletion or shows a refusal composed of one reason per reference kind. The services live in
 * the application context by base number; InstallerSuppressionPartitionBase puts an adapter over
 * the partition table there unless one is already set. The adapter keeps the context and the base
 * number rather than the base, and looks the base up again in its calls, so that a base no longer
 * found gives 0, an empty name or false.
 */
#include "model/reference/classparts/SuppressionPartition.h"

#include <map>
#include <memory>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Partitions.h"
#include "model/settings/ChaineComposee.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TSuppressionPartitionContexte = TEtatsParBase<TServicesSuppressionPartition>;
// The address of this constant, not its value, is passed as the key of the services' state. The
// adapters' state has its own constant, so the two stay apart in the same context.
const char suppressionPartitionCle = 0;

std::string suppressionPartitionTexte(std::string_view cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

// The partition table of the base: the current partition is its current record, the one the
// class-parts window stands on.
class TPartitionsSuppressionBase final : public IPartitionsSuppression {
 public:
  // The context is held by reference and must outlive the adapter.
  TPartitionsSuppressionBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  // Only the references by class parts are ever found: the partition has parts.
  std::uint8_t ChercherReferencesPartition(std::uint8_t genres) override {
    TNetBase* base = Base();
    const std::uint32_t partition = PartitionCourante();
    if (base == nullptr || partition == 0) return 0;
    // Kind 3 gives the mask 1 << 3 = 8. A request of 0b1001 contains it and goes on to the class
    // parts; a request of 0b0001 answers 0 without looking at them.
    const std::uint8_t parties = 1u << ReferencePartitionParPartiesDeClasse;
    if ((genres & parties) == 0) return 0;
    return TPartition::Utilisations(base, partition, UtilisationPartitionAvecParties) != 0 ? parties : 0;
  }
  std::string NomPartitionCourante(std::int32_t option) override {
    TNetBase* base = Base();
    return base != nullptr ? TPartition::GetNomFormate(base, PartitionCourante(), option) : std::string();
  }
  std::uint32_t PartitionCourante() override {
    TNetBase* base = Base();
    TNetGenre* t = base != nullptr ? TPartition::Table(base) : nullptr;
    if (t == nullptr || t->Curseur() == nullptr) return 0;
    const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
    // A current number that the table does not hold counts as no selection, so the other methods
    // have only 0 to test.
    return TPartition::Existe(base, n) ? n : 0;
  }
  bool ExecuterSuppressionPartition(std::uint32_t partition, std::uint8_t mode) override {
    TNetBase* base = Base();
    if (base == nullptr || partition == 0) return false;
    IRessourcesClasses* classes = RessourcesClasses(base);
    TResultatParCode* resultat = nullptr;
    // Without class resources the pupils flag is passed as false.
    const bool fait = TPartition::Supprimer(base, partition, classes != nullptr && classes->GereEleves(), false,
                                            &resultat, mode);
    // The result is released whatever the outcome, so the caller learns only whether the order
    // succeeded, not why it failed.
    Liberer(resultat);
    return fait;
  }

 private:
  // A base without a partition table is treated like a missing base, which lets the callers make a
  // single null test.
  TNetBase* Base() const {
    TNetBase* base = Contexte.BaseExistante(Numero);
    return base != nullptr && TPartition::Table(base) != nullptr ? base : nullptr;
  }
  TContexteApplication& Contexte;
  std::int32_t Numero;
};
using TPartitionsSuppressionEtat = TEtatsParBase<std::unique_ptr<TPartitionsSuppressionBase>>;
const char partitionsSuppressionCle = 0;

}  // namespace

void InstallerSuppressionPartitionBase(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  TServicesSuppressionPartition& services = ServicesSuppressionPartition(contexte, base->GetNumero());
  // A service already present is kept, so a second call changes nothing and a caller's own
  // implementation has priority if it is set first.
  if (services.Partitions != nullptr) return;
  // The per-base state owns the adapter through its unique_ptr, while services.Partitions is a
  // plain pointer to it.
  InstallerServiceParBase(TPartitionsSuppressionEtat::Obtenir(contexte, &partitionsSuppressionCle, base->GetNumero()), services.Partitions, contexte,
                          base->GetNumero());
}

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
    // Only the answer 6, the user's Yes, leads to the deletion; any other answer returns false
    // with the partition untouched.
    if (AfficherMessageDonnees(&contexte, question, GenreMessageInformation, 1 | 2) != 6) return false;
    return partitions->ExecuterSuppressionPartition(partitions->PartitionCourante(), 0);
  }
  TypeChaineComposee chaine;
  (void)InitialiserChaineComposee(
      suppressionPartitionTexte("WinAffPartitionSuppressionImpossibleUnePartitionUnReferencement_S"),
      suppressionPartitionTexte("WinAffPartitionSuppressionImpossibleUnePartitionDeuxReferencements_S"),
      suppressionPartitionTexte("WinAffPartitionSuppressionImpossibleUnePartitionTroisReferencements_S"), chaine);
  // The reasons are added in ascending order of kind. With references = 8, only genre 3 passes the
  // test (8 & 1 << 3), so the text gets one reason.
  for (std::uint8_t genre = 0; genre <= 3; ++genre)
    if ((references & (1u << genre)) != 0) AjouterElementChaineComposee(RaisonRefusPartition(genre), chaine);
  // The composed text is itself a pattern: the name, here without its class, is filled in once the
  // reasons are in place.
  const std::string texte = Formater(ChaineComposee(chaine), {partitions->NomPartitionCourante(0)});
  (void)AfficherMessageDonnees(&contexte, texte, GenreMessageInformation, BoutonsMessageOk,  // only Ok
                               suppressionPartitionTexte("WinAffProfesseurSuppressionImpossible"));
  return false;
}

}  // namespace brevanor
