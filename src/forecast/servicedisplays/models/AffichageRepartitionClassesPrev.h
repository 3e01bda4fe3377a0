#pragma once
// The pupils of each MEF by forecast class, without Qt: one column per MEF (its code, its
// planned headcount), one row per forecast class with its pupils in each MEF it follows, and
// the totals line (the pupils over the classes " sur " the planned headcount). A class's
// pupils and a MEF's planned headcount are typed in their cells: a text that is not a
// non-negative 32-bit integer changes nothing, nor does any typing in consultation mode.
#include <cstdint>
#include <string>
#include <vector>

#include "forecast/windows/models/MefsClassesPrev.h"

namespace brevanor {

class TNetBase;

class TAffichageRepartitionClassesPrev {
 public:
  TAffichageRepartitionClassesPrev(TNetBase* base, bool consultation);
  void Actualiser();
  std::size_t NombreMEF() const { return Mefs.NombreLignes(); }
  std::size_t NombreClasses() const { return Classes.size(); }
  std::string TexteCodeMEF(std::size_t mef) const;
  std::string TexteEffectifMEF(std::size_t mef) const;
  std::string NomClasse(std::size_t classe) const;
  // Whether the class follows the MEF; its pupils in it (empty when it does not).
  bool ALien(std::size_t classe, std::size_t mef) const;
  std::string TexteCellule(std::size_t classe, std::size_t mef) const;
  // The sum over the classes, the translation of "FicAffRepartitionClassePrevSur" and the planned
  // headcount; empty for a MEF that no class follows.
  std::string TexteTotal(std::size_t mef) const;
  // The cell typed (trimmed); true when the base changed. The refusal's message in `erreur`.
  bool SaisirEffectifClasse(std::size_t classe, std::size_t mef, const std::string& texte, std::string& erreur);
  bool SaisirEffectifMEF(std::size_t mef, const std::string& texte, std::string& erreur);
  bool Consultation() const { return EnConsultation; }

 private:
  TNetBase* Base;
  bool EnConsultation;
  std::vector<std::uint32_t> Classes;
  TMefsClassesPrev Mefs;
};

// A typed count: trimmed, digits only, at most 2^31 - 1; false otherwise (an empty text too).
bool LireEffectifSaisi(const std::string& texte, std::int32_t& valeur);

}  // namespace brevanor
