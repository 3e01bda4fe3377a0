#pragma once
// Article references: the value that designates one article of a table anywhere in
// memory (a position and a table), as a parameter value and in arrays.
#include <climits>
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "core/objects/Parametre.h"

namespace brevanor {

class TCustomTable;

// The largest signed 32-bit value: no position, no number, no ordinal.
inline constexpr std::int32_t MaxInt = INT32_MAX;

// One article: an interface slot (counted when the reference is copied), the 0-based
// position in its table, and the table. The zero value (position 0, no table) is the
// default value of a reference column; it is null like the reference of no article
// (position MaxInt, no table), from which it differs.
struct TypeReferenceArticle {
  TRef<IInterface> Interface;
  std::int32_t Position = 0;
  TCustomTable* Table = nullptr;
};

// The reference of no article: no interface, position MaxInt, no table.
inline TypeReferenceArticle ReferenceArticleNulle() { return {nullptr, MaxInt, nullptr}; }
// True when the reference has no position or no table.
inline bool EstReferenceNulle(const TypeReferenceArticle& r) { return r.Position == MaxInt || r.Table == nullptr; }

namespace parametres {
// A reference travels as nothing and reads back as the reference of no article.
struct ReferenceArticle : valeurs::TDescripteur {
  using TypeValeur = TypeReferenceArticle;
  static constexpr bool AvecTexte = false;
  static constexpr const char* Libelle = "TypeReferenceArticle";
  static void Ecrire(const TypeReferenceArticle&, IFormatter*, const TClasseFormatSerialisationMeta*) {}
  static void Lire(TypeReferenceArticle& v, IFormatter*, const TClasseFormatSerialisationMeta*) {
    v = ReferenceArticleNulle();
  }
};
}  // namespace parametres

// A parameter holding an article reference. Its trace, when the reference names a table
// and a position, is a block "Parametre" holding the table's trace ("Table") and the
// position ("IndiceArticle"); otherwise it is empty.
class TParametreReferenceArticle : public TParametreDe<parametres::ReferenceArticle> {
 public:
  using TMeta = TMetaParametre<TParametreReferenceArticle>;
  BV_CLASSE_META(TParametreReferenceArticle, TMeta)

 public:
  using TParametreDe::TParametreDe;
  std::string TracerProprietes(TCustomTraceur* traceur) override;
};

class TArrayOfReferenceArticle;

// Element hooks of the reference arrays.
struct TMethodesReferenceArticle : TMethodesDonnees<TypeReferenceArticle, TArrayOfReferenceArticle> {
  static TypeReferenceArticle Vide() { return ReferenceArticleNulle(); }
  // The position and the table of the value; the interface slot is not copied.
  static void Copier(const TypeReferenceArticle& valeur, TypeReferenceArticle& copie);
  static void Copier(const TypeReferenceArticle& valeur, TypeReferenceArticle& copie, TCustomParametre* contexte);
  // Without parameter: by table (address), then by position (unsigned). With a
  // TParametreInteger naming a column n: the values of column n of the two articles
  // (any other parameter raises the invalid-cast error).
  static std::int8_t Comparer(const TypeReferenceArticle& a, const TypeReferenceArticle& b, std::int32_t critere,
                              TObject* parametre);
  static void Ecrire(const TypeReferenceArticle&, IFormatter*, const TClasseFormatSerialisationMeta*) {}
  static TypeReferenceArticle Lire(IFormatter*, const TClasseFormatSerialisationMeta*) {
    return ReferenceArticleNulle();
  }
  // Empty for a null reference; with detail the article's trace, otherwise a block with
  // the position and the table's trace.
  static std::string Tracer(const TypeReferenceArticle& e, bool detaille, TCustomTraceur* traceur);
  // The one-line text of the article.
  static std::string EnTexte(const TypeReferenceArticle& e);
};

BV_DECLARER_TABLEAU(ReferenceArticle, TMethodesReferenceArticle)

class TArticle;

// Holds one article reference, and a working copy of that article made on demand and
// reused while the reference changes. Treatments and filters of articles derive from it.
class TArticleEtReference : public TObjetTemporaire {
  BV_CLASSE(TArticleEtReference)

 public:
  using TObjetTemporaire::TObjetTemporaire;
  // Gives the working copy back.
  ~TArticleEtReference() override;
  // A working copy of the referenced article; nil for a reference without table.
  TArticle* Article();

  // Takes the reference when its table or position differs from the one held.
  void SetReference(const TypeReferenceArticle& reference);
  const TypeReferenceArticle& GetReference() const { return Reference; }
  // The position + 1.
  std::int32_t Numero() const { return Reference.Position == MaxInt ? MaxInt : Reference.Position + 1; }

 protected:
  TypeReferenceArticle Reference = ReferenceArticleNulle();

 private:
  // The working copy last handed out, and its class (to find it again safely: a
  // collection pass may have freed it).
  TArticle* Copie = nullptr;
  const TClasse* ClasseCopie = nullptr;
};

// Registers TParametreReferenceArticle by class name.
void InitialiserReferenceArticle();

}  // namespace brevanor
