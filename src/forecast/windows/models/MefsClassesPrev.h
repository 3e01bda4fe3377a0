#pragma once
// The MEF of forecast classes: one row per MEF (code and label order) with, for each forecast
// class linked to it, that class's headcount in it; and the choice the MEF dialog makes on it
// for some classes: which MEF they follow, with each class's headcount per ticked MEF. A MEF
// starts ticked when every given class follows it. Applying the choice touches only the rows
// the user ticked or unticked and the headcounts typed, in one base transaction: a refused
// order undoes the whole choice.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// Every MEF listed, or only those linked to one of the given classes.
inline constexpr std::uint8_t MefsClassesPrevTous = 0, MefsClassesPrevLies = 1;

struct TLigneMefClassesPrev {
  std::uint32_t MEF = 0;
  std::string Libelle;  // code, a space, long label
  bool Choisi = false;
  bool ChoisiAuDepart = false;
  // Forecast class -> its headcount in this MEF (a class without a link has no entry).
  std::map<std::uint32_t, std::int32_t> Effectifs;
  // The classes whose headcount the user typed.
  std::set<std::uint32_t> Saisis;
};

class TMefsClassesPrev {
 public:
  TMefsClassesPrev(TNetBase* base, std::vector<std::uint32_t> classes, std::uint8_t mode = MefsClassesPrevTous);

  // Reads the links again; the choices made are lost.
  void Remplir();
  std::size_t NombreLignes() const { return Lignes.size(); }
  // The row at a display position (from 1); nil outside.
  const TLigneMefClassesPrev* Ligne(std::size_t position) const;
  const std::vector<std::uint32_t>& Classes() const { return ClassesDonnees; }
  // Every forecast class linked to a listed MEF, in name order.
  const std::vector<std::uint32_t>& ClassesLiees() const { return Liees; }
  // The sum of the row's headcounts of the linked classes; -1 when none of them follows it.
  std::int32_t EffectifTotal(std::size_t position) const;

  // The tick inverted (nothing written before Appliquer).
  void BasculerChoix(std::size_t position);
  // The headcount typed for the given class (its rank in Classes) on a ticked row: an empty text
  // is 0; false (nothing kept) on an unticked row or a text that is not a number of 4 digits.
  bool SaisirEffectif(std::size_t position, std::size_t rangClasse, const std::string& texte);
  // The cell texts: the MEF's planned headcount; a class's headcount on a ticked row ("0" when
  // it has none), nothing on an unticked one.
  std::string TexteEffectifMEF(std::size_t position) const;
  std::string TexteEffectifClasse(std::size_t position, std::size_t rangClasse) const;

  // The choices written through the link orders in MEF record order: a row ticked by the user
  // links every given class (its typed headcount or 0; a class without a level takes the MEF's),
  // a row unticked unlinks them, a typed headcount of a ticked row changes that class's link.
  // The refusal's message; empty when everything was applied (or nothing was to be done).
  std::string Appliquer();
  // Something the user changed would be written.
  bool Modifie() const;

 private:
  TNetBase* Base;
  std::vector<std::uint32_t> ClassesDonnees;
  std::uint8_t Mode;
  std::vector<TLigneMefClassesPrev> Lignes;
  std::vector<std::uint32_t> Liees;
};

}  // namespace brevanor
