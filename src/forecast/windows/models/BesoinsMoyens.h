#pragma once
// The needs against means of the coming year, discipline by discipline: the hours the forecast
// structures need (weighted), the AHE of the teachers, the hours the definitive and the
// provisional teachers bring, the discipline's overtime hours and restitution of means, and the
// gaps to the school's allotment (the total DGH and its overtime hours). Computed from the
// base each time; nothing is written. The window and the print read the same texts.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/objects/Duree.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/StructuresClassePrev.h"

namespace brevanor {

class TNetBase;

// One discipline's row. Its key is the discipline's place in the name order (the empty
// discipline first, at 1; 0 for a discipline that does not exist).
struct TLigneTRMD {
  std::uint32_t Cle = 0;
  std::uint32_t Discipline = 0;
  TDuree BesoinsPonderes;
  TDuree AHE;
  TDuree B;  // weighted needs + AHE
  TDuree Restitution;  // the discipline's restitution when the row was made
  TDuree P;  // provisional means
  TDuree D;  // definitive means
  std::set<std::uint32_t> Definitifs;
  std::set<std::uint32_t> Provisoires;
};

struct TTotauxTRMD {
  TDuree BesoinsPonderes;
  TDuree AHE;
  TDuree B;
  TDuree HSA;
  TDuree D;
  std::uint32_t PostesProvisoires = 0;
  TDuree P;
  TDuree PMoinsRestitution;
  TDuree T;  // D + P + HSA - restitutions
};

// The columns of the table, from 1 (discipline) to 12 (T - B).
enum : std::uint8_t {
  ColTRMDDiscipline = 1,
  ColTRMDPonderes,
  ColTRMDAHE,
  ColTRMDB,
  ColTRMDPostesDefinitifs,
  ColTRMDD,
  ColTRMDDMoinsB,
  ColTRMDHSA,
  ColTRMDPostesProvisoires,
  ColTRMDP,
  ColTRMDT,
  ColTRMDTMoinsB,
  NombreColonnesTRMD = 12,
};

// One allotment figure and whether it is shown in red.
struct TFigureDotation {
  TDuree Valeur;
  bool Rouge = false;
};
struct TDotationTRMD {
  TDuree TotalDGH;
  TDuree HSDGH;
  TFigureDotation EcartTotal;     // total DGH - B total
  TFigureDotation EcartHS;        // HS DGH - HSA total
  TFigureDotation HeuresPoste;    // total DGH - HS DGH
  TFigureDotation EcartHPoste;    // B total - HSA total
};

class TTableTRMD {
 public:
  // Recomputes rows and totals: by forecast class (the structures of forecast classes and
  // their services) or by MEF (the forecast structures' discipline entries).
  void Calculer(TNetBase* base, bool parClasse);
  void Vider();

  const std::vector<TLigneTRMD>& Lignes() const { return LignesCalculees; }
  std::size_t Nombre() const { return LignesCalculees.size(); }
  const TTotauxTRMD& Totaux() const { return TotauxCalcules; }
  // The row of that discipline; nil when none.
  const TLigneTRMD* LigneDeDiscipline(std::uint32_t discipline) const;

  // Derived values of row I, with the discipline's current durations.
  TDuree DMoinsB(std::size_t i) const;
  TDuree H(TNetBase* base, std::size_t i) const;
  TDuree T(TNetBase* base, std::size_t i) const;
  TDuree TMoinsB(TNetBase* base, std::size_t i) const;

  // Texts of row I: the discipline (the label after the name above width class 3), and a
  // column from 2 to 12; and the totals' texts (empty for the discipline and the definitive
  // posts).
  std::string TexteDiscipline(TNetBase* base, std::size_t i, std::uint32_t classeLargeur) const;
  std::string TexteCellule(TNetBase* base, std::size_t i, std::uint8_t colonne) const;
  std::string TexteTotal(TNetBase* base, std::uint8_t colonne) const;

  // The allotment settings of the base against the totals.
  TDotationTRMD Dotation(TNetBase* base) const;

 private:
  std::vector<TLigneTRMD> LignesCalculees;  // key order
  TTotauxTRMD TotauxCalcules;
};

// A structure of forecast classes that needs hours: its first service without child services,
// a number of structures other than 0, and its needs (that service's duration of the
// structure's duration kind, times the number).
struct TBesoinStructureClassePrev {
  std::uint32_t Numero = 0;
  TypeStructureClassePrev Structure;
  TypeServiceClassePrev Service;
  TDuree Besoins;
};
// Those structures in table order; the others are skipped.
void PourChaqueBesoinStructureClassePrev(TNetBase* base,
                                         const std::function<void(const TBesoinStructureClassePrev&)>& visite);

// Each discipline entry of a forecast structure, in table order: the entry's discipline and the
// structure's duration times the coefficient of its weighting.
void PourChaqueBesoinStructurePRV(TNetBase* base, const std::function<void(std::uint32_t discipline, TDuree pondere)>& visite);

// The base works from the structures of forecast classes (else from the forecast structures).
bool BesoinsParClassesPrev(TNetBase* base);

// A duration in the base context's display mode.
std::string TexteDureeTRMD(TNetBase* base, TDuree duree);

// The largest duration the entries of the table take (the HSA of a discipline, the total DGH
// and the HS DGH), so that no minute count or total overflows: 99 999 hours.
inline constexpr double MaximumSaisieTRMD = 99999.0 / 24;

// One user action each, in one base transaction: the HSA of a discipline (through the order on
// the current discipline, the table's position kept), and an allotment setting (1 the total
// DGH, 2 the HS DGH). A refusal, or a value out of 0 .. the maximum, changes nothing and
// answers false with the message to show.
bool EditerHSADisciplineTRMD(TNetBase* base, std::uint32_t discipline, TDuree duree, std::string& message);
bool EditerDotationTRMD(TNetBase* base, std::uint32_t reglage, TDuree duree, std::string& message);

}  // namespace brevanor
