#include "exchange/gradebook/IniNotes.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/FichiersPartages.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

std::string_view rogne(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

bool egalSansCasse(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if ((x >= 'A' && x <= 'Z' ? x + 32 : x) != (y >= 'A' && y <= 'Z' ? y + 32 : y)) return false;
  }
  return true;
}

}  // namespace

std::string NomBaseDansIniNotes(std::string_view octets) {
  if (octets.size() > TailleMaxIniNotes) octets = octets.substr(0, TailleMaxIniNotes);
  bool dansSection = false;
  while (!octets.empty()) {
    const std::size_t fin = octets.find('\n');
    std::string_view ligne = octets.substr(0, fin);
    octets = fin == std::string_view::npos ? std::string_view{} : octets.substr(fin + 1);
    if (ligne.size() > LongueurMaxLigneIniNotes) continue;
    ligne = rogne(ligne);
    if (ligne.empty() || ligne.front() == ';') continue;
    if (ligne.front() == '[') {
      dansSection = ligne.back() == ']' && egalSansCasse(rogne(ligne.substr(1, ligne.size() - 2)), "SectionMORVANE");
      continue;
    }
    if (!dansSection) continue;
    const std::size_t egal = ligne.find('=');
    if (egal == std::string_view::npos || !egalSansCasse(rogne(ligne.substr(0, egal)), "NomCompletBase")) continue;
    return platform::DepuisAnsi(rogne(ligne.substr(egal + 1)));
  }
  return NomBaseIniInconnu;
}

std::string TexteIniNotes(const std::string& nomBase) {
  return "[SectionMORVANE]\r\nNomCompletBase=" + platform::VersAnsi(nomBase) + "\r\n";
}

std::string LireIniNotes(const std::string& dossier) {
  std::ifstream f(std::filesystem::path(dossier) / FichierIniNotes, std::ios::binary);
  if (!f) return NomBaseIniInconnu;
  std::string octets(TailleMaxIniNotes, '\0');
  f.read(octets.data(), static_cast<std::streamsize>(octets.size()));
  octets.resize(static_cast<std::size_t>(f.gcount()));
  return NomBaseDansIniNotes(octets);
}

std::string EcrireIniNotes(const std::string& dossier, const std::string& nomBase) {
  const std::string chemin = (std::filesystem::path(dossier) / FichierIniNotes).string();
  const platform::TResultatRemplacement r = platform::RemplacerFichierSur(chemin, TexteIniNotes(nomBase), {});
  if (r.Reussi()) return {};
  return chemin + ": " + std::strerror(r.Erreur);
}

}  // namespace brevanor
