/*
 * Makes tables and records usable across a network stream. A table registers itself by identifier,
 * so it can travel as a reference, and a record travels as its ident plus a reference to its
 * table. Reading a record gives an alias, whose Position holds the ident instead of a place in the
 * table; LireArticleReseau turns that alias into a transient record by searching the ident index.
 * Ecrire and Lire must therefore keep the same order of fields, and the index must have been
 * declared on the table first.
 */
#include "netbase/TableReseau.h"

#include "kernel/Base.h"
#include "kernel/TableDeTransitoires.h"
#include "kernel/Verifiables.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TTableReseau, TTable, IObjetReseau, ISerialisableParReference, ISerialisableDeclaration,
                  ISerializable)
BV_DEFINIR_CLASSE(TTablePersistante, TTableReseau)
BV_DEFINIR_CLASSE_META(TInfoDeclarationTableReseau, TInfoDeclarationObjetReseau, TInfoDeclarationTableReseau::TMeta)
BV_DEFINIR_CLASSE_META(TParametreArticleReseau, TCustomParametre, TParametreArticleReseau::TMeta)
BV_DEFINIR_CLASSE_META(TParametreTableReseau, TCustomParametre, TParametreTableReseau::TMeta, ISerialisableParReference)
namespace {
constexpr TProprieteDeclaree champsArticleReseau[] = {champs::Propriete("Ident", "TypeIdent", tkInteger)};
}  // namespace
// The article's metaclass, written out to declare its interface.
const TArticleReseau::TMeta& TArticleReseau::ClasseStatique() {
  // Being constinit, the metaclass is ready before any dynamic initialisation runs, so static code
  // elsewhere can ask for it.
  static constinit const TMeta classe{"TArticleReseau", detail::AccesParent<TArticle>(), detail::FabriqueDe<TArticleReseau>(),
                                      detail::InterfacesDe<TArticleReseau, ISerializable>::entrees, champsArticleReseau};
  return classe;
}
const TClasse& TArticleReseau::Classe() const { return ClasseStatique(); }

void TTableReseau::Construire() {
  TTable::Construire();
  // The table is made known to others only after the parent's construction step.
  TGestionnaireIdentificationReseau::Enregistrer(this);
  TSingletonVerifiables::Service()->Ajouter(static_cast<IVerifiable*>(this));
}

// Undoes Construire in reverse order, so the table can no longer be found when the parent's step
// starts. The service is only looked up, and skipped when there is none.
void TTableReseau::AvantDestruction() {
  if (TServiceVerifiables* service = TSingletonVerifiables::ServiceExistant())
    (void)service->Retirer(static_cast<IVerifiable*>(this));  // false when it was not there
  TGestionnaireIdentificationReseau::Retirer(this);
  TTable::AvantDestruction();
}

void TTableReseau::EcrireDeclaration(IFormatter* f) {
  EcrireIdentifiant(f, Identifiant);
  f->EcrireChaine(GetClasseArticle() != nullptr ? GetClasseArticle()->Nom() : std::string_view());
}

// The name read must be that of a known record class, else the stream is refused. It is only
// stored: the table's own record class does not change here.
void TTableReseau::LireDeclaration(IFormatter* f) {
  LireIdentifiant(f, Identifiant);
  std::string nom;
  f->LireChaine(nom);
  if (dynamic_cast<const TClasseArticleMeta*>(TGestionnaireNomsDeClasse::Trouver(nom)) == nullptr)
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  NomClasseArticleDeclare = nom;
}

// The base follows the table except in the reference and declaration modes, which stay short. A
// nil mode writes nothing for the table itself but still writes the base. LireReseau tests the
// same condition, and the two must stay alike or the stream is read out of step.
void TTableReseau::EcrireReseau(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  if (mode != nullptr) mode->Ecrire(this, f);
  if (mode != &TFSObjetParReference::ClasseStatique() && mode != &TFSDeclarationObjet::ClasseStatique())
    f->EcrireObjet(GetBase(), mode);
}

void TTableReseau::LireReseau(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  if (mode != nullptr) mode->Lire(this, f);
  if (mode != &TFSObjetParReference::ClasseStatique() && mode != &TFSDeclarationObjet::ClasseStatique()) {
    // The table keeps its own base: a base that the stream built is freed.
    TObject* base = LireObjetAttendu(f, TBase::ClasseStatique());
    // Nothing is freed when the stream led back to the table's own base.
    if (base != nullptr && base != static_cast<TObject*>(GetBase())) {
      TIdentifiantReseau id{};
      auto* reseau = dynamic_cast<IObjetReseau*>(base);
      if (reseau != nullptr) reseau->GetIdentifiant(id);
      // A base registered under its own identifier is shared with others and must live on; one
      // that cannot be found that way is freed.
      if (reseau == nullptr || TGestionnaireIdentificationReseau::Trouver(id) != base) Liberer(base);
    }
  }
}

void TTableReseau::Declarer(TDeclarationObjetsReseau* declarations) {
  if (declarations != nullptr) declarations->Ajouter(Creer<TInfoDeclarationTableReseau>(this));
}

// Tables and declarations are matched by the name of the record class, and the first match is
// taken out of the list. Two tables of the same class thus take two successive declarations.
void TTableReseau::AppliquerDeclaration(TDeclarationObjetsReseau* declarations) {
  if (declarations == nullptr || GetClasseArticle() == nullptr) return;
  for (std::int32_t i = 0; i < declarations->Nombre(); ++i) {
    auto* d = dynamic_cast<TInfoDeclarationTableReseau*>(declarations->Element(i));
    if (d != nullptr && d->GetNomClasseArticle() == GetClasseArticle()->Nom()) {
      // Extraction hands over the ownership, so the declaration is freed on return, even when
      // Appliquer throws.
      TPossede<TCustomInfoDeclaration> pris(declarations->Extraire(i));
      pris->Appliquer(this);
      return;
    }
  }
}

// The name stays empty for an object that is not a table or has no record class.
TInfoDeclarationTableReseau::TInfoDeclarationTableReseau(TObject* objet) : TInfoDeclarationObjetReseau(objet) {
  if (auto* table = dynamic_cast<TCustomTable*>(objet); table != nullptr && table->GetClasseArticle() != nullptr)
    NomClasseArticle = table->GetClasseArticle()->Nom();
}

void TInfoDeclarationTableReseau::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TInfoDeclarationObjetReseau::Ecrire(f, s);
  f->EcrireChaine(NomClasseArticle);
}

void TInfoDeclarationTableReseau::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TInfoDeclarationObjetReseau::Lire(f, s);
  f->LireChaine(NomClasseArticle);
}

void TArticleReseau::DeclarerIndex(TTable* table) {
  // The key is unique, so two records cannot share an ident. The index number is stored in the
  // table because LireArticleReseau searches by it.
  const std::int32_t n = table->AjouterIndex("ArticleParIdent", {{0}}, ruiCleUnique);
  if (auto* reseau = dynamic_cast<TTableReseau*>(table)) reseau->SetIndexParIdent(n);
}

// Gives the new record the next ident. A record of a table that is being loaded, or of a table
// that is not a network one, keeps the ident it has.
TErreur* TArticleReseau::Creer(TTable* table) {
  auto* reseau = dynamic_cast<TTableReseau*>(table);
  if (reseau == nullptr || reseau->GetEtat() == EI_EnChargement) return TArticle::Creer(table);
  SetIdent(reseau->GetIdentMax() + 1);
  TErreur* erreur = TArticle::Creer(table);
  // The maximum moves only on success. From 41, the record gets 42; if its creation fails, the
  // maximum stays 41 and the next record tries 42 again.
  if (erreur == nullptr) reseau->SetIdentMax(reseau->GetIdentMax() + 1);
  return erreur;
}

// The option is ignored: this is the plain modification.
TErreur* TArticleReseau::ModifierAvecOption(std::int32_t, TArticle* source) { return TArticle::Modifier(source); }

TErreur* TArticleReseau::SupprimerAvecOption(std::int32_t) { return TArticle::Supprimer(); }

// Writes the ident, then a reference to the table or nil. The ident stays 0 for a dead record or
// one without table or position; an alias writes back the one its Position holds.
void TArticleReseau::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  TypeIdent ident = 0;
  if (Etat == EA_Alias)
    ident = static_cast<TypeIdent>(Position);
  else if (Table != nullptr && Position != MaxInt && !EstMort())
    ident = GetIdent();
  f->EcrireCardinal(ident);
  TCustomTable* table = Table;
  std::int32_t position = Position;
  // A transient record is written as the record it came from, so its table and position are
  // replaced by those of its origin.
  if (Etat == EA_Transitoire) {
    auto* transitoires = dynamic_cast<TTableDeTransitoires*>(Table);
    table = transitoires != nullptr && Position != MaxInt ? transitoires->TableDOrigine(Position) : nullptr;
    // The origin's number counts from 1 and Existe takes a position from 0, so 8 becomes 7. MaxInt
    // means no position and is not decremented.
    position = table != nullptr ? transitoires->NumeroDOrigine(Position) : MaxInt;
    if (position != MaxInt) --position;
  }
  auto* reseau = dynamic_cast<TTableReseau*>(table);
  // A reference holds the ident in its position: its record is not looked for.
  const bool existe = Etat == EA_Alias || (reseau != nullptr && reseau->Existe(position));
  // Any doubt on the record gives a nil table, yet the ident is already in the stream; the reader
  // always finds both parts.
  if (reseau == nullptr || position == MaxInt || !existe || EstMort())
    f->EcrireObjet(nullptr);
  else
    f->EcrireObjet(reseau, &TFSObjetParReference::ClasseStatique());
}

// An ident of 57 gives Position 57 and the state EA_Alias. Code that uses Position must look at
// the state first.
void TArticleReseau::Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  TypeIdent ident = 0;
  f->LireCardinal(ident);
  Position = static_cast<std::int32_t>(ident);
  Etat = EA_Alias;
  Table = LireTableReseauParReference(f);
}

// Returns a transient record standing for the one referred to, or nil when the table or the record
// is not found. The alias read from the stream is only a carrier and is freed on return.
TArticleReseau* TArticleReseau::LireArticleReseau(IFormatter* f) {
  TPossede<TObject> lu(LireObjetAttendu(f, TArticleReseau::ClasseStatique()));
  auto* reference = dynamic_cast<TArticleReseau*>(lu.get());
  auto* table = reference != nullptr ? dynamic_cast<TTableReseau*>(reference->GetTable()) : nullptr;
  if (table == nullptr || table->GetClasseArticle() == nullptr) return nullptr;
  TTableDeTransitoires* transitoires = TTableDeTransitoires::TablePourClasse(*table->GetClasseArticle());
  auto* article = dynamic_cast<TArticleReseau*>(transitoires != nullptr ? transitoires->FabriquerArticle(nullptr, MaxInt) : nullptr);
  if (article == nullptr) return nullptr;
  // The new record serves as the search key, so it needs its ident before Rechercher.
  article->SetIdent(static_cast<TypeIdent>(reference->GetPosition()));
  std::uint8_t etat = 2;
  const std::int32_t rang = table->Rechercher(article, table->GetIndexParIdent(), etat);
  // The rank found is a place in the index and is converted to a record number, again from 1. The
  // origin is set only if that record exists.
  if (etat != 2) {
    const std::int32_t numero = table->PositionSelonIndex(rang, table->GetIndexParIdent());
    if (numero < MaxInt && table->Existe(numero - 1))
      transitoires->AffecterOrigine(numero - 1, table, true, article->GetPosition());
  }
  // Only the state 0 gives the caller a record. Otherwise the transient one goes back to its
  // table, unless it is already dead.
  if (etat != 0) {
    if (!article->EstMort()) transitoires->RendreArticle(article);
    return nullptr;
  }
  return article;
}

// Reads a class name, a mode name, then the reference itself. The name NIL stands alone, with no
// mode after it.
TTableReseau* LireTableReseauParReference(IFormatter* f) {
  std::string nom;
  f->LireChaine(nom);
  if (nom == "NIL") return nullptr;
  const TClasse* classe = TGestionnaireNomsDeClasse::Trouver(nom);
  std::string mode;
  f->LireChaine(mode);
  // The class and the mode come from the stream, so both are checked before any object is created
  // from them.
  if (classe == nullptr || !classe->HeriteDe(TTableReseau::ClasseStatique()) ||
      mode != TFSObjetParReference::ClasseStatique().Nom())
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  return dynamic_cast<TTableReseau*>(TFSObjetParReference::CreerEtLire(*classe, f));
}

std::string TParametreArticleReseau::TracerProprietes(TCustomTraceur* traceur) {
  if (!TraceActive) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->Debut("Parametre", LibelleType());
  if (Valeur != nullptr) {
    // The value is traced one level deeper, and the level is put back for the closing mark.
    traceur->SetNiveau(traceur->GetNiveau() + 1);
    r += Valeur->Tracer(true, traceur);
    traceur->SetNiveau(traceur->GetNiveau() - 1);
  }
  r += traceur->Fin("Parametre");
  return r;
}

TParametreArticleReseau::~TParametreArticleReseau() { RendreCopie(); }

// Setting the same value again changes nothing; in particular it does not release a copy that is
// still in use.
void TParametreArticleReseau::SetValeur(TArticleReseau* v) {
  if (v == Valeur) return;
  RendreCopie();
  Valeur = v;
}

void TParametreArticleReseau::LireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TArticleReseau* lu = nullptr;
  parametres::ArticleReseau::Lire(lu, f, s);
  // CopieLue is set after SetValeur, which clears it. The parameter then owns the record read and
  // gives it back when the value changes or the parameter ends.
  SetValeur(lu);
  CopieLue = lu;
}

// Both parameters must be of the same class. The record is shared and not copied: the target does
// not become its owner.
void TParametreArticleReseau::Assigner(TCustomParametre* source) {
  if (source == nullptr || &source->Classe() != &Classe()) throw std::bad_cast();
  TCustomParametre::Assigner(source);
  SetValeur(static_cast<TParametreArticleReseau*>(source)->GetValeur());
}

// Only a record read from a stream is released; one given through SetValeur belongs to its caller.
// Valeur still holds the old address afterwards, so the caller must replace it at once or be
// ending.
void TParametreArticleReseau::RendreCopie() {
  if (CopieLue != nullptr && CopieLue == Valeur) Valeur->Liberer();
  CopieLue = nullptr;
}

void InitialiserTableReseau() {
  EnregistrerClasse(TTableReseau::ClasseStatique());
  EnregistrerClasse(TTablePersistante::ClasseStatique());
  EnregistrerClasse(TInfoDeclarationTableReseau::ClasseStatique());
  EnregistrerClasse(TArticleReseau::ClasseStatique());
  EnregistrerClasse(TParametreArticleReseau::ClasseStatique());
  EnregistrerClasse(TParametreTableReseau::ClasseStatique());
  // The two parameter classes are also tied to a type name in capitals, besides their
  // registration.
  TAssociationNomClasse::Enregistrer(TParametreArticleReseau::ClasseStatique(), "TARTICLERESEAU");
  TAssociationNomClasse::Enregistrer(TParametreTableReseau::ClasseStatique(), "TTABLERESEAU");
}

}  // namespace brevanor
