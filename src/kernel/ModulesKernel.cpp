#include "kernel/ModulesKernel.h"

#include "kernel/Base.h"

#include "kernel/ChampBooleen.h"
#include "kernel/ChampCardinal.h"
#include "kernel/ChampDouble.h"
#include "kernel/ChampDuree.h"
#include "kernel/ChampInt64.h"
#include "kernel/ChampInteger.h"
#include "kernel/ChampInterface.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampReal.h"
#include "kernel/ChampSingle.h"
#include "kernel/ChampString.h"
#include "kernel/ChampTDateTime.h"
#include "kernel/ChampWideString.h"
#include "kernel/CustomChamp.h"
#include "kernel/ReferenceArticle.h"
#include "kernel/Referentiel.h"
#include "kernel/Table.h"
#include "kernel/TableDeTransitoires.h"
#include "kernel/TableauIndices.h"
#include "kernel/Traduction.h"
#include "kernel/Verifiables.h"

namespace brevanor {
namespace {

constexpr TModule modules[] = {
    {"Referentiel", nullptr, &TReferentiel::Finaliser},
    {"TableauIndices", &InitialiserTableauIndices, nullptr},
    {"ReferenceArticle", &InitialiserReferenceArticle, nullptr},
    {"CustomChamp", nullptr, &TCustomChamp::FinaliserTypes},
    {"ChampBooleen", &EnregistrerChamp<TChampBooleen>, nullptr},
    {"ChampCardinal", &EnregistrerChamp<TChampCardinal>, nullptr},
    {"ChampDouble", &EnregistrerChamp<TChampDouble>, nullptr},
    {"ChampDuree", &EnregistrerChamp<TChampDuree>, nullptr},
    {"ChampInt64", &EnregistrerChamp<TChampInt64>, nullptr},
    {"ChampInteger", &EnregistrerChamp<TChampInteger>, nullptr},
    {"ChampReal", &EnregistrerChamp<TChampReal>, nullptr},
    {"ChampSingle", &EnregistrerChamp<TChampSingle>, nullptr},
    {"ChampString", &EnregistrerChamp<TChampString>, nullptr},
    {"ChampTDateTime", &EnregistrerChamp<TChampTDateTime>, nullptr},
    {"ChampWideString", &EnregistrerChamp<TChampWideString>, nullptr},
    {"ChampInterface", &EnregistrerChamp<TChampInterface>, nullptr},
    {"ChampObject", &EnregistrerChamp<TChampObject>, nullptr},
    {"ChampReference", nullptr, nullptr},
    {"CustomTable", nullptr, nullptr},
    {"Index", nullptr, nullptr},
    {"Table", &InitialiserTable, nullptr},
    {"Article", nullptr, nullptr},
    {"TableDeTransitoires", nullptr, &TTableDeTransitoires::Finaliser},
    {"ArrayOfItemInfoAcces", nullptr, nullptr},
    {"InfosAcces", nullptr, nullptr},
    {"Verifiables", &InitialiserVerifiables, nullptr},
    {"Base", [] { EnregistrerClasse(TBase::ClasseStatique()); }, nullptr},
    {"ArrayOfBaseEtTable", nullptr, nullptr},
    {"ArrayOfTableDeTransitoires", nullptr, nullptr},
    {"Traduction", &InitialiserTraduction, &FinaliserTraduction},
};

}  // namespace

std::span<const TModule> ModulesKernel() { return modules; }

}  // namespace brevanor
