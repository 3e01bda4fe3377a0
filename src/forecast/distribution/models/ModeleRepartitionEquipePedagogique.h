#pragma once
// The teaching team of one class, without a widget: one row per distribution service of the
// class with its subject, the subject's election mode for the class, the teacher, the
// discipline and the hours; a subject with several services gets a subtotal row heading its
// block; the class total. Sorted on one of its five columns, a subject's block moving whole
// with the value its subtotal row gets by the column's rule. Read-only.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;

inline constexpr std::size_t NombreColonnesEquipePedagogique = 5;

struct TLigneEquipePedagogique {
  std::uint32_t Service = 0;  // 0 on a subject's subtotal row
  std::uint32_t Matiere = 0;
  std::int32_t RangMatiere = 0;
  std::int64_t ValeurTri = 0;
  bool MatierePartagee = false;  // every row of a subject with several services
  double Heures = 0;              // in days
  std::uint8_t Modalite = 0;      // 1 to 5
  std::string Textes[NombreColonnesEquipePedagogique];
};

class TModeleRepartitionEquipePedagogique {
 public:
  TModeleRepartitionEquipePedagogique(TContexteApplication& contexte, std::int32_t numeroBase);

  // The rows of the class rebuilt (0: none, the rows kept as they are and false).
  bool Actualiser(std::uint32_t classe);
  // The sort column (from 1; "1" the subject): the values computed again, the rows kept.
  void Trier(std::int32_t colonne);

  TNetBase* Base() const;
  std::uint32_t Classe = 0;
  std::int32_t ColonneTri = 1;
  std::vector<TLigneEquipePedagogique> Lignes;  // in display order
  double Total = 0;
  std::string TexteTotal;  // "FicAffRepartitionEquipePedagogiqueTotal" and the class total

 private:
  void CalculerTri(TNetBase* base);
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

}  // namespace brevanor
