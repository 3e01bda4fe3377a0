/*
 * Implements what the column classes share: their identity in a table, the cache of computed
 * values, the registry from type words to classes, and the hooks by which arrays copy and compare
 * columns. A computed value is reached in steps: SourceCalculee finds the field that holds it,
 * ValeurEnCache tells whether it is current, and otherwise EvaluerChemin and ChampDuPremierArticle
 * lead to the column to read, after which MarquerCalculee records the position. The registry is a
 * single pointer shared by the whole program, created by the first registration and released by
 * FinaliserTypes.
 */
#include "kernel/CustomChamp.h"

#include "kernel/InfosAcces.h"

#include "kernel/CustomTable.h"
#include "kernel/ListeArticles.h"
#include "kernel/Referentiel.h"
#include "platform/Collation.h"
#include "platform/Conversion.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TParametreAssignationChamp, TCustomParametre, TClasseParametreMeta)
BV_DEFINIR_CLASSE_META(TCustomChamp, TObjetAbonnant, TClasseChampMeta, ITracable)
BV_DEFINIR_CLASSE_META(TChampPublie, TProprietePubliee, TChampPublie::TMeta)
BV_DEFINIR_CLASSE(TListeChampsPublies, TListeProprietesPubliees)
BV_DEFINIR_TABLEAU(Champ, TMethodesChamp)
BV_DEFINIR_TABLEAU(TypeNomTypeEtClasseChamp, TMethodesTypeNomTypeEtClasseChamp)

namespace {

// The registry of type words: sorted, one entry per word.
TArrayOfTypeNomTypeEtClasseChamp* registreTypes = nullptr;

// Folds a to z only, whatever the locale: "WideString" becomes "WIDESTRING", and accented bytes
// pass unchanged.
std::string MajusculesAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// TCustomChamp

TCustomChamp::TCustomChamp() = default;
TCustomChamp::TCustomChamp(std::string nom, TCustomTable* table) : Nom(std::move(nom)), Table(table) {}

void TCustomChamp::Construire() {
  TObjetAbonnant::Construire();
  // Numbers start at zero, so with three fields already in the table this one gets 3. The count
  // must therefore be read before the field itself joins the table, and before the access path is
  // looked up by that number.
  NumeroChamp = Table != nullptr ? Table->NombreChamps() : 0;
  // Having this object is what makes a field computed; without a declared path the pointer stays
  // null and EstCalcule is false.
  if (Table != nullptr && Table->GetClasseArticle() != nullptr)
    if (TInfosAcces* chemin = TReferentiel::InfosAcces(*Table->GetClasseArticle(), NumeroChamp))
      InfosAccesPourChamp.reset(Creer<TInfosAccesPourChamp>(chemin));
  IdEvenement = Table != nullptr && Table->EstTableDeTransitoires() ? -2 : NouvelEventId();
  PositionsCalculees.reset(Creer<TArrayOfInteger>(32, true, false, false));
  // A position is either cached or not, so marking it twice must not add a second entry; the
  // sorted order serves the lookup in ValeurEnCache.
  PositionsCalculees->SetAvecDoublons(false);
  PositionsCalculees->SetToujoursTrie(true);
}

TCustomChamp::~TCustomChamp() = default;

bool TCustomChamp::EstPerime() const { return InfosAccesPourChamp != nullptr && InfosAccesPourChamp->Perime; }

TCustomChamp* TCustomChamp::SourceCalculee(std::int32_t position, std::int32_t& positionSource) const {
  TypeReferenceArticle reference;
  reference.Position = position;
  reference.Table = Table;
  // The reference starts as this table and position; the table may redirect it to the table where
  // the article really lives.
  if (Table != nullptr) Table->ReferenceDePosition(position, reference);
  positionSource = reference.Position;
  if (reference.Table == nullptr) return nullptr;
  // The value is held here, so the position is unchanged and the caller gets this very field,
  // without const.
  if (reference.Table == Table) return const_cast<TCustomChamp*>(this);
  if (NumeroChamp < 0 || NumeroChamp >= reference.Table->NombreChamps()) return nullptr;
  TCustomChamp* source = reference.Table->Champ(NumeroChamp);
  // The classes must be identical, not merely related, because the caller will treat the other
  // column's values as its own type. A column that is not computed has no cache to share and gives
  // null.
  return source != nullptr && &source->Classe() == &Classe() && source->EstCalcule() ? source : nullptr;
}

bool TCustomChamp::ValeurEnCache(std::int32_t position) const {
  // Staleness concerns the path as a whole, so every cached position is dropped, not just the one
  // asked for; the lookup below then answers false.
  if (EstPerime()) PositionsCalculees->Vider();
  return PositionsCalculees->Contient(position);
}

// Requires a computed field, since the path object is used unchecked.
TListeArticles* TCustomChamp::EvaluerChemin(std::int32_t position, std::int32_t& numeroChamp) const {
  TypeReferenceArticle depart;
  depart.Position = position;
  depart.Table = Table;
  const TInfosAcces* chemin = InfosAccesPourChamp->InfosAcces;
  // The last step names the column to read in the articles reached; a missing or empty path gives
  // -1, which ChampDuPremierArticle turns into null.
  numeroChamp = chemin != nullptr && chemin->NombreElements() > 0
                    ? chemin->ElementDeRang(chemin->NombreElements() - 1).NumeroChamp
                    : -1;
  return InfosAccesPourChamp->Evaluer(depart);
}

void TCustomChamp::MarquerCalculee(std::int32_t position) const { PositionsCalculees->Ajouter(position); }

TCustomChamp* TCustomChamp::ChampDuPremierArticle(TListeArticles* liste, std::int32_t numeroChamp,
                                                  std::int32_t& position) {
  // A path may reach several articles, but only the first supplies the value. On a null result the
  // position is left as the caller set it.
  if (liste == nullptr || liste->NombreElements() == 0) return nullptr;
  const TypeReferenceArticle r = liste->ElementDeRang(0);
  if (r.Table == nullptr || numeroChamp < 0 || numeroChamp >= r.Table->NombreChamps()) return nullptr;
  position = r.Position;
  return r.Table->Champ(numeroChamp);
}

void TCustomChamp::EnregistrerType(const TClasseChampMeta& classe) {
  // Created on demand, so field modules can register their words in whatever order they are
  // initialised.
  if (registreTypes == nullptr) {
    registreTypes = Creer<TArrayOfTypeNomTypeEtClasseChamp>(32, true, false, false);
    // Both settings come before the first insertion, so that they govern every entry added.
    registreTypes->SetToujoursTrie(true);
    registreTypes->SetAvecDoublons(false);
  }
  for (const std::string& mot : classe.NomsDeType()) registreTypes->Ajouter({MajusculesAscii(mot), &classe});
}

const TClasseChampMeta* TCustomChamp::ClasseDeType(std::string_view mot) {
  if (registreTypes == nullptr) return nullptr;
  std::int32_t i = -1;
  // Entries compare by word alone, so the null class in the search key plays no part.
  if (!registreTypes->Rechercher({MajusculesAscii(mot), nullptr}, i, -1)) return nullptr;
  return dynamic_cast<const TClasseChampMeta*>(registreTypes->ElementDeRang(i).Classe);
}

std::vector<std::pair<std::string, const TClasseChampMeta*>> TCustomChamp::TypesEnregistres() {
  std::vector<std::pair<std::string, const TClasseChampMeta*>> types;
  if (registreTypes == nullptr) return types;
  for (std::int32_t i = 0; i < registreTypes->NombreElements(); ++i) {
    const auto& e = registreTypes->ElementDeRang(i);
    types.emplace_back(e.Nom, dynamic_cast<const TClasseChampMeta*>(e.Classe));
  }
  return types;
}

// The pointer is reset as well, so later lookups find no registry and a later registration builds
// a new one.
void TCustomChamp::FinaliserTypes() { LibererEtNil(registreTypes); }

// The word keeps the spelling the class declares, unlike the upper-cased registry entries.
std::string TCustomChamp::NomType() const {
  const auto* meta = dynamic_cast<const TClasseChampMeta*>(&Classe());
  if (meta == nullptr) return {};
  const std::vector<std::string> mots = meta->NomsDeType();
  return mots.empty() ? std::string() : mots.front();
}

// Copies only the column's identity and attaches it to the new table, never to the source's;
// derived classes bring the values.
void TCustomChamp::Assigner(TCustomChamp* source, TBase*, TBase*, TCustomTable*, TCustomTable* tableCible) {
  Nom = source->Nom;
  NumeroChamp = source->NumeroChamp;
  Table = tableCible;
}

// ---------------------------------------------------------------------------
// Published fields

std::string TChampPublie::TracerProprietes(TCustomTraceur* traceur) {
  // Resolved first, because the base lines and those added below must go through the same tracer.
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = TProprietePubliee::TracerProprietes(traceur);
  r += traceur->EcrireValeur("ReferenceIndexee", ReferenceIndexee ? "-1" : "0");
  r += traceur->EcrireValeur("ReferenceNulle", ReferenceNulle ? "-1" : "0");
  r += traceur->EcrireValeur("RegleSuppressionReference", TChaineType::RegleSuppressionEnTexte(RegleSuppressionReference));
  if (InfosAcces != nullptr) r += traceur->EcrireValeur("InfosAcces", InfosAcces->EnTexte());
  return r;
}

TListeChampsPublies::~TListeChampsPublies() { LibererObjetsDe(*this); }

// ---------------------------------------------------------------------------
// Element hooks

void TMethodesChamp::Copier(TCustomChamp* valeur, TCustomChamp*& copie) { Copier(valeur, copie, nullptr); }

// Builds the copy from the value's actual class, so a column reached through the base type keeps
// its concrete type. The context is checked even for a null value, and a null value then leaves
// the destination as it was.
void TMethodesChamp::Copier(TCustomChamp* valeur, TCustomChamp*& copie, TCustomParametre* contexte) {
  auto* c = dynamic_cast<TParametreAssignationChamp*>(contexte);
  if (c == nullptr) throw platform::EConversionInvalide();
  if (valeur == nullptr) return;
  // Owned until the assignment has succeeded, so an exception before the release frees the
  // half-made field.
  TPossede<TObject> vierge(valeur->Classe().CreerVierge());
  auto* champ = dynamic_cast<TCustomChamp*>(vierge.get());
  if (champ == nullptr) throw platform::EConversionInvalide();
  champ->Assigner(valeur, c->GetBaseReferences(), c->GetBaseCible(), c->GetTableSource(), c->GetTableCible());
  (void)vierge.release();
  champ->ApresConstruction();
  copie = champ;
}

std::int8_t TMethodesChamp::Comparer(TCustomChamp* a, TCustomChamp* b, std::int32_t critere, TObject*) {
  switch (critere) {
    case 0:
      // A null column reads as an empty name, so it compares equal to an unnamed one.
      return static_cast<std::int8_t>(platform::ComparerNomsAscii(a != nullptr ? a->GetNom() : std::string(),
                                                                  b != nullptr ? b->GetNom() : std::string()));
    case 1: {
      // Compared as integers, because ordering pointers to unrelated objects with < is unspecified
      // in C++.
      const auto x = reinterpret_cast<std::uintptr_t>(a);
      const auto y = reinterpret_cast<std::uintptr_t>(b);
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    default:
      // Under another criterion all columns count as equal.
      return 0;
  }
}

std::string TMethodesChamp::Tracer(TCustomChamp* e, bool detaille, TCustomTraceur* traceur) {
  return e != nullptr ? e->Tracer(detaille, traceur) : std::string();
}

std::int8_t TMethodesTypeNomTypeEtClasseChamp::Comparer(const TypeNomTypeEtClasseChamp& a,
                                                        const TypeNomTypeEtClasseChamp& b, std::int32_t, TObject*) {
  return static_cast<std::int8_t>(platform::ComparerNomsAscii(a.Nom, b.Nom));
}

void TMethodesTypeNomTypeEtClasseChamp::Ecrire(const TypeNomTypeEtClasseChamp& e, IFormatter* f,
                                               const TClasseFormatSerialisationMeta*) {
  f->EcrireChaine(e.Nom);
  // A null class travels as an empty name, so the two strings written always match the two that
  // Lire reads, in the same order.
  f->EcrireChaine(e.Classe != nullptr ? e.Classe->Nom() : std::string_view());
}

TypeNomTypeEtClasseChamp TMethodesTypeNomTypeEtClasseChamp::Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  TypeNomTypeEtClasseChamp e;
  f->LireChaine(e.Nom);
  std::string classe;
  f->LireChaine(classe);
  e.Classe = TGestionnaireNomsDeClasse::Trouver(classe);
  return e;
}

std::string TMethodesTypeNomTypeEtClasseChamp::Tracer(const TypeNomTypeEtClasseChamp& e, bool,
                                                      TCustomTraceur* traceur) {
  return TracerBlocElement(traceur, "TypeNomTypeEtClasseChamp", [&](TCustomTraceur* t) {
    std::string r = t->EcrireValeur("Nom", e.Nom);
    r += t->EcrireValeur("Classe", e.Classe != nullptr ? e.Classe->Nom() : std::string_view("NIL"));
    return r;
  });
}

}  // namespace brevanor
