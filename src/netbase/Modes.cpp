/*
 * Decides which parameters of an order travel in a request or a response, and reads back objects
 * whose class must match an expected one. Writing goes from the list to each network parameter,
 * which checks its table of modes, then to the mode class, which calls back the parameter's
 * request or response method to write the value. Reading follows the same path. The stream carries
 * no marker for a skipped parameter, so writer and reader need the same parameters, in the same
 * order, with the same directions.
 */
#include "netbase/Modes.h"

#include <string>

namespace brevanor {

BV_DEFINIR_CLASSE_META(TFSModeRequete, TCustomFormatSerialisation, TFSModeRequete::TMeta)
BV_DEFINIR_CLASSE_META(TFSModeReponse, TCustomFormatSerialisation, TFSModeReponse::TMeta)
BV_DEFINIR_CLASSE_META(TParametrePublieReseau, TParametrePublie, TParametrePublieReseau::TMeta,
                       ISerialisableParReference, ISerialisableContenu, ISerialisableModeReponse,
                       ISerialisableModeRequete)
BV_DEFINIR_CLASSE(TListeParametresPubliesReseau, TListeParametresPublies)
BV_DEFINIR_CLASSE_META(TParametreObjetReseau, TParametreObject, TParametreObjetReseau::TMeta, ITracable)

TObject* LireObjetAttendu(IFormatter* formatter, const TClasse& attendue) {
  std::string nom;
  formatter->LireChaine(nom);
  // "NIL" stands for the whole object: neither a mode name nor data is read after it.
  if (nom == "NIL") return nullptr;
  const TClasse* classe = TGestionnaireNomsDeClasse::Trouver(nom);
  // The class name comes from the stream, so it is checked before any instance exists. A
  // descendant of the expected class passes; an unknown name or an unrelated class throws.
  if (classe == nullptr || !classe->HeriteDe(attendue)) throw platform::EErreurFlux(MsgErreurLectureFlux);
  std::string nomMode;
  formatter->LireChaine(nomMode);
  // Here "NIL" means that no mode was used, so the object is created and read whole.
  if (nomMode == "NIL") return CreerEtLireSansConstructeur(*classe, formatter);
  // The mode name must also lead to a class that is a serialisation format; any other registered
  // class gives null here and ends in the read error.
  const auto* mode = dynamic_cast<const TClasseFormatSerialisationMeta*>(TGestionnaireNomsDeClasse::Trouver(nomMode));
  if (mode == nullptr) throw platform::EErreurFlux(MsgErreurLectureFlux);
  return mode->CreerEtLire(*classe, formatter);
}

namespace {

// A blank instance, the part read through the interface when the object has it, then the
// after-construction step; the instance is freed when the reading fails.
template <class I, class Lecture>
TObject* CreerEtLirePartie(const TClasse& classe, Lecture lecture) {
  TPossede<TObject> objet(classe.CreerVierge());
  if (objet == nullptr) throw platform::EErreurFlux(MsgErreurLectureFlux);
  // An object without the interface consumes nothing from the stream and stays blank, but still
  // gets its after-construction step.
  if (I* i = InterfaceDe<I>(objet.get())) lecture(i);
  TObject* lu = objet.release();
  lu->ApresConstruction();
  return lu;
}

}  // namespace

void TFSModeRequete::Ecrire(TObject* objet, IFormatter* formatter) {
  // An object without the interface writes nothing, and Lire reads nothing for it, so both ends
  // stay aligned.
  if (auto* i = InterfaceDe<ISerialisableModeRequete>(objet)) i->SerialiserModeRequete(formatter);
}
void TFSModeRequete::Lire(TObject* objet, IFormatter* formatter) {
  if (auto* i = InterfaceDe<ISerialisableModeRequete>(objet)) i->DeserialiserModeRequete(formatter);
}
TObject* TFSModeRequete::CreerEtLire(const TClasse& classe, IFormatter* formatter) {
  return CreerEtLirePartie<ISerialisableModeRequete>(
      classe, [&](ISerialisableModeRequete* i) { i->DeserialiserModeRequete(formatter); });
}

void TFSModeReponse::Ecrire(TObject* objet, IFormatter* formatter) {
  if (auto* i = InterfaceDe<ISerialisableModeReponse>(objet)) i->SerialiserModeReponse(formatter);
}
void TFSModeReponse::Lire(TObject* objet, IFormatter* formatter) {
  if (auto* i = InterfaceDe<ISerialisableModeReponse>(objet)) i->DeserialiserModeReponse(formatter);
}
TObject* TFSModeReponse::CreerEtLire(const TClasse& classe, IFormatter* formatter) {
  return CreerEtLirePartie<ISerialisableModeReponse>(
      classe, [&](ISerialisableModeReponse* i) { i->DeserialiserModeReponse(formatter); });
}

// ---------------------------------------------------------------------------

const TClasse* TAssociationClasseClasse::Valeur(const TClasse* cle) const {
  const auto it = Elements.find(cle);
  // A missing key answers the root class and not null, because null is a value that can be stored.
  return it != Elements.end() ? it->second : &TObject::ClasseStatique();
}

void TAssociationClasseClasse::Affecter(const TClasse* cle, const TClasse* valeur) {
  // Null does not remove the key: Contient stays true, which means the parameter travels and its
  // value writes itself. The root class means it does not travel.
  if (valeur == &TObject::ClasseStatique())
    Elements.erase(cle);
  else
    Elements[cle] = valeur;
}

void DefinirSensParametre(TParametrePublieReseau* parametre, TSensParametre sens, const TClasse* mode) {
  if (parametre == nullptr) return;
  TAssociationClasseClasse& table = parametre->GetTableModes();
  const TClasse* requete = &TFSModeRequete::ClasseStatique();
  const TClasse* reponse = &TFSModeReponse::ClasseStatique();
  // Each case sets both keys, so an earlier marking never lingers. Going from RequeteEtReponse to
  // Requete with a null mode leaves the request key holding null and erases the response key:
  // Contient is then true for the request and false for the response.
  switch (sens) {
    case TSensParametre::Requete:
      table.Affecter(requete, mode);
      table.Retirer(reponse);
      break;
    case TSensParametre::Reponse:
      table.Retirer(requete);
      table.Affecter(reponse, mode);
      break;
    case TSensParametre::RequeteEtReponse:
      // Both directions get the same mode here; different ones have to be set through
      // GetTableModes.
      table.Affecter(requete, mode);
      table.Affecter(reponse, mode);
      break;
  }
}

// ---------------------------------------------------------------------------

void TParametrePublieReseau::Construire() {
  TParametrePublie::Construire();
  // Without this step an object parameter would keep TObject as its expected class and accept any
  // registered class from the stream.
  if (auto* objet = dynamic_cast<TParametreObjetReseau*>(Parametre.get())) objet->SetClasseAttendue(GetClasseValeur());
}

void TParametrePublieReseau::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  // A null mode writes nothing here; the value without a direction goes through EcrireContenu.
  if (mode != nullptr && TableModes.Contient(mode)) mode->Ecrire(this, f);
}

void TParametrePublieReseau::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  if (mode != nullptr && TableModes.Contient(mode)) mode->Lire(this, f);
}

void TParametrePublieReseau::EcrireValeurAvec(IFormatter* f, TModeSerialisation mode) {
  if (Parametre != nullptr) Parametre->Ecrire(f, mode);
}

void TParametrePublieReseau::LireValeurSansMode(IFormatter* f) {
  // A missing value holder is an error when reading, whereas EcrireValeurAvec just writes nothing.
  if (Parametre == nullptr) throw platform::EErreurFlux(MsgErreurLectureFlux);
  // No mode is passed even if the value was written with one: for an object, LireObjetAttendu
  // finds the mode's name in the stream.
  Parametre->Lire(f, nullptr);
  // The parameter belongs to its list whatever flag the stream carries.
  Parametre->RendrePermanent();
}

void TParametrePublieReseau::SerialiserModeRequete(IFormatter* f) {
  // The cast turns a null entry into a null mode, with which the value writes itself.
  EcrireValeurAvec(f, dynamic_cast<TModeSerialisation>(TableModes.Valeur(&TFSModeRequete::ClasseStatique())));
}

void TParametrePublieReseau::SerialiserModeReponse(IFormatter* f) {
  EcrireValeurAvec(f, dynamic_cast<TModeSerialisation>(TableModes.Valeur(&TFSModeReponse::ClasseStatique())));
}

// ---------------------------------------------------------------------------

void TListeParametresPubliesReseau::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  // No count or name is written, and elements that are not network parameters are skipped, as they
  // are in Lire.
  for (std::int32_t i = 0; i < NombreElements(); ++i)
    if (auto* p = ParametreReseau(i)) p->Ecrire(f, mode);
}

void TListeParametresPubliesReseau::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  for (std::int32_t i = 0; i < NombreElements(); ++i)
    if (auto* p = ParametreReseau(i)) p->Lire(f, mode);
}

// ---------------------------------------------------------------------------

void TParametreObjetReseau::LireValeur(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  // The mode argument is ignored, since the stream names its own. A null expected class falls back
  // to TObject, which admits every descendant.
  AdopterLu(TPossede<TObject>(LireObjetAttendu(f, ClasseAttendue != nullptr ? *ClasseAttendue : TObject::ClasseStatique())));
}

void InitialiserModes() {
  EnregistrerClasse(TFSModeRequete::ClasseStatique());
  EnregistrerClasse(TFSModeReponse::ClasseStatique());
  EnregistrerClasse(TParametrePublieReseau::ClasseStatique());
  EnregistrerClasse(TListeParametresPubliesReseau::ClasseStatique());
  EnregistrerClasse(TParametreObjetReseau::ClasseStatique());
  // This takes the type name "TObject" over from TParametreObject, so it has to be undone when the
  // modes are finalised.
  TAssociationNomClasse::Enregistrer(TParametreObjetReseau::ClasseStatique(), "TObject");
}

}  // namespace brevanor
