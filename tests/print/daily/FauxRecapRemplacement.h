#pragma once
// A replacements summary of the tests: each teacher's replacements are given; a computation
// lists, for each teacher asked that has some, its total line then its replacements, and sums
// the columns.
#include <map>
#include <vector>

#include "print/daily/RecapRemplacementsImp.h"

namespace brevanor::test {

class TFauxRecapRemplacement : public IRecapitulatifRemplacement {
 public:
  double PremiereDate() const override { return Premiere; }
  double DerniereDate() const override { return Derniere; }
  std::int32_t NiveauDetail() const override { return Niveau; }
  void Calculer(const std::vector<std::uint32_t>& professeurs, std::int32_t niveau) override {
    Calculs.push_back({professeurs, niveau});
    Lignes.clear();
    Somme = {};
    for (std::uint32_t p : professeurs) {
      const auto it = Remplacements.find(p);
      if (it == Remplacements.end() || it->second.empty()) continue;
      TLigneRecapRemplacement total;
      total.Professeur = p;
      total.Total = true;
      for (const TLigneRecapRemplacement& r : it->second)
        for (std::size_t k = 0; k < NombreDureesRemplacement; ++k) total.Durees[k].Ajouter(r.Durees[k]);
      for (std::size_t k = 0; k < NombreDureesRemplacement; ++k) Somme[k].Ajouter(total.Durees[k]);
      Lignes.push_back(total);
      for (TLigneRecapRemplacement r : it->second) {
        r.Professeur = p;
        Lignes.push_back(r);
      }
    }
  }
  std::int32_t NombreLignes() const override { return static_cast<std::int32_t>(Lignes.size()); }
  bool Ligne(std::int32_t n, TLigneRecapRemplacement& ligne) const override {
    if (n < 1 || n > NombreLignes()) return false;
    ligne = Lignes[static_cast<std::size_t>(n - 1)];
    return true;
  }
  TDureesRemplacement Totaux() const override { return Somme; }
  void ActualiserAffichage() override { ++Actualisations; }

  // One replacement of the given minutes under each type (P1, P2, Etab, Autre), the total their
  // sum and the weighted total as given.
  static TLigneRecapRemplacement Remplacement(std::string place, std::array<int, 4> minutes, int ponderees,
                                              std::string matiere = "MATHS") {
    TLigneRecapRemplacement r;
    r.Place = std::move(place);
    r.MatiereRemplacant = matiere;
    r.MatiereRemplace = "FRANCAIS";
    r.ProfesseursRemplace = "DURAND J.";
    r.ClassesRemplace = "6A";
    r.SallesRemplace = "S12";
    r.Ponderation = "Normale";
    int total = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      r.Durees[k] = TDuree(minutes[k] / 1440.0);
      total += minutes[k];
    }
    r.Durees[4] = TDuree(total / 1440.0);
    r.Durees[5] = TDuree(ponderees / 1440.0);
    return r;
  }

  double Premiere = 0, Derniere = 0;
  std::int32_t Niveau = 1;
  std::map<std::uint32_t, std::vector<TLigneRecapRemplacement>> Remplacements;
  std::vector<TLigneRecapRemplacement> Lignes;
  TDureesRemplacement Somme{};
  std::vector<std::pair<std::vector<std::uint32_t>, std::int32_t>> Calculs;
  int Actualisations = 0;
};

}  // namespace brevanor::test
