#pragma once
// Fields: the columns of the tables of the data kernel. A field holds, for every article
// position of its table, the value of one published property of the article class. The
// concrete fields are instances of one template (kernel/ChampTemplate.h); a table picks the
// field class of a property from its type word through the registry of type words.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "containers/ArrayTemplate.h"
#include "containers/ArraysValeurs.h"
#include "core/objects/Parametre.h"
#include "core/services/ObjetEvent.h"
#include "core/services/Serialisable.h"
#include "core/services/Verification.h"
#include "kernel/ReferenceArticle.h"

namespace brevanor {

class TBase;
class TCustomChamp;
class TCustomTable;
class TInfosAcces;
class TInfosAccesPourChamp;
class TListeArticles;

// Metaclass of the field classes: the type words that select the class, and the virtual
// constructor (name, table, whether the values are owned).
class TClasseChampMeta : public TClasse {
 public:
  using TClasse::TClasse;
  virtual std::vector<std::string> NomsDeType() const { return {}; }
  // Nil for the abstract classes.
  virtual TCustomChamp* Creer(std::string nom, TCustomTable* table, bool possedeValeurs) const { return nullptr; }
};

template <class T>
class TMetaChamp : public TClasseChampMeta {
 public:
  using TClasseChampMeta::TClasseChampMeta;
  std::vector<std::string> NomsDeType() const override { return T::NomsDeType(); }
  TCustomChamp* Creer(std::string nom, TCustomTable* table, bool possedeValeurs) const override;
};

// The value of one position kept aside, to put it back.
class TValeurSauvee {
 public:
  virtual ~TValeurSauvee() = default;
};

// The copy context of a table into another: the base in which copied references look up
// their tables, the base of the new table, the table copied and the new table.
class TParametreAssignationChamp : public TCustomParametre {
  BV_CLASSE_META(TParametreAssignationChamp, TClasseParametreMeta)

 public:
  TParametreAssignationChamp(TBase* baseReferences, TBase* baseCible, TCustomTable* tableSource,
                             TCustomTable* tableCible, bool temporaire = true)
      : TCustomParametre({}, temporaire),
        BaseReferences(baseReferences),
        BaseCible(baseCible),
        TableSource(tableSource),
        TableCible(tableCible) {}

  TBase* GetBaseReferences() const { return BaseReferences; }
  TBase* GetBaseCible() const { return BaseCible; }
  TCustomTable* GetTableSource() const { return TableSource; }
  TCustomTable* GetTableCible() const { return TableCible; }

 private:
  TBase* BaseReferences;
  TBase* BaseCible;
  TCustomTable* TableSource;
  TCustomTable* TableCible;
};

// The base of the fields.
class TCustomChamp : public TObjetAbonnant, public TTracableBloc {
  BV_CLASSE_META(TCustomChamp, TClasseChampMeta)

 public:
  // The blank field that a copy of a table fills with Assigner.
  TCustomChamp();
  TCustomChamp(std::string nom, TCustomTable* table);
  // Column number (the table's field count so far), event identifier (-2 in a table of
  // working copies, which notifies nobody), cache of computed positions.
  void Construire() override;
  ~TCustomChamp() override;

  // --- Class level ----------------------------------------------------------------------
  static std::vector<std::string> NomsDeType() { return {}; }
  // Registers the class's type words (upper-cased); a word already registered keeps its
  // first class.
  static void EnregistrerType(const TClasseChampMeta& classe);
  // The class registered under the word (case ignored); nil when none.
  static const TClasseChampMeta* ClasseDeType(std::string_view mot);
  // Every registered (upper-cased) type word with its class, in word order.
  static std::vector<std::pair<std::string, const TClasseChampMeta*>> TypesEnregistres();
  // Frees the registry of type words.
  static void FinaliserTypes();

  // --- Operations -----------------------------------------------------------------------
  // The first type word of the class; empty when it has none.
  virtual std::string NomType() const;
  // The number of positions that hold a value.
  virtual std::int32_t NombreValeurs() const = 0;
  virtual bool EstReference() const { return false; }
  // Becomes a copy of the source for the table tableCible: name, column number, values.
  virtual void Assigner(TCustomChamp* source, TBase* baseReferences, TBase* baseCible, TCustomTable* tableSource,
                        TCustomTable* tableCible);
  // True when the position holds no value (also beyond the capacity).
  virtual bool PositionLibre(std::int32_t position) const = 0;
  // The first free position, the capacity when none.
  virtual std::int32_t PremierePositionLibre() const = 0;
  // Store the type's default value at the position.
  virtual void Effacer(std::int32_t position) = 0;
  virtual void Initialiser(std::int32_t position) = 0;
  // Frees the position and notifies the field's event; true when it held a value.
  virtual bool Liberer(std::int32_t position) = 0;
  // The position holds a value equal to the type's default (false for a free position).
  virtual bool EstValeurParDefaut(std::int32_t position) = 0;
  // The other field's value at autrePosition against this field's value at position:
  // -1, 0 or 1; -2 when position is free. The other field is of the same class.
  virtual std::int8_t Comparer(TCustomChamp* autre, std::int32_t autrePosition, std::int32_t position,
                               std::int32_t critere, TObject* parametre) = 0;
  // The same, a free position reading as the default value: always -1, 0 or 1. Tables and
  // indexes order and compare articles with it.
  virtual std::int8_t ComparerPositions(TCustomChamp* autre, std::int32_t autrePosition, std::int32_t position,
                                        std::int32_t critere, TObject* parametre) = 0;
  // Stores the other field's value of autrePosition at position, then notifies.
  virtual void CopierValeur(TCustomChamp* autre, std::int32_t autrePosition, std::int32_t position) = 0;
  // Index upkeep of fields that index their own values (reference fields).
  virtual bool Indexer(std::int32_t position) { return true; }
  virtual void Desindexer(std::int32_t position, bool suppression) {}
  // The reference held at the position: the zero reference here.
  virtual TypeReferenceArticle GetReference(std::int32_t position) const { return {}; }
  // Exchange of the value of a position with a typed parameter of the field's type.
  virtual void ValeurVersParametre(std::int32_t position, TCustomParametre* parametre) = 0;
  virtual void ParametreVersValeur(std::int32_t position, TCustomParametre* parametre) = 0;
  // A new typed array of the field's type holding nombre default values; the caller owns it.
  virtual TCustomArray* CreerTableauValeurs(std::int32_t nombre) = 0;
  // Writes the value of the position into element indice of a typed array of the field's
  // type, or appends it when indice is past the end.
  virtual void CopierVersTableau(std::int32_t position, TCustomArray* tableau, std::int32_t indice) = 0;
  // The text of the value of the position.
  virtual std::string ValeurEnTexte(std::int32_t position) = 0;
  // Keeps the value of a live position aside, and puts it back (then notifies).
  virtual std::unique_ptr<TValeurSauvee> Sauvegarder(std::int32_t position) = 0;
  virtual void Restaurer(std::int32_t position, const TValeurSauvee& valeur) = 0;

  // A computed field takes its values through the access path that the referential
  // declares for its column; it is stale once a column on the path has changed since the
  // last evaluation.
  bool EstCalcule() const { return InfosAccesPourChamp != nullptr; }
  bool EstPerime() const;
  TInfosAccesPourChamp* GetInfosAccesPourChamp() const { return InfosAccesPourChamp.get(); }

  // ITracable: the "classe" block of the mixin.

  const std::string& GetNom() const { return Nom; }
  TCustomTable* GetTable() const { return Table; }
  std::int32_t GetNumeroChamp() const { return NumeroChamp; }
  TypeEventId GetIdEvenement() const { return IdEvenement; }
  const TArrayOfInteger* GetPositionsCalculees() const { return PositionsCalculees.get(); }

 protected:
  // The field that holds the computed value of the position and the position there: the
  // column of the same number in the table of the position's reference.
  TCustomChamp* SourceCalculee(std::int32_t position, std::int32_t& positionSource) const;
  // On the source field: drops the cache when the path is stale; true when the position's
  // value is cached.
  bool ValeurEnCache(std::int32_t position) const;
  // On the source field: the articles its path reaches from the position (a temporary
  // list), and the column number of the path's last step.
  TListeArticles* EvaluerChemin(std::int32_t position, std::int32_t& numeroChamp) const;
  // Records the position as cached, once its value is in the slot.
  void MarquerCalculee(std::int32_t position) const;
  // The column numeroChamp of the table of the list's first article, and that article's
  // position; nil for an empty list or a column the table does not have.
  static TCustomChamp* ChampDuPremierArticle(TListeArticles* liste, std::int32_t numeroChamp, std::int32_t& position);

  std::string Nom;
  TCustomTable* Table = nullptr;  // the owner
  std::int32_t NumeroChamp = 0;
  TPossede<TInfosAccesPourChamp> InfosAccesPourChamp;
  TPossede<TArrayOfInteger> PositionsCalculees;
  TypeEventId IdEvenement = 0;
};

template <class T>
TCustomChamp* TMetaChamp<T>::Creer(std::string nom, TCustomTable* table, bool possedeValeurs) const {
  return brevanor::Creer<T>(std::move(nom), table, possedeValeurs);
}

// Registers a field class's type words: the initialisation of a field module.
template <class C>
void EnregistrerChamp() {
  TCustomChamp::EnregistrerType(C::ClasseStatique());
}

// The description of a published property of an article class, with the options of a
// reference property: whether the reference field indexes its values, accepts null
// references, and what deleting the referenced article does.
class TChampPublie : public TProprietePubliee {
 public:
  using TMeta = TMetaPropriete<TChampPublie>;
  BV_CLASSE_META(TChampPublie, TMeta)

 public:
  TChampPublie();
  TChampPublie(const TClasse* proprietaire, bool stocke, const TClasse* classe, std::uint8_t type,
               std::string_view nomDuType, std::string_view libelle);
  // A field declared by code rather than by a published property.
  TChampPublie(const TClasse* proprietaire, std::string_view libelle, std::string_view nomDuType, std::uint8_t type,
               const TClasse* classe, bool stocke, bool referenceIndexee, bool referenceNulle,
               TypeRegleSuppressionReference regle);

  // Frees the access path.
  ~TChampPublie() override;
  // The base lines, then "ReferenceIndexee", "ReferenceNulle" (-1 or 0),
  // "RegleSuppressionReference" and, with an access path, "InfosAcces".
  std::string TracerProprietes(TCustomTraceur* traceur) override;

  // The access path of the field (owned), or nil: a field with one is computed.
  bool AvecInfosAcces() const { return InfosAcces != nullptr; }
  TInfosAcces* GetInfosAcces() const { return InfosAcces.get(); }
  // Takes the path (freeing the former one); the field is then no longer stored.
  void SetInfosAcces(TInfosAcces* infosAcces);

  bool GetReferenceIndexee() const { return ReferenceIndexee; }
  void SetReferenceIndexee(bool v) { ReferenceIndexee = v; }
  bool GetReferenceNulle() const { return ReferenceNulle; }
  void SetReferenceNulle(bool v) { ReferenceNulle = v; }
  TypeRegleSuppressionReference GetRegleSuppressionReference() const { return RegleSuppressionReference; }
  void SetRegleSuppressionReference(TypeRegleSuppressionReference v) { RegleSuppressionReference = v; }

 protected:
  bool ReferenceIndexee = true;
  bool ReferenceNulle = true;
  TypeRegleSuppressionReference RegleSuppressionReference = RSR_ValeurParDefaut;
  TPossede<TInfosAcces> InfosAcces;
};

// The published fields of an article class, inherited first; owns its items.
class TListeChampsPublies : public TListeProprietesPubliees {
  BV_CLASSE(TListeChampsPublies)

 public:
  TListeChampsPublies() = default;
  explicit TListeChampsPublies(const TClasse* proprietaire,
                               const TClasseProprieteMeta* classeElements = &TChampPublie::ClasseStatique())
      : TListeProprietesPubliees(proprietaire, classeElements) {}
  ~TListeChampsPublies() override;

  TChampPublie* Champ(std::int32_t i) const { return dynamic_cast<TChampPublie*>(Propriete(i)); }

 protected:
  const TClasseProprieteMeta* ClasseElementsParDefaut() const override { return &TChampPublie::ClasseStatique(); }
};

// --- Arrays of fields ------------------------------------------------------------------

class TArrayOfChamp;

// Columns compare by name (criterion 0, ASCII letters folded) or identity (criterion 1).
// A copy is a new field of the value's class made for the table of the copy context, which
// must be a TParametreAssignationChamp. Fields are never freed by the array.
struct TMethodesChamp : TMethodesDonnees<TCustomChamp*, TArrayOfChamp> {
  static constexpr bool AvecCreerTableau = false;
  static void Copier(TCustomChamp* valeur, TCustomChamp*& copie);
  static void Copier(TCustomChamp* valeur, TCustomChamp*& copie, TCustomParametre* contexte);
  static std::int8_t Comparer(TCustomChamp* a, TCustomChamp* b, std::int32_t critere, TObject*);
  static void Ecrire(TCustomChamp*, IFormatter*, const TClasseFormatSerialisationMeta*) {}
  static TCustomChamp* Lire(IFormatter*, const TClasseFormatSerialisationMeta*) { return nullptr; }
  static std::string Tracer(TCustomChamp* e, bool detaille, TCustomTraceur* traceur);
};

BV_DECLARER_TABLEAU(Champ, TMethodesChamp)

// An entry of the registry of type words: a word and a field class.
struct TypeNomTypeEtClasseChamp {
  std::string Nom;
  const TClasse* Classe = nullptr;
};

class TArrayOfTypeNomTypeEtClasseChamp;

// Entries compare by word, ASCII letters folded; they travel as the word and the class
// name (a class not registered by name reads back as nil).
struct TMethodesTypeNomTypeEtClasseChamp
    : TMethodesDonnees<TypeNomTypeEtClasseChamp, TArrayOfTypeNomTypeEtClasseChamp> {
  static constexpr bool AvecCreerTableau = false;
  static TypeNomTypeEtClasseChamp Vide() { return {std::string(), &TCustomChamp::ClasseStatique()}; }
  static std::int8_t Comparer(const TypeNomTypeEtClasseChamp& a, const TypeNomTypeEtClasseChamp& b, std::int32_t,
                              TObject*);
  static void Ecrire(const TypeNomTypeEtClasseChamp& e, IFormatter* f, const TClasseFormatSerialisationMeta*);
  static TypeNomTypeEtClasseChamp Lire(IFormatter* f, const TClasseFormatSerialisationMeta*);
  static std::string Tracer(const TypeNomTypeEtClasseChamp& e, bool, TCustomTraceur* traceur);
};

BV_DECLARER_TABLEAU(TypeNomTypeEtClasseChamp, TMethodesTypeNomTypeEtClasseChamp)

}  // namespace brevanor
