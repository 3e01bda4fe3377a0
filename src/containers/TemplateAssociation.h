#pragma once
// Associations: objects that map keys to values, kept sorted by key so that a key is found
// by bisection. One template serves every key and value type; each instance is a small
// class of its own that names its traits and its short constructor.
//
// Pairs live in slots that keep their place for the life of the pair; the key index (and,
// when asked for, the value index) hold slot numbers sorted by key then value (by value then
// key): the sorted map engine of containers/CorrespondanceTriee.h. Freed slots are reused, last freed first. A designated null value stands for "no
// value": reading an absent key yields it, and storing it removes the key.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "containers/CorrespondanceTriee.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/Texte.h"

namespace brevanor {

// Traits of an instance are assembled from a key part and a value part:
//   key part:   TypeCle, static int CompareCle(a, b), optional static TypeCle AjusterCle(c)
//   value part: TypeValeur, static int CompareValeur(a, b), optional static void
//               LibererValeur(TypeValeur&), optional static TypeValeur AjusterValeur(v)
// Comparisons answer -1, 0 or 1. AjusterCle/AjusterValeur bound what the pair keeps (short
// texts); LibererValeur releases a value that leaves an owning association.
template <class PartieCle, class PartieValeur>
struct TTraitsAssociation : PartieCle, PartieValeur {};

namespace detail {
template <class A>
constexpr int Comparer3(const A& a, const A& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace detail

template <class Traits>
class TTemplateAssociation : public TObjetInterfacable {
 public:
  using TypeCle = typename Traits::TypeCle;
  using TypeValeur = typename Traits::TypeValeur;
  // A search callback: key, value and the caller's parameter; true stops the search.
  using TRappel = std::function<bool(const TypeCle&, const TypeValeur&, std::int32_t)>;

  struct TCouple {
    TypeCle Cle{};
    TypeValeur Valeur{};
  };

  TTemplateAssociation(const TypeValeur& valeurNulle, bool clesUniques, bool libererValeurs, bool avecIndexValeurs)
      : TObjetInterfacable(nullptr, false),
        ClesUniques(clesUniques),
        LibererValeurs(libererValeurs),
        AvecIndexValeurs(avecIndexValeurs),
        ValeurNulle(AjusterValeur(valeurNulle)) {
    Corps.SetAvecIndexValeurs(avecIndexValeurs);
  }
  // The template's own release (the traits'): it still holds while the destructor runs.
  ~TTemplateAssociation() override { Vider(); }
  void AvantDestruction() override {
    TObjetInterfacable::AvantDestruction();
    Vider();
  }

  static int CompareCle(const TypeCle& a, const TypeCle& b) { return Traits::CompareCle(a, b); }
  static int CompareValeur(const TypeValeur& a, const TypeValeur& b) { return Traits::CompareValeur(a, b); }

  // Settings and counts.
  std::int32_t GetNombre() const { return Corps.Nombre(); }
  std::int32_t GetNombrePlaces() const { return Corps.NombrePlaces(); }
  std::int32_t GetNombreMarques() const { return static_cast<std::int32_t>(Marques.size()); }
  bool GetClesUniques() const { return ClesUniques; }
  bool GetLibererValeurs() const { return LibererValeurs; }
  bool GetAvecIndexValeurs() const { return AvecIndexValeurs; }
  const TypeValeur& GetValeurNulle() const { return ValeurNulle; }

  // Releases owned values, then empties pairs, marks, free slots and both indexes.
  void Vider() {
    std::vector<TypeValeur> aLiberer;
    if (LibererValeurs) {
      if (AvecIndexValeurs) {
        TypeValeur v{};
        for (bool encore = PremiereValeur(v); encore; encore = ValeurSuivante(v)) aLiberer.push_back(v);
      } else {
        for (std::int32_t i = 0; i < Corps.NombrePlaces(); ++i)
          if (!EstNulle(Corps.Couple(i).Valeur)) aLiberer.push_back(Corps.Couple(i).Valeur);
      }
    }
    // Everything is let go before the values are released, so that a value whose release
    // comes back to this association finds it empty.
    Corps.Vider();
    Marques.clear();
    PositionCles = PositionValeurs = PositionValeursDeCle = PositionClesDeValeur = -1;
    for (TypeValeur& v : aLiberer) LibererValeur(v);
  }

  // Copies the pairs of another association built with the same settings.
  void Copier(const TTemplateAssociation& source) {
    if (&source == this) return;
    Vider();
    Corps.Copier(source.Corps);
  }

  // Adds the pairs of another association; false when the null values differ or, on unique
  // keys, a key of the other holds a different value here (pairs added before it stay).
  bool Fusionner(const TTemplateAssociation& autre) {
    if (CompareValeur(ValeurNulle, autre.ValeurNulle) != 0) return false;
    const bool arrete = autre.Chercher(0, [this](const TypeCle& cle, const TypeValeur& valeur, std::int32_t) {
      if (!ClesUniques) {
        AffecterCouple(cle, valeur, true);
        return false;
      }
      std::int32_t position = 0;
      if (!RechercherCle(cle, position)) {
        AjouterALaPosition(cle, valeur, position);
        return false;
      }
      return CompareValeur(CoupleCle(position).Valeur, valeur) != 0;
    });
    return !arrete;
  }

  // Sets the value of a key (the first pair of the key on repeated keys); the null value
  // removes the key. A replaced value is not released.
  void Affecter(const TypeCle& cleDonnee, const TypeValeur& valeurDonnee) {
    const auto& cle = AjusterCle(cleDonnee);
    const auto& valeur = AjusterValeur(valeurDonnee);
    std::int32_t position = 0;
    const bool present = RechercherCle(cle, position);
    if (!EstNulle(valeur)) {
      if (!present)
        AjouterALaPosition(cle, valeur, position);
      else if (CompareValeur(CoupleCle(position).Valeur, valeur) != 0)
        ModifierALaPosition(position, valeur);
    } else if (present) {
      SupprimerALaPosition(position);
    }
  }

  TypeValeur Valeur(const TypeCle& cleDonnee) const {
    std::int32_t position = 0;
    return RechercherCle(AjusterCle(cleDonnee), position) ? CoupleCle(position).Valeur : ValeurNulle;
  }

  // Makes the pair present or absent; the null value removes every pair of the key. On
  // unique keys a key that holds another value takes the new one, so that a key never has
  // two pairs.
  void AffecterCouple(const TypeCle& cleDonnee, const TypeValeur& valeurDonnee, bool present) {
    const auto& cle = AjusterCle(cleDonnee);
    const auto& valeur = AjusterValeur(valeurDonnee);
    if (EstNulle(valeur)) {
      SupprimerCle(cle);
      return;
    }
    std::int32_t position = 0;
    if (ClesUniques) {
      const bool trouve = RechercherCle(cle, position);
      if (present) {
        if (!trouve)
          AjouterALaPosition(cle, valeur, position);
        else if (CompareValeur(CoupleCle(position).Valeur, valeur) != 0)
          ModifierALaPosition(position, valeur);
      } else if (trouve && CompareValeur(CoupleCle(position).Valeur, valeur) == 0) {
        SupprimerALaPosition(position);
      }
      return;
    }
    const bool trouve = RechercherCouple(cle, valeur, position);
    if (!trouve && present)
      AjouterALaPosition(cle, valeur, position);
    else if (trouve && !present)
      SupprimerALaPosition(position);
  }

  // Removes every pair of the key; answers how many.
  std::int32_t SupprimerCle(const TypeCle& cleDonnee) {
    const auto& cle = AjusterCle(cleDonnee);
    std::int32_t position = 0;
    if (!RechercherCle(cle, position)) return 0;
    std::int32_t n = 0;
    while (position < Taille() && CompareCle(CoupleCle(position).Cle, cle) == 0) {
      SupprimerALaPosition(position);
      ++n;
    }
    return n;
  }

  bool Contient(const TypeCle& cle) const {
    std::int32_t position = 0;
    return RechercherCle(AjusterCle(cle), position);
  }
  bool ContientCouple(const TypeCle& cle, const TypeValeur& valeur) const {
    std::int32_t position = 0;
    return RechercherCouple(AjusterCle(cle), AjusterValeur(valeur), position);
  }
  // Position of the key (of its first pair) in the key order, -1 when absent.
  std::int32_t PositionCle(const TypeCle& cle) const {
    std::int32_t position = 0;
    return RechercherCle(AjusterCle(cle), position) ? position : -1;
  }
  // Key at a position of the key order (0 to GetNombre() - 1, not checked).
  const TypeCle& Cle(std::int32_t position) const { return CoupleCle(position).Cle; }
  // Value of the pair at that position of the key order (not checked).
  const TypeValeur& ValeurALaPosition(std::int32_t position) const { return CoupleCle(position).Valeur; }

  // First key (in key order) that holds the value. Needs the value index.
  bool CleDeValeur(const TypeValeur& valeurDonnee, TypeCle& cle) const {
    std::int32_t position = 0;
    if (!RechercherValeur(AjusterValeur(valeurDonnee), position)) return false;
    cle = CoupleValeur(position).Cle;
    return true;
  }

  // Number of distinct keys; on repeated keys they are counted by enumeration, which moves
  // the key enumeration.
  std::int32_t NombreCles() {
    if (ClesUniques) return GetNombre();
    std::int32_t n = 0;
    TypeCle cle{};
    for (bool encore = PremiereCle(cle); encore; encore = CleSuivante(cle)) ++n;
    return n;
  }

  // Calls the callback on every pair in key order until it answers true.
  bool Chercher(std::int32_t parametre, const TRappel& rappel) const {
    for (std::int32_t i = 0; i < Taille(); ++i) {
      const TCouple& c = CoupleCle(i);
      if (rappel(c.Cle, c.Valeur, parametre)) return true;
    }
    return false;
  }
  // The same in value order. Needs the value index.
  bool ChercherParValeur(std::int32_t parametre, const TRappel& rappel) const {
    for (std::int32_t i = 0; i < TailleValeurs(); ++i) {
      const TCouple& c = CoupleValeur(i);
      if (rappel(c.Cle, c.Valeur, parametre)) return true;
    }
    return false;
  }

  // Distinct keys in ascending order.
  bool PremiereCle(TypeCle& cle) {
    if (!Debuter(PositionCles, Taille())) return false;
    cle = CoupleCle(PositionCles).Cle;
    return true;
  }
  bool CleSuivante(TypeCle& cle) {
    if (PositionCles < 0) return false;
    ++PositionCles;
    if (!ClesUniques)
      while (PositionCles < Taille() && CompareCle(CoupleCle(PositionCles).Cle, cle) == 0) ++PositionCles;
    if (!Valide(PositionCles, Taille())) return false;
    cle = CoupleCle(PositionCles).Cle;
    return true;
  }

  // Every pair in key order (shares its position with the key enumeration).
  bool PremierCouple(TypeCle& cle, TypeValeur& valeur) {
    if (!Debuter(PositionCles, Taille())) return false;
    LireCouple(CoupleCle(PositionCles), cle, valeur);
    return true;
  }
  bool CoupleSuivant(TypeCle& cle, TypeValeur& valeur) {
    if (PositionCles < 0) return false;
    ++PositionCles;
    if (!Valide(PositionCles, Taille())) return false;
    LireCouple(CoupleCle(PositionCles), cle, valeur);
    return true;
  }

  // Every pair in value order. Needs the value index.
  bool PremierCoupleParValeur(TypeCle& cle, TypeValeur& valeur) {
    if (!Debuter(PositionValeurs, TailleValeurs())) return false;
    LireCouple(CoupleValeur(PositionValeurs), cle, valeur);
    return true;
  }
  bool CoupleSuivantParValeur(TypeCle& cle, TypeValeur& valeur) {
    if (PositionValeurs < 0) return false;
    ++PositionValeurs;
    if (!Valide(PositionValeurs, TailleValeurs())) return false;
    LireCouple(CoupleValeur(PositionValeurs), cle, valeur);
    return true;
  }

  // Distinct values in ascending order. Needs the value index.
  bool PremiereValeur(TypeValeur& valeur) {
    if (!Debuter(PositionValeurs, TailleValeurs())) return false;
    valeur = CoupleValeur(PositionValeurs).Valeur;
    return true;
  }
  bool ValeurSuivante(TypeValeur& valeur) {
    if (PositionValeurs < 0) return false;
    ++PositionValeurs;
    while (PositionValeurs < TailleValeurs() && CompareValeur(CoupleValeur(PositionValeurs).Valeur, valeur) == 0)
      ++PositionValeurs;
    if (!Valide(PositionValeurs, TailleValeurs())) return false;
    valeur = CoupleValeur(PositionValeurs).Valeur;
    return true;
  }

  // The values of one key, ascending.
  bool PremiereValeurDeCle(const TypeCle& cleDonnee, TypeValeur& valeur) {
    std::int32_t position = 0;
    if (!RechercherCle(AjusterCle(cleDonnee), position)) {
      PositionValeursDeCle = -1;
      return false;
    }
    PositionValeursDeCle = position;
    valeur = CoupleCle(position).Valeur;
    return true;
  }
  bool ValeurSuivanteDeCle(const TypeCle& cleDonnee, TypeValeur& valeur) {
    if (PositionValeursDeCle < 0) return false;
    ++PositionValeursDeCle;
    if (!Valide(PositionValeursDeCle, Taille()) ||
        CompareCle(CoupleCle(PositionValeursDeCle).Cle, AjusterCle(cleDonnee)) != 0) {
      PositionValeursDeCle = -1;
      return false;
    }
    valeur = CoupleCle(PositionValeursDeCle).Valeur;
    return true;
  }

  // The keys that hold one value, ascending. Needs the value index.
  bool PremiereCleDeValeur(const TypeValeur& valeurDonnee, TypeCle& cle) {
    std::int32_t position = 0;
    if (!RechercherValeur(AjusterValeur(valeurDonnee), position)) {
      PositionClesDeValeur = -1;
      return false;
    }
    PositionClesDeValeur = position;
    cle = CoupleValeur(position).Cle;
    return true;
  }
  bool CleSuivanteDeValeur(const TypeValeur& valeurDonnee, TypeCle& cle) {
    if (PositionClesDeValeur < 0) return false;
    ++PositionClesDeValeur;
    if (!Valide(PositionClesDeValeur, TailleValeurs()) ||
        CompareValeur(CoupleValeur(PositionClesDeValeur).Valeur, AjusterValeur(valeurDonnee)) != 0) {
      PositionClesDeValeur = -1;
      return false;
    }
    cle = CoupleValeur(PositionClesDeValeur).Cle;
    return true;
  }

  // Ends the enumerations left early.
  TTemplateAssociation& TerminerParcoursCles() {
    PositionCles = -1;
    PositionClesDeValeur = -1;
    return *this;
  }
  void TerminerParcoursValeurs() {
    PositionValeurs = -1;
    PositionValeursDeCle = -1;
  }

  // Deferred removals: marks made during an enumeration are applied after it. A mark that
  // holds the null value stands for every pair of its key.
  void MarquerPourSuppression(const TypeCle& cle, const TypeValeur& valeur) {
    Marques.push_back(TCouple{AjusterCle(cle), AjusterValeur(valeur)});
  }
  void ViderMarques() { Marques.clear(); }
  std::int32_t SupprimerMarques() {
    std::int32_t n = 0;
    for (std::size_t i = 0; i < Marques.size(); ++i) {
      const TCouple marque = Marques[i];
      if (EstNulle(marque.Valeur)) {
        n += SupprimerCle(marque.Cle);
      } else {
        std::int32_t position = 0;
        if (RechercherCouple(marque.Cle, marque.Valeur, position)) {
          SupprimerALaPosition(position);
          ++n;
        }
      }
    }
    Marques.clear();
    return n;
  }

 protected:
  // Releases a value that leaves an owning association.
  virtual void LibererValeur(TypeValeur& valeur) {
    if constexpr (requires { Traits::LibererValeur(valeur); }) Traits::LibererValeur(valeur);
  }

  bool EstNulle(const TypeValeur& v) const { return CompareValeur(v, ValeurNulle) == 0; }

  // Bisection over the key index. Answers whether the key was met; position is its place
  // (on repeated keys, its first pair) or its insertion place.
  bool RechercherCle(const TypeCle& cle, std::int32_t& position) const {
    return Corps.Cles.Rechercher([&](std::int32_t place) { return CompareCle(Corps.Couple(place).Cle, cle); }, position,
                                 ClesUniques);
  }

  // Exact pair over the key index (key first, value on equal keys).
  bool RechercherCouple(const TypeCle& cle, const TypeValeur& valeur, std::int32_t& position) const {
    return Corps.Cles.Rechercher(ParCle(cle, valeur), position, true);
  }
  // Exact pair over the value index (value first, key on equal values).
  bool RechercherCoupleParValeur(const TypeCle& cle, const TypeValeur& valeur, std::int32_t& position) const {
    return Corps.Valeurs.Rechercher(ParValeur(cle, valeur), position, true);
  }
  // First position of the value in the value index (lower bound); whether it was met.
  bool RechercherValeur(const TypeValeur& valeur, std::int32_t& position) const {
    return Corps.Valeurs.Rechercher(
        [&](std::int32_t place) { return CompareValeur(Corps.Couple(place).Valeur, valeur); }, position, false);
  }

  void AjouterALaPosition(const TypeCle& cle, const TypeValeur& valeur, std::int32_t position) {
    std::int32_t positionValeur = 0;
    if (AvecIndexValeurs) RechercherCoupleParValeur(cle, valeur, positionValeur);
    Corps.Ajouter(TCouple{cle, valeur}, position, positionValeur);
  }

  void SupprimerALaPosition(std::int32_t position) {
    const std::int32_t positionValeur = AvecIndexValeurs ? PositionDansIndexValeurs(Corps.Cles[position]) : -1;
    const std::int32_t place = Corps.Retirer(position, positionValeur);
    TCouple& couple = Corps.CoupleAEcrire(place);
    TypeValeur gardee = LibererValeurs ? std::move(couple.Valeur) : ValeurNulle;
    couple.Valeur = ValeurNulle;
    if (!EstNulle(gardee)) {
      // With a value index, a value shared by several keys goes with its last pair.
      std::int32_t ailleurs = 0;
      if (!AvecIndexValeurs || !RechercherValeur(gardee, ailleurs)) LibererValeur(gardee);
    }
  }

  // Gives the pair at a key position a new value, moving it in the indexes when its order
  // depends on the value. The replaced value is not released.
  void ModifierALaPosition(std::int32_t position, const TypeValeur& valeur) {
    const std::int32_t place = Corps.Cles[position];
    if (!ClesUniques || AvecIndexValeurs) {
      const TypeCle cle = Corps.Couple(place).Cle;
      const std::int32_t positionValeur = AvecIndexValeurs ? PositionDansIndexValeurs(place) : -1;
      Corps.Cles.Retirer(position);
      if (AvecIndexValeurs) Corps.Valeurs.Retirer(positionValeur);
      std::int32_t nouvelle = 0;
      RechercherCouple(cle, valeur, nouvelle);
      Corps.Cles.Inserer(nouvelle, place);
      if (AvecIndexValeurs) {
        RechercherCoupleParValeur(cle, valeur, nouvelle);
        Corps.Valeurs.Inserer(nouvelle, place);
      }
    }
    Corps.CoupleAEcrire(place).Valeur = valeur;
  }

  detail::TCorrespondanceTriee<TCouple, 20> Corps;
  std::vector<TCouple> Marques;
  std::int32_t PositionCles = -1;
  std::int32_t PositionValeurs = -1;
  std::int32_t PositionValeursDeCle = -1;
  std::int32_t PositionClesDeValeur = -1;
  bool ClesUniques = true;
  bool LibererValeurs = false;
  bool AvecIndexValeurs = false;
  TypeValeur ValeurNulle{};

 private:
  std::int32_t Taille() const { return Corps.Nombre(); }
  std::int32_t TailleValeurs() const { return Corps.Valeurs.Nombre(); }
  const TCouple& CoupleCle(std::int32_t position) const { return Corps.CoupleCle(position); }
  const TCouple& CoupleValeur(std::int32_t position) const { return Corps.CoupleValeur(position); }

  static decltype(auto) AjusterCle(const TypeCle& cle) {
    if constexpr (requires { Traits::AjusterCle(cle); })
      return TypeCle(Traits::AjusterCle(cle));
    else
      return (cle);
  }
  static decltype(auto) AjusterValeur(const TypeValeur& valeur) {
    if constexpr (requires { Traits::AjusterValeur(valeur); })
      return TypeValeur(Traits::AjusterValeur(valeur));
    else
      return (valeur);
  }

  static void LireCouple(const TCouple& c, TypeCle& cle, TypeValeur& valeur) {
    cle = c.Cle;
    valeur = c.Valeur;
  }

  // Starts an enumeration over n entries: position 0, or -1 and false when there are none.
  static bool Debuter(std::int32_t& position, std::int32_t n) {
    position = n > 0 ? 0 : -1;
    return n > 0;
  }
  // An advanced position past the end ends the enumeration.
  static bool Valide(std::int32_t& position, std::int32_t n) {
    if (position < n) return true;
    position = -1;
    return false;
  }

  // The tests of a slot against a pair sought by key then value, and by value then key.
  auto ParCle(const TypeCle& cle, const TypeValeur& valeur) const {
    return [this, &cle, &valeur](std::int32_t place) {
      const TCouple& c = Corps.Couple(place);
      const int r = CompareCle(c.Cle, cle);
      return r != 0 ? r : CompareValeur(c.Valeur, valeur);
    };
  }
  auto ParValeur(const TypeCle& cle, const TypeValeur& valeur) const {
    return [this, &cle, &valeur](std::int32_t place) {
      const TCouple& c = Corps.Couple(place);
      const int r = CompareValeur(c.Valeur, valeur);
      return r != 0 ? r : CompareCle(c.Cle, cle);
    };
  }

  // The entry of a slot in the value index (repeated keys may hold the same pair twice).
  std::int32_t PositionDansIndexValeurs(std::int32_t place) const {
    const TCouple& c = Corps.Couple(place);
    return Corps.PositionDansValeurs(place, ParValeur(c.Cle, c.Valeur));
  }
};

// Key and value parts shared by the instances.
struct TCleCardinal {
  using TypeCle = std::uint32_t;
  static int CompareCle(TypeCle a, TypeCle b) { return detail::Comparer3(a, b); }
};
struct TValeurCardinal {
  using TypeValeur = std::uint32_t;
  static int CompareValeur(TypeValeur a, TypeValeur b) { return detail::Comparer3(a, b); }
};
// Texts of any length, ordinal byte order, case-sensitive, a proper prefix first.
struct TCleChaine {
  using TypeCle = std::string;
  static int CompareCle(const TypeCle& a, const TypeCle& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
};
// Short texts: at most 255 characters are kept, the rest is cut off.
struct TCleChaineCourte : TCleChaine {
  static TypeCle AjusterCle(const TypeCle& c) {
    return c.size() <= 255 ? c : platform::PremiersCaracteres(c, 255);
  }
};
struct TValeurChaineCourte {
  using TypeValeur = std::string;
  static int CompareValeur(const TypeValeur& a, const TypeValeur& b) { return TCleChaine::CompareCle(a, b); }
  static TypeValeur AjusterValeur(const TypeValeur& v) {
    return v.size() <= 255 ? v : platform::PremiersCaracteres(v, 255);
  }
};
// Object references in address order.
struct TValeurObjet {
  using TypeValeur = TObject*;
  static int CompareValeur(TObject* a, TObject* b) {
    return detail::Comparer3(reinterpret_cast<std::uintptr_t>(a), reinterpret_cast<std::uintptr_t>(b));
  }
};
// Object references that an owning association frees when they leave it.
struct TValeurObjetLibere : TValeurObjet {
  static void LibererValeur(TObject*& o) { LibererEtNil(o); }
};

}  // namespace brevanor
