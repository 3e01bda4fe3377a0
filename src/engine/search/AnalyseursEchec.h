#pragma once
// Why an element (a meeting) is left in failure, and the analysers that may prove a failure
// without any search. A reason writes its code into the element's failure-reason field; an
// analyser keeps the reasons of its last analysis, read by index. The composite analyser runs
// its analysers in order and gathers all their reasons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brevanor {

class TRaisonEchec {
 public:
  virtual ~TRaisonEchec();
  // The code written into the element's failure-reason field (0 is "no reason").
  virtual std::uint32_t Code() const = 0;
  // The text shown to the user.
  virtual std::string Texte() const = 0;
};

// A meeting for which every place was tried: code 1.
class TRaisonEchecRencontreToutEssaye : public TRaisonEchec {
 public:
  static constexpr std::uint32_t CodeToutEssaye = 1;
  std::uint32_t Code() const override { return CodeToutEssaye; }
  // The translation of "WinRaisonEchecRencontreAucuneSolution".
  std::string Texte() const override;
};

class TAnalyseurEchec {
 public:
  virtual ~TAnalyseurEchec();
  // Looks for reasons why the element cannot be placed; true when its failure is proved
  // (at least one reason found). The reasons of the previous analysis are forgotten first.
  virtual bool Analyser(std::uint32_t element) = 0;
  // The reason at that index (from 0); null past the end.
  const TRaisonEchec* Raison(std::size_t index) const;
  const std::vector<std::shared_ptr<const TRaisonEchec>>& ListeRaisons() const { return Raisons; }

 protected:
  std::vector<std::shared_ptr<const TRaisonEchec>> Raisons;
};

// Runs every analyser in order (it owns them) and gathers all their reasons.
class TAnalyseurEchecComposite : public TAnalyseurEchec {
 public:
  explicit TAnalyseurEchecComposite(std::vector<std::unique_ptr<TAnalyseurEchec>> analyseurs);
  ~TAnalyseurEchecComposite() override;
  bool Analyser(std::uint32_t element) override;

 private:
  std::vector<std::unique_ptr<TAnalyseurEchec>> Analyseurs;
};

}  // namespace brevanor
