#pragma once
// A daily study-hall display for the tests: its week, criteria and ranges, and for each
// school-week day the rows its computation gives; it records the computations asked.
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "print/timetables/GrillesPermanenceJournaliere.h"

namespace brevanor::essai {

struct TCalculPermanenceEssai {
  std::int32_t Semaine;
  std::uint32_t Jour;
  bool Extraites;
  std::uint8_t Plages, Criteres;
  bool operator==(const TCalculPermanenceEssai&) const = default;
};

class TAffichagePermanenceJournaliereEssai : public IAffichagePermanenceJournaliere {
 public:
  std::int32_t SemaineAffichee = 3;
  std::uint8_t CriteresAffiches = 7, PlagesAffichees = 7;
  std::map<std::uint32_t, std::vector<TLignePermanenceJournaliere>> Jours;  // by school-week day
  mutable std::vector<TCalculPermanenceEssai> Calculs;

  std::int32_t Semaine() const override { return SemaineAffichee; }
  std::uint8_t Criteres() const override { return CriteresAffiches; }
  std::uint8_t Plages() const override { return PlagesAffichees; }
  std::unique_ptr<IInfosPermanenceJournaliere> CreerJour() const override { return std::make_unique<TJour>(*this); }

  // A row of a class (genre 2) or part (3) with these headcounts by slot.
  static TLignePermanenceJournaliere Ligne(std::uint32_t numero, std::uint8_t genre, std::string classe,
                                           std::string partition, std::string nom, std::int32_t effectif,
                                           std::map<std::uint32_t, TEffectifPermanence> effectifs) {
    return {std::move(classe), std::move(partition), std::move(nom), effectif, genre, numero, std::move(effectifs)};
  }
  static TEffectifPermanence Exact(std::int32_t n) { return {n, false, true}; }
  static TEffectifPermanence Incertain(std::int32_t n) { return {n, false, false}; }

 private:
  class TJour : public IInfosPermanenceJournaliere {
   public:
    explicit TJour(const TAffichagePermanenceJournaliereEssai& a) : a_(a) {}
    void Calculer(std::int32_t semaine, std::uint32_t jour, bool extraites, std::uint8_t plages,
                  std::uint8_t criteres) override {
      a_.Calculs.push_back({semaine, jour, extraites, plages, criteres});
      const auto it = a_.Jours.find(jour);
      lignes_ = it != a_.Jours.end() ? it->second : std::vector<TLignePermanenceJournaliere>{};
    }
    std::int32_t NombreLignes() const override { return static_cast<std::int32_t>(lignes_.size()); }
    const TLignePermanenceJournaliere* Ligne(std::int32_t i) const override {
      return i >= 1 && i <= NombreLignes() ? &lignes_[static_cast<std::size_t>(i - 1)] : nullptr;
    }

   private:
    const TAffichagePermanenceJournaliereEssai& a_;
    std::vector<TLignePermanenceJournaliere> lignes_;
  };
};

}  // namespace brevanor::essai
