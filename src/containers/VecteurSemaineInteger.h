#pragma once
// Week vectors: one number per week of the school year (weeks 1 to 52), with arithmetic
// applied over a week set; and fixed lists of such vectors, one per item.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

#include "containers/Liste.h"
#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

// Codes of the week-by-week combinations of the vectors; any other code leaves the value
// unchanged.
enum TypeOperationVecteur : std::uint8_t {
  OVS_Addition = 0,
  OVS_Soustraction = 1,
  OVS_Multiplication = 2,
  OVS_Minimum = 3,
  OVS_Maximum = 4,
};

// One value per week 1 to 52, all 0 at creation. A week outside 1 to 52 given to the
// one-week operations raises EErreurEtendue; the operations over a week set only ever
// visit weeks 1 to 52. Arithmetic wraps around as the machine's integers do.
template <class T>
class TEMPLATE_VECTEUR : public TObject {
 public:
  static const TClasse& ClasseStatique() {
    static constinit const TClasse classe{"_TEMPLATE_VECTEUR", detail::AccesParent<TObject>(), nullptr};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  using TValeur = T;
  static constexpr std::int32_t NombreSemaines = DerniereSemaineAnnee;

  void Vider() { Valeurs.fill(T{}); }
  T Valeur(std::int32_t semaine) const { return Valeurs[Case(semaine)]; }
  void AjouterEnSemaine(std::int32_t semaine, T montant) {
    T& v = Valeurs[Case(semaine)];
    v = Combiner(OVS_Addition, v, montant);
  }

  // Walks the weeks from premiere and the values from the first together, one step each,
  // up to week 52 or the last value: a week of the domain is combined with its value, a
  // week outside it (or before week 1) consumes its value unused.
  void AppliquerValeurs(std::uint8_t operation, std::span<const T> valeurs, std::int32_t premiere,
                        const TypeDomaineHebdomadaire& domaine) {
    if (premiere > NombreSemaines) return;
    std::int32_t semaine = premiere;
    for (std::size_t i = 0; i < valeurs.size() && semaine <= NombreSemaines; ++i, ++semaine) {
      if (semaine < 1 || !domaine.Contient(semaine)) continue;
      T& v = Valeurs[static_cast<std::size_t>(semaine - 1)];
      v = Combiner(operation, v, valeurs[i]);
    }
  }
  // Combines every week of the domain from premiere to 52 with the one number.
  void AppliquerValeur(std::uint8_t operation, T montant, std::int32_t premiere, const TypeDomaineHebdomadaire& domaine) {
    for (std::int32_t semaine = std::max(premiere, 1); semaine <= NombreSemaines; ++semaine) {
      if (!domaine.Contient(semaine)) continue;
      T& v = Valeurs[static_cast<std::size_t>(semaine - 1)];
      v = Combiner(operation, v, montant);
    }
  }
  void AjouterVecteur(const TEMPLATE_VECTEUR& autre) {
    const std::array<T, NombreSemaines> valeurs = autre.Valeurs;  // the other may be this vector
    AppliquerValeurs(OVS_Addition, valeurs, 1, TypeDomaineHebdomadaire::AnneeEntiere());
  }
  void Ajouter(const TypeDomaineHebdomadaire& domaine, T montant) { AppliquerValeur(OVS_Addition, montant, 1, domaine); }
  void Retrancher(const TypeDomaineHebdomadaire& domaine, T montant) {
    AppliquerValeur(OVS_Soustraction, montant, 1, domaine);
  }
  void Multiplier(T facteur) {
    AppliquerValeur(OVS_Multiplication, facteur, 1, TypeDomaineHebdomadaire::AnneeEntiere());
  }

  // The largest value over the weeks of the domain; the type's smallest value when the
  // domain holds none of the weeks 1 to 52.
  T Maximum(const TypeDomaineHebdomadaire& domaine) const {
    T r = std::numeric_limits<T>::min();
    for (std::int32_t semaine = 1; semaine <= NombreSemaines; ++semaine)
      if (domaine.Contient(semaine)) r = std::max(r, Valeurs[static_cast<std::size_t>(semaine - 1)]);
    return r;
  }
  void SemainesSuperieures(T seuil, TypeDomaineHebdomadaire& domaine) const {
    Selectionner(domaine, [&](std::size_t i) { return Valeurs[i] > seuil; });
  }
  void SemainesInferieures(T seuil, TypeDomaineHebdomadaire& domaine) const {
    Selectionner(domaine, [&](std::size_t i) { return Valeurs[i] < seuil; });
  }
  void SemainesSuperieuresA(const TEMPLATE_VECTEUR& autre, TypeDomaineHebdomadaire& domaine) const {
    Selectionner(domaine, [&](std::size_t i) { return Valeurs[i] > autre.Valeurs[i]; });
  }

  // v combined with x under an operation code.
  static T Combiner(std::uint8_t operation, T v, T x) {
    using U = std::make_unsigned_t<T>;
    switch (operation) {
      case OVS_Addition:
        return static_cast<T>(static_cast<U>(static_cast<U>(v) + static_cast<U>(x)));
      case OVS_Soustraction:
        return static_cast<T>(static_cast<U>(static_cast<U>(v) - static_cast<U>(x)));
      case OVS_Multiplication:
        return static_cast<T>(static_cast<U>(static_cast<U>(v) * static_cast<U>(x)));
      case OVS_Minimum:
        return std::min(v, x);
      case OVS_Maximum:
        return std::max(v, x);
      default:
        return v;
    }
  }

 private:
  static std::size_t Case(std::int32_t semaine) {
    if (semaine < 1 || semaine > NombreSemaines) throw EErreurEtendue();
    return static_cast<std::size_t>(semaine - 1);
  }
  template <class P>
  void Selectionner(TypeDomaineHebdomadaire& domaine, P&& retenue) const {
    domaine = {};
    for (std::int32_t semaine = 1; semaine <= NombreSemaines; ++semaine)
      if (retenue(static_cast<std::size_t>(semaine - 1))) domaine.Inclure(semaine);
  }

  std::array<T, NombreSemaines> Valeurs{};
};

// A fixed number of week vectors, one per item (indexes from 0), owned by the list. An
// index outside the list raises EErreurEtendue.
template <class V>
class TEMPLATE_LISTE_VECTEURS : public TObject {
 public:
  static const TClasse& ClasseStatique() {
    static constinit const TClasse classe{"_TEMPLATE_LISTE_VECTEURS", detail::AccesParent<TObject>(), nullptr};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  using TValeur = typename V::TValeur;

  explicit TEMPLATE_LISTE_VECTEURS(std::int32_t nombre = 0) {
    for (std::int32_t i = 0; i < nombre; ++i) Vecteurs.push_back(CreerPossede<V>());
  }

  std::int32_t Nombre() const { return static_cast<std::int32_t>(Vecteurs.size()); }
  V& Vecteur(std::int32_t index) { return *Vecteurs[Case(index)]; }
  const V& Vecteur(std::int32_t index) const { return *Vecteurs[Case(index)]; }

  // Adds to each vector the other list's vector of the same index; the other list must
  // hold at least as many (EErreurEtendue otherwise, before any change).
  void AjouterListe(const TEMPLATE_LISTE_VECTEURS& autre) {
    if (autre.Nombre() < Nombre()) throw EErreurEtendue();
    for (std::size_t i = 0; i < Vecteurs.size(); ++i) Vecteurs[i]->AjouterVecteur(*autre.Vecteurs[i]);
  }
  void Vider() {
    for (auto& v : Vecteurs) v->Vider();
  }
  void Retrancher(const TypeDomaineHebdomadaire& domaine, TValeur montant) {
    for (auto& v : Vecteurs) v->Retrancher(domaine, montant);
  }
  void Multiplier(TValeur facteur) {
    for (auto& v : Vecteurs) v->Multiplier(facteur);
  }

 private:
  std::size_t Case(std::int32_t index) const {
    if (index < 0 || index >= Nombre()) throw EErreurEtendue();
    return static_cast<std::size_t>(index);
  }

  std::vector<TPossede<V>> Vecteurs;
};

// Signed numbers per week: hour counts of the absence, replacement and placement code.
class TVecteurSemaineInteger : public TEMPLATE_VECTEUR<std::int32_t> {
  BV_CLASSE(TVecteurSemaineInteger)
};

class TListeVecteursSemaineInteger : public TEMPLATE_LISTE_VECTEURS<TVecteurSemaineInteger> {
  BV_CLASSE(TListeVecteursSemaineInteger)

 public:
  using TEMPLATE_LISTE_VECTEURS::TEMPLATE_LISTE_VECTEURS;
};

}  // namespace brevanor
