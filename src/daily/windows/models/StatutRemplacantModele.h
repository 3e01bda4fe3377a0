#pragma once
// The replacement status dialog's state: make the selected teachers potential replacements,
// make them no longer so, or keep each one's status; and whether each gets the subjects he
// teaches as replacement subjects or none. The box cycles all, none, unchanged.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

enum class TEtatCaseRemplacant : std::uint8_t { NonCochee, Cochee, Grisee };

class TStatutRemplacantModele {
 public:
  // The selected teachers' current flags.
  explicit TStatutRemplacantModele(const std::vector<bool>& remplacants);

  // The check box's caption key (one teacher or several).
  const char* CleCase() const;
  // A click on the box: all, then none, then unchanged, then all again.
  void CliquerCase();
  void ChoisirAffecter() { AffecterMatieres = true; }
  void ChoisirEnlever() { AffecterMatieres = false; }

  bool TousRemplacants() const { return Tous; }
  bool AucunRemplacant() const { return Aucun; }
  bool Affecter() const { return AffecterMatieres; }
  // What the controls show.
  TEtatCaseRemplacant EtatCase() const;
  bool GroupeActif() const { return !Aucun || Tous; }
  bool AffecterCoche() const { return GroupeActif() && AffecterMatieres; }
  bool EnleverCoche() const { return GroupeActif() && !AffecterMatieres; }
  // A confirmation is asked before the change with two teachers or more.
  bool AvecConfirmation() const { return Nombre >= 2; }

 private:
  void Actualiser();
  bool Tous = false, Aucun = false, AffecterMatieres = true;
  std::size_t Nombre = 0;
};

}  // namespace brevanor
