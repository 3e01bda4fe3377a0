#pragma once
#include <QPoint>

class QAction;
class QMenu;
#include <functional>
// The teacher list of the daily-life teachers displays, beside the absence grid: the teacher
// list logic over its own columns; the teachers picked there are the displays' selection. While
// it is installed the teacher lists are sorted by the name column; leaving gives them back
// their own sort.
#include <cstdint>
#include <string>
#include <vector>

#include "daily/windows/models/ListeProfesseursAbsentsMenus.h"
#include "model/absences/OrdresAbsences.h"
#include "ui/sheets/members/ListesProfesseurs.h"

namespace brevanor {

inline constexpr const char* ClasseFicheListeAbsenceProfesseurs = "TFicheListeAbsenceProfesseurs";

// Its columns: civility (when asked), name, first name, occupation, free half-days,
// replacement status, first-period hours, gaps, family and councils, with their widths and hints.
std::vector<TColonneListeMembre> ColonnesListeAbsenceProfesseurs(bool avecCivilite);

// While installed it is the base's teacher display of the absences: the deletion of the
// selected teachers' absences reads its selection and asks its confirmation.
class TFicheListeAbsenceProfesseurs : public TFicheListe<TLogiqueProfesseurs>, public IAffichageAbsencesProfesseurs {
 public:
  TFicheListeAbsenceProfesseurs(TServicesFichesListes& services, TListeProfesseursCourante& etat);
  ~TFicheListeAbsenceProfesseurs() override;
  void Installer(QWidget* hote, std::uint16_t options) override;
  void Detacher() override;

  std::vector<std::uint32_t> ProfesseursSelectionnes() override {
    return TFicheListe<TLogiqueProfesseurs>::ProfesseursSelectionnes();
  }
  bool Confirmer(const std::string& texte) override;
  void ActualiserAffichages() override { TFicheListe<TLogiqueProfesseurs>::ActualiserAffichages(); }
  // The base manages civilities: the list then opens on a civility column (by default the
  // running program's base setting).
  std::function<bool()> AvecCivilite;
  // The menu of the council session periods opened at a point of the screen under the title of
  // the councils column; by default the program's data pop-up, its items choosing the main
  // window's session period.
  std::function<void(const std::vector<TEntreeMenuPeriodesSession>&, const QPoint&)> OuvrirMenuPeriodesSession;
  // The families menu opened the same way under the title of the family column; by default the
  // program's data pop-up, its items choosing the main window's family.
  std::function<void(const std::vector<TEntreeMenuPeriodesSession>&, const QPoint&)> OuvrirMenuFamilles;

 private:
  void Publier(bool installe);
  bool Installee = false;
  std::uint8_t CritereSauve = 0;
};

// The pop-up emptied and filled with the session periods' menu: each item carries its tag as
// its data and, chosen, is given to clic.
void RemplirMenuPeriodesSession(QMenu& menu, const std::vector<TEntreeMenuPeriodesSession>& entrees,
                                const std::function<void(QAction*)>& clic);

// The list registered with the teacher lists under its class name; withdrawn.
void InstallerListeProfesseursAbsents();
void RetirerListeProfesseursAbsents();

}  // namespace brevanor
