#pragma once
// Tables of week sets, one per item (per place of the grid, per course, per resource), and
// the small conversions of option sets and resource kinds that go with them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Comparaison.h"
#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

// Week sets with indexes from 0. An index outside the table raises EErreurEtendue; week
// numbers above 55 are never held (included: ignored; tested: absent).
class TTableauDomaine : public TObject {
  BV_CLASSE(TTableauDomaine)

 public:
  // That many empty week sets.
  explicit TTableauDomaine(std::int32_t nombre = 0);

  std::int32_t Nombre() const { return static_cast<std::int32_t>(Domaines.size()); }
  const TypeDomaineHebdomadaire& Domaine(std::int32_t index) const { return Domaines[Case(index)]; }
  void AffecterDomaine(std::int32_t index, const TypeDomaineHebdomadaire& domaine) { Domaines[Case(index)] = domaine; }

  // Every week set empty.
  void Vider();
  // Every week set becomes the given one.
  void Remplir(const TypeDomaineHebdomadaire& domaine);
  // Copies / intersects with the other's week sets over the common range of indexes.
  void Copier(const TTableauDomaine& autre);
  void Intersecter(const TTableauDomaine& autre);
  void AjouterSemaine(std::int32_t semaine, std::int32_t index) { Domaines[Case(index)].Inclure(semaine); }
  void AjouterDomaine(const TypeDomaineHebdomadaire& domaine, std::int32_t index);
  bool ContientSemaine(std::int32_t index, std::int32_t semaine) const { return Domaines[Case(index)].Contient(semaine); }

 private:
  std::size_t Case(std::int32_t index) const;

  std::vector<TypeDomaineHebdomadaire> Domaines;
};

// The set of frequency and place choices of a course, in one byte.
using TypeChoixFrequencePlace = std::uint8_t;

class TMethodesChoixFrequencePlace : public TClasseNonInstanciable {
  BV_CLASSE(TMethodesChoixFrequencePlace)

 public:
  // The integer under which orders store the set (its byte value), and back (the low byte).
  static std::int32_t EnEntier(TypeChoixFrequencePlace choix) { return choix; }
  static TypeChoixFrequencePlace DepuisEntier(std::int32_t entier) { return static_cast<TypeChoixFrequencePlace>(entier); }
  // Keeps the codes 1 and 2; any other code becomes 0.
  static std::int32_t Normaliser(std::int32_t code) { return code == 1 || code == 2 ? code : 0; }
};

// The set of diagnostics of a class council, in one byte.
using TypeDiagnosticsConseil = std::uint8_t;

class TMethodesDiagnosticsConseil : public TClasseNonInstanciable {
  BV_CLASSE(TMethodesDiagnosticsConseil)

 public:
  static std::int32_t EnEntier(TypeDiagnosticsConseil diagnostics) { return diagnostics; }
  static TypeDiagnosticsConseil DepuisEntier(std::int32_t entier) { return static_cast<TypeDiagnosticsConseil>(entier); }
};

// Grid kinds (1 teacher, 2 group, 3 class, 4 class part, 5 room) and resource kinds
// (0 teacher, 1 group, 2 class, 3 class part, 4 room).
// The resource kind of a grid kind 2 to 5; any other kind gives 0, the teacher kind.
std::uint8_t GenreGrilleVersGenreRessource(std::uint8_t genre);
// The grid kind of a resource kind 0 to 4; any other kind gives 0.
std::uint8_t GenreRessourceVersGenreGrille(std::uint8_t genre);
// A kind of 0 to 5 to 1 to 6; any other kind gives 0.
std::uint8_t GenreEtenduVersGenreGrille(std::uint8_t genre);

// From position (counted from 1): skips the separators, answers in mot the text up to the
// next separator or the end, and moves position just after that separator (the end
// counting as one). When only separators remain, mot is empty and position just after
// them. A position below 1 counts as 1.
void ExtraireMot(std::string_view texte, char separateur, std::int32_t& position, std::string& mot);

}  // namespace brevanor
