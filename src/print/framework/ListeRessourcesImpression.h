#pragma once
// The resources a print dialog prints: its list kind and the data choice of the print
// settings panel (0 selection, 1 extraction, 2 all) turned into (number, kind) pairs, the
// counts of each data choice and the detail texts shown under the choices.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/displays/models/ImprimableGroupesDeRessource.h"

namespace brevanor {

// Print resource kinds of the pairs.
inline constexpr std::uint8_t GenreImpProfesseur = 0, GenreImpGroupe = 1, GenreImpClasse = 2, GenreImpPartie = 3,
                              GenreImpSalle = 4, GenreImpEleve = 5, GenreImpResponsable = 7;

// Print list kinds: 1 and 7 the current display, 2 teachers, 3 classes and class parts,
// 4 students, 5 groups with their classes and class parts, 6 rooms, 17 guardians.
inline constexpr std::int32_t ChoixListeImpAffichage = 1, ChoixListeImpProfesseurs = 2, ChoixListeImpClasses = 3,
                              ChoixListeImpEleves = 4, ChoixListeImpGroupes = 5, ChoixListeImpSalles = 6,
                              ChoixListeImpAffichageBis = 7, ChoixListeImpResponsables = 17;

// Marks of a room entry.
inline constexpr std::uint8_t SalleImpGroupe = 0x02, SalleImpMembre = 0x04;

// One entry of a resource list in its list's order: its number, its print kind and, for a
// room, whether it is a room group or a member of one.
struct TEntreeRessourceImp {
  std::uint32_t Numero = 0;
  std::uint8_t Genre = 0;
  std::uint8_t Marques = 0;
  bool operator==(const TEntreeRessourceImp&) const = default;
};

// What the application gives: the resource lists of the list logic, built for a data choice
// in each list's current sort order (the students' list sorted on criterion 6 followed by its
// two current criteria), the resources of the active display and the current resource.
class ISourcesRessourcesImp {
 public:
  // The list of a print list kind 2 to 6 or 17 for a data choice.
  virtual std::vector<TEntreeRessourceImp> Liste(std::int32_t genreListe, std::uint8_t choix) = 0;
  // True when the active display shows several resources, with them in the display's order
  // (their print kinds).
  virtual bool RessourcesAffichage(std::vector<TEntreeRessourceImp>& ressources) = 0;
  // The application's current resource; false when there is none.
  virtual bool RessourceCourante(TEntreeRessourceImp& ressource) = 0;

 protected:
  ~ISourcesRessourcesImp() = default;
};

// The counts of one data choice; what each holds depends on the list kind.
struct NombresRessources {
  std::int32_t Nombre1 = 0, Nombre2 = 0, Nombre3 = 0;
  bool operator==(const NombresRessources&) const = default;
};
using TNombresParChoix = std::array<NombresRessources, 3>;

std::int32_t TotalRessources(const NombresRessources& n);

class TListeRessourcesImp {
 public:
  // Appends the pairs of the kind for the data choice; for kinds 1 and 7 the table may be none.
  static void RemplirTable(ISourcesRessourcesImp& sources, std::int32_t genreListe, std::uint8_t choix,
                           TTableRessourcesImp* table);
  static void CompterRessources(ISourcesRessourcesImp& sources, std::int32_t genreListe, bool partiesAPart,
                                TNombresParChoix& nombres);
  // Empty for 0; 1 and the singular; 2 or more and the plural.
  static std::string TexteNombre(std::int32_t nombre, std::string_view singulier, std::string_view pluriel);
  static void TextesDetail(const TNombresParChoix& nombres, std::uint8_t choix, std::int32_t genreListe,
                           std::array<std::string, 3>& textes);
  // The non-empty detail texts joined by the separator.
  static void TexteDetail(const TNombresParChoix& nombres, std::uint8_t choix, std::string& texte,
                          std::string_view separateur, std::int32_t genreListe);
};

}  // namespace brevanor
