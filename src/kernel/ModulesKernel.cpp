/*
 * Lists the modules of the data kernel in one constant table, each with its name, its start-up
 * function and its closing function, and exposes that table as a span.
 */
#include "kernel/ModulesKernel.h"

#include "kernel/Base.h"
#include "kernel/ChampObject.h"
#include "kernel/ChampsValeurs.h"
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

// The position of a row counts, as the rows stand in order of start-up; a null pointer means that
// the module has nothing to run at that stage. The macro adds one row for each simple value type
// and builds both the row's name and the column class from the type's name, so a type added to
// BV_VALEURS_SIMPLES gets its row here by itself.
constexpr TModule modules[] = {
    {"Referentiel", nullptr, &TReferentiel::Finaliser},
    {"TableauIndices", &InitialiserTableauIndices, nullptr},
    {"ReferenceArticle", &InitialiserReferenceArticle, nullptr},
    {"CustomChamp", nullptr, &TCustomChamp::FinaliserTypes},
#define BV_MODULE_CHAMP_VALEUR(Nom) {"Champ" #Nom, &EnregistrerChamp<TChamp##Nom>, nullptr},
    BV_VALEURS_SIMPLES(BV_MODULE_CHAMP_VALEUR)
#undef BV_MODULE_CHAMP_VALEUR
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
