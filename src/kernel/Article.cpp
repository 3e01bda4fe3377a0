/*
 * Gives article objects their identity, validity, numbering and comparison, while the values
 * themselves stay in the columns of the table. An article reaches a value through its table
 * pointer and a zero-based position, MaxInt standing for no position; callers pass one-based
 * numbers, converted on the way in and out. A working copy differs in that its table is the one
 * holding the working copies of its class, so its number and reference come from the source
 * recorded there. The class-level part looks up reference options along the parent chain and
 * applies them to the published fields.
 */
#include "kernel/Article.h"

#include "kernel/Champs.h"
#include "kernel/TableDeTransitoires.h"
#include "platform/Collation.h"

namespace brevanor {

// The root of the article classes: no published property of its own.
const TArticle::TMeta& TArticle::ClasseStatique() {
  // The single static instance matters because Comparer tells classes apart by the address of
  // their metaclass.
  static constinit const TMeta classe{"TArticle", detail::AccesParent<TObjetInterfacable>(),
                                      detail::FabriqueDe<TArticle>(), detail::InterfacesDe<TArticle, ITracable, IVerifiable, IXMLExportable>::entrees};
  return classe;
}
const TClasse& TArticle::Classe() const { return ClasseStatique(); }

BV_DEFINIR_TABLEAU(Article, TMethodesArticle)

// Typed column accessors.
#define BV_ACCESSEURS_VALEUR(Nom)                                                                      \
  valeurs::Nom::TypeValeur TArticle::Get##Nom(std::int32_t n) const { return Valeur<TChamp##Nom>(n); } \
  void TArticle::Set##Nom(std::int32_t n, const valeurs::Nom::TypeValeur& v) { SetValeur<TChamp##Nom>(n, v); }
BV_VALEURS_SIMPLES(BV_ACCESSEURS_VALEUR)
#undef BV_ACCESSEURS_VALEUR
TObject* TArticle::GetObjet(std::int32_t n) const { return Valeur<TChampObject>(n); }
void TArticle::SetObjet(std::int32_t n, TObject* v) { SetValeur<TChampObject>(n, v); }

namespace {

// Serial numbers of the article objects; they only grow.
std::int32_t dernierHandle = 0;

}  // namespace

// ---------------------------------------------------------------------------
// Class level

const TRegleReference* TClasseArticleMeta::RegleDe(std::string_view nomPropriete) const {
  // The walk starts at the class itself, so its own rule for a property hides an ancestor's rule
  // of the same name. It ends at the first parent that is not an article metaclass.
  for (const TClasse* c = this; c != nullptr; c = c->Parent()) {
    const auto* meta = dynamic_cast<const TClasseArticleMeta*>(c);
    if (meta == nullptr) break;
    for (const TRegleReference& r : meta->Regles)
      if (r.Nom != nullptr && nomPropriete == r.Nom) return &r;
  }
  return nullptr;
}

TListeChampsPublies* TClasseArticleMeta::ListeChampsPublies() const { return TArticle::ListeChampsPublies(*this); }

TListeChampsPublies* TArticle::ListeChampsPublies(const TClasseArticleMeta& classe) {
  auto* liste = brevanor::Creer<TListeChampsPublies>(&classe);
  for (std::int32_t i = 0; i < liste->NombreElements(); ++i) {
    TChampPublie* champ = liste->Champ(i);
    if (champ == nullptr) continue;
    // Rules are matched by the field's label; a field without a rule keeps the settings it already
    // has.
    if (const TRegleReference* r = classe.RegleDe(champ->GetLibelle())) {
      champ->SetRegleSuppressionReference(r->Regle);
      champ->SetReferenceNulle(r->ReferenceNulle);
      champ->SetReferenceIndexee(r->ReferenceIndexee);
    }
  }
  return liste;
}

// ---------------------------------------------------------------------------
// TArticle

TArticle::TArticle() : Handle(++dernierHandle) {}

// The number is turned into a position: 5 gives 4, while 0, a negative number or MaxInt gives
// MaxInt. For a working copy, Construire then replaces the table with the one for its class.
TArticle::TArticle(TCustomTable* table, std::int32_t numero, std::uint8_t etat)
    : Handle(++dernierHandle),
      Etat(etat),
      Table(table),
      Position(numero == MaxInt || numero <= 0 ? MaxInt : numero - 1) {}

bool TArticle::EstValide() const {
  if (Mort != 0 || Table == nullptr) return false;
  // A working copy counts as valid even when it has no position, so callers that need one must
  // also test for MaxInt.
  return Etat == EA_Transitoire || Table->Existe(Position);
}

TypeReferenceArticle TArticle::Reference() const {
  TypeReferenceArticle r;
  if (EstValide() && Position != MaxInt) Table->ReferenceDePosition(Position, r);
  return r;
}

std::int32_t TArticle::Numero() const {
  if (!EstValide() || Position == MaxInt) return MaxInt;
  if (Etat != EA_Transitoire) return Position + 1;
  // A working copy's own position is just its slot among the working copies; the number reported
  // is its source's, so a source at position 4 gives 5.
  const TypeReferenceArticle r = Reference();
  return r.Table != nullptr && r.Position != MaxInt ? r.Position + 1 : MaxInt;
}

std::int8_t TArticle::Comparer(TArticle* autre) {
  if (autre == this) return 0;
  if (&autre->Classe() != &Classe())
    return static_cast<std::int8_t>(platform::ComparerNomsAscii(autre->NomClasse(), NomClasse()));
  // The result describes the other article relative to this one: when this one has no table,
  // another that has one is greater.
  if (Table == nullptr) return autre->Table == nullptr ? 0 : 1;
  const std::uint8_t c = Table->ComparerArticle(Position, autre);
  return c == 0 ? 0 : (c == 1 ? 1 : -1);
}

// A working copy keeps its own table and slot, and only its recorded source changes; an alias or a
// table article is simply pointed elsewhere.
void TArticle::Placer(TCustomTable* table, std::int32_t numero, bool avecCopie) {
  if (Etat == EA_Transitoire) {
    // A working copy takes the article as its source.
    if (auto* t = dynamic_cast<TTableDeTransitoires*>(Table); t != nullptr && Position != MaxInt)
      t->AffecterOrigine(numero == MaxInt || numero <= 0 ? MaxInt : numero - 1, table, avecCopie, Position);
    return;
  }
  Table = table;
  Position = numero == MaxInt || numero <= 0 ? MaxInt : numero - 1;
}

// Dropping the position also keeps the destructor of a working copy from deleting a slot in the
// table.
void TArticle::MarquerMort() {
  Mort = 2;
  Position = MaxInt;
}

std::string TArticle::Tracer(bool detaille, TCustomTraceur* traceur) {
  if (detaille) return Table != nullptr ? Table->TracerArticle(Position, true, traceur) : std::string();
  return TracerBloc(*this, *this, false, traceur);
}

std::string TArticle::EnTexte() {
  if (!TraceActive || Table == nullptr) return {};
  return Table->ArticleEnTexte(Position);
}

// ---------------------------------------------------------------------------
// Arrays of articles

std::int8_t TMethodesArticle::Comparer(TArticle* a, TArticle* b, std::int32_t critere, TObject*) {
  if (critere != 0 && critere != 1) return 0;
  if (a == b) return 0;
  if (a == nullptr || b == nullptr) return a == nullptr ? -1 : 1;
  // The operands are swapped because the member function rates its argument against the object;
  // b->Comparer(a) therefore yields a relative to b. Nulls were already sorted first.
  if (critere == 0) return b->Comparer(a);
  return a->GetHandle() < b->GetHandle() ? -1 : 1;
}

}  // namespace brevanor
