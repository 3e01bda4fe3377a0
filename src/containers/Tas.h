#pragma once
// Binary heap of (priority, value) entries: the smallest priority comes out first, or the
// largest with OrdreDecroissant; equal priorities come out by ascending value.
#include <cstdint>

#include "core/objects/Classe.h"

namespace brevanor {

class TTas : public TObject {
  BV_CLASSE(TTas)

 public:
  static constexpr std::int32_t EntreesParBloc = 64;

  struct TEntree {
    std::int32_t Priorite;
    std::uint32_t Valeur;
  };

  explicit TTas(bool ordreDecroissant = false) : OrdreDecroissant(ordreDecroissant) {}
  ~TTas() override;

  // Frees the block: no entry, no block.
  void Vider();
  void Ajouter(std::int32_t priorite, std::uint32_t valeur);
  bool NonVide() const { return Nombre != 0; }
  // Value and priority of the first entry; 0 when empty.
  std::uint32_t Sommet() const { return Nombre != 0 ? Elements[0].Valeur : 0; }
  std::int32_t PrioriteSommet() const { return Nombre != 0 ? Elements[0].Priorite : 0; }
  // Removes the first entry and answers its value; 0 and no change when empty.
  std::uint32_t Extraire();

  std::int32_t GetNombre() const { return Nombre; }
  std::int32_t GetBlocs() const { return Blocs; }
  bool GetOrdreDecroissant() const { return OrdreDecroissant; }

 private:
  bool Precede(const TEntree& a, const TEntree& b) const {
    if (a.Priorite != b.Priorite) return OrdreDecroissant ? a.Priorite > b.Priorite : a.Priorite < b.Priorite;
    return a.Valeur < b.Valeur;
  }
  void ChangerBlocs(std::int32_t blocs);
  // Entry at a 1-based position.
  TEntree& A(std::int32_t position) { return Elements[position - 1]; }

  bool OrdreDecroissant = false;
  std::int32_t Nombre = 0;
  std::int32_t Blocs = 0;
  TEntree* Elements = nullptr;
};

}  // namespace brevanor
