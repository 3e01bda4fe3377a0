#pragma once
// The field template: one class per element type, its values in a typed sparse array
// whose slots are the article positions. A typed field is declared by its traits (the
// value types' fields take theirs from their descriptors: TTraitsChampDe in
// kernel/ChampsValeurs.h):
//
//   struct TTraitsChampReference {
//     using TMethodes = TMethodesReferenceArticle;   // element hooks of the value array
//     using TParametre = TParametreReferenceArticle; // parameter that exchanges a value
//     static constexpr std::array<const char*, 0> Mots{};  // type words
//     static std::string Texte(const TypeReferenceArticle& v);
//   };
//   BV_DECLARER_CHAMP(TChampInteger, TTraitsChampInteger)   // in the header
//   BV_DEFINIR_CHAMP(TChampInteger)                         // in the source file
//
// and its module registers the type words with EnregistrerChamp<TChampInteger>.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernel/CustomChamp.h"
#include "platform/Conversion.h"

namespace brevanor {

template <class Traits>
class TChamp : public TCustomChamp {
 public:
  using TTraits = Traits;
  using M = typename Traits::TMethodes;
  using TValeur = typename M::TElement;
  using TTableau = TCustomArrayOf<M>;

  static const TClasseChampMeta& ClasseStatique() {
    static constinit const TClasseChampMeta classe{"_CHAMP_CLASS_", detail::AccesParent<TCustomChamp>(), nullptr};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  TChamp() = default;
  TChamp(std::string nom, TCustomTable* table, bool possedeValeurs)
      : TCustomChamp(std::move(nom), table), PossedeValeurs(possedeValeurs) {}

  // The value array: 1024 positions a page, dynamic, owning the values when asked.
  void Construire() override {
    TCustomChamp::Construire();
    Valeurs.reset(NouveauTableau(1024, PossedeValeurs));
  }

  static std::vector<std::string> NomsDeType() { return {std::begin(Traits::Mots), std::end(Traits::Mots)}; }

  // --- Values -----------------------------------------------------------------------------
  // The value of the position; a position that holds none reads as the default value. A
  // computed field reads it in the field of the same column of the position's reference
  // (itself for an ordinary table): the cached value there, else the value its path reaches,
  // which it caches.
  TValeur GetValeur(std::int32_t position) const {
    if (EstCalcule()) return ValeurCalculee(position);
    return ValeurStockee(position);
  }
  // Stores the value (an owning array frees a replaced value that differs). Neither
  // notifies nor keeps an index. Positions are 0 to MaxInt - 1.
  virtual void SetValeur(std::int32_t position, const TValeur& valeur) { Placer(position, valeur); }

  std::int32_t NombreValeurs() const override { return Valeurs->NombreElements(); }
  bool PositionLibre(std::int32_t position) const override { return Valeurs->EmplacementLibre(position); }
  std::int32_t PremierePositionLibre() const override { return Valeurs->PremierEmplacementLibre(); }
  void Effacer(std::int32_t position) override { Placer(position, TValeur{}); }
  void Initialiser(std::int32_t position) override { Placer(position, TValeur{}); }

  bool Liberer(std::int32_t position) override {
    const bool tenue = !Valeurs->EmplacementLibre(position);
    if (tenue) Valeurs->SupprimerEnPosition(position, true);
    Notifier(IdEvenement, nullptr);
    return tenue;
  }

  bool EstValeurParDefaut(std::int32_t position) override {
    if (EstCalcule()) GetValeur(position);
    return Valeurs->ComparerElement(TValeur{}, position, true) == 0;
  }

  // -2 when the position is free; otherwise the value against the stored one, -1, 0 or 1.
  // The criterion and the parameter stay in force for the field's later comparisons.
  std::int8_t ComparerValeur(const TValeur& valeur, std::int32_t position, std::int32_t critere,
                             TObject* parametre) {
    if (EstCalcule()) GetValeur(position);
    Valeurs->SetCritereComparaison(critere);
    Valeurs->SetParametreComparaison(parametre);
    return Valeurs->ComparerElement(valeur, position, true);
  }

  std::int8_t Comparer(TCustomChamp* autre, std::int32_t autrePosition, std::int32_t position, std::int32_t critere,
                       TObject* parametre) override {
    return ComparerValeur(MemeClasse(autre)->GetValeur(autrePosition), position, critere, parametre);
  }

  std::int8_t ComparerPositions(TCustomChamp* autre, std::int32_t autrePosition, std::int32_t position,
                                std::int32_t critere, TObject* parametre) override {
    Valeurs->SetCritereComparaison(critere);
    Valeurs->SetParametreComparaison(parametre);
    const std::int32_t c = M::Comparer(MemeClasse(autre)->GetValeur(autrePosition), GetValeur(position), critere,
                                       parametre);
    return static_cast<std::int8_t>(c < 0 ? -1 : (c > 0 ? 1 : 0));
  }

  void CopierValeur(TCustomChamp* autre, std::int32_t autrePosition, std::int32_t position) override {
    Placer(position, MemeClasse(autre)->GetValeur(autrePosition));
    Notifier(IdEvenement, nullptr);
  }

  // The first held position after depart (MaxInt: from the first) whose value compares
  // equal under the settings in force; false and MaxInt when none.
  bool RechercherValeur(const TValeur& valeur, std::int32_t& position, std::int32_t depart) const {
    const std::int32_t capacite = Valeurs->NombreTotalElements();
    for (std::int32_t s = depart == MaxInt ? 0 : depart + 1; s >= 0 && s < capacite; ++s) {
      if (Valeurs->ComparerElement(valeur, s, true) == 0) {
        position = s;
        return true;
      }
    }
    position = MaxInt;
    return false;
  }
  // The same, downwards from the last held position before fin (MaxInt: from the last).
  bool RechercherValeurDepuisFin(const TValeur& valeur, std::int32_t& position, std::int32_t fin) const {
    const std::int32_t capacite = Valeurs->NombreTotalElements();
    for (std::int32_t s = fin == MaxInt || fin > capacite ? capacite - 1 : fin - 1; s >= 0; --s) {
      if (Valeurs->ComparerElement(valeur, s, true) == 0) {
        position = s;
        return true;
      }
    }
    position = MaxInt;
    return false;
  }

  // Stores the value in the first free position and answers it.
  std::int32_t AjouterValeur(const TValeur& valeur) { return Valeurs->Ajouter(valeur); }
  // Frees the position without notification.
  void RetirerValeur(std::int32_t position) { Valeurs->SupprimerEnPosition(position, true); }
  // Removes every value; the capacity becomes 0.
  void Vider() { Valeurs->Vider(); }

  void Assigner(TCustomChamp* source, TBase* baseReferences, TBase* baseCible, TCustomTable* tableSource,
                TCustomTable* tableCible) override {
    TCustomChamp::Assigner(source, baseReferences, baseCible, tableSource, tableCible);
    TChamp* s = MemeClasse(source);
    Valeurs.reset(NouveauTableau(32, false));
    if constexpr (requires(TTableau* t, TCustomArray* a, TCustomParametre* p) { t->Assigner(a, p); }) {
      auto contexte = CreerPossede<TParametreAssignationChamp>(baseReferences, baseCible, tableSource, tableCible, false);
      Valeurs->Assigner(s->Valeurs.get(), contexte.get());
    } else {
      Valeurs->Assigner(s->Valeurs.get());
    }
  }

  void ValeurVersParametre(std::int32_t position, TCustomParametre* parametre) override {
    Parametre(parametre)->SetValeur(GetValeur(position));
  }
  void ParametreVersValeur(std::int32_t position, TCustomParametre* parametre) override {
    SetValeur(position, Parametre(parametre)->GetValeur());
  }

  TCustomArray* CreerTableauValeurs(std::int32_t nombre) override {
    TTableau* t = NouveauTableau(32, false);
    for (std::int32_t i = 0; i < nombre; ++i) t->SetElement(TValeur{}, i);
    return t;
  }
  void CopierVersTableau(std::int32_t position, TCustomArray* tableau, std::int32_t indice) override {
    auto* t = dynamic_cast<TTableau*>(tableau);
    if (t == nullptr) throw platform::EConversionInvalide();
    if (indice >= 0 && indice < t->NombreElements()) {
      t->SetElementDeRang(indice, GetValeur(position));
    } else {
      t->Ajouter(GetValeur(position));
    }
  }

  // The value that a computed field takes from the articles its path reaches: the default
  // value for an empty list, else the value of the column numeroChamp of the first article.
  virtual TValeur ValeurDepuisListe(TListeArticles* liste, std::int32_t numeroChamp) {
    std::int32_t position = 0;
    const auto* colonne = dynamic_cast<const TChamp*>(ChampDuPremierArticle(liste, numeroChamp, position));
    return colonne != nullptr ? colonne->GetValeur(position) : TValeur{};
  }

  std::string ValeurEnTexte(std::int32_t position) override { return Traits::Texte(GetValeur(position)); }

  std::unique_ptr<TValeurSauvee> Sauvegarder(std::int32_t position) override {
    return std::make_unique<TSauvegarde>(GetValeur(position));
  }
  void Restaurer(std::int32_t position, const TValeurSauvee& valeur) override {
    Placer(position, static_cast<const TSauvegarde&>(valeur).Valeur);
    Notifier(IdEvenement, nullptr);
  }

  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override {
    return Valeurs->TracerElements(detaille, traceur);
  }

  TTableau* GetValeurs() const { return Valeurs.get(); }

 protected:
  struct TSauvegarde : TValeurSauvee {
    explicit TSauvegarde(TValeur v) : Valeur(std::move(v)) {}
    TValeur Valeur;
  };

  TValeur ValeurStockee(std::int32_t position) const {
    if (Valeurs == nullptr || Valeurs->EmplacementLibre(position)) return TValeur{};
    return Valeurs->GetElement(position);
  }

  TValeur ValeurCalculee(std::int32_t position) const {
    std::int32_t positionSource = 0;
    auto* source = static_cast<TChamp*>(SourceCalculee(position, positionSource));
    if (source == nullptr || positionSource < 0 || positionSource == MaxInt) return TValeur{};
    if (source->ValeurEnCache(positionSource)) return source->ValeurStockee(positionSource);
    std::int32_t numeroChamp = -1;
    TListeArticles* liste = source->EvaluerChemin(positionSource, numeroChamp);
    const TValeur valeur = source->ValeurDepuisListe(liste, numeroChamp);
    source->Placer(positionSource, valeur);
    source->MarquerCalculee(positionSource);
    return valeur;
  }

  // Stores into the slot of a position, without notification.
  void Placer(std::int32_t position, const TValeur& valeur) {
    if (position < 0 || position == MaxInt) return;
    Valeurs->SetElement(valeur, position);
  }

  static TTableau* NouveauTableau(std::int32_t parPage, bool possede) {
    return Creer<typename M::TTableau>(parPage, true, possede, false);
  }

  TChamp* MemeClasse(TCustomChamp* autre) const {
    if (autre == nullptr || &autre->Classe() != &Classe()) throw platform::EConversionInvalide();
    return static_cast<TChamp*>(autre);
  }

  static typename Traits::TParametre* Parametre(TCustomParametre* p) {
    auto* t = dynamic_cast<typename Traits::TParametre*>(p);
    if (t == nullptr) throw platform::EConversionInvalide();
    return t;
  }

  TPossede<TTableau> Valeurs;
  bool PossedeValeurs = false;
};

}  // namespace brevanor

// Declares a typed field class over its traits; BV_DEFINIR_CHAMP defines its metaclass and
// compiles the template's instance, once.
#define BV_DECLARER_CHAMP(T, Traits)                     \
  extern template class ::brevanor::TChamp<Traits>;     \
  class T : public ::brevanor::TChamp<Traits> {         \
   public:                                              \
    using TMeta = ::brevanor::TMetaChamp<T>;            \
    BV_CLASSE_META(T, TMeta)                            \
   public:                                              \
    using ::brevanor::TChamp<Traits>::TChamp;           \
  };

#define BV_DEFINIR_CHAMP(T)                        \
  template class ::brevanor::TChamp<T::TTraits>; \
  BV_DEFINIR_CLASSE_META(T, T::TChamp, T::TMeta)
