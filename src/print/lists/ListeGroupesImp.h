#pragma once
// The group list print: its dialog, its printed columns (name, headcounts, level, occupation,
// calendar), the rows of groups with their component classes and parts under them, and the
// name cell (a part's partition mark, a class indented, a group without component in red).
#include <array>
#include <cstdint>
#include <vector>

#include "print/lists/ListesSourcesImp.h"
#include "ui/resources/models/ListeGroupes.h"

namespace brevanor {

struct TLigneColonnesGroupesImp {
  TLigneValeurGroupe Valeur;
  // The group display lists the components; the partition selected in the program.
  bool ComposantesAffichees = false;
  std::uint32_t PartitionCourante = 0;
};

inline constexpr std::size_t NombreColonnesListeGroupes = 7;
extern const std::array<TColonneListeRessource<TLigneColonnesGroupesImp>, NombreColonnesListeGroupes>
    ColonnesListeGroupes;
extern const TDeclarationListeRessource DeclarationListeGroupes;

// The values of a group row: its kind (1 group, 2 class, 3 part), its mark colour (0 none) and
// the red name of a group without component.
enum : std::size_t { ValeurGroupeGenre, ValeurGroupeMarque, ValeurGroupeRouge, NombreValeursGroupe };

struct TOptionsListeGroupesImp {
  bool VieScolaire = false;           // the school-life switch: the computed headcounts exist
  bool ComposantesAffichees = false;  // the group display lists the components
  std::uint32_t PartitionCourante = 0;
};

// The options as the program gives them (the group display's components, its partition).
inline TOptionsListeGroupesImp OptionsListeGroupesProgramme(const TEtatProgrammeListesImp& etat) {
  return {etat.VieScolaire, etat.ComposantesAffichees, etat.PartitionCourante};
}

// The plain headcount without the school-life switch, the entered and computed ones with it.
bool ColonneGroupeImprimee(const TOptionsListeGroupesImp& options, std::string_view identifiant);

// One row per group, class or part of the entries (kinds 1, 2, 3), in order.
std::vector<TLigneListeRessource> LignesListeGroupes(TNetBase* base, IServicesListeGroupes* services,
                                                     const TOptionsListeGroupesImp& options,
                                                     const std::vector<TEntreeRessourceImp>& entrees);

TImprimableListeRessources& CreerImprimableListeGroupes(TRapport& rapport, IListeParametrable& liste,
                                                        ICatalogueColonnes& catalogue, std::uint8_t mode,
                                                        const TOptionsListeGroupesImp& options);

class TContenuListeGroupesImp : public TContenuListeSourcesImp {
 public:
  TContenuListeGroupesImp(TNetBase* base, ISourcesRessourcesImp& sources, IServicesListeGroupes* services,
                          TOptionsListeGroupesImp options)
      : TContenuListeSourcesImp(sources, ChoixListeImpGroupes), Base(base), Services(services), Options(options) {}
  void PreparerColonnes(ICatalogueColonnes&, std::uint8_t, bool) override {}
  TImprimableListeRessources& CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                              ICatalogueColonnes& catalogue, std::uint8_t mode) override {
    return CreerImprimableListeGroupes(rapport, liste, catalogue, mode, Options);
  }
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override {
    return LignesListeGroupes(Base, Services, Options, Entrees(choix));
  }

 private:
  TNetBase* Base;
  IServicesListeGroupes* Services;
  TOptionsListeGroupesImp Options;
};

}  // namespace brevanor
