#pragma once
// The room list print: its dialog, its six printed columns (name, site, capacity, occurrences,
// occupation, information), the name cell (a room group in bold, a room of a group indented by
// its depth in italic, bold italic when it is itself a group inside a group), its rows for the
// existing rooms of a data choice, and the depth of a room among the room groups.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "print/lists/ListesSourcesImp.h"
#include "ui/resources/models/ListeSalles.h"

namespace brevanor {

inline constexpr std::size_t NombreColonnesListeSalles = 6;
extern const std::array<TColonneListeRessource<TLigneColonnesSalles>, NombreColonnesListeSalles> ColonnesListeSalles;
extern const TDeclarationListeRessource DeclarationListeSalles;

// The values of a room row: a room group, a member of a group, its depth.
enum : std::size_t { ValeurSalleGroupe, ValeurSalleMembre, ValeurSalleProfondeur, NombreValeursSalle };

// The number of room groups above the room, following each group's own group; the walk stops
// at a group met already (a damaged base) and after ProfondeurMaxSalles levels.
inline constexpr std::int32_t ProfondeurMaxSalles = 16;
std::int32_t ProfondeurSalle(TNetBase* base, std::uint32_t salle);
// The same walk over the group that holds each room (0: none).
std::int32_t ProfondeurSalle(std::uint32_t salle, const std::function<std::uint32_t(std::uint32_t)>& groupeDe);

// One row per existing room, in order; the others are left out.
std::vector<TLigneListeRessource> LignesListeSalles(TNetBase* base, ISourcesListeSalles* sources,
                                                    const std::vector<std::uint32_t>& salles);

// The room list dialog's contents over the program's room list.
class TContenuListeSallesImp : public TContenuListeSourcesImp {
 public:
  TContenuListeSallesImp(TNetBase* base, ISourcesRessourcesImp& sources, ISourcesListeSalles* salles)
      : TContenuListeSourcesImp(sources, ChoixListeImpSalles), Base(base), Salles(salles) {}
  void PreparerColonnes(ICatalogueColonnes&, std::uint8_t, bool) override {}
  TImprimableListeRessources& CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                              ICatalogueColonnes& catalogue, std::uint8_t mode) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;

 private:
  TNetBase* Base;
  ISourcesListeSalles* Salles;
};

}  // namespace brevanor
