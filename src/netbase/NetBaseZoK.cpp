/*
 * Keeps the undo state of a base's settings in step with its nested transactions, and carries
 * every record change of its tables to subscribers and to the journal. A change passes through
 * AvantModificationArticle, which may refuse it, then ApresModificationArticle; Journaliser builds
 * a command that joins the innermost transaction or is written at once. AppliquerCommande goes the
 * other way and replays such a command on a table. TransactionCourante links these paths: it
 * decides what is local, where commands go and which undo records must save the settings before
 * they are written.
 */
#include "netbase/NetBaseZoK.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "netbase/ControleBase.h"
#include "netbase/FichierBase.h"
#include "netbase/FormatBase.h"
#include "netbase/InfosBase.h"
#include "netbase/NetDonnee.h"
#include "netbase/Publieur.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"
#include "core/objects/ConversionDynamique.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TNetBaseZoK, TNetBase)
BV_DEFINIR_CLASSE(TNetQoZoK, TNetQo)

namespace {

std::atomic<TReglagesCreationBase> reglagesCreationBase{nullptr};

constexpr TChaineDeRessource RS_ZoKBaseLectureSeule{"NetBaseZoK_RS_BaseLectureSeule",
                                                 "La base %s est ouverte en lecture seule : rien n'y est écrit"};
constexpr const char* netBaseZoKEnteteEcriture = "Erreur écriture base";

std::string netBaseZoKMinuscules(std::string texte) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // accented bytes give where char is signed.
  std::transform(texte.begin(), texte.end(), texte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return texte;
}

std::string netBaseZoKTraduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

TErreur* netBaseZoKLectureSeule(const TNetBase* base) {
  return Creer<TErreur>(Formater(TexteRessource(RS_ZoKBaseLectureSeule), {base->GetChemin()}));
}

// Pushes the table's position for a scope, popped also when an exception passes.
class TNetQoZoKPositionGardee {
 public:
  explicit TNetQoZoKPositionGardee(TNetQo* t) : Table(t) { Table->EmpilerPosition(); }
  ~TNetQoZoKPositionGardee() { Table->DepilerPosition(); }
  // A copy would pop the same position a second time when destroyed.
  TNetQoZoKPositionGardee(const TNetQoZoKPositionGardee&) = delete;
  TNetQoZoKPositionGardee& operator=(const TNetQoZoKPositionGardee&) = delete;

 private:
  TNetQo* Table;
};

}  // namespace

TNetBaseZoK* NetBaseDeNumero(TContexteApplication& contexte, std::int32_t numero) {
  return ConversionDynamique<TNetBaseZoK>(contexte.BaseParNumero(numero));
}

namespace {
TNetControleBase* netBaseZoKControle(TNetBase* base, const std::string& extension) {
  return brevanor::Creer<TNetControleBaseZoK>(base, extension);
}
}  // namespace

// ---------------------------------------------------------------------------
// The base

TNetBaseZoK::TNetBaseZoK(TContexteApplication* contexte, std::int32_t numero, std::string chemin,
                         std::string extension, TFabriqueControle controle, TFabriqueSession session)
    : TNetBase(contexte, numero, std::move(chemin), extension, controle != nullptr ? controle : &netBaseZoKControle,
               session),
      Extension(netBaseZoKMinuscules(extension)) {}

TNetBaseZoK::TNetBaseZoK() = default;

void InstallerReglagesCreationBase(TReglagesCreationBase reglages) { reglagesCreationBase.store(reglages); }

void TNetBaseZoK::InitialiserReglagesCreation() {
  // The pointer is loaded once, so the test and the call see the same function even if another
  // thread installs a new one in between.
  if (const TReglagesCreationBase reglages = reglagesCreationBase.load()) reglages(Infos());
}
TNetBaseZoK::~TNetBaseZoK() {
  for (TNetTransaction* t : TransactionsLibres) t->Free();
}

void TNetBaseZoK::Construire() {
  TNetBase::Construire();
  Publieur = CreerPossede<TPublisherStd>(this);
}

// The loop relies on Annuler moving TransactionCourante to the enclosing transaction; an Annuler
// that left it unchanged would never let the loop end.
void TNetBaseZoK::AvantDestruction() {
  while (TransactionCourante != nullptr) TransactionCourante->Annuler();
  Publieur.reset();
  TNetBase::AvantDestruction();
}

// Takes the last ended transaction from the pool, or creates one, gives it an undo record for the
// settings, then either saves the settings at once or marks the transaction as an attempt, whose
// save waits for Infos().
TNetTransaction* TNetBaseZoK::DebuterTransaction(bool sansJournal) {
  TNetTransaction* t = nullptr;
  if (!TransactionsLibres.empty()) {
    t = TransactionsLibres.back();
    TransactionsLibres.pop_back();
    try {
      // The object has already left the pool, so if Reprendre raises, nothing else would free it.
      t->Reprendre(this, sansJournal);
    } catch (...) {
      t->Free();
      throw;
    }
  } else {
    t = Creer<TNetTransaction>(this, sansJournal);
  }
  // A recycled transaction may still hold its undo record from its previous use; that one is reset
  // and used again instead of allocating another.
  TInfosRollbackPreferencesZOK* infos = t->InfosGardee<TInfosRollbackPreferencesZOK>();
  if (infos != nullptr)
    infos->Reprendre();
  else
    infos = Creer<TInfosRollbackPreferencesZOK>();
  t->AjouterInfosRollback(infos);
  t->SetReglages(infos);
  // Must be cleared at each opening: a recycled transaction can have the same address as the one
  // marked earlier, and Infos() would then take its settings as already saved.
  ReglagesSauvesPour = nullptr;
  const TNetTransaction* englobante = t->GetTransactionEnglobante();
  // The attempt state spreads inwards: an ordinary transaction opened inside an attempt is marked
  // as an attempt too, even though EssaisDemandes is back to 0 by then.
  if (EssaisDemandes == 0 && (englobante == nullptr || !englobante->GetEssai())) {
    // Saved now, with the attempts around it that had not saved it yet.
    try {
      SauverInfosAvantEcriture();
    } catch (...) {
      // The transaction is already open but the caller will never receive its pointer, so it has
      // to be cancelled here.
      t->Annuler();
      throw;
    }
  } else {
    t->SetEssai();
  }
  return t;
}

TNetTransaction* TNetBaseZoK::DebuterEssai(bool sansJournal) {
  // The counter tells the virtual DebuterTransaction that an attempt is wanted. It must come down
  // on the exception path too, or later ordinary transactions would put off their save.
  ++EssaisDemandes;
  try {
    TNetTransaction* t = DebuterTransaction(sansJournal);
    --EssaisDemandes;
    return t;
  } catch (...) {
    --EssaisDemandes;
    throw;
  }
}

// With A saved and attempts B then C nested in it, a first write inside C saves C, then B, and
// stops at A. When C ends, TransactionCourante no longer equals the mark, so the next Infos()
// walks again and stops at the first saved transaction.
void TNetBaseZoK::SauverInfosAvantEcriture() {
  for (TNetTransaction* t = TransactionCourante; t != nullptr; t = t->GetTransactionEnglobante()) {
    TInfosRollbackPreferencesZOK* reglages = t->GetReglages();
    if (reglages == nullptr) continue;
    if (reglages->EstSauve()) break;
    // Copies the record as it stands now, hence before Infos() hands out the reference the caller
    // writes through.
    reglages->Sauver(InfosBase);
  }
  // Set only once the whole walk has succeeded; if Sauver raises, the next Infos() tries again.
  ReglagesSauvesPour = TransactionCourante;
}

void TNetBaseZoK::RendreTransaction(TNetTransaction* transaction) {
  try {
    // The base owns the object from here on: if the pool cannot grow, the object is freed instead
    // of being lost, and the caller sees no exception.
    TransactionsLibres.push_back(transaction);
  } catch (...) {
    transaction->Free();
  }
}

bool TNetBaseZoK::EstLocale() const {
  return TNetBase::EstLocale() || (TransactionCourante != nullptr && TransactionCourante->GetSansJournal());
}

bool TNetBaseZoK::PublicationSuspendue() const {
  return SuspensionPublication > 0 || (TransactionCourante != nullptr && TransactionCourante->GetSansJournal());
}

bool TNetBaseZoK::EstEnLectureSeule() const { return GetModeOuverture() == GOF_LectureSeule; }

void TNetBaseZoK::InitialiserCopie(TNetBase* copie) {
  TNetBase::InitialiserCopie(copie);
  auto* autre = dynamic_cast<TNetBaseZoK*>(copie);
  if (autre == nullptr || autre->Extension == Extension) return;
  // File 0 and the Extension field change together, because DeclarerTable gives Extension to the
  // tables declared later.
  if (TNetFichier* premier = autre->Fichier(0)) premier->SetExtension(Extension);
  autre->Extension = Extension;
}

TResultat* TNetBaseZoK::LireFichiers(ISourceFichiers* source) {
  const auto refus = [this] {
    return Creer<TErreur>(Formater("Impossible de créer ou de lire la base %s", {GetChemin()}));
  };
  // Tested before the creation below, so an interrupted reading leaves no new file behind.
  if (Controle()->LectureInterrompue()) return refus();
  // Only a reading without a source needs the file on disk; one created here is then read back by
  // the inherited method like any other.
  if (source == nullptr && !Controle()->Existe()) {
    TResultat* creation = nullptr;
    try {
      creation = EcrireFichiers(nullptr);
    } catch (const std::exception&) {
      return refus();
    }
    if (creation != nullptr) {
      // The detailed result of the failed creation is dropped in favour of the general refusal, so
      // it has to be released here.
      Liberer(creation);
      return refus();
    }
  }
  return TNetBase::LireFichiers(source);
}

bool TNetBaseZoK::DefinirNomFichier(const std::string& nom, bool enregistrer) {
  const bool ok = TNetBase::DefinirNomFichier(nom, enregistrer);
  // Follows the name actually taken by file 0, in lower case as in the constructor; a failed
  // renaming leaves the old extension.
  if (ok && Fichier(0) != nullptr) Extension = netBaseZoKMinuscules(Fichier(0)->GetExtension());
  return ok;
}

TResultat* TNetBaseZoK::EnregistrerSurDisque() {
  std::string message;
  if (!TDisqueInfos::DisqueAccessible(TDisqueInfos::Lecteur(GetChemin()), &message, true)) {
    TResultat* erreurs = nullptr;
    // A disk that is not ready raises, whereas other failures may come back as the result of
    // EcrireFichiers: callers have to handle both.
    TErreur::AjouterA(Creer<TErreur>(message), erreurs, Formater("Disque pas prêt : %s", {GetChemin()}));
    throw EExceptionEcritureFichier(erreurs);
  }
  return EcrireFichiers(nullptr);
}

void TNetBaseZoK::EcrireExactement(platform::TFlux* flux, const void* tampon, std::int64_t taille) {
  if (flux == nullptr || flux->Ecrire(tampon, taille) != taille)
    throw EExceptionLectureStream(Creer<TErreur>("Erreur d'écriture"));
}

TErreur* EcrireCommandeBase(TNetBaseZoK* base, TCommandeModificationArticle* commande) {
  if (base != nullptr && base->EstEnLectureSeule()) return netBaseZoKLectureSeule(base);
  // A null command, a command without data or data that is not a table all end as a null table,
  // answered by one error.
  auto* table = commande != nullptr ? dynamic_cast<TCustomNetTable*>(commande->GetNetDonnee()) : nullptr;
  if (table == nullptr || table->GetFichier() == nullptr)
    return Creer<TErreur>("EcrireCommandeBase : commande sans table");
  TErreur* e = table->GetFichier()->EcrireCommande(commande);
  // Subscribers hear of the command only after it has been written without error.
  if (e == nullptr) table->Notifier(EvenementsNetDonnee().CommandeEcrite, commande);
  return e;
}

// ---------------------------------------------------------------------------
// The tables

TNetBaseZoK* TNetQoZoK::BaseZoK() const { return ConversionDynamique<TNetBaseZoK>(Base); }

bool TNetQoZoK::Publiee() const {
  TNetBaseZoK* base = BaseZoK();
  return base != nullptr && Curseur() != nullptr && base->Publisher() != nullptr &&
         base->Publisher()->EstPubliee(this) && !base->EstLocale();
}

TErreur* TNetQoZoK::Verifier(TOptionsVerification* options) {
  if (Curseur() == nullptr) return nullptr;
  if (RoutineVerification == nullptr) return TNetQo::Verifier(options);
  // Without options, the routine is called with both switches false.
  const bool correction = options != nullptr && options->Avec(OV_AvecCorrection);
  const bool message = options != nullptr && options->Avec(OV_AvecMessage);
  return RoutineVerification(this, correction, message) ? nullptr : brevanor::Creer<TErreur>(Nom);
}

TResultat* TNetQoZoK::LireEnteteDonnee(TNetFormatter* f) {
  platform::TFlux* flux = f->GetFlux();
  // Checked before anything is read: a stream of 100 bytes at position 95 has 5 left, so it
  // raises.
  if (flux->Taille() - flux->Position() < 8)
    throw EExceptionLectureStream(brevanor::Creer<TErreur>(Formater("%s : Erreur lecture entête", {Nom})));
  return TNetQo::LireEnteteDonnee(f);
}

TResultat* TNetQoZoK::EcrireEnteteDonnee(TNetFormatter* f) {
  try {
    return TNetQo::EcrireEnteteDonnee(f);
  } catch (const EExceptionEcritureFichier&) {
    throw EExceptionEcritureFichier(brevanor::Creer<TErreur>(Formater("%s : Erreur écriture entête", {Nom})));
  }
}

std::int32_t TNetQoZoK::AvantModificationArticle(std::int32_t genre, std::uint32_t numero, const void* tampon) {
  // A non-zero answer refuses the change, which is then neither published nor registered with the
  // transaction.
  if (const std::int32_t r = TNetQo::AvantModificationArticle(genre, numero, tampon)) return r;
  TNetBaseZoK* base = BaseZoK();
  if (base == nullptr) return 0;
  if (Publiee()) {
    TNetQoZoKPositionGardee garde(this);
    // Events before a change have odd numbers and those after it the next even one: genre 0 gives
    // 1 then 2, genre 1 gives 3 then 4.
    base->Publisher()->PublierTable(this, 1 + 2 * genre, tampon, numero);
  }
  if (TNetTransaction* t = base->GetTransactionCourante()) t->InscrireTable(this);
  return 0;
}

std::int32_t TNetQoZoK::ApresModificationArticle(std::int32_t genre, std::uint32_t numero) {
  const std::int32_t r = TNetQo::ApresModificationArticle(genre, numero);
  if (r == 0 && Publiee()) {
    TNetQoZoKPositionGardee garde(this);
    static constexpr std::int32_t zero = 0;
    // The event after the change carries a zero integer in place of the record's buffer. BaseZoK()
    // cannot be null here, since Publiee() has just tested it.
    BaseZoK()->Publisher()->PublierTable(this, 2 + 2 * genre, &zero, numero);
  }
  return r;
}

void TNetQoZoK::Journaliser(std::int32_t genre, std::uint32_t numero) {
  void* table = Curseur();
  if (table == nullptr) return;
  // The records changed since the last check are kept whether or not the change is journaled.
  if (NumerosTravail) {
    auto& n = *NumerosTravail;
    // Removing before adding keeps each number at most once, the latest change last: with 4, 7, 9,
    // a change to 7 gives 4, 9, 7 and its deletion gives 4, 9.
    n.erase(std::remove(n.begin(), n.end(), numero), n.end());
    if (genre != MA_Suppression) n.push_back(numero);
  }
  TNetBaseZoK* base = BaseZoK();
  if (base == nullptr || base->EstLocale()) return;
  TNetControleBase* controle = base->Controle();
  // The control's reading flag is off while the base reads its files.
  if (controle == nullptr || !controle->GetIndicateurLecture()) return;
  // The command below receives the table and the genre but no record number, so the table must
  // first stand on the changed record; the guard then puts the caller's position back.
  TNetQoZoKPositionGardee garde(this);
  (void)TypeQo::AllerA(table, numero);  // a record being created or changed exists
  (void)AvantJournal(genre);  // the hooks' answers do not stop a change already made
  if (controle->GetEcritureImmediate()) {
    auto commande = CreerPossede<TCommandeModificationArticle>(this, static_cast<std::uint32_t>(genre));
    TErreur* e = nullptr;
    if (!commande->GetErreurConversion().empty()) {
      // A record that cannot take its wire form is not journaled: its replay would fail.
      e = brevanor::Creer<TErreur>(commande->GetErreurConversion());
    } else if (TNetTransaction* t = base->GetTransactionCourante()) {
      // The transaction takes over the command; commande is null from here, which is why the test
      // below checks it before using it.
      t->AjouterCommande(commande.release());
    } else {
      e = EcrireCommandeBase(base, commande.get());
    }
    // A success stores an empty text, which clears the message of an earlier failure.
    controle->SetDernierResultat(e != nullptr ? e->Message() : std::string());
    // Only a failed append raises. A conversion error is kept as the control's last result, then
    // released below, and the change stands without a journal entry.
    if (e != nullptr && commande && commande->GetErreurConversion().empty()) {
      commande.reset();
      base->OuvrirSession();  // the change is made: only a whole save keeps it now
      TResultat* erreurs = nullptr;
      TErreur::AjouterA(e, erreurs, Formater("%s : Erreur d'écriture du journal", {Nom}));
      throw EExceptionEcritureFichier(erreurs);
    }
    Liberer(e);
  }
  (void)ApresJournal(genre);
}

TResultat* TNetQoZoK::AppliquerCommande(TCommandeModification* commande) {
  auto* c = dynamic_cast<TCommandeModificationArticle*>(commande);
  void* table = Curseur();
  // The size must match the table's wire size exactly, since the bytes are deserialised without
  // any further length check here.
  if (c == nullptr || table == nullptr || c->GetArticle().size() != TailleArticle)
    return brevanor::Creer<TErreur>(Formater("%s.AppliquerCommande : commande inapplicable", {Nom}));
  const std::int32_t genre = static_cast<std::int32_t>(c->GetGenre());
  const void* reseau = c->GetArticle().data();
  TNetQoZoKPositionGardee garde(this);
  // Records are found by ident; the local record number is read from the table afterwards. A
  // creation has no record to find.
  if (genre != MA_Creation && !AllerAIdent(c->GetIdent()))
    return brevanor::Creer<TErreur>(netBaseZoKTraduit("netmodifImpo") + "\r\n " + netBaseZoKTraduit("netmodifF") + " " + Nom +
                          "'\r\n" + netBaseZoKTraduit("netmodifL"));
  if (TResultat* r = AvantApplication(reseau, table, genre)) return r;
  // QoStatut is read when the lambda runs, so it has to be called straight after the failed table
  // operation, before another one changes the status.
  const auto refus = [&](std::string_view ouverture) {
    return brevanor::Creer<TErreur>(netBaseZoKTraduit(ouverture) + netBaseZoKTraduit("netmodifF") + " " + Nom +
                          netBaseZoKTraduit("netmodifE") + " " + std::to_string(QoStatut) + ").\r\n" +
                          netBaseZoKTraduit("netmodifL"));
  };
  const std::string enteteHook = netBaseZoKTraduit("netmodifP") + " " + netBaseZoKTraduit("netmodifd");
  TResultat* erreurs = nullptr;
  const std::uint32_t taille = TypeQo::TailleArticle(table);
  std::uint8_t* courant = TypeQo::Etat(table)->Tampon;
  // Changes are prepared in this draft, so a failed deserialisation or a refusing hook leaves the
  // stored record alone. It starts as zeros for a creation and as the current record otherwise, so
  // whatever the deserialisation does not write keeps its value.
  std::vector<std::uint8_t> brouillon(taille, 0);
  const std::uint32_t numero = genre == MA_Creation ? 0 : TypeQo::ArticleCourant(table);
  if (genre != MA_Creation) std::memcpy(brouillon.data(), courant, taille);
  TResultat* echecHook = nullptr;
  if (genre == MA_Suppression) {
    const bool refusHook = AvantModificationArticle(genre, numero, brouillon.data()) != 0;
    // A deletion refused by its hook is still carried out; the refusal is reported.
    if (refusHook) echecHook = brevanor::Creer<TErreur>(Formater("%s : suppression refusée", {Nom}));
    if (!TypeQo::Supprimer(table, numero))
      erreurs = refus("netmodifImp");
    else if (!refusHook)
      (void)ApresModificationArticle(genre, numero);
  } else {
    echecHook = DeserialiserArticle(reseau, brouillon.data(), c->EstRejouee() ? DrapeauLectureFichier : 0);
    // Each later step runs only while echecHook is null, so the first failure is the one reported.
    if (echecHook == nullptr && TNetQo::IdentDe(brouillon.data()) == 0)
      echecHook = brevanor::Creer<TErreur>(Formater("LireArticle %s : Ident = 0", {Nom}));
    if (echecHook == nullptr) {
      if (genre == MA_Creation) TNetQo::FixerPosition(brouillon.data(), 0);
      if (AvantModificationArticle(genre, numero, brouillon.data()) != 0)
        echecHook = brevanor::Creer<TErreur>(Formater("%s : modification refusée", {Nom}));
    }
    if (echecHook == nullptr) {
      const std::uint32_t ident = TNetQo::IdentDe(brouillon.data());
      std::uint32_t nouveau = numero;
      // AjouterDepuisTampon answers the new record's number, 0 meaning failure; nouveau keeps it
      // for the hook after the change, while a modification keeps numero.
      const bool ok = genre == MA_Creation ? (nouveau = TypeQo::AjouterDepuisTampon(table, brouillon.data())) != 0
                                           : TypeQo::Modifier(table, numero, brouillon.data());
      if (!ok) {
        erreurs = refus(genre == MA_Creation ? "netmodifI" : "netmodifIm");
      } else {
        // Follows idents received from elsewhere: with IdentMax at 120, applying ident 135 raises
        // it to 135, and ident 90 leaves it at 120.
        IdentMax = std::max(IdentMax, ident);
        (void)ApresModificationArticle(genre, nouveau);
      }
    }
  }
  if (echecHook != nullptr) {
    // May add to an error already present: a deletion can be refused by its hook and then fail in
    // the table as well.
    TErreur::AjouterA(echecHook, erreurs, enteteHook);
    if (genre == MA_Creation)
      (void)TypeQo::AllerA(table, 0);
    else
      (void)TypeQo::Relire(table);
  }
  // Runs after a refusal or a failed change too, but not after the early returns above; its own
  // error joins the others, and a null result means success.
  TErreur::AjouterA(ApresApplication(reseau, table, genre), erreurs, enteteHook);
  return erreurs;
}

}  // namespace brevanor
