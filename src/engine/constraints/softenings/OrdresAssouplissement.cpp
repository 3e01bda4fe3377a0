/*
 * Carries a change to one softening as an order that can be written to a stream, read back and
 * then carried out. The order holds no pointer to the softening: it keeps the base number,
 * diagnostic, genre and weeks, and Traiter looks the softening up again from these. The common
 * class handles that identity, the lookup and the final write to the base. The derived orders add
 * their own value through Appliquer, EcrirePropres and LirePropres, so the last two must agree
 * byte for byte.
 */
#include "engine/constraints/softenings/OrdresAssouplissement.h"

#include <algorithm>

#include "core/objects/Serialisation.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "model/orders/OrdreEmploiDuTemps.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreAssouplissement, TOrdreReseauParametres)
BV_DEFINIR_CLASSE(TOrdreAssouplissementSetActif, TOrdreAssouplissement)
BV_DEFINIR_CLASSE(TOrdreAssouplissementSetNbViolationsAutoriseesParRessource, TOrdreAssouplissement)
BV_DEFINIR_CLASSE(TOrdreAssouplissementSetSeuilPlus, TOrdreAssouplissement)

namespace {

// A read of fewer than four bytes throws, so a truncated request is never carried on with a
// partial number.
std::int32_t ordresAssouplLireEntier(IFormatter* f) {
  std::int32_t v = 0;
  if (f->LireEntier(v) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  return v;
}

std::uint8_t ordresAssouplLireOctet(IFormatter* f) {
  std::uint8_t v = 0;
  if (f->LireTampon(&v, 1) != 1) throw platform::EErreurFlux(MsgErreurLectureFlux);
  return v;
}

void ordresAssouplEcrireOctet(IFormatter* f, std::uint8_t v) {
  if (f->EcrireTampon(&v, 1) != 1) throw platform::EErreurFlux(MsgErreurEcritureFlux);
}

}  // namespace

// The weeks are turned from the softening's word into a domain for the stream; Traiter converts
// them back with MotDe for its lookup.
TOrdreAssouplissement::TOrdreAssouplissement(TContexteApplication& contexte, const TAssouplissement& a)
    : TOrdreReseauParametres(&contexte),
      Base(contexte.NumeroBaseCourante()),
      Diagnostic(a.Diagnostic()),
      Genre(a.GenreOrdre()),
      Semaines(DomaineDe(a.Semaines())) {}

// The order of the fields is the stream format: base, genre, diagnostic, weeks, then the derived
// order's own bytes. DeserialiserModeRequete reads in the same order, so a change here must be
// made there too.
void TOrdreAssouplissement::SerialiserModeRequete(IFormatter* f) {
  TOrdreReseauParametres::SerialiserModeRequete(f);
  (void)f->EcrireEntier(Base);
  (void)f->EcrireEntier(Genre);
  (void)f->EcrireEntier(Diagnostic);
  fluxemploidutemps::EcrireDomaine(f, Semaines);
  EcrirePropres(f);
}

void TOrdreAssouplissement::DeserialiserModeRequete(IFormatter* f) {
  TOrdreReseauParametres::DeserialiserModeRequete(f);
  Base = ordresAssouplLireEntier(f);
  // A genre or a diagnostic beyond a byte names no softening.
  const std::int32_t genre = ordresAssouplLireEntier(f);
  // Casting directly would wrap: 300 would become 44 and could match another genre. Here 300 and
  // -1 both become 255.
  Genre = genre < 0 || genre > 255 ? 255 : static_cast<std::uint8_t>(genre);
  const std::int32_t diagnostic = ordresAssouplLireEntier(f);
  Diagnostic = diagnostic < 0 || diagnostic > 255 ? 255 : static_cast<std::uint8_t>(diagnostic);
  fluxemploidutemps::LireDomaine(f, Semaines);
  LirePropres(f);
}

// A missing context, set or softening ends in an invalid arguments result before anything is
// changed. A null result means the order was applied.
TResultat* TOrdreAssouplissement::Traiter() {
  TJeuDAssouplissements* jeu = ContexteOrdre != nullptr ? AssouplissementsDeLaBase(*ContexteOrdre, Base) : nullptr;
  TAssouplissement* a = jeu != nullptr ? jeu->ChercherAssouplissement(Diagnostic, Genre, MotDe(Semaines)) : nullptr;
  if (a == nullptr) return Creer<TErreurArgumentsInvalides>();
  Appliquer(*a);
  // Appliquer changes the softening within the set, so the set is written to the base afterwards.
  jeu->EcrireDansLaBase();
  return nullptr;
}

void TOrdreAssouplissementSetActif::Appliquer(TAssouplissement& a) { a.EcrireActif(Valeur); }
void TOrdreAssouplissementSetActif::EcrirePropres(IFormatter* f) { ordresAssouplEcrireOctet(f, Valeur ? 1 : 0); }
// Any byte other than 0 reads as true, though the writer sends just 0 or 1.
void TOrdreAssouplissementSetActif::LirePropres(IFormatter* f) { Valeur = ordresAssouplLireOctet(f) != 0; }

void TOrdreAssouplissementSetNbViolationsAutoriseesParRessource::Appliquer(TAssouplissement& a) {
  // An equal value skips the setter, but Traiter still writes the set to the base.
  if (a.NbViolationsAutoriseesParRessource() != Valeur) a.EcrireNbViolationsAutorisees(Valeur);
}
void TOrdreAssouplissementSetNbViolationsAutoriseesParRessource::EcrirePropres(IFormatter* f) {
  ordresAssouplEcrireOctet(f, Valeur);
}
void TOrdreAssouplissementSetNbViolationsAutoriseesParRessource::LirePropres(IFormatter* f) {
  Valeur = ordresAssouplLireOctet(f);
}

void TOrdreAssouplissementSetSeuilPlus::Appliquer(TAssouplissement& a) { a.EcrireSeuils(Seuil1, Seuil2); }
void TOrdreAssouplissementSetSeuilPlus::EcrirePropres(IFormatter* f) {
  // The thresholds are signed and travel as raw bytes: -1 is sent as 255, and the cast in
  // LirePropres brings it back to -1.
  ordresAssouplEcrireOctet(f, static_cast<std::uint8_t>(Seuil1));
  ordresAssouplEcrireOctet(f, static_cast<std::uint8_t>(Seuil2));
}
void TOrdreAssouplissementSetSeuilPlus::LirePropres(IFormatter* f) {
  Seuil1 = static_cast<std::int8_t>(ordresAssouplLireOctet(f));
  Seuil2 = static_cast<std::int8_t>(ordresAssouplLireOctet(f));
}

TOrdreAssouplissement* CreerOrdreAssouplissementSetActif(TContexteApplication& contexte, const TAssouplissement& a,
                                                         bool valeur) {
  return Creer<TOrdreAssouplissementSetActif>(contexte, a, valeur);
}

TOrdreAssouplissement* CreerOrdreAssouplissementSetNb(TContexteApplication& contexte, const TAssouplissement& a,
                                                      std::uint8_t valeur) {
  return Creer<TOrdreAssouplissementSetNbViolationsAutoriseesParRessource>(contexte, a, valeur);
}

TOrdreAssouplissement* CreerOrdreAssouplissementSetSeuilPlus(TContexteApplication& contexte, const TAssouplissement& a,
                                                             std::int8_t seuil1, std::int8_t seuil2) {
  return Creer<TOrdreAssouplissementSetSeuilPlus>(contexte, a, seuil1, seuil2);
}

// Gives null when the base has no evaluation context, which Traiter checks for.
TJeuDAssouplissements* AssouplissementsDeLaBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  TContexteEvaluation* e = ContexteEvaluation(contexte, numeroBase);
  return e != nullptr ? e->Assouplissements() : nullptr;
}

// Registers the three concrete orders but not their common class; a new kind of order needs its
// own line here.
void InitialiserOrdresAssouplissement() {
  EnregistrerClasse(TOrdreAssouplissementSetActif::ClasseStatique());
  EnregistrerClasse(TOrdreAssouplissementSetNbViolationsAutoriseesParRessource::ClasseStatique());
  EnregistrerClasse(TOrdreAssouplissementSetSeuilPlus::ClasseStatique());
}

}  // namespace brevanor
