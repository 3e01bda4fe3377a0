// The operations of articles over their tables: working copies, writes, deletions under
// the deletion rules, self-checks and the XML form.
#include "core/objects/Format.h"
#include "core/services/Resultat.h"
#include "kernel/Article.h"
#include "kernel/ChampReference.h"
#include "kernel/FabriqueArticles.h"
#include "kernel/FiltreArticle.h"
#include "kernel/ListeArticles.h"
#include "kernel/Referentiel.h"
#include "kernel/Table.h"
#include "kernel/TableDeTransitoires.h"
#include "kernel/TraiterArticle.h"

namespace brevanor {

namespace {

// The table's own error text, when there is one, is nested under the general message, so the
// caller sees both the failed operation and its cause.
TErreur* ErreurTable(const std::string& message, TCustomTable* table) {
  auto* e = Creer<TErreur>(message);
  if (table != nullptr) {
    const std::string texte = table->TexteErreur();
    if (!texte.empty()) e->AjouterResultat(Creer<TErreur>(texte));
  }
  return e;
}

}  // namespace

// This runs as a second phase because Classe() is virtual: called from the TArticle constructor it
// would give TArticle, and the working copy would land in the wrong table.
void TArticle::Construire() {
  TObjetInterfacable::Construire();
  if (Etat != EA_Transitoire) return;
  auto* table = TTableDeTransitoires::TablePourClasse(Classe());
  Table = table;
  std::int32_t position = MaxInt;
  if (table != nullptr && table->NouvelArticle(position)) Position = position;
}

TArticle::~TArticle() {
  Mort = 2;
  // The position is freed only if it still exists in the table. SupprimerArticle takes a number,
  // hence the + 1, and its result is dropped since a destructor has no way to return it.
  if (Etat == EA_Transitoire && Table != nullptr && Position != MaxInt && Table->Existe(Position))
    (void)Table->SupprimerArticle(Position + 1);
}

TArticle* TArticle::CreerArticleTransitoire(const TClasse& classe, TCustomTable* table, std::int32_t numero) {
  TTableDeTransitoires* t = TTableDeTransitoires::TablePourClasse(classe);
  // The object comes from the factory of the class's working-copy table; no such table means a
  // null result.
  return t != nullptr ? t->FabriquerArticle(table, numero) : nullptr;
}

void TArticle::Detacher() {
  if (Etat == EA_Transitoire) {
    // Only the source column of the copy's row is set to a null reference; the row and its other
    // columns are left alone.
    if (auto* t = dynamic_cast<TTableDeTransitoires*>(Table); t != nullptr && Position != MaxInt && t->ChampOrigine())
      t->ChampOrigine()->SetReference(MaxInt, nullptr, Position);
    return;
  }
  Table = nullptr;
  Position = MaxInt;
}

void TArticle::Liberer() {
  if (Etat != EA_Transitoire || Mort != 0) return;
  if (auto* t = dynamic_cast<TTableDeTransitoires*>(Table)) t->RendreArticle(this);
}

std::uint8_t TArticle::Premier(TTable* table, std::int32_t numeroIndex) {
  if (Etat != EA_Transitoire || table == nullptr) return 2;
  // Ranks in an index start at 1, and the call returns an article number rather than a position,
  // which is why it can go straight to Placer.
  const std::int32_t numero = table->PositionSelonIndex(1, numeroIndex);
  if (numero == MaxInt) return 2;
  Placer(table, numero, true);
  IndiceHint = 1;
  return 0;
}

std::uint8_t TArticle::Suivant(std::int32_t numeroIndex) {
  if (Etat != EA_Transitoire) return 2;
  const TypeReferenceArticle r = Reference();
  auto* table = dynamic_cast<TTable*>(r.Table);
  if (table == nullptr || r.Position == MaxInt) return 2;
  // The rank is looked up again at each step instead of being read from IndiceHint. If the article
  // is found at rank 3, rank 4 is requested; when there is none, the function returns before
  // Placer and the copy stays on its current article.
  const std::int32_t rang = table->RechercherPosition(this, numeroIndex);
  if (rang == MaxInt) return 2;
  const std::int32_t numero = table->PositionSelonIndex(rang + 1, numeroIndex);
  if (numero == MaxInt) return 2;
  Placer(table, numero, true);
  IndiceHint = rang + 1;
  return 0;
}

// ---------------------------------------------------------------------------
// Values

void TArticle::InitialiserValeurs() {
  if (Etat != EA_Transitoire) return;
  if (auto* t = dynamic_cast<TTableDeTransitoires*>(Table)) t->InitialiserValeurs(Position);
}

TArticle* TArticle::GetReference(std::int32_t n) const {
  const TypeReferenceArticle r = Colonne<TChampReference>(n)->GetValeur(Position);
  auto* table = dynamic_cast<TTable*>(r.Table);
  if (table == nullptr || r.Position == MaxInt) return nullptr;
  // The column stores a zero-based position, whereas the table is asked by number: position 4
  // fetches article 5.
  return table->ArticleDeNumero(r.Position + 1, false);
}

void TArticle::SetReference(std::int32_t n, TArticle* article) {
  TChampReference* c = Colonne<TChampReference>(n);
  if (article == nullptr) {
    c->SetReference(MaxInt, nullptr, Position);
    return;
  }
  // Going through Reference() makes a working copy store its source's place, so the column does
  // not point into the table of working copies.
  const TypeReferenceArticle r = article->Reference();
  c->SetReference(r.Position, r.Table, Position);
}

// Both ends are checked before any shortcut, so assigning an invalid article to itself still
// fails. A working copy is accepted as a source without a check of its row.
bool TArticle::AssignerSelon(TArticle* source, bool depuis) {
  if (!EstValide() || source == nullptr || source->EstMort() || source->Table == nullptr) return false;
  if (source->Etat != EA_Transitoire && !source->Table->Existe(source->Position)) return false;
  if (source == this) return true;
  // Two distinct objects on the same row already share their values, so there is nothing to copy.
  if (Etat != EA_Transitoire && source->Etat != EA_Transitoire && source->Table == Table &&
      source->Position == Position)
    return true;
  switch (Etat) {
    case EA_Table: return Table->ModifierArticle(source, Position);
    case EA_Transitoire:
      // This is the one state where depuis matters: ModifierTransitoire is used when the source
      // must also be recorded, ModifierArticle when only values are assigned.
      return depuis ? Table->ModifierTransitoire(source, Position) : Table->ModifierArticle(source, Position);
    case EA_Alias:
      // An alias copies no values; it is redirected to the source's table and position. Aliasing a
      // working copy therefore designates its slot among the working copies.
      Table = source->Table;
      Position = source->Position;
      return true;
    default: return true;
  }
}

bool TArticle::Assigner(TArticle* source) { return AssignerSelon(source, false); }
bool TArticle::AssignerDepuis(TArticle* source) { return AssignerSelon(source, true); }

TErreur* TArticle::Creer(TTable* table) {
  if (table == nullptr || table->CreerArticle(this) == MaxInt)
    return ErreurTable(Formater("%s.Creer : Impossible de créer l'article", {std::string(NomClasse())}), table);
  return nullptr;
}

TErreur* TArticle::Modifier(TArticle* source) {
  if (source != nullptr && !Assigner(source)) return brevanor::Creer<TErreur>("TArticle.Modifier : Impossible d'assigner l'article");
  // Only a working copy needs this write-back, since Assigner on a table article has already
  // written to its row.
  if (Etat == EA_Transitoire && Table != nullptr && !Table->EcrireEnNumero(Position + 1, this)) {
    TTableDeTransitoires* t = dynamic_cast<TTableDeTransitoires*>(Table);
    const TypeReferenceArticle r = Reference();
    // The error text is taken from the working-copy table when that table reports an error and the
    // copy has no source; otherwise from the source's table, falling back to the article's own
    // table if there is none.
    TCustomTable* fautive = t != nullptr && t->GetDerniereErreur() != 0 && r.Table == nullptr ? Table : r.Table;
    return ErreurTable(Formater("%s.Creer : Impossible de modifier l'article", {std::string(NomClasse())}),
                       fautive != nullptr ? fautive : Table);
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Deletion

TErreur* TArticle::TesterSuppression() {
  auto filtre = CreerPossede<TFiltreSuppressionReferencant>();
  filtre->RendrePermanent();
  // Listing the referencing articles also runs them through the filter, which may set
  // SuppressionInterdite; the flag is thus meaningful only after this call.
  TPossede<TListeArticles> referencants(TReferentiel::ListeReferencantsArticle(this, filtre.get(), false, nullptr));
  referencants->RendrePermanent();
  TErreur* enfant = nullptr;
  if (!filtre->SuppressionInterdite) {
    auto test = CreerPossede<TTesterSuppressionImpossible>();
    test->RendrePermanent();
    // When no reference forbids the deletion outright, each listed article is handed to the test,
    // and the first-level error is returned only if that test leaves a result. That result is
    // attached below as the cause.
    referencants->Traiter(test.get(), 0);
    enfant = test->Resultat;
    if (enfant == nullptr) return nullptr;
  }
  auto* e = brevanor::Creer<TErreur>(Formater("Suppression article Impossible : %s", {std::string(NomClasse())}));
  if (enfant != nullptr) e->AjouterResultat(enfant);
  return e;
}

TListeArticles* TArticle::ListeSupprimables(TListeArticles* liste) {
  auto lister = CreerPossede<TListerArticleSupprimable>();
  lister->RendrePermanent();
  if (liste != nullptr) liste->Traiter(lister.get(), 0);
  // A copy is returned because the visitor, along with the list it holds, is released when the
  // function ends. A null input just skips the traversal.
  return TListeArticles::CreerCopie(lister->Liste.get(), true);
}

TErreur* TArticle::Supprimer() {
  if (Table == nullptr || !Table->Supprimer(this))
    return ErreurTable(Formater("%s.Supprimer : Impossible de supprimer l'article", {std::string(NomClasse())}), Table);
  // After a successful deletion a table article forgets its row, so it is no longer valid. A
  // working copy keeps its own slot, because what was deleted is its source.
  if (Etat != EA_Transitoire) {
    Table = nullptr;
    Position = MaxInt;
  }
  return nullptr;
}

}  // namespace brevanor
