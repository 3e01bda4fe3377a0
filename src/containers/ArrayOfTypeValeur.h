#pragma once
// Fixed arrays of week values: one signed 32-bit value per week of the school year (week N
// in slot N - 1), with operations by week and over a week set; fixed arrays of such arrays;
// and the copy context that restricts a copy of week values to some weeks.
#include <cstdint>
#include <set>
#include <string>

#include "containers/ArrayTemplate.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Mathematique.h"
#include "core/objects/Parametre.h"

namespace brevanor {

// A week value: a number (2147483647 and -2147483647 standing for plus and minus
// infinity), a set of 32 members or a pair of 16-bit words, as the placement code reads it.
using TypeValeur = std::int32_t;

// The copy context of week values: the weeks to copy, and the one value to copy
// (2147483647: any value). Not registered by name.
class TParametreDomaineInteger : public TCustomParametre {
 public:
  using TMeta = TMetaParametre<TParametreDomaineInteger>;
  BV_CLASSE_META(TParametreDomaineInteger, TMeta)

 public:
  static constexpr std::int32_t ValeurQuelconque = EntierPlusInfini;

  using TCustomParametre::TCustomParametre;
  // No name, temporary (handed to the collector of the thread).
  TParametreDomaineInteger(const TypeDomaineHebdomadaire& domaine, std::int32_t valeur)
      : TCustomParametre(std::string(), true), Domaine(domaine), Valeur(valeur) {}

  // Copies the name, the weeks and the value; a source of another class is refused with
  // std::bad_cast.
  void Assigner(TCustomParametre* source) override;

  TypeDomaineHebdomadaire Domaine{};
  std::int32_t Valeur = ValeurQuelconque;
};

class TFixedArrayOfTypeValeur;

struct TMethodesTypeValeur : TMethodesDonnees<TypeValeur, TFixedArrayOfTypeValeur> {
  static constexpr bool AvecCreerTableau = false;
  static std::int8_t Comparer(TypeValeur a, TypeValeur b, std::int32_t, TObject*) { return a < b ? -1 : (a > b ? 1 : 0); }
  // With a context (a TParametreDomaineInteger, else platform::EConversionInvalide), the
  // week of the slot being copied takes the source value only when the context's weeks
  // hold it and the value is the context's (or any value is); otherwise it keeps its own.
  static void Copier(TypeValeur element, TypeValeur& copie, TCustomParametre* contexte);
  static void Ecrire(TypeValeur e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireEntier(e); }
  static TypeValeur Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) { return detail::LireEntierEntier(f); }
  // Three lines: "Val = n", ", Ens = [..]" (the value as a set of 32 members) and
  // ", Mots = (low, high)" (its two 16-bit words, signed).
  static std::string Tracer(TypeValeur e, bool, TCustomTraceur* traceur);
};

// Week arguments are 1 to the number of slots: week 0 reads 0 and stores nothing; a week
// beyond the last slot reads 0 and a store there grows the array. The operations over a
// week set visit its weeks 1 to 55 in increasing order.
BV_INSTANCES_TABLEAU(extern, TMethodesTypeValeur)
BV_INSTANCE_VARIANTE(extern, TFixedArrayOf, TMethodesTypeValeur)

class TFixedArrayOfTypeValeur : public TFixedArrayOf<TMethodesTypeValeur> {
  BV_CLASSE(TFixedArrayOfTypeValeur)

 public:
  static constexpr std::int32_t NombreSemaines = DerniereSemaineAnnee;

  using TFixedArrayOf::TFixedArrayOf;
  // 52 weeks of 0, not owning, not temporary.
  TFixedArrayOfTypeValeur() : TFixedArrayOf(NombreSemaines) {}

  TypeValeur ValeurSemaine(std::uint8_t semaine) const { return GetElement(semaine - 1); }
  void SetValeurSemaine(std::uint8_t semaine, TypeValeur valeur) { SetElement(valeur, semaine - 1); }

  // The largest value of the weeks of the domain, from minus infinity (the answer for an
  // empty domain); without maximum, the smallest, from plus infinity.
  TypeValeur ExtremumSurDomaine(const TypeDomaineHebdomadaire& domaine, bool maximum) const;
  void AffecterSurDomaine(const TypeDomaineHebdomadaire& domaine, TypeValeur valeur);
  // Every week of the array: the value when the domain holds it, 0 otherwise.
  void RemplirSelonDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine);
  void RemplacerSurDomaine(TypeValeur ancienne, TypeValeur nouvelle, const TypeDomaineHebdomadaire& domaine);

  // Saturating addition: plus infinity stays under positive addends and turns finite under
  // negative ones; minus infinity (and below) stays; a sum at or below minus infinity is
  // minus infinity, one above plus infinity is plus infinity.
  void AjouterSemaine(TypeValeur valeur, std::uint8_t semaine);
  void AjouterSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine);
  // Adds the other's value of each week of the domain.
  void AjouterTableauSurDomaine(const TFixedArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine);
  // Each week 1 to 52 of the domain takes the other's value when greater.
  void MaximumTableauSurDomaine(const TFixedArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine);

  // Takes the value from a positive week: false when that leaves 0 (the week is spent). A
  // week of 0 or below, or a value of 0, changes nothing (true).
  bool RetirerSemaine(TypeValeur valeur, std::uint8_t semaine);
  // The same over the weeks of the domain; epuisees receives the weeks spent.
  void RetirerSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine, TypeDomaineHebdomadaire& epuisees);

  // Becomes a copy of the source's options and of its values for the weeks of the domain
  // (only those equal to valeur, unless valeur is 2147483647); every other week is 0.
  void AssignerSurDomaine(TFixedArrayOfTypeValeur* source, const TypeDomaineHebdomadaire& domaine, TypeValeur valeur);

  // The week value v plus a under the saturating rule above.
  static TypeValeur SommeSaturee(TypeValeur v, TypeValeur a);
};

class TFixedArrayOfArrayOfTypeValeur;

// Elements of the arrays of week-value arrays: each slot holds its own week-value array.
struct TMethodesArrayOfTypeValeur : TMethodesDonnees<TFixedArrayOfTypeValeur*, TFixedArrayOfArrayOfTypeValeur> {
  static constexpr bool AvecCreerTableau = false;
  // The destination slot's array takes the source's values through AssignerSurDomaine with
  // the context's weeks and value (a context of another class: platform::EConversionInvalide;
  // no context: every week, any value). A slot without array gets a new one.
  static void Copier(TFixedArrayOfTypeValeur* element, TFixedArrayOfTypeValeur*& copie, TCustomParametre* contexte);
  // All elements compare equal.
  static std::int8_t Comparer(TFixedArrayOfTypeValeur*, TFixedArrayOfTypeValeur*, std::int32_t, TObject*) { return 0; }
  static void Ecrire(TFixedArrayOfTypeValeur* e, IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) {
    f->EcrireObjet(e, serialiseur);
  }
  // An object of another class is freed and raises platform::EConversionInvalide.
  static TFixedArrayOfTypeValeur* Lire(IFormatter* f, const TClasseFormatSerialisationMeta*);
  // An array read by a read that then fails is freed (the owning array frees the others).
  static void LibererLu(TFixedArrayOfTypeValeur*& e) { LibererEtNil(e); }
  static std::string Tracer(TFixedArrayOfTypeValeur* e, bool detaille, TCustomTraceur* traceur);
};

// A fixed array of week-value arrays that it owns from construction to destruction:
// emptying it empties each array in place. An array that leaves its slot (dropped by a
// smaller size, replaced by reading, taken out by a removal) is freed at the next change of
// size or reading, or with this array, whichever comes first; exchanges and moves keep it.
BV_INSTANCES_TABLEAU(extern, TMethodesArrayOfTypeValeur)
BV_INSTANCE_VARIANTE(extern, TFixedArrayOf, TMethodesArrayOfTypeValeur)

class TFixedArrayOfArrayOfTypeValeur : public TFixedArrayOf<TMethodesArrayOfTypeValeur> {
  BV_CLASSE(TFixedArrayOfArrayOfTypeValeur)

 public:
  // nombre arrays of 52 weeks of 0.
  explicit TFixedArrayOfArrayOfTypeValeur(std::int32_t nombre = 0);
  ~TFixedArrayOfArrayOfTypeValeur() override;

  // Every array back to 0; the arrays stay in place.
  void Vider() override;
  void SetNombreTotalElements(std::int32_t n) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) override;
  // Copies into the arrays held, index by index (a slot the copy adds gets a new array).
  void Assigner(TCustomArray* source, TCustomParametre* contexte = nullptr) override;

  // Element by element with the other's element of the same index (an index the other
  // lacks is left as it is).
  void AjouterTableauSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine);
  void MaximumTableauSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine);

 private:
  // The operation, element by element, on the indexes both arrays have.
  void AppliquerSurDomaine(const TFixedArrayOfArrayOfTypeValeur& autre, const TypeDomaineHebdomadaire& domaine,
                           void (TFixedArrayOfTypeValeur::*operation)(const TFixedArrayOfTypeValeur&,
                                                                      const TypeDomaineHebdomadaire&));
  // Every array in a slot becomes owned.
  void Adopter();
  // Frees the owned arrays that no slot holds any more.
  void Recuperer();

  std::set<TFixedArrayOfTypeValeur*> FPossedes;
};

// Registers the module's array classes by name.
void InitialiserArrayOfTypeValeur();

}  // namespace brevanor
