/*
 * Stores the articles of one class by position and keeps the table's indexes in step with every
 * write and deletion made here. Creations and modifications meet in Ecrire, deletions in
 * SupprimerPosition; both notify listeners, then update columns and indexes in a fixed order. A
 * position counts from 0 and a number from 1, so number 5 is position 4, and MaxInt means "none".
 * Refusals come back as false, nullptr or MaxInt, most of them with the reason in DerniereErreur.
 * Articles are read through the factory, which is rebuilt when the table is assigned from another.
 */
#include "kernel/Table.h"

#include <memory>
#include <vector>

#include "core/objects/Format.h"
#include "core/services/Resultat.h"
#include "kernel/Article.h"
#include "kernel/ChampReference.h"
#include "kernel/FabriqueArticles.h"
#include "kernel/ListeArticles.h"
#include "kernel/TableDeTransitoires.h"
#include "kernel/TraiterArticle.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TTable, TCustomTable)

TypeEventId IdEvtAvantEcriture = 0;
TypeEventId IdEvtApresEcriture = 0;
TypeEventId IdEvtAvantSuppression = 0;
TypeEventId IdEvtApresSuppression = 0;

// Gives the four events distinct ids. They are all 0 until this has run, so it must come before
// the first write or deletion that listeners should tell apart.
void InitialiserTable() {
  IdEvtAvantEcriture = TObjetAbonnant::NouvelEventId();
  IdEvtApresEcriture = TObjetAbonnant::NouvelEventId();
  IdEvtAvantSuppression = TObjetAbonnant::NouvelEventId();
  IdEvtApresSuppression = TObjetAbonnant::NouvelEventId();
}

namespace {

TListePossedante<TArrayOfIndex> NouvelleListeIndex() {
  TListePossedante<TArrayOfIndex> liste(Creer<TArrayOfIndex>(32, false, false, false));
  liste->SetAvecDoublons(false);
  return liste;
}

}  // namespace

TTable::TTable() = default;
TTable::TTable(const TClasseArticleMeta& classeArticle, TBase* base, bool avecIndexParDefaut, std::int32_t taillePage)
    : TCustomTable(classeArticle, base, taillePage), AvecIndexParDefaut(avecIndexParDefaut) {}

// The factory, the state and the empty index list must exist before an index is added, as
// AjouterIndex works on that list.
void TTable::Construire() {
  TCustomTable::Construire();
  FFabrique = CreerPossede<TFabriqueArticles>(this);
  Etat = EI_Valide;
  DernierIndexDoublon = MaxInt;
  Indexes.reset(NouvelleListeIndex().release());
  if (AvecIndexParDefaut) {
    // Added to an empty list, this index gets number 0. It has no key column and no uniqueness
    // rule, and PositionsSelonIndex0 reads its order.
    NumeroIndexParDefaut = AjouterIndex("Index0", std::span<const TypeChampIndex>(), ruiSansRegle);
    DeclarerIndex();
    if (ClasseArticle != nullptr) ClasseArticle->DeclarerIndex(this);
  }
  // Taken last, so that it counts the default index and those declared by the class, but none
  // added later.
  NombreIndexSchema = NombreIndex();
}

// The indexes are freed here, while the columns they point into still exist: the base class part
// is destroyed after this body.
TTable::~TTable() {
  Etat = EI_Detruite;
  AVerifier.reset();
  FFabrique.reset();
  LibererIndexes();
}

// Leaves Indexes without a list. Code that goes on using the table must put a new one there, as
// Assigner does.
void TTable::LibererIndexes() { TLibereurListe<TArrayOfIndex>{}(Indexes.release()); }

// ---------------------------------------------------------------------------
// Indexes

std::int32_t TTable::AjouterIndex(std::string nom, std::span<const TypeChampIndex> champs, TypeRegleUnicite regle) {
  // The index is the table's once the list holds it; until then a refusal or an error
  // frees it.
  TIndex* index = nullptr;
  // A refusal by the list and any exception both end as MaxInt, so a caller must test for it
  // before using the result as an index number.
  try {
    TPossede<TIndex> nouveau = CreerPossede<TIndex>(std::move(nom), this, champs, regle);
    if (Indexes->Ajouter(nouveau.get()) < 0) return MaxInt;
    index = nouveau.release();
  } catch (...) {
    return MaxInt;
  }
  // The articles already there wait to be sorted in; at once under a rule.
  if (Nombre > 0) {
    // Live positions can have holes between them, so the walk counts the articles met instead of
    // stopping at position Nombre. With Nombre = 2 and articles at 0 and 3, p runs from 0 to 3,
    // puts 0 and 3 in wait, then stops.
    for (std::int32_t p = 0, vus = 0; vus < Nombre && p < MaxInt; ++p) {
      if (!Existe(p)) continue;
      index->MettreEnAttente(p);
      ++vus;
    }
    if (regle != ruiSansRegle) index->MettreAJour();
  }
  return NombreIndex() - 1;
}

void TTable::SupprimerIndex(std::int32_t numeroIndex) {
  TIndex* index = Index(numeroIndex);
  if (index == nullptr) return;
  // Taken out of the list before it is freed, so the list never holds a dead index. The later
  // indexes move down one rank, so numbers kept for them no longer match.
  Indexes->SupprimerEtDecaler(numeroIndex, false);
  index->Free();
}

// Out-of-range numbers, MaxInt from a failed AjouterIndex included, give nullptr; callers rely on
// this instead of checking the range themselves.
TIndex* TTable::Index(std::int32_t numeroIndex) const {
  if (numeroIndex < 0 || numeroIndex >= NombreIndex()) return nullptr;
  return Indexes->ElementDeRang(numeroIndex);
}

// ---------------------------------------------------------------------------
// Searches

std::int32_t TTable::Rechercher(TArticle* article, std::int32_t numeroIndex, std::uint8_t& etat) {
  TIndex* index = Index(numeroIndex);
  if (index == nullptr) {
    DerniereErreur = ErreurIndexInexistant;
    // 2 tells that no search took place. RechercherArticle tests this value to stop.
    etat = 2;
    return MaxInt;
  }
  return index->Rechercher(article, etat);
}

// Gives the same value as Rechercher, which RechercherArticle uses as a rank in the index, and
// drops etat. A caller that must know how the search ended should call Rechercher.
std::int32_t TTable::RechercherPosition(TArticle* article, std::int32_t numeroIndex) {
  std::uint8_t etat = 0;
  return Rechercher(article, numeroIndex, etat);
}

// Turns a rank in the index into an article number, not a position: if rank 0 holds position 4,
// the result is 5.
std::int32_t TTable::PositionSelonIndex(std::int32_t rang, std::int32_t numeroIndex) {
  TIndex* index = Index(numeroIndex);
  if (index == nullptr) {
    DerniereErreur = ErreurIndexInexistant;
    return MaxInt;
  }
  if (rang > MaxInt - 1) {
    DerniereErreur = ErreurArticleInexistant;
    return MaxInt;
  }
  const std::int32_t position = index->PositionDeRang(rang);
  // MaxInt is passed on as it is, since adding 1 to it would overflow. DerniereErreur is not set
  // in this case; ArticleSelonIndex sets it.
  return position == MaxInt ? MaxInt : position + 1;
}

// Follows the order of index 0 when there is one; otherwise scans the live positions in ascending
// order, stopping once Nombre articles are found.
std::vector<std::int32_t> TTable::PositionsSelonIndex0() {
  if (TIndex* index = Index(0)) return index->Positions();
  std::vector<std::int32_t> r;
  for (std::int32_t p = 0; static_cast<std::int32_t>(r.size()) < Nombre && p < MaxInt; ++p)
    if (Existe(p)) r.push_back(p);
  return r;
}

// ---------------------------------------------------------------------------
// Writes

bool TTable::Doublon(TArticle* article, const TEnsembleColonnes& changees) {
  for (std::int32_t i = 1; i < NombreIndex(); ++i) {
    TIndex* index = Index(i);
    // Indexes without a rule accept equal keys, and those the changed columns do not concern keep
    // the key they had, so neither needs a search.
    if (index->GetRegle() == ruiSansRegle || !index->ConcernePar(&changees)) continue;
    std::uint8_t etat = 0;
    bool egalVu = false;
    index->Rechercher(article, etat, &egalVu);
    if (!egalVu) continue;
    // Under this rule several articles may have a null key, so an equal one is no duplicate.
    if (index->GetRegle() == ruiCleUniqueSiNonNulle && index->CleNulle(article->GetTable(), article->GetPosition()))
      continue;
    // Keeps the number of the index that found the duplicate, as the result itself is just true or
    // false.
    DernierIndexDoublon = i;
    return true;
  }
  return false;
}

// Writes the article's values into the table. On entry, position is MaxInt for a new article or
// the live position to modify; after a creation it holds the position given, and it is MaxInt
// again if an index refused.
bool TTable::Ecrire(TArticle* article, std::int32_t& position) {
  const bool nouveau = position == MaxInt;
  TCustomTable* source = article->GetTable();
  const std::int32_t positionSource = article->GetPosition();
  if (source == nullptr) {
    DerniereErreur = ErreurArticleInexistant;
    return false;
  }
  // The article's columns must begin with this table's columns.
  if (source->NombreChamps() < NombreChamps()) {
    DerniereErreur = ErreurAssignationImpossible;
    return false;
  }
  // A modification only goes into a live position: writing into a free one would bring
  // it back without counting it.
  if (!nouveau && !Existe(position)) {
    DerniereErreur = ErreurArticleInexistant;
    return false;
  }
  const std::int32_t n = NombreChamps();
  // A new article starts with every column marked as changed; a modification starts with none and
  // marks those whose values differ.
  TEnsembleColonnes changees(NombreChamps(), nouveau);
  if (!nouveau)
    for (std::int32_t i = 0; i < n; ++i)
      if (Champ(i)->ComparerPositions(source->Champ(i), positionSource, position, 0, nullptr) != 0) changees.Inclure(i);
  // A modification that changes nothing succeeds here, with no notification and no work on the
  // indexes.
  if (changees.EstVide()) return true;

  // Checked before anything is touched, so a refusal here needs no undoing. The check is skipped
  // while loading; an index can still refuse the article further down.
  if (Etat != EI_EnChargement && Doublon(article, changees)) {
    DerniereErreur = ErreurDoublon;
    return false;
  }
  if (nouveau) {
    if (!NouvelArticle(position)) return false;
  } else {
    // The entries leave the indexes while the old values are still in the columns, since the keys
    // change with the copy below.
    for (std::int32_t k = 0; k < NombreIndex(); ++k) Index(k)->Retirer(position, &changees, false);
  }
  Notifier(IdEvtAvantEcriture, article);

  // The values replaced, to undo a write that an index refuses.
  std::vector<std::unique_ptr<TValeurSauvee>> anciennes(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    TCustomChamp* c = Champ(i);
    if (!changees.Contient(i) || c->EstCalcule()) continue;
    // Columns left without a saved value, because unchanged or calculated, stay null here, and the
    // undo loop skips them.
    if (!nouveau) anciennes[static_cast<std::size_t>(i)] = c->Sauvegarder(position);
    // The column's own indexing is removed under the old value and made again under the new one,
    // so the copy must stay between the two calls.
    c->Desindexer(position, false);
    c->CopierValeur(source->Champ(i), positionSource, position);
    c->Indexer(position);
  }

  // Number of the first index that refuses, or MaxInt when all accept; the loop stops at the first
  // refusal.
  std::int32_t refus = MaxInt;
  for (std::int32_t k = 0; k < NombreIndex() && refus == MaxInt; ++k)
    if (!Index(k)->Inserer(position, &changees, false, nouveau)) refus = k;

  if (refus != MaxInt) {
    // Only the indexes before the refusing one took the entry. If index 2 refuses, 0 and 1 give it
    // back. This is done while the new values are still in place, before the old ones are
    // restored.
    for (std::int32_t k = 0; k < refus; ++k) Index(k)->Retirer(position, &changees, nouveau);
    if (nouveau) {
      for (std::int32_t i = 0; i < NombreChamps(); ++i) Champ(i)->Desindexer(position, true);
      (void)SupprimerArticle(position + 1);
      // The position has been given up, so the caller must not keep it.
      position = MaxInt;
    } else {
      for (std::int32_t i = 0; i < n; ++i) {
        const auto& ancienne = anciennes[static_cast<std::size_t>(i)];
        if (ancienne == nullptr) continue;
        TCustomChamp* c = Champ(i);
        c->Desindexer(position, false);
        c->Restaurer(position, *ancienne);
        c->Indexer(position);
      }
      // Every index gets its entry back, the refusing one included, because all were asked to
      // remove it before the copy. The old values must be restored first.
      for (std::int32_t k = 0; k < NombreIndex(); ++k) Index(k)->Inserer(position, &changees, true, false);
    }
    DerniereErreur = ErreurIndexation;
  }
  // Also sent after an index refusal, so each "before" notification of a write is followed by an
  // "after" one.
  Notifier(IdEvtApresEcriture, article);
  return refus == MaxInt;
}

// The position is passed by value: with MaxInt an article is created, but the caller does not
// learn where.
bool TTable::EcrireArticle(TArticle* article, std::int32_t position) { return Ecrire(article, position); }

bool TTable::EcrireEnNumero(std::int32_t numero, TArticle* article) {
  std::int32_t position = numero - 1;
  const bool r = Ecrire(article, position);
  // A list of articles to check exists only once Verifier has made it; until then there is nothing
  // to add to, as the first check takes every article.
  if (r && AVerifier != nullptr) AVerifier->AjouterReference(position, this);
  return r;
}

std::int32_t TTable::CreerArticle(TArticle* article) {
  std::int32_t position = MaxInt;
  // A working copy is written as a new article, then takes it as its source.
  if (article->GetEtat() == EA_Transitoire) article->Detacher();
  // Ecrire can succeed without giving a position, when there is no column to write, hence the
  // second test.
  if (!Ecrire(article, position) || position == MaxInt) return MaxInt;
  if (AVerifier != nullptr) AVerifier->AjouterReference(position, this);
  // Done after the write has succeeded, so a refused article is not tied to a place in this table.
  article->Placer(this, position + 1, false);
  return position + 1;
}

bool TTable::SetEtat(TypeEtatIndex etat) {
  if (etat == Etat) return true;
  for (std::int32_t k = 0; k < NombreIndex(); ++k) {
    // An index answers with the state it has reached; any other value than the one asked for is a
    // refusal.
    if (Index(k)->SetEtat(etat) == etat) continue;
    // The indexes already moved go back, so that every index keeps the table's state.
    for (std::int32_t j = 0; j < k; ++j) Index(j)->SetEtat(Etat);
    DerniereErreur = ErreurTriIndex;
    return false;
  }
  // Changed last, because the loop that moves the indexes back needs the former state.
  Etat = etat;
  return true;
}

// ---------------------------------------------------------------------------
// Deletions

bool TTable::SupprimerPosition(TArticle* article, std::int32_t position) {
  if (!Existe(position)) {
    DerniereErreur = ErreurArticleInexistant;
    return false;
  }
  // A non-null result is an objection to the deletion. It is tested before the notification, so
  // listeners hear nothing of a deletion refused here.
  if (article->TesterSuppression() != nullptr) {
    DerniereErreur = ErreurSuppressionImpossible;
    return false;
  }
  Notifier(IdEvtAvantSuppression, article);
  // The rules run after the "before" notification; if they fail, no "after" one follows.
  if (!AppliquerReglesSuppression(position)) {
    DerniereErreur = ErreurSuppressionImpossible;
    return false;
  }
  // Columns and indexes let go of the position while its values can still be read;
  // SupprimerArticle gives it up afterwards.
  for (std::int32_t i = 0; i < NombreChamps(); ++i) Champ(i)->Desindexer(position, true);
  for (std::int32_t k = 0; k < NombreIndex(); ++k) Index(k)->Retirer(position, nullptr, true);
  if (AVerifier != nullptr) AVerifier->EnleverReference(position, this);
  // Working copies made from this article are detached before their source position goes.
  if (ClasseArticle != nullptr)
    if (TTableDeTransitoires* copies = TTableDeTransitoires::TableExistante(*ClasseArticle))
      copies->DetacherCopies(position, this);
  const bool libere = SupprimerArticle(position + 1);
  // The factory hands out articles by position, so it must drop this one, or a later article at
  // the same position could be confused with it.
  if (libere && FFabrique) FFabrique->Oublier(position);
  Notifier(IdEvtApresSuppression, nullptr);
  if (!libere) DerniereErreur = ErreurSuppressionImpossible;
  return libere;
}

bool TTable::Supprimer(TArticle* article) {
  const TypeReferenceArticle r = article->Reference();
  // An article that belongs to another table gives MaxInt, so its position there is never taken
  // for one of this table.
  return SupprimerPosition(article, r.Table == this ? r.Position : MaxInt);
}

bool TTable::SupprimerNumero(std::int32_t numero) {
  if (numero <= 0 || numero == MaxInt || ClasseArticle == nullptr) {
    DerniereErreur = ErreurArticleInexistant;
    return false;
  }
  TArticle* article = ArticleDeNumero(numero, false);
  if (article == nullptr) return false;
  return SupprimerPosition(article, numero - 1);
}

// ---------------------------------------------------------------------------
// Copy

void TTable::Assigner(TCustomTable* source, TBase* baseSource, TBase* baseCible) {
  // The former indexes go first: they point into the columns that the copy replaces.
  LibererIndexes();
  // An empty list is put back at once, so that the table has a valid one during the base class
  // copy.
  Indexes.reset(NouvelleListeIndex().release());
  TCustomTable::Assigner(source, baseSource, baseCible);
  Base = baseCible;
  auto* s = dynamic_cast<TTable*>(source);
  // The copies are made in a list of their own, which the table takes once whole: an error
  // on the way frees the copies and leaves the table with no index.
  TListePossedante<TArrayOfIndex> copies = NouvelleListeIndex();
  if (s != nullptr) {
    auto contexte = CreerPossede<TParametreAssignationIndex>(this, false);
    for (std::int32_t k = 0; k < s->NombreIndex(); ++k) {
      TIndex* copie = nullptr;
      // The context names this table as the target of the copies. The columns must therefore have
      // been copied already, by the base call above.
      TMethodesIndex::Copier(s->Index(k), copie, contexte.get());
      TPossede<TIndex> possede(copie);
      if (copies->Ajouter(copie) >= 0) (void)possede.release();
    }
  }
  Indexes.reset(copies.release());
  // A source that is not a TTable gives its columns but no index, and this table keeps its own
  // state, factory and index settings.
  if (s == nullptr) return;
  Etat = s->Etat;
  // The articles made by the former factory stand for content that has just been replaced, so a
  // new one starts empty.
  FFabrique.reset();
  FFabrique = CreerPossede<TFabriqueArticles>(this);
  NumeroIndexParDefaut = s->NumeroIndexParDefaut;
  NombreIndexSchema = s->NombreIndexSchema;
  AvecIndexParDefaut = s->AvecIndexParDefaut;
}

// ---------------------------------------------------------------------------
// Articles

TArticle* TTable::ArticleDeNumero(std::int32_t numero, bool transitoire) {
  if (numero <= 0 || numero == MaxInt || !Existe(numero - 1)) {
    DerniereErreur = ErreurArticleInexistant;
    return nullptr;
  }
  // Here the caller gets a working copy of the article; otherwise it gets the one the factory
  // keeps for the position.
  if (transitoire) return TArticle::CreerArticleTransitoire(*ClasseArticle, this, numero);
  return FFabrique->ArticleDePosition(numero - 1);
}

TArticle* TTable::ArticleSelonIndex(std::int32_t numeroIndex, std::int32_t rang, bool transitoire) {
  if (Index(numeroIndex) == nullptr) {
    DerniereErreur = ErreurIndexInexistant;
    return nullptr;
  }
  const std::int32_t numero = PositionSelonIndex(rang, numeroIndex);
  if (numero == MaxInt) {
    DerniereErreur = ErreurArticleInexistant;
    return nullptr;
  }
  TArticle* a = ArticleDeNumero(numero, transitoire);
  // Leaves the rank on the article as a hint of its place in the index.
  if (a != nullptr) a->SetIndiceHint(rang);
  return a;
}

TArticle* TTable::RechercherArticle(TArticle* article, std::int32_t numeroIndex, bool transitoire, std::uint8_t& etat) {
  const std::int32_t rang = Rechercher(article, numeroIndex, etat);
  // With any other etat the article at the returned rank is given, even if it does not match
  // exactly, so callers must read etat as well as the result.
  if (etat == 2) return nullptr;
  return ArticleSelonIndex(numeroIndex, rang, transitoire);
}

TListeArticles* TTable::ListeSelonIndex(std::int32_t numeroIndex) {
  TIndex* index = Index(numeroIndex);
  if (index == nullptr) {
    DerniereErreur = ErreurIndexInexistant;
    return nullptr;
  }
  // The caller owns the list. Its initial size is at least 1, even for an empty table.
  auto* liste = Creer<TListeArticles>(false, Nombre > 0 ? Nombre : 1, true);
  for (std::int32_t p : index->Positions()) liste->AjouterReference(p, this);
  return liste;
}

bool TTable::TraiterSelonIndex(std::int32_t numeroIndex, TCustomTraiterArticle* traitement) {
  // Works on a list built beforehand, so a treatment that changes the index does not disturb the
  // walk.
  TPossede<TListeArticles> liste(ListeSelonIndex(numeroIndex));
  if (!liste) return false;
  return liste->Traiter(traitement, 0) == 0;
}

TListeArticles* TTable::ListeReferencants(const TypeReferenceArticle& reference, std::int32_t numeroColonne,
                                          TCustomFiltreArticle* filtre) {
  auto* colonne = numeroColonne >= 0 && numeroColonne < NombreChamps()
                      ? dynamic_cast<TChampReference*>(Champ(numeroColonne))
                      : nullptr;
  // A column out of range or not a reference gives an empty list, so the caller need not tell this
  // case from "no referencing article".
  if (colonne == nullptr) return Creer<TListeArticles>(true, 32, true);
  return colonne->ArticlesReferencant(reference, filtre);
}

bool TTable::SupprimerListe(TListeArticles* liste) { return liste != nullptr && liste->SupprimerArticles(); }

TErreur* TTable::Verifier(TOptionsVerification* options) {
  if (options == nullptr) return nullptr;
  // The first check takes every article. Later ones take those that EcrireEnNumero and
  // CreerArticle have added since, less those deleted.
  if (AVerifier == nullptr) {
    AVerifier = CreerPossede<TListeArticles>(false, 32, true);
    for (std::int32_t p : PositionsSelonIndex0()) AVerifier->AjouterReference(p, this);
  }
  auto verification = CreerPossede<TVerifierArticle>(options);
  // Keeps the treatment alive past the walk, as its Resultat is read at the end.
  verification->RendrePermanent();
  AVerifier->Traiter(verification.get(), 0);
  // After a global check the list is dropped, so the next check starts again from all articles.
  // After another kind it is emptied but kept, so the next one covers just the changes noted
  // since.
  if (options->GetType() == OV_Globale) {
    AVerifier.reset();
  } else {
    AVerifier->Vider();
  }
  return static_cast<TErreur*>(verification->Resultat);
}

void TTable::CreerArticlesParDefaut() {
  if (ClasseArticle != nullptr) ClasseArticle->CreerArticlesParDefaut(this);
}

// ---------------------------------------------------------------------------
// Texts and traces

std::string TTable::TexteErreur() {
  std::string texte;
  switch (DerniereErreur) {
    case ErreurDoublon:
    case ErreurIndexation:
    case ErreurIndexInexistant:
    case ErreurTriIndex: texte = TexteTypeErreurTable(DerniereErreur); break;
    default: texte = TCustomTable::TexteErreur(); break;
  }
  // No error text means no prefix either, so an empty result still tells that there is nothing to
  // report.
  if (texte.empty()) return texte;
  return Formater("Table de %s : %s", {NomClasseArticle(), texte});
}

std::string TTable::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  return TCustomTable::TracerProprietes(traceur) + traceur->EcrireValeur("Nombre Articles", std::to_string(Nombre));
}

std::string TTable::TracerContenu(bool detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  traceur->Debut("table", "TTable (" + NomClasseArticle() + ")");
  traceur->SetNiveau(traceur->GetNiveau() + 1);
  std::string r;
  const std::string classe = NomClasseArticle();
  for (std::int32_t p : PositionsSelonIndex0()) {
    if (detaille) {
      r += TracerArticle(p, true, traceur);
    } else {
      // The block of an article object, which traces no property of its own.
      r += traceur->Debut("classe", classe);
      r += traceur->Fin("classe");
    }
  }
  // Brings back the level raised above, so that what is traced next is not indented under this
  // table.
  traceur->SetNiveau(traceur->GetNiveau() - 1);
  traceur->Fin("table");
  return r;
}

std::string TTable::Tracer(bool detaille, TCustomTraceur* traceur) {
  if (detaille) return TCustomTable::Tracer(true, traceur);
  if (!GetTraceActive()) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  // Calls the base class text by name: this class's own EnTexte would write out every article.
  return traceur->Ecrire(TCustomTable::EnTexte());
}

std::string TTable::EnTexte() {
  std::string r;
  for (std::int32_t p : PositionsSelonIndex0()) {
    // The separator goes before each article but the first, so the text does not end with a line
    // break.
    if (!r.empty()) r += "\r\n";
    r += ArticleEnTexte(p);
  }
  return r;
}

}  // namespace brevanor
