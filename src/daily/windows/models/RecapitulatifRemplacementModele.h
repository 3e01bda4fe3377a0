#pragma once
// The replacement summary: for the selected teachers and a span of dates, one line per
// substitution course they teach and week, its duration split by the kind of slot it fell in
// (the teacher's first- and second-priority replacement slots, a day the teacher was in the
// school anyway for another course, other), with a total line per teacher and grand totals,
// raw and weighted. The display and the print read the same lines.
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Duree.h"
#include "print/daily/RecapRemplacementsImp.h"
#include "ui/kit/models/TableAffichage.h"

namespace brevanor {

class TNetBase;

// The durations of a line: P1, P2, Etab, Autre, total, weighted.
enum : std::uint8_t { DR_P1 = 0, DR_P2, DR_Etab, DR_Autre, DR_Duree, DR_Ponderee, NombreDureesRecap };
using TDureesRecapitulatif = std::array<TDuree, NombreDureesRecap>;

struct TypeLigneRecapitulatifRemplacement {
  bool Visible = false;
  bool EstTotal = false;
  std::uint32_t Remplacant = 0;
  std::uint32_t RangRemplacant = 0;
  std::uint32_t PlaceDebut = 0, PlaceFin = 0;
  std::uint32_t MatiereRemplacement = 0;
  TDureesRecapitulatif Durees{};
  std::uint32_t CoursSubstitut = 0;
  TypeDomaineHebdomadaire Semaine;
  std::uint32_t CoursRemplace = 0;
  std::uint32_t MatiereCoursRemplace = 0;
  std::array<std::set<std::uint32_t>, 5> RessourcesRemplacees;  // by resource genre
  TypeDomaineHebdomadaire DomaineSubstitution;
};

extern template class TTableAffichage<TypeLigneRecapitulatifRemplacement>;
extern template class TIndexTableAffichage<TypeLigneRecapitulatifRemplacement>;

class TTableRecapitulatifRemplacement : public TTableAffichage<TypeLigneRecapitulatifRemplacement> {
 public:
  TTableRecapitulatifRemplacement();
  // Shown lines first, by the teacher's rank, the total line first, then by first place.
  TIndexTableAffichage<TypeLigneRecapitulatifRemplacement>* Index1;
  // By teacher, then first place.
  TIndexTableAffichage<TypeLigneRecapitulatifRemplacement>* Index2;
};

class TRecapitulatifRemplacement {
 public:
  explicit TRecapitulatifRemplacement(TNetBase* base);

  // The lines of the teachers over the span; the level applied when asked (1 the total lines
  // only, 2 every line).
  void CalculerRecapitulatif(const std::vector<std::uint32_t>& professeurs, std::uint8_t niveau, bool appliquerNiveau);
  std::uint32_t NombreLignesAffichees() const;
  bool LireLigne(std::uint32_t rang, TypeLigneRecapitulatifRemplacement& ligne) const;
  void DefinirVisibilite(std::uint32_t professeur, bool visible);
  void AppliquerNiveau(std::uint8_t niveau);
  std::string TexteProfesseursRemplaces(const TypeLigneRecapitulatifRemplacement& l) const;
  std::string TexteClassesRemplacees(const TypeLigneRecapitulatifRemplacement& l) const;
  std::string TexteSallesRemplacees(const TypeLigneRecapitulatifRemplacement& l) const;
  // Empty for a zero duration unless toujours.
  std::string TexteDuree(TDuree duree, bool toujours) const;

  double DateDebut = 0, DateFin = 0;
  std::uint8_t Niveau = 1;
  TDureesRecapitulatif Totaux{};
  const TTableRecapitulatifRemplacement& Table() const { return *Lignes; }
  TNetBase* BaseRecap() const { return Base; }

 private:
  void AjouterLignesDuProfesseur(std::uint32_t professeur, std::uint32_t rang);
  // The teacher has another course than the substitute itself on the day in the week.
  bool PresentCeJour(std::uint32_t professeur, std::uint32_t substitut, std::uint32_t jour, std::int32_t semaine) const;
  TNetBase* Base;
  std::unique_ptr<TTableRecapitulatifRemplacement> Lignes;
};

// The summary as the print of the replacements reads it: the display's summary (not owned).
class TRecapitulatifRemplacementPourImpression : public IRecapitulatifRemplacement {
 public:
  explicit TRecapitulatifRemplacementPourImpression(TRecapitulatifRemplacement& recap) : Recap(recap) {}
  double PremiereDate() const override { return Recap.DateDebut; }
  double DerniereDate() const override { return Recap.DateFin; }
  std::int32_t NiveauDetail() const override { return Recap.Niveau; }
  void Calculer(const std::vector<std::uint32_t>& professeurs, std::int32_t niveau) override;
  std::int32_t NombreLignes() const override;
  bool Ligne(std::int32_t n, TLigneRecapRemplacement& ligne) const override;
  TDureesRemplacement Totaux() const override;
  void ActualiserAffichage() override;
  // What the display does to show its summary again.
  std::function<void()> SurActualisation;

 private:
  TRecapitulatifRemplacement& Recap;
};

// The text of a line's slot: "dd/mm de <start> à <end>"; empty on a total line.
std::string TextePlaceRecapitulatif(TNetBase* base, const TypeLigneRecapitulatifRemplacement& l);

}  // namespace brevanor
