#pragma once
// The establishment choice list's model: the establishments of the base in their rank order
// (index 3), the texts of its two columns and their titles, the establishment chosen, and when
// its OK button is enabled (an establishment preselected, or a row selected).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;

using TTraductionEtablissements = std::function<std::string(std::string_view cle)>;

class TListeEtablissements {
 public:
  static constexpr int LargeurNumeroRNE = 100, LargeurNom = 365;
  explicit TListeEtablissements(TNetBase* base);

  int NombreLignes() const { return static_cast<int>(Etablissements.size()); }
  // The establishment of a row (from 1); 0 when none.
  std::uint32_t EtablissementDeLigne(int ligne) const;
  // The row (from 1) of an establishment; 0 when it is not listed.
  int LigneDEtablissement(std::uint32_t etablissement) const;
  // Column 0 the national number; column 1 the kind's label, a space and the name.
  std::string TexteCellule(int colonne, int ligne) const;
  // "FicListeEtablissementNumeroRNE", "FicListeEtablissementNom".
  static std::string TitreColonne(int colonne, const TTraductionEtablissements& tr);

  // FormShow: OK enabled only with an establishment preselected; its row then selected.
  bool ValiderActifALOuverture() const { return Preselection != 0; }
  int LignePreselectionnee() const { return LigneDEtablissement(Preselection); }
  // The establishment of the first selected row becomes the choice; false when there is none.
  bool Choisir(int premiereLigneSelectionnee);

  std::uint32_t Preselection = 0;
  std::uint32_t Choisi = 0;  // 0 while none is chosen

 private:
  TNetBase* Base;
  std::vector<std::uint32_t> Etablissements;  // by row, rank order
};

}  // namespace brevanor
