/*
 * Carries the shared behaviour of a base's data: attaching to a base and its file, the fixed step
 * sequences for writing, reading and verifying, table save points, table merges, and commands that
 * carry a change through a stream. Serialiser, Deserialiser and VerifierFichier run virtual steps
 * whose default versions notify events and whose returned errors are gathered under one heading.
 * Commands name their datum in the stream, and reading looks that name up again in the current
 * base. The event ids live in one structure shared by every datum, so InitialiserNetDonnee has to
 * fill it before anything notifies or subscribes.
 */
#include "netbase/NetDonnee.h"

#include <algorithm>

#include "containers/AssociationStringObject.h"
#include "core/objects/Format.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierBase.h"
#include "netbase/FichierReseau.h"
#include "netbase/FormatBase.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCustomNetDonnee, TObjetEvent)
BV_DEFINIR_CLASSE(TInfoCustomNetTable, TObject)
BV_DEFINIR_CLASSE(TCustomNetTable, TCustomNetDonnee)
BV_DEFINIR_CLASSE(TCommandeModification, TNotificationReseau)
BV_DEFINIR_CLASSE(TNetParametresFusion, TObjetTemporaire)
BV_DEFINIR_CLASSE(TCommandeModificationArticle, TCommandeModification)

namespace {

// All ids are 0 until InitialiserNetDonnee runs. They are read at each notification, not kept per
// datum.
TEvenementsNetDonnee evenementsDonnee;

// Always answers null, so a listener cannot fail a step through this path. A step reports an error
// only when a derived class overrides it.
TResultat* donneeNotifier(TCustomNetDonnee* d, TypeEventId e) {
  d->Notifier(e, d);
  return nullptr;
}

// Runs the four steps, each error gathered under the heading; raises E when any came.
template <class E, class F>
void donneeQuatreEtapes(const std::string& entete, F&& etapes) {
  TResultat* erreurs = nullptr;
  // An error that is returned does not stop the sequence: the next step still runs and its own
  // error is added. An exception thrown inside a step does leave at once, skipping the steps that
  // remain.
  etapes([&](TResultat* r) { TErreur::AjouterA(r, erreurs, entete); });
  if (erreurs != nullptr) throw E(erreurs);
}

// The current base of the context of the base whose file the formatter reads; that base
// itself when its context has no current base.
TNetBase* donneeBaseCourante(IFormatter* f) {
  // Null comes back when the formatter is not a TNetFormatter, has no file, or its file has no
  // base. Callers must test for it.
  auto* nf = dynamic_cast<TNetFormatter*>(f);
  TNetBase* base = nf != nullptr && nf->Fichier != nullptr ? nf->Fichier->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return base;
  TNetBase* courante = base->Contexte()->BaseCourante();
  return courante != nullptr ? courante : base;
}

}  // namespace

const TEvenementsNetDonnee& EvenementsNetDonnee() { return evenementsDonnee; }

// ---------------------------------------------------------------------------
// TCustomNetDonnee

TCustomNetDonnee::TCustomNetDonnee(TNetBase* base, std::string extension, std::string nom)
    : Nom(std::move(nom)), Extension(std::move(extension)), Base(base) {}

TCustomNetDonnee::~TCustomNetDonnee() = default;

void TCustomNetDonnee::Construire() {
  TObjetEvent::Construire();
  // A datum made without a base stays detached: it is registered nowhere and Fichier stays null.
  // Nom and Extension must already be set here, since the constructor only stores them and the
  // attaching happens in this step.
  if (Base != nullptr) {
    Base->EnregistrerDonnee(this);
    Fichier = Base->FichierDeBase(Extension, this);
  }
}

void TCustomNetDonnee::AvantDestruction() {
  // Undoes Construire in reverse, the file first and then the base, so that neither keeps a
  // pointer to a datum being destroyed. EnvoiPartiel was given this object as its interface, so it
  // goes before the inherited teardown.
  if (Fichier != nullptr) Fichier->RetirerDonnee(this);
  if (Base != nullptr) Base->RetirerDonnee(this);
  EnvoiPartiel.reset();
  TObjetEvent::AvantDestruction();
}

TResultat* TCustomNetDonnee::AvantLecture() { return donneeNotifier(this, evenementsDonnee.AvantLecture); }
TResultat* TCustomNetDonnee::ApresLecture() { return donneeNotifier(this, evenementsDonnee.ApresLecture); }
TResultat* TCustomNetDonnee::AvantEcriture() { return donneeNotifier(this, evenementsDonnee.AvantEcriture); }
TResultat* TCustomNetDonnee::ApresEcriture() { return donneeNotifier(this, evenementsDonnee.ApresEcriture); }
TResultat* TCustomNetDonnee::AvantVerification() { return donneeNotifier(this, evenementsDonnee.AvantVerification); }
TResultat* TCustomNetDonnee::ApresVerification() { return donneeNotifier(this, evenementsDonnee.ApresVerification); }

void TCustomNetDonnee::Serialiser(TNetFormatter* f) {
  donneeQuatreEtapes<EExceptionSerializationNetDonnee>(
      Formater("Erreur de sérialisation NetDonnee %s", {Nom}), [&](auto ajouter) {
        ajouter(AvantEcriture());
        ajouter(EcrireEnteteDonnee(f));
        ajouter(EcrireDonnee(f));
        ajouter(ApresEcriture());
      });
}

void TCustomNetDonnee::Deserialiser(TNetFormatter* f) {
  donneeQuatreEtapes<EExceptionDeserializationNetDonnee>(
      Formater("Erreur de désérialisation NetDonnee %s", {Nom}), [&](auto ajouter) {
        ajouter(AvantLecture());
        ajouter(LireEnteteDonnee(f));
        ajouter(LireDonnee(f));
        ajouter(ApresLecture());
      });
}

// Unlike Serialiser and Deserialiser, this hands the gathered errors back instead of raising them;
// null means that no step reported one. ApresVerification runs even after a bad header, so a
// listener to the opening event also gets the closing one.
TResultat* TCustomNetDonnee::VerifierFichier(TNetFormatter* f) {
  const std::string entete =
      Formater("%s.VerifierFichier : Erreur sur vérification de la donnée '%s'", {NomClasse(), Nom});
  TResultat* erreurs = nullptr;
  TErreur::AjouterA(AvantVerification(), erreurs, entete);
  TResultat* e = VerifierEntete(f);
  TErreur::AjouterA(e, erreurs, entete);
  // After being handed to AjouterA, e is only compared with null, never read again.
  if (e == nullptr) TErreur::AjouterA(VerifierDonnee(f), erreurs, entete);
  TErreur::AjouterA(ApresVerification(), erreurs, entete);
  return erreurs;
}

// Answers false as long as SetEnvoiPartiel has not been called; asking does not create the helper
// object.
bool TCustomNetDonnee::GetEnvoiPartiel() { return EnvoiPartiel && EnvoiPartiel->GetEnvoiPartiel(); }

void TCustomNetDonnee::SetEnvoiPartiel(bool v) {
  if (!EnvoiPartiel) EnvoiPartiel = CreerPossede<TNetEnvoiPartiel>(static_cast<IInterface*>(this));
  EnvoiPartiel->SetEnvoiPartiel(v);
}

// ---------------------------------------------------------------------------
// TCustomNetTable

TCustomNetTable::TCustomNetTable(TNetBase* base, std::string extension, std::string nom, std::uint32_t tailleArticle)
    : TCustomNetDonnee(base, std::move(extension), std::move(nom)), TailleArticle(tailleArticle), Tampon(tailleArticle) {}

TResultat* TCustomNetTable::ApresLecture() {
  TResultat* r = TCustomNetDonnee::ApresLecture();
  // The listeners hear the event before ApresChargement runs. Deserialiser reaches this step even
  // when the header or body step returned an error, so an override of ApresChargement can meet a
  // partly read table.
  if (r == nullptr) ApresChargement();
  return r;
}

void TCustomNetTable::Reinitialiser() {
  TCustomNetDonnee::Reinitialiser();
  // Only the live list is emptied. A copy made by SauverTable survives, so RestaurerTable still
  // works after a reset.
  PlacesLibres.Vider();
}

TResultat* TCustomNetTable::FaireApresChargementFichier() {
  return donneeNotifier(this, evenementsDonnee.ApresChargementFichier);
}
TResultat* TCustomNetTable::AvantApplication(const void*, void*, std::int32_t) {
  return donneeNotifier(this, evenementsDonnee.AvantApplication);
}
TResultat* TCustomNetTable::ApresApplication(const void*, void*, std::int32_t) {
  return donneeNotifier(this, evenementsDonnee.ApresApplication);
}

std::int32_t TCustomNetTable::NotifierModification(TObject* objet) {
  Notifier(evenementsDonnee.NotificationArticle, objet);
  return 0;
}

void TCustomNetTable::SauverInfosDans(TAssociationStringObject* association) {
  // Held by an owning pointer so that the object is freed if the association is null. Ownership is
  // given up only at the moment of storing.
  TPossede<TInfoCustomNetTable> info(CreerInfos());
  if (!info || association == nullptr) return;
  SauverInfos(info.get());
  association->Affecter(Nom, info.release());  // the association's (or its owner's) now
}

void TCustomNetTable::RestaurerInfosDepuis(TAssociationStringObject* association) {
  if (association == nullptr) return;
  // The cast gives null both for a missing entry and for an object of another class, and then
  // nothing is restored. The object stays in the association.
  if (auto* info = dynamic_cast<TInfoCustomNetTable*>(association->Valeur(Nom))) RestaurerInfos(info);
}

// There is a single save slot: saving again replaces the earlier copy. The record buffer is not
// part of it.
void TCustomNetTable::SauverTable() { PlacesLibresSauvees = PlacesLibres; }

TErreur* TCustomNetTable::RestaurerTable(bool garder) {
  if (!PlacesLibresSauvees)
    return Creer<TErreur>(Formater("%s.RestaurerTable : Impossible de restaurer une table non sauvée", {Nom}));
  PlacesLibres = *PlacesLibresSauvees;
  // With garder true the copy stays and the table can be restored again. With false a second call
  // answers the "non sauvée" error until SauverTable is called again.
  if (!garder) PlacesLibresSauvees.reset();
  return nullptr;
}

TErreur* TCustomNetTable::LibererTableSauvee() {
  if (!PlacesLibresSauvees)
    return Creer<TErreur>(Formater("%s.LibererTableSauvee : Impossible de libérer une table non sauvée", {Nom}));
  PlacesLibresSauvees.reset();
  return nullptr;
}

// ---------------------------------------------------------------------------
// Record notifications

bool TNotificationArticle::Lire(std::span<const std::uint8_t> octets, TNotificationArticle& n) {
  // The size is tested first, so the indexes that follow are within bounds. On a refusal n is left
  // untouched.
  if (octets.size() != Taille || octets[0] > 19 || octets[20] > MA_Suppression) return false;
  n.Texte = platform::DepuisAnsi(std::string_view(reinterpret_cast<const char*>(octets.data()) + 1, octets[0]));
  n.Genre = octets[20];
  // The position is stored low byte first: bytes 34 12 00 00 in hexadecimal give 0x1234, that is
  // 4660. The last byte is widened to unsigned before its shift, because a value of 128 or more
  // would otherwise reach the sign bit of an int.
  n.Position = octets[28] | (octets[29] << 8) | (octets[30] << 16) | (static_cast<std::uint32_t>(octets[31]) << 24);
  // A view, not a copy: the bytes passed in must outlive n. It spans 2080 - 32 = 2048 bytes
  // whatever the table's record size.
  n.Article = octets.subspan(DebutArticle);
  return true;
}

std::vector<std::uint8_t> TNotificationArticle::Ecrire(std::uint8_t genre, std::uint32_t position, const std::string& texte,
                                                       std::span<const std::uint8_t> article) {
  // Zero filling fixes the bytes not written below. For a text "abc", byte 0 is 3, bytes 1 to 3
  // hold the letters and bytes 4 to 19 stay 0.
  std::vector<std::uint8_t> o(Taille, 0);
  // The cut comes after the conversion, so the limit of 19 counts converted bytes, the same unit
  // as the length byte that Lire checks.
  const std::string ansi = platform::VersAnsi(texte).substr(0, 19);
  o[0] = static_cast<std::uint8_t>(ansi.size());
  std::copy(ansi.begin(), ansi.end(), o.begin() + 1);
  o[20] = genre;
  for (int i = 0; i < 4; ++i) o[28 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(position >> (8 * i));
  std::copy_n(article.begin(), std::min(article.size(), TailleArticleMax), o.begin() + DebutArticle);
  return o;
}

TResultat* TCustomNetTable::AppliquerNotification(std::span<const std::uint8_t> notification) {
  TNotificationArticle n;
  // The width test protects the copy below, which takes TailleArticle bytes from a view of 2048. A
  // table with wider records refuses every notification, deletions included.
  if (!TNotificationArticle::Lire(notification, n) || TailleArticle > TNotificationArticle::TailleArticleMax)
    return Creer<TErreur>(Formater("%s.AppliquerNotification : notification invalide", {Nom}));
  if (n.Genre != MA_Suppression) std::copy_n(n.Article.begin(), TailleArticle, Tampon.begin());
  return nullptr;
}

// ---------------------------------------------------------------------------
// Merge

void TNetParametresFusion::SetBaseSource(TNetBase* base) {
  BaseSource = base;
  NumeroBaseSource = base != nullptr ? base->GetNumero() : -1;
}

void TNetParametresFusion::SetBaseDestination(TNetBase* base) {
  BaseDestination = base;
  NumeroBaseDestination = base != nullptr ? base->GetNumero() : -1;
}

void TNetParametresFusion::TransfererResultat(TResultat*& resultat) {
  // With nothing gathered, the caller's result is left as it was.
  if (Resultat == nullptr) return;
  if (resultat == nullptr)
    resultat = Resultat;
  else
    resultat->AjouterResultat(Resultat);
  // Cleared because the errors now belong to the caller's result; keeping the pointer would leave
  // two holders of one object.
  Resultat = nullptr;
}

void AjouterErreurFusion(TNetParametresFusion* parametres, TResultat* resultat) {
  if (parametres != nullptr) TErreur::AjouterA(resultat, parametres->Resultat, "Erreur pendant la fusion");
}

TResultat* TCustomNetTable::Fusionner(TCustomNetTable* destination, TCustomNetTable* source,
                                      TNetParametresFusion* parametres) {
  if (destination == nullptr || source == nullptr || parametres == nullptr) return nullptr;
  // Each genre is one bit of the source's mask. The default mask {1, 3} is 2 + 8 = 10: genre 3
  // tests 8 and goes on, while genre 0 tests 1 and the table is passed over without an error.
  if ((source->GenresFusion & (1u << (parametres->Genre & 7))) == 0) return nullptr;
  parametres->TableSource = source;
  parametres->TableDestination = destination;
  TNetBase* baseDestination = destination->GetBase();
  // Declared before the first step, so the listeners and overrides of all the merge steps run with
  // the destination's base current. It lasts until the function is left, by return or by
  // exception.
  TBaseCouranteTemporaire courante(baseDestination != nullptr ? baseDestination->Contexte() : nullptr,
                                   baseDestination != nullptr ? baseDestination->GetNumero() : 0);
  // A refusal ends the merge here, without calling FinFusionTable. The default step answers
  // parametres->Resultat, so errors left there by an earlier table also count as a refusal;
  // TransfererResultat clears them.
  if (TResultat* refus = destination->AvantFusionTable(source, parametres)) return refus;
  TResultat* c = nullptr;
  try {
    c = source->FusionnerTable(destination, parametres);
  } catch (...) {
    (void)destination->FinFusionTable(source, parametres);  // runs in every case; the exception wins
    throw;
  }
  TResultat* fin = destination->FinFusionTable(source, parametres);
  // The error of the merge itself goes before that of the closing step. With the default steps,
  // the pointer answered is also still held in parametres->Resultat.
  return c != nullptr ? c : fin;
}

TResultat* TCustomNetTable::AvantFusionTable(TCustomNetTable*, TNetParametresFusion* p) {
  Notifier(evenementsDonnee.AvantFusionTable, p);
  return p->Resultat;
}
TResultat* TCustomNetTable::FusionnerTableGenre0(TNetParametresFusion* p) {
  Notifier(evenementsDonnee.FusionTableGenre0, p);
  return p->Resultat;
}
TResultat* TCustomNetTable::FusionnerTableGenre1(TNetParametresFusion* p) {
  Notifier(evenementsDonnee.FusionTableGenre1, p);
  return p->Resultat;
}
TResultat* TCustomNetTable::FinFusionTable(TCustomNetTable*, TNetParametresFusion* p) {
  Notifier(evenementsDonnee.FinFusionTable, p);
  return p->Resultat;
}

TResultat* TCustomNetTable::FusionnerTable(TCustomNetTable*, TNetParametresFusion* parametres) {
  // The mask is tested again because this method is virtual and public, and can be called without
  // passing through Fusionner.
  if ((GenresFusion & (1u << (parametres->Genre & 7))) == 0) return nullptr;
  // Every genre other than 0 takes the second path: genre 3, for instance, also ends in
  // FusionnerTableGenre1, where parametres->Genre still tells it from genre 1.
  return parametres->Genre == 0 ? FusionnerTableGenre0(parametres) : FusionnerTableGenre1(parametres);
}

// ---------------------------------------------------------------------------
// Commands

TCommandeModification::TCommandeModification(TCustomNetDonnee* donnee)
    : TNotificationReseau(nullptr), NetDonnee(donnee) {
  // Set by this constructor only. A command made by the default constructor keeps the inherited
  // values, which is why CreerCopie copies both flags.
  AvecReponse = false;
  Synchrone = false;
}

TResultat* TCommandeModification::Traiter() {
  if (NetDonnee != nullptr) return NetDonnee->AppliquerCommande(this);
  return Creer<TErreur>(Formater("%s.Traiter : FNetDonnee non trouvée", {NomClasse()}));
}

void TCommandeModification::SerialiserModeRequete(IFormatter* f) {
  TNotificationReseau::SerialiserModeRequete(f);
  f->EcrireChaine(NetDonnee != nullptr ? NetDonnee->GetNom() : std::string());
}

void TCommandeModification::DeserialiserModeRequete(IFormatter* f) {
  // Reads in exactly the order SerialiserModeRequete writes: the inherited part, then the name.
  // The name stands for the datum because a pointer means nothing to the reader.
  TNotificationReseau::DeserialiserModeRequete(f);
  std::string nom;
  f->LireChaine(nom);
  TNetBase* base = donneeBaseCourante(f);
  NetDonnee = base != nullptr ? base->DonneeParNom(nom) : nullptr;
  if (NetDonnee == nullptr) throw platform::EErreurFlux(MsgErreurLectureFlux);
}

// The table is kept twice: as the datum that will apply the command, and as a TNetQo so that
// Construire can read its current record. Only the low seven bits of the kind are kept, so 0x81
// becomes 1.
TCommandeModificationArticle::TCommandeModificationArticle(TNetQo* table, std::uint32_t genre)
    : TCommandeModification(table), TableSource(table), Genre(genre & 0x7F) {}

TCommandeModificationArticle* TCommandeModificationArticle::CreerCopie() const {
  // Made without a table, so there is no current record to convert. The fields are copied
  // afterwards, and the copy therefore carries the record as it was first captured, even if the
  // table has since moved to another one.
  auto* c = brevanor::Creer<TCommandeModificationArticle>();
  c->NetDonnee = NetDonnee;
  c->Interlocuteur = Interlocuteur;
  c->AvecReponse = AvecReponse;
  c->Synchrone = Synchrone;
  c->TableSource = TableSource;
  c->Taille = Taille;
  c->Article = Article;
  c->Ident = Ident;
  c->Genre = Genre;
  c->ErreurConversion = ErreurConversion;
  return c;
}

void TCommandeModificationArticle::Construire() {
  TCommandeModification::Construire();
  // A command made to be read from a stream has no source table; DeserialiserModeRequete fills it.
  if (TableSource == nullptr) return;
  Taille = TableSource->GetTailleArticle();
  // Sized before any failure can occur, so Taille and the length of Article agree even when there
  // is no current record.
  Article.assign(Taille, 0);
  const std::uint8_t* courant = TableSource->TamponCourant();
  if (courant == nullptr) {
    // Failures are recorded as a message, not raised. Whoever creates the command must look at
    // GetErreurConversion before using the record; in this case Ident also stays as it was.
    ErreurConversion = Formater("%s : aucun article courant", {TableSource->GetNom()});
    return;
  }
  Ident = TNetQo::IdentDe(courant);
  if (TErreur* e = TableSource->SerialiserArticle(courant, Article.data(), 1)) {
    ErreurConversion = e->Message();
    // The message has been copied, so the error object can be freed here.
    Liberer(e);
  }
}

void TCommandeModificationArticle::SerialiserModeRequete(IFormatter* f) {
  TCommandeModification::SerialiserModeRequete(f);
  // The size goes ahead of the bytes so that the reader can check it before reading the record.
  // Any change to this order must be made in DeserialiserModeRequete as well.
  f->EcrireCardinal(Genre);
  f->EcrireCardinal(Ident);
  f->EcrireCardinal(Taille);
  f->EcrireTampon(Article.data(), static_cast<std::int32_t>(Article.size()));
}

void TCommandeModificationArticle::DeserialiserModeRequete(IFormatter* f) {
  // Must come first: it sets NetDonnee, which the cast below needs. The cast gives null when the
  // named datum is not a table.
  TCommandeModification::DeserialiserModeRequete(f);
  auto* table = dynamic_cast<TCustomNetTable*>(NetDonnee);
  std::uint32_t genre = 0;
  f->LireCardinal(genre);
  // Read into a local and passed through SetGenre, so a value from the stream gets the same
  // seven-bit mask as one given to the constructor.
  SetGenre(genre);
  f->LireCardinal(Ident);
  f->LireCardinal(Taille);
  // The size must be the table's wire size before anything is allocated.
  if (table == nullptr || Taille != table->GetTailleArticle()) throw platform::EErreurFlux(MsgErreurLectureFlux);
  Article.assign(Taille, 0);
  // A stream that ends early gives fewer bytes than asked, and raises instead of leaving a record
  // partly filled with zeros.
  if (f->LireTampon(Article.data(), static_cast<std::int32_t>(Taille)) != static_cast<std::int32_t>(Taille))
    throw platform::EErreurFlux(MsgErreurLectureFlux);
}

// Meant to run once, before any subscription: a second call would allot new ids, and listeners
// subscribed under the old ones would no longer be notified.
void InitialiserNetDonnee() {
  evenementsDonnee.AvantLecture = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.ApresLecture = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.AvantEcriture = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.ApresEcriture = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.AvantVerification = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.ApresVerification = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.CommandeEcrite = TObjetAbonnant::NouvelEventId();
  for (TypeEventId* e : {&evenementsDonnee.AvantApplication, &evenementsDonnee.ApresApplication,
                         &evenementsDonnee.ApresChargementFichier, &evenementsDonnee.NotificationArticle,
                         &evenementsDonnee.AvantFusionTable, &evenementsDonnee.FusionTableGenre0,
                         &evenementsDonnee.FusionTableGenre1, &evenementsDonnee.FinFusionTable})
    *e = TObjetAbonnant::NouvelEventId();
  EnregistrerClasse(TCommandeModificationArticle::ClasseStatique());
}

}  // namespace brevanor
