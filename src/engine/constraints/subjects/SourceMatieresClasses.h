#pragma once
// What the constraints and the weights read of the subject records of classes: the weights of
// the class-subject relations and the subject constraints of classes. One source per base
// number in the context, installed by those kinds when their tables are declared on a base
// that a context holds (reading the base of that number at each call); tests of the
// constraints install a source of their own.
#include <cstdint>
#include <functional>
#include <vector>

namespace brevanor {

class TContexteApplication;

// A subject constraint as the constraints read it.
struct TContrainteMatiereLue {
  std::uint32_t Numero = 0;
  std::uint32_t Classe = 0;  // 0: the catalogue
  std::uint32_t Matiere1 = 0, Matiere2 = 0;
  std::uint8_t Genre = 6;
  std::uint32_t MaxHeures = 0;  // grid steps; 0: none
  bool operator==(const TContrainteMatiereLue&) const = default;
};

class ISourceMatieresClasses {
 public:
  virtual ~ISourceMatieresClasses() = default;
  // The weight of a subject for a class: its relation's, 1 for a pair without relation.
  virtual std::uint32_t PoidsRelation(std::uint32_t classe, std::uint32_t matiere) = 0;
  // The subjects the class's relations name, ascending.
  virtual std::vector<std::uint32_t> MatieresDeClasse(std::uint32_t classe) = 0;
  // The constraints of a class (0: the catalogue), in the order of (subject 1, subject 2,
  // kind); a visitor answering true stops the walk (the answer).
  virtual bool PourChaqueContrainteDeClasse(std::uint32_t classe,
                                            const std::function<bool(const TContrainteMatiereLue&)>& visite) = 0;
  // One constraint by number (a violation names the one it breaks); false when missing.
  virtual bool LireContrainte(std::uint32_t numero, TContrainteMatiereLue& lue) = 0;
  // The change stamp of the constraints (their table's): while it is the same value other
  // than 0, every class's constraints read the same; 0 when the source has no stamp.
  virtual std::uint64_t EstampilleContraintes() { return 0; }
};

// The source of a base number (nil: none), its installation (not owned; nil takes it away),
// and the source over the base's own tables, installed for that number unless another is.
ISourceMatieresClasses* SourceMatieresClasses(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerSourceMatieresClasses(TContexteApplication& contexte, std::int32_t numeroBase,
                                    ISourceMatieresClasses* source);
void InstallerSourceMatieresClassesDeBase(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
