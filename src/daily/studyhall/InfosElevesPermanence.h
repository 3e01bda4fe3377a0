#pragma once
// The rows of a student range for the study-hall students list and its print: a header row per
// class of the range's students, each followed by the students whose exit regime is among
// those accepted, classes by name and students by name within their class.
#include <cstdint>
#include <vector>

#include "print/daily/PermanenceElevesImp.h"

namespace brevanor {

class TNetBase;
class TPlagePermanence;

class TInfosElevesPermanence : public IInfosElevesPermanence {
 public:
  explicit TInfosElevesPermanence(TNetBase* base) : base_(base) {}
  // The rows rebuilt; none without a list of exit regimes, for a range that is not a student
  // range, or one without a student.
  void Remplir(TPlagePermanence* plage, const std::vector<std::uint32_t>* regimesSortie);
  std::int32_t NombreLignes() const override { return static_cast<std::int32_t>(lignes_.size()); }
  TLigneElevesPermanence Ligne(std::int32_t i) const override;
  // The student rows.
  std::int32_t NombreEleves() const { return nombreEleves_; }

 private:
  struct TRang {
    std::uint32_t Classe = 0, Eleve = 0;  // Eleve 0: the class's header
  };
  TNetBase* base_;
  std::vector<TRang> lignes_;
  std::int32_t nombreEleves_ = 0;
};

}  // namespace brevanor
