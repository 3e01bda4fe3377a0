#pragma once
// A sent-letters archive display of the tests: its combo item, grouping level, lines and
// period are given.
#include <vector>

#include "print/daily/ArchiveCourrierImp.h"

namespace brevanor::test {

class TFauxArchiveCourrier : public IArchiveCourrierImp {
 public:
  std::int32_t ElementDestinataires() const override { return Element; }
  std::int32_t NiveauCourant() const override { return Niveau; }
  std::int32_t NombreLignes() const override { return static_cast<std::int32_t>(Lignes.size()); }
  bool Ligne(std::int32_t p, TLigneArchiveCourrier& ligne) const override {
    if (p < 1 || p > NombreLignes()) return false;
    ligne = Lignes[static_cast<std::size_t>(p - 1)];
    return true;
  }
  std::string TextePeriode() const override { return Periode; }
  double DateDebut() const override { return 46027; }
  double DateFin() const override { return 46031; }

  // A letter to an invented recipient.
  static TLigneArchiveCourrier Lettre(std::string nom, std::string modele, bool existe = true) {
    return {3, std::move(nom), "Paul", 46028, std::move(modele), existe, "Absences", "3A", 1};
  }

  std::int32_t Element = 1, Niveau = 0;
  std::vector<TLigneArchiveCourrier> Lignes;
  std::string Periode;
};

}  // namespace brevanor::test
