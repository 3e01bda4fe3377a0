/*
 * Runs, sends and serialises network orders, whose arguments and answers travel in a published
 * parameter list. Executer either treats the order in place, through AvantTraiter, Traiter and
 * ApresTraiter, or hands it to another behaviour; Envoyer passes it to its interlocutor. Request
 * and response have separate stream forms, each read in exactly the order it was written. Orders
 * allocated from a reserve give their block and their first parameter list back to it, which
 * relies on AttacherReserve having recorded the block and class.
 */
#include "netbase/Ordres.h"

#include <string>

#include "containers/ArraysValeurs.h"
#include "core/objects/ConversionDynamique.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "netbase/Interlocuteurs.h"
#include "netbase/OrdreDeclencherException.h"
#include "netbase/ReserveOrdres.h"
#include "platform/Conversion.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreReseau, TSerializable, IComportementLocal, IComportementOrdreParDefaut,
                  ISerialisableModeReponse, ISerialisableModeRequete)
BV_DEFINIR_CLASSE(TCommandeReseau, TOrdreReseau)
BV_DEFINIR_CLASSE(TNotificationReseau, TOrdreReseau, IComportementAsynchrone)

namespace {

constexpr TChaineDeRessource RS_OrdreSansInterlocuteur{"Ordres_RS_OrdreSansInterlocuteur",
                                                       "L'ordre %s n'a pas d'interlocuteur"};

const TClasseFormatSerialisationMeta* ModeRequete() { return &TFSModeRequete::ClasseStatique(); }
const TClasseFormatSerialisationMeta* ModeReponse() { return &TFSModeReponse::ClasseStatique(); }

}  // namespace

// A null interlocutor is replaced by the default one, so Interlocuteur stays null only when there
// is no default either.
TOrdreReseau::TOrdreReseau(TInterlocuteur* interlocuteur)
    : TSerializable(true),
      Synchrone(true),
      Interlocuteur(interlocuteur != nullptr ? interlocuteur : TGestionnaireTypesInterlocuteur::InterlocuteurParDefaut()) {}

TOrdreReseau::~TOrdreReseau() {
  // Only the list made with the order goes back: one read from a stream is not a new list.
  if (BlocReserve == nullptr || Parametres == nullptr || Parametres.get() != ListeConstruite) return;
  // The block and class recorded by AttacherReserve are used because the derived object is already
  // gone here, and dynamic_cast would see only this base. release() passes the list to the
  // reserve; without a reserve it stays owned by Parametres.
  if (TReserveOrdres* reserve = TReserveOrdres::ReserveDuBloc(BlocReserve))
    reserve->GarderParametres(*ClasseReserve, Parametres.release());
}

// Plain allocation also goes through AllouerBloc, with no reserve, so that LibererBloc can free
// either kind of block.
void* TOrdreReseau::operator new(std::size_t taille) { return TReserveOrdres::AllouerBloc(taille, nullptr); }

void* TOrdreReseau::operator new(std::size_t taille, TReserveOrdres& reserve) {
  return TReserveOrdres::AllouerBloc(taille, &reserve);
}

void TOrdreReseau::operator delete(void* objet) noexcept { TReserveOrdres::LibererBloc(objet); }

// Called by the language only when a constructor throws after the matching operator new.
void TOrdreReseau::operator delete(void* objet, TReserveOrdres&) noexcept { TReserveOrdres::LibererBloc(objet); }

void TOrdreReseau::AttacherReserve(TReserveOrdres& reserve) {
  // dynamic_cast to void* gives the start of the complete object, which is the address operator
  // new returned even if this base lies at an offset. It must therefore run once the object is
  // fully constructed.
  if (TReserveOrdres::ReserveDuBloc(dynamic_cast<void*>(this)) != &reserve) return;  // not one of its blocks
  BlocReserve = dynamic_cast<void*>(this);
  ClasseReserve = &Classe();
}

void TOrdreReseau::Construire() {
  TSerializable::Construire();
  // Kept only to be compared in the destructor; a list made later by CreerParametresSiAbsents does
  // not match it and is not given back.
  ListeConstruite = Parametres.get();
}

TListeParametresPublies* TOrdreReseau::ParametresRepris() {
  // Null until AttacherReserve has run, and then no list is reused.
  TReserveOrdres* reserve = BlocReserve != nullptr ? TReserveOrdres::ReserveDuBloc(BlocReserve) : nullptr;
  return reserve != nullptr ? reserve->ReprendreParametres(*ClasseReserve) : nullptr;
}

void TOrdreReseau::RendreNumeros(std::vector<std::uint32_t>& numeros) noexcept {
  // With a reserve the caller's vector is moved from; without one it is left untouched.
  if (TReserveOrdres* reserve = BlocReserve != nullptr ? TReserveOrdres::ReserveDuBloc(BlocReserve) : nullptr)
    reserve->RendreNumeros(std::move(numeros));
}

TListeParametresPublies* TOrdreReseau::CreerParametres() {
  auto* liste = Creer<TListeParametresPubliesReseau>(&Classe(), &TParametrePublieReseau::ClasseStatique());
  // Every parameter starts as request only; an override widens those that must also come back with
  // the response.
  for (std::int32_t i = 0; i < liste->NombreElements(); ++i)
    DefinirSensParametre(liste->ParametreReseau(i), TSensParametre::Requete, nullptr);
  return liste;
}

void TOrdreReseau::ErreurConversionParametre() { throw platform::EConversionInvalide(); }

TObjetException* TOrdreReseau::GetExceptionParametre(std::int32_t n) const {
  return GetObjetParametre<TObjetException>(n);
}
void TOrdreReseau::SetExceptionParametre(std::int32_t n, TObjetException* e) { SetObjetParametre(n, e); }

TArrayOfNumero* TOrdreReseau::GetTableauNumerosParametre(std::int32_t n) const {
  return GetObjetParametre<TArrayOfNumero>(n);
}
void TOrdreReseau::SetTableauNumerosParametre(std::int32_t n, TArrayOfNumero* t) { SetObjetParametre(n, t); }

void TOrdreReseau::CreerParametresSiAbsents() {
  if (Parametres == nullptr) Parametres.reset(CreerParametres());
}

void TOrdreReseau::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  if (mode == nullptr) throw platform::EErreurFlux(MsgErreurEcritureFlux);
  mode->Ecrire(this, f);
}

void TOrdreReseau::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  if (mode == nullptr) throw platform::EErreurFlux(MsgErreurLectureFlux);
  mode->Lire(this, f);
}

void TOrdreReseau::SerialiserModeRequete(IFormatter* f) {
  if (Parametres != nullptr) Parametres->Ecrire(f, ModeRequete());
  f->EcrireBooleen(AvecReponse);
}

void TOrdreReseau::DeserialiserModeRequete(IFormatter* f) {
  CreerParametresSiAbsents();
  Parametres->Lire(f, ModeRequete());
  f->LireBooleen(AvecReponse);
  // The flag is set before the call, so RendreTemporaire runs once even if the same order reads a
  // request and then a response.
  if (!Temporaire) {
    Temporaire = true;
    RendreTemporaire();
  }
}

void TOrdreReseau::SerialiserModeReponse(IFormatter* f) {
  if (Parametres != nullptr) Parametres->Ecrire(f, ModeReponse());
  f->EcrireObjet(Resultat, nullptr);
}

void TOrdreReseau::DeserialiserModeReponse(IFormatter* f) {
  CreerParametresSiAbsents();
  Parametres->Lire(f, ModeReponse());
  // Resultat does not own its object and may point to the one in ResultatLu. Clearing it first
  // leaves no dangling pointer if the read throws.
  Resultat = nullptr;
  ResultatLu.reset();
  ResultatLu.reset(LireObjetDe<TResultat>(f));
  Resultat = ResultatLu.get();
  if (!Temporaire) {
    Temporaire = true;
    RendreTemporaire();
  }
}

TResultat* TOrdreReseau::Executer(TComportement comportement) {
  // A null behaviour means the default one; the local one is short-circuited to TraiterLocalement.
  if (comportement == nullptr) comportement = &TComportementOrdreParDefaut::ClasseStatique();
  if (comportement == &TComportementLocal::ClasseStatique()) return TraiterLocalement();
  return comportement->Executer(this, nullptr);
}

TResultat* TOrdreReseau::TraiterLocalement() {
  AvantTraiter();
  // Resultat is stored before ApresTraiter, which can thus consult or replace it. If Traiter
  // throws, as TOrdreDeclencherException's does, ApresTraiter is skipped.
  Resultat = Traiter();
  ApresTraiter();
  return Resultat;
}

TResultat* TOrdreReseau::Envoyer() {
  if (Interlocuteur == nullptr)
    return Creer<TErreur>(Formater(TexteRessource(RS_OrdreSansInterlocuteur), {NomClasse()}));
  // Interlocutors are of few kinds: the cast is remembered by kind.
  auto* reseau = ConversionDynamique<TInterlocuteurReseau>(Interlocuteur);
  // A missing interlocutor comes back as an error result, but one that is not a network
  // interlocutor throws.
  if (reseau == nullptr) throw std::bad_cast();
  return reseau->EnvoyerOrdre(this);
}

TCommandeReseau::TCommandeReseau(TInterlocuteur* interlocuteur) : TOrdreReseau(interlocuteur) {
  // Commands expect no response and are not synchronous, unlike the base order, which starts
  // synchronous.
  AvecReponse = false;
  Synchrone = false;
}

// Goes to the notification interlocutor; if that is null, the base constructor falls back to the
// default one.
TCommandeReseau::TCommandeReseau(ParDefaut)
    : TCommandeReseau(TGestionnaireTypesInterlocuteur::InterlocuteurNotifications()) {}

TResultat* TNotificationReseau::Diffuser() {
  auto* reseau = ConversionDynamique<TInterlocuteurReseau>(Interlocuteur);
  // Sent only through a network interlocutor whose behaviour is the asynchronous one; otherwise
  // nothing is sent and null is returned, without an error.
  if (reseau != nullptr && reseau->GetComportement() == &TComportementAsynchrone::ClasseStatique())
    return reseau->EnvoyerOrdre(this);
  return nullptr;
}

TOrdreReseau* LireOrdre(IFormatter* formatter) { return LireObjetDe<TOrdreReseau>(formatter); }

void InitialiserOrdres() {
  EnregistrerClasse(TOrdreReseau::ClasseStatique());
  EnregistrerClasse(TCommandeReseau::ClasseStatique());
  EnregistrerClasse(TNotificationReseau::ClasseStatique());
}

}  // namespace brevanor
