/*
 * Runs database orders and turns them into stream form and back. Executer sends an order either to
 * the network or along the local path: read-only check, rights check, batch of modifications,
 * transaction around Traiter, then closing of the batch. Orders on a table add a mode and the
 * table's name to the stream, and records travel as identifiers that each side converts to its own
 * numbers, an unknown one setting ErreurConversion. The array order works through unit orders and
 * leaves only the failed numbers in its array. Several helpers destroy the order they are called
 * on.
 */
#include "model/orders/OrdresDB.h"

#include <memory>
#include <utility>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/ConversionDynamique.h"
#include "core/services/Qo.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/Genres.h"
#include "model/orders/ParametreColor.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"
#include "netbase/Interlocuteurs.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetQo.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {
// The only declared property, read and written as boolean 0 by GetDiffusable and SetDiffusable;
// another property placed before it would shift that rank.
constexpr TProprieteDeclaree proprietesOrdreDiffusable[] = {{"Diffusable", "Boolean", tkEnumeration, nullptr, true, 0}};

// A behaviour is identified by the address of its class object, so comparing two of them is a
// pointer comparison.
TComportement ComportementLocal() { return &TComportementLocal::ClasseStatique(); }

// The table named in an order's stream is missing: module 2, code 132, the order's class.
[[noreturn]] void ordresDBTableInconnue(const TObject* ordre) {
  throw EObjetException(Creer<TExceptionResultatParCode>(2u, 132u, 0u, std::string(ordre->NomClasse())));
}

// A copy of the numbers of an array (owned by the caller).
TArrayOfNumero* ordresDBCopie(const TArrayOfNumero* source) {
  // A null source gives an empty array, so the caller gets an object to free in either case.
  auto* copie = Creer<TArrayOfNumero>();
  if (source != nullptr)
    for (std::int32_t i = 0; i < source->NombreElements(); ++i) copie->Ajouter(source->ElementDeRang(i));
  return copie;
}

// Linear search, run for each number of an array once something has failed: the cost grows with
// the numbers times the failures.
bool ordresDBContient(const TArrayOfNumero& tableau, std::uint32_t numero) {
  for (std::int32_t i = 0; i < tableau.NombreElements(); ++i)
    if (tableau.ElementDeRang(i) == numero) return true;
  return false;
}
}  // namespace

// The second name is the parent class. The broadcast order needs the longer form because it also
// declares its property table and the asynchronous behaviour interface.
BV_DEFINIR_CLASSE(TRequeteReseau, TOrdreReseau)
BV_DEFINIR_CLASSE(TOrdreDBReseau, TRequeteReseau)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreDBReseauDiffusable, TOrdreDBReseau, ::brevanor::TClasse, proprietesOrdreDiffusable,
                           IComportementAsynchrone)
BV_DEFINIR_CLASSE(TOrdreDBReseauModal, TOrdreDBReseau)
BV_DEFINIR_CLASSE(TOrdreDBReseauCreation, TOrdreDBReseauModal)
BV_DEFINIR_CLASSE(TOrdreDBReseauUnitaire, TOrdreDBReseauModal)
BV_DEFINIR_CLASSE(TOrdreDBReseauTableau, TOrdreDBReseauModal)
BV_DEFINIR_CLASSE(TFormatterOrdres, TBinaryFormatter)

// ---------------------------------------------------------------------------
// The rights check of the order path

namespace {
// Only the address of this constant matters: it is the key of the extension in the context, and
// its value is not read.
const char droitsCle = 0;
// Holds the control by plain pointer and does not free it, so whoever installs one must keep it
// alive until it is replaced or cleared with null.
struct TDroitsInstalles : TContexteApplication::IExtension {
  IControleDroitsOrdres* Controle = nullptr;
};
}  // namespace

// Installs, replaces or, with null, clears the control. Clearing keeps the extension in place with
// a null pointer; clearing a context that never had one creates nothing.
void InstallerControleDroitsOrdres(TContexteApplication& contexte, IControleDroitsOrdres* controle) {
  auto* installes = static_cast<TDroitsInstalles*>(contexte.Extension(&droitsCle));
  if (installes == nullptr) {
    if (controle == nullptr) return;
    auto nouveaux = std::make_unique<TDroitsInstalles>();
    // Taken before the move below, which leaves the unique pointer empty.
    installes = nouveaux.get();
    contexte.DefinirExtension(&droitsCle, std::move(nouveaux));
  }
  installes->Controle = controle;
}

// Null means no control, whether none was installed or it was cleared; TraiterParLeChemin then
// goes on without a rights check.
IControleDroitsOrdres* ControleDroitsOrdres(TContexteApplication& contexte) {
  const auto* installes = static_cast<const TDroitsInstalles*>(contexte.Extension(&droitsCle));
  return installes != nullptr ? installes->Controle : nullptr;
}

// ---------------------------------------------------------------------------
// TRequeteReseau: the batch of modifications and the order path

void TRequeteReseau::AvantTraiter() {
  // Remembers whether this order really opened the batch, so that TerminerLot does not close one
  // opened by an outer order.
  if (TNetBase* base = InterfaceBase()) ModificationsDebutees = base->DebuterModifications();
}

// Resetting the flag makes a second call do nothing, so a batch is closed once. The base is asked
// for again here: InterfaceBase must still give the one the batch was opened on.
void TRequeteReseau::TerminerLot() {
  TNetBase* base = InterfaceBase();
  if (base != nullptr && ModificationsDebutees) base->TerminerModifications();
  ModificationsDebutees = false;
}

void TRequeteReseau::ApresTraiter() { TerminerLot(); }

// Without a requested behaviour, an order on a local base takes the local path. With no base or a
// distant one, the null behaviour goes on to TOrdreReseau, which decides.
TResultat* TRequeteReseau::Executer(TComportement comportement) {
  if (comportement == nullptr) {
    TNetBase* base = InterfaceBase();
    if (base != nullptr && base->EstLocale()) comportement = ComportementLocal();
  }
  if (comportement == ComportementLocal()) return TraiterParLeChemin();
  return TOrdreReseau::Executer(comportement);
}

// The two refusals come before AvantTraiter, so returning early leaves no batch open and no
// transaction to undo.
TResultat* TRequeteReseau::TraiterParLeChemin() {
  TNetBase* base = InterfaceBase();
  // A writing order on a base opened read-only is answered with module 2, code 4, except while a
  // conversion at loading is under way, which has to write.
  if (base != nullptr && EstEcriture() && base->GetModeOuverture() == GOF_LectureSeule &&
      !base->ConversionChargementEnCours()) {
    Resultat = Creer<TResultatParCode>(2u, 4u, NumeroAucun);
    return Resultat;
  }
  // Rights are checked for writing orders only, and not in system scope or while modifications are
  // already under way, so orders nested in a running one are not checked again. This must stay
  // ahead of AvantTraiter, which starts modifications itself.
  if (base != nullptr && EstEcriture() && !base->EnPorteeSysteme() && !base->GetModificationsEnCours() &&
      base->Contexte() != nullptr)
    if (IControleDroitsOrdres* droits = ControleDroitsOrdres(*base->Contexte()))
      if (TResultat* refus = droits->Controler(*this, *base)) {
        Resultat = refus;
        return Resultat;
      }
  AvantTraiter();
  try {
    Resultat = TraiterGarde(base);
  } catch (...) {
    // Closes the batch directly instead of calling ApresTraiter, because that method is virtual
    // and a broadcast order would send itself although its work was interrupted.
    TerminerLot();
    throw;
  }
  ApresTraiter();
  // The field is read again rather than a saved copy, since ApresTraiter may have replaced it with
  // a sending error.
  return Resultat;
}

// Wraps Traiter in a transaction when the base is a TNetBaseZoK and the order is a control or asks
// for a whole transaction; otherwise Traiter runs bare. The work is kept only if it succeeds and
// is not a control.
TResultat* TRequeteReseau::TraiterGarde(TNetBase* base) {
  auto* zok = ConversionDynamique<TNetBaseZoK>(base);
  const bool controle = EstControleSeul();
  if (zok == nullptr || (!controle && !TransactionEntiere())) return Traiter();

  // A cancelled order must not leave a base looking modified. If the base was unmodified before
  // and is marked now, its session is closed; if it was already modified, the mark belongs to
  // earlier work and stays.
  const bool modifieeAvant = zok->GetModifiee();
  const auto remettreMarque = [&] {
    if (!modifieeAvant && zok->GetModifiee()) zok->Session()->Fermer();
  };
  TTransactionGardee transaction(zok->DebuterTransaction(controle));
  TResultat* resultat = nullptr;
  try {
    resultat = Traiter();
  } catch (...) {
    // Cancel first, then look at the mark: the test must see the base as the cancelled transaction
    // leaves it.
    transaction.Annuler();
    remettreMarque();
    throw;
  }
  // A control is undone even when it succeeds, as only its answer is wanted. EchecRetenu also
  // undoes work whose result reads as a success.
  if (controle || !TResultatParCode::EstSucces(resultat) || EchecRetenu()) {
    transaction.Annuler();
    remettreMarque();
    return resultat;
  }
  TErreur* erreur = transaction.Valider();
  // Read after the validation, so the current transaction is now the enclosing one, if any. A
  // writing order then opens the session, unless that enclosing transaction keeps no journal.
  TNetTransaction* englobante = zok->GetTransactionCourante();
  if (EstEcriture() && (englobante == nullptr || !englobante->GetSansJournal())) zok->OuvrirSession();
  if (erreur != nullptr) {
    // The change is made in memory but its journal could not be written: say so.
    if (resultat == nullptr) return erreur;
    // The order's own result is kept and the journal error joins it, so the caller sees both.
    resultat->AjouterResultat(erreur);
  }
  return resultat;
}

// ---------------------------------------------------------------------------
// TOrdreDBReseauDiffusable

void TOrdreDBReseauDiffusable::Construire() {
  // The inherited part comes first: SetDiffusable does nothing while the parameters do not exist,
  // and the default of true would be lost.
  TOrdreDBReseau::Construire();
  SetDiffusable(true);
}

// Without parameters the order counts as not to be broadcast.
bool TOrdreDBReseauDiffusable::GetDiffusable() const {
  return GetParametres() != nullptr && GetBooleen(0);
}

void TOrdreDBReseauDiffusable::SetDiffusable(bool v) {
  if (GetParametres() != nullptr) SetBooleen(0, v);
}

// Closes the batch first, then sends the order to the notification interlocutor, which replaces
// the order's own from here on.
void TOrdreDBReseauDiffusable::ApresTraiter() {
  TOrdreDBReseau::ApresTraiter();
  if (!GetDiffusable()) return;
  Interlocuteur = TGestionnaireTypesInterlocuteur::InterlocuteurNotifications();
  // Names TOrdreReseau explicitly to skip TRequeteReseau::Executer, the entry to the local path
  // that has just been run.
  TResultat* r = TOrdreReseau::Executer(&TComportementAsynchrone::ClasseStatique());
  if (r == nullptr || !r->EstErreur()) return;
  // A sending error is added to an existing error, but takes the place of a null or successful
  // result, so it is not hidden behind a success.
  if (Resultat != nullptr && Resultat->EstErreur())
    Resultat->AjouterResultat(r);
  else
    Resultat = r;
}

// Sends the order without waiting or asking for an answer. The flag is cleared first so that
// ApresTraiter no longer broadcasts this order. Null comes back when the interlocutor is not a
// network one with asynchronous behaviour: nothing was sent, and no error is reported.
TResultat* TOrdreDBReseauDiffusable::Diffuser() {
  SetDiffusable(false);
  AvecReponse = false;
  Synchrone = false;
  auto* reseau = dynamic_cast<TInterlocuteurReseau*>(Interlocuteur);
  if (reseau != nullptr && reseau->GetComportement() == &TComportementAsynchrone::ClasseStatique())
    return reseau->EnvoyerOrdre(this);
  return nullptr;
}

// ---------------------------------------------------------------------------
// TOrdreDBReseauModal

TOrdreDBReseauModal::TOrdreDBReseauModal(TNetQo* table, std::uint8_t mode)
    : TOrdreDBReseau(nullptr), Mode(mode) {
  AffecterTable(table);
}

// Table and base number change together here; set the table through this method, or the number
// goes stale. It is -1 without a table or base.
void TOrdreDBReseauModal::AffecterTable(TNetQo* table) {
  TableOrdre = table;
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  NumeroBase = base != nullptr ? base->GetNumero() : -1;
}

TNetBase* TOrdreDBReseauModal::Base() const { return TableOrdre != nullptr ? TableOrdre->GetBase() : nullptr; }
// Gives the order path the base to work on. An order without a table has none, hence no batch, no
// checks and no transaction.
TNetBase* TOrdreDBReseauModal::InterfaceBase() const { return Base(); }

// Resolves the name in the current base of the formatter's context. A break anywhere in that chain
// ends in the same exception, so the table returned is never null and readers further down may use
// TableOrdre untested.
TNetQo* TOrdreDBReseauModal::LireTable(IFormatter* f) {
  std::string nom;
  f->LireChaine(nom);
  auto* lecteur = dynamic_cast<IContexteOrdres*>(f);
  TContexteApplication* contexte = lecteur != nullptr ? lecteur->ContexteOrdres() : nullptr;
  TNetBase* base = contexte != nullptr ? contexte->BaseCourante() : nullptr;
  auto* table = base != nullptr ? dynamic_cast<TNetQo*>(base->TableParNom(nom)) : nullptr;
  if (table == nullptr) ordresDBTableInconnue(this);
  return table;
}

void TOrdreDBReseauModal::SerialiserModeRequete(IFormatter* f) {
  TOrdreDBReseau::SerialiserModeRequete(f);
  // Mode, then table name: the reader takes them in this order, and derived classes add their
  // identifiers after them.
  f->EcrireEntier(Mode);
  f->EcrireChaine(TableOrdre != nullptr ? TableOrdre->GetNom() : std::string());
}

void TOrdreDBReseauModal::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseau::DeserialiserModeRequete(f);
  std::int32_t mode = 0;
  // The range is tested on the full integer, before narrowing: 256 cut to a byte would become 0
  // and pass for a valid mode.
  if (f->LireEntier(mode) != 4 || mode < 0 || mode > 2) throw platform::EErreurFlux(MsgErreurLectureFlux);
  Mode = static_cast<std::uint8_t>(mode);
  AffecterTable(LireTable(f));
  // Cleared before derived classes read their identifiers, so the flag describes this stream only.
  ErreurConversion = false;
}

void TOrdreDBReseauModal::SerialiserModeReponse(IFormatter* f) {
  TOrdreDBReseau::SerialiserModeReponse(f);
  // The answer carries the table name but not the mode, which the requester already has.
  f->EcrireChaine(TableOrdre != nullptr ? TableOrdre->GetNom() : std::string());
}

void TOrdreDBReseauModal::DeserialiserModeReponse(IFormatter* f) {
  TOrdreDBReseau::DeserialiserModeReponse(f);
  AffecterTable(LireTable(f));
  ErreurConversion = false;
}

std::int32_t TOrdreDBReseauModal::GetCouleur(std::int32_t index) const {
  return Param<TParametreColor>(index)->GetValeur();
}

void TOrdreDBReseauModal::SetCouleur(std::int32_t index, std::int32_t couleur) {
  Param<TParametreColor>(index)->SetValeur(couleur);
}

// Takes ownership of the order, which must therefore be heap-allocated and not used afterwards. It
// is freed before the error is raised, so the exception leaves nothing behind.
void TOrdreDBReseauModal::ExecuterEnLocal() {
  TPossede<TOrdreDBReseauModal> ordre(this);
  TResultat* r = ordre->Executer(ComportementLocal());
  ordre.reset();
  TResultatParCode::LeverSiErreur(r);
}

// Like ExecuterEnLocal, it destroys the order, but errors go into the caller's accumulator instead
// of being raised. True means there was no error.
bool TOrdreDBReseauModal::ExecuterEnLocalEtCumuler(TResultatParCode*& cumul, std::uint32_t code,
                                                   std::uint32_t codeSecondaire, std::uint32_t numero) {
  TPossede<TOrdreDBReseauModal> ordre(this);
  TResultat* r = ordre->Executer(ComportementLocal());
  ordre.reset();
  return TResultatParCode::AjouterSiErreur(r, cumul, code, codeSecondaire, numero);
}

// Runs the body with the cursor position saved, and restores it on every way out, so the body may
// move freely. Null means success. Exceptions that carry a result become the returned result;
// others pass on unchanged.
TResultat* TOrdreDBReseauModal::TraiterForme(std::uint32_t module, std::uint32_t codeOrdre, std::uint32_t numero,
                                             const std::function<void()>& corps) {
  void* qo = TableOrdre != nullptr ? TableOrdre->Curseur() : nullptr;
  if (qo != nullptr) TypeQo::EmpilerPosition(qo);
  const auto depiler = [qo] {
    if (qo != nullptr) (void)TypeQo::DepilerPosition(qo);
  };
  try {
    corps();
  } catch (const TExceptionInfosResultatParCode& e) {
    depiler();
    return ResultatDepuisException(e, module);
  } catch (const EObjetException& e) {
    depiler();
    auto* porte = dynamic_cast<TExceptionResultatParCode*>(e.GetObjet());
    if (porte == nullptr || porte->GetResultat() == nullptr) throw;
    // Works on a copy, because the carried result goes with the exception when this handler ends.
    TResultatParCode* cumul = nullptr;
    (void)AjouterResultatParCode(TResultatParCode::CreerCopie(porte->GetResultat()), cumul, module, codeOrdre,
                                 numero);
    return cumul;
  } catch (...) {
    depiler();
    throw;
  }
  depiler();
  return nullptr;
}

std::uint8_t* TOrdreDBReseauModal::Tampon() const {
  void* qo = TableOrdre != nullptr ? TableOrdre->Curseur() : nullptr;
  return qo != nullptr ? TypeQo::Etat(qo)->Tampon : nullptr;
}

// To be called before the numbers are used: after a failed conversion a target may still hold a
// raw identifier.
void TOrdreDBReseauModal::ControlerConversion() const {
  if (ErreurConversion) LeverErreurParCode(11, NumeroAucun);
}

// Leaves the cursor on the record, which the write methods below depend on since they act on the
// current record. Number 0 is refused without a search.
void TOrdreDBReseauModal::AllerAExistant(std::uint32_t numero) const {
  void* qo = TableOrdre != nullptr ? TableOrdre->Curseur() : nullptr;
  if (qo == nullptr || numero == 0 || !TypeQo::AllerA(qo, numero)) LeverErreurParCode(3, numero);
}

void TOrdreDBReseauModal::EcrireCreation(std::uint32_t& numeroCree) {
  if (TableOrdre == nullptr || TableOrdre->CreerArticleCourant() != nullptr) LeverErreurParCode(5, NumeroAucun);
  // The new number is known only from the cursor's position, so it must be read before anything
  // moves it.
  numeroCree = TypeQo::ArticleCourant(TableOrdre->Curseur());
}

// The number serves only for the error; what is written is the cursor's current record.
void TOrdreDBReseauModal::EcrireModification(std::uint32_t numero) {
  if (TableOrdre == nullptr || TableOrdre->ModifierArticleCourant() != nullptr) LeverErreurParCode(4, numero);
}

void TOrdreDBReseauModal::EcrireSuppression(std::uint32_t numero) {
  // References to the record go first, while it still exists; the record itself is deleted last.
  SupprimerReferencesEnCascade(this, numero);
  if (TableOrdre == nullptr || TableOrdre->SupprimerArticleCourant() != nullptr) LeverErreurParCode(9, numero);
}

// ---------------------------------------------------------------------------
// TOrdreDBReseauCreation

void TOrdreDBReseauCreation::SerialiserModeReponse(IFormatter* f) {
  TOrdreDBReseauModal::SerialiserModeReponse(f);
  std::uint32_t ident = 0;
  // No created record gives identifier 0 and is no error; a number without an identifier also
  // gives 0, but sets the conversion error.
  if (NumeroCree != 0 && (TableOrdre == nullptr || !TableOrdre->IdentDeNumero(NumeroCree, ident))) {
    ErreurConversion = true;
    ident = 0;
  }
  f->EcrireCardinal(ident);
}

void TOrdreDBReseauCreation::DeserialiserModeReponse(IFormatter* f) {
  TOrdreDBReseauModal::DeserialiserModeReponse(f);
  std::uint32_t ident = 0;
  if (f->LireCardinal(ident) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  NumeroCree = 0;
  // The table is not tested because the inherited reader throws when it cannot find one.
  if (ident != 0 && !TableOrdre->NumeroDIdent(ident, NumeroCree)) {
    NumeroCree = 0;
    ErreurConversion = true;
  }
}

std::uint32_t TOrdreDBReseauCreation::ExecuterEnLocal(std::uint8_t options) {
  TPossede<TOrdreDBReseauCreation> ordre(this);
  TResultat* r = ordre->Executer(ComportementLocal());
  // The number and table are copied out because the order is destroyed two lines further on.
  const std::uint32_t numero = ordre->NumeroCree;
  TNetQo* table = ordre->TableOrdre;
  ordre.reset();
  TResultatParCode::LeverSiErreur(r);
  // Bit 0 of the options asks for the cursor to be placed on the new record. On an error the line
  // above has already thrown, so the cursor is not moved.
  if ((options & 1u) != 0 && numero != 0 && table != nullptr && table->Curseur() != nullptr)
    (void)TypeQo::AllerA(table->Curseur(), numero);
  return numero;
}

// Does not throw: after an error it still returns the number the order holds, and the caller must
// look at the accumulator to tell failure from success.
std::uint32_t TOrdreDBReseauCreation::ExecuterEnLocalEtCumuler(std::uint8_t options, TResultatParCode*& cumul,
                                                             std::uint32_t code, std::uint32_t codeSecondaire,
                                                             std::uint32_t numero) {
  TPossede<TOrdreDBReseauCreation> ordre(this);
  TResultat* r = ordre->Executer(ComportementLocal());
  const std::uint32_t cree = ordre->NumeroCree;
  TNetQo* table = ordre->TableOrdre;
  ordre.reset();
  (void)TResultatParCode::AjouterSiErreur(r, cumul, code, codeSecondaire, numero);
  if ((options & 1u) != 0 && cree != 0 && table != nullptr && table->Curseur() != nullptr)
    (void)TypeQo::AllerA(table->Curseur(), cree);
  return cree;
}

// ---------------------------------------------------------------------------
// TOrdreDBReseauUnitaire

TOrdreDBReseauUnitaire::TOrdreDBReseauUnitaire(TNetQo* table, std::uint8_t mode) : TOrdreDBReseauModal(table, mode) {
  // The target is the cursor's record at construction; moving the cursor later does not change it.
  if (table != nullptr && table->Curseur() != nullptr) NumeroCible = TypeQo::ArticleCourant(table->Curseur());
}

void TOrdreDBReseauUnitaire::SerialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauModal::SerialiserModeRequete(f);
  std::uint32_t ident = 0;
  if (NumeroCible != 0 && (TableOrdre == nullptr || !TableOrdre->IdentDeNumero(NumeroCible, ident))) {
    ErreurConversion = true;
    ident = 0;
  }
  f->EcrireCardinal(ident);
}

void TOrdreDBReseauUnitaire::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauModal::DeserialiserModeRequete(f);
  std::uint32_t ident = 0;
  if (f->LireCardinal(ident) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  // The raw identifier is stored first and replaced once resolved. If identifier 57 is record 3,
  // the target becomes 3; if 57 is unknown, the target stays 57 with the conversion error set, so
  // it must not be used as a number.
  NumeroCible = ident;
  if (ident != 0 && !ErreurConversion) {
    std::uint32_t numero = 0;
    if (TableOrdre->NumeroDIdent(ident, numero))
      NumeroCible = numero;
    else
      ErreurConversion = true;
  }
}

void TOrdreDBReseauUnitaire::ExecuterEnLocalSur(std::uint32_t numero) {
  // Zero keeps the target chosen at construction. The call that follows destroys the order.
  if (numero != 0) NumeroCible = numero;
  ExecuterEnLocal();
}

bool TOrdreDBReseauUnitaire::ExecuterEnLocalSurEtCumuler(std::uint32_t numero, TResultatParCode*& cumul,
                                                         std::uint32_t code, std::uint32_t codeSecondaire,
                                                         std::uint32_t numeroCumul) {
  if (numero != 0) NumeroCible = numero;
  return ExecuterEnLocalEtCumuler(cumul, code, codeSecondaire, numeroCumul);
}

// ---------------------------------------------------------------------------
// TOrdreDBReseauTableau

TOrdreDBReseauTableau::TOrdreDBReseauTableau(TArrayOfNumero* tableau, TNetQo* table, std::uint8_t mode)
    : TOrdreDBReseauModal(table, mode), Tableau(tableau) {}

// Releases the array if the order owns it.
TOrdreDBReseauTableau::~TOrdreDBReseauTableau() { DefinirTableau(nullptr, false); }

void TOrdreDBReseauTableau::DefinirTableau(TArrayOfNumero* tableau, bool possede) {
  // Giving back the same array does not free it, only its ownership changes.
  if (TableauPossede && Tableau != nullptr && Tableau != tableau) Tableau->Free();
  Tableau = tableau;
  TableauPossede = possede;
}

namespace {
// The identifiers of an array's numbers (those without record left out: conversion error).
void ordresDBEcrireIdents(TOrdreDBReseauTableau* ordre, IFormatter* f) {
  TArrayOfNumero* idents = nullptr;
  bool tous = true;
  if (ordre->GetTableau() != nullptr && ordre->Table() != nullptr) {
    tous = ordre->Table()->IdentsDeNumerosArticles(*ordre->GetTableau(), idents);
  } else {
    // With no table or no array an empty one is written, so the reader still finds its array. Only
    // numbers that are lost this way count as a conversion error.
    idents = Creer<TArrayOfNumero>();
    tous = ordre->GetTableau() == nullptr || ordre->GetTableau()->NombreElements() == 0;
  }
  TPossede<TArrayOfNumero> possede(idents);
  if (!tous) ordre->SetErreurConversion(true);
  possede->Ecrire(f, nullptr);
}

// Reads an identifier array; converted to numbers when asked (a missing one: conversion error).
void ordresDBLireIdents(TOrdreDBReseauTableau* ordre, IFormatter* f, bool convertir) {
  TPossede<TArrayOfNumero> lu(Creer<TArrayOfNumero>());
  {
    // Strict reading lasts for this block only. If the read throws, the owner above frees the
    // partly filled array.
    TLectureStricte strict(f);
    lu->Lire(f, nullptr);
  }
  // The identifiers are kept as read; Traiter refuses to run while the conversion error is set, so
  // they are not taken for numbers.
  if (!convertir) {
    ordre->DefinirTableau(lu.release(), true);
    return;
  }
  TArrayOfNumero* numeros = nullptr;
  const bool tous = ordre->Table()->NumerosDIdents(*lu, numeros);
  ordre->DefinirTableau(numeros, true);
  if (!tous) ordre->SetErreurConversion(true);
}
}  // namespace

void TOrdreDBReseauTableau::SerialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauModal::SerialiserModeRequete(f);
  ordresDBEcrireIdents(this, f);
}

void TOrdreDBReseauTableau::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauModal::DeserialiserModeRequete(f);
  ordresDBLireIdents(this, f, !ErreurConversion);
}

void TOrdreDBReseauTableau::SerialiserModeReponse(IFormatter* f) {
  TOrdreDBReseauModal::SerialiserModeReponse(f);
  ordresDBEcrireIdents(this, f);
}

void TOrdreDBReseauTableau::DeserialiserModeReponse(IFormatter* f) {
  TOrdreDBReseauModal::DeserialiserModeReponse(f);
  ordresDBLireIdents(this, f, true);
}

// Runs an optional control over the whole array, then the unit order on each number that passed.
// Example: with 4, 7, 9, a control that refuses 9 and a unit order that fails on 7, only 4 is
// done, and the array ends as 9, 7. The returned accumulator is null when nothing failed.
TResultatParCode* TOrdreDBReseauTableau::ExecuterParOrdresUnitaires(TOrdreDBReseauTableau* controle,
                                                                     TOrdreDBReseauUnitaire* unitaire,
                                                                     std::uint32_t code, std::uint32_t codeSecondaire) {
  // The failed numbers, made at the first failure.
  TPossede<TArrayOfNumero> echecs;
  const auto echoue = [&](std::uint32_t numero) {
    if (echecs == nullptr) echecs.reset(Creer<TArrayOfNumero>());
    echecs->Ajouter(numero);
  };
  TResultatParCode* cumul = nullptr;
  struct TRemise {
    TOrdreDBReseauTableau* ordre;
    TPossede<TArrayOfNumero>& echecs;
    // Runs on every exit, exceptions included, and puts the failed numbers in place of the
    // original ones. It must be declared after the failure list: locals are destroyed in reverse
    // order, so the list is still there to read.
    ~TRemise() {
      if (ordre->Tableau == nullptr) return;
      ViderTableauEnPlace(*ordre->Tableau);
      for (std::int32_t i = 0; echecs != nullptr && i < echecs->NombreElements(); ++i)
        ordre->Tableau->Ajouter(echecs->ElementDeRang(i));
    }
  } remise{this, echecs};

  if (controle != nullptr) {
    // The control gets its own copy because an array order rewrites its array as it runs. After
    // Traiter of this class the copy holds just the refused numbers, which is what the loop below
    // records.
    TPossede<TArrayOfNumero> copie(ordresDBCopie(Tableau));
    controle->DefinirTableau(copie.get(), false);
    TResultat* r = controle->Executer(ComportementLocal());
    if (!TResultatParCode::EstSucces(r)) {
      (void)CumulerResultat(r, cumul);
      for (std::int32_t i = 0; i < copie->NombreElements(); ++i) echoue(copie->ElementDeRang(i));
    }
    // The copy is freed at the end of this block, so the control must let go of it first.
    controle->DefinirTableau(nullptr, false);
    // Only mode 2 makes Traiter build a control, so running this order again would not repeat it.
    Mode = 0;
  }
  if (Tableau == nullptr) return cumul;
  const std::int32_t n = Tableau->NombreElements();
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t numero = Tableau->ElementDeRang(i);
    // Skips numbers refused by the control, and repeats of a number that has already failed, which
    // is thus listed once.
    if (echecs != nullptr && ordresDBContient(*echecs, numero)) continue;
    unitaire->SetNumeroCible(numero);
    TResultat* r = unitaire->Executer(ComportementLocal());
    if (!TResultatParCode::AjouterSiErreur(r, cumul, code, codeSecondaire, numero)) echoue(numero);
  }
  return cumul;
}

// Builds a fresh order of the same actual class in mode 1, with parameters copied rank by rank.
// The caller owns the order, but the array is only lent to it. Null if the class cannot be made as
// an array order.
TOrdreDBReseauTableau* TOrdreDBReseauTableau::CreerCopieControle() {
  TPossede<TOrdreDBReseauTableau> copie(dynamic_cast<TOrdreDBReseauTableau*>(Classe().CreerVierge()));
  if (!copie) return nullptr;
  // A blank object has no parameters until it is built, so both calls must come before the copy
  // below.
  copie->Construire();
  copie->ApresConstruction();
  if (Parametres != nullptr && copie->Parametres != nullptr)
    for (std::int32_t i = 0; i < Parametres->NombreElements(); ++i) {
      TCustomParametre* source = Parametres->Parametre(i);
      TCustomParametre* cible = copie->Parametres->Parametre(i);
      if (source != nullptr && cible != nullptr) cible->Assigner(source);
    }
  copie->AffecterTable(TableOrdre);
  copie->Interlocuteur = Interlocuteur;
  copie->ErreurConversion = ErreurConversion;
  copie->Mode = 1;
  copie->DefinirTableau(Tableau, false);
  return copie.release();
}

TResultat* TOrdreDBReseauTableau::Traiter() {
  // Must come first: after a failed conversion the array may hold raw identifiers or lack some
  // records.
  if (ErreurConversion) return Creer<TResultatParCode>(ModuleGenre(), 11u, NumeroAucun);
  TPossede<TOrdreDBReseauTableau> controle(Mode == 2 ? CreerCopieControle() : nullptr);
  TPossede<TOrdreDBReseauUnitaire> unitaire(CreerOrdreUnitaire(Mode));
  if (!unitaire) return Creer<TResultatParCode>(ModuleGenre(), CodeErreurTableau(), NumeroAucun);
  // Drops the target the constructor may have taken from the cursor; the loop sets one for each
  // number.
  unitaire->SetNumeroCible(0);
  return ExecuterParOrdresUnitaires(controle.get(), unitaire.get(), ModuleGenre(), CodeErreurTableau());
}

// Empties the array but keeps the object, so pointers to it stay valid. Going from the last slot
// down, a removal cannot shift the slots still to visit; free slots are stepped over.
void ViderTableauEnPlace(TArrayOfNumero& tableau) {
  for (std::int32_t s = tableau.NombreTotalElements() - 1; s >= 0; --s)
    if (!tableau.EmplacementLibre(s)) tableau.SupprimerEnPosition(s, true);
}

// Registers the colour parameter, then the order classes, each after its parent.
void InitialiserOrdresDB() {
  InitialiserParametreColor();
  EnregistrerClasse(TRequeteReseau::ClasseStatique());
  EnregistrerClasse(TOrdreDBReseau::ClasseStatique());
  EnregistrerClasse(TOrdreDBReseauDiffusable::ClasseStatique());
  EnregistrerClasse(TOrdreDBReseauModal::ClasseStatique());
  EnregistrerClasse(TOrdreDBReseauCreation::ClasseStatique());
  EnregistrerClasse(TOrdreDBReseauUnitaire::ClasseStatique());
  EnregistrerClasse(TOrdreDBReseauTableau::ClasseStatique());
}

}  // namespace brevanor
