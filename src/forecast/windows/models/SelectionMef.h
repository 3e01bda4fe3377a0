#pragma once
// The choice of MEF for a group of classes: for every MEF of the base, whether all, none or
// some of the classes have it, and what the user chose. Applying the choice links or unlinks
// the classes through the class-MEF link orders, in one base transaction.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// The states of a MEF across the group: every class has it, none has it, some have it.
inline constexpr std::uint8_t EtatMefTous = 0, EtatMefAucun = 1, EtatMefCertains = 2;

class TSelectionMef {
 public:
  // Without a class array the MEF starts with none of the group (state 1); with one, from the
  // links of the classes (an empty array: every class has it).
  TSelectionMef(TNetBase* base, std::uint32_t mef, const std::vector<std::uint32_t>* classes);

  std::uint32_t GetMEF() const { return MEF; }
  std::uint8_t GetEtatInitial() const { return EtatInitial; }
  std::uint8_t GetEtat() const { return Etat; }
  void SetEtat(std::uint8_t etat) { Etat = etat; }
  // The next state: 0 gives 1; 1 gives 2 when the MEF started with some classes, else 0;
  // 2 gives 0. Answers the new state.
  std::uint8_t Basculer();
  // The MEF's label and code; empty when it no longer exists.
  std::string GetLibelle() const;
  std::string GetCode() const;

 private:
  TNetBase* Base;
  std::uint32_t MEF;
  std::uint8_t EtatInitial = EtatMefAucun;
  std::uint8_t Etat = EtatMefAucun;
};

class TListeSelectionMefPrev {
 public:
  // One item per MEF of the base in the order of its codes, over a copy of the classes.
  TListeSelectionMefPrev(TNetBase* base, const std::vector<std::uint32_t>& classes);

  std::size_t Nombre() const { return Elements.size(); }
  TSelectionMef& Items(std::size_t i) { return *Elements.at(i); }
  const std::vector<std::uint32_t>& Classes() const { return ClassesGroupe; }
  // Every item in state 1 (also when there is none).
  bool ToutesAucune() const;
  void FixerEtat(std::uint8_t etat);
  // Makes the base match the states, in one base transaction: state 1 deletes the link of a
  // class that has the MEF, state 0 links a class that has not and then gives it the MEF's
  // services, state 2 changes nothing. A refused order undoes the whole choice; its message is
  // then answered (empty when everything was applied).
  std::string Appliquer();

 private:
  TNetBase* Base;
  std::vector<std::uint32_t> ClassesGroupe;
  std::vector<std::unique_ptr<TSelectionMef>> Elements;
};

// The forecast services a class takes from the subject-MEF relations of a MEF it was just
// linked to (each relation's services made or reused for the class); the refusal's message,
// empty on success.
std::string CreerServicesDuMEFPourClasse(TNetBase* base, std::uint32_t mef, std::uint32_t classe);

}  // namespace brevanor
