// Every text the program shows through a key has its French text: the keys of the work
// groups' tables (groups, tabs, displays and their descriptions), of the menus' tables (captions
// and shortcut keys) and of the right-click menus, the keys the sources look up directly
// (window titles, messages), and every resource string of the program. A key whose text is
// missing, or equal to the key, would show the key itself.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/GroupesDeTravail.h"
#include "app/application/GroupesVieQuotidienne.h"
#include "app/application/menus/MenusContextuels.h"
#include "app/application/menus/MenusModele.h"
#include "app/OutilsAffichages.h"
#include "core/objects/Traduction.h"
#include "platform/RessourcesIntegrees.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;

// A key made of capitals alone names an outside system ("GEP", "STS"): the name shows itself.
bool textesNomDeSysteme(std::string_view cle) {
  for (const char c : cle)
    if (!(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) return false;
  return !cle.empty();
}

// The keys whose text is missing or the key itself, each with where it is declared.
class TTextesManquants {
 public:
  void Cle(const char* cle, const std::string& ou) {
    if (cle == nullptr || *cle == '\0' || textesNomDeSysteme(cle)) return;
    const std::string texte = TexteTraduit(cle);
    if (texte.empty() || texte == cle) Liste.insert(std::string(cle) + " (" + ou + ")");
  }
  void Texte(const TTexteAffichage& t, const std::string& ou) {
    if (t.Ressource) Ressource(*t.Ressource, ou);
    else Cle(t.Cle, ou);
  }
  void Ressource(const TChaineDeRessource& r, const std::string& ou) {
    const std::string texte = TexteRessource(r);
    if (texte.empty() || texte == r.Nom) Liste.insert(std::string(r.Nom) + " (" + ou + ")");
  }
  std::string Resume() const {
    std::string r;
    for (const std::string& m : Liste) r += "\n  " + m;
    return r;
  }
  bool Vide() const { return Liste.empty(); }

 private:
  std::set<std::string> Liste;
};

const TDeclarationGroupe* const textesGroupes[] = {
    &GroupeDeTravailPreRentree, &GroupeDeTravailPrevision,   &GroupeDeTravailPreparation,
    &GroupeDeTravailDonnee,     &GroupeDeTravailZOKAnnuel,   &GroupeDeTravailService,
    &GroupeDeTravailGEP,        &GroupeDeTravailAbsence,     &GroupeDeTravailVieQuotidienne,
    &GroupeDeTravailConseil,    &GroupeDeTravailRencontre,   &GroupeDeTravailCourrier};

TEST(TextesAffiches, ChaqueCleDesGroupesDeTravailASonTexte) {
  TTextesManquants manques;
  for (const TDeclarationGroupe* g : textesGroupes) {
    const std::string groupe = g->Classe;
    manques.Cle(g->Libelle, groupe);
    manques.Cle(g->LibelleCourt, groupe);
    for (const TLigneAffichage& l : g->Lignes) {
      const std::string ou = groupe + " " + l.Onglet + "." + l.Affichage;
      manques.Texte(l.LibelleOnglet, ou);
      manques.Texte(l.Libelle, ou);
      manques.Texte(l.Description, ou);
      if (l.OngletDeclare) manques.Texte(l.OngletDeclare->LibelleCourt, ou);
    }
  }
  // The daily-life group's captions follow the absences feature.
  for (const bool absences : {false, true}) {
    test::TContexteAffichagesEssai contexte;
    if (absences) contexte.Fonctionnalites.insert("GestionAbsences");
    for (const bool court : {false, true})
      manques.Texte(LibelleGroupeVieQuotidienne(contexte, court), "TGroupeDeTravailVieQuotidienne");
  }
  EXPECT_TRUE(manques.Vide()) << manques.Resume();
}

TEST(TextesAffiches, ChaqueCleDesMenusASonTexte) {
  TTextesManquants manques;
  const std::span<const TLigneMenu> tables[] = {TableMenuDebut,      TableMenuFichier,  TableMenuEditer,  TableMenuExtraire,
                                                TableMenusPlacement, TableMenusOptions, TableMenusCaches};
  for (const std::span<const TLigneMenu> table : tables)
    for (const TLigneMenu& l : table) {
      manques.Texte(l.Legende, l.Nom);
      manques.Cle(l.CleRaccourci, std::string(l.Nom) + " shortcut");
    }
  for (const TEntreeMenuContextuel& e : EntreesMenusContextuels())
    manques.Texte(e.Legende, std::string("context menu ") + e.Element);
  EXPECT_TRUE(manques.Vide()) << manques.Resume();
}

// The keys that the sources look up by name, written out in the call, each with its file.
std::set<std::string> textesClesDesSources() {
  std::set<std::string> cles;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(BREVANOR_SOURCES)) {
    const std::string extension = e.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream f(e.path());
    const std::string texte{std::istreambuf_iterator<char>(f), {}};
    for (const std::string_view appel : {"TexteTraduit(\"", "TraduireOuCle(\"", "TexteCleBase(\""})
      for (std::size_t i = texte.find(appel); i != std::string::npos; i = texte.find(appel, i + 1)) {
        // A whole name: not the end of a longer one.
        if (i > 0 && (std::isalnum(static_cast<unsigned char>(texte[i - 1])) || texte[i - 1] == '_')) continue;
        const std::size_t debut = i + appel.size(), fin = texte.find('"', debut);
        if (fin == std::string::npos) break;
        cles.insert(texte.substr(debut, fin - debut) + "\t" + fs::relative(e.path(), BREVANOR_SOURCES).string());
      }
  }
  return cles;
}

TEST(TextesAffiches, ChaqueCleEcriteDansUnAppelASonTexte) {
  TTextesManquants manques;
  const std::set<std::string> cles = textesClesDesSources();
  ASSERT_GT(cles.size(), 100u) << "the sources were not found at " << BREVANOR_SOURCES;
  for (const std::string& c : cles) {
    const std::size_t tab = c.find('\t');
    manques.Cle(c.substr(0, tab).c_str(), c.substr(tab + 1));
  }
  EXPECT_TRUE(manques.Vide()) << manques.Resume();
}

TEST(TextesAffiches, ChaqueChaineDeRessourceASonTexte) {
  std::string drc;
  ASSERT_TRUE(platform::RessourceDeModule(platform::HandleModulePrincipal, "DRC", drc));
  // "\tName,\t"text"" lines between BEGIN and END.
  const std::regex definition(R"(^\t([A-Za-z0-9_]+),\t\"((?:[^\"\\]|\\.)*)\"\r?$)");
  TTextesManquants manques;
  std::istringstream lignes(drc);
  std::vector<std::string> noms;
  for (std::string ligne; std::getline(lignes, ligne);) {
    std::smatch m;
    if (!std::regex_match(ligne, m, definition)) continue;
    noms.push_back(m[1].str());
    const std::string texte = m[2].str();
    const TChaineDeRessource r{noms.back().c_str(), texte.c_str()};
    manques.Ressource(r, "resource string");
  }
  EXPECT_GT(noms.size(), 100u);
  EXPECT_TRUE(manques.Vide()) << manques.Resume();
}

}  // namespace
}  // namespace brevanor
