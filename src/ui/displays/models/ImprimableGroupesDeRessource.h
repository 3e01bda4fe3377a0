#pragma once
// The print of groups and components: one list source per chosen resource of the print (its
// groups, each with its components) and the layout of the five columns (group, class,
// partition, part, headcount). The print dialogs give the chosen resources through
// TTableRessourcesImp; the printed lists give the drawing context and the column table.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/displays/models/GroupesDeRessource.h"

namespace brevanor {

class TNetBase;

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

// What the print's drawing context gives the layout: a text's width on its canvas and the
// printable's cell margins in pixels (sides 0 left, 2 right).
class IContexteDessinImpression {
 public:
  virtual ~IContexteDessinImpression() = default;
  virtual int LargeurTexte(const std::string& texte) = 0;
  virtual int MargeEnPixels(std::uint8_t cote) = 0;
};

// The columns of the current list: emptied, added (kind, width or weight, flags), then the
// proportional ones given their weight's share of the width the fixed ones leave (true when
// there are proportional columns).
inline constexpr std::uint8_t ColonneImpProportionnelle = 1;
class IColonnesImprimableListe {
 public:
  virtual ~IColonnesImprimableListe() = default;
  virtual void Vider() = 0;
  virtual void AjouterColonne(std::uint8_t genre, int largeur, std::uint8_t drapeaux) = 0;
  virtual bool RepartirLargeurs() = 0;
};

// The flags of a list source: 4 by default, 0 when page breaks may not come early.
inline constexpr std::uint8_t DrapeauxListeImpParDefaut = 4;

class TImprimableGroupeEtComposante {
 public:
  explicit TImprimableGroupeEtComposante(TNetBase* base) : Base(base) {}

  // Set by the creator: the mode, the period and the chosen resources (not owned).
  void Preparer(std::uint8_t mode, std::uint32_t periode, const TTableRessourcesImp* ressources);
  bool AutoriserSautPageAnticipe = false;  // the list options' early page breaks

  struct TSource {
    std::unique_ptr<TListeGroupeDeRessource> Liste;
    std::uint8_t Drapeaux = DrapeauxListeImpParDefaut;
  };
  // The sources emptied, then one list per chosen pair (its kind as a genre: 1 to 4 kept, any
  // other a teacher), each on its first group.
  void Commencer();
  // The five columns: group, class, partition and part sharing the width, the headcount as wide
  // as "9999999" with the cell margins.
  bool PreparerColonnes(IContexteDessinImpression& contexte, IColonnesImprimableListe& colonnes) const;

  const std::vector<TSource>& Sources() const { return ListesSources; }

 private:
  TNetBase* Base;  // not owned
  std::uint8_t Mode = ModeGroupesProfesseurs;
  std::uint32_t Periode = 0;
  const TTableRessourcesImp* Ressources = nullptr;  // not owned
  std::vector<TSource> ListesSources;
};

}  // namespace brevanor
