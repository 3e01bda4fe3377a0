#pragma once
// Arrays of week sets, in the order of week sets (the highest week that only one of two
// sets holds decides: that set sorts first), and the parameter that restricts a copy of
// such an array to some weeks.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "containers/EGACoule.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Parametre.h"

namespace brevanor {

// A parameter carrying a set of up to 256 members; for weeks only the first 7 bytes
// (weeks 0 to 55) count. Not registered by name.
class TParametreEnsemble : public TCustomParametre {
 public:
  using TMeta = TMetaParametre<TParametreEnsemble>;
  BV_CLASSE_META(TParametreEnsemble, TMeta)

 public:
  using TCustomParametre::TCustomParametre;

  // Copies the name and the set; a source of another class is refused with std::bad_cast.
  void Assigner(TCustomParametre* source) override;

  TypeEnsemble256 Ensemble{};
};

class TArrayOfDomaine;

struct TMethodesDomaineHebdomadaire : TMethodesDonnees<TypeDomaineHebdomadaire, TArrayOfDomaine> {
  static constexpr bool AvecCreerTableau = false;
  static std::int8_t Comparer(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b, std::int32_t,
                              TObject*) {
    return static_cast<std::int8_t>(TMethodesDomaine::ComparerDomaines(a, b));
  }
  // With a context (a TParametreEnsemble, else platform::EConversionInvalide), the weeks
  // of the context's set only.
  static void Copier(const TypeDomaineHebdomadaire& element, TypeDomaineHebdomadaire& copie,
                     TCustomParametre* contexte);
  // The number of weeks held, then each week held in increasing order; week 0 included,
  // so that the count and the weeks written always agree.
  static void Ecrire(const TypeDomaineHebdomadaire& e, IFormatter* f, const TClasseFormatSerialisationMeta*);
  // A count beyond 56 weeks or the bytes left is the read error; week numbers outside
  // 0 to 55 are skipped.
  static TypeDomaineHebdomadaire Lire(IFormatter* f, const TClasseFormatSerialisationMeta*);
  // One line: the weeks 1 to 52 as runs, "[1..3,5]".
  static std::string Tracer(const TypeDomaineHebdomadaire& e, bool, TCustomTraceur* traceur);
};

BV_INSTANCES_TABLEAUX(extern, TMethodesDomaineHebdomadaire)
BV_DECLARER_TABLEAU_PUBLIC(TArrayOfDomaine, TPlainArrayOf, TMethodesDomaineHebdomadaire)
BV_DECLARER_TABLEAU_PUBLIC(TPagedArrayOfTypeDomaine, TPagedArrayOf, TMethodesDomaineHebdomadaire)
BV_DECLARER_TABLEAU_PUBLIC(TFixedArrayOfTypeDomaine, TFixedArrayOf, TMethodesDomaineHebdomadaire)

// Registers the module's array classes by name.
void InitialiserArrayOfDomaine();

}  // namespace brevanor
