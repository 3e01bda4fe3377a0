#pragma once
// The chosen resources of a print: the print dialogs give them to their printables through
// TTableRessourcesImp.
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace brevanor {

// Print resource kinds: 0 teacher, 1 group, 2 class, 3 class part, 4 room, 5 student,
// 7 guardian.
// The chosen (resource number, print kind) pairs of a print, in the order they were added.
class TTableRessourcesImp {
 public:
  // The growth step is the room made for that many more pairs whenever the table is full.
  explicit TTableRessourcesImp(std::int32_t pas = 16) : Pas(pas > 0 ? static_cast<std::size_t>(pas) : 1) {}
  virtual ~TTableRessourcesImp() = default;
  void Ajouter(std::uint32_t numero, std::uint8_t genre) {
    if (Paires.size() == Paires.capacity()) Paires.reserve(Paires.size() + Pas);
    Paires.emplace_back(numero, genre);
  }
  void AjouterTable(const TTableRessourcesImp& autre) {
    std::vector<std::pair<std::uint32_t, std::uint8_t>> p;
    autre.CopierVers(p);
    for (const auto& [n, g] : p) Ajouter(n, g);
  }
  // Every number of the list with the kind, in the list's order.
  void AjouterNumeros(const std::vector<std::uint32_t>& numeros, std::uint8_t genre) {
    for (std::uint32_t n : numeros) Ajouter(n, genre);
  }
  // Keeps the first occurrence of each pair, the others in their order.
  void SansDoublons() {
    std::set<std::pair<std::uint32_t, std::uint8_t>> vus;
    std::erase_if(Paires, [&vus](const auto& p) { return !vus.insert(p).second; });
  }
  void Vider() { Paires.clear(); }
  std::int32_t Nombre() const { return static_cast<std::int32_t>(Paires.size()); }
  // The index is below the count.
  std::uint32_t GetNumero(std::int32_t i) const { return Paires.at(static_cast<std::size_t>(i)).first; }
  std::uint8_t GetGenre(std::int32_t i) const { return Paires.at(static_cast<std::size_t>(i)).second; }
  virtual void CopierVers(std::vector<std::pair<std::uint32_t, std::uint8_t>>& paires) const { paires = Paires; }

 private:
  std::size_t Pas;
  std::vector<std::pair<std::uint32_t, std::uint8_t>> Paires;
};

}  // namespace brevanor
