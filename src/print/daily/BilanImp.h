#pragma once
// The timetable balance print, without its window: the balance display's tree of planned and
// held hours by subject, by class or by teacher, exactly as far as the display has expanded
// it, under the period line and two title rows, then the totals row.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/Duree.h"
#include "print/daily/SourcesListesImp.h"

namespace brevanor {

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpBilanZOK = "TFicheImpBilanZOK";

// A row of the balance: its kind (0 subject, 1 level, 2 class or teacher, 3 a second kind of
// class or teacher row; another value counts as 0), its level in the tree, seven texts (subject,
// level, class or teacher, -, class or teacher, -, the sub-row marker) and its durations.
struct TLigneBilan {
  std::uint8_t Genre = 0;
  std::int32_t Niveau = 0;
  std::array<std::string, 7> Textes;
  TDuree Prevue, Assuree, Ecart;
};

// The balance display's information object; the daily management windows implement it.
class IInfosAffichageBilanZOK {
 public:
  virtual ~IInfosAffichageBilanZOK() = default;
  // 0 by subject, 1 by class, 2 by teacher.
  virtual std::uint8_t Mode() const = 0;
  virtual double PremiereDate() const = 0;
  virtual double DerniereDate() const = 0;
  // The depth of the tree for the mode.
  virtual std::int32_t Profondeur() const = 0;
  virtual TDuree TotalPrevu() const = 0;
  virtual TDuree TotalAssure() const = 0;
  // The rows shown with the current expansion, first in the mode's order.
  virtual std::int32_t NombreLignesVisibles() const = 0;
  // The row at position n (from 1) of the mode's order; false when there is none.
  virtual bool Ligne(std::int32_t n, TLigneBilan& ligne) const = 0;
};

// Where the print finds the balance display's balance: installed by the program with its daily
// windows (empty, or nil: none shown).
using TSourceBilanZOK = std::function<const IInfosAffichageBilanZOK*()>;
TSourceBilanZOK& SourceBilanZOK();

// The column identifiers in print order for a mode: 0 subject, 1 level, 2 class or teacher,
// 3 to 5 planned, held, difference.
std::vector<std::int32_t> ColonnesBilan(std::uint8_t mode);

class TImprimableBilan : public TImprimableSourcesListes {
  BV_CLASSE(TImprimableBilan)

 public:
  using TImprimableSourcesListes::TImprimableSourcesListes;
  // The display's information object, given before each run; not owned.
  const IInfosAffichageBilanZOK* Infos = nullptr;

  void AppliquerPolices() override;
  void Commencer() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool DessinerElements(TBlocImpression& bloc) override;
  void DessinerEnTeteListe(TBlocImpression& bloc) override;

 private:
  void DessinerTitres(TBlocImpression& bloc, TListe& l);
  void DessinerLigne(TBlocImpression& bloc, TListe& l, const TLigneBilan& ligne);
  void DessinerTotaux(TBlocImpression& bloc, TListe& l);
  void DessinerDuree(TCanevasImp& c, const TRect& r, TDuree d, const TCouleursGenre& couleurs, bool gras,
                     bool italique);
};

}  // namespace brevanor
