/*
 * Raises, where the order is handled, an error carried in its parameters. Traiter and
 * TraiterReponse both end in Declencher, which never returns: it takes the result chosen by
 * ErreurADeclencher, or makes one, and raises it.
 */
#include "netbase/OrdreDeclencherException.h"

#include <stdexcept>

namespace brevanor {

BV_DEFINIR_CLASSE(TObjetException, TCustomSerializable)

namespace {
const TClasse& ClasseErreur() { return TErreur::ClasseStatique(); }
const TClasse& ClasseException() { return TObjetException::ClasseStatique(); }
constexpr TProprieteDeclaree proprietesDeclencher[] = {
    {"ErreurPourException", "TObject", tkClass, &ClasseErreur, true, 0},
    {"ExceptionSerialisable", "TObject", tkClass, &ClasseException, true, 1}};
}  // namespace

BV_DEFINIR_CLASSE_COMPLETE(TOrdreDeclencherException, TCommandeReseau, ::brevanor::TClasse, proprietesDeclencher)

void TObjetException::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  f->EcrireChaine(Message);
  f->EcrireEntier(ContexteAide);
}

void TObjetException::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  f->LireChaine(Message);
  f->LireEntier(ContexteAide);
}

// Copies of the exception share the object, which Liberer frees when the last copy goes; a null
// object gives an empty message.
EObjetException::EObjetException(TObjetException* objet)
    : std::runtime_error(objet != nullptr ? objet->GetMessage() : std::string()),
      Objet(objet, [](TObjetException* o) { Liberer(o); }) {}

TListeParametresPublies* TOrdreDeclencherException::CreerParametres() {
  TListeParametresPublies* liste = TCommandeReseau::CreerParametres();
  auto* reseau = static_cast<TListeParametresPubliesReseau*>(liste);
  // Both senses are needed: TraiterReponse raises from the parameters read back with the response,
  // and the base order's are request only.
  DefinirSensParametre(reseau->ParametreReseau(0), TSensParametre::RequeteEtReponse, nullptr);
  DefinirSensParametre(reseau->ParametreReseau(1), TSensParametre::RequeteEtReponse, nullptr);
  return liste;
}

TResultat* TOrdreDeclencherException::ErreurADeclencher() {
  // The exception object wins over parameter 0 only if it has the interface and yields a result;
  // otherwise parameter 0 is returned, possibly null.
  if (TObjetException* e = GetExceptionSerialisable())
    if (auto* i = e->Comme<IErreurADeclencher>())
      if (TResultat* r = i->ResultatParCode()) return r;
  return GetErreurPourException();
}

void TOrdreDeclencherException::Declencher() {
  TResultat* r = ErreurADeclencher();
  // With nothing carried there is still something to raise: an error whose text is the order's
  // class name.
  if (r == nullptr) r = Creer<TErreur>(std::string(NomClasse()));
  r->Lever();
  throw std::logic_error("Lever returned without raising");  // Lever always raises
}

TResultat* TOrdreDeclencherException::Traiter() { Declencher(); }
TResultat* TOrdreDeclencherException::TraiterReponse() { Declencher(); }

void InitialiserOrdreDeclencherException() {
  EnregistrerClasse(TObjetException::ClasseStatique());
  EnregistrerClasse(TOrdreDeclencherException::ClasseStatique());
}

}  // namespace brevanor
