/*
 * Keeps, for each article class, one registered table whose rows hold working copies and a link to
 * the source article in the column Origine. Writes and deletions asked of a copy follow that link
 * to the source's table, while DetacherCopies cuts it for every copy of an article. An emptied
 * table leaves the registry at a collection pass and waits in the collector of temporary objects.
 * TArticleEtReference, at the end, holds one such copy and reuses it as long as it can.
 */
#include "kernel/TableDeTransitoires.h"

#include "core/objects/ObjetTemporaire.h"
#include "kernel/Article.h"
#include "kernel/ChampReference.h"
#include "kernel/Collectables.h"
#include "kernel/FabriqueArticles.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TTableDeTransitoires, TCustomTable, ICollectable)

namespace {

// The registry of the tables of working copies, sorted by class.
TArrayOfTableDeTransitoires* registre = nullptr;

TArrayOfTableDeTransitoires* Registre() {
  if (registre == nullptr) {
    registre = Creer<TArrayOfTableDeTransitoires>(32, true, false, false);
    registre->SetAvecDoublons(false);
    registre->SetToujoursTrie(true);
  }
  return registre;
}

// Matches by table pointer, not by class: a table already collected may have been replaced by a
// newer one of the same class, which must stay registered. A table that is not found is ignored.
void RetirerDuRegistre(TTableDeTransitoires* table) {
  if (registre == nullptr) return;
  for (std::int32_t i = 0; i < registre->NombreElements(); ++i)
    if (registre->ElementDeRang(i).Table == table) {
      registre->SupprimerEtDecaler(i, false);
      return;
    }
}

}  // namespace

TTableDeTransitoires* TTableDeTransitoires::TablePourClasse(const TClasse& classe) {
  TArrayOfTableDeTransitoires* r = Registre();
  std::int32_t i = MaxInt;
  // The class alone is the search key, hence the null table in it.
  if (r->Rechercher({&classe, nullptr}, i, MaxInt) && i != MaxInt) return r->ElementDeRang(i).Table;
  auto* meta = dynamic_cast<const TClasseArticleMeta*>(&classe);
  if (meta == nullptr) return nullptr;
  auto* table = Creer<TTableDeTransitoires>(*meta, 1024);
  r->Ajouter({&classe, table});
  return table;
}

TTableDeTransitoires* TTableDeTransitoires::TableExistante(const TClasse& classe) {
  if (registre == nullptr) return nullptr;
  std::int32_t i = MaxInt;
  if (registre->Rechercher({&classe, nullptr}, i, MaxInt) && i != MaxInt) return registre->ElementDeRang(i).Table;
  return nullptr;
}

// Each Free runs the destructor, which takes the table out of the registry; that is why the loop
// keeps taking rank 0 and still ends. The table leaves the collector first, so that the collector
// keeps no pointer to a freed object.
void TTableDeTransitoires::Finaliser() {
  while (registre != nullptr && registre->NombreElements() > 0) {
    TTableDeTransitoires* t = registre->ElementDeRang(0).Table;
    RetirerDuRamasseMiettes(t);
    t->Free();
  }
  Liberer(registre);
  registre = nullptr;
}

TTableDeTransitoires::TTableDeTransitoires() = default;
TTableDeTransitoires::TTableDeTransitoires(const TClasseArticleMeta& classe, std::int32_t taillePage)
    : TCustomTable(classe, nullptr, taillePage) {}

void TTableDeTransitoires::Construire() {
  TCustomTable::Construire();
  FFabrique = CreerPossede<TFabriqueTransitoires>(this);
  Origine = CreerPossede<TChampReference>("ArticleOrigine", this, *ClasseArticle, true, RSR_ValeurParDefaut, true);
  // Without published property, the source column tells which positions live.
  if (PremiereColonne == nullptr) PremiereColonne = Origine.get();
  TSingletonCollectables::Service()->Ajouter(static_cast<ICollectable*>(this));
}

TTableDeTransitoires::~TTableDeTransitoires() {
  // Leaves the registry and the collection service first, so neither can reach a table being torn
  // down. PremiereColonne may point at Origine, so it is cleared before that column is freed and
  // the base destructor never sees a dangling pointer.
  RetirerDuRegistre(this);
  if (TServiceCollectables* s = TSingletonCollectables::ServiceExistant()) s->Retirer(static_cast<ICollectable*>(this));
  FFabrique.reset();
  if (PremiereColonne == Origine.get()) PremiereColonne = nullptr;
  Origine.reset();
}

std::int32_t TTableDeTransitoires::QueryInterface(const TGUID& iid, void** obj) {
  return TCustomTable::QueryInterface(iid, obj);
}

void TTableDeTransitoires::ReferenceDePosition(std::int32_t position, TypeReferenceArticle& reference) {
  if (!Origine) {
    reference.Position = MaxInt;
    reference.Table = nullptr;
    DerniereErreur = ErreurPasDeChampOriginal;
    return;
  }
  const TypeReferenceArticle r = Origine->GetValeur(position);
  reference.Position = r.Position;
  reference.Table = r.Table;
}

bool TTableDeTransitoires::NouvelArticle(std::int32_t& position) {
  if (!TCustomTable::NouvelArticle(position)) return false;
  // A new row gets its source column set up at once, since the other methods read Origine by
  // position without checking it.
  if (Origine) Origine->Initialiser(position);
  return true;
}

// Numbers start at 1 and positions at 0, so number 5 is position 4. The reference is unindexed
// while the row still exists. Freeing its cell has to wait when Origine is also PremiereColonne:
// the cell then tells that the row lives, and the base deletion still needs that.
bool TTableDeTransitoires::SupprimerArticle(std::int32_t numero) {
  const std::int32_t position = numero - 1;
  if (!Existe(position)) {
    DerniereErreur = ErreurArticleInexistant;
    return false;
  }
  if (Origine) {
    Origine->Desindexer(position, true);
    if (PremiereColonne != Origine.get()) Origine->Liberer(position);
  }
  const bool r = TCustomTable::SupprimerArticle(numero);
  if (Origine && PremiereColonne == Origine.get()) Origine->Liberer(position);
  return r;
}

// The values go in first, then the link to the article they came from.
bool TTableDeTransitoires::ModifierTransitoire(TArticle* article, std::int32_t position) {
  if (!ModifierArticle(article, position)) return false;
  if (!Origine) {
    DerniereErreur = ErreurPasDeChampOriginal;
    return false;
  }
  const TypeReferenceArticle r = article->Reference();
  Origine->SetReference(r.Position, r.Table, position);
  return true;
}

// The copy's number only serves to find the source. If copy 5 (position 4) refers to position 9 of
// a table, the article is written there as number 10. A copy without source gives
// ErreurPasDArticleOriginal.
bool TTableDeTransitoires::EcrireEnNumero(std::int32_t numero, TArticle* article) {
  if (!Origine) {
    DerniereErreur = ErreurPasDeChampOriginal;
    return false;
  }
  const TypeReferenceArticle r = Origine->GetValeur(numero - 1);
  if (EstReferenceNulle(r)) {
    DerniereErreur = ErreurPasDArticleOriginal;
    return false;
  }
  return r.Table->EcrireEnNumero(r.Position + 1, article);
}

// Deletes the source, not the row of the copy. When the source's table refuses, the link is kept
// and ErreurSuppressionImpossible is set here.
bool TTableDeTransitoires::Supprimer(TArticle* article) {
  if (!Origine) {
    DerniereErreur = ErreurPasDeChampOriginal;
    return false;
  }
  const std::int32_t position = article->GetPosition();
  const TypeReferenceArticle r = Origine->GetValeur(position);
  if (EstReferenceNulle(r)) return true;
  if (!r.Table->SupprimerNumero(r.Position + 1)) {
    DerniereErreur = ErreurSuppressionImpossible;
    return false;
  }
  // The deletion detached every copy of the source already; this one too.
  if (Existe(position)) Origine->SetReference(MaxInt, nullptr, position);
  return true;
}

std::string TTableDeTransitoires::TexteErreur() {
  if (DerniereErreur == ErreurPasDeChampOriginal || DerniereErreur == ErreurPasDArticleOriginal)
    return "TableDeTransitoires : " + std::string(TexteTypeErreurTable(DerniereErreur));
  return TCustomTable::TexteErreur();
}

TArticle* TTableDeTransitoires::FabriquerArticle(TCustomTable* table, std::int32_t numero) {
  return FFabrique->FabriquerCopie(table, numero);
}

// The link is cut before the factory takes the object back, so a returned copy no longer counts
// among the copies of its source. At MaxInt the object stands on no row and there is nothing to
// cut.
void TTableDeTransitoires::RendreArticle(TArticle* article) {
  if (Origine && article->GetPosition() != MaxInt) Origine->SetReference(MaxInt, nullptr, article->GetPosition());
  FFabrique->Reprendre(article);
}

TCustomTable* TTableDeTransitoires::TableDOrigine(std::int32_t position) {
  return Origine ? Origine->GetValeur(position).Table : nullptr;
}

std::int32_t TTableDeTransitoires::NumeroDOrigine(std::int32_t position) {
  if (!Origine) {
    DerniereErreur = ErreurPasDeChampOriginal;
    return MaxInt;
  }
  const TypeReferenceArticle r = Origine->GetValeur(position);
  // MaxInt means no source; otherwise position 0 answers number 1.
  return EstReferenceNulle(r) ? MaxInt : r.Position + 1;
}

void TTableDeTransitoires::InitialiserValeurs(std::int32_t position) {
  if (position == MaxInt) return;
  for (std::int32_t i = 0; i < NombreChamps(); ++i) Champ(i)->Effacer(position);
}

void TTableDeTransitoires::AffecterOrigine(std::int32_t positionSource, TCustomTable* tableSource, bool avecCopie,
                                           std::int32_t position) {
  if (!Origine) {
    DerniereErreur = ErreurPasDeChampOriginal;
    return;
  }
  // The link is set even to a null source, which detaches the copy; values are copied only from a
  // real table and position.
  Origine->SetReference(positionSource, tableSource, position);
  if (avecCopie && tableSource != nullptr && positionSource != MaxInt) CopierValeurs(tableSource, positionSource, position);
}

void TTableDeTransitoires::DetacherCopies(std::int32_t position, TCustomTable* table) {
  if (!Origine || table == nullptr || position == MaxInt) return;
  TypeReferenceArticle r;
  r.Position = position;
  r.Table = table;
  Origine->AnnulerReferences(r);
}

// Leaving the registry before entering the collector matters: TablePourClasse then makes a new
// table instead of handing out one that is about to be freed. The check on the collector keeps a
// second pass from adding the table twice.
void TTableDeTransitoires::Collecter(TypeOptionsCollecte, TResultat*&) {
  if (Nombre == 0 && !EstDansRamasseMiettes(this)) {
    RetirerDuRegistre(this);
    AjouterAuRamasseMiettes(this);
  }
}

}  // namespace brevanor

// ---------------------------------------------------------------------------
// The working copy of an article reference

namespace brevanor {

namespace {

// The copy when its factory still holds it (a collection pass frees the copies handed
// out, so the pointer is only compared, never followed, until it is found there).
TArticle* CopieDetenue(TArticle* copie, const TClasse* classe) {
  // The class is passed beside the pointer because the copy itself may already be freed and cannot
  // be asked for it. TableExistante is used so that a mere check never creates a table.
  if (copie == nullptr || classe == nullptr) return nullptr;
  TTableDeTransitoires* t = TTableDeTransitoires::TableExistante(*classe);
  return t != nullptr && t->Fabrique()->Detient(copie) ? copie : nullptr;
}

}  // namespace

// A copy that its factory no longer holds was freed elsewhere and is left alone.
TArticleEtReference::~TArticleEtReference() {
  if (TArticle* copie = CopieDetenue(Copie, ClasseCopie)) copie->Liberer();
}

// Reuses the held copy when its class matches and it is still valid, moving it if the reference
// now names another source. Otherwise it is released and a new one made. The object keeps
// ownership of the copy it answers, so a later call may move or free it. Nil without a table or an
// article class.
TArticle* TArticleEtReference::Article() {
  if (Reference.Table == nullptr || Reference.Table->GetClasseArticle() == nullptr) return nullptr;
  const TClasse* classe = Reference.Table->GetClasseArticle();
  TArticle* copie = CopieDetenue(Copie, ClasseCopie);
  if (copie != nullptr && classe == ClasseCopie && copie->EstValide()) {
    const TypeReferenceArticle source = copie->Reference();
    // A position becomes a number by adding 1, except MaxInt, which stays as it is: adding 1 would
    // overflow the 32-bit integer.
    if (source.Table != Reference.Table || source.Position != Reference.Position)
      copie->Placer(Reference.Table, Reference.Position == MaxInt ? MaxInt : Reference.Position + 1, true);
    return copie;
  }
  if (copie != nullptr) copie->Liberer();
  Copie = TArticle::CreerArticleTransitoire(*classe, Reference.Table,
                                            Reference.Position == MaxInt ? MaxInt : Reference.Position + 1);
  ClasseCopie = classe;
  return Copie;
}

}  // namespace brevanor
