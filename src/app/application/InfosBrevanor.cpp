/*
 * Turns the text of the contact file into a record for one country code, line by line and
 * strictly: the first fault, even in another country's section, rejects the whole file. Small
 * helpers trim text, check section names, find a key's field and report failures. InfosBrevanor
 * takes the text from the program's resource and passes it through the same reader.
 */
#include "app/application/InfosBrevanor.h"

#include <algorithm>
#include <set>

#include "app/application/VersionProgramme.h"
#include "platform/RessourcesIntegrees.h"
#include "platform/Texte.h"

namespace brevanor {
namespace {

constexpr std::string_view SectionAutreContact = "autre";

// Pairs keys and fields by position: "SiteWeb" has index 3 in ClesInfosBrevanor, so champs[3]
// gives &infos.SiteWeb. Both lists must keep the same order and length.
std::string* champContact(TypeInfosBrevanor& infos, std::string_view cle) {
  std::string* champs[] = {&infos.Societe,   &infos.Adresse2, &infos.Adresse3,    &infos.SiteWeb,
                           &infos.EMail,     &infos.Telephone, &infos.Fax,         &infos.FaxDemandes,
                           &infos.PageTelechargement, &infos.SuffixeCommandeSMS};
  const auto trouvee = std::find(ClesInfosBrevanor.begin(), ClesInfosBrevanor.end(), cle);
  return trouvee == ClesInfosBrevanor.end() ? nullptr : champs[trouvee - ClesInfosBrevanor.begin()];
}

std::string_view sansBlancsContact(std::string_view texte) {
  while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) texte.remove_prefix(1);
  while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t' || texte.back() == '\r')) texte.remove_suffix(1);
  return texte;
}

bool sectionConnueContact(std::string_view nom) {
  return nom == SectionAutreContact || (nom.size() == 1 && nom[0] >= '0' && nom[0] <= '7');
}

bool echecContact(TypeInfosBrevanor& infos, std::string& erreur, std::size_t ligne, const std::string& raison) {
  infos = {};
  erreur = ligne == 0 ? raison : "ligne " + std::to_string(ligne) + " : " + raison;
  return false;
}

}  // namespace

bool LireInfosBrevanor(std::string_view contenu, int codePays, TypeInfosBrevanor& infos, std::string& erreur) {
  infos = {};
  erreur.clear();
  if (contenu.size() > TailleMaxFichierContact) return echecContact(infos, erreur, 0, "fichier trop grand");
  // Code 3 selects "3"; 8 or -1 selects "autre".
  const std::string voulue = codePays >= 0 && codePays <= 7 ? std::to_string(codePays) : std::string(SectionAutreContact);
  std::set<std::string, std::less<>> sections;
  std::set<std::string, std::less<>> clesVues;
  std::string section;
  TypeInfosBrevanor lues;
  std::size_t numero = 0;
  while (!contenu.empty()) {
    ++numero;
    const std::size_t fin = contenu.find('\n');
    const std::string_view brute = contenu.substr(0, fin);
    contenu.remove_prefix(fin == std::string_view::npos ? contenu.size() : fin + 1);
    if (brute.size() > LongueurMaxLigneContact) return echecContact(infos, erreur, numero, "ligne trop longue");
    const std::string_view ligne = sansBlancsContact(brute);
    if (ligne.empty() || ligne.front() == '#') continue;
    // Malformed bytes do not survive the round trip through UTF-16, so a difference reveals them.
    if (platform::DepuisUtf16(platform::VersUtf16(ligne)) != ligne)
      return echecContact(infos, erreur, numero, "texte hors UTF-8");
    if (ligne.front() == '[') {
      if (ligne.back() != ']') return echecContact(infos, erreur, numero, "section mal fermée");
      // A lone "[" has failed the test above, so size() - 2 cannot wrap.
      section = std::string(ligne.substr(1, ligne.size() - 2));
      if (!sectionConnueContact(section)) return echecContact(infos, erreur, numero, "section inconnue");
      if (!sections.insert(section).second) return echecContact(infos, erreur, numero, "section donnée deux fois");
      clesVues.clear();
      continue;
    }
    // Only the first "=" splits the line; a value may contain others.
    const std::size_t egal = ligne.find('=');
    if (egal == std::string_view::npos) return echecContact(infos, erreur, numero, "ligne sans \"=\"");
    if (section.empty()) return echecContact(infos, erreur, numero, "clé hors d'une section");
    const std::string_view cle = sansBlancsContact(ligne.substr(0, egal));
    std::string* champ = champContact(lues, cle);
    if (champ == nullptr) return echecContact(infos, erreur, numero, "clé inconnue");
    if (!clesVues.insert(std::string(cle)).second) return echecContact(infos, erreur, numero, "clé donnée deux fois");
    // Keys of other sections are checked too, but their values are dropped.
    if (section == voulue) *champ = std::string(sansBlancsContact(ligne.substr(egal + 1)));
  }
  // Handed over only after the last line, so a late fault leaves no half-filled record.
  infos = std::move(lues);
  return true;
}

TypeInfosBrevanor InfosBrevanor(int codePays) {
  TypeInfosBrevanor infos;
  std::string contenu;
  std::string erreur;
  if (platform::RessourceDeModule(platform::HandleModulePrincipal, "CONTACT", contenu))
    (void)LireInfosBrevanor(contenu, codePays, infos, erreur);
  return infos;
}

TypeInfosBrevanor InfosBrevanor() { return InfosBrevanor(CodePaysProgramme); }

// Nothing is put between the two parts; any separator has to come from the data.
std::string AdresseCommandeSMS(const TypeInfosBrevanor& infos) {
  return infos.PageTelechargement + infos.SuffixeCommandeSMS;
}

}  // namespace brevanor
