#pragma once
// Why a meeting cannot be placed, proved without any search: its teacher or one of its
// guardians has not enough free minutes in the session for all their meetings (saturation),
// or no run of free minutes common to the session, the teacher, the guardians and the meeting
// lies within one clock hour and is as long as the meeting (crossed unavailability). A reason
// is stored as a code on the meeting and rebuilt from it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/search/AnalyseursEchec.h"
#include "engine/search/ResoluteurRencontres.h"

namespace brevanor {

class TNetBase;

// Not enough free minutes for a resource: kind 0 a teacher, 1 a guardian, any other value a
// resource in general; with the gap flag, only the gaps between meetings make them too many.
// Code: 2 + kind x 256 + gap x 65536 (the resource is not part of it).
class TRaisonEchecRencontreParSaturation : public TRaisonEchec {
 public:
  static constexpr std::uint32_t CodeSaturation = 2;
  // The base names the resource in the text (none: no name).
  TRaisonEchecRencontreParSaturation(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, bool intervalle)
      : Base(base), GenreRessource(genre), Ressource(ressource), Intervalle(intervalle) {}
  std::uint32_t Code() const override;
  std::string Texte() const override;
  std::uint8_t Genre() const { return GenreRessource; }
  std::uint32_t NumeroRessource() const { return Ressource; }
  bool AvecIntervalle() const { return Intervalle; }

 private:
  TNetBase* Base;
  std::uint8_t GenreRessource;
  std::uint32_t Ressource;
  bool Intervalle;
};

// No free stretch common to everyone within one clock hour: code 3.
class TRaisonEchecRencontreParIndispoCroisee : public TRaisonEchec {
 public:
  static constexpr std::uint32_t CodeIndispoCroisee = 3;
  std::uint32_t Code() const override { return CodeIndispoCroisee; }
  std::string Texte() const override;
};

// The reason a stored code stands for (its low byte: 1 every place tried, 2 saturation with the
// kind in byte 1 and the gap flag in byte 2, naming no resource, 3 crossed unavailability);
// null for any other code.
std::unique_ptr<TRaisonEchec> RaisonEchecRencontreDepuisCode(std::uint32_t code);
// The text of the reason the solver kept for a failed meeting (state 0); empty for any other
// state, a meeting without a known reason or a meeting that does not exist.
std::string TexteRaisonEchecRencontre(TNetBase* base, std::uint32_t rencontre);

class TAnalyseurEchecRencontreParSaturation : public TAnalyseurEchec {
 public:
  explicit TAnalyseurEchecRencontreParSaturation(TNetBase* base) : Base(base) {}
  bool Analyser(std::uint32_t rencontre) override;

 private:
  TNetBase* Base;
};

class TAnalyseurEchecRencontreParIndispoCroisee : public TAnalyseurEchec {
 public:
  explicit TAnalyseurEchecRencontreParIndispoCroisee(TNetBase* base) : Base(base) {}
  bool Analyser(std::uint32_t rencontre) override;

 private:
  TNetBase* Base;
};

// The meetings' failure analysers over a base: by saturation, then by crossed unavailability.
class TAnalyseursEchecRencontresBase : public IAnalyseursEchecRencontres {
 public:
  explicit TAnalyseursEchecRencontresBase(TNetBase* base) : Base(base) {}
  std::vector<std::unique_ptr<TAnalyseurEchec>> CreerAnalyseurs() override;

 private:
  TNetBase* Base;
};

}  // namespace brevanor
