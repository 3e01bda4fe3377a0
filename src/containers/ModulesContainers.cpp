/*
 * Holds the constant table that describes the containers modules and hands it out as a view. Each
 * entry pairs a module name with two function pointers, the first set just for modules that have
 * an initialiser here. Nothing is run in this code: a caller of ModulesContainers walks the
 * entries and meets them in table order.
 */
#include "containers/ModulesContainers.h"

#include "containers/ArrayOfDomaine.h"
#include "containers/ArrayOfObject.h"
#include "containers/ArrayOfTypeValeur.h"
#include "containers/ArraysValeurs.h"

namespace brevanor {
namespace {

// Order matters, as the entries are listed in start-up order. The macro adds one entry per name in
// BV_VALEURS_SIMPLES, building both the text and the initialiser from that name, so each name
// needs a matching InitialiserArrayOf function.
constexpr TModule modules[] = {
    {"AssociationCardinalObjet", nullptr, nullptr},
    {"AssociationCardinalCardinal", nullptr, nullptr},
    {"AssociationCardinalString", nullptr, nullptr},
    {"AssociationStringCardinal", nullptr, nullptr},
    {"AssociationStringObject", nullptr, nullptr},
    {"AssociationStringClass", nullptr, nullptr},
    {"AssociationCardinalDomaine", nullptr, nullptr},
    {"RetoursLigne", nullptr, nullptr},
    {"EGACoule", &InitialiserEGACoule, nullptr},
#define BV_MODULE_TABLEAUX_VALEUR(Nom) {"ArrayOf" #Nom, &InitialiserArrayOf##Nom, nullptr},
    BV_VALEURS_SIMPLES(BV_MODULE_TABLEAUX_VALEUR)
#undef BV_MODULE_TABLEAUX_VALEUR
    {"ArrayOfObject", &InitialiserArrayOfObject, nullptr},
    {"ArrayOfDomaine", &InitialiserArrayOfDomaine, nullptr},
    {"ArrayOfTypeValeur", &InitialiserArrayOfTypeValeur, nullptr},
    {"ArrayOfIInterface", nullptr, nullptr},
    {"Tas", nullptr, nullptr},
    {"Stockage", nullptr, nullptr},
    {"ListeCardinal", nullptr, nullptr},
    {"ListeInteger", nullptr, nullptr},
    {"ListeDomaine", nullptr, nullptr, false},
    {"EnsembleCardinal", nullptr, nullptr},
    {"TypesIndex", nullptr, nullptr},
    {"WinInterfacesTraitement", nullptr, nullptr},
    {"MappingCardinalCardinal", nullptr, nullptr},
    {"MappingCardinalInteger", nullptr, nullptr},
    {"MappingIntegerInteger", nullptr, nullptr},
    {"WinMappingCardinalDomaine", nullptr, nullptr},
    {"VecteurSemaineInteger", nullptr, nullptr},
    {"TableauDomaine", nullptr, nullptr},
    {"WinMappingCardinalInfosPositionCours", nullptr, nullptr},
    {"WinMappingGenreRessourceEnsembleCardinal", nullptr, nullptr},
    {"MappingStringEnsembleCardinal", nullptr, nullptr},
};

}  // namespace

// The span copies nothing; it stays valid because the table has static storage.
std::span<const TModule> ModulesContainers() { return modules; }

}  // namespace brevanor
