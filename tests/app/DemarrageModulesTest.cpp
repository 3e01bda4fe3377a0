// The program's start-up against its manifest (tests/app/data/manifeste-demarrage.tsv): every
// name a module registers when it starts (class names, parameter type names, field classes by
// type word, base-file formatters, kinds' tables) is listed there under its module. A name
// registered without a row fails; a row of a module we have built that is not registered
// fails; the rows of modules not built yet are pending (counted and printed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/persistence/ModulesDuProgramme.h"
#include "containers/EGACoule.h"
#include "core/objects/ClassesEnregistrees.h"
#include "core/objects/Classe.h"
#include "core/objects/Parametre.h"
#include "core/services/ObjetEvent.h"
#include "core/services/Resultat.h"
#include "core/services/Services.h"
#include "kernel/CustomChamp.h"
#include "kernel/Table.h"
#include "kernel/Verifiables.h"
#include "model/orders/Genres.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FormatBase.h"
#include "netbase/Modes.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {
namespace {

// One row of the manifest. The kind decides how the rest is read: for "type", Valeur is the
// parameter class; for "module", Nom is our name for the module; for "ecart", Valeur is the name
// we register, empty when we register none.
struct TLigneManifeste {
  std::string Genre, Module, Nom, Valeur;
};

// The folder comes from the environment, or else from a path relative to the current directory. If
// the file cannot be opened the check fails without stopping, and the caller receives an empty
// list.
std::vector<TLigneManifeste> lireManifesteDemarrage() {
  const char* dossier = std::getenv("BREVANOR_TEST_DATA");
  const std::string chemin = std::string(dossier != nullptr ? dossier : "tests/app/data") + "/manifeste-demarrage.tsv";
  std::ifstream f(chemin);
  EXPECT_TRUE(f.good()) << chemin;
  std::vector<TLigneManifeste> lignes;
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::vector<std::string> champs;
    std::stringstream s(ligne);
    std::string c;
    while (std::getline(s, c, '\t')) champs.push_back(c);
    // Splitting gives no last column when a row ends early, so missing columns become empty and
    // extra ones are dropped. The row "ecart", module, name thus gets an empty Valeur, which means
    // not registered.
    champs.resize(4);
    lignes.push_back({champs[0], champs[1], champs[2], champs[3]});
  }
  return lignes;
}

std::string majusculesManifeste(std::string s) {
  // The conversion to unsigned char is required: toupper is undefined for a negative char, which a
  // byte above 127 can be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// What the program registered when it started, by kind of row.
struct TEnregistrementsDemarrage {
  std::set<std::string> Classes;
  std::map<std::string, std::string> Types;  // upper-cased type name -> parameter class
  std::set<std::string> ClassesChamps;       // classes of the registered type words
  std::vector<std::string> Formateurs;       // in their order of trial
  std::set<std::string> Tables;              // network names of the kinds' tables

  // Parameter type names are looked up in upper case, the other kinds exactly as written. For a
  // type only the name is tested here; its class is compared in the test of the manifest. A kind
  // that registers nothing gives false.
  bool Contient(const TLigneManifeste& l) const {
    if (l.Genre == "classe") return Classes.contains(l.Nom);
    if (l.Genre == "type") return Types.contains(majusculesManifeste(l.Nom));
    if (l.Genre == "champ") return ClassesChamps.contains(l.Nom);
    if (l.Genre == "formateur") return std::ranges::find(Formateurs, l.Nom) != Formateurs.end();
    if (l.Genre == "table") return Tables.contains(l.Nom);
    return false;
  }
};

// Reads the registries of the running program, already filled by its start-up, and copies the
// names so that the tests compare plain strings.
TEnregistrementsDemarrage enregistrementsDemarrage() {
  TEnregistrementsDemarrage e;
  for (const TClasse* c : ClassesEnregistrees()) e.Classes.emplace(c->Nom());
  // The names are kept as the registry gives them, while Contient searches in upper case: the two
  // agree only as long as the registry hands out upper-case names.
  for (const auto& [nom, classe] : TAssociationNomClasse::Enregistres()) e.Types[nom] = std::string(classe->Nom());
  for (const auto& [mot, classe] : TCustomChamp::TypesEnregistres())
    if (classe != nullptr) e.ClassesChamps.emplace(classe->Nom());
  // Taken by index to keep the order of registration, which is the order of trial checked by a
  // later test; a set would lose it.
  for (std::int32_t i = 0; i < TGestionnaireListeClasses::Nombre(); ++i)
    e.Formateurs.emplace_back(TGestionnaireListeClasses::Classe(i)->Nom());
  for (const TGenreTable* g : GenresEnregistres()) e.Tables.emplace(g->Nom);
  return e;
}

// Tells the rows that a registration must match from those that guide the comparison, such as
// "module" or "ecart". A table without a name cannot be searched for, so it is left out.
bool ligneDeRegistre(const TLigneManifeste& l) {
  return l.Genre == "classe" || l.Genre == "type" || l.Genre == "champ" || l.Genre == "formateur" ||
         (l.Genre == "table" && !l.Nom.empty());
}

std::string joindreManifeste(const std::vector<std::string>& noms) {
  std::string t;
  for (const std::string& n : noms) t += "\n  " + n;
  return t;
}

// Works in both directions. The manifest first gives the name mappings, the known differences and
// the modules counted as built; then each registration must have a row, and each row of a built
// module must be registered. The order matters, since both comparisons need the differences and
// the second needs the built modules.
TEST(ManifesteDemarrage, EveryRegistrationHasItsRowAndEveryBuiltModuleRegistersAllOfItsRows) {
  const std::vector<TLigneManifeste> manifeste = lireManifesteDemarrage();
  // Stops at once when the file is missing or cut short, instead of reporting a long list of names
  // without a row.
  ASSERT_GT(manifeste.size(), 2000u);
  const TEnregistrementsDemarrage faits = enregistrementsDemarrage();

  // Our modules, and the modules of the manifest named differently in ours.
  std::set<std::string> nosModules;
  for (const auto& couche : ModulesDuProgramme())
    for (const TModule& m : couche) nosModules.emplace(m.nom);
  std::map<std::string, std::string> correspondances;
  std::vector<std::string> correspondancesSansModule;
  for (const TLigneManifeste& l : manifeste)
    if (l.Genre == "module") {
      correspondances[l.Module] = l.Nom;
      // A mapped module counts as built below, so a mapping to a module we do not have would
      // demand registrations that cannot happen.
      if (!nosModules.contains(l.Nom)) correspondancesSansModule.push_back(l.Module + " -> " + l.Nom);
    }
  EXPECT_EQ(correspondancesSansModule, std::vector<std::string>{}) << "a module named here that we do not have";

  // The rows registered under another name, or not at all (kind "ecart": module, name, ours).
  std::map<std::pair<std::string, std::string>, std::string> ecarts;
  // The key includes the module, because a difference noted for one module must not excuse the
  // same name under another.
  for (const TLigneManifeste& l : manifeste)
    if (l.Genre == "ecart") ecarts[{l.Module, l.Nom}] = l.Valeur;

  // A module of the manifest is built when we have it (under its name or the one it maps to)
  // or when one of its rows is registered.
  std::set<std::string> construits;
  for (const TLigneManifeste& l : manifeste) {
    // A noted difference is not evidence that the module exists, so it does not make it built.
    if (l.Genre == "ecart") continue;
    if (nosModules.contains(l.Module) || correspondances.contains(l.Module)) construits.insert(l.Module);
    // A single registered row is enough to count the module as built, and from then on all its
    // other rows are required as well.
    if (ligneDeRegistre(l) && faits.Contient(l)) construits.insert(l.Module);
  }

  // Every registration has its row.
  std::set<std::string> classes, champs, formateurs, tables;
  std::map<std::string, std::string> types;  // the last row of a type name wins
  for (const TLigneManifeste& l : manifeste) {
    const auto ecart = ecarts.find({l.Module, l.Nom});
    // The accepted name is ours where a difference is noted, so a registration under the
    // manifest's name would then be reported. The iterator is tested before it is read, as most
    // rows have no difference.
    const std::string nom = ecart != ecarts.end() && ligneDeRegistre(l) ? ecart->second : l.Nom;
    if (l.Genre == "classe") classes.insert(nom);
    if (l.Genre == "type") types[majusculesManifeste(nom)] = l.Valeur;
    if (l.Genre == "champ") champs.insert(nom);
    if (l.Genre == "formateur") formateurs.insert(nom);
    if (l.Genre == "table") tables.insert(nom);
  }
  std::vector<std::string> sansLigne;
  for (const std::string& c : faits.Classes)
    if (!classes.contains(c)) sansLigne.push_back("classe " + c);
  for (const auto& [nom, classe] : faits.Types) {
    const auto t = types.find(nom);
    // The name alone is not enough for a type: it must also lead to the parameter class given by
    // the row.
    if (t == types.end() || t->second != classe) sansLigne.push_back("type " + nom + " " + classe);
  }
  for (const std::string& c : faits.ClassesChamps)
    if (!champs.contains(c)) sansLigne.push_back("champ " + c);
  for (const std::string& c : faits.Formateurs)
    if (!formateurs.contains(c)) sansLigne.push_back("formateur " + c);
  for (const std::string& t : faits.Tables)
    if (!tables.contains(t)) sansLigne.push_back("table " + t);
  EXPECT_EQ(sansLigne, std::vector<std::string>{}) << "registered without a row of the manifest:"
                                                   << joindreManifeste(sansLigne);

  // Every row of a built module is registered; the others are pending.
  std::vector<std::string> manquants;
  std::map<std::string, int> enAttente;
  std::size_t ecartsConnus = 0;
  // Taken by value because the name may be replaced below, and the manifest is read again after
  // this loop.
  for (TLigneManifeste l : manifeste) {
    if (!ligneDeRegistre(l)) continue;
    if (const auto ecart = ecarts.find({l.Module, l.Nom}); ecart != ecarts.end()) {
      ++ecartsConnus;
      // Tested before the replacement: with an empty name the search would fail and the row would
      // be reported as missing.
      if (ecart->second.empty()) continue;  // not registered, and said so
      l.Nom = ecart->second;                 // registered under our name
    }
    if (faits.Contient(l)) continue;
    // The same absence has two meanings: an error for a built module, work to come for another.
    // Only the first fails the test.
    if (construits.contains(l.Module))
      manquants.push_back(l.Genre + " " + l.Module + " " + l.Nom);
    else
      ++enAttente[l.Genre];
  }
  EXPECT_EQ(manquants, std::vector<std::string>{}) << "rows of built modules not registered:"
                                                   << joindreManifeste(manquants);
  std::size_t modulesEnAttente = 0;
  // Counts rows, not modules, and takes in all kinds except the two that guide the comparison.
  // Like the other totals it is printed and not checked.
  for (const TLigneManifeste& l : manifeste)
    if (!construits.contains(l.Module) && l.Genre != "module" && l.Genre != "ecart") ++modulesEnAttente;
  std::cout << "[ manifest ] pending rows of modules not built yet:";
  for (const auto& [genre, n] : enAttente) std::cout << " " << genre << " " << n;
  std::cout << "; rows of start-up work of modules not built yet: " << modulesEnAttente
            << "; rows registered under another name or not at all: " << ecartsConnus << "\n";
}

// Modules are matched by the same name on both sides, without the mappings. Those with neither an
// "annonce" nor a "rien" row are passed over.
TEST(ManifesteDemarrage, OurModulesAnnounceThemselvesAsTheManifestSays) {
  std::map<std::string, bool> annonce;  // row "annonce": true, row "rien": false
  for (const TLigneManifeste& l : lireManifesteDemarrage()) {
    if (l.Genre == "annonce") annonce[l.Module] = true;
    if (l.Genre == "rien") annonce[l.Module] = false;
  }
  std::vector<std::string> differents;
  std::size_t compares = 0;
  for (const auto& couche : ModulesDuProgramme())
    for (const TModule& m : couche)
      if (const auto a = annonce.find(m.nom); a != annonce.end()) {
        ++compares;
        if (a->second != m.annonce) differents.emplace_back(m.nom);
      }
  // Without a minimum the test would succeed with nothing compared, for instance if the names
  // stopped matching.
  EXPECT_GT(compares, 10u);
  EXPECT_EQ(differents, std::vector<std::string>{});
}

TEST(ManifesteDemarrage, TheFormattersAreTriedInTheirOrder) {
  std::vector<std::string> attendus;
  for (const TLigneManifeste& l : lireManifesteDemarrage())
    if (l.Genre == "formateur") attendus.push_back(l.Nom);
  // The order is written out as well, so a manifest and a registry changed together would still be
  // noticed.
  EXPECT_EQ(attendus, (std::vector<std::string>{"TWinFormatterZOK10", "TWinFormatterZOKAvant10", "TNetDatabaseFormatter"}));
  EXPECT_EQ(enregistrementsDemarrage().Formateurs, attendus);
}

TEST(DemarrageModules, EveryModuleOfTheProgramIsStartedHoweverOftenTheListsReachIt) {
  // A module is identified by its name and its two functions. The lists may reach it several
  // times, so all occurrences are counted before any is compared.
  std::map<std::tuple<std::string, void (*)(), void (*)()>, int> atteints;
  for (const auto& couche : ModulesDuProgramme())
    for (const TModule& m : couche) ++atteints[{m.nom, m.initialiser, m.finaliser}];
  for (const auto& couche : ModulesDuProgramme())
    for (const TModule& m : couche) {
      const int fois = atteints[{m.nom, m.initialiser, m.finaliser}];
      // The counter goes down by one each time the module is reached: one present in three lists
      // must stand at -3.
      EXPECT_EQ(TModules::Compteur(m), -fois) << m.nom;
    }
}

// The class objects are compared by address, so the right name must give the very class and not
// just one of the same name. Parameter type names, tested next, follow the opposite rule on letter
// case.
TEST(DemarrageModules, ClassNamesAreFoundInTheirExactCaseOnly) {
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver("TResultat"), &TResultat::ClasseStatique());
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver("tresultat"), nullptr);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver("TRESULTAT"), nullptr);
}

TEST(DemarrageModules, ParameterTypeNamesAreFoundInAnyCaseAndTheLaterObjectRegistrationWins) {
  struct TCasType {
    const char* nom;
    const TClasse* classe;
  };
  const TCasType cas[] = {
      {"ttableauindices", &TParametreObject::ClasseStatique()},
      {"TTableauIndices", &TParametreObject::ClasseStatique()},
      {"TErreur", &TParametreObject::ClasseStatique()},
      {"exception", &TParametreObject::ClasseStatique()},
      {"TArrayOfNumero", &TParametreObject::ClasseStatique()},
      {"TObject", &TParametreObjetReseau::ClasseStatique()},
      {"tobject", &TParametreObjetReseau::ClasseStatique()},
      {"longcard", &TParametreCardinal::ClasseStatique()},
      {"TypeDureeStockee", &TParametreDuree::ClasseStatique()},
  };
  for (const TCasType& c : cas) {
    // An unknown name gives null, hence the guard in the message, which would otherwise read the
    // name of a class that was not found.
    const TClasse* trouvee = TAssociationNomClasse::ClasseDeNom(c.nom);
    EXPECT_EQ(trouvee, c.classe) << c.nom << ": " << (trouvee != nullptr ? trouvee->Nom() : "nil");
  }
  EXPECT_EQ(TAssociationNomClasse::ClasseDeNom("TPasEnregistre"), nullptr);
}

// The current number is 0 even though no base has that number, so BaseCourante gives null and its
// result must be tested before use.
TEST(DemarrageModules, AfterStartUpTheCurrentBaseIsZeroAndNoBaseHoldsATable) {
  TContexteApplication contexte;
  EXPECT_EQ(contexte.NumeroBaseCourante(), 0);
  for (std::int32_t numero = 0; numero <= 3; ++numero) EXPECT_EQ(contexte.BaseExistante(numero), nullptr) << numero;
  EXPECT_EQ(contexte.BaseCourante(), nullptr);
}

TEST(DemarrageModules, EventIdentifiersTakenAtStartUpDifferFromEachOtherAndFromLaterOnes) {
  const std::vector<TypeEventId> auDemarrage{IdEvtErreursVerification, IdEvtAvantEcriture, IdEvtApresEcriture,
                                             IdEvtAvantSuppression,    IdEvtApresSuppression, EvenementActivite,
                                             EvenementTraitement};
  // A set drops duplicates, so equal sizes mean that all the identifiers differ. It is also
  // sorted: its first element is the smallest, which makes all of them positive, and its last the
  // largest.
  const std::set<TypeEventId> differents(auDemarrage.begin(), auDemarrage.end());
  EXPECT_EQ(differents.size(), auDemarrage.size());
  EXPECT_GT(*differents.begin(), 0);
  // Asking for a new identifier uses one up. It must exceed the largest taken at start-up, so
  // later subscribers cannot collide with these events.
  EXPECT_GT(TObjetAbonnant::NouvelEventId(), *differents.rbegin());
}

TEST(DemarrageModules, TheModulesSetTheirDefaults) {
  struct TCasDefaut {
    const char* quoi;
    std::uint32_t obtenu, attendu;
  };
  const auto& ega = CouleursEGA();
  // Colours hold blue in the high byte and red in the low one: navy is 0x800000 and red 0x0000FF.
  // The period colours repeat after ten, so number 10 gives 0x008000 again, the colour of number
  // 0.
  const TCasDefaut cas[] = {
      {"EGA 0 black", ega[0], 0x000000},        {"EGA 1 navy", ega[1], 0x800000},
      {"EGA 3 aqua", ega[3], 0xFFFF00},         {"EGA 4 red", ega[4], 0x0000FF},
      {"EGA 6 maroon", ega[6], 0x000080},       {"EGA 9 blue", ega[9], 0xFF0000},
      {"EGA 11 light aqua", ega[11], 0xFFFF80}, {"EGA 12 light red", ega[12], 0x8080FF},
      {"EGA 14 yellow", ega[14], 0x00FFFF},     {"EGA 15 white", ega[15], 0xFFFFFF},
      {"period panel 0", periodes::CouleurPeriodeDefaut(0), 0x008000},
      {"period panel 2", periodes::CouleurPeriodeDefaut(2), 0x008080},
      {"period panel 9", periodes::CouleurPeriodeDefaut(9), 0x0000FF},
      {"period panel 10 wraps", periodes::CouleurPeriodeDefaut(10), 0x008000},
  };
  for (const TCasDefaut& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.quoi;
}

}  // namespace
}  // namespace brevanor
