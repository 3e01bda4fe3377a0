#pragma once
// What the class, group and room list prints share: their resources come from the resource
// lists of the program (a print list kind and a data choice, in each list's order), their
// counts are the sums of each data choice's counts, and a member's dialog is refused by the
// counts of the "all" choice.
#include <array>
#include <cstdint>
#include <vector>

#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/ListesRessources.h"

namespace brevanor {

class TNetBase;

// The counts of the three data choices of a print list kind, each the sum of its counts.
std::array<std::uint32_t, 3> ComptesListeSources(ISourcesRessourcesImp& sources, std::int32_t genreListe);

// Whether the base holds no teacher but its two default records, no class, no group, no room but
// the table's default record: the dialogs that print them refuse to open.
bool AucunProfesseurImp(TNetBase* base);
bool AucuneClasseImp(TNetBase* base);
bool AucunGroupeImp(TNetBase* base);
bool AucuneSalleImp(TNetBase* base);

// What the class and group lists read of the program when they open: the school-life switch,
// whether the class display lists the classes' parts and the group display their components,
// and the partition selected in the program.
struct TEtatProgrammeListesImp {
  bool VieScolaire = false;
  bool PartiesAffichees = false;
  bool ComposantesAffichees = false;
  std::uint32_t PartitionCourante = 0;
};

// The computed headcounts of classes and parts exist when the base manages students and the
// school-life switch is on; those of groups with the switch alone.
bool EffectifsCalculesClassesImp(TNetBase* base, const TEtatProgrammeListesImp& etat);

// The contents of a member whose resources come from the program's resource lists.
class TContenuListeSourcesImp : public IContenuListeRessource {
 public:
  TContenuListeSourcesImp(ISourcesRessourcesImp& sources, std::int32_t genreListe)
      : Sources(sources), GenreListe(genreListe) {}
  std::array<std::uint32_t, 3> Comptes() override { return ComptesListeSources(Sources, GenreListe); }
  // Each choice's counts as "n word" texts joined by three spaces.
  std::array<std::string, 3> TextesDetail() override;
  // The entries of a data choice (a choice outside 0 to 2 reads as all).
  std::vector<TEntreeRessourceImp> Entrees(std::int32_t choix);

 protected:
  ISourcesRessourcesImp& Sources;
  std::int32_t GenreListe;
};

}  // namespace brevanor
