#pragma once
// The replacement settings of the selected teachers, without a widget: which parts the window
// shows (the subjects with several teachers or one, the priority places with exactly one, a
// message otherwise), and the union of the teachers' replacement subjects in the subjects'
// order, each grey when some selected teacher lacks it.
#include <cstdint>
#include <vector>

namespace brevanor {

class TNetBase;

struct TMatiereRemplacementAffichee {
  std::uint32_t Matiere = 0;
  bool Grisee = false;  // not every selected teacher has it
  friend bool operator==(const TMatiereRemplacementAffichee&, const TMatiereRemplacementAffichee&) = default;
};

class TParametresRemplacementModele {
 public:
  // The teachers selected; a teacher who is no potential replacement contributes no subject.
  void Remplir(TNetBase* base, const std::vector<std::uint32_t>& professeurs);

  bool MatieresVisibles() const { return Nombre >= 1; }
  bool PlagesVisibles() const { return Nombre == 1; }
  bool MessageVisible() const { return !PlagesVisibles(); }
  // "FicAffRemplacementMessage1" beside the subjects of several teachers, else
  // "FicAffRemplacementMessage2".
  const char* CleMessage() const;
  const std::vector<TMatiereRemplacementAffichee>& Matieres() const { return Liste; }

 private:
  std::size_t Nombre = 0;
  std::vector<TMatiereRemplacementAffichee> Liste;
};

}  // namespace brevanor
