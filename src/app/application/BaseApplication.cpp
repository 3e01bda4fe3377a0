#include "app/application/BaseApplication.h"

#include "app/application/ControleBaseAvecParametres.h"
#include "app/application/DroitsConsultation.h"
#include "core/objects/Traduction.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/FormatBase.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TSessionDeTravailApplication, TNetSessionDeTravail)
BV_DEFINIR_CLASSE(TBaseApplication, TNetBaseZoK)

namespace {

constexpr TChaineDeRessource RS_BaseInferieureA10{
    "WinCustomNetBase_RS_BaseInferieureA10",
    "Base illisible\r\nLes bases d'une version inférieure à 10.0 ne sont pas lisibles par cette version."};

TNetSessionDeTravail* baseApplicationSession(TNetBase*) { return Creer<TSessionDeTravailApplication>(); }

}  // namespace

TBaseApplication::TBaseApplication(TContexteApplication* contexte, std::int32_t numero)
    : TBaseApplication(contexte, numero, nullptr) {}

TBaseApplication::TBaseApplication(TContexteApplication* contexte, std::int32_t numero, TFabriqueSession session)
    : TNetBaseZoK(contexte, numero, std::string(), ".ZOK", &CreerControleBaseAvecParametres,
                  session != nullptr ? session : &baseApplicationSession) {
  InitialiserDroitsConsultation();
}

void TBaseApplication::DeclarerTables() { DeclarerTablesDe(RegistreGenresTables()); }

void TBaseApplication::ChargerFichiers(TClasseFormat, IProgressionBase*) { Avertissements = LireFichiers(nullptr); }

bool TBaseApplication::AccepterFichier(std::int32_t code, TClasseFormat classe, TErreur*& erreur,
                                       const TVersionLogiciel& entete) {
  if (TNetBase::AccepterFichier(code, classe, erreur, entete)) return true;
  if (code != 1 || classe == nullptr) return false;
  if (classe == &TWinFormatterZOKAvant10::ClasseStatique()) {
    erreur = Creer<TErreur>(TexteRessource(RS_BaseInferieureA10));
    return true;
  }
  return classe == &TNetDatabaseFormatter::ClasseStatique() || classe == &TWinFormatterZOK10::ClasseStatique();
}

TNetBase* CreerBaseApplication(TContexteApplication& contexte, std::int32_t numero) {
  return Creer<TBaseApplication>(&contexte, numero);
}

}  // namespace brevanor
