#include "containers/ModulesContainers.h"

#include "containers/ArrayOfBooleen.h"
#include "containers/ArrayOfCardinal.h"
#include "containers/ArrayOfDomaine.h"
#include "containers/ArrayOfDouble.h"
#include "containers/ArrayOfDuree.h"
#include "containers/ArrayOfInt64.h"
#include "containers/ArrayOfInteger.h"
#include "containers/ArrayOfObject.h"
#include "containers/ArrayOfReal.h"
#include "containers/ArrayOfSingle.h"
#include "containers/ArrayOfString.h"
#include "containers/ArrayOfTDateTime.h"
#include "containers/ArrayOfTypeValeur.h"
#include "containers/ArrayOfWideString.h"

namespace brevanor {
namespace {

constexpr TModule modules[] = {
    {"AssociationCardinalObjet", nullptr, nullptr},
    {"AssociationCardinalCardinal", nullptr, nullptr},
    {"AssociationCardinalString", nullptr, nullptr},
    {"AssociationStringCardinal", nullptr, nullptr},
    {"AssociationStringObject", nullptr, nullptr},
    {"AssociationStringClass", nullptr, nullptr},
    {"AssociationCardinalDomaine", nullptr, nullptr},
    {"RetoursLigne", nullptr, nullptr},
    {"EGACoule", nullptr, nullptr},
    {"ArrayOfBooleen", &InitialiserArrayOfBooleen, nullptr},
    {"ArrayOfCardinal", &InitialiserArrayOfCardinal, nullptr},
    {"ArrayOfInteger", &InitialiserArrayOfInteger, nullptr},
    {"ArrayOfInt64", &InitialiserArrayOfInt64, nullptr},
    {"ArrayOfDouble", &InitialiserArrayOfDouble, nullptr},
    {"ArrayOfReal", &InitialiserArrayOfReal, nullptr},
    {"ArrayOfSingle", &InitialiserArrayOfSingle, nullptr},
    {"ArrayOfObject", &InitialiserArrayOfObject, nullptr},
    {"ArrayOfString", &InitialiserArrayOfString, nullptr},
    {"ArrayOfWideString", &InitialiserArrayOfWideString, nullptr},
    {"ArrayOfTDateTime", &InitialiserArrayOfTDateTime, nullptr},
    {"ArrayOfDuree", &InitialiserArrayOfDuree, nullptr},
    {"ArrayOfDomaine", &InitialiserArrayOfDomaine, nullptr},
    {"ArrayOfTypeValeur", &InitialiserArrayOfTypeValeur, nullptr},
    {"ArrayOfIInterface", nullptr, nullptr},
    {"Tas", nullptr, nullptr},
    {"Stockage", nullptr, nullptr},
    {"ListeCardinal", nullptr, nullptr},
    {"ListeInteger", nullptr, nullptr},
    {"ListeDomaine", nullptr, nullptr},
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

std::span<const TModule> ModulesContainers() { return modules; }

}  // namespace brevanor
