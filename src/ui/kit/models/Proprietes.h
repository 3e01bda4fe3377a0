#pragma once
// The property bag: named, typed values under dotted paths ("Page.Marges.Haut"), each name of
// a path naming a nested bag. Names compare as the user's locale does, case ignored; texts are
// UTF-8. Used on the user-interface thread only; no lock.
#include <array>
#include <memory>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/objects/Classe.h"

namespace brevanor {

class EExceptionPropriete : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EExceptionProprieteTypeMismatch : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprieteInexistante : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprietePathInvalide : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionSauvegardeurTLV : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionSauvegardeurXML : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
// The name list's refusals: a name already present, a negative position.
class EExceptionListeProprietes : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};

// Kinds of value; the numbers are stored by both persistent forms.
enum TypeGenreProp : std::uint8_t {
  tvInteger = 0, tvCardinal = 1, tvInt64 = 2, tvExtended = 3, tvString = 4, tvBoolean = 5,
  tvProprietes = 6, tvSet = 7, tvBlob = 8, tvDateTime = 9
};
inline constexpr int NombreGenresProp = 10;

// Direction of the exchange operations of option editors.
enum TSensEchange : std::uint8_t { seLire = 0, seEcrire = 1 };

class TProprietes;

// A value record. A view (Possede true) shows a value stored in a bag: it stays valid while
// its entry stays in the bag, and its nested bag belongs to the entry. A temporary (Possede
// false, made by the builders below) owns its text, its nested bag and its block until a bag
// takes it over. Copying a view gives a view; copying a temporary copies its nested bag.
class TypeValeurProp {
 public:
  TypeValeurProp() = default;
  TypeValeurProp(const TypeValeurProp& autre);
  TypeValeurProp(TypeValeurProp&&) noexcept = default;
  TypeValeurProp& operator=(const TypeValeurProp& autre);
  TypeValeurProp& operator=(TypeValeurProp&&) noexcept = default;
  ~TypeValeurProp();

  bool Possede() const { return possede_; }
  TypeGenreProp Genre() const { return genre_; }

  // Typed readers: each checks the kind first (EExceptionProprieteTypeMismatch).
  std::int32_t Entier() const;
  std::uint32_t Cardinal() const;
  std::int64_t Int64() const;
  double Extended() const;
  std::string Chaine() const;
  bool Booleen() const;
  std::uint8_t OctetBooleen() const;  // the stored byte (0 false)
  // The nested bag: a view's belongs to its entry, a temporary's to the record.
  TProprietes* Proprietes() const;
  const std::array<std::uint8_t, 32>& Ensemble() const;
  double DateTime() const;
  // A block is read directly, without a kind check (empty for another kind). The bytes stay
  // valid while a record or an entry holds them.
  std::span<const std::uint8_t> Bloc() const;

 private:
  friend class TProprietes;
  friend TypeValeurProp ValeurPropEntier(std::int32_t);
  friend TypeValeurProp ValeurPropCardinal(std::uint32_t);
  friend TypeValeurProp ValeurPropInt64(std::int64_t);
  friend TypeValeurProp ValeurPropExtended(double);
  friend TypeValeurProp ValeurPropChaine(std::string_view);
  friend TypeValeurProp ValeurPropBooleen(std::uint8_t);
  friend TypeValeurProp ValeurPropProprietes(TPossede<TProprietes>);
  friend TypeValeurProp ValeurPropDateTime(double);

  explicit TypeValeurProp(TypeGenreProp genre) : genre_(genre) {}

  bool possede_ = false;
  TypeGenreProp genre_ = tvInteger;
  std::int64_t entier_ = 0;  // integer, unsigned, 64-bit, Boolean byte
  double reel_ = 0;          // extended, date and time
  std::array<std::uint8_t, 32> ensemble_{};
  std::string texte_;
  std::shared_ptr<const std::vector<std::uint8_t>> bloc_;  // shared by the entry and its views
  TProprietes* sac_ = nullptr;  // the nested bag
  TPossede<TProprietes> sacDetenu_;  // set when this record owns it
};

// Builders of temporaries.
TypeValeurProp ValeurPropEntier(std::int32_t v);
TypeValeurProp ValeurPropCardinal(std::uint32_t v);
TypeValeurProp ValeurPropInt64(std::int64_t v);
TypeValeurProp ValeurPropExtended(double v);
// The text is copied, cut at its first character 0.
TypeValeurProp ValeurPropChaine(std::string_view v);
TypeValeurProp ValeurPropBooleen(std::uint8_t v);
// The record takes the bag over (nil gives an empty bag).
TypeValeurProp ValeurPropProprietes(TPossede<TProprietes> sac);
TypeValeurProp ValeurPropDateTime(double v);

// Same kind and same value: extended reals within a relative 1E-16, texts with case counted,
// nested bags by identity, sets and blocks byte for byte.
bool ValeursPropEgales(const TypeValeurProp& a, const TypeValeurProp& b);

class TProprietes : public TObject {
  BV_CLASSE(TProprietes)

 public:
  // A stored value: it owns its text, nested bag and block.
  class TValeurProp : public TObject {
    BV_CLASSE(TValeurProp)

   public:
    // A temporary is taken over unchanged; a view is copied deep.
    static TPossede<TValeurProp> Create(TypeValeurProp valeur);
    // A set of zero bytes receiving the first taille bytes given (at most 32).
    static TPossede<TValeurProp> CreateEnsemble(const void* octets, int taille);
    // A block holding a copy of the bytes.
    static TPossede<TValeurProp> CreateBlob(const void* octets, std::uint32_t longueur);
    // The stored record (a copy of it is a view).
    const TypeValeurProp& Valeur() const { return valeur_; }

    TValeurProp() = default;

   protected:
    ~TValeurProp() override;

   private:
    friend class TProprietes;
    TypeValeurProp valeur_;
  };

  struct TypeCoupleEnumere {
    std::string Nom;  // full dotted name from the top bag
    TypeValeurProp Valeur;
  };

  // Walks the leaves depth first, each level in sorted order; an empty nested bag yields
  // nothing. The bag must outlive it and stay unchanged while it walks.
  class TEnumerateurProprietes : public TObject {
    BV_CLASSE(TEnumerateurProprietes)

   public:
    TEnumerateurProprietes(const TProprietes* sac, std::string prefixe);
    bool MoveNext();
    TypeCoupleEnumere Current() const;

   protected:
    ~TEnumerateurProprietes() override;

   private:
    const TProprietes* sac_;
    int position_ = -1;
    std::string prefixe_;
    TPossede<TEnumerateurProprietes> enfant_;
  };

  TProprietes() = default;

  // Destroys every value (and so every nested bag).
  void Vider();
  // Adds the value; a present name raises EExceptionListeProprietes.
  void Ajouter(std::string_view chemin, TypeValeurProp valeur);
  void Ajouter(std::string_view chemin, TPossede<TValeurProp> valeur);
  // Adds the value or replaces the present one, whatever its kind.
  void Modifier(std::string_view chemin, TypeValeurProp valeur);
  void Modifier(std::string_view chemin, TPossede<TValeurProp> valeur);
  void AjouterEnsemble(std::string_view chemin, const void* octets, int taille);
  void ModifierEnsemble(std::string_view chemin, const void* octets, int taille);

  // A view of the value; false when the path names nothing.
  [[nodiscard]] bool Trouver(std::string_view chemin, TypeValeurProp& valeur) const;
  // Raises EExceptionProprieteInexistante when the path names nothing.
  TypeValeurProp Lire(std::string_view chemin) const;
  // False also for a path through an entry that is not a nested bag.
  bool Existe(std::string_view chemin) const;
  std::int32_t LireEntier(std::string_view chemin, std::int32_t defaut) const;
  std::uint32_t LireCardinal(std::string_view chemin, std::uint32_t defaut) const;
  bool LireBooleen(std::string_view chemin, bool defaut) const;
  std::string LireChaine(std::string_view chemin, std::string_view defaut) const;
  // Copies taille bytes of the stored set (at most its 32) to the destination.
  [[nodiscard]] bool LireEnsemble(std::string_view chemin, void* destination, int taille) const;
  // Removes the entry and hands its nested bag over; nil when absent or not a nested bag.
  TPossede<TProprietes> Extraire(std::string_view chemin);
  TPossede<TProprietes> Copier() const;
  int Nombre() const { return static_cast<int>(noms_.size()); }
  // The entry at a position of the sorted order.
  TypeValeurProp LireParIndex(int position, std::string& nom) const;
  TPossede<TEnumerateurProprietes> GetEnumerator() const;

  // Exchanges of option editors: seLire reads a present value into the variable, seEcrire
  // adds the variable's value; another direction does nothing.
  void EchangerEntier(std::string_view chemin, std::int32_t& v, TSensEchange sens);
  void EchangerCardinal(std::string_view chemin, std::uint32_t& v, TSensEchange sens);
  void EchangerInt64(std::string_view chemin, std::int64_t& v, TSensEchange sens);
  void EchangerExtended(std::string_view chemin, double& v, TSensEchange sens);
  void EchangerDateTime(std::string_view chemin, double& v, TSensEchange sens);
  void EchangerChaine(std::string_view chemin, std::string& v, TSensEchange sens);
  void EchangerBooleen(std::string_view chemin, bool& v, TSensEchange sens);
  // A byte-sized variable stored as an integer; read back as the low byte, kind unchecked.
  void EchangerOctet(std::string_view chemin, std::uint8_t& v, TSensEchange sens);
  template <class E>
    requires(sizeof(E) == 1 && std::is_enum_v<E>)
  void EchangerOctet(std::string_view chemin, E& v, TSensEchange sens) {
    auto o = static_cast<std::uint8_t>(v);
    EchangerOctet(chemin, o, sens);
    v = static_cast<E>(o);
  }
  void EchangerEnsemble(std::string_view chemin, void* v, TSensEchange sens, int taille);

  // Raises EExceptionProprieteTypeMismatch when the record is not of the kind expected.
  static void VerifierGenre(const TypeValeurProp& valeur, TypeGenreProp attendu);

 protected:
  ~TProprietes() override;

 private:
  struct TEntree {
    std::string Nom;
    TPossede<TValeurProp> Valeur;
  };

  // The first position whose name is not before the name; trouve when it is the name.
  std::size_t Chercher(std::string_view nom, bool& trouve) const;
  void Poser(std::string_view chemin, TPossede<TValeurProp> valeur, bool remplacer);

  std::vector<TEntree> noms_;
};

// A flag or a text of the bag; the default when the path names nothing or a value of another
// kind, so that a saved bag read back never fails the dialog that reads it.
bool LireBooleenOuDefaut(const TProprietes& sac, std::string_view chemin, bool defaut);
std::string LireChaineOuDefaut(const TProprietes& sac, std::string_view chemin, std::string_view defaut);
// The nested bag of the path, made empty when the path names nothing or a value of another kind.
TProprietes& SacImbrique(TProprietes& sac, std::string_view chemin);

}  // namespace brevanor
