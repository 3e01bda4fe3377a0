#pragma once
// The teacher list of the daily-life teachers displays, beside the absence grid: the teacher
// list logic over its own columns; the teachers picked there are the displays' selection. While
// it is installed the teacher lists are sorted by the name column; leaving gives them back
// their own sort.
#include <cstdint>
#include <vector>

#include "ui/sheets/members/ListesProfesseurs.h"

namespace brevanor {

inline constexpr const char* ClasseFicheListeAbsenceProfesseurs = "TFicheListeAbsenceProfesseurs";

// Its columns: civility (when asked), name, first name, occupation, free half-days,
// replacement status, first-period hours and gaps, with their widths and hints.
std::vector<TColonneListeMembre> ColonnesListeAbsenceProfesseurs(bool avecCivilite);

class TFicheListeAbsenceProfesseurs : public TFicheListe<TLogiqueProfesseurs> {
 public:
  TFicheListeAbsenceProfesseurs(TServicesFichesListes& services, TListeProfesseursCourante& etat);
  void Installer(QWidget* hote, std::uint16_t options) override;
  void Detacher() override;

 private:
  bool Installee = false;
  std::uint8_t CritereSauve = 0;
};

// The list registered with the teacher lists under its class name; withdrawn.
void InstallerListeProfesseursAbsents();
void RetirerListeProfesseursAbsents();

}  // namespace brevanor
