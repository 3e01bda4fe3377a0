/*
 * Keeps the articles of one class as columns that share positions: Construire makes one column per
 * published field, and an article is the values found at the same position in each of them.
 * NouvelArticle takes a position from the free list Libres or from the end, SupprimerArticle gives
 * it back, and both keep Nombre in step. Writes end in CopierValeurs, which copies column by
 * column from the article's own table. PremiereColonne answers whether a position is live, so it
 * has to follow any change of Colonnes. Operations that can refuse return false and leave the
 * reason in DerniereErreur, which TexteErreur turns into text.
 */
#include "kernel/CustomTable.h"

#include "core/objects/Format.h"
#include "core/services/Resultat.h"
#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampReference.h"
#include "kernel/ChampsValeurs.h"
#include "kernel/FiltreArticle.h"
#include "kernel/ListeArticles.h"
#include "kernel/Referentiel.h"
#include "kernel/TraiterArticle.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCustomTable, TObjetAbonnant, ITracable, IVerifiable, IXMLExportable)

void TCustomTable::Construire() {
  TObjetAbonnant::Construire();
  Colonnes.reset(Creer<TArrayOfChamp>(32, false, false, false));
  Libres.reset(Creer<TArrayOfCardinal>(32, false, false, false));
  // Without an article class the table stops here with two empty lists, and is not declared to the
  // referential; Assigner can fill it later.
  if (ClasseArticle == nullptr) return;
  // The columns ask the referential for the access paths of the class.
  TReferentiel::DeclarerClasse(*ClasseArticle);
  TPossede<TListeChampsPublies> champs(ClasseArticle->ListeChampsPublies());
  for (std::int32_t i = 0; i < champs->NombreElements(); ++i) {
    TChampPublie* champ = champs->Champ(i);
    // A throw from this loop leaves the table undeclared, since DeclarerTable comes after the last
    // column.
    if (champ == nullptr) throw ETypeChampInconnu(Formater("Propriété %d de %s sans description", {i, NomClasseArticle()}));
    // The column stays owned by this local until Ajouter has succeeded, so an exception in between
    // frees it; after release the list owns it.
    TPossede<TCustomChamp> colonne(CreerColonne(*champ));
    Colonnes->Ajouter(colonne.get());
    TCustomChamp* tenue = colonne.release();
    if (PremiereColonne == nullptr) PremiereColonne = tenue;
  }
  // Declared last, so that the referential gets a table whose columns are complete.
  TReferentiel::DeclarerTable(this);
}

TCustomChamp* TCustomTable::CreerColonne(const TChampPublie& champ) {
  const std::string& nom = champ.GetLibelle();
  if (champ.GetType() == tkClass) {
    const TClasse* classe = champ.GetClasseValeur();
    // A property whose class descends from TArticle becomes a reference column, with its null and
    // deletion rules; another object, or one without a known class, is held as a plain
    // TChampObject.
    if (classe != nullptr && classe->HeriteDe(TArticle::ClasseStatique()))
      return Creer<TChampReference>(nom, this, *classe, champ.GetReferenceNulle(), champ.GetRegleSuppressionReference(),
                                    champ.GetReferenceIndexee());
    return Creer<TChampObject>(nom, this, false);
  }
  if (champ.GetType() == tkInterface) return Creer<TChampInterface>(nom, this, false);
  const TClasseChampMeta* classe = TCustomChamp::ClasseDeType(champ.GetNomDuType());
  // An unregistered type word and a field class that creates nothing both end as a null column,
  // and so in the same exception.
  TCustomChamp* colonne = classe != nullptr ? classe->Creer(nom, this, false) : nullptr;
  if (colonne == nullptr)
    throw ETypeChampInconnu(
        Formater("Aucun champ pour le type %s de la propriété %s.%s", {champ.GetNomDuType(), NomClasseArticle(), nom}));
  return colonne;
}

TCustomTable::~TCustomTable() {
  // The table leaves the referential before its columns are freed, so that it is not listed there
  // with columns already gone.
  TReferentiel::RetirerTable(this);
  Colonnes.reset();
}

std::string TCustomTable::NomClasseArticle() const {
  return ClasseArticle != nullptr ? std::string(ClasseArticle->Nom()) : std::string();
}

// ---------------------------------------------------------------------------
// Virtual operations

bool TCustomTable::CopierValeurs(TCustomTable* source, std::int32_t positionSource, std::int32_t position) {
  // With unequal tables only the shared leading columns are copied: 5 columns against 3 copies
  // columns 0 to 2 and leaves the rest of the target as it was.
  const std::int32_t n = std::min(NombreChamps(), source->NombreChamps());
  for (std::int32_t i = 0; i < n; ++i) {
    TCustomChamp* c = Champ(i);
    if (!c->EstCalcule()) c->CopierValeur(source->Champ(i), positionSource, position);
  }
  return true;
}

void TCustomTable::VerifierThread() const {
#ifndef NDEBUG
  if (Base != nullptr) Base->VerifierThread();
#endif
}

bool TCustomTable::EcrireArticle(TArticle* article, std::int32_t position) {
  VerifierThread();
  return CopierValeurs(article->GetTable(), article->GetPosition(), position);
}

void TCustomTable::Assigner(TCustomTable* source, TBase*, TBase* baseCible) {
  // The free list may not exist yet if Construire has not run on this table.
  if (Libres == nullptr) Libres.reset(Creer<TArrayOfCardinal>(32, false, false, false));
  ClasseArticle = source->ClasseArticle;
  TaillePage = source->TaillePage;
  // The copies go to a list of their own, which replaces the table's (freeing the columns
  // it held) once whole: an error on the way frees the copies.
  TListePossedante<TArrayOfChamp> copies(Creer<TArrayOfChamp>(32, false, false, false));
  auto contexte = CreerPossede<TParametreAssignationChamp>(baseCible, baseCible, source, this, false);
  for (std::int32_t i = 0; i < source->NombreChamps(); ++i) {
    TCustomChamp* copie = nullptr;
    TMethodesChamp::Copier(source->Champ(i), copie, contexte.get());
    // Copier hands the copy back through its second argument; it is owned here until the list has
    // taken it.
    TPossede<TCustomChamp> possede(copie);
    copies->Ajouter(copie);
    (void)possede.release();
  }
  Colonnes = std::move(copies);
  // The free list and the count are copied together because NouvelArticle derives the next
  // position from both.
  Libres->Assigner(source->Libres.get());
  Nombre = source->Nombre;
  // The former pointer referred to a column freed by the move above, so it is taken again from the
  // new list.
  PremiereColonne = NombreChamps() > 0 ? Champ(0) : nullptr;
}

void TCustomTable::ReferenceDePosition(std::int32_t position, TypeReferenceArticle& reference) {
  reference.Position = position;
  reference.Table = this;
}

bool TCustomTable::NouvelArticle(std::int32_t& position) {
  VerifierThread();
  const std::int32_t libres = Libres->NombreElements();
  // The live and the freed positions together fill a range from 0, so with an empty free list
  // Nombre is the first unused position. With 5 articles, freeing positions 1 and 3 leaves Nombre
  // at 3; the next articles get 3, then 1, then 5.
  const std::int64_t candidate = libres > 0 ? Libres->ElementDeRang(libres - 1) : Nombre;
  // MaxInt is never given out, as Existe reads it as no position; the caller receives it on
  // failure.
  if (candidate >= MaxInt) {
    position = MaxInt;
    DerniereErreur = ErreurTablePleine;
    return false;
  }
  position = static_cast<std::int32_t>(candidate);
  if (libres > 0) Libres->SupprimerEnPosition(libres - 1, false);
  for (std::int32_t i = 0; i < NombreChamps(); ++i) Champ(i)->Initialiser(position);
  ++Nombre;
  return true;
}

bool TCustomTable::SupprimerArticle(std::int32_t numero) {
  VerifierThread();
  // Numbers count from 1 and positions from 0: article number 5 is at position 4.
  const std::int32_t position = numero - 1;
  // This test also stops a second deletion of the same article, which would put its position twice
  // in Libres and later give it to two articles.
  if (!Existe(position)) {
    DerniereErreur = ErreurArticleInexistant;
    return false;
  }
  for (std::int32_t i = 0; i < NombreChamps(); ++i) Champ(i)->Liberer(position);
  Libres->Ajouter(static_cast<std::uint32_t>(position));
  --Nombre;
  return true;
}

bool TCustomTable::ModifierArticle(TArticle* article, std::int32_t position) {
  if (!Existe(position)) {
    DerniereErreur = ErreurArticleInexistant;
    return false;
  }
  // A success does not reset DerniereErreur, so the returned value, not the code, tells whether
  // the write was made.
  if (EcrireArticle(article, position)) return true;
  DerniereErreur = ErreurAssignationImpossible;
  return false;
}

bool TCustomTable::ModifierTransitoire(TArticle* article, std::int32_t position) {
  return ModifierArticle(article, position);
}

bool TCustomTable::EcrireEnNumero(std::int32_t numero, TArticle* article) { return EcrireArticle(article, numero - 1); }

bool TCustomTable::Supprimer(TArticle* article) { return SupprimerArticle(article->Numero()); }

bool TCustomTable::SupprimerNumero(std::int32_t numero) { return SupprimerArticle(numero); }

std::string_view TexteTypeErreurTable(std::int32_t code) {
  switch (code) {
    case ErreurArticleInexistant: return "Article inexistant";
    case ErreurDoublon: return "Création d'un doublon";
    case ErreurIndexation: return "Erreur sur indexation";
    case ErreurIndexInexistant: return "Index non existant";
    case ErreurTriIndex: return "Echec dans le tri des articles selon index";
    case ErreurSuppressionImpossible: return "Suppression article impossible";
    case ErreurAssignationImpossible: return "Assignation impossible";
    case ErreurTablePleine: return "Table pleine";
    case ErreurPasDeChampOriginal: return "Pas de champ original";
    case ErreurPasDArticleOriginal: return "Pas d'article original";
    default: return {};
  }
}

std::string TCustomTable::TexteErreur() {
  // The four codes listed are those that the methods of this class set themselves; another code
  // set through SetDerniereErreur gives an empty text here.
  switch (DerniereErreur) {
    case ErreurArticleInexistant:
    case ErreurSuppressionImpossible:
    case ErreurAssignationImpossible:
    case ErreurTablePleine: return std::string(TexteTypeErreurTable(DerniereErreur));
    default: return {};
  }
}

// ---------------------------------------------------------------------------
// Positions and articles

bool TCustomTable::Existe(std::int32_t position) const {
  // The tests run in this order so that the column is asked only about a possible position; a
  // table without columns holds no article.
  return PremiereColonne != nullptr && position >= 0 && position != MaxInt && !PremiereColonne->PositionLibre(position);
}

TErreur* TCustomTable::VerifierReferencesNulles(std::int32_t position) {
  TResultat* erreurs = nullptr;
  for (std::int32_t i = 0; i < NombreChamps(); ++i) {
    auto* c = dynamic_cast<TChampReference*>(Champ(i));
    // Columns that are not references give a null cast and are skipped. The result stays null when
    // each reference column accepts its value.
    if (c == nullptr || c->EstReferenceAutorisee(c->GetReference(position))) continue;
    TErreur::AjouterA(
        Creer<TErreur>(Formater("Référence nulle non autorisée pour le champ %s.%s", {NomClasseArticle(), c->GetNom()})),
        erreurs, "Erreur de règle d'intégrité du champ référence");
  }
  return static_cast<TErreur*>(erreurs);
}

std::uint8_t TCustomTable::ComparerArticle(std::int32_t position, TArticle* article) {
  TCustomTable* autre = article->GetTable();
  // An article without a table gives n = 0, and so the result 0, as for equal values.
  const std::int32_t n = std::min(NombreChamps(), autre != nullptr ? autre->NombreChamps() : 0);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int8_t c = Champ(i)->ComparerPositions(autre->Champ(i), article->GetPosition(), position, 0, nullptr);
    if (c > 0) return 1;
    if (c < 0) return 255;
  }
  return 0;
}

bool TCustomTable::AppliquerReglesSuppression(std::int32_t position) {
  if (!Existe(position)) {
    DerniereErreur = ErreurArticleInexistant;
    return false;
  }
  TypeReferenceArticle reference;
  ReferenceDePosition(position, reference);
  // The filter resets the references under RSR_ValeurParDefaut while it leaves them out.
  auto filtre = CreerPossede<TFiltreDestructionReferencant>();
  filtre->RendrePermanent();
  TPossede<TListeArticles> referencants(TReferentiel::ListeArticlesReferencants(reference, filtre.get(), false, nullptr));
  referencants->RendrePermanent();
  auto destruction = CreerPossede<TTraiterDestruction>();
  destruction->RendrePermanent();
  // A non-zero result means that a referencing article prevents the deletion. On success the
  // article itself is still in place: freeing its position is left to SupprimerArticle.
  if (referencants->Traiter(destruction.get(), 0) != 0) {
    DerniereErreur = ErreurSuppressionImpossible;
    return false;
  }
  return true;
}

std::string TCustomTable::TracerArticle(std::int32_t position, bool, TCustomTraceur* traceur) {
  if (!GetTraceActive() || !Existe(position)) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->Debut("classe", NomClasseArticle());
  // The level is raised for the column lines only and lowered again before Fin, so that the end of
  // the block stands at the level of its start and the tracer is left as it was received.
  traceur->SetNiveau(traceur->GetNiveau() + 1);
  for (std::int32_t i = 0; i < NombreChamps(); ++i) {
    TCustomChamp* c = Champ(i);
    r += traceur->EcrireValeur(Formater("%s", {c->GetNom()}), c->ValeurEnTexte(position));
  }
  traceur->SetNiveau(traceur->GetNiveau() - 1);
  r += traceur->Fin("classe");
  return r;
}

std::string TCustomTable::ArticleEnTexte(std::int32_t position) {
  if (!GetTraceActive() || !Existe(position)) return {};
  std::string r;
  for (std::int32_t i = 0; i < NombreChamps(); ++i) {
    if (i > 0) r += " | ";
    r += Champ(i)->ValeurEnTexte(position);
  }
  return r;
}

// ---------------------------------------------------------------------------
// Tracing

std::string TCustomTable::EnTexte() {
  if (!GetTraceActive()) return {};
  return Formater("Table de '%s' (%d élément(s))", {NomClasseArticle(), Nombre});
}

}  // namespace brevanor
