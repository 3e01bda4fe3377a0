#include "netbase/OutilsReseau.h"

namespace brevanor::test {

namespace {
constexpr TProprieteDeclaree proprietesParametres[] = {{"Nombre", "Cardinal", tkInteger, nullptr, true, 0},
                                                        {"Texte", "String", tkLString, nullptr, true, 1},
                                                        {"Retour", "Cardinal", tkInteger, nullptr, true, 2}};
}  // namespace

BV_DEFINIR_CLASSE(TOrdreCompteur, TOrdreReseau)
BV_DEFINIR_CLASSE(TCommandeVide, TCommandeReseau)
BV_DEFINIR_CLASSE(TNotificationCompteur, TNotificationReseau)
BV_DEFINIR_CLASSE_COMPLETE(TOrdreParametres, TOrdreReseau, ::brevanor::TClasse, proprietesParametres)
BV_DEFINIR_CLASSE(TConnexionTest, TObjetInterfacable, IInterlocuteurReseau)
BV_DEFINIR_CLASSE_META(TTypeTest, TTypeInterlocuteur, TTypeTest::TMeta)
BV_DEFINIR_CLASSE_META(TTypeNonEnregistre, TTypeInterlocuteur, TTypeNonEnregistre::TMeta)

TListeParametresPublies* TOrdreParametres::CreerParametres() {
  TListeParametresPublies* liste = TOrdreReseau::CreerParametres();
  DefinirSensParametre(static_cast<TListeParametresPubliesReseau*>(liste)->ParametreReseau(2), TSensParametre::Reponse,
                       nullptr);
  return liste;
}

TInterlocuteurReseau* InterlocuteurLocalParDefaut() {
  TTypeInterlocuteur* type = TGestionnaireTypesInterlocuteur::TypeDeClasse(TTypeTest::ClasseStatique());
  auto* i = Creer<TInterlocuteurReseau>(type, nullptr);
  i->SetComportement(&TComportementLocal::ClasseStatique());
  TGestionnaireTypesInterlocuteur::DefinirInterlocuteurParDefaut(i);
  return i;
}

}  // namespace brevanor::test
