#pragma once
// The per-discipline distribution display, without a widget: discipline by discipline, its
// total row, the hours nobody was given and each teacher of the discipline with what he can
// contribute, what he was given in and outside his discipline, his unused hours and his
// overtime; the window's totals; and the services of the teacher row selected, in subtotals of
// one discipline and subject. Read-only: it issues no order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;

// The columns of the discipline rows, from 0 ("1" to "8").
inline constexpr std::size_t NombreColonnesRepartitionDiscipline = 8;

struct TLigneRepartitionDiscipline {
  std::uint32_t Discipline = 0, Professeur = 0;  // Professeur 0: the total or the unassigned row
  bool NonAffecte = false;
  double EnDiscipline = 0, HorsDiscipline = 0, Apport = 0, HeuresSup = 0, Inutilise = 0;  // in days
  bool EstTotal() const { return Professeur == 0 && !NonAffecte; }
  std::array<std::string, NombreColonnesRepartitionDiscipline> Textes;
};

// A row of the selected teacher's services: a service (its classes and duration), a subtotal
// of one discipline and subject, or the total.
struct TLigneServiceRepartitionDiscipline {
  std::uint32_t Service = 0;
  double Duree = 0;
  bool SousTotal = false, Total = false;
  std::string TexteDiscipline, TexteMatiere, TexteClasses, TexteDuree;
};

class TModeleRepartitionParDiscipline {
 public:
  TModeleRepartitionParDiscipline(TContexteApplication& contexte, std::int32_t numeroBase);

  // Everything computed again from the base; the services of the row selected shown again.
  void Actualiser();
  // The row selected (from 0; -1: none): a teacher row shows his services, another hides them.
  void Selectionner(std::int32_t rang);

  // The gap of overtime against unused hours: "- " and the overtime beyond, else the unused
  // hours beyond.
  std::string Ecart(double heuresSup, double inutilise) const;

  std::vector<TLigneRepartitionDiscipline> Lignes;
  // The totals' two rows over columns 2 to 8: the unassigned hours alone, then the totals.
  std::array<std::array<std::string, NombreColonnesRepartitionDiscipline - 1>, 2> Cumuls;
  double TotalApport = 0, TotalEnDiscipline = 0, TotalHorsDiscipline = 0, TotalInutilise = 0, TotalHeuresSup = 0,
         TotalNonAffecte = 0;
  std::int32_t Selection = -1;
  std::int32_t NiveauTaille = 2;  // the display's size setting: below 2, the short texts
  bool ServicesVisibles = false;
  std::string TitreServices;
  std::vector<TLigneServiceRepartitionDiscipline> Services;

 private:
  std::string Duree(double jours) const;
  void ActualiserServices(TNetBase* base);
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

}  // namespace brevanor
