/*
 * Finds or creates the automatic partitions of a class, each with two parts told apart by
 * generation values 1 and 2, and renames a partition whose name is reserved for them.
 * PartitionAutomatique writes those values and PartieDeDedoublement searches by them, so both must
 * keep the same convention.
 */
#include "forecast/preparation/PartiesPreparation.h"

#include "core/services/Qo.h"
#include "engine/constraints/complex/NommageRessources.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Partitions.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

// Genre 2 has one text for both parts; genres 3 and 4 have one for each. Another kind of base or
// genre gives an empty name.
std::string NomPartieAutomatique(TNetBase* base, std::uint8_t genre, bool premiere) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr) return {};
  const TypeInfosBase& infos = zok->Infos();
  switch (genre) {
    case 2: return LireChamp<ChampTexteNommage<1>>(infos);
    case 3: return premiere ? LireChamp<ChampTexteNommage<4>>(infos) : LireChamp<ChampTexteNommage<5>>(infos);
    case 4: return premiere ? LireChamp<ChampTexteNommage<2>>(infos) : LireChamp<ChampTexteNommage<3>>(infos);
    default: return {};
  }
}

std::uint32_t PartitionAutomatique(TNetBase* base, std::uint32_t classe, std::uint8_t genre) {
  if (base == nullptr || genre < 2 || genre > 4) return 0;
  // The search leaves the table's cursor on the partition found, so the cursor must be read before
  // anything else moves it.
  if (TPartition::PartitionDeGeneration(base, classe, genre))
    return static_cast<std::uint32_t>(TypeQo::ArticleCourant(TPartition::Table(base)->Curseur()));
  std::uint32_t partition = 0;
  const bool fait = EssayerDansTransaction(base, [&] {
    (void)CreerPartitionNomUnique(base, NomGenrePartitionAutomatique(base, genre), classe, genre, partition);
    for (const std::uint32_t valeur : {1u, 2u}) {
      std::uint32_t partie = 0;
      (void)CreerPartieNommee(base, NomPartieAutomatique(base, genre, valeur == 1), partition, partie);
      if (!ModifierGenerationPartie(base, partie, genre, valeur)) return false;
    }
    return true;
  });
  // partition may already hold a number when the transaction fails, hence the test on fait.
  return fait ? partition : 0;
}

std::uint32_t CreerPartieNommee(TNetBase* base, const std::string& nom, std::uint32_t partition, std::uint32_t& partie) {
  return CreerPartieNomUnique(base, nom, partition, partie, true);
}

// Returns the genre whose name was freed, or 0 when the name is not reserved or the change is
// refused. It tries the name with numbers from 1 and attempts the change once, with the first name
// the class does not use; a refusal does not lead to the next number. The refusal result passes to
// the caller through refus, or is released here when refus is null. If every number is taken, it
// throws.
std::uint8_t RenommerPartitionReservee(TNetBase* base, std::uint32_t partition, TResultatParCode** refus) {
  if (refus != nullptr) *refus = nullptr;
  const std::string nom = TPartition::GetNom(base, partition);
  const std::uint8_t genre = GenreDeNomPartition(base, nom);
  if (genre == 0) return 0;
  const std::uint32_t classe = TPartition::GetClasse(base, partition);
  for (std::uint32_t n = 1; n <= EssaisNommageMaximum; ++n) {
    const std::string essai = SuffixeNomUnique(nom + "_", n, false, LongueurNomPartitionNommage, false);
    if (TPartition::ChercherParNom(base, classe, essai)) continue;
    TResultatParCode* r = nullptr;
    const bool fait = TPartition::ModifierNom(base, partition, essai, &r);
    if (refus != nullptr) {
      *refus = r;
    } else {
      Liberer(r);
    }
    return fait ? genre : 0;
  }
  throw ENommageRessource(TexteNommagePartitions());
}

// Asking for a half can write to the base, since a missing partition is created on the way. 0
// means that this failed or that no part carries the value.
std::uint32_t PartieDeDedoublement(TNetBase* base, std::uint32_t classe, bool premiere) {
  const std::uint32_t partition = PartitionAutomatique(base, classe, 2);
  if (partition == 0) return 0;
  for (const std::uint32_t partie : TPartition::PartiesDePartition(base, partition))
    if (TAccesPartiesDeClasse::GetValeurGeneration(base, partie) == (premiere ? 1u : 2u)) return partie;
  return 0;
}

}  // namespace brevanor
