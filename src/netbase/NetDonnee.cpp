#include "netbase/NetDonnee.h"

#include "core/objets/Format.h"
#include "netbase/FichierBase.h"
#include "netbase/FichierReseau.h"
#include "netbase/FormatBase.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCustomNetDonnee, TObjetEvent)
BV_DEFINIR_CLASSE(TCustomNetTable, TCustomNetDonnee)
BV_DEFINIR_CLASSE(TCommandeModification, TNotificationReseau)
BV_DEFINIR_CLASSE(TNetParametresFusion, TObjetTemporaire)
BV_DEFINIR_CLASSE(TCommandeModificationArticle, TCommandeModification)

namespace {

TEvenementsNetDonnee evenementsDonnee;

TResultat* donneeNotifier(TCustomNetDonnee* d, TypeEventId e) {
  d->Notifier(e, d);
  return nullptr;
}

// Runs the four steps, each error gathered under the heading; raises E when any came.
template <class E, class F>
void donneeQuatreEtapes(const std::string& entete, F&& etapes) {
  TResultat* erreurs = nullptr;
  etapes([&](TResultat* r) { TErreur::AjouterA(r, erreurs, entete); });
  if (erreurs != nullptr) throw E(erreurs);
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
  if (Base != nullptr) {
    Base->EnregistrerDonnee(this);
    Fichier = Base->FichierDeBase(Extension, this);
  }
}

void TCustomNetDonnee::AvantDestruction() {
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

TResultat* TCustomNetDonnee::VerifierFichier(TNetFormatter* f) {
  const std::string entete =
      Formater("%s.VerifierFichier : Erreur sur vérification de la donnée '%s'", {NomClasse(), Nom});
  TResultat* erreurs = nullptr;
  TErreur::AjouterA(AvantVerification(), erreurs, entete);
  TResultat* e = VerifierEntete(f);
  TErreur::AjouterA(e, erreurs, entete);
  if (e == nullptr) TErreur::AjouterA(VerifierDonnee(f), erreurs, entete);
  TErreur::AjouterA(ApresVerification(), erreurs, entete);
  return erreurs;
}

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
  if (r == nullptr) ApresChargement();
  return r;
}

void TCustomNetTable::Reinitialiser() {
  TCustomNetDonnee::Reinitialiser();
  PlacesLibres.Vider();
}

void TCustomNetTable::SauverTable() { PlacesLibresSauvees = PlacesLibres; }

TErreur* TCustomNetTable::RestaurerTable(bool garder) {
  if (!PlacesLibresSauvees)
    return Creer<TErreur>(Formater("%s.RestaurerTable : Impossible de restaurer une table non sauvée", {Nom}));
  PlacesLibres = *PlacesLibresSauvees;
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
  if (Resultat == nullptr) return;
  if (resultat == nullptr)
    resultat = Resultat;
  else
    resultat->AjouterResultat(Resultat);
  Resultat = nullptr;
}

void AjouterErreurFusion(TNetParametresFusion* parametres, TResultat* resultat) {
  if (parametres != nullptr) TErreur::AjouterA(resultat, parametres->Resultat, "Erreur pendant la fusion");
}

TResultat* TCustomNetTable::Fusionner(TCustomNetTable* destination, TCustomNetTable* source,
                                      TNetParametresFusion* parametres) {
  if (destination == nullptr || source == nullptr || parametres == nullptr) return nullptr;
  if ((source->GenresFusion & (1u << (parametres->Genre & 7))) == 0) return nullptr;
  parametres->TableSource = source;
  parametres->TableDestination = destination;
  TBaseCouranteTemporaire courante(destination->GetBase() != nullptr ? destination->GetBase()->GetNumero()
                                                                     : TNetBase::NumeroCourant());
  if (TResultat* refus = destination->AvantFusionTable(source, parametres)) return refus;
  TResultat* c = nullptr;
  try {
    c = source->FusionnerTable(destination, parametres);
  } catch (...) {
    (void)destination->FinFusionTable(source, parametres);  // runs in every case; the exception wins
    throw;
  }
  TResultat* fin = destination->FinFusionTable(source, parametres);
  return c != nullptr ? c : fin;
}

TResultat* TCustomNetTable::FusionnerTable(TCustomNetTable*, TNetParametresFusion* parametres) {
  if ((GenresFusion & (1u << (parametres->Genre & 7))) == 0) return nullptr;
  return parametres->Genre == 0 ? FusionnerTableGenre0(parametres) : FusionnerTableGenre1(parametres);
}

// ---------------------------------------------------------------------------
// Commands

TCommandeModification::TCommandeModification(TCustomNetDonnee* donnee)
    : TNotificationReseau(nullptr), NetDonnee(donnee) {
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
  TNotificationReseau::DeserialiserModeRequete(f);
  std::string nom;
  f->LireChaine(nom);
  TNetBase* base = TNetBase::Courante();
  NetDonnee = base != nullptr ? base->DonneeParNom(nom) : nullptr;
  if (NetDonnee == nullptr) throw platform::EErreurFlux(MsgErreurLectureFlux);
}

TCommandeModificationArticle::TCommandeModificationArticle(TNetQo* table, std::uint32_t genre)
    : TCommandeModification(table), TableSource(table), Genre(genre & 0x7F) {}

void TCommandeModificationArticle::Construire() {
  TCommandeModification::Construire();
  if (TableSource == nullptr) return;
  Taille = TableSource->GetTailleArticle();
  Article.assign(Taille, 0);
  const std::uint8_t* courant = TableSource->TamponCourant();
  if (courant == nullptr) {
    ErreurConversion = Formater("%s : aucun article courant", {TableSource->GetNom()});
    return;
  }
  Ident = TNetQo::IdentDe(courant);
  if (TErreur* e = TableSource->SerialiserArticle(courant, Article.data(), 1)) {
    ErreurConversion = e->Message();
    Liberer(e);
  }
}

void TCommandeModificationArticle::SerialiserModeRequete(IFormatter* f) {
  TCommandeModification::SerialiserModeRequete(f);
  f->EcrireCardinal(Genre);
  f->EcrireCardinal(Ident);
  f->EcrireCardinal(Taille);
  f->EcrireTampon(Article.data(), static_cast<std::int32_t>(Article.size()));
}

void TCommandeModificationArticle::DeserialiserModeRequete(IFormatter* f) {
  TCommandeModification::DeserialiserModeRequete(f);
  auto* table = dynamic_cast<TCustomNetTable*>(NetDonnee);
  std::uint32_t genre = 0;
  f->LireCardinal(genre);
  SetGenre(genre);
  f->LireCardinal(Ident);
  f->LireCardinal(Taille);
  // The size must be the table's wire size before anything is allocated.
  if (table == nullptr || Taille != table->GetTailleArticle()) throw platform::EErreurFlux(MsgErreurLectureFlux);
  Article.assign(Taille, 0);
  if (f->LireTampon(Article.data(), static_cast<std::int32_t>(Taille)) != static_cast<std::int32_t>(Taille))
    throw platform::EErreurFlux(MsgErreurLectureFlux);
}

void InitialiserNetDonnee() {
  evenementsDonnee.AvantLecture = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.ApresLecture = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.AvantEcriture = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.ApresEcriture = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.AvantVerification = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.ApresVerification = TObjetAbonnant::NouvelEventId();
  evenementsDonnee.CommandeEcrite = TObjetAbonnant::NouvelEventId();
  EnregistrerClasse(TCommandeModificationArticle::ClasseStatique());
}

}  // namespace brevanor
